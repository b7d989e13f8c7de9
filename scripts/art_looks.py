"""Which drawn picture each clip of the library shows, per label, and how it moves.

The library generators pass their classes through `dress` just before writing them, so every
look names its art (assets/art/*.svg, drawn by gen_art.py) and the motion of its frames. The
rectangles, shapes and labels stay as they were: art only changes what is drawn, never where a
finger hits. Captions that only named a part a drawing now shows (PUSH, LED, ROTATE) go.
"""
import re

BELTS = {"DesireDriverArea", "VisionDriver", "ZillionDriver", "LaserDriver"}
RACKS = {"buckleLeft", "buckleRight", "buckleVision", "BuckleListRightOver"}
TRAYS = {"BuckleMenu", "CoreIdMenu"}
PANELS = {"MenuListArea", "MenuOtherArea", "SelectCoreArea", "NotiArea", "LaserMenuListArea", "EntryFormBase"}
LEDS = {"LedLightYellow", "LedLightGreen", "LedLightRed", "LedLightBlue", "LedLightViolet"}
LAMPS = {"RackLamp", "RackLedFlash", "RaisingLight", "BeltScanLight"}
PUSH = {"RackPushButton", "Bujin2ActiveButton", "Boost9ActiveButton", "BreakerPushButton", "LaserMainButton",
        "VisionLoginButton", "ZillionLoginButton", "VisionHenshinButton", "Boost9ActiveSpecial"}
DIALS = {"RackRotateButton", "DuelerRotateButton", "PoweredBuilderRotate"}
LEVERS = {"RackLeverButton", "BoostTwoLever", "FeverslotLeverLook", "PoweredBuilderLever", "VisionBuilderLever"}
ICONS = {"RackSpecialButton": "star", "RackSummonButton": "plus", "RackLockButton": "lock",
         "RackGigantItemButton": "box"}
# Flashes that fade as they grow. Not the magnum shooter's sight, nor the zombie breaker's blade
# glow: they stay lit for as long as their mode or hold lasts.
BURSTS = {"RackFireAnimation", "RackPressAnimation", "WeaponMuzzleEffect", "DuelerArrowEffect", "Qb9ArrivalFlash"}
COVERS = {"ZombieOpenLook": "open", "ZombieClosedLook": "shut", "ZombieHandOpenLook": "open",
          "ZombieHandClosedLook": "shut"}
WEAPONS = {"ShooterWeapon", "BreakerWeapon", "BeatAxeWeapon", "Qb9Weapon", "RaisingWeapon", "DuelerWeapon",
           "BujinSword", "RaisingCannon"}
SINGLE = {"MonsterEye": "eye", "MarkIIIMask": "mask", "Boost9Wing": "wing", "BoostGold9Wing": "wing",
          "PlosionRageArm": "arm", "PlosionRageArmLeft": "arm", "PlosionRageSymbol": "medallion",
          "IdCorePicture": "core", "CrackIdCoreOverlay": "crack", "CoreTileCrackBadge": "tilecrack",
          "SelectBuckleArrow": "selector", "PlayButtonSplash": "play", "BeltBuckleSlot": "slot",
          "FeverslotWindow": "reel", "VisionLed": "visionscreen", "LaserLed": "laserled", "LaserModeLamp": "modelamp", "SymClick": "ripple",
          "LaserCardArea": "cardslot",
          "VisionHenshinFlashGlare": "visionscreen", "VisionHenshinFlashGazer": "visionscreen", "BujinBladeLook": "blade", "BreakerBladeGlow": "glow",
          "EmblemBoost9": "ixcrest", "EmblemCross9": "ixcrest", "EmblemDoom9": "ixcrest",
          "Boost9WingSpecialArt": "wingcrest", "RackGigantItemArea": "itemwindow",
          "ShooterSight": "scope", "WeaponTriggerButton": "trigger", "BujinGrip": "hilt",
          "DuelerSecondBlade": "twinblade", "StartStrap": "title", "StartBeltVision": "title",
          "StartBeltDesire": "title", "StartBeltZillion": "title", "StartBeltLaser": "title",
          # The laser belt's lever is its track, its knob a part that moves down it frame by frame.
          "LaserLever": "laserlever", "LaserLeverKnob": "laserknob",
          **{"LaserCard" + card: "card" for card in ("Ziin", "Beroba", "Kekera", "Kyuun", "PremiumBeroba",
                                                     "PremiumKekera")}}
# Weapon controls drawn as the part they are, with no word on them: the mark of each says what
# it does (ridges on a charging handle, arrows on a mode button, a star on a striking pad, a
# turning arrow on a loop button, chevrons on the raise button); the switches show where they are
# set, the cannon's button its charge, the breaker's hold plate its handle.
CONTROL_MARKS = {"ShooterChargeButton": "grip", "Qb9ChargeButton": "grip", "ShooterModeButton": "swap",
                 "BeatAxeModeButton": "swap", "BeatAxeAttackButton": "strike", "RaisingAttackButton": "strike",
                 "DuelerAttackButton": "strike", "BeatAxeLoopButton": "loop", "RaisingRaiseButton": "raise",
                 "Qb9ModeSwitch": "gunblade", "DuelerBladeSwitch": "blades", "RaisingCannonButton": "charge",
                 "BreakerHoldLook": "handle"}
# Captions a drawing replaces: the part is shown, not named.
DROP_CAPTION = (LEDS | LAMPS | PUSH | DIALS | LEVERS | set(ICONS) | set(COVERS) | {
    "MonsterEye", "MarkIIIMask", "Boost9Wing", "BoostGold9Wing", "PlosionRageArm", "PlosionRageArmLeft",
    "PlosionRageSymbol", "CrackIdCoreOverlay",
    "BeltBuckleSlot", "BujinBladeLook", "SelectBuckleArrow", "BreakerBladeGlow", "ShooterSight",
    "WeaponTriggerButton"}) - {
    "VisionLoginButton", "ZillionLoginButton", "VisionHenshinButton", "LaserMainButton"}
# Screens that print words only while lit: the placeholder shown while dark goes.
DROP_BASE_CAPTION = {"VisionLed", "LaserLed"}
# Motions over a label's frames, by kind: (label pattern, motion).
MOTIONS = {
    "push": [("active", "press")],
    "dial": [("active", "spin")],
    "icon": [("active", "press")],
    "plastic": [("active", "press")],
    "control": [("active", "press")],
    "trigger": [("active", "press")],
    "burst": [("active", "burst")],
    "lamp": [("active", "blink")],
    "laserled": [(label, "blink") for label in ("active", "activeBeroba", "activeKekera", "activeKyuun")],
    "wing": [("active", "grow")],
    "arm": [("active", "grow")],
    "play": [("intro", "pulse")],
    "screen": [("active", "pulse")],
    "card": [("active", "press")],
}
# What a menu tile shows in miniature: the clip whose look gives its face's colour and, unless a
# second clip is named, its emblem, with the label of that look (None: the clip's own look). A
# buckle item not named here shows the buckle named like it (MenuItemGaim: GaimBuckle); a tile
# that picks no clip (an ID core) shows its own colour.
_FANMADE = {1: "Boost3BuckleFace", 2: "Boost3BuckleFace", 7: "Boost3BuckleFace", 3: "BoostX3BuckleFace",
            4: "BoostX3BuckleFace", 9: "BoostX3BuckleFace", 5: "BoostGold3BuckleFace", 6: "BoostGold3BuckleFace",
            11: "BoostGold3BuckleFace", 8: "Boost9BuckleFace", 10: "BoostX9BuckleFace", 12: "BoostGold9BuckleFace"}
FEVER_RESULTS = {"Magnum": "MagnumBuckle", "Zombie": "ZombieBuckleFace", "Ninja": "NinjaBuckleFace",
                 "Beat": "BeatBuckleFace", "Monster": "MonsterBuckle", "Fantasy": "FantasyBuckle",
                 "Boost": "BoostBuckleFace", "Golden": None}
TILE_FACES = {
    "MenuItemMagnumSP": ("MagnumBuckle", None), "MenuItemZombieSP": ("ZombieBuckleFace", None),
    "MenuItemBoost2": ("BoostTwoBuckleFace", None), "MenuItemLaser": ("LazerBuckle", None),
    "MenuItemXTorvis": ("BoostX3BuckleFace", None), "MenuItemDoomTorvis": ("BoostGold3BuckleFace", None),
    "MenuItemBoost3SP": ("Boost3BuckleFace", None), "MenuItemPlosionrage": ("PlosionRageLeftBuckle", None),
    "MenuItemBujjin": ("BujinBuckle", None), "MenuItemGigantShooter": ("GigantMagnumBuckle", None),
    "MenuItemOujia": ("OujaBuckle", None),
    **{"MenuItemFanmade%d" % n: (cls, None) for n, cls in _FANMADE.items()},
    # A fever item is the slot buckle stopped on a result: the slot's colour, the result's emblem.
    **{"MenuItemFeverslot" + r: ("FeverslotBuckle", None, emblem) for r, emblem in FEVER_RESULTS.items()},
    **{"GigantItem" + item.capitalize(): ("RackGigantItemArea", item)
       for item in ("sword", "hammer", "blaster", "shooter", "dueler", "breaker")},
    **{"LaserMenuItem" + card: ("LaserCard" + card, None)
       for card in ("Ziin", "Beroba", "Kekera", "Kyuun", "PremiumBeroba", "PremiumKekera")},
}


def tile_face(name, classes):
    """(colour clip, its label, emblem clip) for the tile `name`, or None when it shows its own look.
    A name in TILE_FACES must name clips that exist: a renamed buckle fails here, not silently."""
    if name in TILE_FACES:
        entry = TILE_FACES[name]
        cls, label, emblem = entry if len(entry) == 3 else (entry[0], entry[1], entry[0])
        for n in (cls, emblem):
            if n is not None and n not in classes:
                raise KeyError("%s shows %s, which the library has no clip of" % (name, n))
        return cls, label, emblem
    if name.startswith("MenuItem"):
        wanted = name[len("MenuItem"):].lower()
        for n in sorted(classes):
            if n.lower() in (wanted + "buckle", wanted + "buckleface"):
                return n, None, n
        raise KeyError("%s picks no buckle the library has" % name)
    return None


# Timelines whose frames are a menu item's highlight or a tab, not a motion.
STILL = re.compile(r"^(MenuItem|GigantItem|MenuTab|CoreTile|MenuOtherItem|LaserMenuItem)")


def kind_of(name, cls):
    if name == "AppShell":
        return "flat"  # the room behind the toy: a plain fill, drawn without art
    if name in BELTS:
        return "belt"
    if name in RACKS:
        return "rack"
    if name in PANELS:
        return "panel"
    if name in TRAYS:
        return "tray"
    if name in LEDS:
        return "led"
    if name in LAMPS:
        return "lamp"
    if name in PUSH:
        return "push"
    if name in DIALS:
        return "dial"
    if name in LEVERS:
        return "lever"
    if name in ICONS:
        return "icon"
    if name in BURSTS:
        return "burst"
    if name in COVERS:
        return "cover"
    if name in WEAPONS:
        return "weapon"
    if name in SINGLE:
        return SINGLE[name]
    if name in CONTROL_MARKS:
        return "control"
    if STILL.match(name) and not name.startswith(("MenuTab", "MenuOtherItem", "CoreTileCrackBadge")):
        return "tile"
    size = cls.get("size")
    if re.search(r"(Buckle|BuckleFace|Half|SingleFace|SuperFace)$", name) and size and min(size) >= 140:
        return "buckle"
    return "plastic"


def drawn(style):
    """Whether a resolved style paints anything besides a caption."""
    if style.get("shape", "none") == "none":
        return False
    fill, stroke = style.get("fill", ""), style.get("stroke", "")
    clear = lambda c: not c or (len(c) == 9 and c.endswith("00"))
    return not (clear(fill) and clear(stroke))


def rack_art(name, label):
    side = "right" if name in ("buckleRight", "BuckleListRightOver") else "left"
    if name == "buckleVision":
        side = "vision"
    state = "indriver" if label.endswith("Indriver") else "picked"
    if label == "plosionrageIndriver" and side != "vision":
        state = "joined"  # the joined face frames both slots itself: no slot light round it
    return f"art/rack_{side}_{state}.svg"


def art_file(name, label):
    return f"art/{name}.svg" if label is None else f"art/{name}.{label}.svg"


def label_frames(cls, label):
    """How many frames a label of a class lasts: up to the next label or the timeline's end."""
    labels = cls.get("labels", {})
    start = labels[label]
    later = [f for f in labels.values() if f > start]
    return (min(later) if later else cls.get("frames", 1) + 1) - start


def dress(classes):
    """Adds art, motions and caption changes to the looks of `classes` (in place); returns them."""
    for cls in classes:
        name = cls["class"]
        look = cls.setdefault("look", {})
        # Dressing starts from the bare look, so a look dressed twice comes out the same.
        look.pop("art", None)
        look.pop("motion", None)
        for label, style in list(look.get("labels", {}).items()):
            had = bool(style)
            style.pop("art", None)
            style.pop("motion", None)
            if had and not style:
                del look["labels"][label]
        kind = kind_of(name, cls)
        labels = sorted(cls.get("labels", {}), key=lambda l: cls["labels"][l])
        by_label = look.get("labels", {})
        if name in DROP_CAPTION or name in DROP_BASE_CAPTION:
            look.pop("text", None)
        if name in DROP_CAPTION:
            for style in by_label.values():
                style.pop("text", None)
        if kind == "rack":
            entries = look.setdefault("labels", {})
            for label in labels:
                if label != "none":
                    entries.setdefault(label, {})["art"] = rack_art(name, label)
            continue
        resolved = {label: {**{k: v for k, v in look.items() if k != "labels"}, **by_label.get(label, {})}
                    for label in labels}
        if kind == "flat":
            continue
        always = kind in ("burst",)
        if not labels:
            if drawn(look) or kind != "plastic":
                look["art"] = art_file(name, None)
            continue
        shown = [l for l in labels if drawn(resolved[l]) or (always and l != "none")]
        if not shown:
            continue
        entries = look.setdefault("labels", {})
        for label in shown:
            entries.setdefault(label, {})["art"] = art_file(name, label)
            # A label of one frame cannot move: a motion would only freeze it in its first pose.
            if STILL.match(name) or label_frames(cls, label) < 2:
                continue
            for pattern, motion in MOTIONS.get(kind, []):
                if label == pattern:
                    entries[label]["motion"] = motion
    return classes

