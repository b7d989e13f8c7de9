#!/usr/bin/env python3
"""Writes assets/library/laser.json: the laser belt `laserDriver` with its card slot and six cards,
the card button `displayCard` and the popup of the card menu for the "laser" screen.

The root places these on its "laser" frame (assets/library/shell.json).

Run from anywhere: python3 scripts/gen_laser.py
"""
from libgen import (ONE, Classes, child, face, flashing, out_dir, pascal, side_display, span, spanned, tap_target,
                    write_library)

CLASSES = Classes()
add = CLASSES.add


# The cards: key, printed name, colour and its menu item.
CARDS = [
    ("ziin", "ZIIN", "#d0a020", "menuItemZiin"),
    ("beroba", "BEROBA", "#8a40c0", "menuItemBeroba"),
    ("kekera", "KEKERA", "#30a060", "menuItemKekera"),
    ("kyuun", "KYUUN", "#3070d0", "menuItemKyuun"),
    ("premiumBeroba", "PREMIUM BEROBA", "#c040a0", "menuItemBerobaPremium"),
    ("premiumKekera", "PREMIUM KEKERA", "#20b0a0", "menuItemKekeraPremium"),
]

# The LED's lit looks: the colour it lights in and the card whose emblem shows in its glass.
LED_LOOKS = [
    ("active", "#f0c030", "ziin"),
    ("activeBeroba", "#b060f0", "beroba"),
    ("activeKekera", "#40e080", "kekera"),
    ("activeKyuun", "#50a0ff", "kyuun"),
]
LED_BLINK = 6  # frames of each LED label; it stops lit on the last one

CARD_SIZE = [220, 150]
CARD_INSERT = 10  # frames of the insert animation from "active"

TAP = add(tap_target("LaserTapTarget"))


def card_class(key, caption, fill):
    # "none" hides the card (and lets a tap through to the slot), "ready" holds it up over the
    # slot, "active" seats it and stays. The name is printed across the card's middle, small
    # enough for its band; the art draws the rest.
    cls = "LaserCard" + pascal(key)
    last = 2 + CARD_INSERT
    return add({
        "class": cls, "size": CARD_SIZE, "frames": last, "labels": {"none": 1, "ready": 2, "active": 3},
        "stops": [1, 2, last],
        "look": {"shape": "round", "fill": fill, "stroke": "#ffffff", "text": caption, "textColor": "#ffffff",
                 "textSize": 16 if len(caption) > 8 else 22,
                 "labels": {"none": {"shape": "none", "text": ""},
                            "ready": {"stroke": "#ffe070"},
                            "active": {"stroke": "#fff4a0"}}},
    })


def card_slot():
    return {
        "class": "LaserCardArea", "size": [260, 190],
        "look": {"shape": "round", "fill": "#3a3020", "stroke": "#70809a"},
        "children": [child(key, card_class(key, caption, fill), ONE, [20, 20] + CARD_SIZE)
                     for key, caption, fill, _ in CARDS],
    }


def led_class():
    labels = {"none": 1}
    stops = [1]
    frame = 2
    for label, _, _ in LED_LOOKS:
        labels[label] = frame
        frame += LED_BLINK
        stops.append(frame - 1)
    return add({
        "class": "LaserLed", "frames": frame - 1, "labels": labels, "stops": stops,
        "look": {"shape": "round", "fill": "#10141c", "stroke": "#506080",
                 "labels": {label: {"fill": fill} for label, fill, _ in LED_LOOKS}},
    })


# The mode window's lit looks: the mode the lever raised, its words and the colour it lights in.
MODE_LOOKS = [
    ("finish", "FINISH MODE", "#ffb030"),
    ("support", "SUPPORT MODE", "#50b0ff"),
    ("crash", "CRASH MODE", "#ff5040"),
]


def mode_lamp():
    # Drawn from the belt's mode, never sent to a label: dark until a mode is raised, lit while
    # it lasts, dark again once its finisher is pressed. The labels only name its looks.
    labels = {"none": 1, **{label: i + 2 for i, (label, _, _) in enumerate(MODE_LOOKS)}}
    return add({
        "class": "LaserModeLamp", "size": [240, 28], "frames": len(labels), "labels": labels,
        "stops": list(labels.values()),
        "look": {"shape": "round", "fill": "#10141c", "stroke": "#506080", "textColor": "#1a1204",
                 "textSize": 16,
                 "labels": {label: {"fill": fill, "text": words} for label, words, fill in MODE_LOOKS}},
    })


def flash(name, caption, fill, active_fill, shape="round", text_size=22, frames=8):
    return add(flashing(name, caption, fill, active_fill, shape, text_size, frames))


def unprinted(cls):
    """A part the toy prints no word on."""
    cls["look"].pop("text", None)
    return cls


# Where the lever's knob stands on each frame of its pull, as a share of the way down its track:
# down over four frames, held, back up over three; at rest (frame 1) it is at the top.
LEVER_RECT = [660, 60, 180, 330]
LEVER_TRAVEL = [0, 0.25, 0.5, 0.75, 1, 1, 1, 0.7, 0.4, 0.15]
KNOB_SIZE = (124, 100)
KNOB_TOP, KNOB_BOTTOM = 86, 238  # the knob's centre at rest and pulled, in the lever's box


def lever():
    # The knob is a part of its own, placed frame by frame, so a pull moves it down the track and
    # back; the lever clip beneath takes the finger.
    w, h = KNOB_SIZE
    knob = add({"class": "LaserLeverKnob", "size": list(KNOB_SIZE),
                "look": {"shape": "circle", "fill": "#8890a0", "stroke": "#f0f0f0"}})
    spans = []
    for frame, share in enumerate(LEVER_TRAVEL, 1):
        cy = KNOB_TOP + (KNOB_BOTTOM - KNOB_TOP) * share
        spans.append(span((frame, frame), [(LEVER_RECT[2] - w) // 2, round(cy - h / 2), w, h]))
    cls = unprinted(flashing("LaserLever", "", "#8890a0", "#fff4a0", "round", 24, len(LEVER_TRAVEL)))
    cls["children"] = [spanned("leverKnob", knob, *spans)]
    return add(cls)


def laser_driver():
    return {
        "class": "LaserDriver",
        "size": [900, 480],
        "look": {"shape": "round", "fill": "#2a2414", "stroke": "#e0c070"},
        "children": [
            child("beltName", add({"class": "LaserNameplate", "size": [300, 30],
                                   "look": {"shape": "none", "text": "LASER BELT", "textColor": "#ffe0a0",
                                            "textSize": 20}}), ONE, [300, 444, 300, 30]),
            child("areaCard", "LaserCardArea", ONE, [40, 120, 260, 190]),
            child("led", led_class(), ONE, [340, 40, 260, 90]),
            child("modeLamp", mode_lamp(), ONE, [350, 136, 240, 28]),
            child("button", add(unprinted(flashing("LaserMainButton", "", "#b83a2a", "#ffd0a0", "circle", 28))),
                  ONE, [370, 170, 200, 200]),
            child("butonOver", TAP, ONE, [370, 170, 200, 200]),
            child("leverButton", lever(), ONE, LEVER_RECT),
        ],
    }


# ---------------------------------------------------------------------------------------------
# The card button and the card menu on the root.

def card_display():
    return side_display("CardDisplay", ("activeButton", add(face("LaserCardButton", "CARD", "#c09020", text_size=20))),
                        ("removeButton", add(face("LaserCardRemoveButton", "REMOVE", "#d04a2f", text_size=20))))


ITEM_W, ITEM_H = 200, 130


ITEM_NAME_RECT = [12, 72, ITEM_W - 24, 44]  # the band below the emblem, inside the rim
ITEM_NAME_SIZE = 18


def menu_item(key, caption, fill):
    # The name is a caption of its own, on a band below the emblem: one size on every tile.
    cls = "LaserMenuItem" + pascal(key)
    name = add({"class": "LaserItemName" + pascal(key),
                "look": {"shape": "none", "text": caption, "textColor": "#ffffff", "textSize": ITEM_NAME_SIZE}})
    tile = flashing(cls, caption, fill, "#fff4a0", "round")
    for look in (tile["look"], tile["look"]["labels"]["active"]):
        for field in ("text", "textColor", "textSize"):
            look.pop(field, None)
    tile["children"] = [child("caption", name, (1, tile["frames"]), ITEM_NAME_RECT)]
    return add(tile)


MENU_SIZE = (900, 480)  # the popup's, so the title and its X can sit in the popup's header band
HEADER_MIDDLE = 43  # the middle of the panel's header band, from the popup's top


def card_menu():
    w, _ = MENU_SIZE
    children = []
    for i, (key, caption, fill, item) in enumerate(CARDS):
        col, row = i % 3, i // 3
        children.append(child(item, menu_item(key, caption, fill), ONE,
                              [135 + col * (ITEM_W + 20), 115 + row * (ITEM_H + 20), ITEM_W, ITEM_H]))
    # The panel is drawn 4 points narrower than the popup: the title centres on the panel.
    children.append(child("menuTitle", add({"class": "LaserMenuTitle", "size": [400, 40],
                                            "look": {"shape": "none", "text": "CHOOSE A CARD",
                                                     "textColor": "#ffe0a0", "textSize": 24}}), ONE,
                          [(w - 4 - 400) // 2, HEADER_MIDDLE - 20, 400, 40]))
    children.append(child("buttonClose", add({"class": "LaserMenuCloseButton",
                                              "look": {"shape": "circle", "fill": "#c03030", "stroke": "#ffd0d0",
                                                       "text": "X", "textColor": "#ffffff", "textSize": 24}}), ONE,
                          [w - 70, HEADER_MIDDLE - 23, 46, 46]))
    return {"class": "LaserCardMenu", "size": list(MENU_SIZE), "look": {"shape": "none"}, "children": children}


def menu_popup():
    # As big as the belt, so no part of the belt peeks out round the menu to take a tap.
    return {"class": "LaserMenuListArea", "size": [900, 480], "frames": 2, "labels": {"none": 1, "active": 2},
            "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": "#1d2030f0",
                                                            "stroke": "#c0a060"}}},
            "children": [child("areaCardMenu", "LaserCardMenu", (2, 2), [0, 0] + list(MENU_SIZE))]}


def main():
    # The layout's builders add the parts they place, so the parts follow the layout.
    layout = [laser_driver(), card_slot(), card_display(), card_menu(), menu_popup()]
    write_library(out_dir(__doc__), "laser.json", layout + CLASSES, __file__)


if __name__ == "__main__":
    main()
