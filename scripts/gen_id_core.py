#!/usr/bin/env python3
"""Writes assets/library/id_core.json: the ID core button, the ID core popup with its crack-mode
toggle, and the core list with its three pages of core tiles. The core picture itself
(`IdCorePicture`) comes with the belt's library."""
from libgen import ONE, child, hex_colour, out_dir, pascal, write_library

# The core list's pages, in page order; the tile colours follow the belt's core pictures.
PAGES = [
    ("page1", ["torvis", "buffa", "tycoon", "nago", "lopo", "xtorvis", "punkjack", "dapaan", "shiro", "seeker"]),
    ("page2", ["oneness", "jyamato", "nadge", "ginpen", "keirou", "mary", "reta", "hakubi", "revi", "vice"]),
    ("page3", ["butchi", "groovy", "horan", "brali", "turbon", "doomtorvis"]),
]
CORE_IDS = [core for _, cores in PAGES for core in cores]
# Page buttons: (instance, target page, direction) per page.
PAGE_LINKS = {
    "page1": [("selectPage2", "page2", "next")],
    "page2": [("selectPrevPage1", "page1", "prev"), ("selectPage3", "page3", "next")],
    "page3": [("selectPrevPage2", "page2", "prev")],
}

POPUP = (1000, 560)  # the box every popup of the Desire screen shares (gen_shell.py)
LIST = (860, 476)
TILE = 150
TILE_GAP = 20
TILE_TOP = 16
ROW_GAP = 18


def instance(core):
    if core == "oneness":
        return "menuCoreTorvisoneness"
    return "menuCore" + pascal(core)


def tile_class(core):
    return "CoreTile" + pascal(core)


# The one size every tile prints its name at, so none stands smaller than its neighbours: the
# largest at which the longest, DOOMTORVIS, keeps to the name band's 112 points for letters
# (draw_tile's band less a margin); it runs 112 points wide at 16 px in the caption font.
NAME_SIZE = 16


def tile(core):
    hue = CORE_IDS.index(core) / len(CORE_IDS)
    # Dim at "none"; the chosen core's tile is lit at "active".
    return {
        "class": tile_class(core),
        "size": [TILE, TILE],
        "frames": 2,
        "labels": {"none": 1, "active": 2},
        "look": {"shape": "round", "fill": hex_colour(hue, 0.55, 0.42), "stroke": "#6a7090",
                 "text": core.upper(), "textColor": "#e8ecf8", "textSize": NAME_SIZE,
                 "labels": {"active": {"fill": hex_colour(hue, 0.55, 0.92), "stroke": "#fff6b0",
                                       "textColor": "#101218"}}},
        # The cracks run across the whole tile; the overlay takes no tap, the tile beneath does.
        "children": [child("crackCoreId", "CoreTileCrackBadge", (1, 2), (0, 0, TILE, TILE))],
    }


def tile_rect(i):
    row, col = divmod(i, 5)
    return (TILE_GAP + col * (TILE + TILE_GAP), TILE_TOP + row * (TILE + ROW_GAP), TILE, TILE)


def core_list():
    labels = {label: n + 1 for n, (label, _) in enumerate(PAGES)}
    children = []
    for n, (label, cores) in enumerate(PAGES):
        frame = n + 1
        for i, core in enumerate(cores):
            children.append(child(instance(core), tile_class(core), (frame, frame), tile_rect(i)))
        for name, _, direction in PAGE_LINKS[label]:
            x = TILE_GAP if direction == "prev" else LIST[0] - TILE_GAP - 200
            cls = "CorePagePrevButton" if direction == "prev" else "CorePageNextButton"
            children.append(child(name, cls, (frame, frame), (x, LIST[1] - 70, 200, 54)))
        children.append(child("corePageCaption", "CorePageCaption%d" % frame, (frame, frame),
                              (LIST[0] / 2 - 100, LIST[1] - 64, 200, 42)))
    return {
        "class": "CoreIdMenu",
        "size": list(LIST),
        "frames": len(PAGES),
        "labels": labels,
        "look": {"shape": "round", "fill": "#191c28", "stroke": "#3c4260"},
        "children": children,
    }


def caption(cls, text, size, colour="#a8b0cc"):
    return {"class": cls, "size": list(size), "look": {"shape": "none", "text": text, "textColor": colour,
                                                        "textSize": 20}}


def popup():
    w, h = POPUP
    active = (2, 2)
    return {
        "class": "SelectCoreArea",
        "size": [w, h],
        "frames": 2,
        "labels": {"none": 1, "active": 2},
        "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": "#10121c", "stroke": "#8890b0"}}},
        "children": [
            child("selectCoreTitle", "SelectCoreTitle", active, ((w - 360) // 2, 14, 360, 44)),
            child("selectModeCore", "CrackModeToggle", active, ((w - LIST[0]) // 2, 12, 240, 48)),
            child("buttonClose", "SelectCoreCloseButton", active, (w - 54, 8, 46, 46)),
            child("areaCoreId", "CoreIdMenu", active, ((w - LIST[0]) // 2, 70, LIST[0], LIST[1])),
        ],
    }


def display():
    return {
        "class": "IdCoreDisplay",
        "size": [110, 184],
        "look": {"shape": "round", "fill": "#20232e", "stroke": "#6a7090"},
        "children": [
            child("selectIdCore", "IdCorePicture", ONE, (10, 8, 90, 140)),
            child("idCoreCaption", "IdCoreDisplayCaption", ONE, (12, 146, 86, 24)),
        ],
    }


CLASSES = [
    display(),
    caption("IdCoreDisplayCaption", "ID CORE", (86, 24)),
    popup(),
    caption("SelectCoreTitle", "SELECT ID CORE", (360, 44), "#e0e4f4"),
    {"class": "CrackModeToggle", "size": [240, 48], "frames": 2, "labels": {"none": 1, "active": 2},
     "look": {"shape": "round", "fill": "#30344a", "stroke": "#5a6080", "text": "CRACK MODE: OFF",
              "textColor": "#a0a8c0", "textSize": 20,
              "labels": {"active": {"fill": "#c02a2a", "stroke": "#ffd0d0", "text": "CRACK MODE: ON",
                                    "textColor": "#ffffff"}}}},
    # The close button every popup has.
    {"class": "SelectCoreCloseButton", "size": [46, 46],
     "look": {"shape": "circle", "fill": "#c03030", "stroke": "#ffd0d0", "text": "X", "textColor": "#ffffff",
              "textSize": 24}},
    core_list(),
    *[tile(core) for core in CORE_IDS],
    {"class": "CoreTileCrackBadge", "size": [TILE, TILE], "look": {"shape": "rect", "fill": "#0a0a0c"}},
    {"class": "CorePagePrevButton", "size": [200, 54],
     "look": {"shape": "round", "fill": "#2f6fd0", "stroke": "#cfe0ff", "text": "< PREV", "textColor": "#ffffff",
              "textSize": 22}},
    {"class": "CorePageNextButton", "size": [200, 54],
     "look": {"shape": "round", "fill": "#2f6fd0", "stroke": "#cfe0ff", "text": "NEXT >", "textColor": "#ffffff",
              "textSize": 22}},
    *[caption("CorePageCaption%d" % (n + 1), "PAGE %d / %d" % (n + 1, len(PAGES)), (200, 42))
      for n in range(len(PAGES))],
]

if __name__ == "__main__":
    write_library(out_dir(__doc__), "id_core.json", CLASSES, __file__)
