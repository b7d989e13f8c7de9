#!/usr/bin/env python3
"""Writes assets/library/weapons.json: the weapon button, the weapon area and the seven weapons
with their controls.

The weapon area has one frame per weapon label; each weapon clip lives on its label's frame only,
so a summon always makes a fresh clip. The "qb9" label starts an arrival that plays to frame 26;
the qb9 weapon appears on the frame after the label, so an arrival played again over a shown qb9
drops the old clip first and the new one starts over.

Run from anywhere: python3 scripts/gen_weapons.py
"""
from libgen import ONE, Classes, child, out_dir, tap_target, write_library

AREA_W, AREA_H = 160, 240
AREA_FRAMES = 26
QB9_FRAME = 10
WEAPON_FRAMES = {  # label: frame
    "none": 1, "40x": 2, "bujinsword": 3, "zombiebreaker": 4, "beatAxe": 5, "raisingsword": 6,
    "ninjadueler": 7, "qb9": QB9_FRAME,
}

CLASSES = Classes()
add = CLASSES.add


def button(name, caption, fill, lit, text_size=15, shape="round"):
    """A control that flashes from "active" and comes back to rest."""
    return add({
        "class": name, "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1],
        "look": {"shape": shape, "fill": fill, "stroke": "#101010", "text": caption, "textColor": "#101010",
                 "textSize": text_size, "labels": {"active": {"fill": lit}}},
    })


def latch(name, rest, held, fill, lit, text_size=14, shape="round"):
    """A part played from "active" that stays lit until it is sent or played back to "none"."""
    return add({
        "class": name, "frames": 4, "labels": {"none": 1, "active": 2}, "stops": [1, 4],
        "look": {"shape": shape, "fill": fill, "stroke": "#101010", "text": rest, "textColor": "#101010",
                 "textSize": text_size, "labels": {"active": {"fill": lit, "text": held}}},
    })


def effect(name, caption, fill, stays=False):
    """An effect seen only while it plays from "active"; invisible and not hit at rest."""
    return add({
        "class": name, "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1, 6] if stays else [1],
        "look": {"shape": "none", "labels": {"active": {
            "shape": "circle", "fill": fill, "stroke": "#ffffff", "text": caption, "textColor": "#101010",
            "textSize": 12}}},
    })


def title(name, caption):
    return add({"class": name, "look": {"shape": "rect", "fill": "#00000000", "text": caption,
                                        "textColor": "#f0f0f0", "textSize": 13}})


TAP_TARGET = add(tap_target("WeaponTapTarget"))
TRIGGER = button("WeaponTriggerButton", "TRIGGER", "#e0b030", "#fff0a0")
ATTACK = button("WeaponAttackButton", "ATTACK", "#e07050", "#ffd0c0")
CHARGE = button("WeaponChargeButton", "CHARGE", "#60b0e0", "#d0f0ff")
MODE = button("WeaponModeButton", "MODE", "#a0a0b0", "#ffffff")
MUZZLE = effect("WeaponMuzzleEffect", "BANG", "#ffa020")
TITLE_Y = (12, 10, 136, 22)  # inside the body's line; a long name shrinks to fit


def weapon(cls, caption, fill, children):
    """A weapon body with its name across the top and its controls below."""
    heading = title(cls + "Title", caption)
    return add({
        "class": cls, "size": [AREA_W, AREA_H],
        "look": {"shape": "round", "fill": fill, "stroke": "#d0d4e0"},
        "children": [child("title", heading, ONE, TITLE_Y)] + children,
    })


# The trigger pair: the animation under its tap target.
def trigger_pair(rect, over="activeButtonOver", anim=TRIGGER):
    return [child("activeButton", anim, ONE, rect), child(over, TAP_TARGET, ONE, rect)]


SHOOTER = weapon("ShooterWeapon", "MAGNUM SHOOTER 40X", "#5a2a2a", [
    child("viewfinder", add({"class": "ShooterSight", "frames": 4, "labels": {"none": 1, "active": 2}, "stops": [1, 4],
               "look": {"shape": "none", "labels": {"active": {
                   "shape": "round", "fill": "#80ff80", "stroke": "#103010", "text": "RIFLE SIGHT",
                   "textColor": "#103010", "textSize": 13}}}}),
          ONE, (10, 32, 95, 40)),
    child("effectGun", MUZZLE, ONE, (110, 80, 45, 45)),
    *trigger_pair((10, 82, 95, 48)),
    child("pullButton", CHARGE, ONE, (10, 140, 140, 42)),
    child("changeModeButton", MODE, ONE, (10, 190, 140, 42)),
])

BREAKER = weapon("BreakerWeapon", "ZOMBIE BREAKER", "#2a4a2a", [
    child("animationBlade", effect("BreakerBladeGlow", "POISON BLADE", "#a0ff60", stays=True), ONE,
          (15, 30, 130, 70)),
    child("activeButton", add({
        "class": "BreakerHoldLook", "frames": 2, "labels": {"none": 1, "active": 2},
        "look": {"shape": "round", "fill": "#b0c0a0", "stroke": "#101010", "text": "HOLD BLADE",
                 "textColor": "#101010", "textSize": 15,
                 "labels": {"active": {"fill": "#e0ff80", "text": "HOLDING"}}}}), ONE, (10, 110, 140, 60)),
    child("activeButtonOver", TAP_TARGET, ONE, (10, 110, 140, 60)),
    child("pushButton", latch("BreakerPushButton", "PUSH", "CHARGING", "#c080e0", "#f0c0ff", 15), ONE,
          (10, 180, 140, 50)),
])

BEATAXE = weapon("BeatAxeWeapon", "BEAT AXE", "#2a2a5a", [
    child("changeModeButton", MODE, ONE, (10, 32, 140, 50)),
    child("loopButton", button("BeatAxeLoopButton", "LOOP", "#60d0c0", "#d0fff8"), ONE, (10, 92, 140, 60)),
    child("loopButtonOver", TAP_TARGET, ONE, (10, 92, 140, 60)),
    child("activeButton", ATTACK, ONE, (10, 162, 140, 68)),
])

QB9 = weapon("Qb9Weapon", "QB9", "#3a3a46", [
    child("viewfinder", latch("Qb9ModeSwitch", "GUN MODE", "BLADE MODE", "#c0c8e0", "#ff9060", 15), ONE,
          (10, 32, 140, 46)),
    child("effectGun", MUZZLE, ONE, (110, 88, 45, 45)),
    *trigger_pair((10, 88, 95, 52)),
    child("pullButton", CHARGE, ONE, (10, 160, 140, 66)),
])

LIGHT = add({
    "class": "RaisingLight", "frames": 8, "labels": {"none": 1, "ready": 2, "active": 5}, "stops": [1, 4],
    "look": {"shape": "circle", "fill": "#404048", "stroke": "#d0d0d0", "text": "LIGHT", "textColor": "#e0e0e0",
             "textSize": 10, "labels": {"ready": {"fill": "#40ff60", "text": "READY", "textColor": "#101010"},
                                        "active": {"fill": "#ffe060", "textColor": "#101010"}}},
})
CANNON_BUTTON = latch("RaisingCannonButton", "CANNON", "FULL CHARGE", "#c0c0c0", "#ff6040", 13)
add({
    "class": "RaisingCannon", "size": [95, 80],
    "look": {"shape": "round", "fill": "#606878", "stroke": "#e0e0e0"},
    "children": [child("activeButton", CANNON_BUTTON, ONE, (5, 20, 85, 55))],
})
RAISING = weapon("RaisingWeapon", "RAISING SWORD", "#5a4a20", [
    child("cannon", "RaisingCannon", ONE, (10, 30, 95, 80)),
    child("light", LIGHT, ONE, (112, 45, 40, 40)),
    *trigger_pair((10, 118, 140, 52), anim=ATTACK),
    child("raiseButton", button("RaisingRaiseButton", "RAISE", "#80a0ff", "#d8e4ff"), ONE, (10, 180, 140, 50)),
])

DUELER = weapon("DuelerWeapon", "NINJA DUELER", "#1a3a4a", [
    child("changeModeButton", latch("DuelerBladeSwitch", "SINGLE BLADE", "TWIN BLADES", "#a0c8e0", "#60e0ff", 14),
          ONE, (10, 32, 140, 46)),
    child("arrowAnimation", effect("DuelerArrowEffect", "ARROW", "#a0e0ff"), ONE, (110, 88, 45, 45)),
    # Its own class: the narrow attack pad is drawn at its own size, without the wide one's marks.
    *trigger_pair((10, 88, 95, 52), over="buttonOver",
                  anim=button("DuelerAttackButton", "ATTACK", "#e07050", "#ffd0c0")),
    child("rotateButton", button("DuelerRotateButton", "ROTATE", "#e0e060", "#ffffc0", shape="circle"), ONE,
          (25, 150, 110, 80)),
])

BUJIN = weapon("BujinSword", "BUJIN SWORD", "#4a1a1a", [
    child("blade", add({"class": "BujinBladeLook", "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1, 6],
               "look": {"shape": "rect", "fill": "#909098", "stroke": "#101010", "text": "BLADE",
                        "textColor": "#101010", "textSize": 16,
                        "labels": {"active": {"fill": "#ff4040", "text": "ARMED"}}}}),
          ONE, (40, 32, 80, 130)),
    child("hold", add({"class": "BujinGrip", "look": {
        "shape": "round", "fill": "#6a4020", "stroke": "#101010", "text": "HOLD", "textColor": "#f0e0c0",
        "textSize": 16}}), ONE, (30, 172, 100, 58)),
])

# The weapon button: "WEAPON" opens the weapon page; "REMOVE" takes the shown weapon away.
add({
    "class": "HenshinWeaponDisplay", "size": [100, 100], "frames": 2, "labels": {"none": 1, "remove": 2},
    "look": {"shape": "none"},
    "children": [
        child("activeButton", add({"class": "WeaponOpenButton", "look": {
            "shape": "circle", "fill": "#3a7a4a", "stroke": "#d0ffd8", "text": "WEAPON", "textColor": "#ffffff",
            "textSize": 16}}), ONE, (0, 0, 100, 100)),
        child("removeButton", add({"class": "WeaponRemoveButton", "look": {
            "shape": "circle", "fill": "#7a3a3a", "stroke": "#ffd0d0", "text": "REMOVE", "textColor": "#ffffff",
            "textSize": 16}}), (2, 2), (0, 0, 100, 100)),
    ],
})

AREA_CHILDREN = [
    child("shooterWeapon", SHOOTER, (2, 2), (0, 0, AREA_W, AREA_H)),
    child("bujinSword", BUJIN, (3, 3), (0, 0, AREA_W, AREA_H)),
    child("breakerWeapon", BREAKER, (4, 4), (0, 0, AREA_W, AREA_H)),
    child("beataxeWeapon", BEATAXE, (5, 5), (0, 0, AREA_W, AREA_H)),
    child("raisingWeapon", RAISING, (6, 6), (0, 0, AREA_W, AREA_H)),
    child("duelerWeapon", DUELER, (7, 7), (0, 0, AREA_W, AREA_H)),
    child("qb9Weapon", QB9, (QB9_FRAME + 1, AREA_FRAMES), (0, 0, AREA_W, AREA_H)),
]
add({
    "class": "WeaponArea", "size": [AREA_W, AREA_H], "frames": AREA_FRAMES, "labels": WEAPON_FRAMES,
    # Every weapon frame holds still; only the qb9 arrival plays, up to frame 26.
    "stops": list(range(1, QB9_FRAME)) + [AREA_FRAMES],
    "look": {"shape": "none", "labels": {"qb9": {
        "shape": "round", "fill": "#30343f", "stroke": "#c0c8e0", "text": "QB9 ARRIVING", "textColor": "#ffffff",
        "textSize": 14}}},
    "children": AREA_CHILDREN,
})

if __name__ == "__main__":
    write_library(out_dir(__doc__), "weapons.json", CLASSES, __file__)
