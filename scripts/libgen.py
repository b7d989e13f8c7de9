"""What every generator of the committed assets shares: the paths, the shapes of a library
entry (a placement, its spans), the generated-file marker and the one way files are written.

Each generator takes `--out DIR` (default: the committed folder), so scripts/regenerate.py --check
can write everything into a scratch folder and compare it with what is committed. Output is a
pure function of the scripts: JSON keeps insertion order, so the same run gives the same bytes.
"""
import argparse
import colorsys
import json
import pathlib
import sys

SCRIPTS = pathlib.Path(__file__).resolve().parent
ROOT = SCRIPTS.parent
ASSETS = ROOT / "assets"
LIBRARY = ASSETS / "library"
ART = ASSETS / "art"
MANIFEST = ASSETS / "sounds" / "manifest.json"
REGENERATE = "scripts/gen_looks.sh"

if str(SCRIPTS) not in sys.path:
    sys.path.insert(0, str(SCRIPTS))
from art_looks import dress  # noqa: E402


def marker(script, command=REGENERATE):
    """The text that says a file is made by `script` (a path or __file__), and how to remake it."""
    return "by scripts/%s: do not edit, change the script and run %s" % (pathlib.Path(script).name, command)


# ---- library entries -------------------------------------------------------------------------

ONE = (1, 1)  # the frame span of a part that lives on frame 1 only


def child(name, cls, frames, rect):
    """A child placed on one frame span at one rectangle."""
    return {"name": name, "class": cls, "frames": list(frames), "rect": list(rect)}


def span(frames, rect):
    return {"frames": list(frames), "rect": list(rect)}


def spanned(name, cls, *spans):
    """One child clip kept across several frame spans, each at its own rectangle."""
    return {"name": name, "class": cls, "spans": list(spans)}


class Classes(list):
    """The classes a generator defines, in the order they are written."""

    def add(self, cls):
        self.append(cls)
        return cls["class"]


# ---- parts several screens use ----------------------------------------------------------------

def tap_target(name, size=None):
    """A clear control over a drawn part: it takes the finger, the part beneath shows."""
    return {"class": name, **({"size": list(size)} if size else {}), "look": {"shape": "rect", "fill": "#00000000"}}


def face(name, caption, fill, shape="circle", text_size=22):
    """A control face without an animation of its own."""
    return {"class": name, "look": {"shape": shape, "fill": fill, "stroke": "#f0f0f0", "text": caption,
                                    "textColor": "#ffffff", "textSize": text_size}}


def flashing(name, caption, fill, active_fill, shape, text_size=22, frames=8):
    """A control that flashes from "active" and comes back to rest."""
    return {
        "class": name, "frames": frames, "labels": {"none": 1, "active": 2}, "stops": [1],
        "look": {"shape": shape, "fill": fill, "stroke": "#f0f0f0", "text": caption, "textColor": "#ffffff",
                 "textSize": text_size, "labels": {"active": {"fill": active_fill, "textColor": "#101010"}}},
    }


SIDE_BUTTON = [0, 0, 110, 110]


def side_display(name, first, second):
    """A button beside a belt that shows `first` (instance, class) on "none" and `second` on
    "remove"."""
    return {"class": name, "size": SIDE_BUTTON[2:], "frames": 2, "labels": {"none": 1, "remove": 2},
            "look": {"shape": "none"},
            "children": [child(first[0], first[1], ONE, SIDE_BUTTON), child(second[0], second[1], (2, 2), SIDE_BUTTON)]}


def pascal(word):
    return word[0].upper() + word[1:]


def hex_colour(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


# ---- writing ---------------------------------------------------------------------------------

def out_dir(description, default=LIBRARY):
    """The folder a generator writes into, from its command line."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--out", type=pathlib.Path, default=default, help="folder to write into (default: %(default)s)")
    return ap.parse_args().out


def write_text(path, text):
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.encode("utf-8"))


def write_library(out, name, classes, script):
    """Dresses `classes` with their art and writes them as library file `name` in `out`."""
    doc = {"generated": marker(script), "classes": dress(classes)}
    names = [c["class"] for c in classes]
    assert len(names) == len(set(names)), name + ": two classes share a name"
    write_text(pathlib.Path(out) / name, json.dumps(doc, indent=1) + "\n")
