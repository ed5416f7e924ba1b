#include "SettingsDialog.h"

#include "AppSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvault {

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_sounds(new QCheckBox(tr("Play sounds"), this))
    , m_splash(new QCheckBox(tr("Show the splash"), this))
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_sounds->setObjectName(QStringLiteral("PlaySounds"));
    m_sounds->setChecked(AppSettings::soundsEnabled());
    m_sounds->setToolTip(tr("The start-up sound and the click after a save. \"Mute\" on the home tab silences them "
                            "too."));
    m_splash->setObjectName(QStringLiteral("ShowSplash"));
    m_splash->setChecked(AppSettings::splashEnabled());
    m_splash->setToolTip(tr("The start-up screen with its bar. Without it the window shows as soon as your lists "
                            "are loaded."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sounds);
    layout->addWidget(m_splash);
    auto* note = new QLabel(tr("Volume, mute, loop and the window's place are kept as you leave them."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SettingsOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("SettingsCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);
}

void SettingsDialog::accept()
{
    AppSettings::setSoundsEnabled(m_sounds->isChecked());
    AppSettings::setSplashEnabled(m_splash->isChecked());
    emit saved();
    QDialog::accept();
}

} // namespace tallyvault
