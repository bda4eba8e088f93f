#!/usr/bin/env python3
"""Fails when the committed table files differ from what make_tables.py writes.

The numbers live in the generator's modules; the JSON files are its output,
committed so the game and the checker read them directly. An edit made to a
JSON file by hand (or a generator change not run) shows up here.
"""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "bundles", "table"))


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "make_tables.py"), "--out", out], check=True,
                       stdout=subprocess.DEVNULL)
        stale = []
        for name in sorted(os.listdir(out)):
            committed = os.path.join(TABLES, name)
            if not os.path.exists(committed) or not filecmp.cmp(os.path.join(out, name), committed, shallow=False):
                stale.append(name)
        if stale:
            print("tables differ from make_tables.py's output (run tools/content_check/make_tables.py): "
                  + ", ".join(stale))
            return 1
    print("tables match make_tables.py")
    return 0


if __name__ == "__main__":
    sys.exit(main())
