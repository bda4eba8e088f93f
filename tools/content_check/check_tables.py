#!/usr/bin/env python3
"""Consistency check of the content tables in assets/bundles/table/.

Reads only the JSON files (not the scripts that wrote them) and checks the
rules the game relies on:

- every table file exists, is valid JSON in the table format (one object
  of row objects) and uses only the field names of its row record, with
  values of the right type;
- every referenced id exists: cat Next chains and decorations, gacha items,
  machine pools, achievement Next chains, platform ids, plate ids, colour
  keys and the colour items of the editor;
- cat levels of a stage are contiguous from 1 and the Next chain ends in
  "Max"; the item ids with fixed roles exist with the right kind;
- the generation table builds, for levels 1 to 35, at most 46 platforms on
  the even grid, each row above the ground standing on a platform below;
- the connector tables hold every plate pair the generated tower and the
  platform editor can produce, in the orientation the game asks for;
- slot rows have CNumber >= 1, colour HexPlate values are unique, the
  experience table covers every level up to MaxLevel;
- every text id a table references is listed in TEXT_IDS.md and, when a
  LocalizationTable.json is present, has all four languages.

Usage: check_tables.py [DIR] [--assets] [--render]
  DIR       the table folder (default: assets/bundles/table of this repo)
  --assets  also print the asset names the game loads, per bundle (the tables' and the fixed ones)
  --render  also draw the finished tower as text
Exit code 0 when there is no error (warnings do not fail).
"""

import json
import os
import re
import sys

import asset_names

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "bundles", "table"))

INT32 = (-2 ** 31, 2 ** 31 - 1)
INT64 = (-2 ** 63, 2 ** 63 - 1)
BYTE = (0, 255)

S, I32, I64, U8, F = "string", "int", "int64", "byte", "float"

SCHEMAS = {
    "CatTable": {"Asset": S, "LocalName": S, "LocalInfo": S, "Stage": I32, "Level": I32, "Next": S,
                 "Exp": I32, "Profit": I64, "Cost": I64, "Decoration1": S, "Decoration2": S,
                 "Decoration3": S, "Photo": S},
    "ValueTable": {"MaxLevel": I32, "MaxMoney": I64, "OfflineMin": I32, "OfflineMax": I32,
                   "Gem1GachaCost": I32, "Gem10GachaCost": I32, "SpeedUpAddSecond": I32,
                   "SpeedUpLimitSecond": I32, "FreeGachaCDHour": I32, "Profit5XAddSecond": I32,
                   "NoobPackAddHour": I32},
    "ItemTable": {"LocalName": S, "Stage": I32, "Rank": U8, "Feature": S, "Only": U8},
    "ExpTable": {"Exp": I32},
    "GachaTable": {"Pool": U8, "ItemID": S, "Probability": I32},
    "GachaMachineTable": dict(
        [("LocalName", S), ("Icon", S), ("CostItem", S), ("CostItemValue", I32), ("Times", I32)]
        + [(f % k, t) for k in range(1, 6) for f, t in (("Gacha%dPool", U8), ("Gacha%dPoolPercent", I32))]
        + [("BonusGachaID", S)]),
    "DailyTable": {"Day": I32, "ItemID": S, "Count": I32},
    "DailyWheelTable": {"ItemID": S, "Count": I32, "Area": U8, "Probability": F},
    "AchievementTable": {"Type": U8, "Rank": U8, "LocalName": S, "LocalInfo": S, "Times": I64,
                         "ProfitType": U8, "ProfitValue": I64, "ItemID": S, "ItemNUm": S, "Next": S},
    "PlatformTable": {"PlateID": I32, "Adornment": S},
    "PlatformGenerateTable": {"Level": I32, "LocX": I32, "LocY": I32, "PlatformID": S, "ColorID": S},
    "PlateTable": {"Name": S, "SpriteCount": I32},
    "ColorCodeTable": {"HexPlate": S, "HexPillar": S},
    "SlotTable": {"TaskID": I32, "Parameter": I32, "CNumber": I32},
    "SlotGiftTable": {"TaskID": I32, "Parameter": I32, "CNumber": I32},
    "SlotRareTable": {"TaskID": I32, "Parameter": I32, "CNumber": I32},
}
CONNECTOR_TABLES = ("StairLTable", "StairRTable", "PillarDownTable")

PLATES = ["Air", "Circle", "Square", "Fan", "Hammock", "Cage_Square", "Cage_Circle", "Pipe", "Nest", "Swing"]
CONNECTORS = set(range(0, 18)) | {21, 22}
STAIR_L, STAIR_R = 21, 22
OWN_ROW_PILLARS = {7, 12, 15, 17}

KIND_WORDS = ["CatParts", "MaxAway", "BoxTime", "BoxLv", "Plate", "Color", "BackGround"]
FIXED_ITEMS = {"1": None, "2": None, "100": None, "101": None,
               "19011": "MaxAway", "19012": "BoxTime", "19013": "BoxLv"}
DEFAULT_ITEMS = ["12010", "12020", "12030", "13010", "13020", "13030", "14010", "14020", "14030"]
PLATE_ITEMS = ["%d" % (12000 + 10 * p) for p in range(1, 10)]  # Circle .. Swing
BACKGROUND_ITEMS = ["%d" % (14000 + 10 * b) for b in range(1, 6)]
MACHINES = ["Gem_Machine1", "Gem_Machine10", "Gem_Machine10Bonus", "Free_Machine", "Epic_Machine"]
ROLLED_MACHINES = ["Gem_Machine1", "Gem_Machine10", "Gem_Machine10Bonus", "Free_Machine"]
HOARD_POOL = 11
ACHIEVEMENT_TYPES = range(1, 12)
WHEEL_PRIZES = {"SpeedUp", "Cat", "GiftBox"}
ADORNMENT_FLAGS = {1, 2, 4, 8, 16}
LANGUAGES = ("EN", "ZH_TW", "ZH_CH", "JA")

MAX_COUNT = 46
MAX_LEVLEL = 35
TUTORIAL_BOXES = [(4, 4), (6, 4)]
EDITOR_TUTORIAL_PLATFORM = (4, 6)
GRID_X = range(-20, 30)


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, text):
        self.errors.append("%s: %s" % (where, text))

    def warn(self, where, text):
        self.warnings.append("%s: %s" % (where, text))


def load(folder, name, rep):
    path = os.path.join(folder, name + ".json")
    if not os.path.exists(path):
        rep.error(name, "file %s is missing" % path)
        return None
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        rep.error(name, "does not read as JSON: %s" % e)
        return None
    if not isinstance(data, dict):
        rep.error(name, "the file is not one JSON object")
        return None
    if not data:
        # the game would run on an empty table (an empty value table caps every count at 0)
        rep.error(name, "the table has no rows")
        return None
    return data


def type_ok(value, kind):
    if kind == S:
        return isinstance(value, str)
    if kind == F:
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if not isinstance(value, int) or isinstance(value, bool):
        return False
    lo, hi = {I32: INT32, I64: INT64, U8: BYTE}[kind]
    return lo <= value <= hi


def check_schema(name, data, rep):
    """Row objects with known fields of the right type; returns rows with zero defaults."""
    schema = SCHEMAS[name]
    rows = {}
    for key, row in data.items():
        if not isinstance(row, dict):
            rep.error(name, "row %r is not an object" % key)
            continue
        for field, value in row.items():
            if field not in schema:
                rep.error(name, "row %r has the unknown field %r" % (key, field))
            elif not type_ok(value, schema[field]):
                rep.error(name, "row %r: %s = %r does not fit the type %s" % (key, field, value, schema[field]))
        # a missing or ill-typed field reads as the zero value, as in the game
        full = {f: ("" if t == S else 0) for f, t in schema.items()}
        full.update({f: v for f, v in row.items() if f in schema and type_ok(v, schema[f])})
        rows[key] = full
    return rows


def plate_number(text):
    if text in PLATES:
        return PLATES.index(text)
    if re.fullmatch(r"\d+", text) and int(text) < len(PLATES):
        return int(text)
    return None


def plate_name(number):
    return PLATES[number] if 0 <= number < len(PLATES) else "plate %d" % number


def check_connector_table(name, data, rep):
    """Returns {(upper, lower): connector number}."""
    pairs = {}
    for outer, inner in data.items():
        a = plate_number(outer)
        if a is None:
            rep.error(name, "%r is not a plate name" % outer)
            continue
        if not isinstance(inner, dict):
            rep.error(name, "%r does not hold an object" % outer)
            continue
        for key, value in inner.items():
            b = plate_number(key)
            if b is None:
                rep.error(name, "%s: %r is not a plate name" % (outer, key))
                continue
            if (a, b) in pairs:
                rep.error(name, "the pair [%d, %d] is given twice" % (a, b))
                continue
            if not isinstance(value, str) or not re.fullmatch(r"\d+", value):
                rep.error(name, "%s/%s: %r is not a connector number written as text" % (outer, key, value))
                continue
            n = int(value)
            if n not in CONNECTORS:
                rep.error(name, "%s/%s: %d is not an eConnector value" % (outer, key, n))
            elif name == "PillarDownTable" and n > 17:
                rep.error(name, "%s/%s: a stair (%d) where only pillars stand" % (outer, key, n))
            elif name != "PillarDownTable" and n not in (0, STAIR_L, STAIR_R):
                rep.error(name, "%s/%s: a pillar (%d) between diagonal neighbours" % (outer, key, n))
            pairs[(a, b)] = n
    return pairs


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else DEFAULT_DIR
    rep = Report()
    raw = {name: load(folder, name, rep) for name in list(SCHEMAS) + list(CONNECTOR_TABLES)}
    t = {name: check_schema(name, raw[name], rep) for name in SCHEMAS if raw[name] is not None}
    conn = {name: check_connector_table(name, raw[name], rep) for name in CONNECTOR_TABLES if raw[name] is not None}
    if rep.errors and len(t) < len(SCHEMAS):
        return finish(rep)

    items = t["ItemTable"]
    cats = t["CatTable"]
    values = t["ValueTable"]
    text_ids = {}  # text id -> where

    def use_text(text_id, where):
        if not text_id:
            rep.error(where, "empty text id")
        else:
            text_ids.setdefault(text_id, where)

    # ---- value table
    common = values.get("Common")
    if common is None:
        rep.error("ValueTable", "the row \"Common\" is missing")
        common = {f: 0 for f in SCHEMAS["ValueTable"]}
    else:
        for field in SCHEMAS["ValueTable"]:
            if field not in raw["ValueTable"]["Common"]:
                rep.error("ValueTable", "Common.%s is missing" % field)
            elif common[field] <= 0:
                rep.error("ValueTable", "Common.%s = %r should be above 0" % (field, common[field]))
        if common["OfflineMin"] > common["OfflineMax"]:
            rep.error("ValueTable", "OfflineMin is above OfflineMax")
        if common["Gem1GachaCost"] != 60 or common["Gem10GachaCost"] != 600:
            rep.warn("ValueTable", "the gacha menu charges 60 and 600 gems; the table says %d and %d"
                     % (common["Gem1GachaCost"], common["Gem10GachaCost"]))
        if common["SpeedUpAddSecond"] > common["SpeedUpLimitSecond"] or \
                common["Profit5XAddSecond"] > common["SpeedUpLimitSecond"]:
            rep.error("ValueTable", "a boost grants more than SpeedUpLimitSecond")
    max_money = common["MaxMoney"]

    # ---- experience table
    for lv in range(1, common["MaxLevel"] + 1):
        row = t["ExpTable"].get(str(lv))
        if row is None:
            rep.error("ExpTable", "level %d is missing (a missing level needs 0: every merge would level up)" % lv)
        elif row["Exp"] <= 0:
            rep.error("ExpTable", "level %d needs %d" % (lv, row["Exp"]))
    for key in t["ExpTable"]:
        if not re.fullmatch(r"[1-9]\d*", key):
            rep.error("ExpTable", "%r is not a level written in decimal" % key)
    needs = [t["ExpTable"][str(lv)]["Exp"] for lv in range(1, common["MaxLevel"] + 1) if str(lv) in t["ExpTable"]]
    if any(b < a for a, b in zip(needs, needs[1:])):
        rep.warn("ExpTable", "a level needs less experience than the one before")

    # ---- items
    for iid, row in items.items():
        where = "ItemTable %s" % iid
        use_text(row["LocalName"], where)
        if row["Rank"] not in (0, 1, 2):
            rep.error(where, "Rank %d is not 0, 1 or 2" % row["Rank"])
        if row["Only"] not in (0, 1):
            rep.error(where, "Only %d is not 0 or 1" % row["Only"])
        kinds = [w for w in KIND_WORDS if w in row["Feature"]]
        if len(kinds) > 1:
            rep.error(where, "Feature %r contains several kind words %s" % (row["Feature"], kinds))
    for iid, kind in FIXED_ITEMS.items():
        if iid not in items:
            rep.error("ItemTable", "the fixed item %s is missing" % iid)
        elif kind and kind not in items[iid]["Feature"]:
            rep.error("ItemTable", "item %s must have the feature %s" % (iid, kind))
        elif not kind and any(w in items[iid]["Feature"] for w in KIND_WORDS):
            rep.error("ItemTable", "money/gem item %s has a gacha kind as feature" % iid)
        elif items[iid]["Only"] == 1:
            rep.error("ItemTable", "item %s is counted and cannot be a one-off item" % iid)

    def expect_look(iid, kind):
        if iid not in items:
            rep.error("ItemTable", "the %s item %s is missing" % (kind, iid))
        elif kind not in items[iid]["Feature"] or items[iid]["Only"] != 1:
            rep.error("ItemTable", "item %s must be a one-off (Only 1) item with the feature %s" % (iid, kind))

    for iid in PLATE_ITEMS:
        expect_look(iid, "Plate")
    for iid in BACKGROUND_ITEMS:
        expect_look(iid, "BackGround")
    color_keys = list(t["ColorCodeTable"])
    for i in range(len(color_keys)):
        expect_look(str(13010 + 10 * i), "Color")
    for iid in DEFAULT_ITEMS:
        if iid not in items:
            rep.error("ItemTable", "the default item %s is missing" % iid)
    parts = {iid for iid, row in items.items() if "CatParts" in row["Feature"]}
    part_ranks = {items[iid]["Rank"] for iid in parts}
    if part_ranks != {0, 1, 2}:
        rep.error("ItemTable", "cat parts should come in ranks 0, 1 and 2; found %s" % sorted(part_ranks))

    # ---- cats
    stages = {}
    for cid, row in cats.items():
        stages.setdefault(row["Stage"], []).append(cid)
        where = "CatTable %s" % cid
        use_text(row["LocalName"], where + " LocalName")
        use_text(row["LocalInfo"], where + " LocalInfo")
        for field in ("Asset", "Photo"):
            if not row[field]:
                rep.error(where, "%s is empty" % field)
        if row["Profit"] <= 0 or row["Cost"] <= 0 or row["Exp"] <= 0:
            rep.error(where, "Profit, Cost and Exp must be above 0")
        decos = [row["Decoration%d" % k] for k in (1, 2, 3)]
        for k, d in enumerate(decos, start=1):
            if d not in items:
                rep.error(where, "Decoration%d %r is not in the item table" % (k, d))
            elif d not in parts:
                rep.error(where, "Decoration%d %r is not a cat part (Feature CatParts)" % (k, d))
        if len(set(decos)) != 3:
            rep.error(where, "the three decorations are not different")
    owner = {}
    for cid, row in cats.items():
        for k in (1, 2, 3):
            d = row["Decoration%d" % k]
            if d in owner:
                rep.error("CatTable %s" % cid, "decoration %s is already worn by %s" % (d, owner[d]))
            owner.setdefault(d, cid)
    for iid in sorted(parts - set(owner)):
        rep.warn("ItemTable %s" % iid, "a cat part that no cat wears")
    for stage, ids in sorted(stages.items()):
        by_level = {}
        for cid in ids:
            by_level.setdefault(cats[cid]["Level"], []).append(cid)
        levels = sorted(by_level)
        if levels != list(range(1, len(levels) + 1)):
            rep.error("CatTable", "stage %d: levels %s are not contiguous from 1" % (stage, levels))
        for lv, same in by_level.items():
            if len(same) > 1:
                rep.error("CatTable", "stage %d: several cats of level %d: %s" % (stage, lv, same))
        top = max(levels)
        for lv in levels:
            cid = by_level[lv][0]
            nxt = cats[cid]["Next"]
            if lv == top:
                if nxt != "Max":
                    rep.error("CatTable %s" % cid, "the top cat's Next must be \"Max\", not %r" % nxt)
            elif nxt not in cats:
                rep.error("CatTable %s" % cid, "Next %r is not a cat" % nxt)
            elif cats[nxt]["Stage"] != stage or cats[nxt]["Level"] != lv + 1:
                rep.error("CatTable %s" % cid, "Next %r is not the stage's cat of level %d" % (nxt, lv + 1))
            if lv <= top - 4 and cats[cid]["Cost"] >= max_money:
                rep.error("CatTable %s" % cid, "a cat the shop sells costs MaxMoney or more")
            if lv - 1 in by_level:
                prev = by_level[lv - 1][0]
                if cats[cid]["Profit"] <= cats[prev]["Profit"]:
                    rep.error("CatTable %s" % cid, "earns no more than the level below")
                if cats[cid]["Cost"] <= cats[prev]["Cost"]:
                    rep.warn("CatTable %s" % cid, "costs no more than the level below")
    stage1 = stages.get(1, [])
    if len(stage1) < 32:
        rep.error("CatTable", "stage 1 has %d cats; at least 32 are needed" % len(stage1))
    if len(stage1) % 8:
        rep.warn("CatTable", "stage 1 has %d cats, not a multiple of 8 (album pages)" % len(stage1))
    for cid, lv in (("Cat1_1", 1), ("Cat1_8", 8)):
        if cid not in cats or cats[cid]["Level"] != lv or cats[cid]["Stage"] != 1:
            rep.error("CatTable", "%s must be the stage-1 cat of level %d" % (cid, lv))
    if raw["CatTable"] and list(raw["CatTable"])[0] != "Cat1_1":
        rep.warn("CatTable", "Cat1_1 is not the first row (table order is the album order)")

    # ---- gacha
    gacha = t["GachaTable"]
    pools = {}
    for gid, row in gacha.items():
        where = "GachaTable %s" % gid
        pools.setdefault(row["Pool"], []).append(row["ItemID"])
        iid = row["ItemID"]
        if iid not in items:
            rep.error(where, "item %r is not in the item table" % iid)
            continue
        if not any(w in items[iid]["Feature"] for w in KIND_WORDS):
            rep.error(where, "item %s is not a gacha kind (%s)" % (iid, items[iid]["Feature"]))
        if iid in DEFAULT_ITEMS:
            rep.warn(where, "item %s is owned from the start; a one-off default never comes" % iid)
    if HOARD_POOL not in pools:
        rep.error("GachaTable", "pool %d (the hoarding player's bonus draw) has no entries" % HOARD_POOL)
    machines = t["GachaMachineTable"]
    for mid in MACHINES:
        if mid not in machines:
            rep.error("GachaMachineTable", "machine %s is missing" % mid)
    for mid, row in machines.items():
        where = "GachaMachineTable %s" % mid
        use_text(row["LocalName"], where)
        if row["CostItem"] and row["CostItem"] not in items:
            rep.error(where, "CostItem %r is not an item" % row["CostItem"])
        if row["BonusGachaID"] and row["BonusGachaID"] not in machines:
            rep.error(where, "BonusGachaID %r is not a machine" % row["BonusGachaID"])
        for k in range(1, 6):
            pool, pct = row["Gacha%dPool" % k], row["Gacha%dPoolPercent" % k]
            if pct < 0:
                rep.error(where, "slot %d has a negative weight" % k)
            if pct > 0 and pool not in pools:
                rep.error(where, "slot %d draws from pool %d, which has no entries" % (k, pool))
        if mid in ROLLED_MACHINES:
            total = sum(row["Gacha%dPoolPercent" % k] for k in (1, 2, 3))
            if total != 10000:
                rep.error(where, "the three slot weights sum to %d, not 10000" % total)
            for k in (1, 2, 3):
                if row["Gacha%dPool" % k] not in pools:
                    rep.error(where, "slot %d names pool %d, which has no entries" % (k, row["Gacha%dPool" % k]))
        if mid == "Epic_Machine" and row["Gacha1Pool"] not in pools:
            rep.error(where, "the epic draw's pool %d has no entries" % row["Gacha1Pool"])
    if "Gem_Machine10Bonus" in machines:
        bonus = machines["Gem_Machine10Bonus"]
        if HOARD_POOL not in [bonus["Gacha%dPool" % k] for k in range(1, 6)]:
            rep.warn("GachaMachineTable Gem_Machine10Bonus", "pool %d is not named in a slot" % HOARD_POOL)
    if "Free_Machine" in machines:
        free = machines["Free_Machine"]
        for k in (2, 3):
            ids = pools.get(free["Gacha%dPool" % k], [])
            if not any("CatParts" in items.get(i, {}).get("Feature", "") for i in ids):
                rep.error("GachaMachineTable Free_Machine",
                          "the first free draws come from slot %d, which holds no cat part" % k)

    # ---- daily
    daily = t["DailyTable"]
    for d in range(1, 11):
        row = daily.get("Day%d" % d)
        if row is None:
            rep.error("DailyTable", "Day%d is missing" % d)
            continue
        if row["Day"] != d:
            rep.error("DailyTable", "Day%d has Day %d" % (d, row["Day"]))
        if row["ItemID"] != "101" and row["ItemID"] not in machines:
            rep.error("DailyTable", "Day%d gives %r, neither gems (101) nor a machine" % (d, row["ItemID"]))
        if row["Count"] < 1:
            rep.error("DailyTable", "Day%d gives %d" % (d, row["Count"]))
    for key in daily:
        if not re.fullmatch(r"Day([1-9]|10)", key):
            rep.error("DailyTable", "row %r is not Day1 .. Day10" % key)
    if raw["DailyTable"] and list(raw["DailyTable"]) != ["Day%d" % d for d in range(1, 11)]:
        rep.error("DailyTable", "the calendar cells take the rows in table order: Day1 .. Day10")
    for wid, row in t["DailyWheelTable"].items():
        if row["ItemID"] not in items and row["ItemID"] not in WHEEL_PRIZES:
            rep.error("DailyWheelTable %s" % wid, "ItemID %r is neither an item nor %s" % (row["ItemID"], sorted(WHEEL_PRIZES)))
        if not 1 <= row["Area"] <= 6:
            rep.error("DailyWheelTable %s" % wid, "Area %d is not 1 .. 6" % row["Area"])

    # ---- achievements
    ach = t["AchievementTable"]
    for aid, row in ach.items():
        where = "AchievementTable %s" % aid
        use_text(row["LocalName"], where + " LocalName")
        use_text(row["LocalInfo"], where + " LocalInfo")
        if row["Type"] not in ACHIEVEMENT_TYPES:
            rep.error(where, "Type %d is not an eAchievementType" % row["Type"])
        if row["ProfitType"] not in (1, 101):
            rep.error(where, "ProfitType %d pays nothing (1 coins, 101 free gems)" % row["ProfitType"])
        if row["ProfitValue"] <= 0 or row["Times"] <= 0:
            rep.error(where, "Times and ProfitValue must be above 0")
        if row["ItemID"] and row["ItemID"] != str(row["ProfitType"]):
            rep.warn(where, "ItemID %r differs from ProfitType %d" % (row["ItemID"], row["ProfitType"]))
        if row["ItemNUm"] and row["ItemNUm"] != str(row["ProfitValue"]):
            rep.warn(where, "ItemNUm %r differs from ProfitValue %d" % (row["ItemNUm"], row["ProfitValue"]))
        if row["Next"] and row["Next"] not in ach:
            rep.error(where, "Next %r is not an achievement" % row["Next"])
    reached = set()
    for atype in ACHIEVEMENT_TYPES:
        firsts = [aid for aid, row in ach.items() if row["Type"] == atype and row["Rank"] == 1]
        if len(firsts) != 1:
            rep.error("AchievementTable", "type %d has %d rank-1 achievements (one chain each)" % (atype, len(firsts)))
            continue
        aid, seen = firsts[0], []
        while aid:
            if aid in seen:
                rep.error("AchievementTable", "the chain of type %d loops at %s" % (atype, aid))
                break
            seen.append(aid)
            row = ach[aid]
            nxt = row["Next"]
            if nxt in ach:
                n = ach[nxt]
                if n["Type"] != atype:
                    rep.error("AchievementTable %s" % aid, "Next %s has another type" % nxt)
                if n["Rank"] != row["Rank"] + 1:
                    rep.error("AchievementTable %s" % aid, "Next %s has rank %d, not %d" % (nxt, n["Rank"], row["Rank"] + 1))
                if n["Times"] <= row["Times"]:
                    rep.error("AchievementTable %s" % aid, "Next %s has no higher target" % nxt)
            aid = nxt if nxt in ach else ""
        reached.update(seen)
    for aid in ach:
        if aid not in reached:
            rep.error("AchievementTable %s" % aid, "not reached from any rank-1 achievement")
    ranks = sorted({row["Rank"] for row in ach.values()})

    # ---- plates, platforms, colours
    plates = t["PlateTable"]
    for p, pname in enumerate(PLATES):
        row = plates.get(str(p))
        if row is None:
            rep.error("PlateTable", "plate %d (%s) is missing" % (p, pname))
            continue
        if row["Name"] != pname:
            rep.error("PlateTable", "plate %d is named %r, not %r" % (p, row["Name"], pname))
        if row["SpriteCount"] < (0 if p == 0 else 1):
            rep.error("PlateTable", "plate %d has SpriteCount %d" % (p, row["SpriteCount"]))
    for key in plates:
        if key not in [str(p) for p in range(len(PLATES))]:
            rep.error("PlateTable", "row %r is not an ePlate number" % key)
    platforms = t["PlatformTable"]
    for pid, row in platforms.items():
        if str(row["PlateID"]) not in plates:
            rep.error("PlatformTable %s" % pid, "PlateID %d is not in the plate table" % row["PlateID"])
        flags = row["Adornment"].split("+") if row["Adornment"] else ["0"]
        for fl in flags:
            if not re.fullmatch(r"\d+", fl) or (int(fl) not in ADORNMENT_FLAGS and fl != "0"):
                rep.error("PlatformTable %s" % pid, "Adornment %r is not a '+' list of eAdornment flags" % row["Adornment"])
    colors = t["ColorCodeTable"]
    if "default" not in colors:
        rep.error("ColorCodeTable", "the row \"default\" is missing")
    elif color_keys[0] != "default":
        rep.warn("ColorCodeTable", "\"default\" is not the first row, so it is not the editor's colour 13010")
    seen_hex = {}
    for key, row in colors.items():
        for field in ("HexPlate", "HexPillar"):
            if not re.fullmatch(r"[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", row[field]):
                rep.error("ColorCodeTable %s" % key, "%s %r is not RRGGBB or RRGGBBAA" % (field, row[field]))
        hp = row["HexPlate"]
        if hp in seen_hex:
            rep.error("ColorCodeTable %s" % key, "HexPlate %s is also the colour of %s" % (hp, seen_hex[hp]))
        seen_hex.setdefault(hp, key)
        if len(hp) != 8 or hp != hp.upper():
            rep.warn("ColorCodeTable %s" % key, "the saved platform colour is eight upper-case digits; %r may not find its row again" % hp)
    if "default" in colors and colors["default"]["HexPlate"] != "FFFFFFFF":
        rep.warn("ColorCodeTable default", "a new save holds FFFFFFFF; the default row should carry it")

    # ---- the generated tower
    gen = t["PlatformGenerateTable"]
    where_at = {}
    levels_of = {}
    for rid, row in gen.items():
        where = "PlatformGenerateTable %s" % rid
        loc = (row["LocX"], row["LocY"])
        if row["PlatformID"] not in platforms:
            rep.error(where, "PlatformID %r is not in the platform table" % row["PlatformID"])
        if not 1 <= row["Level"] <= MAX_LEVLEL:
            rep.error(where, "Level %d is outside 1 .. %d" % (row["Level"], MAX_LEVLEL))
        if loc[1] < 0 or loc[0] % 2 or loc[1] % 2:
            rep.error(where, "location %s is not on the even grid above the ground" % (loc,))
        if loc in where_at:
            rep.error(where, "location %s is already used by %s" % (loc, where_at[loc]))
        if row["ColorID"] and row["ColorID"] not in colors:
            rep.error(where, "ColorID %r is not a colour key" % row["ColorID"])
        where_at.setdefault(loc, rid)
        levels_of.setdefault(row["Level"], []).append(row)
    for lv in range(1, MAX_LEVLEL + 1):
        if lv not in levels_of:
            rep.warn("PlatformGenerateTable", "level %d adds no platform (its level-up shows a platform reward)" % lv)
    built = {}  # location -> plate, in the order the game adds them
    count = 0
    for lv in range(1, MAX_LEVLEL + 1):
        rows = levels_of.get(lv, [])
        if lv > 1 and count >= MAX_COUNT:
            if rows:
                rep.error("PlatformGenerateTable", "level %d's platforms are never added: %d platforms stand" % (lv, count))
            continue
        for row in rows:
            plate = platforms.get(row["PlatformID"], {"PlateID": 0})["PlateID"]
            built[(row["LocX"], row["LocY"])] = (plate, lv)
            count += 1
    if count > MAX_COUNT:
        rep.error("PlatformGenerateTable", "the tower holds %d platforms, more than %d" % (count, MAX_COUNT))
    for (x, y), (plate, lv) in built.items():
        if y == 0:
            continue
        below = built.get((x, y - 2))
        if below is None or below[1] > lv:
            rep.error("PlatformGenerateTable", "platform (%d, %d) of level %d has nothing below it" % (x, y, lv))
        if plate == 0:
            rep.warn("PlatformGenerateTable", "platform (%d, %d) above the ground has no plate" % (x, y))
    for (x, y), (plate, _lv) in built.items():
        if y == 0 and plate != 0:
            rep.warn("PlatformGenerateTable", "ground platform (%d, %d) shows a plate" % (x, y))
    level1 = {loc for loc, (_p, lv) in built.items() if lv == 1}
    for loc in TUTORIAL_BOXES:
        if loc not in level1:
            rep.error("PlatformGenerateTable", "the tutorial box place %s is not a level-1 platform" % (loc,))
    if EDITOR_TUTORIAL_PLATFORM not in built or built[EDITOR_TUTORIAL_PLATFORM][1] > 2:
        rep.error("PlatformGenerateTable", "the editor tutorial's platform %s should come by level 2" % (EDITOR_TUTORIAL_PLATFORM,))
    if not any(y > 0 for (_x, y) in level1):
        rep.error("PlatformGenerateTable", "level 1 has no place for a cat")

    # ---- connector coverage
    if len(conn) == len(CONNECTOR_TABLES):
        need = {"PillarDownTable": {}, "StairLTable": {}, "StairRTable": {}}
        for (x, y), (upper, _lv) in built.items():
            for name, (dx, dy) in (("PillarDownTable", (0, -2)), ("StairLTable", (-2, -2)), ("StairRTable", (2, -2))):
                low = built.get((x + dx, y + dy))
                if low is not None:
                    need[name].setdefault((upper, low[0]), (x, y))
        for name, pairs in need.items():
            for pair, loc in sorted(pairs.items()):
                if pair not in conn[name]:
                    rep.error(name, "lacks the pair [%d, %d] (%s over %s, first at %s)"
                              % (pair[0], pair[1], plate_name(pair[0]), plate_name(pair[1]), loc))
        for loc, (plate, _lv) in built.items():
            below = built.get((loc[0], loc[1] - 2))
            if below and conn["PillarDownTable"].get((plate, below[0]), 0) == 0:
                rep.warn("PillarDownTable", "platform %s stands on nothing visible" % (loc,))
        # the editor may give any platform above the ground any plate
        reachable_upper = range(1, len(PLATES))
        reachable_lower = range(0, len(PLATES))
        for name in CONNECTOR_TABLES:
            missing = [(a, b) for a in reachable_upper for b in reachable_lower if (a, b) not in conn[name]]
            if missing:
                rep.error(name, "lacks %d pairs the platform editor can make, e.g. %s" % (len(missing), missing[:4]))
        for (a, b), n in conn["StairLTable"].items():
            if n and conn["StairRTable"].get((a, b), 0) == 0:
                rep.warn("StairRTable", "[%d, %d] makes a stair one way only" % (a, b))

    # ---- slots
    for name in ("SlotTable", "SlotGiftTable", "SlotRareTable"):
        rows = t[name]
        if not rows:
            rep.error(name, "no rows: a box would draw nothing")
        for sid, row in rows.items():
            where = "%s %s" % (name, sid)
            if row["CNumber"] < 1:
                rep.error(where, "CNumber %d is below 1" % row["CNumber"])
            if row["TaskID"] not in (0, 1, 2, 3):
                rep.error(where, "TaskID %d has no meaning (0 to 3)" % row["TaskID"])
            if row["TaskID"] == 0 and name != "SlotTable":
                rep.error(where, "TaskID 0 places a tutorial cat, which cannot be touched after the tutorial")
            if row["TaskID"] == 2 and row["Parameter"] <= 0:
                rep.error(where, "a gem prize of %d" % row["Parameter"])
            if row["Parameter"] < 0:
                rep.error(where, "Parameter %d is negative" % row["Parameter"])
            if row["TaskID"] == 3 and row["Parameter"] == 0 and name == "SlotGiftTable":
                rep.warn(where, "a best-level cat from a gift box upgrades to \"Max\" for the top cat")

    # ---- texts
    check_texts(folder, text_ids, rep)

    if "--assets" in argv:
        print_assets(cats, items, plates, conn, ranks, common)
    if "--render" in argv and len(conn) == len(CONNECTOR_TABLES):
        render(built, conn)
    print("tables: %d; platforms %d (%d places for cats); cats %d; items %d; text ids %d"
          % (len(t) + len(conn), count, sum(1 for (_x, y) in built if y > 0), len(cats), len(items), len(text_ids)))
    return finish(rep)


def check_texts(folder, text_ids, rep):
    listed = set()
    path = os.path.join(folder, "TEXT_IDS.md")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            listed = set(re.findall(r"^\| `([^`]+)` \|", f.read(), flags=re.M))
        for tid, where in sorted(text_ids.items()):
            if tid not in listed:
                rep.error("TEXT_IDS.md", "%s (used by %s) is not listed" % (tid, where))
    else:
        rep.error("TEXT_IDS.md", "missing: the localization author needs the list of text ids")
    loc_path = os.path.join(folder, "LocalizationTable.json")
    if not os.path.exists(loc_path):
        rep.warn("LocalizationTable", "not there yet; the texts of %d ids are not checked" % len(text_ids))
        return
    try:
        with open(loc_path, encoding="utf-8") as f:
            loc = json.load(f)
    except (OSError, ValueError) as e:
        rep.error("LocalizationTable", "does not read as JSON: %s" % e)
        return
    for tid, where in sorted(text_ids.items()):
        row = loc.get(tid)
        if not isinstance(row, dict):
            rep.error("LocalizationTable", "%s (used by %s) is missing" % (tid, where))
            continue
        for lang in LANGUAGES:
            if not isinstance(row.get(lang), str) or not row.get(lang):
                rep.error("LocalizationTable", "%s has no %s text" % (tid, lang))


def print_assets(cats, items, plates, conn, ranks, common):
    names = {}

    def add(bundle, name):
        names.setdefault(bundle, set()).add(name)

    for row in cats.values():
        a = row["Asset"]
        for bundle in ("cat1", "cat1_ui", "catsprite"):
            add(bundle, a)
        add("catsprite", a + "_Head")
        for k in (1, 2, 3):
            add("catdecoration", "%s_%d" % (a, k))
        add("photo", "UI_picture_" + row["Photo"])
    for iid in items:
        add("itemsprite", iid)
    for p, row in plates.items():
        if p != "0":
            add("plate", "stage_" + p)
            add("plate", "bright_" + p)
        for k in range(1, row["SpriteCount"]):
            add("plate", "stage_%s_%d" % (p, k))
    for pairs in conn.values():
        for n in pairs.values():
            if 1 <= n <= 17:
                add("connector", "pillar_%d" % n)
            elif n in (STAIR_L, STAIR_R):
                add("connector", "stair")
    for r in ranks:
        add("achievement", "trophy_%d" % r)
    for b in range(1, 6):
        add("background", "background_%d" % b)
    # The names the game's code fixes (sounds, music, effects, figures), which check_assets.py also wants.
    for bundle, fixed in asset_names.FIXED.items():
        for name in fixed:
            add(bundle, name)

    def natural(s):
        return [int(c) if c.isdigit() else c for c in re.split(r"(\d+)", s)]

    for bundle in sorted(names):
        print("%s (%d): %s" % (bundle, len(names[bundle]), " ".join(sorted(names[bundle], key=natural))))


def render(built, conn):
    """The finished tower as text: plates by initial, | pillars, / and \\ stairs."""
    letters = "_CSFHQOPNW"  # Air Circle Square Fan Hammock Cage_Square Cage_Circle Pipe Nest Swing
    xs = [x for x, _y in built]
    ys = [y for _x, y in built]
    for y in range(max(ys), min(ys) - 1, -1):
        line = ""
        for x in range(min(xs) - 1, max(xs) + 2):
            if y % 2 == 0:
                line += letters[built[(x, y)][0]] if (x, y) in built else " "
                continue
            up, down = built.get((x, y + 1)), built.get((x, y - 1))
            if x % 2 == 0:
                n = conn["PillarDownTable"].get((up[0], down[0]), 0) if up and down else 0
                line += "|" if n else " "
                continue
            ch = " "
            ur, ll = built.get((x + 1, y + 1)), built.get((x - 1, y - 1))
            ul, lr = built.get((x - 1, y + 1)), built.get((x + 1, y - 1))
            if ur and ll and conn["StairLTable"].get((ur[0], ll[0]), 0):
                ch = "/"
            elif ul and lr and conn["StairRTable"].get((ul[0], lr[0]), 0):
                ch = "\\"
            line += ch
        print("%3d %s" % (y, line))


def finish(rep):
    for w in rep.warnings:
        print("warning: " + w)
    for e in rep.errors:
        print("error: " + e)
    print("%d errors, %d warnings" % (len(rep.errors), len(rep.warnings)))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
