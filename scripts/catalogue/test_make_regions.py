#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyvault developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of make-regions on small in-memory DAT entries: python3 -m unittest test_make_regions"""

import os
import sys
import types
import unittest

# The script has no .py name (it is a command), so it is loaded by hand.
_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-regions")
mr = types.ModuleType("make_regions")
mr.__file__ = _path
sys.modules[mr.__name__] = mr
with open(_path, encoding="utf-8") as _f:
    exec(compile(_f.read(), _path, "exec"), mr.__dict__)

SMS = mr.Console("SMS", [mr.Source("sms.dat", "sms")])
SAT = mr.Console("SAT", [mr.Source("sat.dat", "sat")])
GEN = mr.Console("GEN", [mr.Source("md.dat", "gen"), mr.Source("32x.dat", "gen/32x", mr.BLOCK_32X),
                         mr.Source("cd.dat", "gen/cd", mr.BLOCK_CD)])


def E(name, file_name="", serials=(), publisher="", year="", block=""):
    if block == mr.BLOCK_CD and mr.CD32X_TAGS & set(mr.split_name(name)[1]):
        block = mr.BLOCK_CD32X
    return mr.Entry(name, file_name, "", tuple(serials), publisher, year, block)


def regional(console, entries, us_rows=()):
    return mr.build(console, entries, [mr.UsRow(*r) for r in us_rows])


class RegionalRows(unittest.TestCase):
    # (what, console, entries, expected rows as (text, box_art, regions, serials, boxes))
    CASES = [
        ("regions of one release merge into one row, publisher and earliest year kept", SMS, [
            E("Asterix (Europe) (En,Fr)", serials=["9006"], publisher="Sega", year="1991"),
            E("Asterix (Brazil)", serials=["026300"], publisher="Tec Toy", year="1993"),
        ], [("• Asterix (Europe, Brazil) | Sega | 1991", "Box-Art/sms/Asterix (Europe) (En,Fr).png",
             "Europe,Brazil", "9006,026300",
             "Europe=Box-Art/sms/Asterix (Europe) (En,Fr).png;Brazil=Box-Art/sms/Asterix (Brazil).png")]),

        ("discs merge; the picture is disc 1's, even of an older revision; per-disc serials fold "
         "into the set's", SAT, [
            E("Eve - Burst Error (Japan) (Disc 2) (Marina Disc) (Rev A)",
              serials=["T-20106G", "T-20106G-1"]),
            E("Eve - Burst Error (Japan) (Disc 1) (Kojiroh Disc)", serials=["T-20106G", "T-20106G-0"]),
        ], [("• Eve - Burst Error (Japan)",
             "Box-Art/sat/Eve - Burst Error (Japan) (Disc 1) (Kojiroh Disc).png", "Japan", "T-20106G", "")]),

        ("revisions and alternates merge; the latest revision names the picture", SAT, [
            E("Darius II (Japan)", serials=["T-1101G"]),
            E("Darius II (Japan) (Rev A)", serials=["T-1101G"]),
            E("Darius II (Japan) (Rev A) (Alt)", serials=["T-1102G"]),
            E("Darius II (Europe)", serials=["T-18804H-50"]),
        ], [("• Darius II (Europe, Japan)", "Box-Art/sat/Darius II (Europe).png", "Europe,Japan",
             "T-18804H-50,T-1101G,T-1102G",
             "Europe=Box-Art/sat/Darius II (Europe).png;Japan=Box-Art/sat/Darius II (Japan) (Rev A).png")]),

        ("unlicensed retail carts stay, Taiwan counts as Asia, the metadat's Homebrew is no publisher",
         SMS, [E("Xiao Honglou (Taiwan)", "Xiao Honglou (Taiwan) (Unl)",
                 publisher=mr.tidy_publisher("Homebrew"))],
         [("• Xiao Honglou (Asia)", "Box-Art/sms/Xiao Honglou (Taiwan).png", "Asia", "", "")]),

        ("left-out kinds make no row, whatever the game name hides", SMS, [
            E("Ninja Gaiden (Europe) (Beta)"),
            E("Ninja Gaiden (Europe) (Proto 2)"),
            E("Sonic Blast (Europe) (Demo 1)"),
            E("Penguin Land (Japan) (Sample)"),
            E("Super Mario (Asia) (Pirate)"),
            E("Alien Cat 2 (Europe)", "Alien Cat 2 (Europe) (Aftermarket) (Unl)"),
            E("Wonder Boy (Japan) (Virtual Console)"),
            E("Phantasy Star (Japan) (Sega Ages)"),
            E("Columns (Japan) (Mega Drive Mini, Genesis Mini)"),
            E("Zillion (Europe) [b]"),
            E("Flash SegaSaturn Vol. 1 (Japan)"),
            E("Soulcalibur (Japan) (Taikenban)"),
            E("Christmas Nights into Dreams... (Japan)", serials=["610-6431"]),
            E("Chavez II (Mexico)"),
        ], []),

        ("an N-in-1 tag names another product under the same title", SAT, [
            E("Sega Classics Arcade Collection (Europe) (4-in-1)"),
            E("Sega Classics Arcade Collection (Europe) (5-in-1)"),
        ], [("• Sega Classics Arcade Collection (4-in-1) (Europe)",
             "Box-Art/sat/Sega Classics Arcade Collection (Europe) (4-in-1).png", "Europe", "", ""),
            ("• Sega Classics Arcade Collection (5-in-1) (Europe)",
             "Box-Art/sat/Sega Classics Arcade Collection (Europe) (5-in-1).png", "Europe", "", "")]),

        ("a title ending in a prime is another game", SAT, [
            E("Street Fighter Zero 2 (Japan)"), E("Street Fighter Zero 2' (Japan)"),
        ], [("• Street Fighter Zero 2 (Japan)", "Box-Art/sat/Street Fighter Zero 2 (Japan).png", "Japan", "", ""),
            ("• Street Fighter Zero 2' (Japan)", "Box-Art/sat/Street Fighter Zero 2' (Japan).png", "Japan", "", "")]),
    ]

    def test_cases(self):
        for what, console, entries, expected in self.CASES:
            with self.subTest(what):
                self.assertEqual(regional(console, entries).regional, expected)

    def test_left_out_reasons_are_counted(self):
        result = regional(SMS, next(c[2] for c in self.CASES if c[0].startswith("left-out")))
        self.assertEqual(result.left_out, {
            "entry: beta or prototype": 2, "entry: demo, sample or trial": 3, "entry: pirate": 1,
            "entry: aftermarket or homebrew": 1, "entry: re-release dump": 3, "entry: bad dump": 1,
            "entry: promo, kiosk or not for sale": 2, "entry: region outside the columns": 1})


class UsRows(unittest.TestCase):
    def test_release_with_a_us_entry_annotates_its_us_row_instead(self):
        entries = [
            E("Sonic The Hedgehog (USA, Europe)", serials=["1009"]),
            E("Sonic The Hedgehog (Japan, Korea)", serials=["G-4026"]),
            E("Sonic The Hedgehog (Europe) (Rev A)", serials=["1009"]),
        ]
        result = regional(GEN, entries, [("• Sonic The Hedgehog | Sega",
                                          "Box-Art/gen/Sonic The Hedgehog (USA, Europe).png")])
        self.assertEqual(result.regional, [])
        self.assertEqual(result.us, [(
            "• Sonic The Hedgehog | Sega", "USA,Europe,Japan,Korea", "1009,G-4026",
            "USA=Box-Art/gen/Sonic The Hedgehog (USA, Europe).png;"
            "Europe=Box-Art/gen/Sonic The Hedgehog (Europe) (Rev A).png;"
            "Japan=Box-Art/gen/Sonic The Hedgehog (Japan, Korea).png;"
            "Korea=Box-Art/gen/Sonic The Hedgehog (Japan, Korea).png")])

    def test_world_counts_as_a_us_release(self):
        result = regional(SMS, [E("After Burner (World)")])
        self.assertEqual(result.regional, [])
        self.assertEqual(result.left_out["release: sold in the US but not in the US table"], 1)
        result = regional(SMS, [E("After Burner (World)")],
                          [("• After Burner | Sega", "Box-Art/sms/After Burner (World).png")])
        self.assertEqual(result.us, [("• After Burner | Sega", "USA,Europe,Japan", "", "")])

    # (US row, its picture, DAT entries) -> the regions its annotation gets; the DAT's releases
    # have no US entry, so a missed match would show as a regional row.
    MATCHES = [
        ("• 102 Dalmations | Eidos", "Box-Art/sms/102 Dalmatians - Puppies to the Rescue (USA).png",
         ["Disney's 102 Dalmatians - Puppies to the Rescue (Europe)"]),
        ("• A Year at Pooh Corner | Novotrade", "Box-Art/sms/pooh.png",
         ["Year at Pooh Corner, A (United Kingdom)"]),
        ("• Ghouls 'N Ghosts | Sega", "Box-Art/sms/no.png", ["Ghouls'n Ghosts (Europe)"]),
        ("• Hang On & Safari Hunt | Sega", "Box-Art/sms/no.png",
         ["Hang On and Safari Hunt (Europe)"]),
        ("• FIFA: Road to World Cup 98 | EA", "Box-Art/sms/no.png",
         ["FIFA 98 - Road to World Cup (Europe)"]),
        ("• Street Fighter Alpha | Capcom", "Box-Art/sms/no.png",
         ["Street Fighter Alpha - Warriors' Dreams (Europe)"]),
    ]

    def test_us_row_found_by_its_title_when_the_picture_does_not_name_an_entry(self):
        for text, box, names in self.MATCHES:
            with self.subTest(text):
                result = regional(SMS, [E(n) for n in names], [(text, box)])
                self.assertEqual(result.regional, [])
                self.assertEqual([u[:2] for u in result.us], [(text, "USA,Europe")])

    # (US row, DAT entries): no match, as the title names another game or several
    NON_MATCHES = [
        ("• Golden Axe | Sega", ["Golden Axe Warrior (Europe)"]),
        ("• Street Fighter Alpha | Capcom", ["Street Fighter Alpha - Warriors' Dreams (Europe)",
                                            "Street Fighter Alpha - Legends (Europe)"]),
    ]

    def test_title_of_another_game_or_of_several_is_no_match(self):
        for text, names in self.NON_MATCHES:
            with self.subTest(text):
                result = regional(SMS, [E(n) for n in names], [(text, "Box-Art/sms/no.png")])
                self.assertEqual(result.unmatched, [text])
                self.assertEqual(len(result.regional), len(names))


class Genesis(unittest.TestCase):
    def test_blocks_prefixes_folders_and_order(self):
        entries = [
            E("Zaxxon (Japan)", block=""),
            E("After Burner Complete (Europe)", block=mr.BLOCK_32X, publisher="Sega", year="1995"),
            E("Night Trap (Europe) (Disc 1) (Mega-CD 32X)", block=mr.BLOCK_CD),
            E("Aisle Lord (Japan)", block=mr.BLOCK_CD),
            E("Shadow Blasters (Europe)", block=""),
            E("3x3 Eyes (Japan)", block=""),
            E("3 Ninjas Kick Back (Europe)", block=""),
            E("3 Ninjas Kick Back (Europe)", block=mr.BLOCK_CD),
        ]
        self.assertEqual([r[:2] for r in regional(GEN, entries).regional], [
            ("• 32x After Burner Complete (Europe) | Sega | 1995",
             "Box-Art/gen/32x/After Burner Complete (Europe).png"),
            ("• 3 Ninjas Kick Back (Europe)", "Box-Art/gen/3 Ninjas Kick Back (Europe).png"),
            ("• 3x3 Eyes (Japan)", "Box-Art/gen/3x3 Eyes (Japan).png"),
            ("• Sega CD 32x Night Trap (Europe)",
             "Box-Art/gen/cd/Night Trap (Europe) (Disc 1) (Mega-CD 32X).png"),
            ("• Sega CD 3 Ninjas Kick Back (Europe)", "Box-Art/gen/cd/3 Ninjas Kick Back (Europe).png"),
            ("• Sega CD Aisle Lord (Japan)", "Box-Art/gen/cd/Aisle Lord (Japan).png"),
            ("• Shadow Blasters (Europe)", "Box-Art/gen/Shadow Blasters (Europe).png"),
            ("• Zaxxon (Japan)", "Box-Art/gen/Zaxxon (Japan).png"),
        ])

    def test_a_serial_shared_by_regions_is_listed_once(self):
        entries = [E("Bare Knuckle (Japan)", serials=["G-4060"]),
                   E("Bare Knuckle (Korea)", serials=["G-4060"]),
                   E("Bare Knuckle (Japan) (Rev A)", serials=["G-4060", "T-XXXXX-XX"])]
        self.assertEqual(regional(GEN, entries).regional[0][2:4], ("Japan,Korea", "G-4060"))


class Names(unittest.TestCase):
    def test_picture_names(self):
        for name, picture in [
            ("Hang On & Safari Hunt (USA)", "Hang On _ Safari Hunt (USA)"),
            ('Q*bert: "3" <a/b> ? \\ | (Europe)', 'Q_bert_ _3_ _a_b_ _ _ _ (Europe)'),
        ]:
            self.assertEqual(mr.picture_name(name), picture)

    def test_title_keeps_parentheses_before_the_region(self):
        self.assertEqual(mr.split_name("Album Club (Mune Kyun) - St. Paulia Jogakuin (Japan) (2M)"),
                         ("Album Club (Mune Kyun) - St. Paulia Jogakuin", ["Japan", "2M"]))

    def test_windows_1252(self):
        for title, text in [("Pokémon Puzzle (Japan)", "• Pokémon Puzzle (Japan)"),
                            ("Kōryū no Mimi (Japan)", "• Koryu no Mimi (Japan)"),
                            ("魔法 (Japan)", None)]:
            with self.subTest(title):
                result = regional(SMS, [E(title)])
                self.assertEqual([r[0] for r in result.regional], [text] if text else [])
                for row in result.regional:
                    row[0].encode("cp1252")
                if text is None:
                    self.assertEqual(result.not_encodable, [title])


class DatFiles(unittest.TestCase):
    def test_parse_dat_and_metadat(self):
        dat = '''clrmamepro ( name "Sega - Master System - Mark III" )
game (
	name "Hang On & Safari Hunt (USA)"
	region "USA"
	rom ( name "Hang On & Safari Hunt (USA).sms" size 131072 crc E167A561 )
)
game (
	name "Say \\"Cheese\\" (Japan)"
	rom ( name "Say \\"Cheese\\" (Japan) (Unl).sms" size 32768 crc 0000beef serial "MK-1079" )
)
'''
        meta = '''game (
	comment "Hang On & Safari Hunt (USA)"
	publisher "SEGA"
	rom ( crc E167A561 )
)'''
        entries = mr.make_entries(mr.parse_dat(dat), publishers=mr.parse_meta(meta, "publisher"))
        self.assertEqual([(e.name, e.file_name, e.crc, e.serials, e.publisher) for e in entries], [
            ("Hang On & Safari Hunt (USA)", "Hang On & Safari Hunt (USA)", "E167A561", (), "Sega"),
            ('Say "Cheese" (Japan)', 'Say "Cheese" (Japan) (Unl)', "0000BEEF", ("MK-1079",), ""),
        ])


if __name__ == "__main__":
    unittest.main()
