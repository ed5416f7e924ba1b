// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};
// Each string is one paragraph; the box wraps it to its own width, so no font can push a word
// out of sight.
QString paragraphs(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

QString selectHelpText()
{
    return paragraphs(
        { Texts::tr("This area allows you to select a game from the drop down list above. It contains "
                    "a list of all officially released US games. If a game is missing you can add it "
                    "to your list by selecting the custom preset and filling in the info manually (or "
                    "use the custom edit feature below). Then click the \"Add To Collection\" button "
                    "to add & save the game.") });
}

QString editHelpText()
{
    return paragraphs(
        { Texts::tr("You can manually edit your collection to add games that are not included in the "
                    "preset list, remove games that you already added or add optional information. "
                    "Use the \"Save Changes\" button below your list to save changes. If adding more "
                    "information always begin on the same line the game is on, as the game list will "
                    "automatically alphabetize it'self."),
            Texts::tr("Hint: ALT + 7 (on number pad) makes a \u2022"), QString(),
            Texts::tr("The System/Accessories area is different you can put anything on any line.  Use "
                      "the \"Save Changes\" button under that list to save your changes.") });
}

} // namespace tallyvault
