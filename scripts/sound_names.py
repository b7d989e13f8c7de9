#!/usr/bin/env python3
"""Voices the app's sound names: writes the sound manifest, each name with its duration, its
voice and, for a call, the words it says.

  sound_names.py list   MANIFEST DOC...    every sound name: the manifest's and every quoted
                                           name in DOC
  sound_names.py check  MANIFEST DOC...    names quoted in DOC that the manifest lacks
  sound_names.py write  MANIFEST [DOC...]  (re)writes the manifest, voicing each of its names
                                           and every new name quoted in DOC
  sound_names.py texts  MANIFEST           rewrites only the spoken texts of the manifest
                                           and the calls' durations, keeping every name and
                                           voice

write and texts take --out DIR to write DIR/manifest.json instead (scripts/regenerate.py --check).
The manifest is the committed list of names: the build reads only the manifest, and the
SoundAssets tests check that it holds every name on the app's sound lists (the buckle
catalogue's among them). A new name goes in by quoting it in a DOC (any text file) given to
write. A call lasts as long as the announcer takes to say its text (gen_sounds.slot_ms, which
runs espeak-ng and sox), so a chain moves on when the words end.
"""
import argparse
import json
import multiprocessing
import pathlib
import re
import sys

import gen_sounds
import libgen

MARKER = libgen.marker(__file__, "scripts/sound_names.py write " + str(libgen.MANIFEST.relative_to(libgen.ROOT)))

# ---------------------------------------------------------------- documents

QUOTED = re.compile(r'"([A-Za-z0-9_]+)"')
# Calls that are sounds although they lack the "Sound" ending.
ENDINGLESS = re.compile(r"^(feverslot(Golden|Beat|Monster|Ninja|Zombie|Magnum|Fantasy|Boost)(Henshin)?"
                        r"|magnumSPBoostGrandVictory|zombieSPBoostGrandVictory"
                        r"|magnumShooterHandgunAttack|raising_sword_fullcharge_start)$")


def document_names(paths):
    out = []
    for path in paths:
        for name in QUOTED.findall(pathlib.Path(path).read_text(encoding="utf-8")):
            if (name[0].islower() and name.endswith("Sound") or ENDINGLESS.match(name)) and name not in out:
                out.append(name)
    return out


def manifest_entries(path):
    return json.loads(pathlib.Path(path).read_text(encoding="utf-8"))["sounds"]


def all_names(manifest, docs):
    """The manifest's names, then the documents' names it does not hold yet."""
    names = [e["name"] for e in manifest_entries(manifest)]
    have = set(names)
    return names + [n for n in document_names(docs) if n not in have]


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
    "laserRaiserFinishModeSound": "Laser belt! Finish mode!",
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


def stable_hash(name):
    h = 2166136261
    for c in name.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h


def entry(name):
    voice = voice_of(name)
    e = {"name": name, "voice": voice}
    if voice == "speak":
        e["text"] = announce(name)
        e["ms"] = 0  # timed() fills it in
    elif voice == "loop":
        # Four or eight beats of the loops' one tempo.
        e["ms"] = gen_sounds.LOOP_BEAT_MS * (4 << stable_hash(name) % 2)
    elif voice == "chime":
        e["ms"] = 500 + 100 * (stable_hash(name) % 4)
    else:
        e["ms"] = 300 + 100 * (stable_hash(name) % 4)
    return {k: e[k] for k in ("name", "ms", "voice", "text") if k in e}


def write_entries(path, entries):
    lines = ",\n".join("  " + json.dumps(e) for e in entries)
    libgen.write_text(path, '{"generated": %s,\n "sounds": [\n%s\n]}\n' % (json.dumps(MARKER), lines))


def timed(entries):
    """Gives each call the slot its text takes to say, rendering them side by side. Two calls
    that would sound the same are refused: a listener must tell them apart."""
    calls = [e for e in entries if e.get("voice") == "speak"]
    texts = [e["text"] for e in calls]
    with multiprocessing.Pool() as pool:
        slots = pool.map(gen_sounds.slot_ms, texts)
        sounds = pool.map(gen_sounds.heard, texts)
    by_sound = {}
    for e, ms, heard in zip(calls, slots, sounds):
        e["ms"] = ms
        if heard in by_sound:
            sys.exit(f"{e['name']} \"{e['text']}\" sounds the same as {by_sound[heard]['name']} "
                     f"\"{by_sound[heard]['text']}\"; give one of them other words")
        by_sound[heard] = e
    return entries


def write_manifest(path, names):
    write_entries(path, timed([entry(n) for n in sorted(names)]))


def rewrite_texts(manifest, out):
    entries = manifest_entries(manifest)
    for e in entries:
        if e.get("voice") == "speak":
            e["text"] = announce(e["name"])
    write_entries(out, timed(entries))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("command", choices=("list", "check", "write", "texts"))
    ap.add_argument("manifest", type=pathlib.Path)
    ap.add_argument("docs", nargs="*", type=pathlib.Path)
    ap.add_argument("--out", type=pathlib.Path, help="write DIR/manifest.json instead of MANIFEST")
    args = ap.parse_args(argv[1:])
    out = args.out / args.manifest.name if args.out else args.manifest
    if args.command == "texts":
        rewrite_texts(args.manifest, out)
        return 0
    names = all_names(args.manifest, args.docs)
    if args.command == "list":
        for n in names:
            print(n)
        return 0
    if args.command == "write":
        write_manifest(out, names)
        print(f"wrote {len(names)} sounds to {out}", file=sys.stderr)
        return 0
    have = {e["name"] for e in manifest_entries(args.manifest)}
    missing = [n for n in names if n not in have]
    for n in missing:
        print("missing", n)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
