#!/usr/bin/env python3
"""bundle_builder: generated placeholders never replace hand-made assets.

Usage: test_bundle_builder.py PATH_TO_BUNDLE_BUILDER
Runs the built tool on small source and generated folders and reads the
archive it writes.
"""

import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

BUILDER = None

# (what, source files, generated files, entries the bundle must hold with their bytes, entries it must not hold)
CASES = [
    ("a source in a folder replaces a generated picture and its sidecar",
     {"cats/Cat1_1.png": b"real"}, {"Cat1_1.png": b"fake", "Cat1_1.sprite.json": b"{}"},
     {"cats/Cat1_1.png": b"real"}, ["Cat1_1.png", "Cat1_1.sprite.json"]),
    ("the same entry path keeps the source",
     {"Touch.wav": b"real"}, {"Touch.wav": b"fake"}, {"Touch.wav": b"real"}, []),
    ("another kind of the same name replaces the placeholder",
     {"BoxCommon.json": b"{\"name\": \"real\"}"}, {"BoxCommon.png": b"fake"},
     {"BoxCommon.json": b"{\"name\": \"real\"}"}, ["BoxCommon.png"]),
    ("a source sidecar alone keeps the generated picture",
     {"Cat1_2.sprite.json": b"{\"pixelsPerUnit\": 50}"}, {"Cat1_2.png": b"fake", "Cat1_2.sprite.json": b"{}"},
     {"Cat1_2.png": b"fake", "Cat1_2.sprite.json": b"{\"pixelsPerUnit\": 50}"}, []),
    ("placeholders without a source go in, with their sidecars and folders",
     {}, {"stage_1.png": b"p", "stage_1.sprite.json": b"{}", "sub/pillar_1.png": b"q"},
     {"stage_1.png": b"p", "stage_1.sprite.json": b"{}", "sub/pillar_1.png": b"q"}, []),
    ("hidden generated files stay out",
     {}, {".stamp": b"x", "a.png": b"a"}, {"a.png": b"a"}, [".stamp"]),
]


def write(folder, files):
    for path, data in files.items():
        full = os.path.join(folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)


class GeneratedFolderTest(unittest.TestCase):
    def test_cases(self):
        for what, sources, generated, present, absent in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                src, gen, out = (os.path.join(root, n) for n in ("src", "gen", "bundle"))
                os.makedirs(src)
                os.makedirs(gen)
                write(src, sources)
                write(gen, generated)
                run = subprocess.run([BUILDER, "--output", out, "--folder", src, "--generated", gen],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                with zipfile.ZipFile(out) as z:
                    names = set(z.namelist())
                    for entry, data in present.items():
                        self.assertIn(entry, names)
                        self.assertEqual(z.read(entry), data, entry)
                    for entry in absent:
                        self.assertNotIn(entry, names)

    def test_missing_generated_folder_adds_nothing(self):
        with tempfile.TemporaryDirectory() as root:
            out = os.path.join(root, "bundle")
            run = subprocess.run([BUILDER, "--output", out, "--generated", os.path.join(root, "none")],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            with zipfile.ZipFile(out) as z:
                self.assertEqual(z.namelist(), [])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    BUILDER = sys.argv.pop(1)
    unittest.main()
