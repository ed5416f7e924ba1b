#include "BoxArtLookup.h"

#include "Folders.h"
#include "GameCatalogue.h"
#include "Version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>

namespace tallyvault {

namespace {

const QString pngSuffix = QStringLiteral(".png");
const QString boxArtPrefix = QStringLiteral("Box-Art/");
const QString placeholderName = QStringLiteral("no.png");

// How wanted a picture is by its tags: a release first, then re-releases and unlicensed
// carts, then unfinished builds, then hacks, translations and bad dumps.
int statusRank(const QStringList& tags, bool bracketed)
{
    if (bracketed)
        return 3;
    int rank = 0;
    for (const QString& tag : tags) {
        const QString t = tag.toLower();
        if (t.startsWith(QLatin1String("beta")) || t.startsWith(QLatin1String("proto"))
            || t.startsWith(QLatin1String("demo")) || t.startsWith(QLatin1String("sample"))
            || t.startsWith(QLatin1String("promo")) || t.contains(QLatin1String("hack")))
            return 2;
        if (t == QLatin1String("unl") || t == QLatin1String("aftermarket") || t == QLatin1String("pirate")
            || t.contains(QLatin1String("virtual console")) || t.contains(QLatin1String("sega ages")))
            rank = 1;
    }
    return rank;
}

// The USA first (the catalogue lists US releases), then World, then Europe, then the rest.
int regionRank(const QStringList& tags)
{
    int best = 3;
    for (const QString& tag : tags) {
        for (const QString& part : tag.split(QLatin1Char(','))) {
            const QString region = part.trimmed().toLower();
            if (region == QLatin1String("usa") || region == QLatin1String("us"))
                return 0;
            if (region == QLatin1String("world"))
                best = std::min(best, 1);
            else if (region == QLatin1String("europe") || region == QLatin1String("eu"))
                best = std::min(best, 2);
        }
    }
    return best;
}

// One picture file of a folder, as the matching sees it.
struct ArtFile {
    QString name;
    QStringList tags; // lower case
    int status = 0;
    int region = 0;
};

// A folder's picture files by title key. A name listing several titles ("A _ B _ C") is
// filed under the whole and under each title, the whole as the better match.
struct FolderIndex {
    QDateTime modified;
    QList<ArtFile> files;
    QHash<QString, QString> byLowerName;              // lower-case name → name
    QHash<QString, QList<std::pair<int, int>>> byKey; // key → (file, 0 whole / 1 one of several)
};

FolderIndex buildIndex(const QString& folder, const QDateTime& modified)
{
    FolderIndex index;
    index.modified = modified;
    // No sorting and no per-file permission check: both cost a lot in a folder of thousands,
    // and ties in the ranking are broken by name anyway.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    index.files.reserve(names.size());
    for (const QString& name : names) {
        if (!name.endsWith(pngSuffix, Qt::CaseInsensitive))
            continue;
        const QString base = name.chopped(pngSuffix.size());
        ArtFile file;
        file.name = name;
        const QStringList tags = BoxArtLookup::tagsOf(base);
        for (const QString& tag : tags)
            file.tags << tag.toLower();
        // A bracketed flag marks a hack, translation or bad dump; "[!]" only a verified one.
        file.status = statusRank(tags, QString(base).remove(QStringLiteral("[!]")).contains(QLatin1Char('[')));
        file.region = regionRank(tags);
        const int at = int(index.files.size());
        index.files.append(file);
        index.byLowerName.insert(name.toLower(), name);

        const QString title = BoxArtLookup::titleOf(base);
        const QString whole = BoxArtLookup::titleKey(title);
        if (!whole.isEmpty())
            index.byKey[whole].append({ at, 0 });
        const QStringList parts = title.split(QStringLiteral(" _ "));
        if (parts.size() > 1) {
            for (const QString& part : parts) {
                const QString key = BoxArtLookup::titleKey(part);
                if (!key.isEmpty() && key != whole)
                    index.byKey[key].append({ at, 1 });
            }
        }
    }
    return index;
}

QHash<QString, FolderIndex>& indexes()
{
    static QHash<QString, FolderIndex> kept;
    return kept;
}

// The folder's index, listed again only when the folder itself has changed (a file added,
// removed or renamed); null when the folder does not exist.
const FolderIndex* folderIndex(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        indexes().remove(folder);
        return nullptr;
    }
    const QDateTime modified = info.lastModified();
    auto it = indexes().find(folder);
    if (it == indexes().end() || it->modified != modified)
        it = indexes().insert(folder, buildIndex(folder, modified));
    return &*it;
}

QString mappedFile(const QString& folder, const QString& name)
{
    const FolderIndex* index = folderIndex(folder);
    if (!index)
        return {};
    const QString found = index->byLowerName.value(name.toLower());
    return found.isEmpty() ? QString() : folder + QLatin1Char('/') + found;
}

// "• Zillion | Sega" → "Zillion".
QString catalogueTitle(const QString& text)
{
    QString title = text;
    if (title.startsWith(QChar(0x2022)))
        title = title.mid(1);
    const qsizetype bar = title.indexOf(QStringLiteral(" | "));
    return (bar < 0 ? title : title.left(bar)).trimmed();
}

// Named in full, so the file is the same whatever the application object is called:
// ~/.config/Tallyvault/Tallyvault.conf (on Windows, the registry under Software\Tallyvault).
QSettings settings()
{
    return QSettings(QStringLiteral("Tallyvault"), QStringLiteral("Tallyvault"));
}

QString thumbnailSettingValue()
{
    return settings().value(BoxArtLookup::thumbnailSettingKey()).toString();
}

} // namespace

QString BoxArtLookup::titleOf(const QString& baseName)
{
    qsizetype end = baseName.size();
    for (const QString& opener : { QStringLiteral(" ("), QStringLiteral(" ["), QStringLiteral("(") }) {
        const qsizetype at = baseName.indexOf(opener);
        if (at > 0)
            end = std::min(end, at);
    }
    return baseName.left(end).trimmed();
}

QStringList BoxArtLookup::tagsOf(const QString& baseName)
{
    QStringList tags;
    const QString rest = baseName.mid(titleOf(baseName).size());
    qsizetype i = 0;
    while (i < rest.size()) {
        const QChar open = rest.at(i);
        const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : open == QLatin1Char('[') ? QLatin1Char(']') : QChar();
        if (close.isNull()) {
            ++i;
            continue;
        }
        const qsizetype end = rest.indexOf(close, i + 1);
        if (end < 0)
            break;
        tags << rest.mid(i + 1, end - i - 1).trimmed();
        i = end + 1;
    }
    return tags;
}

QString BoxArtLookup::titleKey(const QString& title)
{
    QString moved = title.trimmed();
    // "Ninja, The" and "Ninja, The - Subtitle" are filed as "The Ninja…".
    for (const QString& marker : { QStringLiteral(", The - "), QStringLiteral(", The") }) {
        const qsizetype at = moved.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at > 0 && (marker.size() > 5 || at + marker.size() == moved.size())) {
            moved = QStringLiteral("The ") + moved.left(at) + moved.mid(at + 5);
            break;
        }
    }
    // Accents are dropped by decomposing; most names are plain ASCII and skip that step.
    const bool ascii = std::all_of(moved.cbegin(), moved.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString decomposed = ascii ? moved : moved.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c.toLower();
    return key;
}

bool BoxArtLookup::hasPictureSignature(const QString& path)
{
    // Decided by content, not by name: a JPEG saved as .png is still a picture, and a text
    // stub (a Git LFS pointer, say) under a picture's name is not.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")) || head.startsWith(QByteArrayLiteral("\xff\xd8\xff"))
           || head.startsWith("GIF8") || head.startsWith("BM")
           || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP");
}

void BoxArtLookup::forgetFolders()
{
    indexes().clear();
}

void BoxArtLookup::setNamedThumbnailRoot(const QString& folder)
{
    if (folder.isEmpty())
        settings().remove(thumbnailSettingKey());
    else
        settings().setValue(thumbnailSettingKey(), folder);
}

QString BoxArtLookup::thumbnailSettingKey()
{
    return QStringLiteral("boxArt/retroArchThumbnails");
}

QString BoxArtLookup::thumbnailSystem(const QString& boxArtFolder)
{
    static const QHash<QString, QString> systems {
        { QStringLiteral("Box-Art/sms"), QStringLiteral("Sega - Master System - Mark III") },
        { QStringLiteral("Box-Art/gen"), QStringLiteral("Sega - Mega Drive - Genesis") },
        { QStringLiteral("Box-Art/gen/32x"), QStringLiteral("Sega - 32X") },
        { QStringLiteral("Box-Art/gen/cd"), QStringLiteral("Sega - Mega-CD - Sega CD") },
        { QStringLiteral("Box-Art/sat"), QStringLiteral("Sega - Saturn") },
        { QStringLiteral("Box-Art/dc"), QStringLiteral("Sega - Dreamcast") },
        { QStringLiteral("Box-Art/gg"), QStringLiteral("Sega - Game Gear") },
        { QStringLiteral("Box-Art/pico"), QStringLiteral("Sega - PICO") },
    };
    return systems.value(boxArtFolder);
}

QStringList BoxArtLookup::thumbnailRoots()
{
    QStringList roots;
    const QString named = thumbnailSettingValue();
    if (!named.isEmpty())
        roots << QDir::cleanPath(QDir::fromNativeSeparators(named));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        roots << config + QStringLiteral("/retroarch/thumbnails");
    roots << QDir::homePath() + QStringLiteral("/.var/app/org.libretro.RetroArch/config/retroarch/thumbnails");
    QStringList existing;
    for (const QString& root : std::as_const(roots))
        if (!existing.contains(root) && QFileInfo(root).isDir())
            existing << root;
    return existing;
}

QStringList BoxArtLookup::searchedFolders(const QString& boxArtFolder)
{
    QStringList folders { installPath(boxArtFolder) };
    const QString system = thumbnailSystem(boxArtFolder);
    if (system.isEmpty())
        return folders;
    for (const QString& root : thumbnailRoots()) {
        const QString folder = root + QLatin1Char('/') + system + QStringLiteral("/Named_Boxarts");
        if (QFileInfo(folder).isDir())
            folders << folder;
    }
    return folders;
}

QString BoxArtLookup::cardFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return {};
    return cache + QStringLiteral("/title-cards/") + QLatin1String(version::full) + QLatin1Char('-')
        + QLocale().name();
}

QString BoxArtLookup::cardFile(const QString& boxArtRelative)
{
    if (!boxArtRelative.startsWith(boxArtPrefix))
        return {};
    const QString folder = cardFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + boxArtRelative.mid(boxArtPrefix.size());
}

QString BoxArtLookup::cardArtPath(const QString& cardFile)
{
    const QString folder = cardFolder();
    if (folder.isEmpty() || !cardFile.startsWith(folder + QLatin1Char('/')))
        return {};
    return boxArtPrefix + cardFile.mid(folder.size() + 1);
}

QStringList BoxArtLookup::sameTitle(
    const QString& folder, const QStringList& titles, const QStringList& wantedTags, const QString& exceptName)
{
    const FolderIndex* index = folderIndex(folder);
    if (!index)
        return {};
    QStringList wanted;
    for (const QString& tag : wantedTags)
        wanted << tag.toLower();

    struct Match {
        int file;
        int kind;
    };
    QList<Match> matches;
    for (const QString& title : titles) {
        const QString key = titleKey(title);
        for (const auto& [file, kind] : index->byKey.value(key)) {
            if (index->files.at(file).name.compare(exceptName, Qt::CaseInsensitive) == 0)
                continue;
            if (std::none_of(matches.begin(), matches.end(), [&](const Match& m) { return m.file == file; }))
                matches.append({ file, kind });
        }
        if (!matches.isEmpty())
            break; // the first title that finds anything decides
    }
    const auto rank = [&](const Match& m) {
        const ArtFile& f = index->files.at(m.file);
        const auto shared = std::count_if(
            f.tags.begin(), f.tags.end(), [&](const QString& t) { return wanted.contains(t); });
        return std::make_tuple(f.status, f.region, m.kind, -shared, f.tags.size());
    };
    std::stable_sort(matches.begin(), matches.end(), [&](const Match& a, const Match& b) {
        const auto ra = rank(a);
        const auto rb = rank(b);
        if (ra != rb)
            return ra < rb;
        return index->files.at(a.file).name < index->files.at(b.file).name;
    });
    QStringList paths;
    for (const Match& m : matches)
        paths << folder + QLatin1Char('/') + index->files.at(m.file).name;
    return paths;
}

namespace {

// The candidates of one row; `searched` keeps each Box-Art folder's searched folders for a
// run over many rows.
QList<BoxArtCandidate> rowCandidates(const QString& code, int row, QHash<QString, QStringList>& searched)
{
    using L = BoxArtLookup;
    const QString relative = BoxArtMap::forConsole(code).path(row);
    if (!relative.startsWith(boxArtPrefix))
        return {};
    const QFileInfo mapped(relative);
    const QString boxArtFolder = mapped.path();
    const bool placeholderRow = mapped.fileName() == placeholderName;
    const bool gameRow = row > 0;

    // The titles a picture may be filed under: the mapped name's, then the row's own.
    QStringList titles;
    QStringList wantedTags;
    if (!placeholderRow) {
        const QString base = mapped.fileName().chopped(pngSuffix.size());
        titles << L::titleOf(base);
        wantedTags = L::tagsOf(base);
    }
    const QString ownTitle = catalogueTitle(GameCatalogue::forConsole(code).text(row));
    if (!ownTitle.isEmpty() && !titles.contains(ownTitle))
        titles << ownTitle;

    QList<BoxArtCandidate> found;
    const auto add = [&found](const QStringList& paths, BoxArtSource source) {
        for (const QString& path : paths)
            found.append({ path, source });
    };
    if (gameRow) {
        auto folders = searched.constFind(boxArtFolder);
        if (folders == searched.constEnd())
            folders = searched.insert(boxArtFolder, L::searchedFolders(boxArtFolder));
        for (qsizetype i = 0; i < folders->size(); ++i) {
            const QString& folder = folders->at(i);
            const bool user = i == 0;
            if (!placeholderRow) {
                const QString path = mappedFile(folder, mapped.fileName());
                if (!path.isEmpty())
                    found.append({ path, user ? BoxArtSource::UserMapped : BoxArtSource::ThumbnailMapped });
            }
            add(L::sameTitle(folder, titles, wantedTags, placeholderRow ? QString() : mapped.fileName()),
                user ? BoxArtSource::UserTitle : BoxArtSource::ThumbnailTitle);
        }
        const QString card = L::cardFile(relative);
        if (!placeholderRow && !card.isEmpty())
            found.append({ card, BoxArtSource::Generated });
    }
    // The placeholder of the row's own folder, then those of the folders above it up to the
    // console's: the Sega CD rows have their own, the 32X rows share the Genesis one.
    for (QString folder = boxArtFolder; folder.startsWith(boxArtPrefix); folder = QFileInfo(folder).path()) {
        const QString own = folder + QLatin1Char('/') + placeholderName;
        found.append({ installPath(own), BoxArtSource::Placeholder });
        const QString card = L::cardFile(own);
        if (!card.isEmpty())
            found.append({ card, BoxArtSource::Placeholder });
    }
    return found;
}

} // namespace

QList<BoxArtCandidate> BoxArtLookup::candidates(const QString& code, int row)
{
    QHash<QString, QStringList> searched;
    return rowCandidates(code, row, searched);
}

int BoxArtLookup::realPictureCount(const QString& code)
{
    int count = 0;
    const qsizetype rows = BoxArtMap::forConsole(code).size();
    QHash<QString, QStringList> searched;
    for (int row = 1; row < rows; ++row) {
        for (const BoxArtCandidate& c : rowCandidates(code, row, searched)) {
            if (!c.isReal())
                break;
            if (hasPictureSignature(c.path)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

} // namespace tallyvault
