#!/usr/bin/env python3
"""Writes assets/library/desire_belt.json: the Desire belt, its entry form, its LEDs and the
entry form panel the belt drives. The weapon button and the weapon area are in weapons.json."""
from gen_racks import RIGHT_RACK_X  # its tables only; it writes nothing on import
from libgen import ONE, child, hex_colour, out_dir, tap_target, write_library

# The ID cores in the order of the core list's pages.
CORE_IDS = [
    "torvis", "buffa", "tycoon", "nago", "lopo", "xtorvis", "punkjack", "dapaan", "shiro", "seeker",
    "oneness", "jyamato", "nadge", "ginpen", "keirou", "mary", "reta", "hakubi", "revi", "vice",
    "butchi", "groovy", "horan", "brali", "turbon", "doomtorvis",
]
CORE_FRAMES = 31  # "none", one frame per core, and spare artwork frames after them
# A core's printed name, where one line at the picture's 14 px runs past its plate (about 78
# points inside): broken where the voice parts the name, and the plate drawn taller to hold it.
CORE_NAME_LINES = {"doomtorvis": "DOOM\nTORVIS"}


def core_picture():
    labels = {"none": 1}
    looks = {"none": {"shape": "none"}}
    for i, core in enumerate(CORE_IDS):
        labels[core] = i + 2
        looks[core] = {"fill": hex_colour(i / len(CORE_IDS), 0.55, 0.85),
                       "text": CORE_NAME_LINES.get(core, core.upper())}
    return {
        "class": "IdCorePicture",
        "size": [90, 140],
        "frames": CORE_FRAMES,
        "labels": labels,
        # Round rather than circle: the name lies on a plate across the whole gem, wider than a
        # circle's middle chord, and the picture's box is the tap target, as it is in the socket.
        "look": {"shape": "round", "fill": "#c0c4d0", "stroke": "#20232c", "textColor": "#101218",
                 "textSize": 14, "labels": looks},
        "children": [child("crakIdCore", "CrackIdCoreOverlay", (2, CORE_FRAMES), (0, 0, 90, 140))],
    }


LIGHTS = {  # class: (dim, lit)
    "LedLightYellow": ("#4a4420", "#ffe040"),
    "LedLightGreen": ("#1e4426", "#40ff70"),
    "LedLightRed": ("#4a1e1e", "#ff4040"),
    "LedLightBlue": ("#1e2c4a", "#40a0ff"),
    "LedLightViolet": ("#3a1e4a", "#c060ff"),
}


def light(cls):
    dim, lit = LIGHTS[cls]
    return {
        "class": cls,
        "size": [30, 20],
        "frames": 2,
        "labels": {"none": 1, "active": 2},
        "look": {"shape": "round", "fill": dim, "stroke": "#101218", "labels": {"active": {"fill": lit}}},
    }


def led(cls, lights):
    return {
        "class": cls,
        "size": [40, 10 + 25 * len(lights)],
        "look": {"shape": "round", "fill": "#181a22", "stroke": "#505468"},
        "children": [child(name, lc, ONE, (5, 5 + 25 * i, 30, 20)) for i, (name, lc) in enumerate(lights)],
    }


LED_LEFT = [("lightYellow", "LedLightYellow"), ("lightGreen", "LedLightGreen"), ("lightRed", "LedLightRed"),
            ("lightBlue2", "LedLightBlue"), ("lightViolet", "LedLightViolet")]
LED_RIGHT = [("lightGreen", "LedLightGreen"), ("lightRed", "LedLightRed")]


def belt():
    return {
        "class": "DesireDriverArea",
        "size": [900, 480],
        "look": {"shape": "round", "fill": "#2a2e3a", "stroke": "#9aa0b8"},
        "children": [
            # The nameplate sits below the buckles so it never hides behind them.
            child("beltName", "BeltNameplate", ONE, (300, 444, 300, 30)),
            # The core socket lies under the buckles: the joined face that spans both slots
            # covers it, its picture and its tap target alike.
            child("idCoreAll", "IdCorePicture", ONE, (405, 170, 90, 140)),
            # The entry form's tap target, over the core picture.
            child("selectIdCore", "EntryFormTapTarget", ONE, (405, 170, 90, 140)),
            child("buckleListLeft", "buckleLeft", ONE, (0, 30, 420, 420)),
            child("buckleListRight", "buckleRight", ONE, (RIGHT_RACK_X, 30, 420, 420)),
            child("buckleListRightOver", "BuckleListRightOver", ONE, (RIGHT_RACK_X, 30, 420, 420)),
            child("ledLeft", "DesireLedLeft", ONE, (405, 20, 40, 135)),
            child("ledRight", "DesireLedRight", ONE, (455, 20, 40, 60)),
        ],
    }


CLASSES = [
    belt(),
    {"class": "BeltNameplate", "size": [300, 30],
     "look": {"shape": "none", "text": "DESIRE DRIVER", "textColor": "#a0a6c0", "textSize": 20}},
    led("DesireLedLeft", LED_LEFT),
    led("DesireLedRight", LED_RIGHT),
    *[light(c) for c in LIGHTS],
    core_picture(),
    {"class": "CrackIdCoreOverlay", "size": [90, 140],
     "look": {"shape": "circle", "fill": "#ffffff30", "stroke": "#ffffff", "text": "/ \\ /", "textColor": "#ffffff"}},
    tap_target("EntryFormTapTarget", (90, 140)),
    # The entry form panel: plays from "active" and stops on its last frame.
    {"class": "EntryFormArea", "size": [300, 100], "look": {"shape": "none"},
     "children": [child("formBase", "EntryFormBase", ONE, (0, 0, 300, 100))]},
    {"class": "EntryFormBase", "size": [300, 100], "frames": 8, "labels": {"none": 1, "active": 2},
     "stops": [1, 8],
     "look": {"shape": "none", "labels": {"active": {
         "shape": "round", "fill": "#f2efe4", "stroke": "#b09040", "text": "ID CORE\nENTRY",
         "textColor": "#403010", "textSize": 20}}}},
]

if __name__ == "__main__":
    write_library(out_dir(__doc__), "desire_belt.json", CLASSES, __file__)
