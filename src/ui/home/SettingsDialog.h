// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;

namespace tallyvault {

// "Settings" from the home tab: whether the start-up and save sounds play, whether the
// start-up screen shows, and which regions' releases the catalogues list. OK keeps the choice
// in the settings file; Cancel leaves it.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent);

    QCheckBox* playSounds() const { return m_sounds; }
    QCheckBox* showSplash() const { return m_splash; }
    // One box per region, in table order (USA first).
    const QList<QCheckBox*>& regions() const { return m_regions; }

    void accept() override;

signals:
    // After OK: the settings file holds the choice.
    void saved();
    // After OK, when the regions chosen changed: the catalogues must be loaded again.
    void regionsChanged();

private:
    QCheckBox* m_sounds;
    QCheckBox* m_splash;
    QList<QCheckBox*> m_regions;
};

} // namespace tallyvault
