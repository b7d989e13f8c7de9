#!/usr/bin/env python3
"""Generates one WAV per sound manifest entry: OUT/<name>.wav, mono 22050 Hz 16-bit,
exactly the entry's `ms` long.

  gen_sounds.py MANIFEST OUT [--jobs N]

"speak" entries are the announcer: espeak-ng's voice put through a sox chain. "chime" and
"tone" are the electronic effects and "loop" the standby music, both synthesised here: zaps,
bells, clicks and noise bursts; a pad, bass, kick and arpeggio that repeat without a seam.
Every file starts sounding at its first samples (a tap should be heard at once), and each
kind is levelled to its own gated level (what sounds, not the silence after it): calls on top,
effects a little under them and the standby loops well below, with the peak kept under full
scale. Effects fade to nothing before their slot ends; the loops share one key and tempo.
Everything is deterministic (sox -R, pitches and noise seeded from the name), so two builds
give the same bytes. An entry is rebuilt only when its key (the entry, this script and the tool
versions) differs from the key stored beside its WAV; OUT/sounds.stamp is touched at the end.
"""
import argparse
import array
import hashlib
import html
import json
import math
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

RATE = 22050
SPEAK_WPM = 175
# A call that outruns its slot is sped up, but no further than this: beyond it words blur.
SPEAK_MAX_WPM = SPEAK_WPM * 5 // 4
# Speech leaves this much room at the end so the last word is not cut.
SPEAK_TAIL_MS = 40
# A slot ends at most this much (and the 50 ms step) after its words, so a chain moves on.
SLOT_REST_MS = 100
# Pauses espeak-ng makes at punctuation are shortened to this, so a call stays brisk.
SPEAK_PAUSE_S = 0.12
# The gated level each kind is levelled to. Calls sit on top, effects a little under them, and
# the standby loops well below, since calls and taps play over them.
LEVEL_DBFS = {"speak": -17.0, "tone": -19.5, "chime": -19.5, "loop": -29.0}
PEAK_DBFS = -1.0
# Effects end this long before their slot does, faded out over EFFECT_FADE of their length
# (EFFECT_MIN_FADE_MS at least), so they ring out instead of being cut.
EFFECT_QUIET_MS = 35
EFFECT_FADE = 0.3
EFFECT_MIN_FADE_MS = 80
FORMAT = ["-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer"]


def stable_hash(text):
    return int.from_bytes(hashlib.sha256(text.encode()).digest()[:8], "big")


def run(cmd):
    res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if res.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)}: {res.stderr.strip()}")
    return res.stdout


def samples_for(ms):
    return (ms * RATE + 500) // 1000


def wav_ms(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() * 1000.0 / w.getframerate()


def read_samples(path):
    with wave.open(path, "rb") as w:
        a = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        a.byteswap()
    return a


def write_samples(path, samples):
    a = array.array("h", samples)
    if sys.byteorder == "big":
        a.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(a.tobytes())


def dbfs(x):
    return 20 * math.log10(max(x, 1e-9) / 32768)


# Windows of 20 ms below this are silence to the gated level; below the level of those that
# pass, less 10 dB, they are the fading ends of sounds (as integrated loudness gates them).
GATE_DBFS = -50.0
GATE_RELATIVE_DB = 10.0


def gated_db(a, window=RATE // 50):
    """The level of what sounds in a: the mean power (dBFS) of its 20 ms windows that pass an
    absolute gate and then a gate relative to the level of those, so a call's pauses and the
    silence after it do not count."""
    powers = [sum(x * x for x in a[i:i + window]) / window / 32768 ** 2
              for i in range(0, len(a) - window + 1, window)]
    loud = [p for p in powers if p >= 10 ** (GATE_DBFS / 10)]
    if not loud:
        return -120.0
    floor = sum(loud) / len(loud) * 10 ** (-GATE_RELATIVE_DB / 10)
    kept = [p for p in loud if p >= floor]
    return 10 * math.log10(sum(kept) / len(kept))


def fade_out(a):
    """Fades an effect to nothing EFFECT_QUIET_MS before its end, along a cosine."""
    n = len(a)
    quiet = samples_for(EFFECT_QUIET_MS)
    fade = max(samples_for(EFFECT_MIN_FADE_MS), int(n * EFFECT_FADE))
    start = max(0, n - quiet - fade)
    out = list(a)
    for i in range(start, n):
        t = min(1.0, (i - start) / fade)
        out[i] = a[i] * 0.5 * (1 + math.cos(math.pi * t))
    return out


def soft_limit(x, ceiling):
    """Passes x below 70 % of ceiling and bends what is above smoothly towards it, so a loud
    syllable is held under full scale without turning the whole call down."""
    knee = 0.7 * ceiling
    m = abs(x)
    if m <= knee:
        return x
    return math.copysign(knee + (ceiling - knee) * math.tanh((m - knee) / (ceiling - knee)), x)


def level(path, voice):
    """Scales the file to its kind's gated level. A call's peaks are bent under PEAK_DBFS;
    other kinds are turned down instead where their peak would pass it."""
    a = read_samples(path)
    if voice in ("chime", "tone"):
        a = fade_out(a)
    peak = max((abs(x) for x in a), default=0)
    if peak == 0:
        return
    ceiling = 32768 * 10 ** (PEAK_DBFS / 20)
    gain_db = LEVEL_DBFS[voice] - gated_db(a)
    if voice != "speak":
        gain_db = min(gain_db, PEAK_DBFS - dbfs(peak))
    g = 10 ** (gain_db / 20)
    if voice == "speak":
        a = [soft_limit(x * g, ceiling) for x in a]
    else:
        a = [x * g for x in a]
    write_samples(path, [max(-32767, min(32767, round(x))) for x in a])


def finish(src, dst, ms, voice):
    """Converts src to the app's format and pads or trims it to exactly ms, with a short
    fade at the end so a trimmed sound does not click; a loop is cut to its exact period
    instead, since its end runs on into its start."""
    n = samples_for(ms)
    tail = [] if voice == "loop" else ["fade", "h", "0", f"{n}s", "0.008"]
    run(["sox", "-R", src] + FORMAT + [dst, "pad", "0", f"{ms / 1000:.3f}", "trim", "0", f"{n}s"] + tail)
    level(dst, voice)


# The announcer: espeak-ng's male variant at a bright pitch, the name that opens a call called
# out high and the rest swinging wide (markup), then a chain that makes it a toy's loudspeaker
# voice: rumble off, chest and presence lifted, a little grit, squeezed hard so every word lands
# at the same level, and a small bright room behind it.
SPEAK_VOICE = ["-v", "en-us+m3", "-p", "40", "-m"]
# The filters and the grit start from rest, and would make a step of the first sample: they
# first run through PRIME_S of silence, which is cut off before the compander makes it louder.
PRIME_S = 0.1
SPEAK_FILTERS = ["gain", "-8", "highpass", "70", "bass", "+6", "130", "equalizer", "2800", "1.2q", "+2",
                 "overdrive", "3", "20", "lowpass", "6500"]
# The compander starts from a speaking level, so the first syllable is not pushed up while it
# settles.
SPEAK_CHAIN = ["compand", "0.001,0.04", "6:-70,-70,-50,-24,-30,-14,-10,-7,0,-6", "-4", "-20", "0",
               "pad", "0", "0.2", "reverb", "22", "60", "15", "100", "0", "-4", "gain", "-n", "-3"]
# Names the voice's English reading rules say wrongly, spelt as they sound; the manifest and
# the captions keep the names' own spelling.
SAY_AS = {"Agito": "Ahgheetoh", "Bujin": "Boojeen", "Hibiki": "Heebeekee", "Jyamato": "Jahmahto",
          "Kabuto": "Kahbootoh", "Kyuun": "Kewn", "Shinobi": "Sheenohbee", "Ziin": "Zeen",
          "Gigant": "Gheegant", "Gaim": "Gah-eem"}
SAY_WORD = re.compile(r"[A-Za-z]+")


def markup(text):
    """The call as espeak-ng's markup, names respelt: its opening phrase (the name, in most
    calls) called out high and stressed, the rest a little lower with its pitch swinging wide."""
    said = SAY_WORD.sub(lambda m: SAY_AS.get(m.group(0), m.group(0)), text)
    cut = next((i + 1 for i, c in enumerate(said) if c in "!,?."), len(said))
    head, rest = html.escape(said[:cut], quote=False), html.escape(said[cut:], quote=False)
    return (f'<speak><prosody pitch="+60%"><emphasis level="strong">{head}</emphasis></prosody>'
            f'<prosody pitch="-10%" range="x-high">{rest}</prosody></speak>')


def spoken(text, wpm, tmp):
    """The announcer's call without the silence espeak-ng puts around a sentence, starting on
    its first sound, with its inner pauses shortened; its length includes the room's tail."""
    raw = os.path.join(tmp, "raw.wav")
    out = os.path.join(tmp, "speech.wav")
    run(["espeak-ng"] + SPEAK_VOICE + ["-s", str(wpm), "-w", raw, markup(text)])
    run(["sox", "-R", raw, out, "silence", "-l", "1", "0.01", "0.5%", "-1", f"{SPEAK_PAUSE_S}", "0.5%",
         "pad", f"{PRIME_S}", "0"] + SPEAK_FILTERS + ["trim", f"{PRIME_S}"]
        + SPEAK_CHAIN + ["reverse", "silence", "1", "0.01", "0.5%", "reverse"])
    return out


def heard(text):
    """The call's sounds as espeak-ng spells them in phonemes, without stress and pauses: two
    calls alike here sound alike, however they are written."""
    said = run(["espeak-ng", "-q", "-x"] + SPEAK_VOICE + [markup(text)])
    return re.sub(r"[^A-Za-z@:]", "", said).lower()


def slot_ms(text):
    """The slot a call needs: its words at the natural pace, the room's tail and a short rest,
    in steps of 50 ms; sound_names.py writes it into the manifest."""
    with tempfile.TemporaryDirectory(prefix="beltsim-slot-") as tmp:
        length = wav_ms(spoken(text, SPEAK_WPM, tmp))
    return max(300, -(-(math.ceil(length) + SPEAK_TAIL_MS + SLOT_REST_MS) // 50) * 50)


def speak(entry, tmp):
    text = entry["text"]
    room = max(entry["ms"] - SPEAK_TAIL_MS, 100)
    wpm = SPEAK_WPM
    out = spoken(text, wpm, tmp)
    length = wav_ms(out)
    # Too long for its slot: speak faster rather than cut words off. Pauses do not shrink
    # with the rate, so one step may not be enough.
    while length > room and wpm < SPEAK_MAX_WPM:
        wpm = min(SPEAK_MAX_WPM, max(wpm + 5, -(-wpm * int(length) // room)))
        out = spoken(text, wpm, tmp)
        length = wav_ms(out)
    if wpm > SPEAK_WPM:
        # The manifest's slot no longer fits the words (sound_names.py write remakes it).
        print(f"{entry['name']}: sped up {wpm / SPEAK_WPM:.2f}x to fit its {entry['ms']} ms", file=sys.stderr)
    return out


def add_voice(buf, start, f0, f1, sweep, amp, attack, tau, partials=((1, 1.0),), stop=None):
    """Adds one oscillator into buf from sample start: its pitch glides from f0 to f1 over
    sweep seconds (exponentially, as a zap does) and holds, its level rises over attack seconds
    and then decays with time constant tau. partials are (multiple, weight) pairs sounding over
    the fundamental; those that would pass the Nyquist limit are left out. stop ends it early."""
    end = len(buf) if stop is None else min(len(buf), stop)
    parts = [(m, amp * w) for m, w in partials if m * max(f0, f1) < RATE / 2]
    glide = (f1 / f0) ** (1 / (sweep * RATE)) if sweep > 0 else 1.0
    glide_end = start + int(sweep * RATE)
    rise = max(int(attack * RATE), 1)
    fall = math.exp(-1 / (tau * RATE))
    f, ph, env = f0, 0.0, 1.0
    for i in range(start, end):
        if i < glide_end:
            f *= glide
        ph += 2 * math.pi * f / RATE
        j = i - start
        if j < rise:
            level = j / rise
        else:
            env *= fall
            if env < 1e-4:
                break
            level = env
        buf[i] += level * sum(w * math.sin(m * ph) for m, w in parts)


def add_noise(buf, start, amp, tau, seed, smooth=0.0):
    """Adds a burst of noise from sample start, decaying with time constant tau; smooth (0..1)
    takes its top off, from a hiss to a thud. The same seed gives the same burst."""
    rnd = random.Random(seed)
    lp = 0.0
    for i in range(start, len(buf)):
        t = (i - start) / RATE
        env = math.exp(-t / tau) * min(1.0, t / 0.0005)
        if env < 1e-4 and t > 0.001:
            break
        lp = smooth * lp + (1 - smooth) * rnd.uniform(-1, 1)
        buf[i] += amp * env * lp


def add_echo(buf, delay_s, feedback):
    d = int(delay_s * RATE)
    for i in range(d, len(buf)):
        buf[i] += feedback * buf[i - d]


def saturate(buf, drive):
    """A soft clipper: the effects' electronic edge, and it tames their peaks."""
    k = math.tanh(drive)
    return [math.tanh(drive * x) / k for x in buf]


def effect_file(buf, tmp, name):
    path = os.path.join(tmp, name + ".wav")
    peak = max((abs(x) for x in buf), default=0) or 1
    write_samples(path, [round(20000 * x / peak) for x in buf])
    return path


# The pentatonic scale of the loops' key the effects' pitches come from, so that they sit with
# the music under them.
EFFECT_NOTES = [440.0, 495.0, 550.0, 660.0, 733.33, 880.0, 990.0, 1100.0]
BELL = ((1, 1.0), (2, 0.35), (2.76, 0.25), (5.4, 0.08))
BUZZ = ((1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14))
RING = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15))


def chime(entry, tmp):
    """A power-up: a zap rising into two or three bell notes climbing the name's chord, under a
    short electronic echo; a charge swells up its whole climb instead. Pitches, intervals,
    glide and echo all come from the name."""
    h = stable_hash(entry["name"])
    n = samples_for(entry["ms"])
    d = entry["ms"] / 1000
    base = EFFECT_NOTES[h % len(EFFECT_NOTES)]
    steps = [(1.0, 1.26, 1.5), (1.0, 1.5, 2.0), (1.0, 1.33, 2.0), (1.0, 1.19, 1.5)][(h >> 4) % 4]
    count = 2 + (h >> 7) % 2
    zap = 0.06 + 0.03 * ((h >> 9) % 3)
    gap = 0.055 + 0.015 * ((h >> 11) % 3)
    buf = [0.0] * n
    ring = max(d * 0.22, 0.08)
    if "charge" in entry["name"].lower():
        # Charging up: a click, then a long swelling climb in two detuned layers beating against
        # each other, ending in a ping.
        climb = d * 0.6
        add_voice(buf, 0, base / 4, base * 2, climb, 0.5, climb, 0.04, BUZZ)
        add_voice(buf, 0, base / 4 * 1.015, base * 2 * 1.015, climb, 0.35, climb, 0.04, RING)
        add_voice(buf, int(climb * RATE), base * 2, base * 2, 0, 0.8, 0.002, d * 0.1, BELL)
        add_noise(buf, 0, 0.3, 0.01, h, smooth=0.3)
        add_echo(buf, 0.06, 0.25)
        return effect_file(saturate(buf, 1.6), tmp, "chime")
    add_voice(buf, 0, base / 2, base * steps[0], zap, 0.55, 0.002, zap * 1.2, BUZZ)
    for j in range(count):
        at = int((zap * 0.7 + j * gap) * RATE)
        last = j == count - 1
        add_voice(buf, at, base * steps[j], base * steps[j], 0, 0.8 if last else 0.6, 0.003,
                  ring * (1.0 if last else 0.7), BELL)
    add_noise(buf, 0, 0.25, 0.012, h, smooth=0.3)
    add_echo(buf, 0.07 + 0.02 * ((h >> 13) % 3), 0.3)
    return effect_file(saturate(buf, 1.6), tmp, "chime")


def tone(entry, tmp):
    """A belt's mechanical and impact sounds, by what the name says it is: a strike is a noise
    crack over a falling zap and a low thud; taking a part out falls, putting one in clicks
    then blips up; anything else clicks and answers with a short two-note beep."""
    name = entry["name"]
    h = stable_hash(name)
    low = name.lower()
    n = samples_for(entry["ms"])
    d = entry["ms"] / 1000
    base = EFFECT_NOTES[h % len(EFFECT_NOTES)]
    buf = [0.0] * n
    if "attack" in low:
        add_noise(buf, 0, 0.9, 0.02 + 0.01 * ((h >> 5) % 3), h, smooth=0.55)
        add_voice(buf, 0, base * 3, base / 4, 0.12 + 0.04 * ((h >> 7) % 3), 0.7, 0.001, d * 0.25, BUZZ)
        add_voice(buf, 0, 140, 48, 0.09, 0.9, 0.002, 0.09)
    elif "out" in low or "close" in low or "end" in low:
        add_noise(buf, 0, 0.5, 0.006, h, smooth=0.2)
        add_voice(buf, 0, base * 2, base / 2, d * 0.5, 0.7, 0.002, d * 0.3, RING)
        add_voice(buf, int(0.01 * RATE), base * 1.5, base / 3, d * 0.5, 0.3, 0.002, d * 0.25, BUZZ)
    elif any(w in low for w in ("insert", "load", "take", "engage")):
        add_noise(buf, 0, 0.7, 0.005, h, smooth=0.1)
        add_voice(buf, 0, 180, 120, 0.03, 0.6, 0.001, 0.03)
        add_voice(buf, int(0.04 * RATE), base / 2, base, 0.06, 0.6, 0.002, d * 0.25, RING)
    else:
        add_noise(buf, 0, 0.7, 0.004, h, smooth=0.1)
        second = base * (1.5 if (h >> 5) & 1 else 1.33)
        add_voice(buf, 0, base, base, 0, 0.6, 0.002, 0.04, BUZZ, stop=int(0.07 * RATE))
        add_voice(buf, int(0.07 * RATE), second, second, 0, 0.6, 0.002, d * 0.2, BUZZ)
    return effect_file(saturate(buf, 2.0), tmp, "tone")


# Every loop is in one key (A major) at one tempo, so two that sound together agree. Chords are
# (root, ratios to the root): the tonic major, suspended and with the added sixth, the
# subdominant and the relative minor.
LOOP_BEAT_MS = 500
LOOP_CHORDS = [(220.0, (1.0, 1.25, 1.5)), (220.0, (1.0, 1.333, 1.5)), (220.0, (1.0, 1.25, 1.667)),
               (293.33, (1.0, 1.25, 1.5)), (183.33, (1.0, 1.2, 1.5))]
# Orders the arpeggio walks the chord in, as indices into chord-plus-octave (3 is the octave).
LOOP_PATTERNS = [(0, 1, 2, 3), (0, 2, 1, 3), (0, 2, 3, 1), (3, 2, 1, 2)]


def loop(entry, tmp):
    """The standby music: a soft pad holds the name's chord, a bass note and a soft kick mark
    every beat and a plucked arpeggio walks the chord in eighths, a tick on the off-beats.
    Every oscillator runs a whole number of cycles over the file, and every note is windowed to
    fall to nothing before its step ends, so the end runs on into the start without a seam and
    each step repeats the same way."""
    h = stable_hash(entry["name"])
    n = samples_for(entry["ms"])
    d = n / RATE
    beats = max(1, round(entry["ms"] / LOOP_BEAT_MS))
    root, chord = LOOP_CHORDS[h % len(LOOP_CHORDS)]
    pattern = LOOP_PATTERNS[(h >> 5) % len(LOOP_PATTERNS)]
    tones = [root * r for r in chord] + [root * 2]

    def cycles(f):
        return max(1, round(f * d))

    pad = [cycles(f) for f in tones[:3]]
    bass = [cycles(root / 2), cycles(root * 0.75)]
    arp = [cycles(2 * f) for f in tones]
    # Every oscillator runs k whole cycles over the n samples, so sin(2 pi k i / n) is a lookup.
    sine = [math.sin(2 * math.pi * j / n) for j in range(n)]

    def tone_at(k, i, second, third):
        return sine[k * i % n] + second * sine[2 * k * i % n] + third * sine[3 * k * i % n]

    out = [0.18 * sum(sine[k * i % n] + 0.2 * sine[2 * k * i % n] for k in pad) for i in range(n)]

    def segments(count):
        edges = [round(j * n / count) for j in range(count + 1)]
        return list(zip(edges, edges[1:]))

    for b, (start, end) in enumerate(segments(beats)):
        k = bass[1] if b % 4 == 3 else bass[0]
        for i in range(start, end):
            tb = (i - start) / RATE
            fall = (end - i) / (end - start)
            env = min(1.0, tb / 0.045) * math.exp(-tb / 0.15) * fall * fall
            # The kick: a sine dropping from 110 to 45 Hz, its phase restarting on each beat.
            kick = min(1.0, tb / 0.025) * math.exp(-tb / 0.05) * fall
            out[i] += (0.55 * env * tone_at(k, i, 0.5, 0.2)
                       + 0.38 * kick * math.sin(2 * math.pi * (45 * tb + 2.6 * (1 - math.exp(-tb / 0.04)))))
    tick = random.Random(h)
    hat = [0.06 * tick.uniform(-1, 1) * math.exp(-j / (0.004 * RATE)) * min(1.0, j / 40)
           for j in range(int(0.02 * RATE))]
    for s, (start, end) in enumerate(segments(beats * 2)):
        k = arp[pattern[s % len(pattern)]]
        for i in range(start, end):
            ts = (i - start) / RATE
            env = min(1.0, ts / 0.012) * math.exp(-ts / 0.09) * (end - i) / (end - start)
            out[i] += 0.35 * env * tone_at(k, i, 0.3, 0.1)
        if s % 2 == 1:
            for j, x in enumerate(hat[:end - start]):
                out[start + j] += x
    out = [round(6000 * x) for x in out]
    path = os.path.join(tmp, "loop.wav")
    write_samples(path, out)
    return path


VOICES = {"speak": speak, "tone": tone, "chime": chime, "loop": loop}


def build_one(job):
    entry, out_dir, key = job
    name = entry["name"]
    with tempfile.TemporaryDirectory(dir=out_dir, prefix=".tmp-") as tmp:
        voice = entry.get("voice", "tone")
        src = VOICES[voice](entry, tmp)
        part = os.path.join(tmp, "final.wav")
        finish(src, part, entry["ms"], voice)
        os.replace(part, os.path.join(out_dir, name + ".wav"))
    with open(os.path.join(out_dir, ".keys", name), "w") as f:
        f.write(key)
    return name


def tool_versions():
    return run(["espeak-ng", "--version"]) + run(["sox", "--version"])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("manifest")
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()

    started = time.monotonic()
    with open(args.manifest, encoding="utf-8") as f:
        entries = json.load(f)["sounds"]
    for e in entries:
        if e.get("voice", "tone") not in VOICES:
            sys.exit(f"{args.manifest}: sound {e['name']} has unknown voice {e.get('voice')!r}")
        # Reading out the identifier instead would say words no call should.
        if e.get("voice") == "speak" and not e.get("text", "").strip():
            sys.exit(f"{args.manifest}: spoken sound {e['name']} has no text")
    os.makedirs(os.path.join(args.out, ".keys"), exist_ok=True)

    with open(os.path.abspath(__file__), "rb") as f:
        salt = hashlib.sha256(f.read()).hexdigest() + tool_versions()
    jobs = []
    for e in entries:
        key = hashlib.sha256((salt + json.dumps(e, sort_keys=True)).encode()).hexdigest()
        key_file = os.path.join(args.out, ".keys", e["name"])
        wav = os.path.join(args.out, e["name"] + ".wav")
        try:
            with open(key_file) as f:
                if f.read() == key and os.path.exists(wav):
                    continue
        except FileNotFoundError:
            pass
        jobs.append((e, args.out, key))

    if jobs:
        with multiprocessing.Pool(min(args.jobs, len(jobs))) as pool:
            for _ in pool.imap_unordered(build_one, jobs, chunksize=4):
                pass

    # Files of sounds that left the manifest would otherwise linger and hide a missing entry.
    names = {e["name"] for e in entries}
    for fn in os.listdir(args.out):
        if fn.endswith(".wav") and fn[:-4] not in names:
            os.remove(os.path.join(args.out, fn))
            stale_key = os.path.join(args.out, ".keys", fn[:-4])
            if os.path.exists(stale_key):
                os.remove(stale_key)
        elif fn.startswith(".tmp-"):
            shutil.rmtree(os.path.join(args.out, fn), ignore_errors=True)
    with open(os.path.join(args.out, "sounds.stamp"), "w") as f:
        f.write(f"{len(entries)} sounds\n")
    print(f"sounds: {len(jobs)} generated, {len(entries) - len(jobs)} up to date, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
