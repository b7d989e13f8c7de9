#!/usr/bin/env python3
"""Collects the app's sound names and writes the sound manifest from them.

  sound_names.py list   DOC...             every sound name: the buckle catalogue's, the
                                           combination calls and every quoted name in DOC
  sound_names.py check  MANIFEST DOC...    names missing from / extra in the manifest
  sound_names.py write  MANIFEST DOC...    (re)writes the manifest, voicing each name
  sound_names.py texts  MANIFEST           rewrites only the spoken texts of the manifest,
                                           keeping every name, voice and duration

The manifest is the committed artefact; the build reads only the manifest.
The catalogue part is derived here from the row shapes, the same way the shell
builds BUCKLE, so it can be checked against the 356 names the shell makes.
"""
import json
import re
import sys

# ---------------------------------------------------------------- catalogue

LEGENDS = ["gotchard", "revice", "saber", "zeroone", "zio", "build", "exaid", "ghost",
           "drive", "gaim", "wizard", "fourze", "ozu", "double", "decade", "kiva", "deno",
           "kabuto", "hibiki", "blade", "faiz", "ryuki", "agito", "kuuga", "demon", "libera",
           "live", "ouja"]
SMALL = ["arrow", "hammer", "water", "shield", "claw", "drill", "propeller", "chainArray"]
# (row, stem) of the rows with their own sounds; several rows share a stem.
OWN = [("magnum", "magnum"), ("magnumSP", "magnum"), ("boost", "boost"), ("zombie", "zombie"),
       ("zombieSP", "zombie"), ("ninja", "ninja"), ("ninjaSP", "ninja"), ("beat", "beat"),
       ("beatSP", "beat"), ("monster", "monster"), ("monsterSP", "monster"),
       ("fantasy", "fantasy"), ("fantasySP", "fantasy"), ("gigantMagnum", "magnum"),
       ("gigantBreaker", "zombie"), ("gigantDueler", "ninja"), ("gigantBeataxe", "beat"),
       ("boost2", "boost2")] + [(r, "boost3") for r in [
           "boost3", "fanmade1", "fanmade7", "fanmade2", "boostX3", "fanmade3", "fanmade4",
           "fanmade9", "boostGold3", "fanmade5", "fanmade11", "fanmade6"]]
# row: (active, set, henshin, loop, finish, remote pair)
SPECIAL = {
    "poweredBuilder": ("poweredBuilderLeverSound", "poweredBuilderSetSound", "poweredBuilderHenshinSound",
                       "poweredBuilderLoopSound", "poweredBuilderFinishSound", "great"),
    "feverslot": ("feverslotSelectedSound", "feverslotSetSound", None, "feverslotLoopSound", None, "small"),
    "jyamato": ("jyamatoActiveSound", "jyamatoActiveSound", "jyamatoHenshinSound", None,
                "jyamatoFinishSound", "great"),
    "jet": ("specialActiveSound", "otherSetSound", "specialHenshinSound", None, "specialFinishSound", "great"),
    "cannon": ("commandCannonActiveSound", "commandTwinSetSound", "commandCannonHenshinSound",
               "commandCannonLoopSound", "commandCannonFinishSound", "great"),
    "boost9": ("boost9ActiveSound", "boost9SetSound", "boost9HenshinSound", "boost9LoopSound",
               "boostFinishSound", "small"),
    "boost9sp": ("boost9SPActiveSound", "boost9SPSetSound", "boost9SPHenshinSound", "boost9LoopSound",
                 "boostFinishSound", "small"),
    "boostX9": ("boostX9ActiveSound", "boostX9SetSound", "boostX9HenshinSound", "boostX9LoopSound",
                "boostFinishSound", "small"),
    "boostGold9": ("doomtorviActiveSound", "doomtorviSetSound", "doomtorviHenshinSound",
                   "doomtorviLoopSound", "boostFinishSound", "small"),
    "plosionrage": ("plosionrageActiveSound", "plosionrageSetSound", "plosionrageHenshinSound",
                    "plosionrageLoopSound", "boostFinishSound", "small"),
    "oneness": ("onenessActiveSound", "onenessSetSound", "onenessHenshinSound", "onenessLoopSound",
                "boostFinishSound", "small"),
    "bujin": ("bujinActiveSound", "buckleInsertSound", "specialHenshinSound", None, "bujinFinishSound", "small"),
    "bujin2": ("bujinActiveSound", "bujinSetSound", "bujinHenshinSound", "bujinLoopSound",
               "bujinFinishSound", "small"),
    "lazer": ("lazerActiveSound", "lazerSetSound", None, "lazerLoopSound", "boostFinishSound", "great"),
}
# The fan-made IX rows sound exactly like their IX row.
FANMADE_IX = {"boost9": "fanmade8", "boostX9": "fanmade10", "boostGold9": "fanmade12"}
REMOTE_PAIRS = {"small": ("remoteSmallBuckleSetSound", "remoteSpecialSound"),
                "great": ("remoteGreatSetSound", "remoteGreatSound")}
# The three rider calls of the first legend row that no other row names.
GENERIC_FINISH_NAME = "riderGenericFinishNameSound"
GENERIC_INFINITY = "infinityRiderGenericSound"
GENERIC_REMOTE = "remoteRiderGenericSound"

COMBINATIONS = ["zombieAndBoost2Sound", "zombieAndBoostSound", "magnumSPAndBoostHenshinSound",
                "magnumAndBoostSound", "ninjaAndBoost2Sound", "ninjaAndBoostSound",
                "monsterAndBoost2Sound", "monsterAndBoostSound", "fantasyAndBoost2Sound",
                "fantasyAndBoostSound", "beatAndboost2Sound", "beatAndboostSound"]


def cap(s):
    return s[0].upper() + s[1:]


def catalogue_rows():
    """Each row as the list of its twelve cells (None for an empty cell), row by row."""
    rows = []
    for row, s in OWN:
        S = cap(s)
        cells = {"active": f"{s}ActiveSound", "special": None, "set": f"{s}SetSound",
                 "henshin": f"{s}HenshinSound", "readyFight": f"{s}ReadyFightSound", "loop": None,
                 "finishName": f"{s}FinishNameSound", "finish": f"{s}FinishSound",
                 "infinity": f"infinity{S}Sound", "infinityHenshin": f"{s}ActiveSound",
                 "remoteSet": f"remote{S}SetSound", "remote": f"remote{S}Sound"}
        if s == "magnum":
            cells["special"] = "magnumRotateSound"
        if row == "magnumSP":
            cells["henshin"] = "magnumSPHenshinSound"
        if s == "monster":
            cells["loop"] = "monsterLoopSound"
        if row.startswith("gigant"):
            cells["remoteSet"] = "remoteSmallBuckleSetSound"
        if s in ("boost2", "boost3"):
            cells["finishName"] = "boostFinishNameSound"
            cells["finish"] = "boostFinishSound"
        rows.append((row, cells))
    for s in SMALL:
        S = "Chainarray" if s == "chainArray" else cap(s)
        rows.append((s, {"active": f"{s}ActiveSound", "special": None, "set": "otherSetSound",
                         "henshin": f"{s}HenshinSound", "readyFight": "otherReadyFightSound", "loop": None,
                         "finishName": f"{s}FinishNameSound", "finish": f"{s}FinishSound",
                         "infinity": f"infinity{S}Sound", "infinityHenshin": f"{s}ActiveSound",
                         "remoteSet": "remoteSmallBuckleSetSound", "remote": f"remote{S}Sound"}))
    special = []
    for row, cells in SPECIAL.items():
        special.append((row, cells))
        if row in FANMADE_IX:
            special.append((FANMADE_IX[row], cells))
    for row, (active, set_, henshin, loop, finish, pair) in special:
        rows.append((row, {"active": active, "special": None, "set": set_, "henshin": henshin,
                           "readyFight": "otherReadyFightSound" if row == "jet" else None, "loop": loop,
                           "finishName": "specialHyperSound", "finish": finish,
                           "infinity": "infinityGreatSound", "infinityHenshin": "infinityGreatMelodySound",
                           "remoteSet": REMOTE_PAIRS[pair][0], "remote": REMOTE_PAIRS[pair][1]}))
    rows.append(("shinobi", {"active": "shinobiActiveSound", "special": None, "set": "shinobiSetSound",
                             "henshin": "shinobiHenshinSound", "readyFight": None, "loop": "shinobiLoopSound",
                             "finishName": "specialHyperSound", "finish": None,
                             "infinity": "infinitySpecialSound", "infinityHenshin": "shinobiActiveSound",
                             "remoteSet": "remoteNinjaSetSound", "remote": "remoteNinjaSound"}))
    for key in LEGENDS:
        s = {"ozu": "ooo", "ouja": "ryuki"}.get(key, key)
        S = {"ozu": "Ozu", "ouja": "Ryuki", "libera": "Jeanne"}.get(key, cap(key))
        cells = {"active": "legendActiveSound", "special": None, "set": f"{s}SetSound",
                 "henshin": f"{s}HenshinSound", "readyFight": "otherReadyFightSound", "loop": None,
                 "finishName": f"{s}FinishNameSound", "finish": "legendFinishSound",
                 "infinity": f"infinity{S}Sound", "infinityHenshin": f"infinity{S}HenshinSound",
                 "remoteSet": "remoteSmallBuckleSetSound", "remote": f"remote{S}Sound"}
        if key == "demon":
            cells["remote"] = "remoteDemonsSound"
        if key == "gotchard":
            cells.update(finishName=GENERIC_FINISH_NAME, infinity=GENERIC_INFINITY,
                         remote=GENERIC_REMOTE, infinityHenshin="legendActiveSound")
        rows.append((key, cells))
    return rows


def catalogue_names():
    """The distinct cell names, in first-use order."""
    out = []
    for _, cells in catalogue_rows():
        for name in cells.values():
            if name and name not in out:
                out.append(name)
    return out


# ---------------------------------------------------------------- documents

QUOTED = re.compile(r'"([A-Za-z0-9_]+)"')
# Calls that are sounds although they lack the "Sound" ending.
ENDINGLESS = re.compile(r"^(feverslot(Golden|Beat|Monster|Ninja|Zombie|Magnum|Fantasy|Boost)(Henshin)?"
                        r"|magnumSPBoostGrandVictory|zombieSPBoostGrandVictory"
                        r"|magnumShooterHandgunAttack|raising_sword_fullcharge_start)$")


def document_names(paths):
    out = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for name in QUOTED.findall(f.read()):
                if (name[0].islower() and name.endswith("Sound") or ENDINGLESS.match(name)) and name not in out:
                    out.append(name)
    return out


def all_names(docs):
    names = []
    for n in catalogue_names() + COMBINATIONS + ["boostTwoAndLazerSound"] + document_names(docs):
        if n not in names:
            names.append(n)
    return names


# ---------------------------------------------------------------- spoken texts

# What each buckle, belt, weapon and card is called aloud, by the stem its sounds carry.
SPOKEN_NAME = {
    "magnum": "Magnum", "magnumSP": "Magnum S P", "zombie": "Zombie", "zombieSP": "Zombie S P",
    "ninja": "Ninja", "beat": "Beat", "monster": "Monster", "fantasy": "Fantasy", "boost": "Boost",
    "boost2": "Boost Mark Two", "boost3": "Boost Mark Three", "boost9": "Boost Mark Nine",
    "boost9SP": "Boost Mark Nine S P", "boostX9": "X Mark Nine", "doomtorvi": "Doom Torvis",
    "arrow": "Arrow", "hammer": "Hammer", "water": "Water", "shield": "Shield", "claw": "Claw",
    "drill": "Drill", "propeller": "Propeller", "chainArray": "Chain Array", "chainarray": "Chain Array",
    "shinobi": "Shinobi", "jyamato": "Jyamato", "commandCannon": "Command Cannon",
    "commandTwin": "Command Twin", "poweredBuilder": "Powered Builder", "feverslot": "Fever Slot",
    "plosionrage": "Plosion Rage", "oneness": "Oneness", "bujin": "Bujin", "lazer": "Lazer",
    "gotchard": "Gotchard", "revice": "Revice", "saber": "Saber", "zeroone": "Zero One", "zio": "Zio",
    "build": "Build", "exaid": "Exaid", "ghost": "Ghost", "drive": "Drive", "gaim": "Gaim",
    "wizard": "Wizard", "fourze": "Fourze", "ooo": "Ozu", "ozu": "Ozu", "double": "Double",
    "decade": "Decade", "kiva": "Kiva", "deno": "Deno", "kabuto": "Kabuto", "hibiki": "Hibiki",
    "blade": "Blade", "faiz": "Faiz", "ryuki": "Ryuki", "agito": "Agito", "kuuga": "Kuuga",
    "demon": "Demon", "demons": "Demon", "libera": "Libera", "jeanne": "Libera", "live": "Live",
    "ziin": "Ziin", "beroba": "Beroba", "kekera": "Kekera", "kyuun": "Kyuun",
    "premiumBeroba": "Premium Beroba", "premiumKekera": "Premium Kekera",
    "gazerJyamato": "Gazer Jyamato", "visionGazer": "Gazer", "visionGlare": "Glare",
    "visionGlare2": "Glare Two", "zillionGazerZero": "Gazer Zero", "zillionRegad": "Regad",
    "zillionRegadOmega": "Regad Omega",
}

# Calls by the role that ends a catalogue name: (prefix, role) -> text around the spoken name.
ROLE_CALLS = {
    ("", "Set"): "{N}, set!",
    ("", "Henshin"): "{N}, henshin!",
    ("", "ReadyFight"): "{N}! Ready, fight!",
    ("", "FinishName"): "{N}! Grand strike!",
    ("", "Finish"): "{N}, finish!",
    ("remote", "Set"): "{N}, standing by!",
    ("remote", ""): "{N}! Go!",
    ("infinity", ""): "{N}! Full power!",
    ("infinity", "Henshin"): "Full power henshin! {N}!",
    ("", ""): "{N}, ready!",
}
ROLE = re.compile(r"^(remote|infinity|)([A-Za-z0-9]+?)(Set|Henshin|ReadyFight|FinishName|Finish|)Sound$")

# Calls whose name does not follow the catalogue's shape, each written out.
CALLS = {
    "riderGenericFinishNameSound": "Final strike!",
    "infinityRiderGenericSound": "Full power! Ready!",
    "remoteRiderGenericSound": "Standing by! Ready, go!",
    "infinityGreatSound": "Great buckle! Full power!",
    "infinitySpecialSound": "Special! Full power!",
    "remoteGreatSetSound": "Great buckle, standing by!",
    "remoteGreatSound": "Great buckle! Go!",
    "remoteSmallBuckleSetSound": "Buckle, standing by!",
    "remoteSpecialSound": "Special! Go!",
    "otherSetSound": "Set!",
    "otherReadyFightSound": "Ready, fight!",
    "readyFightOtherSound": "Get ready! Fight!",
    "specialHyperSound": "Hyper strike!",
    "specialHenshinSound": "Special henshin!",
    "specialFinishSound": "Special finish!",
    "legendFinishSound": "Legend finish!",
    "boostFinishNameSound": "Boost! Grand strike!",
    "boostFinishSound": "Boost, finish!",
    "desrireDriverSound": "Desire Driver!",
    "entrySound": "Entry!",
    "entryCrackSound": "Entry! Crack!",
    "strikeSound": "Strike!",
    "victorySound": "Victory!",
    "victoryFinishSound": "Victory finish!",
    "commandNameSound": "Command Jet!",
    "onenessBuckleSound": "Oneness! Ready!",
    "jyamatoIntroSound": "Jyamato! Ready!",
    "beatAndboostSound": "Beat and Boost, dual on!",
    "beatAndboost2Sound": "Beat and Boost Mark Two!",
    "boostTwoAndLazerSound": "Boost Mark Two and Lazer!",
    "beatAxeSound": "Beat Axe!",
    "beatAxeBeforeLoop1Sound": "Beat Axe! Ready! One beat!",
    "beatAxeBeforeLoop2Sound": "Beat Axe! Ready! Two beats!",
    "beatAxeBeforeLoop3Sound": "Beat Axe! Ready! Three beats!",
    "beatAxeFinish1Sound": "Beat Axe! Single strike!",
    "beatAxeFinish2Sound": "Beat Axe! Double strike!",
    "beatAxeFinish3Sound": "Beat Axe! Triple strike!",
    "beatAxeFunkBlizzardSound": "Beat Axe! Blizzard mode!",
    "beatAxeMetalThunderSound": "Beat Axe! Thunder mode!",
    "beatAxeRockFireSound": "Beat Axe! Fire mode!",
    "beatAxeTacticalBlizzardSound": "Beat Axe! Blizzard strike!",
    "beatAxeTacticalFireSound": "Beat Axe! Fire strike!",
    "beatAxeTacticalThunderSound": "Beat Axe! Thunder strike!",
    "boost9Sound": "Boost Mark Nine!",
    "boost9StrikeSound": "Boost Mark Nine! Strike!",
    "boost9VictorySound": "Boost Mark Nine! Victory!",
    "boost9DynamicBoostTimeSound": "Boost Mark Nine! Boost Time! Go!",
    "boost9SPSound": "Boost Mark Nine S P!",
    "boost9SPVictorySound": "Boost Mark Nine S P! Victory!",
    "boost9SPDynamicBoostTimeSound": "Boost Mark Nine S P! Boost Time! Go!",
    "boost9SPFoxSound": "Fox! Boost Mark Nine S P!",
    "boostX9Sound": "X Mark Nine!",
    "boostX9StrikeSound": "X Mark Nine! Strike!",
    "boostX9VictorySound": "X Mark Nine! Victory!",
    "boostX9BoostTimeSound": "X Mark Nine! Boost Time!",
    "doomtorviSound": "Doom Torvis!",
    "doomtorviStrikeSound": "Doom Torvis! Strike!",
    "doomtorviVictorySound": "Doom Torvis! Victory!",
    "doomtorvisBoostTimeSound": "Doom Torvis! Boost Time!",
    "boostGrandSound": "Boost! Grand!",
    "boostMark3Sound": "Boost Mark Three!",
    "boostTimeSound": "Boost Time!",
    "boostTimeMagnumBeforeLoopSound": "Boost Time! Magnum! Ready!",
    "boostTimeZombieBeforeLoopSound": "Boost Time! Zombie! Ready!",
    "magnumSPBoostGrandVictory": "Magnum S P, Boost! Grand victory!",
    "zombieSPBoostGrandVictory": "Zombie S P, Boost! Grand victory!",
    "bujinVictorySound": "Bujin! Victory!",
    "shinobiSound": "Shinobi!",
    "shinobiStrikeSound": "Shinobi! Strike!",
    "shinobiVictorySound": "Shinobi! Victory!",
    "feverslotSound": "Fever Slot!",
    "feverslotVictorySound": "Fever Slot! Victory!",
    "duelerRoundOneSound": "Round one!",
    "duelerRoundTwoSound": "Round two!",
    "duelerRoundThreeSound": "Round three! Final!",
    "duelerSingleBladeSound": "Dueler! Single blade!",
    "duelerTwinBladeSound": "Dueler! Twin blades!",
    "duelerTacticalSlashSingleSound": "Single blade! Slash!",
    "duelerTacticalSlashTwinSound": "Twin blades! Slash!",
    "duelerTacticalFinishSingleSound": "Single blade! Finish!",
    "duelerTacticalFinishTwinSound": "Twin blades! Finish!",
    "ninjaDuelerSound": "Ninja Dueler!",
    "magnumShooterSound": "Magnum Shooter!",
    "magnumShooterHandgunModeSound": "Magnum Shooter! Handgun!",
    "magnumShooterRifleModeSound": "Magnum Shooter! Rifle!",
    "magnumShooterModeChangeSound": "Magnum Shooter! Change!",
    "magnumShooterTacticalShootSound": "Magnum Shooter! Shoot!",
    "magnumShooterChargeFinisherSound": "Magnum Shooter! Full charge! Finish!",
    "zombieBreakerSound": "Zombie Breaker!",
    "zombieBreakerTacticalBreakSound": "Zombie Breaker! Break!",
    "zombieBreakerTacticalBreakFinishSound": "Zombie Breaker! Break! Finish!",
    "zombieBreakerPoisonChargeReadySound": "Zombie Breaker! Poison charge! Ready!",
    "raisingSwordSound": "Raising Sword!",
    "tacticalRaisingSound": "Raising strike!",
    "qb9Sound": "Q B Nine!",
    "qb9GunModeSound": "Q B Nine! Gun mode!",
    "qb9BladeModeSound": "Q B Nine! Blade mode!",
    "qb9BoostTacticalVictorySound": "Q B Nine! Boost! Victory!",
    "qb9BladeBoostTacticalVictorySound": "Q B Nine! Blade! Boost! Victory!",
    "lazerBoostVictorySound": "Lazer, Boost! Victory!",
    "lazerFinishModeSound": "Lazer! Finish mode!",
    "lazerNoneItemSetSound": "Lazer! Ready, set!",
    "laserSound": "Laser belt!",
    "laserRaiserChangeSound": "Laser! Change!",
    "laserRaiserFinishModeSound": "Laser! Finish mode!",
    "laserRaiserVictorySound": "Laser! Victory!",
    "suportModeSound": "Support mode!",
    "ziinInitializeSound": "Laser belt! Ready!",
    "premiumInitializeSound": "Premium! Laser belt! Ready!",
    "premiumCrashModeSound": "Premium! Crash mode!",
    "premiumFinishSound": "Premium! Finish mode!",
    "premiumRaiserCrashSound": "Premium! Crash!",
    "premiumRaiserVictorySound": "Premium! Victory!",
    "poweredBuilderSound": "Powered Builder!",
    "poweredBuilderSetCreationSound": "Powered Builder! Create!",
    "poweredBuilderHybridSound": "Powered Builder! Double!",
    "poweredBuilderAlmightySound": "Powered Builder! Triple!",
    "poweredBuilderAlmightyHenshinSound": "Powered Builder! Triple henshin!",
    "poweredBuilderGigantStrikeSound": "Powered Builder! Gigant strike!",
    "poweredBuilderVictorySound": "Powered Builder! Victory!",
    "visionDriverSound": "Vision Driver!",
    "visionLoginSound": "Login!",
    "visionInstallSound": "Install!",
    "visionUpgradeSound": "Upgrade!",
    "visionDeleteSound": "Delete!",
    "visionShutdowSound": "Shut down!",
    "visionHackSound": "Hack!",
    "visionHackRemoteControlSound": "Hack! Full control!",
    "zillionDriverSound": "Zillion Driver!",
    "zillionReadySound": "Zillion, ready!",
    "zillionScanSound": "Scan!",
    "zillionGenerateSound": "Zillion! Generate!",
    "zillionGazerZeroGenerateSound": "Gazer Zero! Generate!",
    "zillionAccelerateSound": "Zillion! Accelerate!",
    "zillionBurstSound": "Burst!",
    "zillionCycloneSound": "Cyclone!",
    "zillionDestroySound": "Destroy!",
    "zillionExpungeSound": "Expunge!",
    "zillionInfinitySound": "Zillion! Infinity!",
    "zillionMaximumSound": "Maximum!",
    "zillionReverseSound": "Reverse!",
    "zillionOutHenshinSound": "Zillion! Henshin out!",
}
# The powered builder's gigant items: (call, deploy call, gigant call) by item.
for _item in ("Sword", "Hammer", "Blaster", "Shooter", "Dueler", "Breaker"):
    CALLS[f"poweredBuilder{_item}Sound"] = f"Powered Builder! {_item}!"
    CALLS[f"poweredBuilderDeploy{_item}Sound"] = f"Powered Builder! {_item}! Deploy!"
    CALLS[f"poweredBuilderGigant{_item}Sound"] = f"Powered Builder! Gigant {_item}!"
for _stem in ("Magnum", "Zombie", "Ninja", "Monster", "Fantasy"):
    CALLS[f"{_stem.lower()}AndBoostSound"] = f"{_stem} and Boost, dual on!"
    CALLS[f"{_stem.lower()}AndBoost2Sound"] = f"{_stem} and Boost Mark Two!"
CALLS["magnumSPAndBoostHenshinSound"] = "Magnum S P and Boost, henshin!"
# The fever slot's reels: a plain call names the reel, its henshin call follows it.
for _reel in ("Beat", "Fantasy", "Golden", "Magnum", "Monster", "Ninja", "Zombie", "Boost"):
    CALLS[f"feverslot{_reel}"] = f"Fever! {_reel}!"
    CALLS[f"feverslot{_reel}Henshin"] = f"Fever {_reel}! Henshin!"


def announce(name):
    """The words a call says aloud: a written-out call, or its name's role around the spoken
    name of its buckle."""
    if name in CALLS:
        return CALLS[name]
    m = ROLE.match(name)
    if m:
        prefix, stem, role_word = m.groups()
        spoken_name = SPOKEN_NAME.get(stem) or SPOKEN_NAME.get(stem[0].lower() + stem[1:])
        call = ROLE_CALLS.get((prefix, role_word))
        if spoken_name and call:
            return call.format(N=spoken_name)
    raise KeyError(f"{name}: no spoken text; add it to CALLS")


# ---------------------------------------------------------------- voicing

# Effects are voiced by the role word that ends the name; every other name is a call.
TONE_ROLES = {"Lever", "Insert", "Item", "Out", "Close", "Button", "Take", "Attack", "Engage",
              "Load", "End"}
CHIME_ROLES = {"Active", "Selected", "Rotate", "Melody", "Blank", "Do", "Re", "Mi", "Bell",
               "Charge", "On", "start"}
WORD = re.compile(r"[A-Z]{2,}(?=[A-Z][a-z]|\d|_|$)|[A-Z]?[a-z]+|[A-Z]+|\d+")


def words(name):
    base = name[:-5] if name.endswith("Sound") else name
    out = []
    for w in WORD.findall(base):
        # "beatAndboost": the pair reads as two words.
        if w.lower().startswith("and") and len(w) > 3:
            out += [w[:3], w[3:]]
        else:
            out.append(w)
    return out


def role(name):
    """The last word that is not a number or a single letter ("Attack" of "AttackA")."""
    ws = [w for w in words(name) if not w.isdigit() and len(w) > 1]
    return ws[-1] if ws else ""


def is_loop(name):
    return name.startswith("loop") or ("Loop" in name and "BeforeLoop" not in name)


def voice_of(name):
    if is_loop(name):
        return "loop"
    r = role(name)
    if r in TONE_ROLES:
        return "tone"
    if r in CHIME_ROLES:
        return "chime"
    return "speak"


def syllables(word):
    if word.isdigit():
        return len(word)
    if word.isupper():
        return len(word)  # spelt out: "SP", "X"
    return max(1, len(re.findall(r"[aeiouy]+", word.lower())))


def speech_ms(ws):
    """Room for the words at an ordinary speaking pace, in steps of 50 ms."""
    ms = max(300, 350 * len(ws) + 200, 200 * sum(syllables(w) for w in ws) + 250)
    return -(-ms // 50) * 50


def stable_hash(name):
    h = 2166136261
    for c in name.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h


def entry(name):
    voice = voice_of(name)
    e = {"name": name, "voice": voice}
    if voice == "speak":
        e["ms"] = speech_ms(words(name))
        e["text"] = announce(name)
    elif voice == "loop":
        e["ms"] = 1000 + 200 * (stable_hash(name) % 6)
    elif voice == "chime":
        e["ms"] = 500 + 100 * (stable_hash(name) % 4)
    else:
        e["ms"] = 300 + 100 * (stable_hash(name) % 4)
    return {k: e[k] for k in ("name", "ms", "voice", "text") if k in e}


def write_entries(path, entries):
    lines = ",\n".join("  " + json.dumps(e) for e in entries)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"sounds": [\n' + lines + "\n]}\n")


def write_manifest(path, names):
    write_entries(path, [entry(n) for n in sorted(names)])


def rewrite_texts(path):
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)["sounds"]
    for e in entries:
        if e.get("voice") == "speak":
            e["text"] = announce(e["name"])
    write_entries(path, entries)


def main(argv):
    if len(argv) < 2 or argv[1] not in ("list", "check", "write", "texts"):
        print(__doc__, file=sys.stderr)
        return 2
    cmd = argv[1]
    if cmd == "list":
        cat = catalogue_names()
        print(f"# catalogue {len(cat)}: remote {sum(n.startswith('remote') for n in cat)}, "
              f"infinity {sum(n.startswith('infinity') for n in cat)}", file=sys.stderr)
        for n in all_names(argv[2:]):
            print(n)
        return 0
    manifest, docs = argv[2], argv[3:]
    if cmd == "texts":
        rewrite_texts(manifest)
        return 0
    names = all_names(docs)
    if cmd == "write":
        write_manifest(manifest, names)
        print(f"wrote {len(names)} sounds to {manifest}", file=sys.stderr)
        return 0
    with open(manifest, encoding="utf-8") as f:
        have = {s["name"] for s in json.load(f)["sounds"]}
    missing = [n for n in names if n not in have]
    extra = sorted(have - set(names))
    for n in missing:
        print("missing", n)
    for n in extra:
        print("extra", n)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
