#!/usr/bin/env python3
"""Writes assets/library/shell.json: the root `AppShell`, its screens as frames ("desire",
"vision", "zillion", "laser") and the parts of the root that no belt owns: the PLAY button,
the buckle selectors, REVOLVE, the network indicator and the tap marker.

The root only places the belts, popups and buttons the other generators define.

Run from anywhere: python3 scripts/gen_shell.py
"""
from libgen import child, out_dir, write_library

STAGE = (1280, 720)
SCREENS = {"desire": 2, "vision": 3, "zillion": 4, "laser": 5}
DESIRE, VISION, ZILLION, LASER = (SCREENS[s] for s in ("desire", "vision", "zillion", "laser"))
BELT_RECT = (190, 130, 900, 480)  # every belt stands in the same box
LEFT_BUTTON = (20, 310, 110, 110)
# Every popup of the buckle screens stands in this one box, between the selectors and above
# REVOLVE: the one on top covers the one beneath whole, so no control of it shows cut in half.
POPUP_RECT = (140, 60, 1000, 560)
RIGHT_BUTTON = (1150, 310, 110, 110)


def on(frame):
    return (frame, frame)


def every_screen(first=DESIRE):
    return (first, LASER)


ROOT_CHILDREN = [
    child("playButton", "PlayButtonSplash", on(1), (540, 460, 200, 90)),
    # The start screen's picture: the four belts on one strap (a clip each, so their pictures
    # are made side by side for the first frame), and the app's name.
    child("startStrap", "StartStrap", on(1), (190, 183, 900, 65)),
    *[child("startBelt" + belt, "StartBelt" + belt, on(1), (212 + 220 * k, 108 if k in (1, 2) else 121, 194, 168))
      for k, belt in enumerate(("Vision", "Desire", "Zillion", "Laser"))],
    child("startTitle", "StartTitle", on(1), (240, 350, 800, 60)),
    child("startSubtitle", "StartSubtitle", on(1), (190, 405, 900, 36)),
    child("areaDesireDriver", "DesireDriverArea", on(DESIRE), BELT_RECT),
    child("selectBuckleLeft", "SelectBuckleArrow", on(DESIRE), (20, 320, 110, 110)),
    child("selectBuckleRight", "SelectBuckleArrow", on(DESIRE), (1150, 320, 110, 110)),
    child("revolveOn", "RevolveOnButton", on(DESIRE), (580, 630, 120, 70)),
    child("areaForm", "EntryFormArea", on(DESIRE), (490, 20, 300, 100)),
    child("displayHenshinWeapon", "HenshinWeaponDisplay", on(DESIRE), (1155, 470, 100, 100)),
    # Below the left selector, beside the belt's box, down to the stage's bottom edge.
    child("areaWeapon", "WeaponArea", on(DESIRE), (12, 440, 174, 276)),
    child("displayIdCore", "IdCoreDisplay", on(DESIRE), (1152, 120, 110, 184)),
    child("areaSelectCore", "SelectCoreArea", on(DESIRE), POPUP_RECT),
    child("bgOver", "BgOver", on(DESIRE), (0, 0) + STAGE),
    child("areaVisionDriver", "VisionDriver", on(VISION), BELT_RECT),
    child("displayVisionBuckle", "VisionBuckleDisplay", on(VISION), LEFT_BUTTON),
    child("displayVisionHenshin", "VisionHenshinDisplay", on(VISION), RIGHT_BUTTON),
    child("areaZillionDriver", "ZillionDriver", on(ZILLION), BELT_RECT),
    child("displayZillionBuckle", "ZillionBuckleDisplay", on(ZILLION), LEFT_BUTTON),
    child("displayZillionHenshin", "ZillionHenshinDisplay", on(ZILLION), RIGHT_BUTTON),
    child("displayModeText", "ModeTextDisplay", on(ZILLION), (440, 40, 400, 70)),
    child("laserDriver", "LaserDriver", on(LASER), BELT_RECT),
    child("displayCard", "CardDisplay", on(LASER), LEFT_BUTTON),
    # One instance name, two popups: the buckle menu on the three buckle screens, the card menu
    # on the laser screen.
    child("areaMenuList", "MenuListArea", (DESIRE, ZILLION), POPUP_RECT),
    child("areaMenuList", "LaserMenuListArea", on(LASER), BELT_RECT),
    child("areaNetwork", "NetworkIndicator", every_screen(1), (20, 12, 220, 40)),
    child("displayNoti", "NotiButton", every_screen(), (380, 10, 100, 48)),
    child("displayHenshinBelt", "HenshinBeltButton", every_screen(), (250, 10, 120, 48)),
    # The laser screen's card menu stands in the belt's box, inside these.
    child("areaNoti", "NotiArea", every_screen(), POPUP_RECT),
    child("areaMenuOther", "MenuOtherArea", every_screen(), POPUP_RECT),
]

CLASSES = [
    {"class": "AppShell", "size": list(STAGE), "frames": LASER, "labels": SCREENS,
     "look": {"shape": "rect", "fill": "#14161f", "labels": {}},
     "children": ROOT_CHILDREN},
    # Plays its intro by itself; its code turns it ready at frame 84 and loops it from there.
    {"class": "PlayButtonSplash", "frames": 123, "autoplay": True, "stops": [], "labels": {"intro": 1, "ready": 84},
     "look": {"shape": "round", "fill": "#3a3f55", "stroke": "#8890b0", "text": "Loading", "textColor": "#c0c4d8",
              "textSize": 22,
              "labels": {"ready": {"fill": "#d23a3a", "stroke": "#ffd0d0", "text": "PLAY", "textColor": "#ffffff"}}}},
    {"class": "BgOver", "look": {"shape": "none"}},
    {"class": "StartStrap", "look": {"shape": "none"}},
    # Each belt is drawn in its own belt's colours (gen_art.py takes them from the belt).
    {"class": "StartBeltVision", "look": {"shape": "none", "fill": "#3d3f9a"}},
    {"class": "StartBeltDesire", "look": {"shape": "none", "fill": "#a83232"}},
    {"class": "StartBeltZillion", "look": {"shape": "none", "fill": "#2f7a42"}},
    {"class": "StartBeltLaser", "look": {"shape": "none", "fill": "#257590"}},
    {"class": "StartTitle", "look": {"shape": "none", "text": "BELT SIMULATOR", "textColor": "#eef1ff",
                                     "textSize": 46}},
    {"class": "StartSubtitle", "look": {"shape": "none",
                                        # In the order of the pictures above.
                                        "text": "VISION DRIVER   DESIRE DRIVER   ZILLION DRIVER   LASER BELT",
                                        "textColor": "#9aa3c8", "textSize": 18}},
    {"class": "SelectBuckleArrow", "frames": 2, "labels": {"none": 1, "active": 2},
     "look": {"shape": "circle", "fill": "#2f6fd0", "stroke": "#cfe0ff", "textColor": "#ffffff", "textSize": 48,
              "labels": {"active": {"fill": "#d04a2f", "stroke": "#ffd8cf", "textSize": 22}}}},
    {"class": "RevolveOnButton", "frames": 2, "labels": {"none": 1, "disable": 2},
     "look": {"shape": "round", "fill": "#6a4fc0", "stroke": "#e0d8ff", "text": "REVOLVE", "textColor": "#ffffff",
              "textSize": 20,
              "labels": {"disable": {"fill": "#3a3a44", "stroke": "#60606a", "textColor": "#80808a"}}}},
    # A notice, not a control: red words on the room, with nothing round them that could pass for
    # a button.
    {"class": "NetworkIndicator", "frames": 2, "labels": {"none": 1, "active": 2},
     "look": {"shape": "none", "labels": {"active": {"text": "NO NETWORK", "textColor": "#ff6a5a", "textSize": 18}}}},
    # The tap marker: drawn where a finger lands, never hit.
    {"class": "SymClick", "size": [44, 44], "look": {"shape": "circle", "fill": "#ffffff60", "stroke": "#ffffffc0"}},
]

if __name__ == "__main__":
    write_library(out_dir(__doc__), "shell.json", CLASSES, __file__)
