"""Hand-set rows shared by make_tables.py and balance_sim.py."""

import economy

# (TaskID, Parameter, CNumber). TaskID 1: a cat, at most one level below the
# best cat; 3: a cat, at most the best cat's level; 2: Parameter free gems.
SLOT_RARE = [
    (1, 7, 45),
    (1, 6, 30),
    (1, 5, 15),
    (2, 15, 10),
]
SLOT_GIFT = [
    (1, 5, 40),
    (1, 4, 25),
    (3, 3, 10),
    (2, 20, 17),
    (2, 50, 8),
]


# Experience needed to leave each player level 1..99, fitted by fit_exp.py
# to the level-up times of docs/balance.md. None: the rough formula of
# economy.exp_need (only used to start a fit).
EXP_NEEDS = [
    2, 4, 8, 18, 38, 75, 144, 254,
    438, 716, 1130, 1680, 2500, 3410, 4740, 6300,
    8460, 11800, 15900, 20600, 29100, 43000, 58600, 84300,
    120000, 169000, 236000, 364000, 518000, 733000, 1050000, 1530000,
    2330000, 3400000, 4820000, 7040000, 10200000, 14900000, 21900000, 28500000,
    37000000, 48100000, 62500000, 81200000, 106000000, 138000000, 179000000, 233000000,
    303000000, 394000000, 512000000, 666000000, 866000000, 1130000000, 1470000000, 1910000000,
    2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
    2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
    2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
    2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
    2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
    2000000000, 2000000000, 2000000000,
]


def exp_table():
    if EXP_NEEDS is None:
        return {lv: economy.exp_need(lv) for lv in range(1, economy.MAX_PLAYER_LEVEL + 1)}
    return {lv: EXP_NEEDS[lv - 1] for lv in range(1, economy.MAX_PLAYER_LEVEL + 1)}


# ---------------------------------------------------------------- platforms

# platform id -> (plate id, adornment flags); Bell 1, BallYellow 2, BallBlue 4,
# WoolGreen 8, WoolPurple 16
PLATFORMS = {
    "PF_Ground": (0, "0"),
    "PF_Circle": (1, "0"),
    "PF_Circle_Bell": (1, "1"),
    "PF_Square": (2, "0"),
    "PF_Square_Wool": (2, "8+16"),
    "PF_Fan": (3, "0"),
    "PF_Fan_Ball": (3, "2+4"),
    "PF_Hammock": (4, "0"),
    "PF_CageSquare": (5, "1"),
    "PF_CageCircle": (6, "0"),
    "PF_Pipe": (7, "0"),
    "PF_Nest": (8, "2"),
    "PF_Swing": (9, "0"),
}

# plate id -> SpriteCount: "stage_{id}" plus "stage_{id}_1" for the plates that
# have a front part drawn over the cat (cage bars, tube rim, nest rim, net)
PLATE_SPRITES = {0: 0, 1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 2, 7: 2, 8: 2, 9: 1}

# ---------------------------------------------------------------- connectors

AIR, CIRCLE, SQUARE, FAN, HAMMOCK, CAGE_SQUARE, CAGE_CIRCLE, PIPE, NEST, SWING = range(10)
RAMP_PLATES = {SQUARE, FAN, PIPE}  # flat tops with room for a ramp's end


def support_style(plate):
    """How a plate is held up (as the upper plate) or what it offers below."""
    if plate == AIR:
        return "ground"
    if plate in (CAGE_SQUARE, CAGE_CIRCLE):
        return "cage"
    if plate == HAMMOCK:
        return "hammock"
    if plate == SWING:
        return "swing"
    return "post"


# (style of the upper plate, style of the lower plate) -> pillar number.
# A hammock or swing below cannot carry a post: the post passes in front of
# it, which is why 7, 12, 15 and 17 (drawn in their own row) are those.
PILLARS = {
    ("post", "ground"): 1, ("cage", "ground"): 2, ("hammock", "ground"): 3, ("swing", "ground"): 4,
    ("post", "post"): 5, ("cage", "post"): 6, ("hammock", "post"): 8, ("swing", "post"): 9,
    ("post", "cage"): 10, ("cage", "cage"): 11, ("hammock", "cage"): 13, ("swing", "cage"): 14,
    ("post", "soft"): 7, ("cage", "soft"): 12, ("hammock", "soft"): 15, ("swing", "soft"): 17,
}
PILLAR_PIPE_TO_PIPE = 16  # two play tubes above each other join into one tube
STAIR_L, STAIR_R = 21, 22


def connector(kind, upper, lower):
    """Connector number for a pair of plates (upper, lower) in a table."""
    if kind == "PillarDown":
        if upper == AIR:
            return 0  # nothing stands on the ground row's hidden feet
        if upper == PIPE and lower == PIPE:
            return PILLAR_PIPE_TO_PIPE
        low = support_style(lower)
        if low in ("hammock", "swing"):
            low = "soft"
        return PILLARS[(support_style(upper), low)]
    # a ramp joins two diagonal neighbours when both have a flat top with room
    # for its ends (square board, fan shelf, play tube); never the ground row
    if upper in RAMP_PLATES and lower in RAMP_PLATES:
        return STAIR_L if kind == "StairL" else STAIR_R
    return 0


# ---------------------------------------------------------------- achievements

GEMS, COINS = 101, 1

# type -> [(target, reward kind, amount)] in rank order. An upgrade counts
# only from level 2 up (8, 28 and 128 copies of one item), so those chains
# stay short and pay more.
ACHIEVEMENTS = {
    1: [(50, COINS, 1000), (200, GEMS, 10), (500, GEMS, 15), (1000, GEMS, 20),
        (2500, GEMS, 30), (5000, GEMS, 40), (10000, GEMS, 50), (25000, GEMS, 80)],
    2: [(5, GEMS, 10), (8, GEMS, 15), (12, GEMS, 20), (16, GEMS, 30),
        (20, GEMS, 40), (25, GEMS, 50), (30, GEMS, 60), (40, GEMS, 100)],
    3: [(1, GEMS, 5), (3, GEMS, 10), (6, GEMS, 15), (10, GEMS, 20), (20, GEMS, 30), (30, GEMS, 50)],
    4: [(1, GEMS, 10), (3, GEMS, 15), (6, GEMS, 20), (10, GEMS, 30), (20, GEMS, 40), (30, GEMS, 60)],
    5: [(1, GEMS, 15), (2, GEMS, 20), (4, GEMS, 30), (8, GEMS, 40), (15, GEMS, 60), (25, GEMS, 80)],
    6: [(1, GEMS, 10), (3, GEMS, 15), (5, GEMS, 20), (8, GEMS, 30), (12, GEMS, 40), (20, GEMS, 60)],
    7: [(1, GEMS, 15), (2, GEMS, 20), (4, GEMS, 30), (6, GEMS, 40), (10, GEMS, 60), (15, GEMS, 80)],
    8: [(1, GEMS, 20), (2, GEMS, 30), (3, GEMS, 40), (5, GEMS, 60), (8, GEMS, 80), (12, GEMS, 100)],
    9: [(5, GEMS, 5), (20, GEMS, 10), (50, GEMS, 15), (100, GEMS, 20),
        (200, GEMS, 30), (500, GEMS, 40), (1000, GEMS, 50), (2000, GEMS, 80)],
    10: [(10, COINS, 1000), (50, GEMS, 10), (150, GEMS, 15), (400, GEMS, 20),
         (1000, GEMS, 30), (2500, GEMS, 40), (5000, GEMS, 50), (10000, GEMS, 80)],
    11: [(10, COINS, 1000), (50, GEMS, 10), (150, GEMS, 15), (400, GEMS, 20),
         (1000, GEMS, 30), (2500, GEMS, 40), (5000, GEMS, 50), (10000, GEMS, 80)],
}
