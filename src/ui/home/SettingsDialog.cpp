// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsDialog.h"

#include "AppSettings.h"
#include "CatalogueRegions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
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
    // The regions whose releases the pickers, the counts, the Missing page, the want list, the
    // search and the values cover.
    auto* regionBox = new QGroupBox(tr("Regions"), this);
    regionBox->setObjectName(QStringLiteral("Regions"));
    regionBox->setToolTip(tr("The releases your catalogues list: the US releases, and those of the other regions you "
                             "collect."));
    auto* regionLayout = new QVBoxLayout(regionBox);
    const RegionSet chosen = RegionSet::fromWords(AppSettings::catalogueRegions());
    const QStringList names = {tr("USA"), tr("Europe"), tr("Japan"), tr("Brazil"), tr("Australia"), tr("Korea"),
                               tr("Asia")};
    for (int i = 0; i < RegionSet::regionCount; ++i) {
        const Region region = Region(i);
        auto* box = new QCheckBox(names.value(i), regionBox);
        box->setObjectName(QStringLiteral("Region") + regionWord(region));
        box->setChecked(chosen.isEmpty() ? region == Region::USA : chosen.has(region));
        regionLayout->addWidget(box);
        m_regions.append(box);
    }
    layout->addWidget(regionBox);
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
    RegionSet regions;
    for (int i = 0; i < m_regions.size(); ++i)
        if (m_regions.at(i)->isChecked())
            regions.add(Region(i));
    // None ticked is the US releases, as on a first start.
    if (regions.isEmpty())
        regions = RegionSet::of(Region::USA);
    const bool changed = regions != chosenRegions();
    AppSettings::setCatalogueRegions(regions.names(QStringLiteral(",")).split(QLatin1Char(',')));
    reloadChosenRegions();
    emit saved();
    if (changed)
        emit regionsChanged();
    QDialog::accept();
}

} // namespace tallyvault
