#!/usr/bin/env python3
"""Draws assets/art/*.svg: the pictures the clip library's looks name (see art_looks.py).

Reads every assets/library/*.json, and for each art file a look names draws it from the clip's
kind (belt, buckle, button, lamp, ...), its colours and its size. Families share one template
each and differ by colour and emblem. Only shapes SDL2_image's SVG reader draws are used: paths,
rects, circles, ellipses, linear and radial gradients, opacity.

    python3 scripts/gen_art.py           # writes the files, removes ones no look names
    python3 scripts/gen_art.py --check   # exits 1 when a committed file differs from a fresh one

--library and --out read another library and write another folder (scripts/regenerate.py --check).
"""
import argparse
import hashlib
import json
import math
import pathlib
import sys

import art_looks
import libgen

# Each picture says where it comes from, inside the root element where SVG readers skip it.
MARKER = "<!-- generated %s -->\n" % libgen.marker(__file__)


# ---- colours -------------------------------------------------------------------------------

def rgb(c, default="#808080"):
    c = c or default
    if not (c.startswith("#") and len(c) in (7, 9)):
        c = default
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def light(c, t):
    return hexc(mix(c, (255, 255, 255), t))


def dark(c, t):
    return hexc(mix(c, (0, 0, 0), t))


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pc(share):
    return f(share * 100) + "%"


# ---- an SVG being drawn ----------------------------------------------------------------------

class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0

    def _id(self):
        self.n += 1
        return "g%d" % self.n

    # Gradient geometry is a share of the shape's box, written in percent: SDL2_image's SVG reader
    # takes a bare 0..1 for user units, which squeezes the whole gradient into one pixel.
    def vgrad(self, top, bottom, mid=None, x2=0, y2=1):
        gid = self._id()
        stops = [(0, top)] + ([(0.5, mid)] if mid else []) + [(1, bottom)]
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>' %
                         (gid, pc(x2), pc(y2), s))
        return "url(#%s)" % gid

    def rgrad(self, inner, outer, inner_op=1.0, outer_op=1.0, cx=0.5, cy=0.5, r=0.5):
        gid = self._id()
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>' %
            (gid, pc(cx), pc(cy), pc(r), inner, f(inner_op), outer, f(outer_op)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, rx, fill, stroke=None, sw=0, op=1.0, dash=None):
        if dash:
            # SDL2_image's SVG reader reads memory it never set when it dashes a round rectangle,
            # so a dashed outline draws differently from run to run: its dashes are drawn here.
            if fill != "none":
                self.rect(x, y, w, h, rx, fill, op=op)
            on, off = (float(v) for v in dash.split())
            self.path(dashes(round_rect_outline(x, y, w, h, rx), on, off), stroke=stroke, sw=sw, op=op, cap="butt")
            return
        a = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (f(x), f(y), f(w), f(h), f(rx), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
        if op < 1:
            a += ' opacity="%s"' % f(op)
        self.add(a + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=0, op=1.0):
        a = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
        if op < 1:
            a += ' opacity="%s"' % f(op)
        self.add(a + "/>")

    def path(self, d, fill="none", stroke=None, sw=0, op=1.0, cap="round"):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"' % (stroke, f(sw), cap)
        if op < 1:
            a += ' opacity="%s"' % f(op)
        self.add(a + "/>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                '%s<defs>%s</defs>\n%s\n</svg>\n' % (f(self.w), f(self.h), f(self.w), f(self.h), MARKER,
                                                    "".join(self.defs), "\n".join(self.body)))


def poly(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"


def round_rect_outline(x, y, w, h, rx, steps=8):
    """The outline of a round-cornered rectangle as a closed list of points, clockwise from the
    top left corner's end; each corner is `steps` straight pieces."""
    rx = max(0.0, min(rx, w / 2, h / 2))
    pts = []
    for (cx, cy), start in (((x + w - rx, y + rx), -90), ((x + w - rx, y + h - rx), 0),
                            ((x + rx, y + h - rx), 90), ((x + rx, y + rx), 180)):
        for k in range(steps + 1):
            a = math.radians(start + 90.0 * k / steps)
            pts.append((cx + rx * math.cos(a), cy + rx * math.sin(a)))
    return pts + pts[:1]


def dashes(points, on, off):
    """Path data of dashes `on` long with gaps `off` long along a line through `points`."""
    d, pen, left, drawing = [], None, on, True
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        at = 0.0
        while length - at > 1e-9:
            step = min(left, length - at)
            t0, t1 = at / length, (at + step) / length
            a = (x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0)
            b = (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)
            if drawing:
                if pen is None:
                    d.append("M%s %s" % (f(a[0]), f(a[1])))
                d.append("L%s %s" % (f(b[0]), f(b[1])))
                pen = b
            at += step
            left -= step
            if left <= 1e-9:
                drawing = not drawing
                left = on if drawing else off
                pen = None
    return " ".join(d)


# ---- emblems: closed outlines in a box centred on (cx, cy) of radius r -------------------------

def star(cx, cy, r, n=5, inner=0.45, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + 180.0 * i / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def gear(cx, cy, r, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(360.0 * i / (teeth * 4))
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def bolt(cx, cy, r):
    p = [(0.15, -1), (-0.55, 0.1), (-0.05, 0.1), (-0.2, 1), (0.55, -0.15), (0.05, -0.15)]
    return poly([(cx + x * r, cy + y * r) for x, y in p])


def diamond(cx, cy, r):
    return poly([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)])


def hexagon(cx, cy, r):
    return poly([(cx + r * math.cos(math.radians(60 * i + 30)), cy + r * math.sin(math.radians(60 * i + 30)))
                 for i in range(6)])


def chevron(cx, cy, r):
    p = [(-1, -0.6), (0, 0.2), (1, -0.6), (1, 0), (0, 0.8), (-1, 0)]
    return poly([(cx + x * r, cy + y * r) for x, y in p])


def shield(cx, cy, r):
    return ("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" %
            (f(cx - r * 0.8), f(cy - r * 0.8), f(cx + r * 0.8), f(cy - r * 0.8), f(cx + r * 0.8), f(cy),
             f(cx + r * 0.7), f(cy + r * 0.7), f(cx), f(cy + r), f(cx - r * 0.7), f(cy + r * 0.7),
             f(cx - r * 0.8), f(cy)))


def ring(cx, cy, r):
    # Two circles, the inner one drawn the other way round, so nonzero fill leaves a hole.
    ri = r * 0.6
    return ("M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %s Z M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" %
            (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy),
             f(cx - ri), f(cy), f(ri), f(ri), f(cx + ri), f(cy), f(ri), f(ri), f(cx - ri), f(cy)))


def cross(cx, cy, r):
    t = r * 0.32
    return poly([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t),
                 (cx + t, cy + t), (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t),
                 (cx - r, cy - t), (cx - t, cy - t)])


def crescent(cx, cy, r):
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" %
            (f(cx + r * 0.3), f(cy - r * 0.95), f(r), f(r), f(cx + r * 0.3), f(cy + r * 0.95),
             f(r * 0.75), f(r * 0.75), f(cx + r * 0.3), f(cy - r * 0.95)))


EMBLEMS = [star, gear, bolt, diamond, hexagon, chevron, shield, ring, cross, crescent,
           lambda cx, cy, r: star(cx, cy, r, 8, 0.6), lambda cx, cy, r: star(cx, cy, r, 4, 0.35, -45)]


# Names whose hashed emblem would repeat a sibling's: the laser cards kekera and beroba hash
# alike, and each card carries an emblem of its own.
EMBLEM_CHOICE = {"kekera": ring}


def emblem_for(name):
    if name in EMBLEM_CHOICE:
        return EMBLEM_CHOICE[name]
    return EMBLEMS[int(hashlib.sha256(name.encode()).hexdigest(), 16) % len(EMBLEMS)]


def emblem_key(text, fallback):
    """A buckle's or core's emblem follows its printed name, so its menu tile shows the same."""
    key = "".join(ch for ch in (text or "").lower() if ch.isalnum())
    return key or fallback


# ---- shared parts ----------------------------------------------------------------------------

def radius(shape, w, h, k=0.2):
    if shape == "circle":
        return min(w, h) / 2
    if shape == "rect":
        return min(6.0, min(w, h) * 0.1)
    return min(24.0, min(w, h) * k)


def body(s, shape, x, y, w, h, fill, stroke=None, gloss=True, shadow=True):
    """A moulded plastic part: a soft shadow, a bevelled rim, a gradient face and a gloss."""
    c = rgb(fill)
    if shape == "circle":
        cx, cy, rx, ry = x + w / 2, y + h / 2, w / 2, h / 2
        if shadow:
            s.ellipse(cx, cy + ry * 0.06, rx * 0.98, ry * 0.96, "#000000", op=0.35)
        s.ellipse(cx, cy, rx * 0.96, ry * 0.93, s.vgrad(light(c, 0.35), dark(c, 0.45)))
        s.ellipse(cx, cy, rx * 0.84, ry * 0.81, s.vgrad(light(c, 0.15), dark(c, 0.2)),
                  stroke=hexc(rgb(stroke, light(c, 0.5))) if stroke else None, sw=max(1, min(w, h) * 0.02))
        if gloss:
            s.ellipse(cx, cy - ry * 0.4, rx * 0.55, ry * 0.28, s.vgrad("#ffffff", "#ffffff"), op=0.22)
        return
    r = radius(shape, w, h)
    sh = max(1.5, min(w, h) * 0.05)
    if shadow:
        s.rect(x + sh * 0.3, y + sh, w - sh * 0.6, h - sh, r, "#000000", op=0.35)
    s.rect(x, y, w, h - sh, r, s.vgrad(light(c, 0.4), dark(c, 0.45)))
    b = max(1.5, min(w, h) * 0.06)
    s.rect(x + b, y + b, w - 2 * b, h - sh - 2 * b, max(0, r - b), s.vgrad(light(c, 0.12), dark(c, 0.18)),
           stroke=hexc(rgb(stroke)) if stroke else None, sw=max(1, min(w, h) * 0.015))
    if gloss:
        s.rect(x + b * 1.6, y + b * 1.3, w - 3.2 * b, (h - sh) * 0.32, max(0, r - b * 1.5), "#ffffff", op=0.16)


def bolts(s, x, y, w, h, r):
    for bx, by in ((x + r * 2, y + r * 2), (x + w - r * 2, y + r * 2), (x + r * 2, y + h - r * 2),
                   (x + w - r * 2, y + h - r * 2)):
        s.ellipse(bx, by, r, r, s.vgrad("#f4f6fa", "#6a707e"), stroke="#3a3e48", sw=r * 0.2)
        s.path("M%s %s L%s %s" % (f(bx - r * 0.6), f(by), f(bx + r * 0.6), f(by)), stroke="#3a3e48", sw=r * 0.25)


# ---- kinds -----------------------------------------------------------------------------------

def draw_plastic(s, st, name, label):
    body(s, st.get("shape", "round"), 0, 0, s.w, s.h, st.get("fill"), st.get("stroke"))


def luma(c):
    """Relative luminance, 0 (black) to 1 (white), as contrast ratios take it."""
    lin = [(v / 255.0) / 12.92 if v <= 10 else ((v / 255.0 + 0.055) / 1.055) ** 2.4 for v in c]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def ink_on(c, t=0.7):
    """A tint of `c` that stands out on it: lighter on a dark ground, darker on a light one."""
    return light(c, t) if luma(c) < 0.3 else dark(c, t)


def tile_face(name, st):
    """The colour and emblem of what a tile picks: the buckle's (or card's, or item's) own look, so
    a tile reads as a miniature of it; the tile's own colour and name when it picks no clip."""
    face = art_looks.tile_face(name, CLASSES)
    if face is None:
        return rgb(st.get("fill")), emblem_for(emblem_key(st.get("text"), name))
    cls, label, emblem = face
    look = CLASSES[cls].get("look", {})
    shown = {**{k: v for k, v in look.items() if k != "labels"}, **look.get("labels", {}).get(label, {})}
    text = shown.get("text") if emblem == cls else CLASSES[emblem]["look"].get("text") if emblem else st.get("text")
    return rgb(shown.get("fill")), emblem_for(emblem_key(text, name))


def draw_tile(s, st, name, label):
    """A menu tile: a miniature of what it picks, in a frame of the tile's own colour. The face is
    that buckle's colour with its emblem drawn plainly, behind a name band across the middle, where
    the caption sits; the band is dark under light letters and light under dark ones. Lit, the
    frame takes the highlight colour and the face glows. Few shapes, filled: pages are drawn on
    their first show."""
    w, h = s.w, s.h
    frame = rgb(st.get("fill"))
    c, em = tile_face(name, st)
    lit = label == "active"
    r = radius(st.get("shape", "rect"), w, h, 0.16)
    # No drop shadow: on the dark tray it barely shows and costs a shape the size of the tile.
    s.rect(0, 0, w, h, r, s.vgrad(light(frame, 0.35), dark(frame, 0.45)))
    # The moulded face inside a chrome rim.
    b = max(4.0, min(w, h) * 0.07)
    fx, fy, fw, fh = b, b, w - 2 * b, h - 2 * b
    fr = max(2.0, r - b * 0.5)
    s.rect(fx, fy, fw, fh, fr, s.vgrad("#f2f4f8", "#5a606c", "#b4b8c4"))
    rim = max(2.0, b * 0.45)
    s.rect(fx + rim, fy + rim, fw - 2 * rim, fh - 2 * rim, max(1.0, fr - rim),
           s.vgrad(light(c, 0.05), dark(c, 0.45)))
    # A tile whose name is a caption of its own has its band where that caption stands and its
    # emblem above it; a core tile's band runs across the middle, under its emblem; otherwise the
    # band runs across the middle, over the emblem.
    name_box = next((c["rect"] for c in CLASSES.get(name, {}).get("children", []) if c["name"] == "caption"), None)
    if name_box:
        by, bh = name_box[1] + 2, name_box[3] - 4
        top = fy + rim
        cx, cy = w / 2, (top + by) / 2
        er = min(fw * 0.3, (by - top) * 0.46)
    elif name.startswith("CoreTile"):
        # A core's name plate runs across its middle, its emblem above it (as on the core itself);
        # the cracks of crack mode keep off that band.
        bh = h * 0.25
        by = (h - bh) / 2
        top = fy + rim
        cx, cy = w / 2, (top + by) / 2
        er = (by - top) * 0.4  # clear of the rim above and of the band below
    else:
        bh = h * 0.25
        by = (h - bh) / 2
        cx, cy = w / 2, fy + fh / 2
        er = min(fw * 0.3, (fh - 2 * rim) * 0.48)
    if lit:
        s.rect(fx + rim, fy + rim, fw - 2 * rim, fh - 2 * rim, max(1.0, fr - rim),
               s.rgrad("#fff2a0", light(c, 0.2), 0.85, 0.0, r=0.65))
    s.path(em(cx, cy, er), fill="#fff6c0" if lit else ink_on(c, 0.86))
    # The name band: the letters' ground, whatever the face's colour.
    light_letters = luma(rgb(st.get("textColor"), "#ffffff")) > 0.4
    band = s.vgrad(dark(c, 0.55), dark(c, 0.78)) if light_letters else s.vgrad("#fffbe8", "#e8d69a")
    s.rect(fx + rim * 0.5, by, fw - rim, bh, min(bh * 0.25, 8), band)
    s.rect(fx + rim * 1.5, fy + rim * 1.3, fw - 3 * rim, fh * 0.2, max(1.0, fr - rim * 1.5), "#ffffff", op=0.12)


def draw_panel(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#1c1f2a")
    r = min(28, min(w, h) * 0.06)
    s.rect(6, 10, w - 12, h - 12, r, "#000000", op=0.5)
    s.rect(0, 0, w - 4, h - 8, r, s.vgrad(light(c, 0.18), dark(c, 0.3)), stroke=hexc(rgb(st.get("stroke"))), sw=3)
    s.rect(8, 8, w - 20, h - 24, max(0, r - 6), hexc(c))
    s.rect(8, 8, w - 20, min(70, h * 0.16), max(0, r - 6), s.vgrad(light(c, 0.22), hexc(c)))
    if name == "EntryFormBase":
        # A registration card: its title across the middle, a seal stamped at each end and
        # punched holes along its top.
        ink = rgb(st.get("stroke"), "#b09040")
        for sx in (w * 0.11, w * 0.87):
            s.ellipse(sx, h * 0.5, h * 0.2, h * 0.2, "none", stroke=hexc(ink), sw=2.5, op=0.8)
            s.path(star(sx, h * 0.5, h * 0.12), fill=hexc(ink), op=0.8)
        for k in range(5):
            s.ellipse(w * (0.3 + 0.1 * k), h * 0.14, 3, 3, dark(c, 0.5))


def draw_tray(s, st, name, label):
    """A recessed tray inside a panel: flat, with a shadow along its top edge."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#161925")
    r = min(16, min(w, h) * 0.04)
    s.rect(0, 0, w, h, r, hexc(c), stroke=hexc(rgb(st.get("stroke"), "#4c5474")), sw=2)
    s.rect(2, 2, w - 4, 14, r, s.vgrad("#000000", hexc(c)), op=0.6)


# ---- the belt shells' details ------------------------------------------------------------------
# The rasteriser's cost goes by the box each shape spans, summed over the shapes (a stroke is a
# shape of its own), far more than by what the shapes cover. The belts are the biggest pictures
# of a screen's first frame, so their details are few layers of small shapes, filled, not stroked.

def screw(s, x, y, r):
    """A cross-head screw sunk in the shell."""
    s.ellipse(x, y, r, r, s.rgrad("#fbfcff", "#4e5462", cx=0.35, cy=0.3, r=0.8))
    t, k = r * 0.55, r * 0.15
    s.path(poly([(x - t, y - k), (x + t, y - k), (x + t, y + k), (x - t, y + k)]) + " " +
           poly([(x - k, y - t), (x + k, y - t), (x + k, y + t), (x - k, y + t)]), fill="#2a2e36")


def ridges(s, x, y, w, h, n, c):
    """Moulded ribs across a panel: each a lit crest over its shadowed groove."""
    for k in range(n):
        yy = y + h * (k + 0.5) / n
        s.rect(x, yy - 3, w, 3, 1.5, light(c, 0.3), op=0.7)
        s.rect(x, yy, w, 3, 1.5, dark(c, 0.6), op=0.85)


def wing_plate(s, c, edge, pts, ribs):
    """A raised plate moulded on the shell beside a slot, ribbed. Its corners run clockwise from
    the top edge's outer end; ribs are (x, y, w, h, n)."""
    s.path(poly(pts), fill=s.vgrad(light(c, 0.3), dark(c, 0.3), light(c, 0.08)))
    # A painted stripe along the edge that faces the slot, a lit line along the top and a
    # shadowed one under the bottom.
    (ax, ay), (x1, y1), (x2, y2), (bx, by) = pts
    d = -1 if x1 > ax else 1
    s.path(poly([(x1 + d * 4, y1 + 8), (x1 + d * 12, y1 + 10), (x2 + d * 12, y2 - 10), (x2 + d * 4, y2 - 8)]),
           fill=s.vgrad(light(edge, 0.2), dark(edge, 0.35)), op=0.8)
    s.path(poly([(ax, ay), (x1, y1), (x1, y1 + 3), (ax, ay + 3)]), fill=light(edge, 0.2), op=0.7)
    s.path(poly([(bx, by), (x2, y2), (x2, y2 + 3), (bx, by + 3)]), fill=dark(c, 0.7))
    ridges(s, *ribs, c)


def nameplate(s, c, x, y, w, h):
    """The plate the belt's name is printed on: a chrome bezel round a recessed panel, riveted."""
    s.rect(x - 1.5, y - 1.5, w + 3, h + 5, 13, "#101216", op=0.8)
    s.rect(x, y, w, h, 12, s.vgrad("#f4f6fa", "#5a606e", "#b8bcc6"))
    s.rect(x + 5, y + 4, w - 10, h - 8, 8, s.vgrad(dark(c, 0.8), light(c, 0.15)))
    s.rect(x + 7, y + 6, w - 14, h - 12, 7, s.vgrad(dark(c, 0.6), dark(c, 0.35)))
    for rx in (x + 14, x + w - 14):
        screw(s, rx, y + h / 2, 4)


def bays(rects):
    """Controls that share a column go in one bay, and all bays run the same height, so their
    edges line up across the belt."""
    cols = []
    for r in sorted(rects, key=lambda r: r[0]):
        if cols and r[0] < cols[-1][0] + cols[-1][2]:
            x0, y0, w0, h0 = cols[-1]
            x1, y1 = max(x0 + w0, r[0] + r[2]), max(y0 + h0, r[1] + r[3])
            cols[-1] = (min(x0, r[0]), min(y0, r[1]), x1 - min(x0, r[0]), y1 - min(y0, r[1]))
        else:
            cols.append(tuple(r))
    top, bottom = min(r[1] for r in cols), max(r[1] + r[3] for r in cols)
    return [(x, top, w, bottom - top) for x, _, w, _ in cols]


def draw_belt(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#2a2e3a")
    edge = rgb(st.get("stroke"), "#9aa0b8")
    # The strap shows where it leaves the housing on both sides, stitched.
    sy, sh = h * 0.3, h * 0.4
    for x0 in (0, w - 20):
        s.rect(x0, sy, 20, sh, 4, s.vgrad("#2b2b30", "#121216"))
        for yy in (sy + 10, sy + sh - 10):
            s.rect(x0 + 2, yy, 16, 2, 0, "#77778a")
    # The housing: a bevelled shell of the belt's colour.
    hx, hy, hw, hh = 16, 4, w - 32, h - 10
    # One gradient fill for the shell; its bevel is a lit top rim and a dark lower rim.
    s.rect(hx, hy, hw, hh, 40, s.vgrad(light(c, 0.18), dark(c, 0.3), hexc(c)), stroke=hexc(edge), sw=3)
    s.path("M%s %s L%s %s" % (f(hx + 40), f(hy + 8), f(hx + hw - 40), f(hy + 8)), stroke=light(c, 0.35), sw=3)
    s.path("M%s %s L%s %s" % (f(hx + 40), f(hy + hh - 8), f(hx + hw - 40), f(hy + hh - 8)), stroke=dark(c, 0.5),
           sw=3)
    # Deep in the corners, clear of the recesses round the controls.
    for x in (hx + 20, hx + hw - 20):
        for y in (hy + 20, hy + hh - 20):
            screw(s, x, y, 7)
    if name == "DesireDriverArea":
        slots = [(150, 110, 260, 260), (490, 110, 260, 260)]
        for mx in (lambda x: x, lambda x: w - x):
            wing_plate(s, c, edge, [(mx(30), 70), (mx(138), 96), (mx(138), 384), (mx(30), 410)],
                       (min(mx(46), mx(122)), 150, 76, 180, 6))
        # The spine between the slots carries the lamps and, in its socket, the core.
        s.rect(398, 12, 104, 316, 18, s.vgrad(light(c, 0.25), dark(c, 0.35)), stroke=dark(c, 0.5), sw=2)
        s.rect(402, 15, 96, 8, 4, "#ffffff", op=0.12)
        for k in range(3):
            s.rect(462, 100 + 14 * k, 26, 6, 3, light(c, 0.2))
            s.rect(462, 100 + 14 * k, 26, 5, 2.5, dark(c, 0.7))
        s.ellipse(450, 240, 36, 61, dark(edge, 0.3))
        s.ellipse(450, 240, 33, 58, s.vgrad(dark(c, 0.8), dark(c, 0.35)))
    else:
        # A dark recess round the belt's controls: one round them all beside a slot, or a bay for
        # each column of them.
        slots = []
        skip = ("Nameplate", "BeltBuckleSlot", "buckleVision", "TapTarget")
        rects = [ch["rect"] for ch in CLASSES[name].get("children", [])
                 if "rect" in ch and not any(k in ch["class"] for k in skip)]
        ribbed = name not in ("VisionDriver", "ZillionDriver")
        if ribbed:
            rects = bays(rects)
        else:
            x0, y0 = min(r[0] for r in rects), min(r[1] for r in rects)
            x1, y1 = max(r[0] + r[2] for r in rects), max(r[1] + r[3] for r in rects)
            rects = [(x0, y0, x1 - x0, y1 - y0)]
            slots = [(270, 100, 280, 280)]
            wing_plate(s, c, edge, [(44, 84), (250, 112), (250, 368), (44, 396)], (70, 160, 160, 160, 5))
        for x, y, ww, hh2 in rects:
            s.rect(x - 12, y - 12, ww + 24, hh2 + 24, 22, s.vgrad(dark(c, 0.55), dark(c, 0.35)),
                   stroke=light(edge, 0.1), sw=2)
            # Ribs fill a bay's empty room above and below what it holds.
            held = [ch["rect"] for ch in CLASSES[name].get("children", []) if ribbed and "rect" in ch and
                    not any(k in ch["class"] for k in skip) and x <= ch["rect"][0] < x + ww]
            for cx, cy, cw, chh in held:
                if cw != ww:
                    continue
                for top, bottom in ((y, cy - 14), (cy + chh + 14, y + hh2)):
                    empty = not any(oy < bottom and oy + oh > top for _, oy, _, oh in held)
                    if bottom - top >= 30 and empty:
                        ridges(s, x + 16, top, ww - 32, bottom - top, int((bottom - top) // 20), c)
    for x, y, ww, hh2 in slots:
        s.rect(x, y, ww, hh2, 26, s.vgrad("#050608", "#1c2028"), stroke=s.vgrad(light(edge, 0.3), dark(edge, 0.4)),
               sw=8)
        for k in range(4):
            ry = y + hh2 * (0.2 + 0.2 * k)
            s.rect(x + 14, ry, ww - 28, 6, 3, "#2c3240")
    nameplate(s, c, w / 2 - 165, h - 42, 330, 34)


def draw_rack(s, st, name, label, art):
    w, h = s.w, s.h
    side = art.split("_")[1]
    picked, home = {"left": ((40, 90), (160, 90)), "right": ((140, 90), (20, 90)),
                    "vision": ((30, 90), (290, 90))}[side]
    bw = 240
    if art.endswith(("indriver.svg", "joined.svg")):
        x, y = home
        # Seated: the slot lights up round the buckle and the clamps close on it. The joined face
        # spans both slots in a frame of its own, round which no slot light shows.
        if art.endswith("indriver.svg"):
            s.rect(x - 16, y - 16, bw + 32, bw + 32, 36, s.rgrad("#7fe8ff", "#2080ff", 0.0, 0.55, r=0.7))
            s.rect(x - 8, y - 8, bw + 16, bw + 16, 30, "none", stroke="#a8f0ff", sw=5)
        for cy in (y - 14, y + bw + 2):
            for cx in (x + 30, x + bw - 80):
                s.rect(cx, cy, 50, 12, 4, s.vgrad("#f4f6fa", "#5a606e"), stroke="#202430", sw=1)
                s.rect(cx + 8, cy + 4, 34, 4, 2, "#60f0ff")
    else:
        x, y = home
        px, py = picked
        # Beside the belt: the empty slot waits, dashed, and the buckle hovers over its shadow. The
        # shadow spreads evenly round the buckle, so it falls the same on the belt turned upside down.
        s.rect(x + 4, y + 4, bw - 8, bw - 8, 26, "#000000", stroke="#ffe070", sw=4, op=0.9, dash="16 10")
        for grow, op in ((16, 0.14), (10, 0.18), (4, 0.24)):
            s.rect(px - grow, py - grow, bw + 2 * grow, bw + 2 * grow, 28 + grow, "#000000", op=op)
        ax = (px + bw + x + bw) / 2 if px < x else (x + px) / 2
        d = 1 if px < x else -1
        cy = y + bw / 2
        for k in range(2):
            ox = ax + d * (k * 26 - 26)
            s.path("M%s %s L%s %s L%s %s" % (f(ox - d * 14), f(cy - 24), f(ox + d * 10), f(cy), f(ox - d * 14),
                                             f(cy + 24)), stroke="#ffe070", sw=9, op=0.95 - 0.35 * (1 - k))


def draw_joined_face(s, st):
    """The joined Plosion Rage face: a plate under each half and a bridge between them that
    starts below the belt's lamp panel, so the panel stands in a notch of the face."""
    from gen_racks import SUPER_NOTCH
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#402810")
    left, right, depth = SUPER_NOTCH
    parts = [(0, 0, left, h), (right, 0, w - right, h), (left - 30, depth, right - left + 60, h - depth)]
    r = 30
    for x, y, pw, ph in parts:
        s.rect(x + 6, y + 12, pw - 12, ph - 12, r, "#000000", op=0.45)
    for x, y, pw, ph in parts:
        s.rect(x, y, pw, ph - 6, r, s.vgrad("#f2f4f8", "#7a808e", "#c4c8d2"), stroke="#30343e", sw=2)
    for x, y, pw, ph in parts:
        s.rect(x + 9, y + 9, pw - 18, ph - 24, r - 7, s.vgrad(light(c, 0.35), dark(c, 0.4)))
    for x, y, pw, ph in parts:
        s.rect(x + 15, y + 15, pw - 30, ph - 36, r - 10, s.vgrad(light(c, 0.1), dark(c, 0.15)))
    for x, y, pw, ph in parts[:2]:
        bolts(s, x + 6, y + 6, pw - 12, ph - 18, 6)


def draw_buckle(s, st, name, label):
    if name == "PlosionRageSuperFace":
        return draw_joined_face(s, st)
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#607080")
    r = min(34, min(w, h) * 0.15)
    s.rect(6, 12, w - 12, h - 12, r, "#000000", op=0.45)
    s.rect(0, 0, w, h - 6, r, s.vgrad("#f2f4f8", "#7a808e", "#c4c8d2"), stroke="#30343e", sw=2)
    s.rect(9, 9, w - 18, h - 24, r - 7, s.vgrad(light(c, 0.35), dark(c, 0.4)))
    s.rect(15, 15, w - 30, h - 36, r - 10, s.vgrad(light(c, 0.1), dark(c, 0.15)))
    em = emblem_for(emblem_key(st.get("text"), name))
    if label == "active":
        # Powered up: the face glows from within and its emblem lights.
        s.rect(15, 15, w - 30, h - 36, r - 10, s.rgrad("#fff2a0", light(c, 0.2), 0.9, 0.0, r=0.6))
        s.path(em(w / 2, h * 0.48, min(w, h) * 0.36), fill="#fff6c0", op=0.55)
    s.path(em(w / 2, h * 0.48, min(w, h) * 0.36), fill=light(c, 0.5), op=0.35)
    s.path(em(w / 2, h * 0.48, min(w, h) * 0.36), stroke=light(c, 0.7), sw=2.5, op=0.5)
    # The name band across the middle, where a toy prints its name.
    s.rect(18, h * 0.4, w - 36, h * 0.19, 8, s.vgrad(dark(c, 0.55), dark(c, 0.75)), stroke=light(c, 0.4), sw=1.5)
    s.rect(22, 18, w - 44, h * 0.12, 10, "#ffffff", op=0.16)
    bolts(s, 6, 6, w - 12, h - 18, 6)


def draw_led(s, st, name, label):
    """A lamp behind coloured glass in a chrome bezel. Off, it is dark grey glass with a faint
    gloss, as a buckle's own lamp is when off: only a lit lamp shows its colour."""
    w, h = s.w, s.h
    lamp = rgb(CLASSES[name]["look"]["labels"]["active"]["fill"])
    lit = label == "active"
    r = min(w, h) * 0.35
    s.rect(0, 0, w, h, r, s.vgrad("#e4e8f0", "#3a3e48"))
    s.rect(1.5, 1.5, w - 3, h - 3, r * 0.85, "#0c0e12")
    if lit:
        s.rect(2.5, 2.5, w - 5, h - 5, r * 0.75, s.rgrad("#ffffff", hexc(lamp), 1, 1, r=0.65))
    else:
        s.rect(2.5, 2.5, w - 5, h - 5, r * 0.75, s.vgrad("#4a4e56", "#121418"))
    s.rect(w * 0.18, h * 0.14, w * 0.64, h * 0.26, h * 0.13, "#ffffff", op=0.8 if lit else 0.25)
    s.ellipse(w * 0.74, h * 0.72, w * 0.06, h * 0.08, "#ffffff", op=0.6 if lit else 0.15)


def draw_lamp(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#404040")
    lit = label not in ("none", None)
    shape = st.get("shape", "circle")
    if shape == "circle":
        s.ellipse(w / 2, h / 2, w / 2, h / 2, s.vgrad("#e0e4ec", "#4a4e58"))
        if lit:
            s.ellipse(w / 2, h / 2, w * 0.4, h * 0.4, s.rgrad("#ffffff", hexc(c), 1, 1, r=0.6))
        else:
            s.ellipse(w / 2, h / 2, w * 0.4, h * 0.4, s.vgrad("#5a5e66", "#16181c"))
        s.ellipse(w * 0.4, h * 0.36, w * 0.14, h * 0.09, "#ffffff", op=0.7 if lit else 0.3)
    else:
        r = min(w, h) * 0.45
        s.rect(0, 0, w, h, r, s.vgrad("#d0d4dc", "#3a3e48"))
        s.rect(4, 4, w - 8, h - 8, r * 0.8, s.rgrad("#ffffff", hexc(c), 1, 1, r=0.7) if lit else
               s.vgrad("#3a3e48", "#101216"))
        s.rect(w * 0.1, h * 0.15, w * 0.8, h * 0.2, h * 0.1, "#ffffff", op=0.4 if lit else 0.12)


def draw_push(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#e8c020")
    shape = st.get("shape", "round")
    if shape == "circle":
        s.ellipse(w / 2, h / 2 + h * 0.03, w / 2, h / 2 * 0.97, "#000000", op=0.4)
        s.ellipse(w / 2, h / 2, w / 2 * 0.98, h / 2 * 0.95, s.vgrad("#e8eaf0", "#4a4e58"))
        s.ellipse(w / 2, h / 2, w * 0.4, h * 0.38, s.vgrad(light(c, 0.45), dark(c, 0.35)))
        s.ellipse(w / 2, h / 2 + h * 0.02, w * 0.33, h * 0.31, s.rgrad(light(c, 0.25), hexc(c), cy=0.35))
        s.ellipse(w / 2, h * 0.33, w * 0.22, h * 0.1, "#ffffff", op=0.35)
        return
    r = min(w, h) * 0.35
    s.rect(0, h * 0.06, w, h * 0.94, r, "#000000", op=0.4)
    s.rect(0, 0, w, h * 0.94, r, s.vgrad("#e8eaf0", "#4a4e58"))
    s.rect(w * 0.08, h * 0.1, w * 0.84, h * 0.7, r * 0.8, s.vgrad(light(c, 0.45), dark(c, 0.4)))
    s.rect(w * 0.12, h * 0.14, w * 0.76, h * 0.58, r * 0.7, s.rgrad(light(c, 0.3), hexc(c), cy=0.3, r=0.7))
    s.rect(w * 0.2, h * 0.17, w * 0.6, h * 0.16, h * 0.08, "#ffffff", op=0.4)


def draw_dial(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#8ab0e0")
    cx, cy, rx, ry = w / 2, h / 2, w / 2, h / 2
    s.ellipse(cx, cy + ry * 0.05, rx, ry * 0.95, "#000000", op=0.4)
    # The knurled rim: teeth round the edge.
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        k = 0.97 if i % 2 == 0 else 0.88
        pts.append((cx + rx * k * math.cos(a), cy + ry * 0.93 * k * math.sin(a)))
    s.path(poly(pts), fill=s.vgrad(light(c, 0.2), dark(c, 0.5)))
    s.ellipse(cx, cy, rx * 0.78, ry * 0.72, s.vgrad(light(c, 0.35), dark(c, 0.25)))
    # A turning arrow.
    ax, ay = rx * 0.5, ry * 0.42
    s.path("M%s %s A%s %s 0 1 1 %s %s" % (f(cx - ax), f(cy), f(ax), f(ay), f(cx), f(cy + ay)),
           stroke=dark(c, 0.6), sw=max(2, min(w, h) * 0.08))
    s.path(poly([(cx - ax - min(w, h) * 0.1, cy - 2), (cx - ax + min(w, h) * 0.1, cy - 2), (cx - ax, cy + ay * 0.5)]),
           fill=dark(c, 0.6))
    s.ellipse(cx, cy - ry * 0.4, rx * 0.4, ry * 0.14, "#ffffff", op=0.3)


def draw_lever(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c04040")
    pulled = label in ("active", "held")
    vertical = h > w * 1.2
    s.rect(0, 0, w, h, min(w, h) * 0.25, s.vgrad("#2a2e38", "#0c0e12"), stroke="#5a6070", sw=2)
    if vertical:
        s.rect(w * 0.4, h * 0.08, w * 0.2, h * 0.84, w * 0.1, "#000000", stroke="#3a3e48", sw=1.5)
        ky = h * (0.72 if pulled else 0.26)
        s.rect(w * 0.44, h * 0.2, w * 0.12, ky - h * 0.2, 3, s.vgrad("#e0e4ec", "#6a707e", x2=1, y2=0))
        s.ellipse(w / 2, ky, w * 0.34, w * 0.34 * 0.8, s.vgrad(light(c, 0.4), dark(c, 0.4)), stroke=dark(c, 0.5), sw=2)
        s.ellipse(w / 2, ky - w * 0.1, w * 0.18, w * 0.08, "#ffffff", op=0.4)
    else:
        s.rect(w * 0.08, h * 0.4, w * 0.84, h * 0.2, h * 0.1, "#000000", stroke="#3a3e48", sw=1.5)
        kx = w * (0.72 if pulled else 0.28)
        kw = min(w * 0.3, h * 0.9)
        s.rect(kx - kw / 2, h * 0.1, kw, h * 0.8, min(kw, h) * 0.3, s.vgrad(light(c, 0.45), dark(c, 0.4)),
               stroke=dark(c, 0.5), sw=1.5)
        for k in (-1, 0, 1):
            s.path("M%s %s L%s %s" % (f(kx + k * kw * 0.22), f(h * 0.25), f(kx + k * kw * 0.22), f(h * 0.75)),
                   stroke=dark(c, 0.45), sw=2)


def draw_icon(s, st, name, label):
    w, h = s.w, s.h
    draw_push(s, st, name, label)
    icon = art_looks.ICONS[name]
    cx, cy, r = w / 2, h * 0.42, min(w, h) * 0.22
    ink = "#1a1a1a"
    if icon == "star":
        s.path(star(cx, cy, r * 1.1), fill=ink, op=0.8)
    elif icon == "plus":
        s.path(cross(cx, cy, r), fill=ink, op=0.8)
    elif icon == "lock":
        s.rect(cx - r * 0.8, cy - r * 0.1, r * 1.6, r * 1.1, r * 0.2, ink, op=0.8)
        s.path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
            f(cx - r * 0.5), f(cy), f(cx - r * 0.5), f(cy - r * 0.5), f(r * 0.5), f(r * 0.5), f(cx + r * 0.5),
            f(cy - r * 0.5), f(cx + r * 0.5), f(cy)), stroke=ink, sw=r * 0.25, op=0.8)
    else:
        s.rect(cx - r, cy - r * 0.7, r * 2, r * 1.5, r * 0.2, ink, op=0.8)
        s.path("M%s %s L%s %s" % (f(cx - r), f(cy - r * 0.2), f(cx + r), f(cy - r * 0.2)), stroke="#ffffff", sw=2)


def draw_burst(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill") if st.get("shape", "none") != "none" else None, "#ffb030")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    s.ellipse(cx, cy, w / 2, h / 2, s.rgrad("#fff6c0", hexc(c), 0.9, 0.0, r=0.5))
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        k = 1.0 if i % 2 == 0 else 0.45
        pts.append((cx + w / 2 * k * math.cos(a), cy + h / 2 * k * math.sin(a)))
    s.path(poly(pts), fill=hexc(c), op=0.75)
    s.path(star(cx, cy, r * 0.55, 8, 0.5), fill="#fffbe0", op=0.9)


def draw_cover(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#5a8a3a")
    hand = "Hand" in name
    if art_looks.COVERS[name] == "open":
        s.rect(0, 0, w, h, 10, s.vgrad("#050608", "#20262e"), stroke="#202428", sw=2)
        s.ellipse(w / 2, h * 0.58, w * 0.3, h * 0.28, s.rgrad("#d0ff90", "#40a020", 1, 0.2))
        if hand:
            for k in range(4):
                x = w * (0.26 + 0.16 * k)
                s.rect(x - 5, h * 0.3, 10, h * 0.45, 5, light(c, 0.6), op=0.9)
        # The cover, swung up.
        s.rect(2, -2, w - 4, h * 0.2, 6, s.vgrad(light(c, 0.4), dark(c, 0.3)), stroke=dark(c, 0.5), sw=1.5)
    else:
        s.rect(0, 0, w, h, 10, s.vgrad(light(c, 0.35), dark(c, 0.45)), stroke=dark(c, 0.6), sw=2)
        for k in range(3):
            y = h * (0.28 + 0.22 * k)
            s.path("M%s %s L%s %s" % (f(w * 0.12), f(y), f(w * 0.88), f(y)), stroke=dark(c, 0.5), sw=3)
        s.path((cross if hand else diamond)(w / 2, h / 2, min(w, h) * 0.2), fill=light(c, 0.6), op=0.8)


def draw_eye(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c03030")
    s.ellipse(w / 2, h / 2, w / 2, h / 2, s.vgrad("#e0e4ec", "#3a3e48"))
    if label == "active":
        s.ellipse(w / 2, h / 2, w * 0.42, h * 0.3, "#fff8e0")
        s.ellipse(w / 2, h / 2, w * 0.2, h * 0.2, s.rgrad(light(c, 0.5), dark(c, 0.3)))
        s.ellipse(w / 2, h / 2, w * 0.08, h * 0.12, "#101010")
        s.ellipse(w * 0.44, h * 0.42, w * 0.05, h * 0.05, "#ffffff")
    else:
        s.ellipse(w / 2, h / 2, w * 0.42, h * 0.36, s.vgrad(light(c, 0.2), dark(c, 0.5)))
        s.path("M%s %s Q%s %s %s %s" % (f(w * 0.14), f(h / 2), f(w / 2), f(h * 0.72), f(w * 0.86), f(h / 2)),
               stroke="#101010", sw=max(2, h * 0.06))


def draw_mask(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c03030")
    if label == "active":
        s.rect(0, 0, w, h, 8, s.rgrad("#ffe8a0", "#ff6020", 1, 0.9, r=0.7))
        s.path(star(w / 2, h / 2, min(w, h) * 0.4, 6, 0.5), fill="#fffbe0", op=0.9)
        s.rect(-2, 0, w * 0.2, h, 6, s.vgrad(light(c, 0.4), dark(c, 0.4)))
        s.rect(w * 0.82, 0, w * 0.2, h, 6, s.vgrad(light(c, 0.4), dark(c, 0.4)))
    else:
        s.rect(0, 0, w, h, 8, s.vgrad(light(c, 0.4), dark(c, 0.45)), stroke=dark(c, 0.6), sw=2)
        s.path("M%s %s L%s %s" % (f(w / 2), f(h * 0.1), f(w / 2), f(h * 0.9)), stroke=dark(c, 0.6), sw=3)
        s.path(poly([(w * 0.15, h * 0.35), (w * 0.42, h * 0.45), (w * 0.15, h * 0.6)]), fill="#101010", op=0.8)
        s.path(poly([(w * 0.85, h * 0.35), (w * 0.58, h * 0.45), (w * 0.85, h * 0.6)]), fill="#101010", op=0.8)


def draw_wing(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c03030")
    spread = label in ("active", "open")
    cx = w / 2
    for d in (-1, 1):
        if spread:
            pts = [(cx + d * 10, h * 0.2), (cx + d * w * 0.5, 0), (cx + d * w * 0.46, h * 0.5),
                   (cx + d * w * 0.3, h * 0.95), (cx + d * 10, h * 0.85)]
        else:
            pts = [(cx + d * 6, h * 0.1), (cx + d * w * 0.2, h * 0.05), (cx + d * w * 0.22, h * 0.9),
                   (cx + d * 6, h * 0.95)]
        gold = "Gold" in name
        s.path(poly(pts), fill=s.vgrad("#fff0b0" if gold else "#f4f6fa", "#a07820" if gold else "#7a808e"),
               stroke=hexc(c), sw=3)
        if spread:
            for k in range(3):
                s.path("M%s %s L%s %s" % (f(cx + d * 16), f(h * (0.35 + 0.15 * k)), f(cx + d * w * (0.42 - 0.06 * k)),
                                          f(h * (0.2 + 0.2 * k))), stroke=light(c, 0.6), sw=2.5)
    s.ellipse(cx, h / 2, 12, h * 0.4, s.vgrad("#f0f2f6", "#5a606e"))


def ix_outline(name, cx, cy, r):
    """The outline of one IX buckle's crest: the boost IX a flame between swept wings, the X IX
    a cross of blades, the gold IX a crown."""
    if name == "EmblemCross9":
        t = r * 0.28
        arm = lambda a: [(cx + math.cos(a) * r - math.sin(a) * t, cy + math.sin(a) * r + math.cos(a) * t),
                         (cx + math.cos(a) * r + math.sin(a) * t, cy + math.sin(a) * r - math.cos(a) * t)]
        pts = []
        for k in range(4):
            a = math.radians(45 + 90 * k)
            pts += arm(a)
            mid = math.radians(90 + 90 * k)
            pts.append((cx + math.cos(mid) * t * 1.3, cy + math.sin(mid) * t * 1.3))
        return poly(pts)
    if name == "EmblemDoom9":
        return poly([(cx - r, cy + r * 0.7), (cx - r, cy - r * 0.5), (cx - r * 0.5, cy), (cx, cy - r),
                     (cx + r * 0.5, cy), (cx + r, cy - r * 0.5), (cx + r, cy + r * 0.7)])
    return poly([(cx, cy - r), (cx + r * 0.25, cy - r * 0.2), (cx + r * 1.6, cy - r * 0.7), (cx + r * 0.6, cy + r * 0.4),
                 (cx, cy + r), (cx - r * 0.6, cy + r * 0.4), (cx - r * 1.6, cy - r * 0.7), (cx - r * 0.25, cy - r * 0.2)])


def draw_ixcrest(s, st, name, label):
    """The crest a Mark III's mask covers: the called-up IX buckle's own shape, raised on a dark
    plate in that buckle's colour."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#e03030")
    s.rect(0, 0, w, h, 8, s.vgrad(dark(c, 0.55), dark(c, 0.8)), stroke=dark(c, 0.3), sw=2)
    s.rect(4, 4, w - 8, h - 8, 6, s.rgrad(light(c, 0.2), dark(c, 0.6), 0.9, 0.0, r=0.6))
    outline = ix_outline(name, w / 2, h / 2, min(w * 0.3, h * 0.4))
    s.path(outline, fill=s.vgrad(light(c, 0.55), dark(c, 0.2)), stroke=light(c, 0.8), sw=2)
    s.ellipse(w / 2, h / 2, h * 0.1, h * 0.1, "#fff6d0", op=0.9)


def draw_wingcrest(s, st, name, label):
    """The small crest on the IX wings' hinge: a fox's head in a chrome ring."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#ffd0f0")
    r = min(w, h) / 2
    s.ellipse(w / 2, h / 2, r, r, s.vgrad("#f4f6fa", "#5a606e"), stroke="#30343e", sw=1)
    s.ellipse(w / 2, h / 2, r * 0.78, r * 0.78, s.vgrad(light(c, 0.2), dark(c, 0.35)))
    cx, cy, k = w / 2, h / 2, r * 0.6
    s.path(poly([(cx - k, cy - k), (cx - k * 0.35, cy - k * 0.35), (cx + k * 0.35, cy - k * 0.35), (cx + k, cy - k),
                 (cx + k * 0.7, cy + k * 0.2), (cx, cy + k), (cx - k * 0.7, cy + k * 0.2)]), fill=dark(c, 0.7))


def draw_arm(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c06020")
    out = label == "active"
    length = w if out else w * 0.45
    # Drawn for the right side, growing rightward; a left arm is the same, mirrored.
    mirrored = name.endswith("Left")
    if mirrored:
        s.add('<g transform="matrix(-1 0 0 1 %s 0)">' % f(w))
    s.rect(0, h * 0.2, length, h * 0.6, h * 0.3, s.vgrad(light(c, 0.4), dark(c, 0.4)), stroke=dark(c, 0.6), sw=2)
    s.ellipse(h * 0.35, h / 2, h * 0.28, h * 0.28, s.vgrad("#f0f2f6", "#5a606e"))
    if out:
        s.path(poly([(length - h * 0.5, h * 0.05), (length, h / 2), (length - h * 0.5, h * 0.95)]),
               fill=light(c, 0.5))
    if mirrored:
        s.add("</g>")


# The joined buckle's symbol: a steel medallion with the emblem of the core it is named for, dark
# at rest and lit gold once the arms have opened.
def draw_medallion(s, st, name, label):
    w, h = s.w, s.h
    lit = label == "active"
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    s.ellipse(cx, cy, r, r, s.vgrad("#e8eaf0", "#4a4e58"))
    s.ellipse(cx, cy, r * 0.8, r * 0.8, s.rgrad("#fff4c0", "#d09010", r=0.6) if lit else
              s.vgrad("#5a5e66", "#202228"))
    s.path(emblem_for("buffa")(cx, cy, r * 0.5), fill="#201808" if lit else "#9aa0aa", op=0.9)
    s.ellipse(cx - r * 0.25, cy - r * 0.4, r * 0.3, r * 0.12, "#ffffff", op=0.5 if lit else 0.2)


# Where a core picture prints its name, in fractions of its height: the plate for a name on one
# line, and the taller one for a name set on two (the library's text holds the break).
CORE_NAME_BANDS = {1: (0.42, 0.58), 2: (0.36, 0.64)}


def core_name_band(st):
    return CORE_NAME_BANDS[(st.get("text") or "").count("\n") + 1]


def draw_core(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#c0c4d0")
    cx, cy = w / 2, h / 2
    top, bottom = core_name_band(st)
    s.ellipse(cx, cy + 3, w / 2, h / 2 * 0.97, "#000000", op=0.4)
    s.ellipse(cx, cy, w / 2 * 0.98, h / 2 * 0.96, s.vgrad("#f0f2f6", "#50545e"))
    s.ellipse(cx, cy, w * 0.42, h * 0.42, s.rgrad(light(c, 0.4), dark(c, 0.45), cy=0.35, r=0.65))
    # Facets of the gem.
    rx, ry = w * 0.42, h * 0.42
    gem_top, bot = (cx, cy - ry), (cx, cy + ry)
    for k in (-1, 1):
        s.path(poly([gem_top, (cx + k * rx * 0.7, cy - ry * 0.3), (cx + k * rx * 0.3, cy)]), fill=light(c, 0.3),
               op=0.45)
        s.path(poly([bot, (cx + k * rx * 0.7, cy + ry * 0.3), (cx + k * rx * 0.3, cy)]), fill=dark(c, 0.3), op=0.4)
    # The emblem stands clear above the plate, raised where a tall plate leaves it less room.
    er = min(w, h) * 0.13
    ey = min(cy - ry * 0.52, h * top - er - 3)
    s.path(emblem_for(label)(cx, ey, er), fill=light(c, 0.75), op=0.85)
    s.ellipse(cx - rx * 0.45, cy - ry * 0.72, rx * 0.2, ry * 0.08, "#ffffff", op=0.5)
    # The printed name sits on an ivory plate across the gem: dark letters on a light ground read
    # whatever the gem's colour, and the crack overlay leaves the plate whole.
    px, py, pw, ph = w * 0.05, h * top, w * 0.9, h * (bottom - top)
    r = h * (CORE_NAME_BANDS[1][1] - CORE_NAME_BANDS[1][0]) * 0.3
    s.rect(px, py + 1.5, pw, ph, r, "#000000", op=0.45)
    s.rect(px, py, pw, ph, r, s.vgrad("#fffdf4", "#d6d0bc"), stroke="#2a2e38", sw=1.2)
    s.rect(px + 2, py + 1.5, pw - 4, r, r * 0.5, "#ffffff", op=0.6)


def draw_crack(s, st, name, label):
    """Cracks over the core's gem, above and below its nameplate, never across it: one picture
    for every core, so they keep off the tallest plate (CORE_NAME_BANDS) with their dark edge."""
    w, h = s.w, s.h
    lines = [[(0.5, 0.08), (0.45, 0.18), (0.58, 0.27), (0.52, 0.32)],
             [(0.45, 0.18), (0.22, 0.25), (0.14, 0.33)], [(0.58, 0.27), (0.84, 0.22)],
             [(0.46, 0.68), (0.42, 0.75), (0.56, 0.82), (0.5, 0.92)],
             [(0.42, 0.75), (0.22, 0.8)], [(0.56, 0.82), (0.8, 0.77)]]
    top, bottom = CORE_NAME_BANDS[max(CORE_NAME_BANDS)]
    edge = 5 / 2 + 1.5  # the dark stroke's half width, and the plate's shadow below it
    for ln in lines:
        assert all(y * h < top * h - edge or y * h > bottom * h + edge for _, y in ln), "a crack crosses the plate"
        d = "M" + " L".join("%s %s" % (f(x * w), f(y * h)) for x, y in ln)
        s.path(d, stroke="#101010", sw=5, op=0.8)
        s.path(d, stroke="#ffffff", sw=2)


def draw_tile_crack(s, st, name, label):
    """A core tile cracked: jagged splits run across the face from rim to rim, through the
    emblem, and stop short of the name band (the middle quarter of the tile, as draw_tile lays it
    out), so the name stays whole."""
    w, h = s.w, s.h
    band = (0.375 - 0.02, 0.625 + 0.02)
    lines = [[(0.09, 0.14), (0.2, 0.19), (0.27, 0.16), (0.36, 0.24), (0.47, 0.2), (0.55, 0.29), (0.68, 0.23),
              (0.77, 0.28), (0.91, 0.22)],
             [(0.36, 0.24), (0.33, 0.3), (0.38, 0.34)], [(0.55, 0.29), (0.6, 0.34)], [(0.47, 0.2), (0.5, 0.09)],
             [(0.09, 0.8), (0.19, 0.75), (0.3, 0.79), (0.4, 0.72), (0.5, 0.81), (0.62, 0.76), (0.73, 0.84),
              (0.91, 0.78)],
             [(0.4, 0.72), (0.43, 0.66)], [(0.5, 0.81), (0.47, 0.91)], [(0.73, 0.84), (0.78, 0.91)]]
    for ln in lines:
        assert all(not band[0] <= y <= band[1] for _, y in ln), "a crack crosses the name band"
        d = "M" + " L".join("%s %s" % (f(x * w), f(y * h)) for x, y in ln)
        s.path(d, stroke="#0a0a0c", sw=max(3.0, w * 0.03), op=0.75)
        s.path(d, stroke="#f4f4f8", sw=max(1.0, w * 0.01))

# ---- the weapons ------------------------------------------------------------------------------
# Each weapon is drawn as its own outline on the grid of its box (174 by 276: the weapon area),
# in its body colour (`fill`) and its second colour (`stroke`), with steel where a toy has it.
# Its controls sit on the parts a hand would use, each in a recess of the part (control_sockets);
# the name plate runs along the bottom, under the weapon and clear of it, round the name's own
# box in the library (one line or two), so plate and name never part.

INK = "#101014"
NAME_MARGIN = (6, 3)  # the plate's rim round the name's box, across and up and down


def steel(s):
    return s.vgrad("#f4f6fa", "#7a808e", x2=1, y2=0)


def moulded(s, c):
    return s.vgrad(light(c, 0.3), dark(c, 0.35))


def part(s, shape, c, sw=2):
    """A moulded part of the weapon: a path or a rect (x, y, w, h, r), filled in colour `c`
    (an rgb or a fill) with a dark outline."""
    fill = moulded(s, c) if isinstance(c, tuple) else c
    if isinstance(shape, tuple):
        x, y, w, h, r = shape
        s.rect(x, y, w, h, r, fill, stroke=INK, sw=sw)
    else:
        s.path(shape, fill=fill, stroke=INK, sw=sw)


def sheen(s, x, y, w, h, r=3):
    s.rect(x, y, w, h, r, "#ffffff", op=0.22)


def draw_shooter(s, c, t):
    # A pistol in profile, muzzle to the right: the slide with its charger, the sight rail on top,
    # the grip raked back under it with the mode switch, the trigger in its guard. The grip ends
    # above the two-line name plate.
    part(s, (40, 30, 80, 12, 3), steel(s))
    part(s, (126, 52, 20, 34, 5), steel(s))
    s.ellipse(144, 69, 3, 9, INK)
    part(s, poly([(8, 98), (80, 98), (86, 220), (14, 228)]), t)
    for k in range(4):
        y = 112 + 12 * k
        s.path("M%s %s L%s %s" % (f(14 + k * 0.4), f(y), f(78 + k * 0.6), f(y)), stroke=light(t, 0.25), sw=2, op=0.6)
    part(s, (10, 221, 80, 9, 4), steel(s))
    part(s, (0, 46, 10, 24, 3), t)
    part(s, (4, 38, 126, 64, 12), c)
    sheen(s, 12, 42, 110, 6)
    for k in range(3):
        s.rect(113 + 5 * k, 52, 3, 36, 1.5, dark(c, 0.5))


def draw_qb9(s, c, t):
    # A heavy blaster, muzzle to the right, with a blade along its back for the blade mode; the
    # mode switch on its side, the charge on the fore-grip, the trigger in its guard.
    s.path(poly([(12, 30), (34, 10), (128, 4), (118, 30)]), fill=steel(s), stroke=INK, sw=2)
    s.path("M%s %s L%s %s" % (f(38), f(14), f(124), f(8)), stroke="#ffffff", sw=2, op=0.7)
    part(s, (130, 46, 16, 38, 5), steel(s))
    s.ellipse(144, 65, 2.5, 10, INK)
    part(s, poly([(8, 100), (54, 100), (60, 234), (14, 244)]), t)
    part(s, (10, 236, 54, 10, 4), steel(s))
    part(s, (94, 98, 62, 92, 10), t)
    part(s, poly([(2, 28), (118, 28), (134, 40), (134, 94), (118, 106), (2, 106)]), c)
    sheen(s, 10, 32, 104, 6)
    for k in range(3):
        s.rect(116, 40 + 14 * k, 14, 5, 2.5, dark(c, 0.5))


# The zombie breaker's blade, on the weapon's grid; its glow lights the same outline.
BREAKER_BLADE = [(22, 12), (146, 4), (160, 22), (152, 146), (22, 146)]


def draw_breaker(s, c, t):
    # A cleaver blade, saw-toothed along its edge, on a housing with the poison push button, and
    # a grip below. The blade is the hold control's: the press is made on its plate.
    for k in range(7):
        y = 28 + 17 * k
        s.path(poly([(156 - k * 0.6, y), (170 - k * 0.6, y + 7), (155 - k * 0.6, y + 14)]), fill="#c8ccd6", stroke=INK,
               sw=1.5)
    part(s, poly(BREAKER_BLADE), steel(s))
    s.path(poly([(22, 12), (146, 4), (148, 22), (22, 30)]), fill=moulded(s, c), stroke=INK, sw=1.5)
    for k in range(3):
        s.ellipse(42 + 40 * k, 60, 7, 7, dark(c, 0.3), stroke=INK, sw=1.5)
    part(s, (58, 226, 58, 20, 8), t)
    part(s, (30, 144, 114, 18, 6), t)
    part(s, (44, 158, 86, 80, 14), c)
    sheen(s, 50, 162, 74, 5)


def draw_beataxe(s, c, t):
    # An axe: the head on top with its broad blade curving out to the right and a spike behind,
    # the mode switch on the head, the loop button and the striking pad down the handle.
    part(s, (28, 88, 76, 160, 14), t)
    for k in range(3):
        x = 46 + 20 * k
        s.path("M%s %s L%s %s" % (f(x), f(92), f(x), f(244)), stroke=light(t, 0.35), sw=1.5, op=0.5)
    for y in (183, 242):
        s.rect(30, y, 72, 4, 2, light(t, 0.2))
    s.path("M104 24 L130 2 Q184 60 130 122 L104 94 Z", fill=steel(s), stroke=INK, sw=2)
    s.path("M136 10 Q172 60 136 112", stroke="#ffffff", sw=2, op=0.7)
    part(s, poly([(18, 42), (0, 58), (18, 74)]), steel(s))
    part(s, (14, 18, 98, 78, 16), c)
    sheen(s, 22, 22, 82, 6)


def draw_raising(s, c, t):
    # A broadsword, point up, with a dock on its side where the command cannon locks on; the
    # attack on the blade, the light in the guard, the raise on the grip.
    part(s, poly([(54, 0), (88, 24), (88, 148), (20, 148), (20, 24)]), steel(s))
    s.path("M54 10 L54 66", stroke=dark(c, 0.2), sw=6)
    part(s, (86, 40, 18, 72, 4), t)
    for y in (52, 92):
        s.rect(90, y, 10, 8, 2, "#60f0ff", op=0.8)
    part(s, (18, 184, 72, 62, 10), t)
    part(s, (2, 142, 104, 46, 14), c)
    sheen(s, 10, 146, 88, 6)
    part(s, (14, 238, 80, 10, 5), c)


# The dueler's blade, on the weapon's grid: `d` -1 for the one on the left of the spine, 1 for the
# one on the right; `inner` and `foot` where its inner edge and its foot stand.
# `at` is the origin of the box it is drawn in, on that grid.
def dueler_blade(d, inner=40, foot=172, at=(0, 0)):
    x = lambda v: 87 + d * v - at[0]
    y = lambda v: v - at[1]
    return "M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x(inner)), f(y(foot)), f(x(78)), f(y(foot)), f(x(82)), f(y(30)), f(x(80)), f(y(8)), f(x(62)), f(y(0)),
        f(x(44)), f(y(20)), f(x(inner)), f(y(40)))


DUELER_DOCK = (134, 40, 14, 114)  # where the second blade locks on, right of the spine


def draw_dueler(s, c, t):
    # One blade on the left of a spine that carries the blade switch and the rotate dial, a
    # cross-bar over the grip with the attack; right of the spine the empty dock where the second
    # blade locks on in the twin form (the blade switch draws that blade, twinblade below).
    s.path(dueler_blade(-1), fill=steel(s), stroke=INK, sw=2)
    s.path("M%s 164 L%s 20" % (f(87 - 66), f(87 - 70)), stroke="#ffffff", sw=2, op=0.6)
    x, y, w, h = DUELER_DOCK
    part(s, (x, y, w, h, 5), t)
    s.rect(x + 4, y + 6, w - 8, h - 12, 3, s.vgrad("#050608", "#22242c"))
    for py in (y + 18, y + h - 18):
        s.ellipse(x + w / 2, py, 3, 3, light(c, 0.3), stroke=INK, sw=1)
    part(s, (42, 6, 90, 160, 16), t)
    part(s, (44, 178, 86, 70, 12), t)
    part(s, (2, 158, 170, 26, 10), c)
    sheen(s, 10, 161, 154, 5)


def draw_twinblade(s, st, name, label):
    """The dueler's second blade, docked right of the spine in the twin form, drawn on the
    weapon's grid shifted to its own box."""
    weapon = CLASSES["DuelerWeapon"]
    switch = next(ch for ch in weapon["children"] if ch["name"] == "changeModeButton")
    mine = next(ch for ch in CLASSES[switch["class"]]["children"] if ch["class"] == name)
    ox, oy = switch["rect"][0] + mine["rect"][0], switch["rect"][1] + mine["rect"][1]
    s.path(dueler_blade(1, inner=45, foot=160, at=(ox, oy)), fill=steel(s), stroke=INK, sw=2)
    s.path("M%s %s L%s %s" % (f(87 + 66 - ox), f(152 - oy), f(87 + 70 - ox), f(20 - oy)), stroke="#ffffff", sw=2,
           op=0.6)
    # The lock that holds it on the dock, in the weapon's colour.
    x, y, w, h = DUELER_DOCK
    fill = CLASSES["DuelerWeapon"]["look"].get("fill")
    s.rect(x - 1 - ox, y + 12 - oy, w + 2, 12, 3, moulded(s, rgb(fill)), stroke=INK, sw=1.5)


def draw_bujin(s, c, t):
    # A long sword: its blade (a control that draws itself) over the collar, the round guard and
    # the wrapped grip, with its cap below.
    part(s, (72, 164, 30, 16, 3), s.vgrad("#fff0b0", "#a07820"))
    s.ellipse(87, 186, 52, 11, moulded(s, c), stroke=INK, sw=2)
    s.ellipse(87, 184, 40, 5, light(c, 0.5), op=0.5)
    part(s, (52, 188, 70, 58, 10), t)
    part(s, (60, 238, 54, 10, 4), c)


def draw_cannon(s, c, t):
    # The command cannon, barrel up, its button on its flank.
    w, h = s.w, s.h
    part(s, (w * 0.3, 0, w * 0.4, h * 0.3, 6), steel(s))
    s.ellipse(w / 2, 4, w * 0.16, 3, INK)
    part(s, (0, h * 0.22, w, h * 0.78, 14), c)
    sheen(s, 6, h * 0.25, w - 12, 5)
    for k in range(3):
        s.rect(w * 0.2 + k * w * 0.22, h * 0.27, w * 0.14, 4, 2, dark(c, 0.5))


WEAPON_OUTLINES = {
    "ShooterWeapon": draw_shooter, "Qb9Weapon": draw_qb9, "BreakerWeapon": draw_breaker,
    "BeatAxeWeapon": draw_beataxe, "RaisingWeapon": draw_raising, "DuelerWeapon": draw_dueler,
    "BujinSword": draw_bujin, "RaisingCannon": draw_cannon,
}


def control_sockets(s, name, c):
    """A recess in the body round each control that shows at rest, so the controls sit in it; not
    round shaped parts (a blade) nor a part of its own size (the raising sword's cannon, which
    comes and goes)."""
    for ch in CLASSES[name].get("children", []):
        cls = CLASSES.get(ch["class"], {})
        base = {k: v for k, v in cls.get("look", {}).items() if k != "labels"}
        if ("rect" not in ch or not art_looks.drawn(base) or cls.get("size") or
                art_looks.kind_of(ch["class"], cls) == "blade"):
            continue
        x, y, cw, chh = ch["rect"]
        if art_looks.kind_of(ch["class"], cls) == "trigger":
            # The guard round the trigger, and the opening it hangs in.
            s.rect(x - 10, y - 8, cw + 18, chh + 16, 14, moulded(s, c), stroke=INK, sw=2)
            s.rect(x - 3, y - 3, cw + 6, chh + 6, 10, s.vgrad("#050608", "#22242c"))
        elif cls["look"].get("shape") == "circle":
            s.ellipse(x + cw / 2, y + chh / 2 + 1, cw / 2 + 4, chh / 2 + 4, s.vgrad(dark(c, 0.8), light(c, 0.15)))
        else:
            r = min(cw, chh) * 0.2 + 4
            s.rect(x - 4, y - 3, cw + 8, chh + 8, r, s.vgrad(dark(c, 0.8), light(c, 0.15)))


def draw_weapon(s, st, name, label):
    c = rgb(st.get("fill"), "#606a80")
    t = rgb(st.get("stroke"), "#2a2c34")
    title = next((ch for ch in CLASSES[name].get("children", []) if ch["name"] == "title"), None)
    if title:
        mx, my = NAME_MARGIN
        x, y, w, h = title["rect"][0] - mx, title["rect"][1] - my, title["rect"][2] + 2 * mx, title["rect"][3] + 2 * my
        s.rect(x, y + 1.5, w, h, 8, "#000000", op=0.5)
        s.rect(x, y, w, h, 8, s.vgrad(light(c, 0.2), dark(c, 0.4)))
        s.rect(x + 3, y + 3, w - 6, h - 6, 6, s.vgrad(dark(c, 0.85), dark(c, 0.65)))
    WEAPON_OUTLINES[name](s, c, t)
    control_sockets(s, name, c)


def draw_selector(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#2f6fd0")
    body(s, "circle", 0, 0, w, h, st.get("fill"), st.get("stroke"), gloss=False)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.22
    if label == "active":
        # Eject: a triangle over a bar.
        s.path(poly([(cx - r * 1.1, cy + r * 0.2), (cx, cy - r * 1.0), (cx + r * 1.1, cy + r * 0.2)]), fill="#ffffff")
        s.rect(cx - r * 1.1, cy + r * 0.5, 2.2 * r, r * 0.45, 3, "#ffffff")
    else:
        s.path(cross(cx, cy, r), fill="#ffffff")
    s.ellipse(cx, cy, w * 0.45, h * 0.45, "none", stroke=light(c, 0.6), sw=2, op=0.6)


def draw_play(s, st, name, label):
    w, h = s.w, s.h
    body(s, "round", 0, 0, w, h, st.get("fill"), st.get("stroke"))
    if label == "ready":
        cx, cy, r = w * 0.2, h / 2, min(w, h) * 0.22
        s.path(poly([(cx - r * 0.6, cy - r), (cx + r, cy), (cx - r * 0.6, cy + r)]), fill="#ffffff")
    else:
        # Kept to the left end, a clear gap short of the word beside it.
        cx, cy, r = w * 0.12, h / 2, min(w, h) * 0.16
        for i in range(8):
            a = 2 * math.pi * i / 8
            s.ellipse(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.22, r * 0.22, "#ffffff",
                      op=0.25 + 0.09 * i)


START_BELTS = {"StartBeltDesire": "DesireDriverArea", "StartBeltVision": "VisionDriver",
               "StartBeltZillion": "ZillionDriver", "StartBeltLaser": "LaserDriver"}


def draw_title(s, st, name, label):
    """The start screen's picture: a strap, stitched along both edges, and the belts on it, each a
    moulded housing with its slots lit and a buckle face in each."""
    w, h = s.w, s.h
    if name == "StartStrap":
        s.rect(0, 0, w, h, h / 2, s.vgrad("#2e2f38", "#0f1014", "#1d1e24"))
        for yy in (6, h - 8):
            s.path("M%s %s L%s %s" % (f(h / 2), f(yy), f(w - h / 2), f(yy)), stroke="#6c6e80", sw=1.5)
        return
    # Each belt in the colours it is drawn in on its own screen: its housing and its trim.
    own = CLASSES.get(START_BELTS.get(name, ""), {}).get("look", {})
    c = rgb(own.get("fill", st.get("fill")))
    trim = rgb(own.get("stroke"), light(c, 0.5))
    body(s, "round", 0, 0, w, h, hexc(mix(c, trim, 0.25)), hexc(trim))
    screw(s, w * 0.09, h * 0.12, h * 0.035)
    screw(s, w * 0.91, h * 0.12, h * 0.035)
    slots = 2 if name == "StartBeltDesire" else 1
    sw_, shh = w * (0.34 if slots == 2 else 0.5), h * 0.5
    total = slots * sw_ + (slots - 1) * w * 0.06
    for j in range(slots):
        sx, sy = (w - total) / 2 + j * (sw_ + w * 0.06), h * 0.2
        s.rect(sx - 3, sy - 3, sw_ + 6, shh + 6, 10, "#9ee8ff", op=0.55)
        s.rect(sx, sy, sw_, shh, 8, s.vgrad("#1a1f2b", "#05070b"), stroke="#dff6ff", sw=1.5)
        fx, fy, fw, fh = sx + sw_ * 0.14, sy + shh * 0.12, sw_ * 0.72, shh * 0.76
        s.rect(fx, fy, fw, fh, 6, s.vgrad(light(trim, 0.1), dark(trim, 0.35)), stroke=light(trim, 0.4), sw=1)
        s.ellipse(fx + fw / 2, fy + fh * 0.42, fw * 0.22, fw * 0.22, s.rgrad("#ffffff", light(trim, 0.5), 0.9, 0.2))
    s.rect(w * 0.25, h * 0.8, w * 0.5, h * 0.08, h * 0.04, dark(c, 0.3), stroke=hexc(trim), sw=1)


def draw_slot(s, st, name, label):
    w, h = s.w, s.h
    s.rect(0, 0, w, h, 26, s.vgrad("#c8ccd6", "#4a4e58"))
    s.rect(8, 8, w - 16, h - 16, 20, s.vgrad("#040508", "#1a1e26"))
    for k in range(4):
        s.rect(22, h * (0.22 + 0.18 * k), w - 44, 6, 3, "#2c3240")


def reel_face(label):
    """Colour and emblem of a reel face: the result buckle's own, as its fever menu tile shows;
    the golden face a gold star."""
    cls = art_looks.FEVER_RESULTS.get((label or "golden").capitalize())
    if cls is None:
        return rgb("#f0c020"), star
    look = CLASSES[cls]["look"]
    return rgb(look.get("fill")), emblem_for(emblem_key(look.get("text"), cls))


def draw_reel(s, st, name, label):
    """The fever slot's reel window: the face stopped behind it, with the faces above and below
    rolling out of sight under the window's shade."""
    w, h = s.w, s.h
    c, em = reel_face(label)
    s.rect(0, 0, w, h, 8, s.vgrad("#e8eaf0", "#5a606e"))
    s.rect(4, 4, w - 8, h - 8, 6, s.vgrad("#c0c4cc", "#ffffff", "#ffffff"))
    r = min(w, h) * 0.3
    s.ellipse(w / 2, h / 2, r * 1.35, r * 1.25, s.vgrad(light(c, 0.25), dark(c, 0.35)), stroke=dark(c, 0.5), sw=1.5)
    s.path(em(w / 2, h / 2, r), fill=ink_on(c, 0.85))
    s.rect(4, 4, w - 8, h * 0.18, 4, "#000000", op=0.25)
    s.rect(4, h * 0.82 - 4, w - 8, h * 0.18, 4, "#000000", op=0.25)


def draw_itemwindow(s, st, name, label):
    """The Powered Builder's item window: empty, dark glass with its reflection; with an item, the
    item behind the glass as its emblem, the one its menu tile shows."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h, 8, s.vgrad("#e0e4ec", "#4a4e58"))
    s.rect(4, 4, w - 8, h - 8, 6, s.vgrad("#06080c", "#1c2230"))
    if label not in (None, "none"):
        c = rgb(st.get("fill"), "#80a0e0")
        r = min(w, h) * 0.34
        s.rect(w / 2 - r * 1.4, h / 2 - r * 1.15, r * 2.8, r * 2.3, 6, s.rgrad(light(c, 0.3), dark(c, 0.4)))
        s.path(emblem_for("GigantItem" + label.capitalize())(w / 2, h / 2, r), fill=ink_on(c, 0.85))
    s.path(poly([(w * 0.12, 6), (w * 0.34, 6), (w * 0.18, h - 6), (w * 0.06, h - 6)]), fill="#ffffff", op=0.08)


def draw_screen(s, st, name, label):
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#10141c")
    lit = label not in (None, "none")
    s.rect(0, 0, w, h, 14, s.vgrad("#d8dce4", "#4a4e58"))
    s.rect(6, 6, w - 12, h - 12, 10, s.rgrad(light(c, 0.3), dark(c, 0.3)) if lit else s.vgrad("#0a0c10", "#1a1e26"))
    for k in range(int((h - 12) / 6)):
        s.rect(8, 8 + k * 6, w - 16, 1.5, 0, "#000000", op=0.18)
    s.rect(10, 8, w - 20, h * 0.2, 6, "#ffffff", op=0.12)


# What the Vision Driver's screen shows per label: (the rider's glyph, how far the login bar has
# run, whether the screen flares). The glare and gazer riders differ by glyph and colour.
VISION_SCREENS = {"login": ("glare", 0.375, False), "gazerLogin": ("gazer", 0.375, False),
                  "glareLoop": ("glare", 1.0, False), "gazerLoop": ("gazer", 1.0, False),
                  "glareHenshin": ("glare", 1.0, True), "gazerHenshin": ("gazer", 1.0, True)}



def vision_glyph(rider):
    if rider == "glare":
        return lambda cx, cy, r: star(cx, cy, r, 4, 0.3, -90)
    return lambda cx, cy, r: star(cx, cy, r, 6, 0.5, -90)


def draw_vision_screen(s, st, name, label):
    """The Vision Driver's screen: dark glass at rest; lit, the rider's glyph at the left in its
    colour and a bar of segments that fills as the login runs (partly at login, full once ready);
    at the henshin the glass flares white round a bright glyph with rays."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#10141c")
    s.rect(0, 0, w, h, 14, s.vgrad("#d8dce4", "#4a4e58"))
    if name.startswith("VisionHenshinFlash"):
        # The flash the henshin lights the screen with, which burns out by itself: the screen
        # beneath stays lit in its henshin colour without the flare.
        rider, run, flare = ("glare" if name.endswith("Glare") else "gazer"), 1.0, True
    elif label in VISION_SCREENS:
        rider, run, flare = VISION_SCREENS[label]
        flare = False
    else:
        rider = None
    if rider is None:
        s.rect(6, 6, w - 12, h - 12, 10, s.vgrad("#0a0c10", "#1a1e26"))
        s.rect(10, 8, w - 20, h * 0.2, 6, "#ffffff", op=0.12)
        return
    s.rect(6, 6, w - 12, h - 12, 10, s.vgrad(dark(c, 0.55), dark(c, 0.8)))
    gx, gy, gr = 6 + (h - 12) / 2 + 4, h / 2, (h - 12) * 0.38
    glyph = vision_glyph(rider)
    if flare:
        s.rect(6, 6, w - 12, h - 12, 10, s.rgrad("#ffffff", light(c, 0.4), 0.95, 0.55, cx=0.18, r=0.9))
        # Rays round the glyph, inside the glass.
        outer = min(gr * 1.4, h / 2 - 12)
        for k in range(12):
            a = math.radians(k * 30 + 15)
            s.path("M%s %s L%s %s" % (f(gx + gr * 0.95 * math.cos(a)), f(gy + gr * 0.95 * math.sin(a)),
                                       f(gx + outer * math.cos(a)), f(gy + outer * math.sin(a))),
                   stroke="#ffffff", sw=3, op=0.8)
        s.path(glyph(gx, gy, gr * 0.9), fill="#ffffff")
        s.path(glyph(gx, gy, gr * 0.5), fill=light(c, 0.3))
    else:
        s.ellipse(gx, gy, gr * 1.2, gr * 1.2, s.rgrad(light(c, 0.3), dark(c, 0.6), 0.7, 0.0))
        s.path(glyph(gx, gy, gr), fill=light(c, 0.55))
    # The login bar: eight segments, lit from the left as far as the login has run.
    n = 8
    bx0, bx1 = gx + gr * 1.6 + 8, w - 18
    gap = 5
    sw_ = (bx1 - bx0 - gap * (n - 1)) / n
    by, bh = h * 0.34, h * 0.32
    for k in range(n):
        lit = k < round(run * n)
        x = bx0 + k * (sw_ + gap)
        s.rect(x, by, sw_, bh, 3, ("#ffffff" if flare else light(c, 0.6)) if lit else dark(c, 0.7),
               op=1.0 if lit else 0.9)
    for k in range(int((h - 12) / 6)):
        s.rect(8, 8 + k * 6, w - 16, 1.5, 0, "#000000", op=0.18)
    s.rect(10, 8, w - 20, h * 0.2, 6, "#ffffff", op=0.12)


def draw_ripple(s, st, name, label):
    w, h = s.w, s.h
    s.ellipse(w / 2, h / 2, w * 0.46, h * 0.46, s.rgrad("#ffffff", "#ffffff", 0.0, 0.3), stroke="#ffffff", sw=2,
              op=0.5)


def draw_cardslot(s, st, name, label):
    """The laser belt's card reader: a chrome bezel round a dark seat the size of a card, with
    the rails a card runs down and the mouth it goes in by."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#3a3020")
    s.rect(0, 0, w, h, 18, s.vgrad(light(c, 0.3), dark(c, 0.4)), stroke=hexc(rgb(st.get("stroke"))), sw=2)
    s.rect(12, 12, w - 24, h - 24, 14, s.vgrad("#f4f6fa", "#4a4e58", "#b4b8c4"))
    s.rect(17, 17, w - 34, h - 34, 11, s.vgrad("#2a303c", "#151920"))
    for x in (24, w - 32):
        s.rect(x, 30, 8, h - 60, 4, "#2c3240")
        s.rect(x + 2, 34, 4, h - 68, 2, "#3c4454")
    s.rect(44, h - 34, w - 88, 8, 4, "#000000", stroke="#3a4050", sw=1.5)


def laser_card_emblem(cls):
    """A card's emblem, from its printed name, as its menu tile and the LED show it."""
    return emblem_for(emblem_key(CLASSES[cls]["look"].get("text"), cls))


def card_face(s, x, y, w, h, c, em, premium, lit):
    """A card: a printed face in its colour inside a white edge, or a gold foil one with corner
    ornaments and a sheen for a premium card; its emblem large behind the band its name is
    printed on, across the middle."""
    r = min(w, h) * 0.09
    edge = s.vgrad("#fff6c8", "#a87410", "#f2d060") if premium else s.vgrad("#f2f4f8", "#b8bcc6")
    s.rect(x, y, w, h, r, edge, stroke="#202430", sw=1)
    b = w * (0.05 if premium else 0.035)
    fx, fy, fw, fh = x + b, y + b, w - 2 * b, h - 2 * b
    s.rect(fx, fy, fw, fh, max(1.0, r - b * 0.6), s.vgrad(light(c, 0.25), dark(c, 0.4)))
    if lit:
        s.rect(fx, fy, fw, fh, max(1.0, r - b * 0.6), s.rgrad("#ffffff", light(c, 0.3), 0.4, 0.0, r=0.6))
    cx, cy = x + w / 2, y + h / 2
    # Lit, the emblem glows pale, outlined dark so it keeps clear of the glowing face.
    s.path(em(cx, cy, min(fw * 0.3, fh * 0.44)), fill="#fff6c0" if lit else ink_on(c, 0.8),
           stroke=dark(c, 0.6) if lit else None, sw=3)
    if premium:
        # Foil: a second gold line inside the edge, diamonds in the corners, a sheen across.
        s.rect(fx + 4, fy + 4, fw - 8, fh - 8, max(1.0, r - b), "none", stroke="#f6d870", sw=1.5)
        for dx, dy in ((fx + 11, fy + 11), (fx + fw - 11, fy + 11), (fx + 11, fy + fh - 11),
                       (fx + fw - 11, fy + fh - 11)):
            s.path(diamond(dx, dy, 7), fill=s.vgrad("#fff6c8", "#c08a18"), stroke="#6a4a08", sw=0.8)
        s.path(poly([(fx + fw * 0.55, fy), (fx + fw * 0.7, fy), (fx + fw * 0.45, fy + fh), (fx + fw * 0.3, fy + fh)]),
               fill="#ffffff", op=0.18)
    else:
        for dx, dy in ((fx + 9, fy + 9), (fx + fw - 9, fy + 9), (fx + 9, fy + fh - 9), (fx + fw - 9, fy + fh - 9)):
            s.ellipse(dx, dy, 3, 3, ink_on(c, 0.6))
    bh = h * 0.24
    s.rect(fx + 2, cy - bh / 2, fw - 4, bh, bh * 0.25, s.vgrad(dark(c, 0.55), dark(c, 0.8)),
           stroke="#f2d060" if premium else light(c, 0.35), sw=1.2)
    s.rect(fx + 3, fy + 3, fw - 6, fh * 0.22, max(1.0, r - b), "#ffffff", op=0.14)


def draw_card(s, st, name, label):
    """A laser card. Ready, it is held up over the empty seat: it casts its shadow into the seat,
    whose outline shows dashed round it. Active, it sits flush in the seat, the seat lights in
    the card's colour round it and the clamps close on its edges."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"))
    em = laser_card_emblem(name)
    premium = name.startswith("LaserCardPremium")
    if label == "active":
        s.rect(0, 0, w, h, 16, s.rgrad(light(c, 0.7), hexc(c), 1.0, 0.9, r=0.75))
        s.rect(3, 3, w - 6, h - 6, 14, "none", stroke=light(c, 0.8), sw=4)
        card_face(s, 12, 12, w - 24, h - 24, c, em, premium, True)
        for cy in (4, h - 16):
            for cx in (40, w - 70):
                s.rect(cx, cy, 30, 12, 4, s.vgrad("#f4f6fa", "#5a606e"), stroke="#202430", sw=1)
                s.rect(cx + 5, cy + 4, 20, 4, 2, light(c, 0.6))
        return
    mark = hexc(rgb(st.get("stroke"), "#ffe070"))
    s.rect(4, 4, w - 8, h - 8, 14, "none", stroke=mark, sw=3, dash="12 8")
    cw, ch = w * 0.8, h * 0.75
    x, y = (w - cw) / 2, (h - ch) / 2
    for k, op in ((16, 0.3), (10, 0.45)):
        s.rect(x + k, y + k + 4, cw, ch, 12, "#000000", op=op)
    # Arrows either side point in, the card into its seat.
    for side in (-1, 1):
        ax = w / 2 + side * (w / 2 - 13)
        s.path(poly([(ax + side * 6, h / 2 - 10), (ax - side * 4, h / 2), (ax + side * 6, h / 2 + 10)]), fill=mark)
    card_face(s, x, y, cw, ch, c, em, premium, False)


def draw_laser_led(s, st, name, label):
    """The laser belt's LED: a light bar behind glass in a chrome bezel. Dark, the glass is
    smoked and its lamps unlit; lit, it glows in its colour with the emblem of the card it
    lights for in the middle and its lamps on either side."""
    from gen_laser import LED_LOOKS
    w, h = s.w, s.h
    lit = label not in (None, "none")
    c = rgb(st.get("fill"), "#10141c")
    s.rect(0, 0, w, h, 16, s.vgrad("#e4e8f0", "#3a3e48", "#a8acb6"))
    s.rect(6, 6, w - 12, h - 12, 11, "#06080c")
    cx, cy = w / 2, h / 2
    lamps = [(18 + k * 20, cy) for k in range(4)] + [(w - 18 - k * 20, cy) for k in range(4)]
    if lit:
        s.rect(8, 8, w - 16, h - 16, 9, s.rgrad("#ffffff", hexc(c), 1, 1, r=0.7))
        card = next(card for lbl, _, card in LED_LOOKS if lbl == label)
        em = laser_card_emblem("LaserCard" + card[0].upper() + card[1:])
        s.path(em(cx, cy, h * 0.34), fill=dark(c, 0.55))
        for lx, ly in lamps:
            s.ellipse(lx, ly, 7, 11, s.rgrad("#ffffff", light(c, 0.3)))
    else:
        s.rect(8, 8, w - 16, h - 16, 9, s.vgrad("#1a1e26", "#0a0c10"))
        for lx, ly in lamps:
            s.ellipse(lx, ly, 7, 11, "#20242c", stroke="#2e3440", sw=1)
        s.ellipse(cx, cy, h * 0.34, h * 0.34, "none", stroke="#2a2e38", sw=2)
    s.rect(12, 9, w - 24, h * 0.22, 6, "#ffffff", op=0.35 if lit else 0.12)


def draw_mode_lamp(s, st, name, label):
    """The laser belt's mode window: a strip of smoked glass in a chrome rim; lit, it glows in
    the mode's colour behind the mode's words."""
    w, h = s.w, s.h
    lit = label not in (None, "none")
    c = rgb(st.get("fill"), "#10141c")
    s.rect(0, 0, w, h, h / 2, s.vgrad("#e4e8f0", "#3a3e48", "#a8acb6"))
    s.rect(3, 3, w - 6, h - 6, (h - 6) / 2, "#06080c")
    if lit:
        s.rect(4, 4, w - 8, h - 8, (h - 8) / 2, s.rgrad("#ffffff", hexc(c), 1, 1, r=0.9))
    else:
        s.rect(4, 4, w - 8, h - 8, (h - 8) / 2, s.vgrad("#1a1e26", "#0a0c10"))
    s.rect(10, 5, w - 20, h * 0.22, h * 0.11, "#ffffff", op=0.35 if lit else 0.12)


def draw_laser_lever(s, st, name, label):
    """The laser belt's lever housing: the track its knob runs down; pulled, the track lights."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h, min(w, h) * 0.25, s.vgrad("#2a2e38", "#0c0e12"), stroke="#5a6070", sw=2)
    s.rect(w * 0.4, h * 0.08, w * 0.2, h * 0.84, w * 0.1, "#000000", stroke="#3a3e48", sw=1.5)
    if label == "active":
        s.rect(w * 0.43, h * 0.1, w * 0.14, h * 0.8, w * 0.07, s.vgrad("#fff8c0", hexc(rgb(st.get("fill")))))
    # A moulded arrow under the track shows which way it pulls.
    s.path(poly([(w * 0.4, h * 0.94), (w * 0.6, h * 0.94), (w * 0.5, h * 0.985)]), fill="#4a5060")


def draw_laser_knob(s, st, name, label):
    """The lever's knob: a domed grip on a stem that runs in the track."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#8890a0")
    s.rect(w * 0.44, 0, w * 0.12, h * 0.5, 3, s.vgrad("#e0e4ec", "#6a707e", x2=1, y2=0))
    s.ellipse(w / 2, h / 2 + 3, w * 0.48, h * 0.46, "#000000", op=0.4)
    s.ellipse(w / 2, h / 2, w * 0.48, h * 0.46, s.vgrad(light(c, 0.4), dark(c, 0.4)), stroke=dark(c, 0.5), sw=2)
    s.ellipse(w / 2, h * 0.3, w * 0.26, h * 0.1, "#ffffff", op=0.4)


def draw_blade(s, st, name, label):
    """The Bujin sword's blade, point up: a straight back, a curved edge and the temper line
    along it; armed, it glows in the look's colour."""
    w, h = s.w, s.h
    lit = label == "active"
    c = rgb(st.get("fill"), "#8a6ad0")
    if lit:
        s.rect(0, 0, w, h, min(w, h) * 0.4, s.rgrad("#ffffff", hexc(c), 0.9, 0.0, r=0.6))
    edge = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * 0.3), f(h), f(w * 0.22), f(h * 0.1), f(w * 0.26), f(h * 0.01), f(w * 0.62), f(0),
        f(w * 0.84), f(h * 0.3), f(w * 0.74), f(h))
    s.path(edge, fill=s.vgrad("#ffffff" if lit else "#e8ecf4", light(c, 0.3) if lit else "#7a808e", x2=1, y2=0),
           stroke="#202430", sw=2)
    s.path("M%s %s Q%s %s %s %s" % (f(w * 0.5), f(h * 0.06), f(w * 0.7), f(h * 0.4), f(w * 0.6), f(h * 0.98)),
           stroke="#ffffff", sw=2, op=0.7)


def draw_glow(s, st, name, label):
    """The zombie breaker's blade lit with poison: the blade's own outline glows green, with an
    aura round it and bubbles on the steel. It lights the blade beneath, it does not hide it."""
    w, h = s.w, s.h
    weapon = CLASSES["BreakerWeapon"]
    gx, gy = next(ch["rect"][:2] for ch in weapon["children"] if ch["class"] == name)
    blade = [(x - gx, y - gy) for x, y in BREAKER_BLADE]
    s.rect(0, 0, w, h, min(w, h) * 0.45, s.rgrad("#c8ff80", "#40e020", 0.9, 0.0, r=0.6))
    outline = poly(blade)
    s.path(outline, fill="#a0ff50", op=0.8)
    s.path(outline, stroke="#50ff20", sw=7, op=0.45)
    s.path(outline, stroke="#e8ffb0", sw=2.5)
    for k, (fx, fy) in enumerate(((0.3, 0.25), (0.5, 0.2), (0.7, 0.27))):
        s.ellipse(w * fx, h * fy, 3.5, 5 + k % 2 * 2, "#b0ff60", stroke="#40a020", sw=1)


def draw_scope(s, st, name, label):
    """The rifle sight raised: a scope whose lens glows green, with its cross hairs and ring."""
    w, h = s.w, s.h
    cx, cy = w / 2, h / 2
    s.rect(0, 2, w, h - 2, h * 0.4, "#000000", op=0.4)
    s.rect(0, 0, w, h - 2, h * 0.4, s.vgrad("#5a606e", "#14161c", "#30343e"), stroke="#0c0e12", sw=1.5)
    s.ellipse(cx, cy - 1, w * 0.47, h * 0.44, s.vgrad("#e4e8f0", "#4a4e58"))
    s.ellipse(cx, cy - 1, w * 0.44, h * 0.38, s.rgrad("#d0ffd0", "#38d038", r=0.6))
    s.ellipse(cx, cy - 1, h * 0.22, h * 0.22, "none", stroke="#0a4010", sw=1.5, op=0.8)
    for d in ("M%s %s L%s %s" % (f(w * 0.12), f(cy - 1), f(w * 0.88), f(cy - 1)),
              "M%s %s L%s %s" % (f(cx), f(h * 0.14), f(cx), f(h * 0.8))):
        s.path(d, stroke="#0a4010", sw=1.2, op=0.8)
    s.ellipse(cx - w * 0.16, cy - h * 0.2, w * 0.1, h * 0.08, "#ffffff", op=0.5)


# The width of a caption's letter, a share of its size: a fair mean for capitals of the font.
CAPTION_ADVANCE = 0.68


def draw_trigger(s, st, name, label):
    """A gun's trigger in its guard: a curved blade hanging from the body, pulled back while it
    fires."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#30323a")
    s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * 0.34), f(0), f(w * 0.66), f(0), f(w * 0.74), f(h * 0.55), f(w * 0.5), f(h * 0.96), f(w * 0.3), f(h),
        f(w * 0.3), f(h * 0.86), f(w * 0.46), f(h * 0.5), f(w * 0.34), f(0)),
        fill=s.vgrad(light(c, 0.45), dark(c, 0.3), x2=1, y2=0), stroke=INK, sw=2)
    s.path("M%s %s Q%s %s %s %s" % (f(w * 0.58), f(h * 0.08), f(w * 0.62), f(h * 0.5), f(w * 0.46), f(h * 0.84)),
           stroke="#ffffff", sw=1.5, op=0.45)


def draw_hilt(s, st, name, label):
    """A wrapped sword grip: cord crossing over the core in diamonds all along it, and in its
    middle the round catch a thumb presses to put the blade away."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"), "#5a3a7a")
    body(s, "round", 0, 0, w, h, st.get("fill"), st.get("stroke"), gloss=False)
    for top, bottom in ((h * 0.08, h * 0.3), (h * 0.3, h * 0.52), (h * 0.52, h * 0.74), (h * 0.74, h * 0.9)):
        n = 3
        for k in range(n):
            x0, x1 = w * (0.12 + 0.76 * k / n), w * (0.12 + 0.76 * (k + 1) / n)
            s.path(poly([((x0 + x1) / 2, top), (x1, (top + bottom) / 2), ((x0 + x1) / 2, bottom),
                         (x0, (top + bottom) / 2)]), fill=light(c, 0.35), stroke=dark(c, 0.5), sw=1)
    r = min(w, h) * 0.17
    s.ellipse(w / 2, h * 0.5, r + 2, r + 2, dark(c, 0.7))
    s.ellipse(w / 2, h * 0.5, r, r, s.vgrad("#fff0b0", "#a07820"), stroke=INK, sw=1.5)
    s.ellipse(w / 2, h * 0.5 - r * 0.35, r * 0.5, r * 0.25, "#ffffff", op=0.5)


def gun_icon(s, cx, cy, r, ink, op=1.0):
    """A pistol in profile, muzzle to the right."""
    s.path(poly([(cx - r, cy - r * 0.55), (cx + r, cy - r * 0.55), (cx + r, cy - r * 0.05), (cx - r * 0.2, cy - r * 0.05),
                 (cx - r * 0.35, cy + r * 0.75), (cx - r * 0.9, cy + r * 0.75), (cx - r * 0.65, cy - r * 0.05),
                 (cx - r, cy - r * 0.05)]), fill=ink, op=op)


def blade_icon(s, cx, cy, r, ink, op=1.0, lean=0.0):
    """A blade point up with its guard, leaning by `lean` of its height."""
    tip = (cx + lean * r, cy - r)
    s.path(poly([tip, (cx + r * 0.22, cy + r * 0.45), (cx - r * 0.22, cy + r * 0.45)]), fill=ink, op=op)
    s.rect(cx - r * 0.45, cy + r * 0.45, r * 0.9, r * 0.2, r * 0.08, ink, op=op)
    s.rect(cx - r * 0.1, cy + r * 0.65, r * 0.2, r * 0.35, r * 0.08, ink, op=op)


def slide_switch(s, st, label, left, right):
    """A two-way slide switch: a track with the mark of each setting at its end, dim, and the
    knob standing on the setting in force ("none" the left one, "active" the right), carrying
    that setting's mark lit."""
    w, h = s.w, s.h
    c = rgb(st.get("fill"))
    body(s, st.get("shape", "round"), 0, 0, w, h, st.get("fill"), st.get("stroke"), gloss=False)
    ink = dark(c, 0.6)
    pad = max(3.0, h * 0.12)
    s.rect(pad, h * 0.2, w - 2 * pad, h * 0.56, h * 0.2, s.vgrad("#050608", "#2a2c34"))
    r = min(h * 0.3, w * 0.16)
    ends = (pad + (w - 2 * pad) * 0.22, w - pad - (w - 2 * pad) * 0.22)
    cy = h * 0.47
    for x, mark in zip(ends, (left, right)):
        mark(s, x, cy, r, light(c, 0.2), 0.45)
    on = 1 if label == "active" else 0
    kx, kw = ends[on], (w - 2 * pad) * 0.46
    s.rect(kx - kw / 2, h * 0.12, kw, h * 0.7, h * 0.18, s.vgrad(light(c, 0.55), dark(c, 0.2)), stroke=INK, sw=1.5)
    s.rect(kx - kw / 2 + 2, h * 0.15, kw - 4, h * 0.16, h * 0.08, "#ffffff", op=0.35)
    (left, right)[on](s, kx, cy, r, ink)


def one_blade(s, cx, cy, r, ink, op=1.0):
    blade_icon(s, cx, cy, r, ink, op)


def two_blades(s, cx, cy, r, ink, op=1.0):
    for d in (-1, 1):
        blade_icon(s, cx + d * r * 0.55, cy, r, ink, op, lean=d * 0.25)


def draw_control(s, st, name, label):
    """A weapon's moulded control drawn as the part it is, no word on it: ridges across a
    charging handle, two arrows on a mode button, an impact star on a striking pad, a turning
    arrow on a loop button, chevrons on the raise button; the switches are slides (see
    slide_switch), the cannon's button a charge gauge that fills, the breaker's hold plate a
    handle that lights while it is held."""
    w, h = s.w, s.h
    mark = art_looks.CONTROL_MARKS[name]
    c = rgb(st.get("fill"))
    if mark == "gunblade":
        slide_switch(s, st, label, gun_icon, blade_icon)
        return
    if mark == "blades":
        slide_switch(s, st, label, one_blade, two_blades)
        return
    body(s, st.get("shape", "round"), 0, 0, w, h, st.get("fill"), st.get("stroke"))
    ink = dark(c, 0.6)
    cx, cy = w / 2, h * 0.46
    r = min(w, h) * 0.3
    if mark == "grip":
        # Ridges across the handle's long side, as a thumb would pull it.
        across = w >= h
        n = 6
        span = (w if across else h) * 0.62
        for k in range(n):
            o = -span / 2 + span * k / (n - 1)
            if across:
                s.rect(cx + o - 1.5, h * 0.18, 3, h * 0.56, 1.5, ink, op=0.85)
            else:
                s.rect(w * 0.18, cy + o - 1.5, w * 0.64, 3, 1.5, ink, op=0.85)
    elif mark == "swap":
        for d, y in ((1, cy - r * 0.45), (-1, cy + r * 0.45)):
            s.path("M%s %s L%s %s" % (f(cx - d * r * 1.1), f(y), f(cx + d * r * 0.5), f(y)), stroke=ink, sw=r * 0.3)
            s.path(poly([(cx + d * r * 1.2, y), (cx + d * r * 0.45, y - r * 0.4), (cx + d * r * 0.45, y + r * 0.4)]),
                   fill=ink)
    elif mark == "strike":
        s.path(star(cx, cy, r * 1.1, n=8, inner=0.45), fill=ink, op=0.9)
        s.ellipse(cx, cy, r * 0.3, r * 0.3, light(c, 0.5))
    elif mark == "loop":
        s.path("M%s %s A%s %s 0 1 1 %s %s" % (f(cx + r * 0.8), f(cy), f(r * 0.8), f(r * 0.8), f(cx), f(cy - r * 0.8)),
               stroke=ink, sw=r * 0.28)
        s.path(poly([(cx - r * 0.4, cy - r * 1.25), (cx + r * 0.35, cy - r * 0.8), (cx - r * 0.4, cy - r * 0.35)]),
               fill=ink)
    elif mark == "raise":
        for k in (0, 1):
            y = cy + r * 0.55 - k * r * 0.8
            s.path("M%s %s L%s %s L%s %s" % (f(cx - r), f(y), f(cx), f(y - r * 0.7), f(cx + r), f(y)), stroke=ink,
                   sw=r * 0.3)
    elif mark == "charge":
        # The gauge: three cells, dark at rest, lit from the bottom when fully charged.
        lit = label == "active"
        gw, gh = w * 0.5, h * 0.58
        gx, gy = cx - gw / 2, h * 0.16
        s.rect(gx, gy, gw, gh, 4, s.vgrad("#050608", "#22242c"), stroke=INK, sw=1.5)
        for k in range(3):
            y = gy + gh - (k + 1) * gh / 3 + 2
            s.rect(gx + 3, y, gw - 6, gh / 3 - 4, 2,
                   s.vgrad("#fff0a0", "#ff5020") if lit else dark(c, 0.5), op=1.0 if lit else 0.8)
        if lit:
            s.rect(gx - 3, gy - 3, gw + 6, gh + 6, 6, s.rgrad("#ffe080", "#ff6020", 0.6, 0.0, r=0.7))
    else:  # the hold plate's handle
        held = label == "active"
        hx, hw, hy, hh = w * 0.14, w * 0.72, h * 0.26, h * 0.4
        for x in (hx + 3, hx + hw - 11):
            s.rect(x, h * 0.16, 8, h * 0.6, 3, dark(c, 0.45), stroke=INK, sw=1)
        s.rect(hx, hy, hw, hh, hh / 2, s.vgrad(light(c, 0.5), dark(c, 0.35)) if not held else
               s.vgrad("#f4ffd0", "#70d030"), stroke=INK, sw=1.5)
        for k in range(1, 5):
            x = hx + hw * k / 5
            s.path("M%s %s L%s %s" % (f(x), f(hy + 3), f(x), f(hy + hh - 3)), stroke=dark(c, 0.5), sw=2, op=0.7)
        if held:
            s.rect(hx - 3, hy - 3, hw + 6, hh + 6, hh / 2 + 3, "none", stroke="#70ff30", sw=2.5, op=0.9)


KINDS = {
    "plastic": draw_plastic, "panel": draw_panel, "tray": draw_tray, "tile": draw_tile, "belt": draw_belt, "buckle": draw_buckle, "led": draw_led,
    "lamp": draw_lamp, "push": draw_push, "dial": draw_dial, "lever": draw_lever, "icon": draw_icon,
    "burst": draw_burst, "cover": draw_cover, "eye": draw_eye, "mask": draw_mask, "wing": draw_wing,
    "arm": draw_arm, "core": draw_core, "crack": draw_crack, "weapon": draw_weapon, "selector": draw_selector,
    "play": draw_play, "slot": draw_slot, "reel": draw_reel, "screen": draw_screen, "ripple": draw_ripple,
    "cardslot": draw_cardslot, "blade": draw_blade, "glow": draw_glow,
    "scope": draw_scope, "control": draw_control, "title": draw_title, "trigger": draw_trigger,
    "hilt": draw_hilt, "twinblade": draw_twinblade, "visionscreen": draw_vision_screen,
    "tilecrack": draw_tile_crack, "ixcrest": draw_ixcrest, "wingcrest": draw_wingcrest,
    "itemwindow": draw_itemwindow, "medallion": draw_medallion,
}
KINDS.update({"card": draw_card, "laserled": draw_laser_led, "modelamp": draw_mode_lamp,
              "laserlever": draw_laser_lever, "laserknob": draw_laser_knob})


# ---- the library -----------------------------------------------------------------------------

def load_classes(library):
    classes = {}
    for path in sorted(pathlib.Path(library).glob("*.json")):
        for c in json.loads(path.read_text(encoding="utf-8"))["classes"]:
            classes[c["class"]] = c
    return classes


def sizes(classes):
    """A size for every class: its own, else the box of its first placement."""
    out = {n: tuple(c["size"]) for n, c in classes.items() if c.get("size")}
    for n in sorted(classes):
        for child in classes[n].get("children", []):
            if child["class"] in out:
                continue
            rect = child.get("rect") or child["spans"][0]["rect"]
            out[child["class"]] = (rect[2], rect[3])
    return out


CLASSES = {}


def pictures(library):
    """Every art file the library names, with its text."""
    classes = load_classes(library)
    CLASSES.update(classes)
    size = sizes(classes)
    files = {}
    for n in sorted(classes):
        c = classes[n]
        look = c.get("look", {})
        base = {k: v for k, v in look.items() if k != "labels"}
        wanted = []
        if "art" in look:
            wanted.append((None, base))
        for label, st in sorted(look.get("labels", {}).items()):
            if "art" in st:
                wanted.append((label, {**base, **st}))
        for label, st in wanted:
            art = st["art"]
            if art in files:
                continue
            w, h = size.get(n, (100, 100))
            s = Svg(w, h)
            kind = art_looks.kind_of(n, c)
            if kind == "rack":
                draw_rack(s, st, n, label, art)
            else:
                KINDS[kind](s, st, n, label)
            files[art] = s.text()
    return files


def same_looking_labels(classes, files):
    """Labels of a clip with no children that would draw exactly alike: each label a clip has
    must show, since it is the only thing that tells the states apart."""
    faults = []
    for n, c in sorted(classes.items()):
        labels = c.get("labels", {})
        if len(labels) < 2 or c.get("children"):
            continue
        look = c.get("look", {})
        base = {k: v for k, v in look.items() if k != "labels"}
        seen = {}
        for label in sorted(labels, key=labels.get):
            st = {**base, **look.get("labels", {}).get(label, {})}
            if "art" in st:
                picture = files.get(st["art"])
            elif art_looks.drawn(st):
                picture = (st.get("shape"), st.get("fill"), st.get("stroke"))
            else:
                picture = None
            key = (picture, st.get("text"), st.get("textColor"), st.get("motion"))
            seen.setdefault(key, []).append(label)
        faults += ["%s: %s look the same" % (n, ", ".join(v)) for v in seen.values() if len(v) > 1]
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    ap.add_argument("--library", type=pathlib.Path, default=libgen.LIBRARY,
                    help="library to draw (default: %(default)s)")
    ap.add_argument("--out", type=pathlib.Path, default=libgen.ART, help="art folder (default: %(default)s)")
    args = ap.parse_args()
    by_art = pictures(args.library)
    # The library names its pictures "art/NAME.svg", relative to the assets folder.
    files = {pathlib.PurePosixPath(a).name: text for a, text in by_art.items()}
    on_disk = {p.name for p in args.out.iterdir()} if args.out.is_dir() else set()
    stale = sorted(on_disk - set(files))
    faults = same_looking_labels(CLASSES, by_art)
    for fault in faults:
        print(fault)
    if args.check:
        bad = [n for n in sorted(files) if not (args.out / n).is_file() or
               (args.out / n).read_text(encoding="utf-8") != files[n]]
        for n in bad + stale:
            print("out of step with scripts/gen_art.py: %s" % (args.out / n))
        return 1 if bad or stale or faults else 0
    args.out.mkdir(parents=True, exist_ok=True)
    for n in stale:
        (args.out / n).unlink()
    for n, text in sorted(files.items()):
        libgen.write_text(args.out / n, text)
    print("%d art files in %s" % (len(files), args.out))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
