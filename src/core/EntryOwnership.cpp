#include "EntryOwnership.h"

namespace tallyvault {

bool ownsCatalogueRow(const EntryFields& fields, const QStringList& catalogueTexts)
{
    if (fields.title.trimmed().isEmpty())
        return false;
    static const ConsoleProfile noLabels{}; // catalogue rows carry no condition
    // Row 0 is the custom preset, which stands for no game.
    for (qsizetype row = 1; row < catalogueTexts.size(); ++row) {
        if (parseEntry(catalogueTexts.at(row), noLabels).title.trimmed().compare(fields.title.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace tallyvault
