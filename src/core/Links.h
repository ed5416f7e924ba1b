// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace tallyvault {

// One link label: the control's name, its caption and the page it opens.
struct Link {
    QString objectName;
    QString caption;
    QUrl target;
};

// The base address of the program's own pages, ending with '/'. Set at build time
// (TALLYVAULT_SITE_BASE, always https); by default the site/ folder beside the executable,
// so the guide, the update notice and the home page work without a connection.
QString siteBase();
QUrl sitePage(const QString& page);
// Tests try a web-site base without a rebuild; empty goes back to the build's own.
void setSiteBaseOverride(const QString& base);

QUrl homePageUrl();
QUrl donateUrl();

// The five links of a console's "Resources" page, top to bottom: the console's own price
// guide (the Pico: an auction search), then the four that every console tab shares.
QList<Link> resourceLinks(const ConsoleProfile& profile);

} // namespace tallyvault
