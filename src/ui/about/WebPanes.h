// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace tallyvault {

// The About tab's two panes show the program's own pages and nothing else. The bundled
// pages are named through the "tallyvault:" scheme and read from the site/ folder (never as
// file: URLs, which would open the whole disk to them); with a web-site base set (https),
// only that origin is fetched. A link clicked in a pane opens in the user's browser.
namespace webpanes {

// The address a pane shows for one of the program's pages ("index.html").
QUrl pageUrl(const QString& page);
// The page in the language the window shows ("index.de.html" for "index.html" in German), when
// the program comes with it in that language; the English page otherwise. A site set as the
// base holds the same pages as the bundled folder.
QString localisedPage(const QString& page, const QString& language);
// Whether a pane may load this address (page, style sheet, picture, redirect, anything).
bool mayLoad(const QUrl& url);
// The address the user's browser gets for a link clicked in a pane.
QUrl browserUrl(const QUrl& url);
// A bundled file: tallyvault://site/<path> read from the site folder, nothing above it.
// Nothing when the address is not such a file.
std::optional<QByteArray> bundledFile(const QUrl& url);

} // namespace webpanes

} // namespace tallyvault
