// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// Where a box-art picture for a catalogue row may come from, in the order they are tried.
enum class BoxArtSource {
    UserMapped,      // the mapped name in one of the user's places in Box-Art/
    UserTitle,       // the same game under another name there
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

// One place a console's pictures are looked for, found or not (the Resources page says where
// it looked, so a set dropped in the wrong place can be moved).
struct BoxArtPlace {
    enum class Kind {
        ConsoleFolder, // Box-Art/<console>/ beside the program
        NamedBoxarts,  // its Named_Boxarts subfolder (the set's own folder of boxes)
        SetFolder,     // a folder named as the set anywhere in Box-Art/, or its Named_Boxarts
        Thumbnails,    // <RetroArch thumbnails>/<system>/Named_Boxarts
    };
    Kind kind;
    QString path; // absolute; for a set folder that was not found: the Box-Art folder searched
    bool exists = false;
    bool user() const { return kind != Kind::Thumbnails; }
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
    // other game rows are looked for by their title. Within one folder the pictures of the
    // row's game are ranked: a US release (USA, World, or with the USA among its regions)
    // first, then disc 1, then a finished release (no beta, prototype, sample or unlicensed
    // cart), then the closest name (the whole title, the mapped name, its tags), then the
    // latest revision. Hacks, translations and bad dumps come last. A picture of another
    // block of the Genesis catalogue (32X, Sega CD 32X, Sega CD) never serves a row of
    // another block.
    static QList<BoxArtCandidate> candidates(const QString& code, int row);
    // The pictures of the row's release in one region, where that region's box is a picture
    // of its own in the sets ("Sonic The Hedgehog (Europe).png"): only that exact name, in
    // each place, best place first. Empty when the tables know no such box; the caller then
    // shows the row's own box.
    static QList<BoxArtCandidate> regionCandidates(const QString& code, int row, Region region);

    // How many of the console's game rows (row 0 is not a game) have a real picture: a file
    // from the user's folder or a thumbnail folder that starts like a picture.
    static int realPictureCount(const QString& code);

    // Every place looked in for art of a Box-Art folder such as "Box-Art/gen/cd", in order,
    // found or not: the user's places beside the program, then each RetroArch thumbnail
    // folder (the one named in the setting, RetroArch's own, the Flatpak one) with the system
    // named as RetroArch names it and as the set's repository names it.
    static QList<BoxArtPlace> places(const QString& boxArtFolder);
    // The places of the list above that exist, in the same order.
    static QStringList searchedFolders(const QString& boxArtFolder);
    // The names a folder holding the console's set may have: "Sega - Master System - Mark III"
    // (RetroArch's) and "Sega_-_Master_System_-_Mark_III" (the set's repository's). Empty for
    // folders without a set.
    static QStringList setNames(const QString& boxArtFolder);

    // RetroArch thumbnail roots (folders holding "<system>/Named_Boxarts"): the one named in
    // the setting below, then ~/.config/retroarch/thumbnails (or $XDG_CONFIG_HOME/…) and
    // the Flatpak one. thumbnailRoots() keeps only those that exist.
    static QStringList thumbnailRoots();
    static QStringList thumbnailRootCandidates();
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

    // The same-title matching alone, for one folder and no catalogue row: every picture in
    // `folder` whose title is one of `titles` (a file listing several titles "A _ B" or
    // "A ~ B" counts for each), except `exceptName`, ranked as candidates() ranks them, with
    // the most tags shared with `wantedTags` deciding between closest names. Absolute paths.
    static QStringList sameTitle(
        const QString& folder, const QStringList& titles, const QStringList& wantedTags, const QString& exceptName);

    // "Ninja, The (USA) (Rev 1)" → title "Ninja, The", tags {"USA", "Rev 1"}; bracketed
    // TOSEC flags ("[!]", "[h]", "[T-En …]") are tags too.
    static QString titleOf(const QString& baseName);
    static QStringList tagsOf(const QString& baseName);
    // The key a title is filed under for finding the same title under other tags: case,
    // accents, spaces and punctuation (and the '_' that stands for characters a file name
    // cannot hold) ignored, "&" read as "and", the word "the" dropped wherever it stands.
    // Whether two different titles name one game is the title matcher's to say.
    static QString titleKey(const QString& title);

    // Whether the file starts like a picture (PNG, JPEG, GIF, BMP or WebP), whatever its name:
    // a checkout without symbolic links leaves small text files where pictures should be.
    static bool hasPictureSignature(const QString& path);

    // Drops every kept folder index (tests that rewrite a folder within one second).
    static void forgetFolders();
};

} // namespace tallyvault
