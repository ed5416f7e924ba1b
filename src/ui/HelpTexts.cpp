#include "HelpTexts.h"

#include <QStringList>

namespace tallyvault {

namespace {
QString lines(const QStringList& list)
{
    QString text;
    for (const QString& line : list)
        text += line + QStringLiteral("\r\n");
    return text;
}
} // namespace

QString selectHelpText()
{
    return lines({QStringLiteral("This area allows you to select a game from the drop down"),
                  QStringLiteral("list above. It contains a list of all officially released US"),
                  QStringLiteral("games. If a game is missing you can add it to your list by "),
                  QStringLiteral("selecting the custom preset and filling in the info manually"),
                  QStringLiteral("(or use the custom edit feature below). Then click the "),
                  QStringLiteral("\"Add To Collection\" button to add & save the game.")});
}

QString editHelpText()
{
    return lines({QStringLiteral("You can manually edit your collection to add games that are not included in the preset "),
                  QStringLiteral("list, remove games that you already added or add optional information. Use the "),
                  QStringLiteral("\"Save Changes\" button below your list to save changes. If adding more information "),
                  QStringLiteral("always begin on the same line the game is on, as the game list will automatically "),
                  QStringLiteral("alphabetize it'self.") + QString(42, QLatin1Char(' '))
                      + QString::fromUtf8("Hint: ALT + 7 (on number pad) makes a \u2022 "),
                  QString(),
                  QStringLiteral("The System/Accessories area is different you can put anything on any line.  Use the"),
                  QStringLiteral("\"Save Changes\" button under that list to save your changes.   "),
                  QString()});
}

} // namespace tallyvault
