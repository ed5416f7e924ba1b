#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// Where a box-art picture for a catalogue row may come from, in the order they are tried.
enum class BoxArtSource {
    UserMapped,      // Box-Art/<console>/<mapped name> beside the program
    UserTitle,       // the same title under another name in that folder
    ThumbnailMapped, // the mapped name in a RetroArch thumbnail folder
    ThumbnailTitle,  // the same title under another name there
    Generated,       // the program's own title card, kept in the cache folder: cardFile()
    Placeholder,     // "no art": the user's no.png first, then the program's own
};

struct BoxArtCandidate {
    QString path; // absolute
    BoxArtSource source;
    bool isReal() const { return source < BoxArtSource::Generated; }
};

// Finds the picture files for a console's catalogue rows. Pure file-name work: nothing is
// decoded here, the caller takes the first candidate that gives a picture.
//
// Folder listings are indexed once and kept until the folder's modification time changes,
// so a pick in a folder of thousands of thumbnails costs a few hash look-ups.
class BoxArtLookup
{
public:
    // Every file that may show row `row` of console `code`, best first. Rows mapped to the
    // placeholder (and row 0, the custom preset) have no mapped file and no title card; the
    // other game rows are looked for by their title.
    static QList<BoxArtCandidate> candidates(const QString& code, int row);

    // How many of the console's game rows (row 0 is not a game) have a real picture: a file
    // from the user's folder or a thumbnail folder that starts like a PNG.
    static int realPictureCount(const QString& code);

    // The folders looked in for art of a Box-Art folder such as "Box-Art/gen/cd": the user's
    // folder beside the program, then the RetroArch thumbnail folders that exist.
    static QStringList searchedFolders(const QString& boxArtFolder);

    // RetroArch thumbnail roots (folders holding "<system>/Named_Boxarts"): the one named in
    // the setting below, then ~/.config/retroarch/thumbnails (or $XDG_CONFIG_HOME/…) and
    // the Flatpak one. Only those that exist.
    static QStringList thumbnailRoots();
    static QString thumbnailSettingKey(); // "boxArt/retroArchThumbnails"
    // Stores the setting (in ~/.config/Tallyvault/Tallyvault.conf); empty removes it.
    static void setNamedThumbnailRoot(const QString& folder);
    // The RetroArch system folder name for a Box-Art folder; empty when there is none.
    static QString thumbnailSystem(const QString& boxArtFolder);

    // Where the program keeps the title cards it draws: a folder of the user's cache
    // (QStandardPaths::CacheLocation), one per version and language, for a new version may
    // draw them otherwise. Empty when there is no cache folder.
    static QString cardFolder();
    // The title card or placeholder kept for a path "Box-Art/<folder>/<name>.png":
    // cardFolder()/<folder>/<name>.png. It exists once a pick has drawn it.
    static QString cardFile(const QString& boxArtRelative);
    // The "Box-Art/…" path a card file stands for; empty when the file is no card.
    static QString cardArtPath(const QString& cardFile);

    // The same-title matching, for one folder: every picture in `folder` whose title is one
    // of `titles` (a file listing several titles "A _ B" counts for each), except
    // `exceptName`, best first: releases before betas, demos and hacks; the USA, then World,
    // then Europe before other regions (a US release sold as "A _ B" beats a foreign "A");
    // a whole-title match before one title of several; then the most tags shared with
    // `wantedTags`. Absolute paths.
    static QStringList sameTitle(
        const QString& folder, const QStringList& titles, const QStringList& wantedTags, const QString& exceptName);

    // "Ninja, The (USA) (Rev 1)" → title "Ninja, The", tags {"USA", "Rev 1"}; bracketed
    // TOSEC flags ("[!]", "[h]", "[T-En …]") are tags too.
    static QString titleOf(const QString& baseName);
    static QStringList tagsOf(const QString& baseName);
    // The form titles are compared in: "The" moved to the front, case, accents, spaces and
    // punctuation (and the '_' that stands for characters a file name cannot hold) ignored.
    static QString titleKey(const QString& title);

    // Whether the file starts like a picture (PNG, JPEG, GIF, BMP or WebP), whatever its name:
    // a checkout without symbolic links leaves small text files where pictures should be.
    static bool hasPictureSignature(const QString& path);

    // Drops every kept folder index (tests that rewrite a folder within one second).
    static void forgetFolders();
};

} // namespace tallyvault
