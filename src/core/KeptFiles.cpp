#include "KeptFiles.h"

#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "PriceTable.h"
#include "WantList.h"

namespace tallyvault {

bool isKeptDataFile(const QString& path)
{
    if (isLiveDataFile(path))
        return true;
    QStringList kept{pricesFilePath()};
    for (const ConsoleProfile& p : consoleProfiles())
        kept << wantFilePath(p);
    return leadsToOneOf(path, kept);
}

} // namespace tallyvault
