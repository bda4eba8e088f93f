#!/usr/bin/env python3
"""Tests of check_tables.py: the shipped tables pass, and each kind of
broken content (one mutation of a copy of the tables) is caught with a
message naming it.

Run: python3 -m unittest tools/content_check/test_check_tables.py
"""

import contextlib
import io
import json
import os
import shutil
import tempfile
import unittest

import check_tables


def run_check(folder):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = check_tables.main([folder])
    return code, out.getvalue()


def edit(name, change):
    """A mutation: load <name>.json, let change() alter it, write it back."""
    def apply(folder):
        path = os.path.join(folder, name + ".json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        change(data)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f)
    return apply


def write_raw(name, text):
    def apply(folder):
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            f.write(text)
    return apply


def remove(name):
    return lambda folder: os.remove(os.path.join(folder, name + ".json"))


def set_field(row, field, value):
    def change(data):
        data[row][field] = value
    return change


def drop_row(row):
    return lambda data: data.pop(row)


def drop_pair(upper, lower):
    return lambda data: data[upper].pop(lower)


def add_generated(level, x, y, platform="PF_Circle"):
    def change(data):
        data["X_%d_%d" % (x, y)] = {"Level": level, "LocX": x, "LocY": y, "PlatformID": platform, "ColorID": "default"}
    return change


def use_plate(platform, plate):
    return set_field(platform, "PlateID", plate)


CASES = [
    # (name, mutation, text the error message must contain)
    ("malformed JSON", write_raw("CatTable", "{\"Cat1_1\": {"), "does not read as JSON"),
    ("missing file", remove("SlotGiftTable"), "SlotGiftTable.json is missing"),
    ("empty value table", write_raw("ValueTable", "{}"), "the table has no rows"),
    ("unknown field", edit("ItemTable", set_field("101", "Onyl", 1)), "unknown field 'Onyl'"),
    ("wrong type", edit("CatTable", set_field("Cat1_3", "Level", "3")), "does not fit the type int"),
    ("Next to a missing cat", edit("CatTable", set_field("Cat1_5", "Next", "Cat1_99")), "Next 'Cat1_99' is not a cat"),
    ("top cat not Max", edit("CatTable", set_field("Cat1_40", "Next", "")), "must be \"Max\""),
    ("gap in cat levels", edit("CatTable", drop_row("Cat1_20")), "not contiguous"),
    ("decoration not an item", edit("CatTable", set_field("Cat1_2", "Decoration2", "99999")), "Decoration2 '99999' is not in the item table"),
    ("decoration not a cat part", edit("CatTable", set_field("Cat1_2", "Decoration2", "19011")), "is not a cat part"),
    ("gacha item missing", edit("GachaTable", set_field("G03_001", "ItemID", "55555")), "item '55555' is not in the item table"),
    ("hoard pool empty", edit("GachaTable", lambda d: [d.pop(k) for k in [k for k, v in d.items() if v["Pool"] == 11]]), "pool 11"),
    ("machine weights", edit("GachaMachineTable", set_field("Gem_Machine1", "Gacha3PoolPercent", 6000)), "sum to 9000"),
    ("machine missing", edit("GachaMachineTable", drop_row("Epic_Machine")), "machine Epic_Machine is missing"),
    ("machine pool empty", edit("GachaMachineTable", set_field("Free_Machine", "Gacha2Pool", 77)), "pool 77"),
    ("achievement Next missing", edit("AchievementTable", set_field("ACH09_3", "Next", "ACH09_X")), "Next 'ACH09_X' is not an achievement"),
    ("achievement chain broken", edit("AchievementTable", set_field("ACH10_2", "Next", "")), "not reached from any rank-1"),
    ("achievement type missing", edit("AchievementTable", lambda d: [d.pop(k) for k in [k for k in d if k.startswith("ACH05_")]]), "type 5 has 0 rank-1"),
    ("platform id missing", edit("PlatformGenerateTable", set_field("L03_01", "PlatformID", "PF_Nowhere")), "PF_Nowhere"),
    ("plate id missing", edit("PlatformTable", use_plate("PF_Fan", 12)), "PlateID 12 is not in the plate table"),
    ("colour key missing", edit("PlatformGenerateTable", set_field("L03_01", "ColorID", "purple")), "ColorID 'purple'"),
    ("no default colour", edit("ColorCodeTable", drop_row("default")), "\"default\" is missing"),
    ("duplicate HexPlate", edit("ColorCodeTable", set_field("mint", "HexPlate", "FFC8A8FF")), "HexPlate FFC8A8FF is also"),
    ("colour item missing", edit("ItemTable", drop_row("13100")), "Color item 13100 is missing"),
    ("pillar pair missing", edit("PillarDownTable", drop_pair("Circle", "Square")), "lacks the pair [1, 2]"),
    ("stair pair missing", edit("StairLTable", drop_pair("Square", "Square")), "lacks the pair [2, 2]"),
    ("editor pair missing", edit("StairRTable", drop_pair("Swing", "Nest")), "pairs the platform editor can make"),
    ("pair given twice", edit("PillarDownTable", lambda d: d["Circle"].__setitem__("2", "5")), "given twice"),
    ("stair in pillar table", edit("PillarDownTable", lambda d: d["Circle"].__setitem__("Circle", "21")), "a stair (21)"),
    ("CNumber below 1", edit("SlotRareTable", set_field("Rare1", "CNumber", 0)), "CNumber 0 is below 1"),
    ("tutorial cat in gift table", edit("SlotGiftTable", set_field("Gift1", "TaskID", 0)), "TaskID 0"),
    ("too many platforms", edit("PlatformGenerateTable", add_generated(35, 12, 14)), "more than 46"),
    ("floating platform", edit("PlatformGenerateTable", add_generated(20, 14, 4)), "nothing below it"),
    ("off the grid", edit("PlatformGenerateTable", add_generated(20, 3, 2)), "not on the even grid"),
    ("location twice", edit("PlatformGenerateTable", add_generated(20, 4, 4)), "already used"),
    ("tutorial place missing", edit("PlatformGenerateTable", set_field("L01_08", "LocX", 8)), "tutorial box place (4, 4)"),
    ("experience level missing", edit("ExpTable", drop_row("50")), "level 50 is missing"),
    ("no Common row", edit("ValueTable", lambda d: d.update({"Other": d.pop("Common")})), "\"Common\" is missing"),
    ("fixed item missing", edit("ItemTable", drop_row("19012")), "fixed item 19012 is missing"),
    ("plate item not one-off", edit("ItemTable", set_field("12050", "Only", 0)), "item 12050 must be a one-off"),
    ("daily day missing", edit("DailyTable", drop_row("Day7")), "Day7 is missing"),
    ("daily prize unknown", edit("DailyTable", set_field("Day2", "ItemID", "Banana")), "'Banana'"),
    ("too few cats", edit("CatTable", lambda d: [d.pop("Cat1_%d" % n) for n in range(31, 41)] and
                          d["Cat1_30"].__setitem__("Next", "Max")), "at least 32"),
]


class CheckTablesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.folder = os.path.join(self.tmp, "table")
        shutil.copytree(check_tables.DEFAULT_DIR, self.folder)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_shipped_tables_pass(self):
        code, out = run_check(self.folder)
        self.assertEqual(code, 0, out)

    def test_each_fault_is_caught(self):
        for name, mutate, expected in CASES:
            with self.subTest(name):
                shutil.rmtree(self.folder)
                shutil.copytree(check_tables.DEFAULT_DIR, self.folder)
                mutate(self.folder)
                code, out = run_check(self.folder)
                self.assertEqual(code, 1, out)
                errors = [line for line in out.splitlines() if line.startswith("error:")]
                self.assertTrue(any(expected in line for line in errors),
                                "no error mentions %r:\n%s" % (expected, "\n".join(errors)))

    def test_text_id_must_be_listed(self):
        path = os.path.join(self.folder, "TEXT_IDS.md")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("| `Cat1_7_Info` |", "| Cat1_7_Info |"))
        code, out = run_check(self.folder)
        self.assertEqual(code, 1)
        self.assertIn("Cat1_7_Info (used by CatTable Cat1_7 LocalInfo) is not listed", out)

    def test_localization_rows_are_checked_when_present(self):
        shipped = os.path.join(self.folder, "LocalizationTable.json")
        if os.path.exists(shipped):
            os.remove(shipped)
        code, out = run_check(self.folder)
        self.assertIn("LocalizationTable: not there yet", out)
        with open(os.path.join(self.folder, "LocalizationTable.json"), "w", encoding="utf-8") as f:
            json.dump({"Cat1_1_Name": {"EN": "Little Mew", "ZH_TW": "小喵", "ZH_CH": "小喵", "JA": ""}}, f)
        code, out = run_check(self.folder)
        self.assertEqual(code, 1)
        self.assertIn("Cat1_1_Name has no JA text", out)
        self.assertIn("Cat1_2_Name (used by CatTable Cat1_2 LocalName) is missing", out)


if __name__ == "__main__":
    unittest.main()
