#!/usr/bin/env python3
"""check_assets.py: a complete set of bundles passes, and each kind of gap is reported."""

import json
import os
import sys
import tempfile
import unittest
import zipfile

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

    def test_asset_name_rules(self):
        cases = [("a/b/Cat1_1.png", "Cat1_1"), ("x.sprite.json", None), ("Stage1.wav", "Stage1"),
                 (".gitkeep", None), ("dir/", None), ("noext", "noext"), ("v.1.json", "v.1")]
        for entry, name in cases:
            with self.subTest(entry):
                self.assertEqual(check_assets.asset_name(entry), name)


if __name__ == "__main__":
    unittest.main()
