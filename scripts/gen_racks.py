#!/usr/bin/env python3
"""Writes assets/library/racks.json: the two Desire racks, every buckle clip they show and the
controls inside them; and assets/library/rack_over.json: the right over-rack with the Bujin
pair's right half.

Each rack has the frame "none", a page frame per page label on the even frames 2 to 148 and
that page's in-driver frame on the odd frame right after it. A page's buckle clip is placed
once, with two spans (the page and its in-driver frame), so the rack keeps the same clip object,
with its look and wiring, when the buckle is pushed into the belt.

Run from anywhere: python3 scripts/gen_racks.py
"""
from libgen import ONE, Classes, child, out_dir, pascal, span, spanned, tap_target, write_library

RACK_SIZE = 420
RACK_FRAMES = 149

LEGENDS_LEFT = [
    "ryuki", "kuuga", "agito", "ouja", "faiz", "blade", "hibiki", "kabuto", "deno", "kiva",
    "decade", "double", "ozu", "fourze", "wizard", "gaim", "drive", "ghost", "exaid", "build",
    "zio", "zeroone", "saber", "revice", "live", "libera", "demon", "gotchard",
]
LEGENDS_RIGHT = [
    "ryuki", "kuuga", "agito", "faiz", "blade", "hibiki", "kabuto", "deno", "kiva", "decade",
    "double", "ozu", "fourze", "wizard", "gaim", "drive", "ghost", "exaid", "build", "zio",
    "zeroone", "saber", "revice", "demon", "live", "libera", "gotchard", "ouja",
]
SMALL_AND_GIGANT = [
    "arrow", "hammer", "water", "shield", "gigantMagnum", "gigantBreaker", "gigantDueler",
    "gigantBeataxe", "chainArray", "claw", "drill", "propeller",
]


def run(first, labels):
    """Page labels on consecutive even frames from `first`."""
    return [(first + 2 * i, label) for i, label in enumerate(labels)]


# Page frames of each rack, in timeline order. Frames left out hold no page anyone sends.
LEFT_PAGES = (
    run(2, ["magnum", "boost", "boost3", "boostX3", "boostGold3", "boost9", "boostX9", "boostGold9",
            "boost2", "lazer", "zombie", "plosionrage", "ninja", "shinobi", "fantasy", "beat"])
    + run(36, ["monster", "jyamato", "feverslot", "poweredBuilder"] + SMALL_AND_GIGANT)
    + run(70, ["jet", "cannon"])
    + run(86, ["bujin", "oneness"])
    + run(94, LEGENDS_LEFT)
)
RIGHT_PAGES = (
    run(2, ["magnum", "boost", "boost3", "boostX3", "boostGold3", "boost9", "boostX9", "boostGold9",
            "boost2", "zombie", "plosionrage", "ninja", "shinobi", "beat"])
    + run(32, ["monster", "jyamato", "fantasy", "feverslot", "poweredBuilder"] + SMALL_AND_GIGANT
          + ["jet", "cannon"])
    + run(76, LEGENDS_RIGHT + ["bujin", "oneness"])
    + run(148, ["lazer"])
)

# Where a buckle stands: beside the belt on its page, moved toward the belt's centre once it is
# in. The left rack's inner edge is its right side, the right rack's its left side; the belt
# keeps its own middle strip (x 405 to 495 of the belt) for its lights and ID core.
BODY = 240
PAGE_RECT = {"left": [40, 90, BODY, BODY], "right": [140, 90, BODY, BODY]}
# Where the belt puts the right rack, from the left rack's origin.
RIGHT_RACK_X = 480
INDRIVER_RECT = {"left": [160, 90, BODY, BODY], "right": [20, 90, BODY, BODY]}

# ---------------------------------------------------------------------------------------------
# Controls. Sizes are the placement's; each class only says frames, labels and look.

CLASSES = Classes()
add = CLASSES.add


def button_class(name, caption, fill, active_fill, shape="round", text_size=15, frames=6, rest_stop=True):
    """A pressable control: rests on "none", plays its short "active" flash and comes back."""
    return add({
        "class": name,
        "frames": frames,
        "labels": {"none": 1, "active": 2},
        "stops": [1] if rest_stop else [],
        "look": {
            "shape": shape, "fill": fill, "stroke": "#202020", "text": caption,
            "textColor": "#101010", "textSize": text_size,
            "labels": {"active": {"fill": active_fill}},
        },
    })


def effect_class(name, fill, frames=6, stops=None):
    """An animation shown only while it plays from "active"; invisible and not hit at rest. A
    flash prints no word: its burst is what shows."""
    return add({
        "class": name,
        "frames": frames,
        "labels": {"none": 1, "active": 2},
        "stops": stops if stops is not None else [1],
        "look": {
            "shape": "none",
            "labels": {"active": {"shape": "circle", "fill": fill, "stroke": "#ffffff"}},
        },
    })


def two_state_class(name, rest, active, fill, active_fill, shape="round", text_size=13, active_look=None):
    """A part that is sent to "active" and stays there (a lever pulled, an eye lit, a mask open)."""
    return add({
        "class": name,
        "frames": 2,
        "labels": {"none": 1, "active": 2},
        "look": {
            "shape": shape, "fill": fill, "stroke": "#202020", "text": rest, "textColor": "#101010",
            "textSize": text_size,
            "labels": {"active": active_look or {"fill": active_fill, "text": active}},
        },
    })


TAP_TARGET = add(tap_target("RackTapTarget"))
PUSH = button_class("RackPushButton", "PUSH", "#e8c020", "#fff4a0")
ROTATE_ANIM = button_class("RackRotateButton", "ROTATE", "#9ac8e8", "#e0f4ff", shape="circle", text_size=13)
SPECIAL = button_class("RackSpecialButton", "SPECIAL", "#d080e0", "#f4d8ff", text_size=13)
SUMMON = button_class("RackSummonButton", "SUMMON", "#60c0a0", "#c8fff0", text_size=13)
LEVER_BUTTON = button_class("RackLeverButton", "LEVER", "#c0c0c0", "#ffffff", text_size=14)
LOCK = button_class("RackLockButton", "LOCK", "#e07040", "#ffd0b8", text_size=14)
ITEM = button_class("RackGigantItemButton", "ITEM", "#80a0e0", "#d8e4ff", text_size=12)
FIRE = effect_class("RackFireAnimation", "#ff8020")
PRESS_ANIM = effect_class("RackPressAnimation", "#ffe080")
LAMP = add({
    "class": "RackLamp",
    "frames": 3,
    "labels": {"none": 1, "green": 2, "red": 3},
    "look": {
        "shape": "circle", "fill": "#404040", "stroke": "#d0d0d0", "text": "LED", "textColor": "#e0e0e0",
        "textSize": 10,
        "labels": {"green": {"fill": "#20d040", "textColor": "#0a0a0a"},
                   "red": {"fill": "#e02020"}},
    },
})
LED_FLASH = two_state_class("RackLedFlash", "LED", "LED", "#404040", "#ff4040", shape="circle", text_size=10)
EYE = two_state_class("MonsterEye", "EYE", "EYE", "#606060", "#ff3030", shape="circle")
# The mask covers the emblem until revolve-on opens it; open, it is neither drawn nor hit.
MASK = two_state_class("MarkIIIMask", "MASK", "OPEN", "#b0b0b8", "#b0b0b8", shape="rect", text_size=14,
                       active_look={"shape": "none"})
LEVER_PART = two_state_class("BoostTwoLever", "LEVER", "PULLED", "#c0c0c0", "#ffffff", shape="rect")
# An arm swings out from the joined buckle's side: the left one to the left, so it has a class
# of its own, drawn mirrored.
def arm_class(cls):
    return add({
        "class": cls,
        "frames": 6,
        "labels": {"none": 1, "active": 2},
        "stops": [1, 6],
        "look": {"shape": "rect", "fill": "#505058", "stroke": "#d0d0d0", "text": "ARM", "textColor": "#e0e0e0",
                 "textSize": 12, "labels": {"active": {"fill": "#e04020", "text": "ARM OPEN"}}},
    })


ARM = arm_class("PlosionRageArm")
ARM_LEFT = arm_class("PlosionRageArmLeft")
SYMBOL = add({
    "class": "PlosionRageSymbol",
    "size": [80, 56],  # as it sits in the bridge, so its medallion is drawn round
    "frames": 6,
    "labels": {"none": 1, "active": 2},
    "stops": [1, 6],
    "look": {"shape": "circle", "fill": "#505058", "stroke": "#d0d0d0", "text": "BUFFA", "textColor": "#e0e0e0",
             "textSize": 12, "labels": {"active": {"fill": "#f0c020", "textColor": "#101010"}}},
})


def look_class(name, caption, fill):
    return add({"class": name, "look": {"shape": "rect", "fill": fill, "stroke": "#202020", "text": caption,
                                        "textColor": "#101010", "textSize": 12}})


ZOMBIE_OPEN = look_class("ZombieOpenLook", "OPEN", "#a0e080")
ZOMBIE_CLOSE = look_class("ZombieClosedLook", "CLOSED", "#708060")
ZOMBIE_HAND_OPEN = look_class("ZombieHandOpenLook", "HAND OPEN", "#a0e080")
ZOMBIE_HAND_CLOSE = look_class("ZombieHandClosedLook", "HAND SHUT", "#708060")

# The crest of the IX buckle a Mark III calls up, under its mask: drawn, not named.
EMBLEMS = {
    "boost9": add({"class": "EmblemBoost9", "look": {"shape": "rect", "fill": "#e03030"}}),
    "cross9": add({"class": "EmblemCross9", "look": {"shape": "rect", "fill": "#3070e0"}}),
    "doom9": add({"class": "EmblemDoom9", "look": {"shape": "rect", "fill": "#f0c030"}}),
}

WINDOW_RESULTS = ["golden", "beat", "monster", "ninja", "zombie", "magnum", "fantasy", "boost"]
FEVER_WINDOW = add({
    "class": "FeverslotWindow",
    "frames": 8,
    "labels": {r: i + 1 for i, r in enumerate(WINDOW_RESULTS)},
    # Each face of the reel is the result's emblem in its colours (drawn by the art); no words.
    "look": {"shape": "rect", "fill": "#fff8e0", "stroke": "#202020"},
})
FEVER_LEVER = add({
    "class": "FeverslotLeverLook",
    "frames": 11,
    "labels": {"rest": 1, "held": 11},
    "look": {"shape": "round", "fill": "#c0c0c0", "stroke": "#202020", "text": "LEVER", "textColor": "#101010",
             "textSize": 14, "labels": {"held": {"fill": "#ffffff", "text": "HOLD"}}},
})
# Each item in a colour of its own, which its menu tile shares.
GIGANT_ITEM_COLOURS = {"sword": "#e05050", "hammer": "#e0a030", "blaster": "#40b0e0", "shooter": "#5070e0",
                       "dueler": "#40b080", "breaker": "#90c040"}
GIGANT_ITEMS = list(GIGANT_ITEM_COLOURS)
GIGANT_AREA = add({
    "class": "RackGigantItemArea",
    "frames": 1 + len(GIGANT_ITEMS),
    "labels": dict({"none": 1}, **{item: i + 2 for i, item in enumerate(GIGANT_ITEMS)}),
    # Empty, the window shows its dark glass; with an item, that item's emblem (as on its menu tile).
    "look": {"shape": "rect", "fill": "#303848", "stroke": "#a0a8c0",
             "labels": {item: {"fill": colour} for item, colour in GIGANT_ITEM_COLOURS.items()}},
})
ROTATE_PART = two_state_class("PoweredBuilderRotate", "GEAR", "SPIN", "#9ac8e8", "#e0f4ff", shape="circle")

# ---------------------------------------------------------------------------------------------
# Buckle bodies. The body's caption is its name, centred; controls keep clear of the centre.

# Bands of a 240 x 240 body.
TOP = [70, 18, 100, 56]
TOP_LEFT = [14, 18, 96, 56]
TOP_RIGHT = [130, 18, 96, 56]
BOTTOM = [70, 164, 100, 58]
BOTTOM_LEFT = [14, 164, 96, 58]
BOTTOM_RIGHT = [130, 164, 96, 58]
# A lamp sits in the top right corner, between the top band and the corner screw: off the name
# printed across the middle, which a long name fills to its ends.
CORNER_LAMP = [176, 24, 36, 36]


def body_class(name, caption, fill, children, frames=1, labels=None, text_size=24, size=(BODY, BODY)):
    cls = {
        "class": name,
        "size": list(size),
        "look": {"shape": "round", "fill": fill, "stroke": "#f0f0f0", "text": caption, "textColor": "#ffffff",
                 "textSize": text_size},
        "children": children,
    }
    if frames != 1:
        cls["frames"] = frames
        for c in children:
            c["frames"] = [1, frames]
    if labels:
        cls["labels"] = labels
    return add(cls)


FAMILY_COLOURS = {
    "magnum": "#3a5fb0", "zombie": "#5a8a3a", "ninja": "#2a6a6a", "fantasy": "#7a3aa0",
    "monster": "#a05a20", "beat": "#b03a7a", "boost": "#c03030", "lazer": "#3a8ac0",
    "plosionrage": "#b06a20", "shinobi": "#305070", "jyamato": "#4a7a3a", "feverslot": "#c0a020",
    "poweredBuilder": "#c07a20", "jet": "#5a6a8a", "cannon": "#6a6a6a", "bujin": "#6a2a2a",
    "oneness": "#8a8aa0", "small": "#607080", "gigant": "#806040", "legend": "#505a78",
}


def caption_of(label):
    # A buckle's name reads as its key does, the way its menu tile names it.
    words = {"boost2": "BOOST MARK II", "boost3": "BOOST MARK III", "boostX3": "BOOST X MARK III",
             "boostGold3": "BOOST GOLD MARK III", "boost9": "BOOST IX", "boostX9": "BOOST X IX",
             "boostGold9": "BOOST GOLD IX",
             "poweredBuilder": "POWERED BUILDER", "feverslot": "FEVER SLOT", "chainArray": "CHAIN ARRAY",
             "gigantMagnum": "GIGANT MAGNUM", "gigantBreaker": "GIGANT BREAKER",
             "gigantDueler": "GIGANT DUELER", "gigantBeataxe": "GIGANT BEATAXE", "zeroone": "ZERO ONE",
             "exaid": "EXAID", "deno": "DENO", "ozu": "OZU", "plosionrage": "PLOSION RAGE"}
    return words.get(label, label.upper())


def plain_buckle(label, colour):
    """The plain members: one PUSH button."""
    return body_class(pascal(label) + "Buckle", caption_of(label), colour,
                      [child("activeButton", PUSH, ONE, BOTTOM)], text_size=20 if len(caption_of(label)) > 10 else 24)


def fire_children(names, y=0):
    """Fire animations in a row along the body's middle band, clear of the caption."""
    kids = []
    for i, n in enumerate(names):
        kids.append(child(n, FIRE, ONE, [8 + i * (224 // max(len(names), 1)), 132 + y, 30, 30]))
    return kids


BUCKLE_CLASS = {}

BUCKLE_CLASS["magnum"] = body_class("MagnumBuckle", "MAGNUM", FAMILY_COLOURS["magnum"], [
    child("lightBuckle", LAMP, ONE, CORNER_LAMP),
    child("magnumRotateButton", ROTATE_ANIM, ONE, TOP),
    child("magnumRotateActiveButton", TAP_TARGET, ONE, TOP),
    child("magnumActiveButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["zombie"] = body_class("ZombieBuckleFace", "ZOMBIE", FAMILY_COLOURS["zombie"], [
    child("openZombieBuckle", ZOMBIE_OPEN, ONE, TOP_LEFT),
    child("closeZombieBuckle", ZOMBIE_CLOSE, ONE, TOP_LEFT),
    child("openHandZombieBuckle", ZOMBIE_HAND_OPEN, ONE, TOP_RIGHT),
    child("closeHandZombieBuckle", ZOMBIE_HAND_CLOSE, ONE, TOP_RIGHT),
    child("activeZombieButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["ninja"] = body_class("NinjaBuckleFace", "NINJA", FAMILY_COLOURS["ninja"], [
    child("ninjaRotateMc", ROTATE_ANIM, ONE, TOP),
    child("ninjaActiveButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["fantasy"] = body_class("FantasyBuckle", "FANTASY", FAMILY_COLOURS["fantasy"], [
    child("rotateButton", ROTATE_ANIM, ONE, TOP),
    child("activeButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["monster"] = body_class("MonsterBuckle", "MONSTER", FAMILY_COLOURS["monster"], [
    child("eyeAnimation", EYE, ONE, [90, 18, 60, 56]),
    child("pressAnimation", PRESS_ANIM, ONE, [14, 170, 46, 46]),
    child("monsterActiveButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["beat"] = body_class("BeatBuckleFace", "BEAT", FAMILY_COLOURS["beat"], [
    child("beatSpecialButton", SPECIAL, ONE, TOP),
    child("beatActiveButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["boost"] = body_class("BoostBuckleFace", "BOOST", FAMILY_COLOURS["boost"], [
    child("led", LAMP, ONE, CORNER_LAMP),
    child("fireAnimation", FIRE, ONE, [14, 18, 60, 56]),
    child("boostActiveButton", PUSH, ONE, BOTTOM),
], frames=2, labels={"none": 1, "active": 2})
BUCKLE_CLASS["boost2"] = body_class("BoostTwoBuckleFace", caption_of("boost2"), FAMILY_COLOURS["boost"], [
    child("ledgreen", LAMP, ONE, CORNER_LAMP),
    child("lever", LEVER_PART, ONE, TOP),
    *fire_children(["fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4"]),
    child("activeButton", PUSH, ONE, BOTTOM),
], text_size=20)

OVERLAY_OF = {"boost3": "Boost3FaceOverlay", "boostX3": "BoostX3FaceOverlay", "boostGold3": "BoostGold3FaceOverlay"}
for label, overlay in OVERLAY_OF.items():
    add({"class": overlay, "size": [100, 56], "look": {"shape": "none"},
         "children": [child(n, cls, ONE, [0, 0, 100, 56]) for n, cls in EMBLEMS.items()]})
    BUCKLE_CLASS[label] = body_class(pascal(label) + "BuckleFace", caption_of(label), FAMILY_COLOURS["boost"], [
        child("faceOverlay", overlay, ONE, TOP),
        child("face", MASK, ONE, TOP),
        *fire_children(["fireAnimation1", "fireAnimation2", "fireAnimation3"]),
        *[child(n, FIRE, ONE, [8 + i * 40, 92, 30, 30]) for i, n in
          enumerate(["fireAnimation5", "fireAnimation6", "fireAnimation7"])],
        child("summon", SUMMON, ONE, BOTTOM_LEFT),
        child("activeButton", PUSH, ONE, BOTTOM_RIGHT),
    ], text_size=20 if len(caption_of(label)) <= 16 else 17)  # the gold name is the longest: it keeps to its band

# The IX active button: rests on frame 1; "ready" (revolve-on) and "active" (a press) both run
# to frame 7, where it stops with its special control out.
IX_SPECIAL = button_class("Boost9ActiveSpecial", "SP", "#ffffff", "#ffd0f0", shape="circle", text_size=14)
IX_BUTTON = add({
    "class": "Boost9ActiveButton",
    "frames": 7,
    "labels": {"none": 1, "ready": 2, "active": 4, "open": 7},
    "stops": [],
    "look": {"shape": "round", "fill": "#e8c020", "stroke": "#202020", "text": "PUSH", "textColor": "#101010",
             "textSize": 15,
             "labels": {"ready": {"fill": "#fff4a0", "text": "READY"}, "active": {"fill": "#fff4a0"},
                        "open": {"fill": "#40e060"}}},
    "children": [child("activeSpecial", IX_SPECIAL, (7, 7), [96, 11, 40, 40])],
})


# The IX wings open across the body's top, inside its rim and between its top corner screws.
WING_RECT = [32, 14, 176, 74]


def wing_class(name, with_special):
    w, h = WING_RECT[2:]
    kids = [child("fireAnimation%d" % (i + 1), FIRE, ONE, [4 + i * 28, h - 34, 30, 30]) for i in range(6)]
    if with_special:
        # A crest on the hinge, clear of the body's corner screws. It prints no word: the plain
        # and the special IX show on one face, which cannot tell them apart.
        crest = add({"class": "Boost9WingSpecialArt", "look": {"shape": "rect", "fill": "#ffd0f0"}})
        kids.insert(0, child("boostActiveSpecial", crest, ONE, [w // 2 - 16, 2, 32, 28]))
    return add({
        "class": name,
        "frames": 4,
        "labels": {"none": 1, "active": 2, "open": 4},
        "stops": [],
        "size": [w, h],
        "look": {"shape": "rect", "fill": "#702020", "stroke": "#f0a0a0", "text": "WINGS", "textColor": "#ffe0e0",
                 "textSize": 13, "labels": {"active": {"fill": "#b03030"},
                                            "open": {"fill": "#e04040", "text": "WINGS OPEN"}}},
        "children": [dict(k, frames=[1, 4]) for k in kids],
    })


BOOST9_WING = wing_class("Boost9Wing", True)
GOLD9_WING = wing_class("BoostGold9Wing", False)
for label, wing in (("boost9", BOOST9_WING), ("boostX9", BOOST9_WING), ("boostGold9", GOLD9_WING)):
    BUCKLE_CLASS[label] = body_class(pascal(label) + "BuckleFace", caption_of(label), FAMILY_COLOURS["boost"], [
        child("wing", wing, ONE, WING_RECT),
        child("activeButton", IX_BUTTON, ONE, [50, 160, 140, 62]),
    ], text_size=20)

BUCKLE_CLASS["lazer"] = body_class("LazerBuckle", "LAZER", FAMILY_COLOURS["lazer"], [
    child("leverButton", LEVER_BUTTON, ONE, TOP),
    child("activeButton", PUSH, ONE, BOTTOM),
    child("activeButtonOver", TAP_TARGET, ONE, BOTTOM),
])

HALF_W = 160
PLOSION_HALF_LEFT = body_class("PlosionRageLeftBuckle", "PLOSION", FAMILY_COLOURS["plosionrage"], [],
                               text_size=20, size=(HALF_W, BODY))
PLOSION_HALF_RIGHT = body_class("PlosionRageRightBuckle", "RAGE", FAMILY_COLOURS["plosionrage"], [],
                                text_size=20, size=(HALF_W, BODY))


def super_half(name, caption):
    return add({"class": name, "size": [BODY, BODY],
                "look": {"shape": "round", "fill": FAMILY_COLOURS["plosionrage"], "stroke": "#f0f0f0",
                         "text": caption, "textColor": "#ffffff", "textSize": 20},
                "children": [child("activeButton", PUSH, ONE, BOTTOM)]})


SUPER_LEFT = super_half("PlosionRageSuperLeftHalf", "PLOSION")
SUPER_RIGHT = super_half("PlosionRageSuperRightHalf", "RAGE")
# Pushed in, the joined buckle spans both slots, centred on the belt: each half over its slot,
# the bridge between them behind the belt's lights and ID core, which stay on top. The face
# reaches past its slots' lit rims so none of them shows round it.
SUPER_W, SUPER_H = 620, 300
SUPER_HALF_X = (20, 360)
SUPER_HALF_Y = 40
# The belt's lamp panel stands over the face's middle (the lamps at x 405 to 495 of the belt, down
# to y 155; scripts/gen_desire_belt_library.py), and the face sits at (140, 80) of the belt. The
# face leaves a notch there, (left, right, depth) in the face's box, so the panel stands beside
# it rather than on it; the notch is no wider than the panel, whose edges hide the slot's lit
# rim beneath.
SUPER_AT = (INDRIVER_RECT["left"][0] - SUPER_HALF_X[0], 30 + INDRIVER_RECT["left"][1] - SUPER_HALF_Y)
SUPER_NOTCH = (405 - SUPER_AT[0], 495 - SUPER_AT[0], 155 - SUPER_AT[1] + 2)
add({
    "class": "PlosionRageSuperFace",
    "size": [SUPER_W, SUPER_H],
    "look": {"shape": "round", "fill": "#402810", "stroke": "#f0c080", "text": "", "textColor": "#ffffff"},
    "children": [
        child("buckleLeft", SUPER_LEFT, ONE, [SUPER_HALF_X[0], SUPER_HALF_Y, BODY, BODY]),
        child("buckleRight", SUPER_RIGHT, ONE, [SUPER_HALF_X[1], SUPER_HALF_Y, BODY, BODY]),
        child("armLeft", ARM_LEFT, ONE, [30, 4, 110, 32]),
        child("armRight", ARM, ONE, [480, 4, 110, 32]),
        # Below the ID core, in the bridge's middle.
        child("buffaSymbol", SYMBOL, ONE, [270, 234, 80, 56]),
        *[child(name, TAP_TARGET, ONE, [x + BOTTOM[0], SUPER_HALF_Y + BOTTOM[1], BOTTOM[2], BOTTOM[3]])
          for name, x in (("buttonLeftOver", SUPER_HALF_X[0]), ("buttonRightOver", SUPER_HALF_X[1]))],
    ],
})

BUCKLE_CLASS["shinobi"] = body_class("ShinobiBuckle", "SHINOBI", FAMILY_COLOURS["shinobi"], [
    child("shinobiRotateMc", ROTATE_ANIM, ONE, TOP),
    child("shinobiActiveButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["jyamato"] = body_class("JyamatoBuckle", "JYAMATO", FAMILY_COLOURS["jyamato"], [
    child("jyamatoLed", LED_FLASH, ONE, CORNER_LAMP),
    child("buttonAnimation", PUSH, ONE, BOTTOM),
    child("jyamatoActiveButton", TAP_TARGET, ONE, BOTTOM),
])
BUCKLE_CLASS["feverslot"] = body_class("FeverslotBuckle", caption_of("feverslot"), FAMILY_COLOURS["feverslot"], [
    child("selectedAnimation", FEVER_WINDOW, ONE, TOP),
    child("buttonAnimation", FEVER_LEVER, ONE, BOTTOM),
    child("feverslotActiveButton", TAP_TARGET, ONE, BOTTOM),
], text_size=20)
def powered_builder_lever():
    """The Powered Builder's lever: pulled open from "active" and held there until sent to "none"."""
    return two_state_class("PoweredBuilderLever", "LEVER", "OPEN", "#c0c0c0", "#ffe080", text_size=12)


BUCKLE_CLASS["poweredBuilder"] = body_class(
    "PoweredBuilderBuckle", caption_of("poweredBuilder"), FAMILY_COLOURS["poweredBuilder"], [
        child("areaGigantItem", GIGANT_AREA, ONE, [26, 18, 80, 56]),
        child("rotateAnimation", ROTATE_PART, ONE, [150, 18, 56, 56]),
        child("gigantSelectItem1", ITEM, ONE, [10, 164, 70, 58]),
        child("gigantSelectItem2", ITEM, ONE, [85, 164, 70, 58]),
        child("gigantSelectItem3", ITEM, ONE, [160, 164, 70, 58]),
        # Upright between the item window and the gear, clear of the name printed across the middle.
        child("leverButton", powered_builder_lever(), ONE, [108, 16, 40, 60]),
    ], text_size=17)
BUCKLE_CLASS["jet"] = body_class("JetBuckle", "JET", FAMILY_COLOURS["jet"],
                                 [child("activeButton", PUSH, ONE, BOTTOM)])
BUCKLE_CLASS["cannon"] = body_class("CannonBuckle", "CANNON", FAMILY_COLOURS["cannon"], [
    child("lockButton", LOCK, ONE, TOP),
    child("activeButton", PUSH, ONE, BOTTOM),
])
BUCKLE_CLASS["bujin"] = body_class("BujinBuckle", "BUJIN", FAMILY_COLOURS["bujin"], [])
BUCKLE_CLASS["oneness"] = plain_buckle("oneness", FAMILY_COLOURS["oneness"])
for label in SMALL_AND_GIGANT:
    BUCKLE_CLASS[label] = plain_buckle(label, FAMILY_COLOURS["gigant" if label.startswith("gigant") else "small"])
for label in LEGENDS_LEFT:
    BUCKLE_CLASS[label] = plain_buckle(label, FAMILY_COLOURS["legend"])


def clip_name(label):
    return "boostTwoRB" if label == "boost2" else label + "RB"


def rack_class(class_name, side, pages):
    labels = {"none": 1}
    children = []
    pr, ir = PAGE_RECT[side], INDRIVER_RECT[side]
    for frame, label in pages:
        labels[label] = frame
        labels[label + "Indriver"] = frame + 1
        if label == "plosionrage":
            # Two halves side by side beside the belt; one joined face across the belt once in.
            x0 = 20 if side == "left" else 60
            children.append(child("plosionrageLeftRB", PLOSION_HALF_LEFT, (frame, frame),
                                  [x0, pr[1], HALF_W, BODY]))
            children.append(child("plosionrageRightRB", PLOSION_HALF_RIGHT, (frame, frame),
                                  [x0 + HALF_W + 10, pr[1], HALF_W, BODY]))
            # The joined face's left half over the left slot, whichever rack shows it.
            sx = INDRIVER_RECT["left"][0] - SUPER_HALF_X[0] - (0 if side == "left" else RIGHT_RACK_X)
            children.append(child("plosionrageSuperRB", "PlosionRageSuperFace", (frame + 1, frame + 1),
                                  [sx, ir[1] - SUPER_HALF_Y, SUPER_W, SUPER_H]))
            continue
        children.append(spanned(clip_name(label), BUCKLE_CLASS[label],
                                span((frame, frame), pr), span((frame + 1, frame + 1), ir)))
    return {
        "class": class_name,
        "size": [RACK_SIZE, RACK_SIZE],
        "frames": RACK_FRAMES,
        "labels": labels,
        "look": {"shape": "none"},
        "children": children,
    }


def over_rack_library():
    """The right over-rack `buckleListRightOver`: the Bujin pair's right half beside the belt
    ("bujin2") and in it ("bujin2Indriver"), on one buckle clip as on the racks. Its classes go
    to their own file."""
    def open_part(name, rest, active):
        """Sent to "active" when the pair opens and back to "none" when it closes."""
        return {"class": name, "frames": 2, "labels": {"none": 1, "active": 2},
                "look": dict(rest, labels={"active": active})}

    caption = {"stroke": "#202020", "textColor": "#101010", "textSize": 14}
    button = open_part("Bujin2ActiveButton", dict(caption, shape="round", fill="#e8c020", text="PUSH"),
                       {"fill": "#fff4a0", "text": "OPEN"})
    # The star and the bark show only while the pair is open.
    star = open_part("Bujin2Star", {"shape": "none"}, dict(caption, shape="circle", fill="#ffe060", text="STAR"))
    bark = open_part("Bujin2Bark", {"shape": "none"}, dict(caption, shape="rect", fill="#e0a040", text="BARK"))
    body = {
        "class": "Bujin2Buckle",
        "size": [BODY, BODY],
        "look": {"shape": "round", "fill": FAMILY_COLOURS["bujin"], "stroke": "#f0f0f0", "text": "BUJIN II",
                 "textColor": "#ffffff", "textSize": 24},
        "children": [child("star", "Bujin2Star", ONE, TOP_LEFT), child("bark", "Bujin2Bark", ONE, TOP_RIGHT),
                     child("activeButton", "Bujin2ActiveButton", ONE, BOTTOM)],
    }
    rack = {
        "class": "BuckleListRightOver",
        "size": [RACK_SIZE, RACK_SIZE],
        "frames": 3,
        "labels": {"none": 1, "bujin2": 2, "bujin2Indriver": 3},
        "look": {"shape": "none"},
        "children": [spanned("bujin2RB", "Bujin2Buckle",
                             span((2, 2), PAGE_RECT["right"]), span((3, 3), INDRIVER_RECT["right"]))],
    }
    return [rack, body, button, star, bark]


def main():
    for pages in (LEFT_PAGES, RIGHT_PAGES):
        assert len(pages) == 64 and len({label for _, label in pages}) == 64, "every rack shows the 64 pages"
        assert all(f % 2 == 0 and 2 <= f <= 148 for f, _ in pages)
    assert {l for _, l in LEFT_PAGES} == {l for _, l in RIGHT_PAGES}
    racks = [rack_class("buckleLeft", "left", LEFT_PAGES), rack_class("buckleRight", "right", RIGHT_PAGES)]
    out = out_dir(__doc__)
    write_library(out, "racks.json", racks + CLASSES, __file__)
    write_library(out, "rack_over.json", over_rack_library(), __file__)


if __name__ == "__main__":
    main()
