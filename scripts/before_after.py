#!/usr/bin/env python3
"""Before/after crops of the stage: each row of a table is drawn headless by two builds of the app
and cut to one stage rectangle, the old build's picture on the left, the new one's on the right.

    python3 scripts/before_after.py --before TREE [--after TREE] [--build] [--only NAME ...]

TREE is a checkout with its app built in TREE/build/beltsim (`--build` builds it first). The table
is docs/before-after/table.txt; the pictures and their index go beside it.

The table is an INI file, one section per picture (the section's name is the file's name):

    [03-revolve-held]
    what = REVOLVE at rest and held down
    rect = 500 600 280 110
    script = ${setup:magnum}
    then =
        press revolveOn
        wait 300

`what` is the picture's line in the index, `rect` the stage rectangle x y w h, `script` the runner
script of the first state. `then`, if given, makes a second state: the first state's script
followed by these lines, drawn as a second row below the first; `second` instead gives the second
state a script of its own, and `then.rect` a rectangle of its own (`then2` to `then4`, and
`second2`..., give more states, each a row further down). Any of these may have a variant for one
build (`script.before`, `rect.after`, ...) where the two apps differ (a clip renamed, a
popup moved); crops of different sizes are padded with grey. `${section:key}` pastes a value from
another section (a [setup] section holds common openings). `runs = N` draws each state N times
with each build and shows each different look it gets (up to three) as a row of its own. Pure standard library: PNG is read and
written here with zlib.
"""
import argparse
import configparser
import itertools
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "docs", "before-after")
TABLE = os.path.join(OUT_DIR, "table.txt")
GAP = 12
MAX_LOOKS = 3  # looks shown of a state that draws differently from run to run
GREY = (128, 128, 128)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


# --- PNG --------------------------------------------------------------------------------------

def _chunks(data):
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _unfilter(kind, line, prev, bpp):
    """One scanline's bytes with its filter undone; `prev` is the row above (unfiltered)."""
    if kind == 0:
        return bytearray(line)
    out = bytearray(line)
    n = len(out)
    if kind == 1:  # Sub: a running sum per channel, done by accumulate for speed
        for c in range(bpp):
            out[c::bpp] = bytes(map((255).__and__, itertools.accumulate(line[c::bpp])))
        return out
    if kind == 2:  # Up
        return bytearray((a + b) & 255 for a, b in zip(line, prev))
    for i in range(n):
        left = out[i - bpp] if i >= bpp else 0
        up = prev[i]
        if kind == 3:  # Average
            out[i] = (out[i] + ((left + up) >> 1)) & 255
        elif kind == 4:  # Paeth
            corner = prev[i - bpp] if i >= bpp else 0
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
            out[i] = (out[i] + pred) & 255
        else:
            raise ValueError("unknown PNG filter %d" % kind)
    return out


def read_png_rect(path, x, y, w, h):
    """The RGB pixels of one rectangle of an 8-bit RGB or RGBA, non-interlaced PNG, as a list of
    rows (bytes, 3 per pixel). Only the rows the rectangle needs are unfiltered."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("%s is not a PNG" % path)
    idat = []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB/RGBA non-interlaced pictures are read" % path)
    if x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
        raise ValueError("rectangle %d,%d,%d,%d lies outside the %dx%d picture" % (x, y, w, h, width, height))
    bpp = 3 if colour == 2 else 4
    stride = width * bpp + 1
    raw = zlib.decompress(b"".join(idat))
    # Start at the last row at or above the rectangle that needs no row above it.
    start = y
    while start > 0 and raw[start * stride] in (2, 3, 4):
        start -= 1
    prev = bytearray(width * bpp)
    rows = []
    for r in range(start, y + h):
        line = raw[r * stride + 1:(r + 1) * stride]
        prev = _unfilter(raw[r * stride], line, prev, bpp)
        if r >= y:
            part = prev[x * bpp:(x + w) * bpp]
            if bpp == 4:
                part = bytearray(b for i, b in enumerate(part) if i % 4 != 3)
            rows.append(bytes(part))
    return rows


def _paeth_filter(line, prev, bpp):
    out = bytearray(len(line))
    for i, v in enumerate(line):
        left = line[i - bpp] if i >= bpp else 0
        up = prev[i]
        corner = prev[i - bpp] if i >= bpp else 0
        p = left + up - corner
        pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
        pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
        out[i] = (v - pred) & 255
    return out


def write_png(path, rows):
    """Writes RGB rows (3 bytes a pixel) as a PNG, each row with the filter that leaves the
    smallest sum, compressed hard: the pictures are kept in the repository."""
    width, height = len(rows[0]) // 3, len(rows)
    body = bytearray()
    prev = bytes(width * 3)
    for line in rows:
        options = [
            (0, line),
            (1, bytes((v - (line[i - 3] if i >= 3 else 0)) & 255 for i, v in enumerate(line))),
            (2, bytes((v - u) & 255 for v, u in zip(line, prev))),
            (4, _paeth_filter(line, prev, 3)),
        ]
        kind, filtered = min(options, key=lambda o: sum(b if b < 128 else 256 - b for b in o[1]))
        body.append(kind)
        body += filtered
        prev = line

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(body), 9)) + chunk(b"IEND", b"")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(png)
    os.replace(tmp, path)


# --- pictures ---------------------------------------------------------------------------------

def shoot(tree, script, png):
    """Draws the final state of a runner script with the app built in `tree`. A build reads the
    assets and sounds of its own tree by the paths built into it; it is run from its tree too."""
    binary = os.path.join(tree, "build", "beltsim")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script.strip() + "\n")
        name = f.name
    try:
        run = subprocess.run([binary, "--headless", "--script", name, "--screenshot", png], cwd=tree,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    finally:
        os.unlink(name)
    if run.returncode != 0:
        raise RuntimeError("%s exited %d: %s" % (binary, run.returncode, run.stderr.strip()))


def script_lines(value):
    return "\n".join(line.strip() for line in value.strip().splitlines() if line.strip())


def variant(row, key, side):
    return row.get("%s.%s" % (key, side), row.get(key, ""))


def pad(rows, w, h):
    """Crop rows grown to w x h with grey, the picture kept at the top left."""
    rows = [r + bytes(GREY) * (w - len(r) // 3) for r in rows]
    return rows + [bytes(GREY) * w] * (h - len(rows))


def side_by_side(states):
    """Rows of pictures: each state a row, before left of after, grey between them. Crops of
    different sizes are grown with grey: to the widest of all, and to the taller of their row."""
    w = max(len(c[0]) // 3 for state in states for c in state)
    gap_px = bytes(GREY) * GAP
    full = bytes(GREY) * (2 * w + GAP)
    out = []
    for n, (before, after) in enumerate(states):
        h = max(len(before), len(after))
        if n:
            out += [full] * GAP
        out += [b + gap_px + a for b, a in zip(pad(before, w, h), pad(after, w, h))]
    return out


def rect_of(row, key, side):
    value = variant(row, key, side) or variant(row, "rect", side)
    x, y, w, h = (int(v) for v in value.replace(",", " ").split())
    return x, y, w, h


def make(name, row, trees, shots):
    """One picture: the first state, then each later state (`then`/`second`, `then2`/`second2`,
    ...) as a row below it."""
    def given(key):
        return any(k == key or k.startswith(key + ".") for k in row)

    states = [("", "rect", "")]
    for n in ("", "2", "3", "4"):
        if given("then" + n) or given("second" + n):
            states.append(("then" + n, "then%s.rect" % n, "second" + n))
    runs = int(row.get("runs", "1"))
    pictures = []
    with tempfile.TemporaryDirectory() as tmp:
        for k, (then, rect, second) in enumerate(states):
            looks = []
            for side, tree in trees:
                script = script_lines(variant(row, "script", side))
                if k:
                    own = script_lines(variant(row, second, side))
                    script = own or script + "\n" + script_lines(variant(row, then, side))
                # A state drawn differently from run to run shows each of its looks, the
                # commonest first.
                seen = {}
                for run in range(runs):
                    png = os.path.join(shots or tmp, "%s-%d-%s-%d.png" % (name, k + 1, side, run + 1))
                    shoot(tree, script, png)
                    crop = read_png_rect(png, *rect_of(row, rect, side))
                    seen.setdefault(b"".join(crop), [0, run, crop])[0] += 1
                ordered = sorted(seen.values(), key=lambda v: (-v[0], v[1]))
                looks.append([crop for _, _, crop in ordered[:MAX_LOOKS]])
            for n in range(max(len(side_looks) for side_looks in looks)):
                pictures.append(tuple(side_looks[n] if n < len(side_looks) else
                                      [b""] * len(side_looks[0]) for side_looks in looks))
    write_png(os.path.join(OUT_DIR, name + ".png"), side_by_side(pictures))
    return len(pictures)


def write_index(table):
    lines = ["# Before and after", "",
             "Each picture shows one part of the stage as the app drew it before (left) and as it",
             "draws it now (right). Where a picture has more than one row, each row is one state, in",
             "the order its line names them, the first on top.", ""]
    for name in table.sections():
        if name == "setup":
            continue
        what = " ".join(table[name]["what"].split())
        lines.append("- [%s.png](%s.png): %s" % (name, name, what))
    with open(os.path.join(OUT_DIR, "index.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--before", required=True, help="checkout of the old app")
    ap.add_argument("--after", default=ROOT, help="checkout of the new app (default: this one)")
    ap.add_argument("--build", action="store_true", help="build the app in both checkouts first")
    ap.add_argument("--only", nargs="*", default=[], help="make only these pictures")
    ap.add_argument("--shots", help="keep the whole screenshots in this folder")
    args = ap.parse_args()
    trees = [("before", os.path.abspath(args.before)), ("after", os.path.abspath(args.after))]
    if args.build:
        for _, tree in trees:
            subprocess.run(["bash", "scripts/build.sh", "default", "beltsim"], cwd=tree, check=True,
                           stdout=subprocess.DEVNULL)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    table = configparser.ConfigParser(interpolation=configparser.ExtendedInterpolation(),
                                      inline_comment_prefixes=None, comment_prefixes=(";",))
    table.optionxform = str
    table.read(TABLE)
    failed = 0
    for name in table.sections():
        if name == "setup" or (args.only and name not in args.only):
            continue
        try:
            n = make(name, table[name], trees, args.shots)
            print("%s.png (%d row%s)" % (name, n, "s" if n > 1 else ""))
        except (RuntimeError, ValueError, KeyError) as e:
            failed += 1
            print("%s: %s" % (name, e), file=sys.stderr)
    write_index(table)
    if not args.only:  # a picture whose row is gone goes too
        rows = set(table.sections())
        for f in os.listdir(OUT_DIR):
            if f.endswith(".png") and f[:-4] not in rows:
                os.unlink(os.path.join(OUT_DIR, f))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
