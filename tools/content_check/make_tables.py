#!/usr/bin/env python3
"""Writes the content tables of stage 1 into assets/bundles/table/.

Every number comes from economy.py, layout.py, tables_data.py and
content_names.py, so the table files, balance_sim.py and docs/balance.md
agree. The JSON files are what the game ships; after changing a number
here, run this script and then check_tables.py. TEXT_IDS.md (every text id
the tables reference, with its meaning) is written alongside.

Usage: make_tables.py [--out DIR]
"""

import argparse
import json
import os

import content_names as names
import economy
import layout
import tables_data

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "bundles", "table"))

STAGE = 1


def cat_id(level):
    return "Cat%d_%d" % (STAGE, level)


def part_id(level, k):
    """Cat part k (1..3) of the cat of a level: "11" + level (2 digits) + k."""
    return "11%02d%d" % (level, k)


def photo_id(level):
    """One photo background per album page of eight cats."""
    return "%02d" % ((level - 1) // 8 + 1)


class Texts:
    """Collects every text id the tables reference, with its meaning."""

    def __init__(self):
        self.sections = []

    def section(self, title):
        self.sections.append((title, []))

    def add(self, text_id, meaning):
        self.sections[-1][1].append((text_id, meaning))
        return text_id


# ---------------------------------------------------------------- cats


def cat_table(texts):
    texts.section("Cats (CatTable: LocalName, LocalInfo)")
    rows = {}
    for lv in range(1, economy.CAT_COUNT + 1):
        cid = cat_id(lv)
        name, info, _parts = names.CATS[lv]
        rows[cid] = {
            "Asset": cid,
            "LocalName": texts.add(cid + "_Name", "name of the level-%d cat, %s (suggested: \"%s\")" % (lv, info, name)),
            "LocalInfo": texts.add(cid + "_Info", "one-line description of the level-%d cat: %s" % (lv, info)),
            "Stage": STAGE,
            "Level": lv,
            "Next": cat_id(lv + 1) if lv < economy.CAT_COUNT else "Max",
            "Exp": economy.exp(lv),
            "Profit": economy.profit(lv),
            "Cost": economy.cost(lv),
            "Decoration1": part_id(lv, 1),
            "Decoration2": part_id(lv, 2),
            "Decoration3": part_id(lv, 3),
            "Photo": photo_id(lv),
        }
    return rows


# ---------------------------------------------------------------- items


def item_table(texts):
    texts.section("Items (ItemTable: LocalName)")
    rows = {}

    def item(iid, stage, rank, feature, only, meaning):
        rows[iid] = {
            "LocalName": texts.add("Item_%s_Name" % iid, meaning),
            "Stage": stage,
            "Rank": rank,
            "Feature": feature,
            "Only": only,
        }

    item("1", 1, 0, "Coin", 0, "coins, the money of the cat tower (suggested: \"Coins\")")
    item("2", 2, 0, "Banknote", 0, "banknotes, the money of the second stage (suggested: \"Banknotes\")")
    item("100", 0, 0, "Gem", 0, "gems (bought) (suggested: \"Gems\")")
    item("101", 0, 0, "Gem", 0, "gems (free) (suggested: \"Gems\")")
    item("19011", 0, 1, "MaxAway", 0,
         "power-up that lengthens the time offline earnings are counted (suggested: \"Long Nap\")")
    item("19012", 0, 1, "BoxTime", 0,
         "power-up that makes the box machine drop boxes faster (suggested: \"Quick Boxes\")")
    item("19013", 0, 2, "BoxLv", 0,
         "power-up that makes boxes open into higher-level cats (suggested: \"Better Boxes\")")
    for plate, (pname, iid, rank, label) in names.PLATES.items():
        if iid:
            item(iid, 0, rank, "Plate", 1, "platform shape %s for the platform editor (suggested: \"%s\")" % (pname, label))
    for i, (key, _hp, _hc, rank, label) in enumerate(names.COLORS):
        item(color_item_id(i), 0, rank, "Color", 1,
             "platform colour %s for the platform editor (suggested: \"%s\")" % (key, label))
    for iid, (sprite, rank, label) in names.BACKGROUNDS.items():
        item(iid, 0, rank, "BackGround", 1,
             "room background %s for the platform editor (suggested: \"%s\")" % (sprite, label))
    for lv in range(1, economy.CAT_COUNT + 1):
        _n, _i, parts = names.CATS[lv]
        cname = names.CATS[lv][0]
        for k in range(1, 4):
            rank = k - 1
            item(part_id(lv, k), STAGE, rank, "CatParts", 0,
                 "decoration %d, %s, worn by the level-%d cat %s (suggested: \"%s\")"
                 % (k, names.PART_RANK_WORD[rank], lv, cname, parts[k - 1]))
    return rows


def color_item_id(index):
    return str(13010 + 10 * index)


# ---------------------------------------------------------------- values


def value_table():
    return {
        "Common": {
            "MaxLevel": economy.MAX_PLAYER_LEVEL,
            "MaxMoney": economy.MAX_MONEY,
            "OfflineMin": 5,
            "OfflineMax": 120,
            "Gem1GachaCost": 60,
            "Gem10GachaCost": 600,
            "SpeedUpAddSecond": 300,
            "SpeedUpLimitSecond": 3600,
            "FreeGachaCDHour": 4,
            "Profit5XAddSecond": 120,
            "NoobPackAddHour": 24,
        }
    }


def exp_table():
    return {str(lv): {"Exp": need} for lv, need in tables_data.exp_table().items()}


# ---------------------------------------------------------------- gacha


def gacha_pools(items):
    """Pool number -> list of item ids (an item listed twice is twice as likely)."""
    by_rank = {0: [], 1: [], 2: []}
    looks = {0: [], 1: [], 2: []}
    for iid, row in items.items():
        if row["Feature"] == "CatParts":
            by_rank[row["Rank"]].append(iid)
        elif row["Feature"] in ("Plate", "Color", "BackGround") and iid not in DEFAULT_ITEMS:
            looks[row["Rank"]].append(iid)
    pools = {
        # pool 1, epic: SR cat parts, the box-level power-up, SR looks
        1: by_rank[2] + ["19013"] * 3 + looks[2],
        # pool 2, rare: R cat parts, the offline and box-time power-ups, R looks
        2: by_rank[1] + ["19011"] * 3 + ["19012"] * 3 + looks[1],
        # pool 3, normal: N cat parts and N looks
        3: by_rank[0] + looks[0],
        # pool 4, the epic machine: SR cat parts, every power-up, SR looks
        4: by_rank[2] + ["19013"] * 2 + ["19012"] * 2 + ["19011"] * 2 + looks[2],
        # pool 11, the bonus draw for a player hoarding gems: N cat parts only
        11: list(by_rank[0]),
    }
    return pools


DEFAULT_ITEMS = ["12010", "12020", "12030", "13010", "13020", "13030", "14010", "14020", "14030"]


def gacha_table(items):
    rows = {}
    for pool, ids in gacha_pools(items).items():
        for n, iid in enumerate(ids, start=1):
            rows["G%02d_%03d" % (pool, n)] = {"Pool": pool, "ItemID": iid, "Probability": 1}
    return rows


def gacha_machine_table(texts):
    texts.section("Gacha machines (GachaMachineTable: LocalName)")

    def machine(mid, icon, cost, times, slots, bonus=""):
        row = {
            "LocalName": texts.add("Machine_%s_Name" % mid,
                                   "%s (suggested: \"%s\")" % (names.MACHINES[mid][1], names.MACHINES[mid][0])),
            "Icon": icon,
            "CostItem": "101" if cost else "",
            "CostItemValue": cost,
            "Times": times,
        }
        for k in range(1, 6):
            pool, percent = slots[k - 1] if k <= len(slots) else (0, 0)
            row["Gacha%dPool" % k] = pool
            row["Gacha%dPoolPercent" % k] = percent
        row["BonusGachaID"] = bonus
        return row

    return {
        # slot 1 = epic pool, slot 2 = rare pool, slot 3 = normal pool (parts of 10000)
        "Gem_Machine1": machine("Gem_Machine1", "Machine_Blue", 60, 1, [(1, 600), (2, 2400), (3, 7000)]),
        "Gem_Machine10": machine("Gem_Machine10", "Machine_Blue", 600, 10, [(1, 600), (2, 2400), (3, 7000)],
                                 bonus="Gem_Machine10Bonus"),
        # the eleventh draw is rare or better; a gem hoarder's comes from pool 11
        "Gem_Machine10Bonus": machine("Gem_Machine10Bonus", "Machine_Blue", 0, 1,
                                      [(1, 2500), (2, 7500), (3, 0), (11, 0)]),
        "Free_Machine": machine("Free_Machine", "Machine_Red", 0, 1, [(1, 200), (2, 1800), (3, 8000)]),
        "Epic_Machine": machine("Epic_Machine", "Machine_Purple", 0, 1, [(4, 10000)]),
    }


# ---------------------------------------------------------------- daily


def daily_table():
    days = [
        ("101", 20), ("101", 30), ("Gem_Machine1", 1), ("101", 40), ("101", 50),
        ("Gem_Machine1", 1), ("Epic_Machine", 1), ("101", 60), ("101", 80), ("Epic_Machine", 1),
    ]
    return {"Day%d" % d: {"Day": d, "ItemID": iid, "Count": n} for d, (iid, n) in enumerate(days, start=1)}


def daily_wheel_table():
    """Both wheels' sectors, for reference: the wheels keep their prizes in code."""
    lucky = [("101", 50, 20), ("SpeedUp", 300, 4320), ("101", 20, 50),
             ("Cat", 1, 2160), ("101", 10, 100), ("GiftBox", 1, 3350)]
    ad = [("101", 50, 500), ("101", 10, 1500), ("101", 20, 750),
          ("101", 50, 500), ("101", 20, 750), ("101", 10, 1500)]
    rows = {}
    for prefix, sectors in (("Lucky", lucky), ("AdWheel", ad)):
        total = sum(w for _i, _c, w in sectors)
        for area, (iid, count, weight) in enumerate(sectors, start=1):
            rows["%s%d" % (prefix, area)] = {
                "ItemID": iid,
                "Count": count,
                "Area": area,
                "Probability": round(weight / total, 4),
            }
    return rows


# ---------------------------------------------------------------- achievements


def achievement_table(texts):
    texts.section("Achievements (AchievementTable: LocalName, LocalInfo; the info is a format, {0} = the target)")
    rows = {}
    for atype, (tname, title, info) in names.ACHIEVEMENT_TYPES.items():
        name_id = texts.add("Achievement_%s_Name" % tname,
                            "title of the %s achievements, all ranks (suggested: \"%s\")" % (tname, title))
        info_id = texts.add("Achievement_%s_Info" % tname,
                            "task of the %s achievements, {0} = the target number (suggested: \"%s\")" % (tname, info))
        chain = tables_data.ACHIEVEMENTS[atype]
        for rank, (times, profit_type, value) in enumerate(chain, start=1):
            aid = "ACH%02d_%d" % (atype, rank)
            row = {
                "Type": atype,
                "Rank": rank,
                "LocalName": name_id,
                "LocalInfo": info_id,
                "Times": times,
                "ProfitType": profit_type,
                "ProfitValue": value,
                "ItemID": str(profit_type),
                "ItemNUm": str(value),
            }
            if rank < len(chain):
                row["Next"] = "ACH%02d_%d" % (atype, rank + 1)
            rows[aid] = row
    return rows


# ---------------------------------------------------------------- platforms


def platform_table():
    return {pid: {"PlateID": plate, "Adornment": adornment} for pid, (plate, adornment) in tables_data.PLATFORMS.items()}


def platform_generate_table():
    rows = {}
    count = {}
    for level, x, y, pid in layout.PLAN:
        count[level] = count.get(level, 0) + 1
        rows["L%02d_%02d" % (level, count[level])] = {
            "Level": level, "LocX": x, "LocY": y, "PlatformID": pid, "ColorID": "default",
        }
    return rows


def plate_table():
    return {str(p): {"Name": n, "SpriteCount": tables_data.PLATE_SPRITES[p]} for p, (n, *_rest) in names.PLATES.items()}


def color_code_table():
    return {key: {"HexPlate": hp, "HexPillar": hc} for key, hp, hc, _r, _l in names.COLORS}


def slot_table(rows, prefix):
    return {"%s%d" % (prefix, i): {"TaskID": t, "Parameter": p, "CNumber": c}
            for i, (t, p, c) in enumerate(rows, start=1)}


def connector_table(kind):
    plates = [names.PLATES[p][0] for p in sorted(names.PLATES)]
    out = {}
    for upper_id, upper in enumerate(plates):
        out[upper] = {}
        for lower_id, lower in enumerate(plates):
            out[upper][lower] = str(tables_data.connector(kind, upper_id, lower_id))
    return out


# ---------------------------------------------------------------- output


def write_json(out, name, data):
    with open(os.path.join(out, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_text_ids(out, texts):
    lines = [
        "# Text ids referenced by the content tables",
        "",
        "Every `LocalName` / `LocalInfo` value of the table files in this folder, with",
        "what the text is about. Each needs a row in the localization table with",
        "EN, ZH_TW, ZH_CH and JA. Suggested English wording is given in quotes;",
        "names should be short enough for a card title (about 16 Latin characters).",
        "Texts the code names itself (buttons, titles, formats) are not listed here.",
        "This file is written by tools/content_check/make_tables.py.",
        "",
    ]
    for title, entries in texts.sections:
        lines.append("## " + title)
        lines.append("")
        lines.append("| Text id | Meaning |")
        lines.append("|---|---|")
        for text_id, meaning in entries:
            lines.append("| `%s` | %s |" % (text_id, meaning.replace("|", "/")))
        lines.append("")
    with open(os.path.join(out, "TEXT_IDS.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=DEFAULT_OUT)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    texts = Texts()
    cats = cat_table(texts)
    items = item_table(texts)
    tables = {
        "CatTable": cats,
        "ItemTable": items,
        "ValueTable": value_table(),
        "ExpTable": exp_table(),
        "GachaTable": gacha_table(items),
        "GachaMachineTable": gacha_machine_table(texts),
        "DailyTable": daily_table(),
        "DailyWheelTable": daily_wheel_table(),
        "AchievementTable": achievement_table(texts),
        "PlatformTable": platform_table(),
        "PlatformGenerateTable": platform_generate_table(),
        "PlateTable": plate_table(),
        "ColorCodeTable": color_code_table(),
        "SlotTable": slot_table(tables_data.SLOT_RARE, "Slot"),
        "SlotRareTable": slot_table(tables_data.SLOT_RARE, "Rare"),
        "SlotGiftTable": slot_table(tables_data.SLOT_GIFT, "Gift"),
        "StairLTable": connector_table("StairL"),
        "StairRTable": connector_table("StairR"),
        "PillarDownTable": connector_table("PillarDown"),
    }
    for name, data in tables.items():
        write_json(args.out, name, data)
    write_text_ids(args.out, texts)
    print("wrote %d tables and TEXT_IDS.md to %s" % (len(tables), args.out))


if __name__ == "__main__":
    main()
