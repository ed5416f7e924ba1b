#include "KeptFiles.h"

#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "PriceTable.h"
#include "WantList.h"

#include <QFileInfo>

namespace tallyvault {

namespace {
// The file a path leads to, through links; the path made absolute when nothing is there yet.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

bool isKeptDataFile(const QString& path)
{
    if (isLiveDataFile(path))
        return true;
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const QString target = resolved(path);
    QStringList kept{pricesFilePath()};
    for (const ConsoleProfile& p : consoleProfiles())
        kept << wantFilePath(p);
    for (const QString& k : kept)
        if (target.compare(resolved(k), cs) == 0)
            return true;
    return false;
}

} // namespace tallyvault
