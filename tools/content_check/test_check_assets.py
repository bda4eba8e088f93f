#!/usr/bin/env python3
"""check_assets.py: a complete set of bundles passes, and each kind of gap is reported."""

import json
import os
import struct
import sys
import tempfile
import unittest
import zipfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_names  # noqa: E402
import check_assets  # noqa: E402

TABLES = {
    "CatTable": {"Cat1_1": {"Asset": "Cat1_1", "Photo": "01"}},
    "ItemTable": {"11011": {}},
    "PlateTable": {"0": {"SpriteCount": 0}, "4": {"SpriteCount": 2}},
    "PillarDownTable": {"Circle": {"Air": "1", "Circle": "x"}},
    "StairLTable": {"Square": {"Square": "21"}},
    "StairRTable": {"Square": {"Square": "0"}},
    "AchievementTable": {"ACH01_1": {"Rank": 1}},
}


ICON = 128


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def _filtered(kind, line, prior, bpp):
    out = bytearray(len(line))
    for i, x in enumerate(line):
        a = line[i - bpp] if i >= bpp else 0
        b = prior[i]
        c = prior[i - bpp] if i >= bpp else 0
        guess = [0, a, b, (a + b) // 2, _paeth(a, b, c)][kind]
        out[i] = (x - guess) & 0xFF
    return bytes([kind]) + bytes(out)


def png(alpha, size=ICON, colour=6, filters=(0,), depth=8, interlace=0):
    """A PNG of size x size whose pixel (x, y) has alpha(x, y); its rows use `filters` in turn."""
    samples = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    raw, prior = b"", bytes(size * samples)
    for y in range(size):
        line = bytearray()
        for x in range(size):
            a = alpha(x, y)
            line += {0: bytes([x % 256]), 2: bytes([x % 256, y % 256, 90]), 4: bytes([x % 256, a]),
                     6: bytes([(x * 3) % 256, y % 256, 200, a])}[colour]
        raw += _filtered(filters[y % len(filters)], bytes(line), prior, samples)
        prior = bytes(line)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", size, size, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def in_badge(x, y):
    return (x - 109) ** 2 + (y - 109) ** 2 <= 18 ** 2


def drawn_icon(x, y):
    """A part in the middle and its rank badge, as the art generator draws item icons."""
    return 255 if (x - 60) ** 2 + (y - 60) ** 2 <= 35 ** 2 or in_badge(x, y) else 0


def badge_only(x, y):
    return 255 if in_badge(x, y) else 0


def thin_ring(x, y):
    """A thin outline only (about 4 % of the icon), like the slimmest parts."""
    return 255 if 27 ** 2 <= (x - 60) ** 2 + (y - 60) ** 2 <= 30 ** 2 or in_badge(x, y) else 0


def faint_wash(x, y):
    return 255 if in_badge(x, y) else 60


def figure(clips, children, animator=False):
    parts = [{"name": n, "components": [{"type": "SpriteRenderer", "sprite": "catsprite/Cat1_1"}]} for n in children]
    if animator:
        comp = {"type": "Animator", "clips": [],
                "controller": {"states": [{"name": c, "clip": c} for c in clips]}}
    else:
        comp = {"type": "SkeletonAnimation", "clips": [{"name": c, "tracks": []} for c in clips]}
    return {"name": "F", "components": [comp], "children": parts}


def complete_set():
    """bundle -> {entry path: bytes} holding every expected asset, figures done properly."""
    with tempfile.TemporaryDirectory() as tables:
        write_tables(tables)
        wanted = asset_names.expected(tables)
    bundles = {b: {n + ".png": b"png" for n in names} for b, names in wanted.items()}
    for item in TABLES["ItemTable"]:
        bundles["itemsprite"][item + ".png"] = png(drawn_icon, filters=(0, 1, 2, 3, 4))
    rules = {key: rule for key, rule in asset_names.FIGURES.items()}
    for (bundle, name), (clips, children) in rules.items():
        for n in ([name] if name else sorted(wanted[bundle])):
            bundles[bundle].pop(n + ".png", None)
            text = figure(clips, ["Body"] + children, animator=(bundle == "other"))
            bundles[bundle][n + ".json"] = json.dumps(text).encode()
    for n in asset_names.FIXED["particle"]:
        bundles["particle"].pop(n + ".png")
        bundles["particle"][n + ".json"] = json.dumps(
            {"name": n, "components": [{"type": "ParticleRenderer", "sprite": "particle/fx"}]}).encode()
    bundles["particle"]["fx.png"] = b"png"
    return bundles


def write_tables(folder):
    for name, rows in TABLES.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(rows, f)


def drop(bundle, entry):
    return lambda b: b[bundle].pop(entry)


def replace(bundle, entry, value):
    def change(b):
        b[bundle][entry] = value
    return change


def move(bundle, entry, to):
    def change(b):
        b[bundle][to] = b[bundle].pop(entry)
    return change


CASES = [
    # (what, change to the complete set, expected problem text or None for a pass)
    ("complete set", lambda b: None, None),
    ("a sound", drop("sound", "Touch.png"), "sound: 1 missing: Touch"),
    ("a table-derived plate layer", drop("plate", "stage_4_1.png"), "plate: 1 missing: stage_4_1"),
    ("the stair of a stair table", drop("connector", "stair.png"), "connector: 1 missing: stair"),
    ("an entry in a folder counts by its file name", move("catsprite", "Cat1_1.png", "cats/Cat1_1.png"), None),
    ("a sidecar alone is no picture",
     move("catsprite", "Cat1_1_Head.png", "Cat1_1_Head.sprite.json"), "catsprite: 1 missing: Cat1_1_Head"),
    ("a clip of a cat figure", replace("cat1", "Cat1_1.json", json.dumps(figure(["Idle"], ["i_1", "i_2", "i_3"]))),
     "cat1/Cat1_1: no clip or state Speedup"),
    ("a decoration child", replace("cat1_ui", "Cat1_1.json", json.dumps(figure(["Idle", "Speedup"], ["i_1", "i_3"]))),
     "cat1_ui/Cat1_1: no child whose name contains i_2"),
    ("an animator state", replace("other", "FingerClick.json", json.dumps(figure(["Click"], [], animator=True))),
     "other/FingerClick: no clip or state Drag"),
    ("a sprite a figure shows", drop("catsprite", "Cat1_1.png"), "shows catsprite/Cat1_1, which no bundle has"),
    ("a sprite a particle shows", drop("particle", "fx.png"), "shows particle/fx, which no bundle has"),
    ("a whole bundle", lambda b: b.pop("photo"), "photo: the bundle is not built"),
    ("an item icon with only its rank badge", replace("itemsprite", "11011.png", png(badge_only)),
     "itemsprite/11011: the icon is almost empty"),
    ("an item icon with only a faint wash", replace("itemsprite", "11011.png", png(faint_wash)),
     "itemsprite/11011: the icon is almost empty"),
    ("a thin part is enough", replace("itemsprite", "11011.png", png(thin_ring)), None),
    ("an item icon without alpha is all drawn", replace("itemsprite", "11011.png", png(badge_only, colour=2)),
     None),
    ("an item icon that is no PNG", replace("itemsprite", "11011.png", b"png"),
     "itemsprite/11011: the icon is no readable 8-bit PNG"),
    ("a 16-bit item icon", replace("itemsprite", "11011.png", png(drawn_icon, size=8, colour=0, depth=16)),
     "itemsprite/11011: the icon is no readable 8-bit PNG"),
    ("a sprite that is no item icon is not measured", replace("itemsprite", "Edit_Head.png", png(badge_only)),
     None),
]


class CheckAssetsTest(unittest.TestCase):
    def test_cases(self):
        for what, change, problem in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                tables = os.path.join(root, "tables")
                out = os.path.join(root, "APKAssets")
                os.makedirs(tables)
                os.makedirs(out)
                write_tables(tables)
                bundles = complete_set()
                change(bundles)
                for bundle, entries in bundles.items():
                    with zipfile.ZipFile(os.path.join(out, bundle), "w") as z:
                        for entry, data in entries.items():
                            z.writestr(entry, data)
                problems = check_assets.check(out, tables)
                if problem is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(problem in p for p in problems), problems)

    def test_png_alpha_reads_every_filter_and_colour_type(self):
        def pattern(x, y):
            return (x * 37 + y * 11) % 256
        for colour, filters in [(6, (0,)), (6, (1,)), (6, (2,)), (6, (3,)), (6, (4,)), (6, (4, 3, 2, 1, 0)),
                                (4, (4, 1, 3)), (2, (4, 2))]:
            with self.subTest(colour=colour, filters=filters):
                width, height, rows = check_assets.png_alpha(png(pattern, size=17, colour=colour,
                                                                 filters=filters))
                self.assertEqual((width, height), (17, 17))
                want = [bytes(pattern(x, y) if colour in (4, 6) else 255 for x in range(17)) for y in range(17)]
                self.assertEqual(rows, want)

    def test_png_alpha_refuses_what_it_cannot_read(self):
        good = png(drawn_icon, size=8)
        cases = [("not a PNG", b"GIF89a"), ("interlaced", png(drawn_icon, size=8, interlace=1)),
                 ("16 bits", png(drawn_icon, size=8, colour=6, depth=16)), ("truncated", good[:45])]
        for what, data in cases:
            with self.subTest(what):
                self.assertIsNone(check_assets.png_alpha(data))

    def test_asset_name_rules(self):
        cases = [("a/b/Cat1_1.png", "Cat1_1"), ("x.sprite.json", None), ("Stage1.wav", "Stage1"),
                 (".gitkeep", None), ("dir/", None), ("noext", "noext"), ("v.1.json", "v.1")]
        for entry, name in cases:
            with self.subTest(entry):
                self.assertEqual(check_assets.asset_name(entry), name)


if __name__ == "__main__":
    unittest.main()
