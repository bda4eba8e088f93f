"""The asset names the game loads, per bundle, and what its animated ones must hold.

Two sources: the content tables (cats, items, plates, connectors, trophy
ranks, photos) and the names fixed by the game's code (sounds, music, the
plate frames, particle effects, box and finger figures, editor pictures and
the placeholder figures other templates build on). `expected(tables)` gives
bundle -> set of names; `FIGURES` says which clips (or animator states) and
children an animated template must have.
"""

import json
import os

SOUNDS = ["AddMoney", "AdsFinish", "BallonCatMoney", "BoxDrop", "ButtonNo", "ButtonYes",
          "CatDrag1", "CatDrag2", "CatDrag3", "CatDrag4", "CatDrag5", "CatDrag6", "DailySeal", "EpicWin",
          "Fuse", "GachaOpen", "GachaSpray", "GemFly", "LevelUp", "NewCat", "Offline", "OpenBox", "Rate",
          "ShopMoneyBuy", "SlotStart", "TapBox", "Touch", "WheelReward", "WheelStart"]

FIXED = {
    "sound": SOUNDS,
    "bgm_stage1": ["Stage1", "Stage1SpeedUp"],
    "bgm_stage2": ["Stage2"],
    "plate": ["frame_S", "frame_L", "wrench"],
    "platform": ["wrench"],  # the platform template's own copy
    "itemsprite": ["Edit_Head", "Upgrade_Head"],
    "achievement": ["gem_s", "coin_s"],
    "platformeditor": ["button_stage", "patterns_1", "patterns_2", "patterns_3"]
                      + ["button_bg_%02d" % n for n in range(1, 6)],
    "particle": ["ParticleFuseStar", "ParticleFlyGem", "ParticleRing", "ParticleCoinBurst"],
    "box": ["BoxCommon", "BoxRare", "BoxGift"],
    "other": ["FingerClick", "HairBall", "Wheel", "WheelCat", "WheelCatTail", "NinjaCatBalloons",
              "Capsule_0", "Capsule_1", "Capsule_2"],
    "element": ["BoxClonerBox", "BoxClonerEye", "NinjaCatFigure", "GachaCapsule", "AnimateNew"],
}

# (bundle, name or None for every cat figure of the bundle) -> (clip or state names, child name parts)
FIGURES = {
    ("cat1", None): (["Idle", "Speedup"], ["i_1", "i_2", "i_3"]),
    ("cat1_ui", None): (["Idle", "Speedup"], ["i_1", "i_2", "i_3"]),
    ("box", "BoxCommon"): (["Idle"], []),
    ("box", "BoxRare"): (["Idle"], []),
    ("box", "BoxGift"): (["Idle"], []),
    ("other", "FingerClick"): (["Click", "Drag"], []),
    ("element", "BoxClonerBox"): (["Click", "Idle", "Speedup_2"], []),
    ("element", "BoxClonerEye"): (["Idle", "Speedup_1"], []),
    ("element", "NinjaCatFigure"): (["Idle", "Speedup"], []),
    # Capsule clips are numbered by rank: N 1, R 2, SR 5.
    ("element", "GachaCapsule"): (["Idle_1", "Open_1", "Idle_2", "Open_2", "Idle_5", "Open_5"], []),
    ("element", "AnimateNew"): (["Show", "Wait"], []),
}

# Hand-made interface templates whose sprites (the interface kit, particle pictures) must all exist.
STYLED_TEMPLATES = [("ui", n) for n in ("CanvasMain", "PopupLevelUp", "PopupNewCat", "PopupState",
                                         "PopupPowerUpInfo", "PopupOffline", "PopupQuit")] \
    + [("element", "BoxCloner"), ("element", "NinjaCatAnchor")]

STAIRS = (21, 22)


def _load(folder, name):
    with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def from_tables(folder):
    """bundle -> set of names the tables make the game load."""
    names = {}

    def add(bundle, name):
        names.setdefault(bundle, set()).add(name)

    for row in _load(folder, "CatTable").values():
        a = row["Asset"]
        for bundle in ("cat1", "cat1_ui", "catsprite"):
            add(bundle, a)
        add("catsprite", a + "_Head")
        for k in (1, 2, 3):
            add("catdecoration", "%s_%d" % (a, k))
        add("photo", "UI_picture_" + row["Photo"])
    for iid in items(folder):
        add("itemsprite", iid)
    for p, row in _load(folder, "PlateTable").items():
        if p != "0":
            add("plate", "stage_" + p)
            add("plate", "bright_" + p)
        for k in range(1, row["SpriteCount"]):
            add("plate", "stage_%s_%d" % (p, k))
    for table in ("PillarDownTable", "StairLTable", "StairRTable"):
        for lowers in _load(folder, table).values():
            for text in lowers.values():
                n = int(text) if text.strip().lstrip("-").isdigit() else 0
                if 1 <= n <= 17:
                    add("connector", "pillar_%d" % n)
                elif n in STAIRS:
                    add("connector", "stair")
    for row in _load(folder, "AchievementTable").values():
        add("achievement", "trophy_%d" % row["Rank"])
    for b in range(1, 6):
        add("background", "background_%d" % b)
    return names


def items(folder):
    """The item ids of the item table (each has an icon of its id in itemsprite)."""
    return set(_load(folder, "ItemTable"))


def expected(folder):
    """bundle -> set of every name the game loads: the tables' and the fixed ones."""
    names = from_tables(folder)
    for bundle, fixed in FIXED.items():
        names.setdefault(bundle, set()).update(fixed)
    return names
