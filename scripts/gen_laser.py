#!/usr/bin/env python3
"""Writes assets/library/laser.json: the laser belt `laserDriver` with its card slot and six cards,
the card button `displayCard` and the popup of the card menu for the "laser" screen.

The root places these on its "laser" frame (assets/library/shell.json).

Run from anywhere: python3 scripts/gen_laser.py
"""
from libgen import ONE, Classes, child, face, flashing, out_dir, pascal, side_display, tap_target, write_library

CLASSES = Classes()
add = CLASSES.add


# The cards: key, caption, colour, the LED look it lights, and its menu item.
CARDS = [
    ("ziin", "ZIIN", "#d0a020", "menuItemZiin"),
    ("beroba", "BEROBA", "#8a40c0", "menuItemBeroba"),
    ("kekera", "KEKERA", "#30a060", "menuItemKekera"),
    ("kyuun", "KYUUN", "#3070d0", "menuItemKyuun"),
    ("premiumBeroba", "PREMIUM BEROBA", "#c040a0", "menuItemBerobaPremium"),
    ("premiumKekera", "PREMIUM KEKERA", "#20b0a0", "menuItemKekeraPremium"),
]

LED_LOOKS = [
    ("active", "#f0c030", "ZIIN"),
    ("activeBeroba", "#b060f0", "BEROBA"),
    ("activeKekera", "#40e080", "KEKERA"),
    ("activeKyuun", "#50a0ff", "KYUUN"),
]
LED_BLINK = 6  # frames of each LED label; it stops lit on the last one

CARD_SIZE = [220, 150]
CARD_INSERT = 10  # frames of the insert animation from "active"

TAP = add(tap_target("LaserTapTarget"))


def dim(fill, keep=0.55):
    r, g, b = (int(fill[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * keep), int(g * keep), int(b * keep))


def card_class(key, caption, fill):
    # "none" hides the card (and lets a tap through to the slot), "ready" waits beside the slot,
    # "active" slides it in and stays.
    cls = "LaserCard" + pascal(key)
    last = 2 + CARD_INSERT
    return add({
        "class": cls, "size": CARD_SIZE, "frames": last, "labels": {"none": 1, "ready": 2, "active": 3},
        "stops": [1, 2, last],
        "look": {"shape": "round", "fill": fill, "stroke": "#ffffff", "text": caption, "textColor": "#ffffff",
                 "textSize": 20,
                 "labels": {"none": {"shape": "none", "text": ""},
                            "ready": {"fill": dim(fill), "stroke": "#a0a0a0", "text": caption + "  (TAP SLOT)",
                                      "textSize": 16},
                            "active": {"stroke": "#fff4a0", "text": caption + "  IN"}}},
    })


def card_slot():
    return {
        "class": "LaserCardArea", "size": [260, 190],
        "look": {"shape": "round", "fill": "#0c0f16", "stroke": "#70809a", "text": "CARD SLOT",
                 "textColor": "#3a4458", "textSize": 24},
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
        "look": {"shape": "round", "fill": "#10141c", "stroke": "#506080", "text": "LED", "textColor": "#405068",
                 "textSize": 20,
                 "labels": {label: {"fill": fill, "text": text, "textColor": "#101010"}
                            for label, fill, text in LED_LOOKS}},
    })


def flash(name, caption, fill, active_fill, shape="round", text_size=22, frames=8):
    return add(flashing(name, caption, fill, active_fill, shape, text_size, frames))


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
            child("button", flash("LaserMainButton", "PRESS", "#b83a2a", "#ffd0a0", shape="circle", text_size=28),
                  ONE, [370, 170, 200, 200]),
            child("butonOver", TAP, ONE, [370, 170, 200, 200]),
            child("leverButton", flash("LaserLever", "LEVER", "#8890a0", "#fff4a0", text_size=24, frames=10),
                  ONE, [660, 60, 180, 330]),
        ],
    }


# ---------------------------------------------------------------------------------------------
# The card button and the card menu on the root.

def card_display():
    return side_display("CardDisplay", ("activeButton", add(face("LaserCardButton", "CARD", "#c09020", text_size=20))),
                        ("removeButton", add(face("LaserCardRemoveButton", "REMOVE", "#d04a2f", text_size=20))))


ITEM_W, ITEM_H = 200, 130


def menu_item(key, caption, fill):
    cls = "LaserMenuItem" + pascal(key)
    return flash(cls, caption, fill, "#fff4a0", text_size=18 if len(caption) > 8 else 24)


def card_menu():
    children = []
    for i, (key, caption, fill, item) in enumerate(CARDS):
        col, row = i % 3, i // 3
        children.append(child(item, menu_item(key, caption, fill), ONE,
                              [30 + col * (ITEM_W + 20), 70 + row * (ITEM_H + 20), ITEM_W, ITEM_H]))
    children.append(child("menuTitle", add({"class": "LaserMenuTitle", "size": [400, 40],
                                            "look": {"shape": "none", "text": "CHOOSE A CARD",
                                                     "textColor": "#ffe0a0", "textSize": 24}}), ONE,
                          [130, 14, 400, 40]))
    children.append(child("buttonClose", add({"class": "LaserMenuCloseButton",
                                              "look": {"shape": "circle", "fill": "#c03030", "stroke": "#ffd0d0",
                                                       "text": "X", "textColor": "#ffffff", "textSize": 24}}), ONE,
                          [630, 10, 46, 46]))
    return {"class": "LaserCardMenu", "size": [690, 390], "look": {"shape": "none"}, "children": children}


def menu_popup():
    return {"class": "LaserMenuListArea", "size": [700, 400], "frames": 2, "labels": {"none": 1, "active": 2},
            "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": "#1d2030f0",
                                                            "stroke": "#c0a060"}}},
            "children": [child("areaCardMenu", "LaserCardMenu", (2, 2), [5, 5, 690, 390])]}


def main():
    # The layout's builders add the parts they place, so the parts follow the layout.
    layout = [laser_driver(), card_slot(), card_display(), card_menu(), menu_popup()]
    write_library(out_dir(__doc__), "laser.json", layout + CLASSES, __file__)


if __name__ == "__main__":
    main()
