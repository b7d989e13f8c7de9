#!/usr/bin/env python3
"""Writes assets/library/weapons.json: the weapon button, the weapon area and the seven weapons
with their controls.

The weapon area has one frame per weapon label; each weapon clip lives on its label's frame only,
so a summon always makes a fresh clip. The "qb9" label starts an arrival that plays to frame 26;
the qb9 weapon appears on the frame after the label, so an arrival played again over a shown qb9
drops the old clip first and the new one starts over.

Each weapon is drawn as its own outline (gen_art.py), standing over its name plate along the
bottom; its controls sit on the parts of it a hand would use: the charger on the slide, the
trigger in its guard, the mode switch on the grip. The rectangles here and the outlines there
are drawn on the same grid, AREA_W by AREA_H.

Run from anywhere: python3 scripts/gen_weapons.py
"""
from libgen import ONE, Classes, child, out_dir, tap_target, write_library

AREA_W, AREA_H = 174, 276
AREA_FRAMES = 26
QB9_FRAME = 10
WEAPON_FRAMES = {  # label: frame
    "none": 1, "40x": 2, "bujinsword": 3, "zombiebreaker": 4, "beatAxe": 5, "raisingsword": 6,
    "ninjadueler": 7, "qb9": QB9_FRAME,
}
# The name plate under every weapon, its bottom on the area's; the weapon's own parts keep above
# it. A name too long for one line at its size takes two, on a plate grown upward for them, so it
# reads at full size rather than squeezed onto one.
NAME_SIZE = 14
NAME_LINE, NAME_PAD = 17, 4  # a line of the name font at NAME_SIZE; room above and below the lines
NAME_X, NAME_W, NAME_BOTTOM = 16, 142, 272

CLASSES = Classes()
add = CLASSES.add


# The controls print no words: each is drawn as the part it is (a charging handle, a mode
# switch, a striking pad; gen_art.py), as the toy's own parts carry no names.
def button(name, fill, lit, shape="round"):
    """A control that flashes from "active" and comes back to rest."""
    return add({
        "class": name, "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1],
        "look": {"shape": shape, "fill": fill, "stroke": "#101010", "labels": {"active": {"fill": lit}}},
    })


def latch(name, fill, lit, shape="round", children=()):
    """A part played from "active" that stays lit until it is sent or played back to "none"."""
    return add({
        "class": name, "frames": 4, "labels": {"none": 1, "active": 2}, "stops": [1, 4],
        "look": {"shape": shape, "fill": fill, "stroke": "#101010", "labels": {"active": {"fill": lit}}},
        **({"children": list(children)} if children else {}),
    })


def effect(name, fill, stays=False):
    """An effect seen only while it plays from "active"; invisible and not hit at rest. A burst
    grows to BURST_GROWTH times its box about its middle: burst_rect places one so that it stays
    inside the area."""
    return add({
        "class": name, "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1, 6] if stays else [1],
        "look": {"shape": "none", "labels": {"active": {"shape": "round", "fill": fill, "stroke": "#ffffff"}}},
    })


# How far a burst grows over its frames, a share of its box (the renderer's burst motion).
BURST_GROWTH = 1.2


def burst_rect(cx, cy, w, h=None):
    """The box of a burst centred on (cx, cy): checked to stay inside the area at its full growth,
    so a flash drawn at a muzzle or a blade's tip is never cut by the area's edge."""
    h = w if h is None else h
    gw, gh = w * BURST_GROWTH / 2, h * BURST_GROWTH / 2
    if cx - gw < 0 or cy - gh < 0 or cx + gw > AREA_W or cy + gh > AREA_H:
        raise ValueError("a burst at (%s, %s) grows out of the weapon area" % (cx, cy))
    return tuple(int(v) if float(v).is_integer() else v for v in (cx - w / 2, cy - h / 2, w, h))


def name_rect(lines):
    h = lines * NAME_LINE + NAME_PAD
    return (NAME_X, NAME_BOTTOM - h, NAME_W, h)


def weapon(cls, caption, fill, trim, children, name_lines=1):
    """A weapon in its colours (`fill` its body, `trim` its second colour) with its name on the
    plate below it, on `name_lines` lines. No frame is drawn round it: its art is its outline."""
    heading = add({"class": cls + "Title", "look": {"shape": "rect", "fill": "#00000000", "text": caption,
                                                     "textColor": "#f4f4f4", "textSize": NAME_SIZE}})
    return add({
        "class": cls, "size": [AREA_W, AREA_H],
        "look": {"shape": "none", "fill": fill, "stroke": trim},
        "children": children + [child("title", heading, ONE, name_rect(name_lines))],
    })


TAP_TARGET = add(tap_target("WeaponTapTarget"))
# A trigger drawn as one, in its guard: the part says what it is.
TRIGGER = button("WeaponTriggerButton", "#30323a", "#f0c040")
MUZZLE = effect("WeaponMuzzleEffect", "#ffa020")


# The trigger pair: the animation under its tap target.
def trigger_pair(rect, over="activeButtonOver", anim=TRIGGER):
    return [child("activeButton", anim, ONE, rect), child(over, TAP_TARGET, ONE, rect)]


# The guns' muzzles end short of the area's right edge, so the flash at each muzzle has room.
SHOOTER = weapon("ShooterWeapon", "MAGNUM SHOOTER 40X", "#c03848", "#2c2a32", [
    child("viewfinder", add({"class": "ShooterSight", "frames": 4, "labels": {"none": 1, "active": 2}, "stops": [1, 4],
               "look": {"shape": "none", "labels": {"active": {
                   "shape": "round", "fill": "#80ff80", "stroke": "#103010", "text": "RIFLE SIGHT",
                   "textColor": "#103010", "textSize": 13}}}}),
          ONE, (34, 0, 92, 36)),
    child("pullButton", button("ShooterChargeButton", "#60b0e0", "#d0f0ff"), ONE, (12, 48, 94, 46)),
    child("effectGun", MUZZLE, ONE, burst_rect(146, 69, 44)),
    *trigger_pair((82, 108, 40, 50)),
    child("changeModeButton", button("ShooterModeButton", "#a0a0b0", "#ffffff"), ONE, (16, 170, 60, 44)),
], name_lines=2)

QB9 = weapon("Qb9Weapon", "QB9", "#d0a838", "#2a2c36", [
    child("viewfinder", latch("Qb9ModeSwitch", "#c0c8e0", "#ff9060"), ONE,
          (14, 40, 96, 42)),
    child("effectGun", MUZZLE, ONE, burst_rect(146, 65, 44)),
    *trigger_pair((50, 112, 40, 48)),
    child("pullButton", button("Qb9ChargeButton", "#60b0e0", "#d0f0ff"), ONE, (100, 112, 52, 66)),
])

BREAKER = weapon("BreakerWeapon", "ZOMBIE BREAKER", "#8a9a3a", "#4a2a5a", [
    child("animationBlade", effect("BreakerBladeGlow", "#a0ff60", stays=True), ONE,
          (12, 2, 150, 150)),
    child("activeButton", add({
        "class": "BreakerHoldLook", "frames": 2, "labels": {"none": 1, "active": 2},
        "look": {"shape": "round", "fill": "#b0c0a0", "stroke": "#101010",
                 "labels": {"active": {"fill": "#e0ff80"}}}}), ONE, (32, 92, 110, 46)),
    child("activeButtonOver", TAP_TARGET, ONE, (32, 92, 110, 46)),
    # Played from "none" by the second push, it runs on to "ready" and stays there, hot pink, while
    # the finisher is ready; at rest it stands on "none".
    child("pushButton", add({
        "class": "BreakerPushButton", "frames": 5, "labels": {"none": 1, "ready": 2, "active": 3}, "stops": [2, 5],
        "look": {"shape": "round", "fill": "#c080e0", "stroke": "#101010",
                 "labels": {"ready": {"fill": "#ff2a6a"}, "active": {"fill": "#f0c0ff"}}}}), ONE,
          (58, 170, 58, 58)),
])

BEATAXE = weapon("BeatAxeWeapon", "BEAT AXE", "#3a8ad0", "#2a2c38", [
    child("changeModeButton", button("BeatAxeModeButton", "#a0a0b0", "#ffffff"), ONE, (30, 34, 72, 46)),
    child("loopButton", button("BeatAxeLoopButton", "#60d0c0", "#d0fff8"), ONE, (36, 130, 60, 46)),
    child("loopButtonOver", TAP_TARGET, ONE, (36, 130, 60, 46)),
    child("activeButton", button("BeatAxeAttackButton", "#e07050", "#ffd0c0"), ONE,
          (36, 190, 60, 48)),
])

LIGHT = add({
    "class": "RaisingLight", "frames": 8, "labels": {"none": 1, "ready": 2, "active": 5}, "stops": [1, 4],
    "look": {"shape": "circle", "fill": "#404048", "stroke": "#d0d0d0", "text": "LIGHT", "textColor": "#e0e0e0",
             "textSize": 10, "labels": {"ready": {"fill": "#40ff60", "text": "READY", "textColor": "#101010"},
                                        "active": {"fill": "#ffe060", "textColor": "#101010"}}},
})
CANNON_BUTTON = latch("RaisingCannonButton", "#c0c0c0", "#ff6040")
CANNON_RECT = (100, 14, 70, 118)
add({
    "class": "RaisingCannon", "size": list(CANNON_RECT[2:]),
    "look": {"shape": "round", "fill": "#707a8c", "stroke": "#e0e0e0"},
    "children": [child("activeButton", CANNON_BUTTON, ONE, (8, 40, 54, 60))],
})
RAISING = weapon("RaisingWeapon", "RAISING SWORD", "#e07838", "#34343e", [
    child("cannon", "RaisingCannon", ONE, CANNON_RECT),
    child("light", LIGHT, ONE, (36, 148, 36, 36)),
    *trigger_pair((26, 70, 56, 64), anim=button("RaisingAttackButton", "#e05a40", "#ffd0c0")),
    child("raiseButton", button("RaisingRaiseButton", "#80a0ff", "#d8e4ff"), ONE, (24, 192, 60, 48)),
])

# The dueler holds one blade on the left of its spine and an empty dock on the right; the blade
# switch is the only part its weapon sends anywhere, so the second blade, docked in the twin form,
# is the switch's own: drawn on its "active" frames beside it, where the dock is. It takes no
# finger (shape "none"), so the switch's hit area stays its own box.
SWITCH_RECT = (50, 12, 74, 50)
SECOND_BLADE_RECT = (130, 0, 42, 162)  # on the weapon's grid
SECOND_BLADE = add({"class": "DuelerSecondBlade", "look": {"shape": "none"}})
DUELER = weapon("DuelerWeapon", "NINJA DUELER", "#48a060", "#24303a", [
    child("changeModeButton", latch("DuelerBladeSwitch", "#a0c8e0", "#60e0ff", children=[
        child("secondBlade", SECOND_BLADE, (2, 4),
              (SECOND_BLADE_RECT[0] - SWITCH_RECT[0], SECOND_BLADE_RECT[1] - SWITCH_RECT[1], *SECOND_BLADE_RECT[2:]))]),
          ONE, SWITCH_RECT),
    child("arrowAnimation", effect("DuelerArrowEffect", "#a0e0ff"), ONE, burst_rect(144, 30, 48)),
    child("rotateButton", button("DuelerRotateButton", "#e0e060", "#ffffc0", shape="circle"), ONE,
          (51, 78, 72, 72)),
    *trigger_pair((56, 196, 62, 46), over="buttonOver",
                  anim=button("DuelerAttackButton", "#e07050", "#ffd0c0")),
])

BUJIN = weapon("BujinSword", "BUJIN SWORD", "#8a50c0", "#202028", [
    child("blade", add({"class": "BujinBladeLook", "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1, 6],
               "look": {"shape": "rect", "fill": "#909098", "stroke": "#101010", "text": "BLADE",
                        "textColor": "#101010", "textSize": 16,
                        "labels": {"active": {"fill": "#ff4040", "text": "ARMED"}}}}),
          ONE, (62, 2, 50, 172)),
    # The grip is tapped, not held, to put the blade away: a wrapped hilt with its release catch.
    child("hold", add({"class": "BujinGrip", "look": {"shape": "round", "fill": "#5a3a7a", "stroke": "#101010"}}),
          ONE, (58, 190, 58, 54)),
])

# The weapon button: "WEAPON" opens the weapon page; "REMOVE" takes the shown weapon away. Both
# words at a size that keeps whole in the button's round face at the window's first size too.
add({
    "class": "HenshinWeaponDisplay", "size": [100, 100], "frames": 2, "labels": {"none": 1, "remove": 2},
    "look": {"shape": "none"},
    "children": [
        child("activeButton", add({"class": "WeaponOpenButton", "look": {
            "shape": "circle", "fill": "#3a7a4a", "stroke": "#d0ffd8", "text": "WEAPON", "textColor": "#ffffff",
            "textSize": 15}}), ONE, (0, 0, 100, 100)),
        child("removeButton", add({"class": "WeaponRemoveButton", "look": {
            "shape": "circle", "fill": "#7a3a3a", "stroke": "#ffd0d0", "text": "REMOVE", "textColor": "#ffffff",
            "textSize": 15}}), (2, 2), (0, 0, 100, 100)),
    ],
})

# The qb9 weapon lands in a flash that flares on the arrival's label and fades over it.
ARRIVAL_FRAMES = 8
QB9_FLASH = add({
    "class": "Qb9ArrivalFlash", "frames": ARRIVAL_FRAMES, "labels": {"active": 1}, "autoplay": True,
    "stops": [ARRIVAL_FRAMES], "look": {"shape": "none", "labels": {"active": {"fill": "#ffd040"}}},
})
AREA_CHILDREN = [
    child("shooterWeapon", SHOOTER, (2, 2), (0, 0, AREA_W, AREA_H)),
    child("bujinSword", BUJIN, (3, 3), (0, 0, AREA_W, AREA_H)),
    child("breakerWeapon", BREAKER, (4, 4), (0, 0, AREA_W, AREA_H)),
    child("beataxeWeapon", BEATAXE, (5, 5), (0, 0, AREA_W, AREA_H)),
    child("raisingWeapon", RAISING, (6, 6), (0, 0, AREA_W, AREA_H)),
    child("duelerWeapon", DUELER, (7, 7), (0, 0, AREA_W, AREA_H)),
    child("qb9Weapon", QB9, (QB9_FRAME + 1, AREA_FRAMES), (0, 0, AREA_W, AREA_H)),
    child("qb9Arrival", QB9_FLASH, (QB9_FRAME, QB9_FRAME + ARRIVAL_FRAMES - 1), burst_rect(AREA_W / 2, 120, 140)),
]
add({
    "class": "WeaponArea", "size": [AREA_W, AREA_H], "frames": AREA_FRAMES, "labels": WEAPON_FRAMES,
    # Every weapon frame holds still; only the qb9 arrival plays, up to frame 26.
    "stops": list(range(1, QB9_FRAME)) + [AREA_FRAMES],
    "look": {"shape": "none"},
    "children": AREA_CHILDREN,
})

if __name__ == "__main__":
    write_library(out_dir(__doc__), "weapons.json", CLASSES, __file__)
