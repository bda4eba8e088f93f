"""The platform tower of stage 1: which platform each player level adds.

Columns stand two grid units apart (x = 2, 4, ... 12), rows two units apart
(y = 0 is the ground row, hidden under the wooden floor; its Air platforms
are the feet of the pillars of row 2). The tower starts as a 3 x 2 block,
grows upward while the camera zooms out, gains a column on the right at the
levels where the view shifts left by one grid unit (8, 16 and 26) and ends
at level 35 with 46 platforms, 40 of them places for cats.
"""

# (player level, x, y, platform id); ground-row entries come first in a level.
# Square and fan boards sit on two zig-zag paths (left: (2,2) (4,4) (6,6)
# (4,8) (2,10) (4,12) (6,14); right: (8,2) (10,4) (12,6) (10,8) (8,10)
# (10,12) (8,14)) so that ramps join them; every other place is a cushion,
# which takes pillars only. The first six places hold the tutorial's boxes
# at (4, 4) and (6, 4); the seventh, (4, 6), is the editor tutorial's.
PLAN = [
    (1, 2, 0, "PF_Ground"), (1, 4, 0, "PF_Ground"), (1, 6, 0, "PF_Ground"),
    (1, 2, 2, "PF_Square"), (1, 4, 2, "PF_Circle"), (1, 6, 2, "PF_Circle_Bell"),
    (1, 2, 4, "PF_Circle"), (1, 4, 4, "PF_Square_Wool"), (1, 6, 4, "PF_Circle"),
    (2, 4, 6, "PF_Circle_Bell"),
    (3, 2, 6, "PF_Circle"),
    (4, 6, 6, "PF_Square"),
    (5, 4, 8, "PF_Fan_Ball"),
    (6, 2, 8, "PF_Circle"),
    (7, 6, 8, "PF_Circle_Bell"),
    (8, 8, 0, "PF_Ground"), (8, 8, 2, "PF_Square"),
    (9, 8, 4, "PF_Circle"),
    (10, 8, 6, "PF_Circle"),
    (11, 8, 8, "PF_Circle_Bell"),
    (12, 4, 10, "PF_Circle"),
    (13, 6, 10, "PF_Circle_Bell"),
    (14, 2, 10, "PF_Fan"),
    (15, 8, 10, "PF_Square"),
    (16, 10, 0, "PF_Ground"), (16, 10, 2, "PF_Circle"),
    (17, 10, 4, "PF_Square_Wool"),
    (18, 10, 6, "PF_Circle"),
    (19, 10, 8, "PF_Fan"),
    (20, 10, 10, "PF_Circle_Bell"),
    (21, 4, 12, "PF_Square"),
    (22, 6, 12, "PF_Circle"),
    (23, 8, 12, "PF_Circle_Bell"),
    (24, 2, 12, "PF_Circle"),
    (25, 10, 12, "PF_Square"),
    (26, 12, 0, "PF_Ground"), (26, 12, 2, "PF_Circle"),
    (27, 12, 4, "PF_Circle_Bell"),
    (28, 12, 6, "PF_Fan_Ball"),
    (29, 12, 8, "PF_Circle"),
    (30, 12, 10, "PF_Circle"),
    (31, 12, 12, "PF_Circle_Bell"),
    (32, 6, 14, "PF_Square"),
    (33, 8, 14, "PF_Square_Wool"),
    (34, 4, 14, "PF_Circle"),
    (35, 10, 14, "PF_Circle_Bell"),
]

MAX_PLATFORMS = 46


def cat_places(player_level):
    """Platforms that can hold a cat (y > 0) once the player has this level."""
    return sum(1 for lv, _x, y, _p in PLAN if lv <= player_level and y > 0)
