#!/usr/bin/env python3
"""Generates one WAV per sound manifest entry: OUT/<name>.wav, mono 22050 Hz 16-bit,
exactly the entry's `ms` long.

  gen_sounds.py MANIFEST OUT [--jobs N]

"speak" entries are spoken by espeak-ng, "tone", "chime" and "loop" are synthesised by sox.
Everything is deterministic (sox -R, pitches derived from the name), so two builds give the
same bytes. An entry is rebuilt only when its key (the entry, this script and the tool
versions) differs from the key stored beside its WAV; OUT/sounds.stamp is touched at the end.
"""
import argparse
import hashlib
import json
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
SPEAK_LEAD_MS = 20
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


def finish(src, dst, ms):
    """Converts src to the app's format and pads or trims it to exactly ms, with a short
    fade at the end so a trimmed sound does not click."""
    n = samples_for(ms)
    run(["sox", "-R", src] + FORMAT + [dst, "pad", "0", f"{ms / 1000:.3f}", "trim", "0", f"{n}s",
                                        "fade", "h", "0", f"{n}s", "0.008"])


def spoken(text, wpm, tmp):
    """espeak-ng's speech without the pauses it puts around a sentence."""
    raw = os.path.join(tmp, "raw.wav")
    out = os.path.join(tmp, "speech.wav")
    run(["espeak-ng", "-v", "en-us", "-s", str(wpm), "-w", raw, text])
    run(["sox", "-R", raw, out, "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%",
         "reverse", "pad", f"{SPEAK_LEAD_MS / 1000:.3f}", "0"])
    return out


def speak(entry, tmp):
    text = entry.get("text") or entry["name"]
    room = max(entry["ms"] - SPEAK_TAIL_MS, 100)
    out = spoken(text, SPEAK_WPM, tmp)
    length = wav_ms(out)
    if length > room:
        # Too long for its slot: speak faster rather than cut words off.
        wpm = min(SPEAK_MAX_WPM, -(-SPEAK_WPM * int(length) // room))
        out = spoken(text, wpm, tmp)
    return out


def tone(entry, tmp):
    h = stable_hash(entry["name"])
    f1 = 220 + h % 660
    f2 = f1 * (2 if h & 1 else 0.5)
    d = entry["ms"] / 1000
    out = os.path.join(tmp, "tone.wav")
    run(["sox", "-R", "-n"] + FORMAT + [out, "synth", f"{min(d, 0.25):.3f}", "square", f"{f1}:{f2:.0f}",
                                        "gain", "-14", "fade", "q", "0.005", f"{min(d, 0.25):.3f}", "0.08"])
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


def loop(entry, tmp):
    """A bar of pulses: a whole number of beats so the loop repeats without a seam."""
    h = stable_hash(entry["name"])
    d = entry["ms"] / 1000
    beats = 4 if entry["ms"] < 1500 else 8
    pulse = beats / d
    f = 110 * (1 + h % 4)
    out = os.path.join(tmp, "loop.wav")
    run(["sox", "-R", "-n"] + FORMAT + [out, "synth", f"{d:.3f}", "sawtooth", f"{f}",
                                        "synth", f"{d:.3f}", "square", "amod", f"{pulse:.4f}",
                                        "lowpass", "1800", "gain", "-8"])
    return out


VOICES = {"speak": speak, "tone": tone, "chime": chime, "loop": loop}


def build_one(job):
    entry, out_dir, key = job
    name = entry["name"]
    with tempfile.TemporaryDirectory(dir=out_dir, prefix=".tmp-") as tmp:
        src = VOICES[entry.get("voice", "tone")](entry, tmp)
        part = os.path.join(tmp, "final.wav")
        finish(src, part, entry["ms"])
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
