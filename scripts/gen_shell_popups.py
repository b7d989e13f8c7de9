#!/usr/bin/env python3
"""Writes assets/library/shell_popups.json: the belt and weapon popup with its two pages, the
belt button that opens its belt page, and the notice popup with its button."""
from libgen import ONE, child, out_dir, write_library

# The box every popup of the buckle screens shares (gen_shell.py places them): a popup opened
# over another covers it whole and leaves the selectors clear.
POPUP_W, POPUP_H = 1000, 560
TITLE_W = 500
PANEL = {"shape": "round", "fill": "#1c1f2af0", "stroke": "#aab0c8"}

# (instance, class, caption, fill) in the order of the page's grid. A weapon's caption is the
# name printed on the weapon itself (gen_weapons.py).
WEAPON_ITEMS = [
    ("menuItemRaisingsword", "MenuOtherItemRaisingsword", "RAISING SWORD", "#b04a2a"),
    ("menuItemBujinsword", "MenuOtherItemBujinsword", "BUJIN SWORD", "#5a3a8a"),
    ("menuItemBeatAxe", "MenuOtherItemBeatAxe", "BEAT AXE", "#2a7ab0"),
    ("menuItemNinjaDueler", "MenuOtherItemNinjaDueler", "NINJA DUELER", "#3a5a3a"),
    ("menuItemZombieBreaker", "MenuOtherItemZombieBreaker", "ZOMBIE BREAKER", "#6a7a2a"),
    ("menuItemBusterQB9", "MenuOtherItemBusterQB9", "QB9", "#b08a2a"),
    ("menuItemMagnum40x", "MenuOtherItemMagnum40x", "MAGNUM SHOOTER 40X", "#8a2a4a"),
]
# Each belt's button in that belt's colours: its housing's hue, lit up, inside its trim.
BELT_ITEMS = [
    ("menuItemDesire", "MenuOtherItemDesire", "DESIRE DRIVER", "#4e566e", "#9aa0b8"),
    ("menuItemLaser", "MenuOtherItemLaser", "LASER BELT", "#a08028", "#e0c070"),
    ("menuItemVision", "MenuOtherItemVision", "VISION DRIVER", "#2e4a7a", "#8aa8d8"),
    ("menuItemZillion", "MenuOtherItemZillion", "ZILLION DRIVER", "#9a5440", "#d89a8a"),
]


def button(cls, size, text, fill, text_size=18, stroke="#f0f0f8"):
    return {"class": cls, "size": list(size),
            "look": {"shape": "round", "fill": fill, "stroke": stroke, "text": text, "textColor": "#ffffff",
                     "textSize": text_size}}


# One close button for every popup: a red X in the top right corner, where the buckle menu has
# its own (gen_menu.py), so a popup's X covers the X of one beneath it exactly.
CLOSE_SIZE = 46


def close_button_rect(popup_w):
    return (popup_w - CLOSE_SIZE - 8, 8, CLOSE_SIZE, CLOSE_SIZE)


def close_button(cls):
    return {"class": cls, "size": [CLOSE_SIZE, CLOSE_SIZE],
            "look": {"shape": "circle", "fill": "#c03030", "stroke": "#ffd0d0", "text": "X", "textColor": "#ffffff",
                     "textSize": 24}}


def caption(cls, size, text, text_size=24, color="#e0e4f0"):
    return {"class": cls, "size": list(size),
            "look": {"shape": "none", "text": text, "textColor": color, "textSize": text_size}}


def text_size(text, width):
    """Up to 18, and as small as 14, so a long name keeps off the button's rim: the face inside
    it is about four fifths of its width, and a capital runs about 0.62 em."""
    return min(18, max(14, int(width * 0.8 / (0.62 * len(text)))))


def set_name(text, width):
    """The name and its size: a name too long for one line at full size breaks onto two at the
    space that leaves the shorter longest line, so it stands as tall as its neighbours."""
    size = text_size(text, width)
    words = text.split(" ")
    if size == 18 or len(words) < 2:
        return text, size
    lines = min(((" ".join(words[:k]), " ".join(words[k:])) for k in range(1, len(words))),
                key=lambda two: max(len(two[0]), len(two[1])))
    if text_size(max(lines, key=len), width) < 18:
        return text, size
    return "\n".join(lines), 18


def grid(items, frame, columns, top):
    """A page's items as a grid of labelled buttons, centred in the popup."""
    cell_w, cell_h, gap = 220, 90, 24
    children, classes = [], []
    for i, (name, cls, text, fill, *stroke) in enumerate(items):
        row, col = divmod(i, columns)
        in_row = min(columns, len(items) - row * columns)
        left = (POPUP_W - (in_row * cell_w + (in_row - 1) * gap)) // 2
        rect = (left + col * (cell_w + gap), top + row * (cell_h + gap), cell_w, cell_h)
        children.append(child(name, cls, (frame, frame), rect))
        name, size = set_name(text, cell_w)
        classes.append(button(cls, (cell_w, cell_h), name, fill, size, *stroke))
    return children, classes


def menu_other():
    weapon_children, weapon_classes = grid(WEAPON_ITEMS, 2, 3, 90)
    belt_children, belt_classes = grid(BELT_ITEMS, 3, 2, 110)
    close_rect = close_button_rect(POPUP_W)
    area = {
        "class": "MenuOtherArea",
        "size": [POPUP_W, POPUP_H],
        "frames": 3,
        "labels": {"none": 1, "weapon": 2, "henshinbelt": 3},
        "look": {"shape": "none", "labels": {"weapon": PANEL, "henshinbelt": PANEL}},
        "children": [
            child("title", "MenuOtherWeaponTitle", (2, 2), ((POPUP_W - TITLE_W) // 2, 20, TITLE_W, 50)),
            *weapon_children,
            child("buttonClose", "MenuOtherCloseButton", (2, 2), close_rect),
            child("title", "MenuOtherBeltTitle", (3, 3), ((POPUP_W - TITLE_W) // 2, 20, TITLE_W, 50)),
            *belt_children,
            child("buttonDriverClose", "MenuOtherCloseButton", (3, 3), close_rect),
        ],
    }
    return [
        area,
        caption("MenuOtherWeaponTitle", (500, 50), "SUMMON A WEAPON"),
        caption("MenuOtherBeltTitle", (500, 50), "CHOOSE A BELT"),
        close_button("MenuOtherCloseButton"),
        *weapon_classes,
        *belt_classes,
    ]


NOTICE_LINES = [
    "Tap + beside the belt to pick a buckle.",
    "Tap a buckle to push it in, then press its button.",
    "REVOLVE turns the belt; BELT switches drivers.",
    "All art and sound here is made for this simulator.",
]


def notices():
    w, h = POPUP_W, POPUP_H
    # Spread down the popup's height, below its title.
    lines = [child("line%d" % (i + 1), "NotiLine%d" % (i + 1), (2, 2), (60, 130 + 90 * i, w - 120, 40))
             for i in range(len(NOTICE_LINES))]
    return [
        {"class": "NotiArea", "size": [w, h], "frames": 2, "labels": {"none": 1, "active": 2},
         "look": {"shape": "none", "labels": {"active": PANEL}},
         "children": [child("title", "NotiTitle", (2, 2), ((w - 400) // 2, 24, 400, 50)), *lines,
                      child("buttonClose", "NotiCloseButton", (2, 2), close_button_rect(w))]},
        caption("NotiTitle", (400, 50), "NOTICE"),
        *[caption("NotiLine%d" % (i + 1), (w - 120, 40), text, 20) for i, text in enumerate(NOTICE_LINES)],
        close_button("NotiCloseButton"),
        {"class": "NotiButton", "size": [100, 48], "look": {"shape": "none"},
         "children": [child("activeButton", "NotiActiveButton", ONE, (0, 0, 100, 48))]},
        button("NotiActiveButton", (100, 48), "NOTICE", "#4a6a8a", 16),
    ]


def belt_button():
    return [
        {"class": "HenshinBeltButton", "size": [120, 48], "look": {"shape": "none"},
         "children": [child("activeButton", "HenshinBeltActiveButton", ONE, (0, 0, 120, 48))]},
        button("HenshinBeltActiveButton", (120, 48), "BELT", "#a05a20", 18),
    ]


CLASSES = [*menu_other(), *belt_button(), *notices()]

if __name__ == "__main__":
    write_library(out_dir(__doc__), "shell_popups.json", CLASSES, __file__)
