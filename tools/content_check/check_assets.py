#!/usr/bin/env python3
"""Checks that the built bundles hold every asset the game loads by name.

Reads the bundle archives (zip files named by the bundle, in APKAssets/) and
compares them with asset_names.expected(): every name must be there, as the
game finds it (the file name without folders and extension; a sprite
sidecar "x.sprite.json" is not an asset). Animated templates must also
have their clips or animator states and their decoration children, and
every "bundle/asset" sprite they or any particle template name must exist.
Every item icon must show its item: an icon drawn almost only in its rank
badge corner (the lower-right) is reported, as is one that is no readable
PNG.

Usage: check_assets.py [--bundles DIR] [--tables DIR]
  --bundles  the built bundle folder (default: build/h-assets/bin/APKAssets of this repo)
  --tables   the table folder (default: assets/bundles/table of this repo)
Exit code 0 when nothing is missing.
"""

import json
import os
import re
import struct
import sys
import zipfile
import zlib

import asset_names

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_TABLES = os.path.join(ROOT, "assets", "bundles", "table")
DEFAULT_BUNDLES = os.path.join(ROOT, "build", "h-assets", "bin", "APKAssets")
SIDECAR = ".sprite.json"
ICON_BUNDLE = "itemsprite"
# Item icons carry their rank badge in the lower-right corner, inside this share of each side.
BADGE_CORNER = 0.3
# Least share of an icon's pixels, outside the badge corner, that must be opaque: the thinnest real
# parts (a monocle) cover about 3 %, an icon whose drawing went missing covers none.
MIN_DRAWN_SHARE = 0.02
OPAQUE = 128
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# PNG colour type -> (samples per pixel, index of the alpha sample or None when it has none)
PNG_LAYOUTS = {0: (1, None), 2: (3, None), 4: (2, 1), 6: (4, 3)}


def asset_name(entry):
    """The name the game finds an entry by; None for sidecars, folders and hidden files."""
    if entry.endswith("/") or entry.endswith(SIDECAR):
        return None
    base = entry.rsplit("/", 1)[-1]
    if base.startswith("."):
        return None
    return base.rsplit(".", 1)[0] if "." in base[1:] else base


def read_bundle(path):
    """name -> entry path (the entry a bundle gives: the first in path order)."""
    names = {}
    with zipfile.ZipFile(path) as z:
        for entry in sorted(z.namelist()):
            name = asset_name(entry)
            if name is not None and name not in names:
                names[name] = entry
    return names


def read_entry(path, entry):
    with zipfile.ZipFile(path) as z:
        return z.read(entry)


def _unfilter(kind, line, prior, bpp):
    """Undoes one PNG row filter in place; False for an unknown filter."""
    n = len(line)
    if kind == 1:
        for i in range(bpp, n):
            line[i] = (line[i] + line[i - bpp]) & 0xFF
    elif kind == 2:
        line[:] = bytes((a + b) & 0xFF for a, b in zip(line, prior))
    elif kind == 3:
        for i in range(n):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + prior[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(n):
            a = line[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
    elif kind != 0:
        return False
    return True


def png_alpha(data):
    """(width, height, rows of alpha bytes) of an 8-bit, non-interlaced PNG; None for anything else."""
    if not data.startswith(PNG_SIGNATURE):
        return None
    pos, header, idat = len(PNG_SIGNATURE), None, []
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR" and length == 13:
            header = struct.unpack(">IIBBBBB", data[pos + 8:pos + 21])
        elif kind == b"IDAT":
            idat.append(data[pos + 8:pos + 8 + length])
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        return None
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour not in PNG_LAYOUTS or width == 0 or height == 0:
        return None
    samples, alpha_at = PNG_LAYOUTS[colour]
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error:
        return None
    stride = width * samples
    if len(raw) < height * (stride + 1):
        return None
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = bytearray(raw[start + 1:start + 1 + stride])
        if not _unfilter(raw[start], line, prior, samples):
            return None
        rows.append(bytes(line[alpha_at::samples]) if alpha_at is not None else b"\xff" * width)
        prior = line
    return width, height, rows


def drawn_share(width, height, rows):
    """Share of the picture's pixels that are opaque and outside the lower-right badge corner."""
    corner_x, corner_y = int(width * (1 - BADGE_CORNER)), int(height * (1 - BADGE_CORNER))
    drawn = 0
    for y, row in enumerate(rows):
        limit = corner_x if y >= corner_y else width
        drawn += sum(1 for a in row[:limit] if a >= OPAQUE)
    return drawn / float(width * height)


def icon_problems(bundle_dir, names, items):
    """Item icons that are no readable PNG or show almost nothing outside their rank badge."""
    problems = []
    path = os.path.join(bundle_dir, ICON_BUNDLE)
    for item in sorted(items):
        entry = names.get(item)
        if entry is None or not entry.lower().endswith(".png"):
            continue  # reported as missing, or a hand-made asset of another kind
        picture = png_alpha(read_entry(path, entry))
        if picture is None:
            problems.append("%s/%s: the icon is no readable 8-bit PNG" % (ICON_BUNDLE, item))
            continue
        share = drawn_share(*picture)
        if share < MIN_DRAWN_SHARE:
            problems.append("%s/%s: the icon is almost empty: %.1f %% of it is drawn outside the rank badge "
                            "corner (at least %.0f %% expected)" % (ICON_BUNDLE, item, 100 * share,
                                                                    100 * MIN_DRAWN_SHARE))
    return problems


def read_json(path, entry):
    with zipfile.ZipFile(path) as z:
        text = z.read(entry).decode("utf-8")
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    return json.loads(text)


def walk(node):
    yield node
    for child in node.get("children", []) if isinstance(node, dict) else []:
        yield from walk(child)


def animation_names(template):
    """Clip names of SkeletonAnimation components and state names of Animator controllers."""
    found = set()
    for node in walk(template):
        for c in node.get("components", []):
            if c.get("type") == "SkeletonAnimation":
                found.update(clip.get("name") for clip in c.get("clips", []))
            elif c.get("type") == "Animator":
                found.update(s.get("name") for s in c.get("controller", {}).get("states", []))
    return found


def sprite_refs(template):
    """Every "bundle/asset" a template shows: sprite fields and sprite keys of clips."""
    refs = set()
    for node in walk(template):
        for c in node.get("components", []):
            if isinstance(c.get("sprite"), str):
                refs.add(c["sprite"])
            for clip in c.get("clips", []):
                for track in clip.get("tracks", []):
                    refs.update(key[1] for key in track.get("sprites", []))
    return refs


def check(bundle_dir, table_dir):
    problems = []
    wanted = asset_names.expected(table_dir)
    contents = {}
    for bundle in sorted(set(wanted) | {b for b, _ in asset_names.FIGURES}):
        path = os.path.join(bundle_dir, bundle)
        if not os.path.isfile(path):
            problems.append("%s: the bundle is not built (%s)" % (bundle, path))
            continue
        try:
            contents[bundle] = read_bundle(path)
        except zipfile.BadZipFile:
            problems.append("%s: not a zip archive" % bundle)
    for bundle, names in sorted(wanted.items()):
        if bundle in contents:
            missing = sorted(names - set(contents[bundle]))
            if missing:
                problems.append("%s: %d missing: %s" % (bundle, len(missing), " ".join(missing)))
    if ICON_BUNDLE in contents:
        problems += icon_problems(bundle_dir, contents[ICON_BUNDLE], asset_names.items(table_dir))

    def bundle_has(ref):
        bundle, _, name = ref.partition("/")
        if bundle not in contents:
            try:
                contents[bundle] = read_bundle(os.path.join(bundle_dir, bundle))
            except (OSError, zipfile.BadZipFile):
                contents[bundle] = {}
        return name in contents[bundle]

    templates = []
    for (bundle, name), rule in sorted(asset_names.FIGURES.items(), key=lambda kv: (kv[0][0], kv[0][1] or "")):
        if bundle not in contents:
            continue
        names = sorted(wanted.get(bundle, set())) if name is None else [name]
        templates += [(bundle, n, rule) for n in names]
    templates += [("particle", n, None) for n in asset_names.FIXED["particle"]]
    # The hand-made interface templates are checked for the kit sprites they show when they are built.
    templates += [(b, n, None) for b, n in asset_names.STYLED_TEMPLATES if bundle_has(b + "/" + n)]
    for bundle, name, rule in templates:
        entry = contents.get(bundle, {}).get(name)
        if entry is None or not entry.endswith(".json"):
            continue  # reported as missing above, or a hand-made asset of another kind
        try:
            template = read_json(os.path.join(bundle_dir, bundle), entry)
        except ValueError as e:
            problems.append("%s/%s: does not read as JSON: %s" % (bundle, name, e))
            continue
        if rule:
            clips, children = rule
            have = animation_names(template)
            lacking = [c for c in clips if c not in have]
            if lacking:
                problems.append("%s/%s: no clip or state %s" % (bundle, name, ", ".join(lacking)))
            child_names = [n.get("name", "") for n in walk(template)][1:]
            for part in children:
                if not any(part in n for n in child_names):
                    problems.append("%s/%s: no child whose name contains %s" % (bundle, name, part))
        for ref in sorted(sprite_refs(template)):
            if not bundle_has(ref):
                problems.append("%s/%s: shows %s, which no bundle has" % (bundle, name, ref))
    return problems


def main(argv):
    bundle_dir, table_dir = DEFAULT_BUNDLES, DEFAULT_TABLES
    i = 0
    while i < len(argv):
        if argv[i] in ("--bundles", "--tables") and i + 1 < len(argv):
            if argv[i] == "--bundles":
                bundle_dir = argv[i + 1]
            else:
                table_dir = argv[i + 1]
            i += 2
        else:
            print(__doc__)
            return 2
    problems = check(bundle_dir, table_dir)
    for p in problems:
        print("problem: " + p)
    total = sum(len(v) for v in asset_names.expected(table_dir).values())
    print("%d asset names checked in %s; %d problems" % (total, bundle_dir, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
