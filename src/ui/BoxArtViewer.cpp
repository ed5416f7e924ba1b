#include "BoxArtViewer.h"

#include "Folders.h"
#include "GameCatalogue.h"
#include "PictureLoader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

namespace tallyvault {

namespace {

const QString pngSuffix = QStringLiteral(".png");

// A checkout without symbolic links leaves small text files where the pictures should be;
// the signature tells those apart from real pictures before anything tries to decode them.
bool hasPngSignature(const QString& path)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
}

bool exceeds(const QSize& picture, const QSize& box)
{
    return box.isValid() && (picture.width() > box.width() || picture.height() > box.height());
}

// The file as the box shows it: at its own size when it fits (or no box is given), else shrunk
// to fit with its proportions kept; a null image when the file gives no picture.
QImage loadArt(const QString& path, const QSize& box)
{
    if (!hasPngSignature(path))
        return {};
    const QSize own = QImageReader(path).size();
    const bool tooLarge = own.isValid() && exceeds(own, box);
    const QSize wanted = tooLarge ? own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : QSize(-1, -1);
    int width = wanted.width();
    int height = wanted.height();
    LoadedPicture picture = loadPictureScaled(path, width, height, Qt::white);
    if (!picture.ok())
        return {};
    // The header may not have told the size; a picture found too large only now is drawn again.
    if (exceeds(picture.image.size(), box)) {
        const QSize fitted = picture.image.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        width = fitted.width();
        height = fitted.height();
        picture = loadPictureScaled(path, width, height, Qt::white);
    }
    return picture.image;
}

// The names in a folder, listed again only when the folder itself has changed: a dropped-in
// thumbnail set holds thousands of files, and the list serves every miss in that folder.
QStringList folderNames(const QString& folder)
{
    struct Listing {
        QDateTime modified;
        QStringList names;
    };
    static QHash<QString, Listing> listings;

    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    const QDateTime modified = info.lastModified();
    auto it = listings.find(folder);
    if (it == listings.end() || it->modified != modified) {
        const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
        it = listings.insert(folder, Listing { modified, names });
    }
    return it->names;
}

// "Title (USA, Europe) (Rev 1)" → title "Title", tags {"USA, Europe", "Rev 1"}.
QString titleOf(const QString& baseName)
{
    const qsizetype tags = baseName.indexOf(QStringLiteral(" ("));
    return tags < 0 ? baseName : baseName.left(tags);
}

QStringList tagsOf(const QString& baseName)
{
    static const QRegularExpression tag(QStringLiteral("\\(([^()]*)\\)"));
    QStringList tags;
    const QString rest = baseName.mid(titleOf(baseName).size());
    for (const QRegularExpressionMatch& m : tag.globalMatch(rest))
        tags << m.captured(1);
    return tags;
}

// Pictures in the same folder named after the same title with other tags, as public thumbnail
// sets name them once their databases have renamed a revision or grown a region list. Those
// sharing the most tags with the mapped name come first.
QStringList taggedVariants(const QString& path)
{
    const QFileInfo mapped(path);
    if (!mapped.fileName().endsWith(pngSuffix, Qt::CaseInsensitive))
        return {};
    const QString baseName = mapped.fileName().chopped(pngSuffix.size());
    const QString prefix = titleOf(baseName) + QStringLiteral(" (");
    const QStringList wantedTags = tagsOf(baseName);

    struct Candidate {
        QString name;
        qsizetype shared;
    };
    QList<Candidate> candidates;
    for (const QString& name : folderNames(mapped.absolutePath())) {
        if (name == mapped.fileName() || !name.endsWith(pngSuffix, Qt::CaseInsensitive))
            continue;
        const QString candidate = name.chopped(pngSuffix.size());
        if (!candidate.startsWith(prefix, Qt::CaseInsensitive) || !candidate.endsWith(QLatin1Char(')')))
            continue;
        const QStringList tags = tagsOf(candidate);
        const auto shared = std::count_if(
            tags.begin(), tags.end(), [&](const QString& t) { return wantedTags.contains(t, Qt::CaseInsensitive); });
        candidates.append({ name, shared });
    }
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.shared > b.shared; });

    QStringList paths;
    for (const Candidate& c : candidates)
        paths << mapped.absolutePath() + QLatin1Char('/') + c.name;
    return paths;
}

// The placeholder of the row's own folder, then those of the folders above it up to the
// console's: the Sega CD rows have their own, the 32X rows share the Genesis one.
QStringList placeholders(const ConsoleProfile& profile, const QString& relativePath)
{
    QStringList paths;
    QString folder = QFileInfo(relativePath).path();
    while (folder.startsWith(profile.boxArtFolder + QLatin1Char('/'))) {
        paths << installPath(folder + QStringLiteral("/no.png"));
        folder = QFileInfo(folder).path();
    }
    paths << installPath(profile.placeholderArt());
    return paths;
}

} // namespace

QPixmap boxArtPicture(const ConsoleProfile& profile, int row)
{
    const QString relative = BoxArtMap::forConsole(profile.code).path(row);
    const auto firstPicture = [&](const QStringList& paths) {
        for (const QString& path : paths) {
            const QImage art = loadArt(path, profile.boxArtSize);
            if (!art.isNull())
                return art;
        }
        return QImage();
    };

    QImage art;
    if (!relative.isEmpty()) {
        const QString path = installPath(relative);
        art = firstPicture({ path });
        // The folder is searched only on a miss, so the usual pick reads one file.
        if (art.isNull())
            art = firstPicture(taggedVariants(path));
    }
    if (art.isNull())
        art = firstPicture(placeholders(profile, relative));
    return QPixmap::fromImage(art);
}

QPixmap previewPlaceholder(const ConsoleProfile& profile)
{
    const QString name = profile.code == QLatin1String("DC") ? QStringLiteral("Images/preview-dc.png")
                                                              : QStringLiteral("Images/preview.png");
    // Always at its own size: the box cuts off what lies beyond it.
    return QPixmap::fromImage(loadArt(installPath(name), QSize()));
}

} // namespace tallyvault
