// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tallyvault {

// The layout was drawn for Tahoma; where the system puts a wider font in its place, a text
// can outgrow its designed room. This narrows the widget's font (its condensed faces first,
// then smaller sizes) until every line of the text fits the width, starting each time from
// the font the widget was designed with.
void fitFontToWidth(QWidget* widget, const QString& text, int width);

} // namespace tallyvault
