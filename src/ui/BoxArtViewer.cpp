#include "BoxArtViewer.h"

#include "Folders.h"
#include "GameCatalogue.h"

namespace tallyvault {

QPixmap boxArtPicture(const ConsoleProfile& profile, int row)
{
    QPixmap picture(installPath(BoxArtMap::forConsole(profile.code).path(row)));
    if (picture.isNull())
        picture = QPixmap(installPath(profile.placeholderArt()));
    return picture;
}

QPixmap previewPlaceholder(const ConsoleProfile& profile)
{
    return QPixmap(installPath(profile.code == QLatin1String("DC") ? QStringLiteral("Images/preview-dc.png")
                                                                    : QStringLiteral("Images/preview.png")));
}

} // namespace tallyvault
