#!/usr/bin/env python3
"""Writes assets/library/vision_zillion.json: the Vision Driver, the Zillion Driver, their shared
one-slot rack `buckleVision` and the side buttons and caption of their two screens.

The rack shows the same pages, in the same timeline order and with the same buckle clips, as the
left Desire rack (scripts/gen_racks.py holds those tables and buckle classes); only the Plosion
Rage page (one face for one slot) and the Powered Builder (no gigant items here) differ.

Run from anywhere: python3 scripts/gen_vision_zillion.py
"""
import gen_racks as racks  # its tables only; it writes nothing on import
from libgen import ONE, Classes, child, flashing, out_dir, side_display, span, spanned, write_library
from libgen import face as face_look

CLASSES = Classes()
add = CLASSES.add

# ---------------------------------------------------------------------------------------------
# The rack: the buckle stands beside the slot on its page and inside the slot once in.

RACK_W, RACK_H = 560, 420
BODY = racks.BODY
PAGE_RECT = [30, 90, BODY, BODY]
INDRIVER_RECT = [290, 90, BODY, BODY]
SINGLE_W, SINGLE_H = 240, 290

# One Plosion Rage face for the one slot: the left half with its button, the arm and the symbol.
# The half is nearly as wide as the face, so its name fits on one line inside the name band its
# art prints across it.
HALF_W, HALF_H = 210, 200
HALF_X = (SINGLE_W - HALF_W) // 2
HALF_BUTTON = [(HALF_W - 100) // 2, 134, 100, 56]
SINGLE_HALF = add({
    "class": "PlosionRageSingleHalf",
    "size": [HALF_W, HALF_H],
    "look": {"shape": "round", "fill": racks.FAMILY_COLOURS["plosionrage"], "stroke": "#f0f0f0",
             "text": "PLOSION RAGE", "textColor": "#ffffff", "textSize": 16},
    "children": [child("activeButton", racks.PUSH, ONE, HALF_BUTTON)],
})
add({
    "class": "PlosionRageSingleFace",
    "size": [SINGLE_W, SINGLE_H],
    "look": {"shape": "round", "fill": "#402810", "stroke": "#f0c080"},
    "children": [
        child("armLeft", racks.ARM, ONE, [10, 10, 100, 48]),
        child("buffaSymbol", racks.SYMBOL, ONE, [130, 10, 100, 48]),
        child("buckleLeft", SINGLE_HALF, ONE, [HALF_X, 70, HALF_W, HALF_H]),
        # Over the half's own button: the press control the insert wires.
        child("buttonLeftOver", racks.TAP_TARGET, ONE,
              [HALF_X + HALF_BUTTON[0], 70 + HALF_BUTTON[1]] + HALF_BUTTON[2:]),
    ],
})

# The Powered Builder without its gigant item buttons: nothing attaches items on this rack.
BUILDER_LEVER = add({
    "class": "VisionBuilderLever",
    "frames": 2,
    "labels": {"none": 1, "active": 2},
    "look": {"shape": "round", "fill": "#c0c0c0", "stroke": "#202020", "text": "LEVER", "textColor": "#101010",
             "textSize": 15, "labels": {"active": {"fill": "#ffe080", "text": "LEVER OPEN"}}},
})
VISION_BUILDER = add({
    "class": "VisionPoweredBuilderBuckle",
    "size": [BODY, BODY],
    "look": {"shape": "round", "fill": racks.FAMILY_COLOURS["poweredBuilder"], "stroke": "#f0f0f0",
             "text": "POWERED BUILDER", "textColor": "#ffffff", "textSize": 17},
    "children": [
        child("areaGigantItem", racks.GIGANT_AREA, ONE, racks.TOP_LEFT),
        child("rotateAnimation", racks.ROTATE_PART, ONE, [150, 18, 56, 56]),
        child("leverButton", BUILDER_LEVER, ONE, racks.BOTTOM),
    ],
})


def rack_class():
    labels = {"none": 1}
    children = []
    for frame, label in racks.LEFT_PAGES:
        labels[label] = frame
        labels[label + "Indriver"] = frame + 1
        if label == "plosionrage":
            children.append(spanned("plosionrageSuperRB", "PlosionRageSingleFace",
                                    span((frame, frame), [30, 65, SINGLE_W, SINGLE_H]),
                                    span((frame + 1, frame + 1), [290, 65, SINGLE_W, SINGLE_H])))
            continue
        cls = VISION_BUILDER if label == "poweredBuilder" else racks.BUCKLE_CLASS[label]
        children.append(spanned(racks.clip_name(label), cls,
                                span((frame, frame), PAGE_RECT), span((frame + 1, frame + 1), INDRIVER_RECT)))
    return {"class": "buckleVision", "size": [RACK_W, RACK_H], "frames": racks.RACK_FRAMES, "labels": labels,
            "look": {"shape": "none"}, "children": children}


# ---------------------------------------------------------------------------------------------
# Parts shared by both belts.

def button(name, caption, fill, active_fill, shape="circle", text_size=22):
    return add(flashing(name, caption, fill, active_fill, shape, text_size))


def face(name, caption, fill, shape="circle", text_size=22):
    return add(face_look(name, caption, fill, shape, text_size))


NAMEPLATE_VISION = add({"class": "VisionNameplate", "size": [300, 30],
                        "look": {"shape": "none", "text": "VISION DRIVER", "textColor": "#a0c8ff", "textSize": 20}})
NAMEPLATE_ZILLION = add({"class": "ZillionNameplate", "size": [300, 30],
                         "look": {"shape": "none", "text": "ZILLION DRIVER", "textColor": "#ffb0a0",
                                  "textSize": 20}})
SLOT = add({"class": "BeltBuckleSlot", "size": [260, 260],
            "look": {"shape": "round", "fill": "#0c0f16", "stroke": "#6a7898", "text": "SLOT",
                     "textColor": "#3a4458", "textSize": 28}})
SCAN = add({
    "class": "BeltScanLight", "frames": 10, "labels": {"none": 1, "active": 2}, "stops": [1],
    "look": {"shape": "round", "fill": "#202632", "stroke": "#506080", "text": "SCAN", "textColor": "#506080",
             "textSize": 16, "labels": {"active": {"fill": "#60f0ff", "textColor": "#102030"}}},
})
TAP = racks.TAP_TARGET

# The screen's colour per label: glare blue, gazer violet, brighter as the login runs to the
# henshin. What it shows is drawn (gen_art.py, VISION_SCREENS): a glyph and a filling bar.
LED_LOOKS = {
    "login": "#40a0ff",
    "gazerLogin": "#b060ff",
    "glareLoop": "#2060c0",
    "gazerLoop": "#7030c0",
    "glareHenshin": "#80d0ff",
    "gazerHenshin": "#e0a0ff",
}
# The henshin lights the screen with a flash that burns out by itself after two seconds, so the
# delete and shutdown calls and the hack that come after it show the screen lit without it.
FLASH_FRAMES = 60


def henshin_flash(rider, label):
    return add({
        "class": "VisionHenshinFlash" + rider, "frames": FLASH_FRAMES, "labels": {"active": 1, "none": FLASH_FRAMES},
        "stops": [FLASH_FRAMES], "autoplay": True,
        "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": LED_LOOKS[label]}}},
    })


LED_LABELS = dict({"none": 1}, **{label: i + 2 for i, label in enumerate(LED_LOOKS)})
VISION_LED = add({
    "class": "VisionLed",
    "frames": 1 + len(LED_LOOKS),
    "labels": LED_LABELS,
    "look": {"shape": "round", "fill": "#10141c", "stroke": "#506080",
             "labels": {label: {"fill": fill} for label, fill in LED_LOOKS.items()}},
    # Over the whole screen, on its henshin frames.
    "children": [child("henshinFlash" + rider, henshin_flash(rider, label), (LED_LABELS[label],) * 2,
                       [0, 0, 290, 100])
                 for rider, label in (("Glare", "glareHenshin"), ("Gazer", "gazerHenshin"))],
})


# The controls beside the slot, left edge. Their dark recess, drawn 12 points round them, keeps
# inside the shell's painted trim on the right (the shell is inset 16 from the belt's box).
PANEL_X = 568


def vision_driver():
    return {
        "class": "VisionDriver",
        "size": [900, 480],
        "look": {"shape": "round", "fill": "#1c2636", "stroke": "#8aa8d8"},
        "children": [
            child("beltName", NAMEPLATE_VISION, ONE, [300, 444, 300, 30]),
            child("slotFrame", SLOT, ONE, [280, 110, 260, 260]),
            child("areaBuckle", "buckleVision", ONE, [0, 30, RACK_W, RACK_H]),
            child("ledVision", VISION_LED, ONE, [PANEL_X, 40, 290, 100]),
            child("scan", SCAN, ONE, [PANEL_X, 155, 290, 44]),
            child("loginButton", button("VisionLoginButton", "LOGIN", "#2a5aa8", "#a0d0ff"), ONE,
                  [PANEL_X, 230, 135, 135]),
            child("loginButtonOver", TAP, ONE, [PANEL_X, 230, 135, 135]),
            child("henshinButton", face("VisionHenshinButton", "HENSHIN", "#a83a3a", text_size=20), ONE,
                  [PANEL_X + 155, 230, 135, 135]),
        ],
    }


def zillion_driver():
    return {
        "class": "ZillionDriver",
        "size": [900, 480],
        "look": {"shape": "round", "fill": "#30201e", "stroke": "#d89a8a"},
        "children": [
            child("beltName", NAMEPLATE_ZILLION, ONE, [300, 444, 300, 30]),
            child("slotFrame", SLOT, ONE, [280, 110, 260, 260]),
            child("areaBuckle", "buckleVision", ONE, [0, 30, RACK_W, RACK_H]),
            child("scan", SCAN, ONE, [PANEL_X, 40, 290, 44]),
            child("loginButton", button("ZillionLoginButton", "LOGIN", "#a8502a", "#ffd0a0"), ONE,
                  [PANEL_X, 110, 135, 120]),
            child("loginButtonOver", TAP, ONE, [PANEL_X, 110, 135, 120]),
            child("finishButton", face("ZillionFinishButton", "FINISH", "#7a3a8a", shape="round", text_size=20),
                  ONE, [PANEL_X + 155, 110, 135, 120]),
            child("henshinButton", face("ZillionScanButton", "SCAN / HENSHIN", "#a83a3a", shape="round",
                                        text_size=22), ONE, [PANEL_X, 260, 290, 130]),
        ],
    }


# ---------------------------------------------------------------------------------------------
# The side buttons and the caption on the root.

BUCKLE_BUTTON = face("BeltBuckleButton", "BUCKLE", "#2f6fd0", text_size=20)
REMOVE_BUTTON = face("BeltBuckleRemoveButton", "REMOVE", "#d04a2f", text_size=20)
OUT_BUTTON = face("VisionTransformOutButton", "HENSHIN OUT", "#8a2a5a", text_size=16)

RIDERS = [("regad", "REGAD", "#a84020"), ("regadOmega", "REGAD OMEGA", "#c07010"),
          ("gazerZero", "GAZER ZERO", "#6a30b0")]


def rider_class(name, shape="circle", caption=None):
    """A side button in the colour of each rider mode, printing the mode's name, or `caption`
    under every mode."""
    # One word a line: a two-word mode on one line runs into the ring of the small side button.
    def text(words):
        return caption or words.replace(" ", "\n")
    return add({
        "class": name, "frames": len(RIDERS), "labels": {r: i + 1 for i, (r, _, _) in enumerate(RIDERS)},
        "look": {"shape": shape, "fill": RIDERS[0][2], "stroke": "#f0f0f0", "text": text(RIDERS[0][1]),
                 "textColor": "#ffffff", "textSize": 16 if caption else 15,
                 "labels": {r: {"fill": fill, "text": text(words)} for r, words, fill in RIDERS}},
    })


def henshin_display(name, children):
    return {"class": name, "size": [110, 110], "frames": 2, "labels": {"none": 1, "remove": 2},
            "look": {"shape": "none"}, "children": children}


MODE_TEXT = add({
    "class": "ModeText", "frames": 1 + len(RIDERS),
    "labels": dict({"none": 1}, **{r: i + 2 for i, (r, _, _) in enumerate(RIDERS)}),
    "look": {"shape": "none", "textColor": "#ffffff", "textSize": 34,
             "labels": {r: {"shape": "round", "fill": fill, "stroke": "#ffffff", "text": text}
                        for r, text, fill in RIDERS}},
})
MODE_FRAMES = 45  # one and a half seconds on screen
# The caption's plate in its display's box: narrower than the box, so it stays clear of the
# NOTICE button at the box's top left corner, and centred on it, as the box is on the screen.
MODE_PLATE = [50, 4, 300, 62]


def layout():
    return [
        vision_driver(),
        zillion_driver(),
        side_display("VisionBuckleDisplay", ("activeButton", BUCKLE_BUTTON), ("removeButton", REMOVE_BUTTON)),
        side_display("ZillionBuckleDisplay", ("activeButton", BUCKLE_BUTTON), ("removeButton", REMOVE_BUTTON)),
        henshin_display("VisionHenshinDisplay", [child("removeButton", OUT_BUTTON, (2, 2), [0, 0, 110, 110])]),
        henshin_display("ZillionHenshinDisplay", [
            child("henshinButton", rider_class("ZillionRiderSelector"), ONE, [0, 0, 110, 110]),
            # The transform-out button says what the Vision belt's says, in the mode's colour.
            child("removeButton", rider_class("ZillionTransformOutButton", shape="round", caption="HENSHIN OUT"),
                  (2, 2), [0, 0, 110, 110]),
        ]),
        {"class": "ModeTextDisplay", "size": [400, 70], "frames": MODE_FRAMES, "labels": {"none": 1, "active": 2},
         "stops": [1], "look": {"shape": "none"},
         "children": [child("textMode", MODE_TEXT, (2, MODE_FRAMES), MODE_PLATE)]},
    ]


def main():
    assert len(racks.LEFT_PAGES) == 64
    write_library(out_dir(__doc__), "vision_zillion.json", [rack_class()] + layout() + CLASSES, __file__)


if __name__ == "__main__":
    main()
