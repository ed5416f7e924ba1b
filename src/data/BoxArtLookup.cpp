// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxArtLookup.h"

#include "AppSettings.h"
#include "CatalogueIndex.h"
#include "CatalogueMatcher.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "TitleMatcher.h"
#include "Version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <tuple>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace tallyvault {

namespace {

const QString pngSuffix = QStringLiteral(".png");
const QString boxArtPrefix = QStringLiteral("Box-Art/");
const QString placeholderName = QStringLiteral("no.png");
const QString namedBoxarts = QStringLiteral("Named_Boxarts");
constexpr qint64 settlingMs = 2000;

// The names in a folder: its subfolders, or its other entries. A thumbnail folder holds
// thousands of files, and where the system says an entry's kind while listing, asking it
// file by file would cost more than the whole rest of the index.
QStringList folderEntries(const QString& folder, bool subfolders)
{
#ifdef Q_OS_UNIX
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            isFolder = QFileInfo(folder + QLatin1Char('/') + name).isDir();
        if (isFolder == subfolders)
            names << name;
    }
    closedir(dir);
    return names;
#else
    const QDir::Filters kind = subfolders ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files;
    return QDir(folder).entryList(kind | QDir::Hidden,
                                  QDir::NoSort);
#endif
}

// The words of a title as a name spells them, for finding the same title under other tags
// and for telling quickly whether a name can be a catalogue game at all: lower case, accents
// dropped, "&" read as "and", the word "the" dropped wherever it stands. Whether two
// different spellings name one game is the title matcher's to say.
QStringList nameWords(QStringView title)
{
    const bool ascii = std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QString decomposed = ascii ? QString() : title.toString().normalized(QString::NormalizationForm_KD);
    const QStringView text = ascii ? title : QStringView(decomposed);
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty() && word != QLatin1String("the"))
            words << word;
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            word += c.toLower();
        else if (c.isMark() || c == QLatin1Char('\'') || c == QChar(0x2019))
            continue; // an accent belongs to its letter; "Montezuma's" is one word
        else {
            flush();
            if (c == QLatin1Char('&'))
                words << QStringLiteral("and");
        }
    }
    flush();
    return words;
}

QString nameKey(QStringView title)
{
    return nameWords(title).join(QString());
}

// How wanted a picture is by its tags: a release first, then re-releases, unlicensed and
// aftermarket carts, then unfinished builds and demos.
int statusRank(const QStringList& lowerTags)
{
    int rank = 0;
    for (const QString& t : lowerTags) {
        if (t.startsWith(QLatin1String("beta")) || t.startsWith(QLatin1String("proto"))
            || t.startsWith(QLatin1String("demo")) || t.startsWith(QLatin1String("sample"))
            || t.startsWith(QLatin1String("promo")) || t.startsWith(QLatin1String("kiosk"))
            || t.contains(QLatin1String("hack")))
            return 2;
        if (t == QLatin1String("unl") || t == QLatin1String("aftermarket") || t == QLatin1String("pirate")
            || t.contains(QLatin1String("virtual console")) || t.contains(QLatin1String("sega ages"))
            || t.contains(QLatin1String("sega channel")) || t.contains(QLatin1String("limited run")))
            rank = 1;
    }
    return rank;
}

// The USA (alone or among other regions) and World first: the catalogue lists US releases.
// Then Europe, then any other region, then a name that gives none.
int regionRank(const QStringList& lowerTags)
{
    static const QSet<QString> us { QStringLiteral("usa"), QStringLiteral("us"), QStringLiteral("u"),
        QStringLiteral("ue"), QStringLiteral("ju"), QStringLiteral("jue"), QStringLiteral("world") };
    static const QSet<QString> europe { QStringLiteral("europe"), QStringLiteral("eu"), QStringLiteral("eur"),
        QStringLiteral("e"), QStringLiteral("uk"), QStringLiteral("pal") };
    static const QSet<QString> others { QStringLiteral("japan"), QStringLiteral("jp"), QStringLiteral("jap"),
        QStringLiteral("j"), QStringLiteral("brazil"), QStringLiteral("br"), QStringLiteral("korea"),
        QStringLiteral("kr"), QStringLiteral("asia"), QStringLiteral("taiwan"), QStringLiteral("china"),
        QStringLiteral("australia"), QStringLiteral("france"), QStringLiteral("germany"),
        QStringLiteral("spain"), QStringLiteral("italy"), QStringLiteral("sweden"),
        QStringLiteral("netherlands"), QStringLiteral("russia"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("es"), QStringLiteral("it") };
    int best = 3;
    for (const QString& tag : lowerTags) {
        for (const QString& part : tag.split(QLatin1Char(','))) {
            const QString region = part.trimmed();
            if (us.contains(region))
                return 0;
            if (europe.contains(region))
                best = std::min(best, 1);
            else if (others.contains(region))
                best = std::min(best, 2);
        }
    }
    return best;
}

// "Disc 2", "Disc2", "Disc 2 of 3" → 2; a name without a disc is the only disc.
int discNumber(const QStringList& lowerTags)
{
    static const QRegularExpression disc(QStringLiteral("^disc\\s*(\\d+)"));
    for (const QString& t : lowerTags) {
        const auto m = disc.match(t);
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return 1;
}

// "Rev 2", "Rev B", "v1.1": higher is later; none is the first release.
int revisionNumber(const QStringList& lowerTags)
{
    static const QRegularExpression rev(QStringLiteral("^rev\\s*([0-9]+|[a-z])$"));
    static const QRegularExpression version(QStringLiteral("^v\\s*([0-9]+)\\.([0-9]+)"));
    int best = 0;
    for (const QString& t : lowerTags) {
        if (const auto m = rev.match(t); m.hasMatch()) {
            const QString r = m.captured(1);
            best = std::max(best, r.at(0).isDigit() ? r.toInt() : r.at(0).unicode() - 'a' + 1);
        } else if (const auto v = version.match(t); v.hasMatch()) {
            best = std::max(best, (v.captured(1).toInt() - 1) * 100 + v.captured(2).toInt());
        }
    }
    return best;
}

// The parts of the Genesis catalogue a picture or a row belongs to. Pictures say theirs by
// tags ("(Sega CD 32X)", "(32X CD)", "(Sega CD)"); rows by their title's prefix.
enum class Block { Cartridge, Add32x, Cd, Cd32x };

bool has32xTag(const QStringList& lowerTags)
{
    return std::any_of(lowerTags.begin(), lowerTags.end(),
                       [](const QString& t) { return t.contains(QLatin1String("32x")); });
}

bool hasCdTag(const QStringList& lowerTags)
{
    return std::any_of(lowerTags.begin(), lowerTags.end(), [](const QString& t) {
        return t.contains(QLatin1String("sega cd")) || t.contains(QLatin1String("mega-cd"))
               || t.contains(QLatin1String("mega cd")) || t == QLatin1String("32x cd");
    });
}

// How a picture's title names a row's game: the whole title, one of the titles a name lists,
// a shorter form of it (subtitle or lead-in dropped, words in another order), or the start of
// the row's title.
enum MatchKind { Whole = 0, OneOfSeveral = 1, Shortened = 2, StartOfTitle = 3 };

// One picture file of a folder, as the matching sees it.
struct ArtFile {
    QString name;
    QString title;
    QStringList tags; // lower case
    bool unfit = false; // a hack, translation or bad dump (bracketed flags other than "[!]")
    int status = 0;
    int region = 0;
    int disc = 1;
    int revision = 0;
    bool has32x = false;
    bool hasCd = false;
};

// Which catalogue rows a folder's pictures show, worked out once per folder listing and per
// part of the catalogue the folder serves: row → (file, MatchKind).
using RowPictures = QHash<qsizetype, QList<std::pair<int, int>>>;

// A folder's picture files by name and by the exact key of their titles (which the mapped
// names are looked up by), and the catalogue rows they show.
struct FolderIndex {
    QDateTime modified;
    QDateTime listed; // when; a listing made while the folder was still changing is redone
    QList<ArtFile> files;
    QHash<QString, int> byLowerName;                  // lower-case name → file
    QHash<QString, QList<std::pair<int, int>>> byKey; // exact key → (file, Whole or OneOfSeveral)
    QHash<QString, RowPictures> rows;                 // "<code> <Box-Art folder>" → its rows
};

bool isQualifierTag(const QString& lowerTag)
{
    // Tags that carry part of a title: "(5-in-1)", "(Fingers)", "(Fire & Earth)". Regions,
    // languages, revisions, discs, states, dates and the system are not.
    static const QRegularExpression notTitle(QStringLiteral(
        "^(?:rev\\b.*|v\\s*[0-9].*|disc.*|beta.*|proto.*|demo.*|sample.*|promo.*|alt.*|"
        "unl|aftermarket|pirate|"
        "[a-z]{1,2}(?:,[a-z]{2})*|[0-9]{4}.*|re\\b.*|re-?[0-9]+|track.*|.*sega cd.*|.*mega-cd.*|.*32x.*|!|"
        ".*sega channel.*|.*limited run.*|.*virtual console.*|.*ntsc.*|.*pal\\b.*|[mu][0-9]+)$"));
    return !lowerTag.isEmpty() && regionRank({ lowerTag }) == 3 && !notTitle.match(lowerTag).hasMatch();
}

// The titles a name lists: "Columns _ Shapes and Columns", "Sonic Compilation ~ Sonic
// Classics". One title: an empty list.
QStringList listedTitles(const QString& title)
{
    static const QRegularExpression severalTitles(QStringLiteral(" [_~] "));
    QStringList parts = title.split(severalTitles);
    return parts.size() > 1 ? parts : QStringList();
}

// '_' stands for '&' as often as for ':' or '/': "Adventures of Batman _ Robin, The".
QString underscoreAsAnd(const QString& title)
{
    return QString(title).replace(QStringLiteral(" _ "), QStringLiteral(" & "));
}

FolderIndex buildIndex(const QString& folder, const QDateTime& modified)
{
    FolderIndex index;
    index.modified = modified;
    index.listed = QDateTime::currentDateTimeUtc();
    // No sorting and no per-file permission check: both cost a lot in a folder of thousands,
    // and ties in the ranking are broken by name anyway.
    const QStringList names = folderEntries(folder, false);
    index.files.reserve(names.size());
    for (const QString& name : names) {
        if (!name.endsWith(pngSuffix, Qt::CaseInsensitive))
            continue;
        const QString base = name.chopped(pngSuffix.size());
        ArtFile file;
        file.name = name;
        file.title = BoxArtLookup::titleOf(base);
        const QStringList tags = BoxArtLookup::tagsOf(base);
        for (const QString& tag : tags)
            file.tags << tag.toLower();
        // A bracketed flag marks a hack, translation or bad dump; "[!]" only a verified one.
        file.unfit = QString(base).remove(QStringLiteral("[!]")).contains(QLatin1Char('['));
        file.status = statusRank(file.tags);
        file.region = regionRank(file.tags);
        file.disc = discNumber(file.tags);
        file.revision = revisionNumber(file.tags);
        file.has32x = has32xTag(file.tags);
        file.hasCd = hasCdTag(file.tags);
        const int at = int(index.files.size());
        index.files.append(file);
        index.byLowerName.insert(name.toLower(), at);

        const auto add = [&](const QString& key, int kind) {
            if (key.isEmpty())
                return;
            QList<std::pair<int, int>>& list = index.byKey[key];
            if (!list.isEmpty() && list.constLast().first == at)
                list.last().second = std::min(list.last().second, kind); // the better kind counts
            else
                list.append({ at, kind });
        };
        const QString& title = index.files.at(at).title;
        add(nameKey(title), Whole);
        if (title.contains(QStringLiteral(" _ ")))
            add(nameKey(underscoreAsAnd(title)), Whole);
        for (const QString& part : listedTitles(title))
            add(nameKey(part), OneOfSeveral);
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
FolderIndex* folderIndex(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        indexes().remove(folder);
        return nullptr;
    }
    const QDateTime modified = info.lastModified();
    auto it = indexes().find(folder);
    // A folder's time moves in steps of a few milliseconds: a file added in the step the
    // listing was made in leaves it unchanged. A listing made within that settling time is
    // done once more when the next pick comes after it.
    const auto unsettled = [&] {
        return it->modified.msecsTo(it->listed) < settlingMs
               && it->listed.msecsTo(QDateTime::currentDateTimeUtc()) >= settlingMs;
    };
    if (it == indexes().end() || it->modified != modified || unsettled())
        it = indexes().insert(folder, buildIndex(folder, modified));
    return &*it;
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

// A row's title without the block prefix that files it under the 32X or the Sega CD.
std::pair<QString, Block> titleAndBlock(const QString& title)
{
    static const std::pair<QLatin1String, Block> prefixes[] = {
        { QLatin1String("Sega CD 32x "), Block::Cd32x },
        { QLatin1String("Sega CD "), Block::Cd },
        { QLatin1String("32x "), Block::Add32x },
    };
    for (const auto& [prefix, block] : prefixes)
        if (title.startsWith(prefix, Qt::CaseInsensitive))
            return { title.mid(prefix.size()).trimmed(), block };
    return { title, Block::Cartridge };
}

bool fitsBlock(const ArtFile& file, Block block)
{
    switch (block) {
    case Block::Cartridge:
        return !file.has32x && !file.hasCd;
    case Block::Add32x:
        return !file.hasCd;
    case Block::Cd:
        return !file.has32x;
    case Block::Cd32x:
        return file.has32x;
    }
    return true;
}

// The part of the Genesis catalogue (CatalogueIndex::blocks()) whose rows a Box-Art folder's
// pictures show; -1 for the other consoles' single part.
int catalogueBlock(const QString& code, const QString& boxArtFolder)
{
    if (code != QLatin1String("GEN"))
        return -1;
    if (boxArtFolder.endsWith(QLatin1String("/32x")))
        return 1;
    if (boxArtFolder.endsWith(QLatin1String("/cd")))
        return 2;
    return 0;
}

// A console's rows as the lookup sees them.
struct RowTable {
    struct Row {
        Block block = Block::Cartridge;
        QString mappedName; // file name; empty for placeholder rows
        QString mappedKey;  // its title's exact key
        QStringList mappedTags;
    };
    QList<Row> rows;
    // Every word of the console's titles (numerals both ways): a name with two words outside
    // it names no game even to a tolerant match, and is not asked about.
    QSet<QString> vocabulary;

    int unknownWords(const QStringList& words) const
    {
        static const QSet<QString> joining { QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("and"),
            QStringLiteral("at"), QStringLiteral("for"), QStringLiteral("from"), QStringLiteral("in"),
            QStringLiteral("of"), QStringLiteral("on"), QStringLiteral("to"), QStringLiteral("vs"),
            QStringLiteral("with") };
        int unknown = 0;
        for (const QString& word : words)
            if (!vocabulary.contains(word) && !joining.contains(word))
                ++unknown;
        return unknown;
    }
};

const RowTable& rowTable(const QString& code)
{
    // Held by pointer: a table stays where it is while others are added.
    static QHash<QString, std::shared_ptr<const RowTable>> tables;
    if (const auto it = tables.constFind(code); it != tables.cend())
        return **it;
    auto made = std::make_shared<RowTable>();
    RowTable& table = *made;
    const QStringList texts = GameCatalogue::forConsole(code).texts();
    const BoxArtMap& map = BoxArtMap::forConsole(code);
    table.rows.resize(texts.size());
    for (qsizetype row = 1; row < texts.size(); ++row) {
        RowTable::Row& r = table.rows[row];
        const auto [title, block] = titleAndBlock(catalogueTitle(texts.at(row)));
        r.block = code == QLatin1String("GEN") ? block : Block::Cartridge;
        const QString file = QFileInfo(map.path(row)).fileName();
        QString mappedTitle;
        if (file.endsWith(pngSuffix, Qt::CaseInsensitive) && file != placeholderName) {
            r.mappedName = file;
            const QString base = file.chopped(pngSuffix.size());
            mappedTitle = BoxArtLookup::titleOf(base);
            r.mappedKey = nameKey(mappedTitle);
            r.mappedTags = BoxArtLookup::tagsOf(base);
            for (QString& tag : r.mappedTags)
                tag = tag.toLower();
        }
        static const QStringList numerals { QStringLiteral("i"), QStringLiteral("ii"), QStringLiteral("iii"),
            QStringLiteral("iv"), QStringLiteral("v"), QStringLiteral("vi"), QStringLiteral("vii"),
            QStringLiteral("viii"), QStringLiteral("ix"), QStringLiteral("x") };
        for (const QString& source : { title, mappedTitle }) {
            for (const QString& word : nameWords(source)) {
                table.vocabulary.insert(word);
                const qsizetype roman = numerals.indexOf(word);
                if (roman >= 0)
                    table.vocabulary.insert(QString::number(roman + 1));
                else if (const int n = word.toInt(); n >= 1 && n <= 10)
                    table.vocabulary.insert(numerals.at(n - 1));
            }
        }
    }
    tables.insert(code, made);
    return table;
}

// Which rows of the catalogue part `block` the folder's pictures show: each picture's title
// goes to the title matcher (with its block prefix, "32x ", for a Sega CD 32X disc); a name
// listing several titles goes for each; a title that names no row tries its shorter forms,
// its words in another order, and being the start of one row's title.
const RowPictures& rowPictures(FolderIndex& index, const QString& code, const QString& boxArtFolder)
{
    const QString slot = code + QLatin1Char(' ') + boxArtFolder;
    auto it = index.rows.find(slot);
    if (it != index.rows.end())
        return *it;
    RowPictures rows;
    const TitleMatcher& matcher = TitleMatcher::forConsole(code);
    const CatalogueMatcher& catalogueMatcher = CatalogueMatcher::forConsole(code);
    const RowTable& table = rowTable(code);
    const int block = catalogueBlock(code, boxArtFolder);
    for (int at = 0; at < index.files.size(); ++at) {
        const ArtFile& file = index.files.at(at);
        const bool cd32x = block == 2 && file.has32x;
        const QString prefix = cd32x ? QStringLiteral("32x ") : QString();
        bool found = false;
        const auto add = [&](qsizetype row, int kind) {
            if (row <= 0)
                return;
            found = true;
            QList<std::pair<int, int>>& list = rows[row];
            if (!list.isEmpty() && list.constLast().first == at)
                list.last().second = std::min(list.last().second, kind);
            else
                list.append({ at, kind });
        };
        // Only a name that may be a catalogue game goes to the matcher: at most one word of
        // it (a typo) outside the catalogue's words.
        const auto plausible = [&](const QString& title, int unknownAllowed) {
            return !title.isEmpty() && table.unknownWords(nameWords(title)) <= unknownAllowed;
        };
        const auto match = [&](const QString& title, int kind) {
            if (plausible(title, 1))
                add(matcher.match(QString(prefix + title), block), kind);
        };
        match(file.title, Whole);
        if (file.title.contains(QStringLiteral(" _ ")))
            match(underscoreAsAnd(file.title), Whole);
        const QStringList listed = listedTitles(file.title);
        for (const QString& part : listed)
            match(part, OneOfSeveral);
        for (const QString& tag : file.tags)
            if (isQualifierTag(tag))
                match(file.title + QLatin1Char(' ') + tag, OneOfSeveral);
        if (found)
            continue;
        // The title names no game as it stands: the catalogue's rule for longer titles
        // (subtitle or lead-in dropped, words in another order, the start of one row's title).
        for (const QString& title : QStringList {file.title} + listed) {
            const TitleMatch other = catalogueMatcher.matchOtherForms(QString(prefix + title), block);
            add(other.row, other.fit == TitleFit::StartOfTitle ? StartOfTitle : Shortened);
        }
    }
    return *index.rows.insert(slot, rows);
}

QString thumbnailSettingValue()
{
    return AppSettings::value(BoxArtLookup::thumbnailSettingKey()).toString();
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
    return nameKey(title);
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
        AppSettings::remove(thumbnailSettingKey());
    else
        AppSettings::setValue(thumbnailSettingKey(), folder);
}

QString BoxArtLookup::thumbnailSettingKey()
{
    return QStringLiteral("boxArt/retroArchThumbnails");
}

namespace {

const QHash<QString, QString>& systemsByFolder()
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
    return systems;
}

// The set's repository writes its name with '_' for blanks: "Sega_-_Master_System_-_Mark_III".
QString repositoryName(const QString& system)
{
    return QString(system).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// A folder's name as a set name: lower case, without the suffix a downloaded archive of the
// set's repository adds ("Sega_-_PICO-master").
QString setNameOf(const QString& folderName)
{
    QString name = folderName.toLower();
    for (const QLatin1String suffix : { QLatin1String("-master"), QLatin1String("-main") })
        if (name.endsWith(suffix))
            name.chop(suffix.size());
    return name;
}

// The folders named as a set somewhere in Box-Art/. The walk is kept with the modification
// times of the folders it listed and done again once one of them changes.
struct SetFolderScan {
    QDateTime made;
    QList<std::pair<QString, QDateTime>> listed;
    QList<std::pair<QString, QString>> found; // set name (lower case) → folder
};

QDateTime folderTime(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() ? info.lastModified() : QDateTime();
}

void walkForSets(const QString& folder, int depth, const QSet<QString>& names, SetFolderScan& scan)
{
    const QDateTime time = folderTime(folder);
    scan.listed.append({ folder, time });
    if (!time.isValid())
        return;
    const bool top = scan.listed.size() == 1;
    const QStringList subfolders = folderEntries(folder, true);
    for (const QString& name : subfolders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (names.contains(setNameOf(name))) {
            scan.found.append({ setNameOf(name), path });
            continue;
        }
        // The build's own cards and a set's other picture folders hold no set.
        if ((top && name == QLatin1String("generated")) || name.startsWith(QLatin1String("Named_")))
            continue;
        if (depth > 1)
            walkForSets(path, depth - 1, names, scan);
    }
}

const SetFolderScan& setFolders()
{
    static QHash<QString, SetFolderScan> scans;
    const QString root = installPath(QStringLiteral("Box-Art"));
    auto it = scans.find(root);
    // Walked again when a folder changed, and while one changed within the settling time
    // before the walk (see folderIndex): the walk lists a few folders only.
    const bool current = it != scans.end()
                         && std::all_of(it->listed.cbegin(), it->listed.cend(), [&](const auto& f) {
                                return folderTime(f.first) == f.second
                                       && (!f.second.isValid() || f.second.msecsTo(it->made) >= settlingMs);
                            });
    if (!current) {
        QSet<QString> names;
        for (const QString& system : systemsByFolder()) {
            names.insert(system.toLower());
            names.insert(repositoryName(system).toLower());
        }
        SetFolderScan scan;
        scan.made = QDateTime::currentDateTimeUtc();
        // Box-Art/<console>/<block>/<set>: three levels down is as deep as a set is dropped.
        walkForSets(root, 3, names, scan);
        std::sort(scan.found.begin(), scan.found.end());
        it = scans.insert(root, scan);
    }
    return *it;
}

} // namespace

QString BoxArtLookup::thumbnailSystem(const QString& boxArtFolder)
{
    return systemsByFolder().value(boxArtFolder);
}

QStringList BoxArtLookup::setNames(const QString& boxArtFolder)
{
    const QString system = thumbnailSystem(boxArtFolder);
    if (system.isEmpty())
        return {};
    return { system, repositoryName(system) };
}

QStringList BoxArtLookup::thumbnailRootCandidates()
{
    QStringList roots;
    const QString named = thumbnailSettingValue();
    if (!named.isEmpty())
        roots << QDir::cleanPath(QDir::fromNativeSeparators(named));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        roots << config + QStringLiteral("/retroarch/thumbnails");
    roots << QDir::homePath() + QStringLiteral("/.var/app/org.libretro.RetroArch/config/retroarch/thumbnails");
    roots.removeDuplicates();
    return roots;
}

QStringList BoxArtLookup::thumbnailRoots()
{
    QStringList existing;
    for (const QString& root : thumbnailRootCandidates())
        if (QFileInfo(root).isDir())
            existing << root;
    return existing;
}

QList<BoxArtPlace> BoxArtLookup::places(const QString& boxArtFolder)
{
    using Kind = BoxArtPlace::Kind;
    const auto isDir = [](const QString& path) { return QFileInfo(path).isDir(); };
    QList<BoxArtPlace> list;
    const QString console = installPath(boxArtFolder);
    list.append({ Kind::ConsoleFolder, console, isDir(console) });
    const QString named = console + QLatin1Char('/') + namedBoxarts;
    list.append({ Kind::NamedBoxarts, named, isDir(named) });
    const QStringList names = setNames(boxArtFolder);
    if (names.isEmpty())
        return list;

    QStringList lowerNames;
    for (const QString& name : names)
        lowerNames << name.toLower();
    bool found = false;
    for (const auto& [name, path] : setFolders().found) {
        if (!lowerNames.contains(name))
            continue;
        found = true;
        const QString inner = path + QLatin1Char('/') + namedBoxarts;
        if (isDir(inner))
            list.append({ Kind::SetFolder, inner, true });
        list.append({ Kind::SetFolder, path, isDir(path) });
    }
    if (!found)
        list.append({ Kind::SetFolder, installPath(QStringLiteral("Box-Art")), false });

    for (const QString& root : thumbnailRootCandidates()) {
        for (const QString& name : names) {
            const QString folder = root + QLatin1Char('/') + name + QLatin1Char('/') + namedBoxarts;
            list.append({ Kind::Thumbnails, folder, isDir(folder) });
        }
    }
    return list;
}

QStringList BoxArtLookup::searchedFolders(const QString& boxArtFolder)
{
    QStringList folders;
    for (const BoxArtPlace& place : places(boxArtFolder))
        if (place.exists && !folders.contains(place.path))
            folders << place.path;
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

namespace {

struct Match {
    int file;
    int kind;
    bool mapped = false;
};

// Best first: see candidates() for the order. Ties go to the shorter name, then the name, so
// the result does not depend on the order the folder was listed in.
void rankMatches(const FolderIndex& index, QList<Match>& matches, const QStringList& wantedTags)
{
    const auto rank = [&](const Match& m) {
        const ArtFile& f = index.files.at(m.file);
        const auto shared = std::count_if(
            f.tags.begin(), f.tags.end(), [&](const QString& t) { return wantedTags.contains(t); });
        return std::make_tuple(f.unfit, f.region, f.disc, f.status, m.kind, !m.mapped, -shared, -f.revision,
                               f.tags.size());
    };
    std::stable_sort(matches.begin(), matches.end(), [&](const Match& a, const Match& b) {
        const auto ra = rank(a);
        const auto rb = rank(b);
        if (ra != rb)
            return ra < rb;
        // The plainer name: "X (USA).png" before a stray "X (USA) - Copy.png".
        const QString& na = index.files.at(a.file).name;
        const QString& nb = index.files.at(b.file).name;
        return na.size() != nb.size() ? na.size() < nb.size() : na < nb;
    });
}

// The pictures of one folder that show the game of a catalogue row: the mapped name, the
// mapped name's title under other tags, and what the title matching found for the row.
QList<Match> rowMatches(FolderIndex& index, const QString& code, const QString& boxArtFolder, int row)
{
    const RowTable& table = rowTable(code);
    if (row >= table.rows.size())
        return {};
    const RowTable::Row& r = table.rows.at(row);
    QList<Match> matches;
    const auto consider = [&](int file, int kind, bool mapped = false) {
        if (!mapped && !fitsBlock(index.files.at(file), r.block))
            return;
        for (Match& m : matches) {
            if (m.file == file) {
                m.kind = std::min(m.kind, kind);
                m.mapped = m.mapped || mapped;
                return;
            }
        }
        matches.append({ file, kind, mapped });
    };
    if (!r.mappedName.isEmpty()) {
        const int file = index.byLowerName.value(r.mappedName.toLower(), -1);
        if (file >= 0)
            consider(file, Whole, true);
        if (!r.mappedKey.isEmpty())
            for (const auto& [other, kind] : index.byKey.value(r.mappedKey))
                consider(other, kind);
    }
    for (const auto& [file, kind] : rowPictures(index, code, boxArtFolder).value(row))
        consider(file, kind);
    return matches;
}

} // namespace

QStringList BoxArtLookup::sameTitle(
    const QString& folder, const QStringList& titles, const QStringList& wantedTags, const QString& exceptName)
{
    const FolderIndex* index = folderIndex(folder);
    if (!index)
        return {};
    QStringList wanted;
    for (const QString& tag : wantedTags)
        wanted << tag.toLower();
    QList<Match> matches;
    for (const QString& title : titles) {
        for (const auto& hit : index->byKey.value(nameKey(title))) {
            // Plain copies: clang 14 cannot capture structured bindings in a lambda.
            const int file = hit.first;
            const int kind = hit.second;
            if (index->files.at(file).name.compare(exceptName, Qt::CaseInsensitive) == 0)
                continue;
            if (std::none_of(matches.begin(), matches.end(), [&](const Match& m) { return m.file == file; }))
                matches.append({ file, kind });
        }
        if (!matches.isEmpty())
            break; // the first title that finds anything decides
    }
    rankMatches(*index, matches, wanted);
    QStringList paths;
    for (const Match& m : std::as_const(matches))
        paths << folder + QLatin1Char('/') + index->files.at(m.file).name;
    return paths;
}

namespace {

// The candidates of one row; `searched` keeps each Box-Art folder's places for a run over
// many rows.
QList<BoxArtCandidate> rowCandidates(const QString& code, int row,
                                     QHash<QString, QList<BoxArtPlace>>& searched)
{
    const QString relative = BoxArtMap::forConsole(code).path(row);
    if (!relative.startsWith(boxArtPrefix))
        return {};
    const QFileInfo mapped(relative);
    const QString boxArtFolder = mapped.path();
    const bool placeholderRow = mapped.fileName() == placeholderName;
    const bool gameRow = row > 0;

    QList<BoxArtCandidate> found;
    if (gameRow) {
        auto places = searched.constFind(boxArtFolder);
        if (places == searched.constEnd()) {
            QList<BoxArtPlace> existing;
            for (const BoxArtPlace& place : BoxArtLookup::places(boxArtFolder))
                if (place.exists)
                    existing << place;
            places = searched.insert(boxArtFolder, existing);
        }
        const RowTable& table = rowTable(code);
        for (const BoxArtPlace& place : *places) {
            FolderIndex* index = folderIndex(place.path);
            if (!index || row >= table.rows.size())
                continue;
            QList<Match> matches = rowMatches(*index, code, boxArtFolder, row);
            rankMatches(*index, matches, table.rows.at(row).mappedTags);
            for (const Match& m : std::as_const(matches)) {
                const BoxArtSource source = place.user()
                    ? (m.mapped ? BoxArtSource::UserMapped : BoxArtSource::UserTitle)
                    : (m.mapped ? BoxArtSource::ThumbnailMapped : BoxArtSource::ThumbnailTitle);
                found.append({ place.path + QLatin1Char('/') + index->files.at(m.file).name, source });
            }
        }
        const QString card = BoxArtLookup::cardFile(relative);
        if (!placeholderRow && !card.isEmpty())
            found.append({ card, BoxArtSource::Generated });
    }
    // The placeholder of the row's own folder, then those of the folders above it up to the
    // console's: the Sega CD rows have their own, the 32X rows share the Genesis one.
    for (QString folder = boxArtFolder; folder.startsWith(boxArtPrefix); folder = QFileInfo(folder).path()) {
        const QString own = folder + QLatin1Char('/') + placeholderName;
        found.append({ installPath(own), BoxArtSource::Placeholder });
        const QString card = BoxArtLookup::cardFile(own);
        if (!card.isEmpty())
            found.append({ card, BoxArtSource::Placeholder });
    }
    return found;
}

} // namespace

QList<BoxArtCandidate> BoxArtLookup::candidates(const QString& code, int row)
{
    QHash<QString, QList<BoxArtPlace>> searched;
    return rowCandidates(code, row, searched);
}

QList<BoxArtCandidate> BoxArtLookup::regionCandidates(const QString& code, int row, Region region)
{
    QList<BoxArtCandidate> found;
    const QString relative = BoxArtMap::forConsole(code).path(row, region);
    if (!relative.startsWith(boxArtPrefix) || row <= 0)
        return found;
    const QFileInfo named(relative);
    for (const BoxArtPlace& place : places(named.path())) {
        if (!place.exists)
            continue;
        const QString path = place.path + QLatin1Char('/') + named.fileName();
        if (QFileInfo::exists(path))
            found.append({path, place.user() ? BoxArtSource::UserMapped : BoxArtSource::ThumbnailMapped});
    }
    return found;
}

int BoxArtLookup::realPictureCount(const QString& code)
{
    int count = 0;
    const qsizetype rows = BoxArtMap::forConsole(code).size();
    QHash<QString, QList<BoxArtPlace>> searched;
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
