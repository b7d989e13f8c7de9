#!/usr/bin/env python3
"""Measures generated sounds the way a listener meets them.

  sound_levels.py MANIFEST DIR [--worst N]

Per kind: the median gated level (dBFS: the mean power of the 20 ms windows that sound, as
integrated loudness gates it, so a call's silence does not lower it), the narrowest span that
holds 95 % of the files' gated levels, the loudest peak, how many files clip, the latest first
audible sample (ms), the largest step at the start (the mean of the first 20 ms against full
scale: a thump), and, for loops, the step at the loop point against the largest step inside
the loop (above 1 is a click at every repeat) and the hardest edge (the largest change of level
between neighbouring 20 ms windows against the loop's RMS).

Then the call-over-loop margin (median call over median loop, gated), the effects whose last
30 ms ring loudest against their peak, and the dead-air list: calls ending on more than 300 ms
of silence, which a chain plays as a gap before its next step.
"""
import argparse
import json
import math
import multiprocessing
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import RATE, gated_db, read_samples  # noqa: E402

# A sample at or above this is heard; below it is silence.
AUDIBLE_DBFS = -40.0
WINDOW = RATE // 50
TAIL_WINDOW = RATE * 30 // 1000
START_WINDOW = RATE // 50
DEAD_AIR_MS = 300


def db(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def hardest_edge(a, window=WINDOW):
    levels = [math.sqrt(sum(x * x for x in a[i:i + window]) / window)
              for i in range(0, len(a) - window + 1, window)]
    whole = math.sqrt(sum(x * x for x in a) / max(len(a), 1))
    if len(levels) < 2 or whole == 0:
        return 0.0
    return max(abs(levels[i] - levels[i - 1]) for i in range(len(levels))) / whole


def measure(path):
    a = read_samples(path)
    audible = 32768 * 10 ** (AUDIBLE_DBFS / 20)
    first = next((i for i, x in enumerate(a) if abs(x) >= audible), len(a))
    last = next((i for i in range(len(a) - 1, -1, -1) if abs(a[i]) >= audible), -1)
    peak = max((abs(x) for x in a), default=0)
    inner = max((abs(a[i + 1] - a[i]) for i in range(len(a) - 1)), default=0)
    start = a[:START_WINDOW]
    return {"level": gated_db(a),
            "peak": db(peak / 32768),
            "clips": sum(1 for x in a if x in (32767, -32768)),
            "lead_ms": first * 1000 / RATE,
            "dc": abs(sum(start)) / max(len(start), 1) / 32768,
            "tail_db": db(max((abs(x) for x in a[-TAIL_WINDOW:]), default=0) / max(peak, 1)),
            "silent_end_ms": (len(a) - 1 - last) * 1000 / RATE,
            "seam": abs(a[0] - a[-1]) / max(inner, 1),
            "edge": hardest_edge(a)}


def span95(values):
    """The narrowest range of values that holds 95 % of them."""
    v = sorted(values)
    k = max(1, math.ceil(0.95 * len(v)))
    return min(v[i + k - 1] - v[i] for i in range(len(v) - k + 1))


def tail_text(tail_db):
    return "silent" if tail_db < -120 else f"{tail_db:.1f} dB"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("manifest")
    ap.add_argument("folder")
    ap.add_argument("--worst", type=int, default=5)
    args = ap.parse_args()
    with open(args.manifest, encoding="utf-8") as f:
        entries = json.load(f)["sounds"]
    with multiprocessing.Pool() as pool:
        found = pool.map(measure, [os.path.join(args.folder, e["name"] + ".wav") for e in entries], chunksize=8)
    kinds = {}
    for e, m in zip(entries, found):
        m["entry"] = e
        kinds.setdefault(e.get("voice", "tone"), []).append(m)

    print(f"{'kind':6} {'files':>5} {'gated dBFS':>10} {'95% span':>8} {'max peak':>8} {'clipping':>8} "
          f"{'max lead ms':>11} {'max start':>9} {'max seam':>8} {'max edge':>8}")
    for kind in ("speak", "chime", "tone", "loop"):
        m = kinds.get(kind, [])
        if not m:
            continue
        seam = (f"{max(x['seam'] for x in m):8.2f} {max(x['edge'] for x in m):8.2f}" if kind == "loop" else "")
        print(f"{kind:6} {len(m):5} {statistics.median(x['level'] for x in m):10.1f} "
              f"{span95([x['level'] for x in m]):8.1f} {max(x['peak'] for x in m):8.1f} "
              f"{sum(1 for x in m if x['clips']):8} {max(x['lead_ms'] for x in m):11.1f} "
              f"{max(x['dc'] for x in m):9.3f} {seam}")

    calls, loops = kinds.get("speak", []), kinds.get("loop", [])
    if calls and loops:
        print(f"\ncall over loop: {statistics.median(x['level'] for x in calls) - statistics.median(x['level'] for x in loops):+.1f} dB"
              f" (median gated call over median loop)")

    effects = sorted(kinds.get("chime", []) + kinds.get("tone", []), key=lambda x: -x["tail_db"])
    if effects:
        ringing = sum(1 for x in effects if x["tail_db"] > -30)
        print(f"\neffects still ringing in their last 30 ms (over -30 dB of peak): {ringing} of {len(effects)}, "
              f"median {tail_text(statistics.median(x['tail_db'] for x in effects))}; worst:")
        for x in effects[:args.worst]:
            print(f"  {tail_text(x['tail_db']):>9}  {x['entry']['name']}")

    dead = sorted((x for x in calls if x["silent_end_ms"] > DEAD_AIR_MS), key=lambda x: -x["silent_end_ms"])
    print(f"\ndead air: {len(dead)} of {len(calls)} calls end on over {DEAD_AIR_MS} ms of silence "
          f"(the longest silent end {max((x['silent_end_ms'] for x in calls), default=0):.0f} ms, the median "
          f"{statistics.median(x['silent_end_ms'] for x in calls) if calls else 0:.0f} ms)" + (":" if dead else ""))
    for x in dead[:args.worst]:
        print(f"  {x['silent_end_ms']:5.0f} ms  {x['entry']['name']} \"{x['entry'].get('text', '')}\"")


if __name__ == "__main__":
    main()
