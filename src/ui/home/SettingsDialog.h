#pragma once

#include <QDialog>

class QCheckBox;

namespace tallyvault {

// "Settings" from the home tab: whether the start-up and save sounds play, and whether the
// start-up screen shows. OK keeps the choice in the settings file; Cancel leaves it.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent);

    QCheckBox* playSounds() const { return m_sounds; }
    QCheckBox* showSplash() const { return m_splash; }

    void accept() override;

signals:
    // After OK: the settings file holds the choice.
    void saved();

private:
    QCheckBox* m_sounds;
    QCheckBox* m_splash;
};

} // namespace tallyvault
