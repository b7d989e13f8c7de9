#!/usr/bin/env python3
"""Generates one WAV per sound manifest entry: OUT/<name>.wav, mono 22050 Hz 16-bit,
exactly the entry's `ms` long.

  gen_sounds.py MANIFEST OUT [--jobs N]

"speak" entries are spoken by espeak-ng, "tone" and "chime" are synthesised by sox, "loop"
is a soft arpeggiated pad computed here that repeats without a seam. Every file starts
sounding at its first samples (a tap should be heard at once), and each kind is levelled to
its own RMS, calls a little above the effects, with the peak kept under full scale.
Everything is deterministic (sox -R, pitches derived from the name), so two builds give the
same bytes. An entry is rebuilt only when its key (the entry, this script and the tool
versions) differs from the key stored beside its WAV; OUT/sounds.stamp is touched at the end.
"""
import argparse
import array
import hashlib
import json
import math
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave

RATE = 22050
SPEAK_WPM = 175
SPEAK_MAX_WPM = 400
# Speech leaves this much room at the end so the last word is not cut.
SPEAK_TAIL_MS = 60
# Pauses espeak-ng makes at punctuation are shortened to this, so a call stays brisk.
SPEAK_PAUSE_S = 0.12
# Whole-file RMS each kind is levelled to; calls sit on top.
LEVEL_DBFS = {"speak": -18.0, "tone": -20.0, "chime": -20.0, "loop": -20.0}
PEAK_DBFS = -1.0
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


def level(path, voice):
    """Scales the file to its kind's RMS, or less where the peak would pass PEAK_DBFS."""
    a = read_samples(path)
    rms = math.sqrt(sum(x * x for x in a) / max(len(a), 1))
    peak = max((abs(x) for x in a), default=0)
    if peak == 0:
        return
    gain_db = min(LEVEL_DBFS[voice] - dbfs(rms), PEAK_DBFS - dbfs(peak))
    g = 10 ** (gain_db / 20)
    write_samples(path, [max(-32767, min(32767, round(x * g))) for x in a])


def finish(src, dst, ms, voice):
    """Converts src to the app's format and pads or trims it to exactly ms, with a short
    fade at the end so a trimmed sound does not click; a loop is cut to its exact period
    instead, since its end runs on into its start."""
    n = samples_for(ms)
    tail = [] if voice == "loop" else ["fade", "h", "0", f"{n}s", "0.008"]
    run(["sox", "-R", src] + FORMAT + [dst, "pad", "0", f"{ms / 1000:.3f}", "trim", "0", f"{n}s"] + tail)
    level(dst, voice)


def spoken(text, wpm, tmp):
    """espeak-ng's speech without the silence it puts around a sentence, starting on its
    first sound, with its inner pauses shortened."""
    raw = os.path.join(tmp, "raw.wav")
    out = os.path.join(tmp, "speech.wav")
    run(["espeak-ng", "-v", "en-us", "-s", str(wpm), "-w", raw, text])
    run(["sox", "-R", raw, out, "silence", "-l", "1", "0.01", "0.5%", "-1", f"{SPEAK_PAUSE_S}", "0.5%",
         "reverse", "silence", "1", "0.01", "0.5%", "reverse"])
    return out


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
    return out


def tone(entry, tmp):
    h = stable_hash(entry["name"])
    f1 = 220 + h % 660
    f2 = f1 * (2 if h & 1 else 0.5)
    d = entry["ms"] / 1000
    out = os.path.join(tmp, "tone.wav")
    run(["sox", "-R", "-n"] + FORMAT + [out, "synth", f"{min(d, 0.25):.3f}", "triangle", f"{f1}:{f2:.0f}",
                                        "gain", "-6", "fade", "q", "0.002", f"{min(d, 0.25):.3f}", "0.08"])
    return out


def chime(entry, tmp):
    h = stable_hash(entry["name"])
    notes = [523.25, 587.33, 659.25, 783.99, 880.0, 1046.5]
    f1 = notes[h % len(notes)]
    f2 = f1 * (1.5 if (h >> 8) & 1 else 1.25)
    d = entry["ms"] / 1000
    out = os.path.join(tmp, "chime.wav")
    run(["sox", "-R", "-n", "-r", str(RATE), "-c", "2", "-b", "16", out,
         "synth", f"{d:.3f}", "pluck", f"{f1:.2f}", "pluck", f"{f2:.2f}", "remix", "-", "gain", "-6",
         "fade", "q", "0.002", f"{d:.3f}", f"{d * 0.6:.3f}"])
    return out


LOOP_ROOTS = [196.0, 220.0, 246.94, 261.63, 293.66]
# A major chord with its octave, as ratios to the root, and each note's weight.
LOOP_CHORD = [(1.0, 1.0), (1.25, 0.8), (1.5, 0.7), (2.0, 0.5)]
LOOP_FLOOR = 0.3


def loop(entry, tmp):
    """A pad arpeggiating its chord, one note swelling per beat. Every partial runs a whole
    number of cycles over the file and every beat envelope ends where the next begins (a
    squared sine, flat at both ends), so the loop repeats without a seam and nothing
    switches hard."""
    h = stable_hash(entry["name"])
    n = samples_for(entry["ms"])
    beats = 4 if entry["ms"] < 1500 else 8
    root = LOOP_ROOTS[h % len(LOOP_ROOTS)]
    d = n / RATE
    notes = [(round(root * ratio * d), w) for ratio, w in LOOP_CHORD]
    out = []
    for i in range(n):
        t = i / n
        p = beats * t
        swell = math.sin(math.pi * (p - math.floor(p))) ** 2
        lit = int(p) % len(notes)
        x = 0.0
        for j, (k, w) in enumerate(notes):
            env = LOOP_FLOOR + (1 - LOOP_FLOOR) * swell if j == lit else LOOP_FLOOR
            ph = 2 * math.pi * k * t
            x += w * env * (math.sin(ph) + 0.25 * math.sin(2 * ph))
        out.append(round(6000 * x))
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
