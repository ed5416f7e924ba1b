// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleNames.h"

#include <QHash>
#include <QStringList>

namespace tallyvault {

namespace {

// The words of a name, lower case, split at every character that is no letter or digit.
QStringList wordsOf(QStringView name)
{
    QStringList words;
    QString word;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

struct Region {
    QString name; // empty: the US, which needs no note
};

const QHash<QString, Region>& regionWords()
{
    static const QHash<QString, Region> table = [] {
        QHash<QString, Region> t;
        for (const char* w : {"pal", "pale", "palb"})
            t.insert(QLatin1String(w), {QStringLiteral("PAL")});
        for (const char* w : {"jp", "jpn", "jap", "japan", "japanese", "ntscj"})
            t.insert(QLatin1String(w), {QStringLiteral("Japan")});
        for (const char* w : {"eu", "eur", "euro", "europe", "european"})
            t.insert(QLatin1String(w), {QStringLiteral("Europe")});
        for (const char* w : {"uk"})
            t.insert(QLatin1String(w), {QStringLiteral("UK")});
        for (const char* w : {"br", "brazil", "brasil", "brazilian"})
            t.insert(QLatin1String(w), {QStringLiteral("Brazil")});
        for (const char* w : {"kr", "korea", "korean"})
            t.insert(QLatin1String(w), {QStringLiteral("Korea")});
        for (const char* w : {"asia", "asian"})
            t.insert(QLatin1String(w), {QStringLiteral("Asia")});
        for (const char* w : {"au", "aus", "australia"})
            t.insert(QLatin1String(w), {QStringLiteral("Australia")});
        for (const char* w :
            {"us", "usa", "ntsc", "ntscu", "na", "ntscus", "north", "america", "american", "canada"})
            t.insert(QLatin1String(w), {QString()});
        return t;
    }();
    return table;
}

// The names collectors' tools use, as joined words (no blanks, no punctuation).
const QHash<QString, ConsolePlace>& places()
{
    static const QHash<QString, ConsolePlace> table = [] {
        QHash<QString, ConsolePlace> t;
        const auto add = [&t](const char* code, int block, std::initializer_list<const char*> names) {
            for (const char* n : names)
                t.insert(QLatin1String(n), ConsolePlace {QLatin1String(code), block, {}});
        };
        add("GEN", 0,
            {"segagenesis", "genesis", "megadrive", "segamegadrive", "md", "smd", "segamegadrivegenesis",
                "megadrivegenesis", "genesismegadrive", "segagenesismegadrive", "gen", "segagen", "segamd",
                "segamegadrivesegagenesis", "segagenesissegamegadrive", "seganomad", "nomad"});
        add("GEN", 1,
            {"sega32x", "32x", "genesis32x", "megadrive32x", "sega32xgenesis", "segagenesis32x",
                "segamegadrive32x", "mega32x", "super32x", "segasuper32x", "s32x"});
        add("GEN", 2,
            {"segacd", "megacd", "segamegacd", "scd", "segacdmegacd", "megacdsegacd", "segamegacdsegacd",
                "segacdsegamegacd", "genesiscd", "megadrivecd", "mcd"});
        // Our own codes and captions, as the program's own spreadsheet names them.
        add("GEN", -1, {"genesis32xcd"});
        add("SMS", -1,
            {"segamastersystem", "mastersystem", "sms", "markiii", "segamarkiii", "segamastersystemmarkiii",
                "mastersystemmarkiii", "segamk3", "mk3"});
        add("SAT", -1, {"segasaturn", "saturn", "sat"});
        add("DC", -1, {"segadreamcast", "dreamcast", "dc"});
        add("GG", -1, {"segagamegear", "gamegear", "gg"});
        add("PICO", -1,
            {"segapico", "pico", "kidscomputerpico", "segakidscomputerpico", "segapicokidscomputer"});
        // Platforms of other makers seen in collectors' files: known, and not ours.
        for (const char* n : {"nes", "nintendo", "nintendoentertainmentsystem", "famicom", "snes",
                 "supernintendo", "supernintendoentertainmentsystem", "superfamicom", "n64", "nintendo64",
                 "gamecube", "gc", "ngc", "nintendogamecube", "wii", "wiiu", "nintendoswitch", "switch", "gb",
                 "gameboy", "nintendogameboy", "gbc", "gameboycolor", "gba", "gameboyadvance", "ds",
                 "nintendods", "3ds", "nintendo3ds", "vb", "virtualboy", "ps", "ps1", "psx", "psone",
                 "playstation", "sonyplaystation", "ps2", "playstation2", "ps3", "playstation3", "ps4",
                 "playstation4", "ps5", "playstation5", "psp", "psv", "psvita", "playstationvita",
                 "playstationportable", "xb", "xbox", "x360", "xbox360", "xone", "xboxone", "xboxseriesx",
                 "xboxseriesxs", "pc", "windows", "windowspc", "mac", "linux", "dos", "ios", "android",
                 "2600", "atari2600", "atari5200", "atari7800", "atarilynx", "lynx", "jaguar", "atarijaguar",
                 "3do", "ng", "neogeo", "neogeoaes", "neogeocd", "neogeopocket", "neogeopocketcolor", "ngpc",
                 "tg16", "turbografx16", "turbografx", "pcengine", "pce", "ws", "wonderswan",
                 "wonderswancolor", "pcfx", "cdi", "philipscdi", "intellivision", "colecovision", "vectrex",
                 "sg1000", "segasg1000", "arcade", "stadia", "ouya", "nuon"})
            t.insert(QLatin1String(n), ConsolePlace {});
        return t;
    }();
    return table;
}

} // namespace

std::optional<QString> regionName(QStringView words)
{
    QString region;
    QStringList w = wordsOf(words);
    // "NTSC-J" and "NTSC-U" are one region each.
    for (qsizetype i = 0; i + 1 < w.size(); ++i) {
        if (w.at(i) == QLatin1String("ntsc")
            && (w.at(i + 1) == QLatin1String("j") || w.at(i + 1) == QLatin1String("u"))) {
            w[i] += w.at(i + 1);
            w.removeAt(i + 1);
        }
    }
    for (const QString& word : std::as_const(w)) {
        const auto it = regionWords().constFind(word);
        if (it == regionWords().cend())
            return std::nullopt;
        if (!it->name.isEmpty() && region.isEmpty())
            region = it->name;
    }
    if (w.isEmpty())
        return std::nullopt;
    return region;
}

std::optional<ConsolePlace> consolePlace(QStringView platformName)
{
    QStringList words = wordsOf(platformName);
    if (words.isEmpty())
        return std::nullopt;
    // A region word anywhere in the name; what is left names the platform.
    QString region;
    for (qsizetype i = 0; i < words.size();) {
        QString word = words.at(i);
        qsizetype used = 1;
        if (word == QLatin1String("ntsc") && i + 1 < words.size()
            && (words.at(i + 1) == QLatin1String("j") || words.at(i + 1) == QLatin1String("u"))) {
            word += words.at(i + 1);
            used = 2;
        }
        const auto it = regionWords().constFind(word);
        // "MD" or "GG" alone are names, never regions; only words beside a platform name count.
        if (it != regionWords().cend() && words.size() > used) {
            if (region.isEmpty())
                region = it->name;
            words.remove(i, used);
            continue;
        }
        ++i;
    }
    const auto it = places().constFind(words.join(QString()));
    if (it == places().cend())
        return std::nullopt;
    ConsolePlace place = *it;
    place.region = region;
    return place;
}

} // namespace tallyvault
