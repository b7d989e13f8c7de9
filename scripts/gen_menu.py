#!/usr/bin/env python3
"""Writes assets/library/menu.json: the buckle menu popup, its nine pages and every item.

The menu is regular (a grid of labelled items per page, a row of tabs), so its library entry is
generated here from the page tables below. Run it after changing a page:

    python3 scripts/gen_menu.py
"""
from libgen import child, out_dir, pascal, write_library

# Pages in frame order: label, tab instance (None for the gigant page), caption, colour of its items.
PAGES = [
    ("main", "menuSelectMain", "MAIN BUCKLES", "#2f4f8f"),
    ("other", "menuSelectOther", "SMALL BUCKLES", "#3f6a3a"),
    ("upgrade", "menuSelectUpgrade", "UPGRADE BUCKLES", "#8a5a1c"),
    ("super", "menuSelectSuper", "SUPER BUCKLES", "#7f2f3f"),
    ("special", "menuSelectSpecial", "SPECIAL BUCKLES", "#5f3f7f"),
    ("legend", "menuSelectLegend", "LEGEND BUCKLES 1/2", "#2f6a6a"),
    ("legend1", "menuSelectLegend", "LEGEND BUCKLES 2/2", "#2f6a6a"),
    ("fanmade", "menuSelectFanmade", "FAN-MADE BUCKLES", "#66662a"),
    ("gigant", None, "GIGANT ITEMS", "#7f4a2a"),
]

TABS = [
    ("menuSelectMain", "MenuTabMain", "MAIN"),
    ("menuSelectOther", "MenuTabOther", "OTHER"),
    ("menuSelectUpgrade", "MenuTabUpgrade", "UPGRADE"),
    ("menuSelectSuper", "MenuTabSuper", "SUPER"),
    ("menuSelectSpecial", "MenuTabSpecial", "SPECIAL"),
    ("menuSelectLegend", "MenuTabLegend", "LEGEND"),
    ("menuSelectFanmade", "MenuTabFanmade", "FAN-MADE"),
]

# Items of each page in their order: (instance name, caption). The menu key each instance
# carries lives with the pick handler (src/desire/buckle_menu.cpp). A tile is named as the buckle
# it picks prints its name (scripts/gen_racks.py, caption_of).
ITEMS = {
    "main": [
        ("menuItemMagnum", "Magnum"),
        ("menuItemZombie", "Zombie"),
        ("menuItemNinja", "Ninja"),
        ("menuItemBeat", "Beat"),
        ("menuItemMonster", "Monster"),
        ("menuItemBoost", "Boost"),
        ("menuItemFantasy", "Fantasy"),
        ("menuItemJyamato", "Jyamato"),
        ("menuItemMagnumSP", "Magnum SP"),
        ("menuItemZombieSP", "Zombie SP"),
    ],
    "other": [
        ("menuItemArrow", "Arrow"),
        ("menuItemWater", "Water"),
        ("menuItemHammer", "Hammer"),
        ("menuItemShield", "Shield"),
        ("menuItemChainarray", "Chain Array"),
        ("menuItemClaw", "Claw"),
        ("menuItemDrill", "Drill"),
        ("menuItemPropeller", "Propeller"),
    ],
    "upgrade": [
        ("menuItemPoweredbuilder", "Powered Builder"),
        ("menuItemFeverslot", "Fever Slot"),
        ("menuItemFeverslotMagnum", "Fever Magnum"),
        ("menuItemFeverslotZombie", "Fever Zombie"),
        ("menuItemFeverslotNinja", "Fever Ninja"),
        ("menuItemFeverslotBeat", "Fever Beat"),
        ("menuItemFeverslotMonster", "Fever Monster"),
        ("menuItemFeverslotFantasy", "Fever Fantasy"),
        ("menuItemFeverslotBoost", "Fever Boost"),
        ("menuItemFeverslotGolden", "Fever Golden"),
    ],
    "super": [
        ("menuItemBoost3", "Boost Mark III"),
        ("menuItemXTorvis", "Boost X Mark III"),
        ("menuItemOneness", "Oneness"),
        ("menuItemBoost2", "Boost Mark II"),
        ("menuItemLaser", "Lazer"),
        ("menuItemDoomTorvis", "Boost Gold Mark III"),
        ("menuItemPlosionrage", "Plosion Rage"),
        ("menuItemJet", "Jet"),
        ("menuItemBujin2", "Bujin Pair"),
        ("menuItemBujjin", "Bujin"),
    ],
    "special": [
        ("menuItemShinobi", "Shinobi"),
        ("menuItemGigantShooter", "Gigant Magnum"),
        ("menuItemGigantDueler", "Gigant Dueler"),
        ("menuItemGigantBreaker", "Gigant Breaker"),
        ("menuItemGigantBeataxe", "Gigant Beataxe"),
        ("menuItemBoost3SP", "Boost Mark III SP"),
        ("menuItemDemon", "Demon"),
        ("menuItemLibera", "Libera"),
        ("menuItemLive", "Live"),
        ("menuItemOujia", "Ouja"),
    ],
    "legend": [
        ("menuItemGotchard", "Gotchard"),
        ("menuItemRevice", "Revice"),
        ("menuItemSaber", "Saber"),
        ("menuItemZeroOne", "Zero One"),
        ("menuItemZio", "Zio"),
        ("menuItemBuild", "Build"),
        ("menuItemExaid", "Exaid"),
        ("menuItemGhost", "Ghost"),
        ("menuItemDrive", "Drive"),
        ("menuItemGaim", "Gaim"),
        ("menuItemWizard", "Wizard"),
        ("menuItemFourze", "Fourze"),
        ("menuItemOzu", "Ozu"),
    ],
    "legend1": [
        ("menuItemDouble", "Double"),
        ("menuItemDecade", "Decade"),
        ("menuItemKiva", "Kiva"),
        ("menuItemDeno", "Deno"),
        ("menuItemKabuto", "Kabuto"),
        ("menuItemHibiki", "Hibiki"),
        ("menuItemBlade", "Blade"),
        ("menuItemFaiz", "Faiz"),
        ("menuItemRyuki", "Ryuki"),
        ("menuItemAgito", "Agito"),
        ("menuItemKuuga", "Kuuga"),
    ],
    "fanmade": [("menuItemFanmade%d" % n, "Fan-made %d" % n) for n in range(1, 13)],
    "gigant": [
        ("menuItemGigantSword", "Sword"),
        ("menuItemGigantHammer", "Hammer"),
        ("menuItemGigantBlaster", "Blaster"),
        ("menuItemGigantShooter", "Shooter"),
        ("menuItemGigantDueler", "Dueler"),
        ("menuItemGigantBreaker", "Breaker"),
    ],
}

# Geometry, in the boxes of the popup (1000x556) and of the menu inside it (920x532). The popup
# ends above the REVOLVE button and between the two selectors.
POPUP_SIZE = [1000, 556]
MENU_RECT = [12, 12, 920, 532]
CLOSE_RECT = [946, 8, 46, 46]
TAB_W, TAB_H, TAB_GAP, TAB_X0 = 124, 48, 8, 2
COLS, ITEM_W, ITEM_H, GAP_X, GAP_Y, GRID_X0, GRID_Y0 = 5, 168, 100, 10, 12, 20, 72
# A tile's name stands on a band across its lower part, below the emblem its art draws: two
# lines of the name at its size, inside the tile's rim.
NAME_RECT = [10, 52, ITEM_W - 20, 40]
NAME_SIZE = 15
CAPTION_RECT = [180, 470, 560, 48]  # centred in the menu
PAGE_BUTTON_RECT = [740, 466, 160, 52]

# Each item takes a copy: dressing names its own highlight picture in it. The name keeps its
# light letters on its dark band when the tile lights.
ITEM_ACTIVE = {"fill": "#f0c850", "stroke": "#ffffff"}


def tile_name(text, longest=16):
    """A name as its tile prints it: a long one broken at the space nearest its middle, so its two
    lines are about as long."""
    if len(text) <= longest or " " not in text:
        return text
    spaces = [i for i, ch in enumerate(text) if ch == " "]
    cut = min(spaces, key=lambda i: abs(i - len(text) / 2))
    return text[:cut] + "\n" + text[cut + 1:]


def item_class(page, instance):
    # The gigant page's items share instance names with clips of the special page.
    suffix = instance[len("menuItem"):]
    return ("GigantItem" + suffix[len("Gigant"):]) if page == "gigant" else "MenuItem" + suffix


def grid_rect(i):
    row, col = divmod(i, COLS)
    return [GRID_X0 + col * (ITEM_W + GAP_X), GRID_Y0 + row * (ITEM_H + GAP_Y), ITEM_W, ITEM_H]


def main():
    classes = []
    frame_of = {page: i + 1 for i, (page, _, _, _) in enumerate(PAGES)}
    last = len(PAGES)

    classes.append({
        "class": "MenuListArea",
        "size": POPUP_SIZE,
        "frames": 2,
        "labels": {"none": 1, "active": 2},
        "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": "#1d2030f0", "stroke": "#8890b0"}}},
        "children": [
            child("areaBuckle", "BuckleMenu", (2, 2), MENU_RECT),
            child("closeAreaBuckle", "MenuCloseButton", (2, 2), CLOSE_RECT),
        ],
    })

    children = []
    for i, (instance, cls, _) in enumerate(TABS):
        children.append(child(instance, cls, (1, last), [TAB_X0 + i * (TAB_W + TAB_GAP), 0, TAB_W, TAB_H]))
    for page, _, caption, _ in PAGES:
        f = frame_of[page]
        children.append(child("pageCaption", "MenuCaption" + pascal(page), (f, f), CAPTION_RECT))
        for i, (instance, _) in enumerate(ITEMS[page]):
            children.append(child(instance, item_class(page, instance), (f, f), grid_rect(i)))
    children.append(child("nextLegend1", "MenuPageButtonNext", [frame_of["legend"]] * 2, PAGE_BUTTON_RECT))
    children.append(child("prevLegend", "MenuPageButtonPrev", [frame_of["legend1"]] * 2, PAGE_BUTTON_RECT))

    classes.append({
        "class": "BuckleMenu",
        "size": MENU_RECT[2:],
        "frames": last,
        "labels": {page: frame_of[page] for page, _, _, _ in PAGES},
        "look": {"shape": "rect", "fill": "#161925", "stroke": "#4c5474"},
        "children": children,
    })

    for _, cls, text in TABS:
        classes.append({
            "class": cls,
            "frames": 2,
            "labels": {"none": 1, "active": 2},
            "look": {"shape": "round", "fill": "#30344a", "stroke": "#5a6080", "text": text, "textColor": "#a0a8c0",
                     "textSize": 18,
                     "labels": {"active": {"fill": "#e0b040", "stroke": "#fff0c0", "textColor": "#1a1a1a"}}},
        })

    for page, _, caption, colour in PAGES:
        classes.append({
            "class": "MenuCaption" + pascal(page),
            "look": {"shape": "rect", "fill": "#00000000", "text": caption, "textColor": "#8890b0", "textSize": 20},
        })
        for instance, text in ITEMS[page]:
            cls = item_class(page, instance)
            # The name is a caption of its own, so it can sit below the emblem: one size for
            # every tile, a long name on two lines.
            name = "ItemName" + cls
            classes.append({"class": name, "look": {"shape": "none", "text": tile_name(text), "textColor": "#ffffff",
                                                    "textSize": NAME_SIZE}})
            classes.append({
                "class": cls,
                "frames": 6,
                "labels": {"none": 1, "active": 2},
                "stops": [1, 6],
                "look": {"shape": "rect", "fill": colour, "stroke": "#c8cce0", "textColor": "#ffffff",
                         "labels": {"active": dict(ITEM_ACTIVE)}},
                "children": [child("caption", name, (1, 6), NAME_RECT)],
            })

    for cls, text in (("MenuPageButtonNext", "NEXT >"), ("MenuPageButtonPrev", "< BACK")):
        classes.append({
            "class": cls,
            "look": {"shape": "round", "fill": "#3a4060", "stroke": "#a0a8d0", "text": text, "textColor": "#ffffff",
                     "textSize": 20},
        })
    classes.append({
        "class": "MenuCloseButton",
        "look": {"shape": "circle", "fill": "#c03030", "stroke": "#ffd0d0", "text": "X", "textColor": "#ffffff",
                 "textSize": 24},
    })

    write_library(out_dir(__doc__), "menu.json", classes, __file__)


if __name__ == "__main__":
    main()
