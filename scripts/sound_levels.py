#!/usr/bin/env python3
"""Measures generated sounds the way a listener meets them, from sox's own statistics.

  sound_levels.py MANIFEST DIR

Prints per kind the median RMS (dBFS), the loudest peak, how many files clip, the latest
first audible sample (ms) and, for loops, the step at the loop point against the largest
step inside the loop (above 1 is a click at every repeat) and its hardest edge: the largest
change of level between neighbouring 20 ms windows, around the loop point too, against the
loop's RMS (a note switched on or off gives about 1, a soft pad a small fraction).
"""
import json
import math
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import read_samples  # noqa: E402

# A sample at or above this is heard; below it is silence.
AUDIBLE_DBFS = -40.0


def sox_stat(path):
    res = subprocess.run(["sox", path, "-n", "stat"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True, check=True)
    out = {}
    for line in res.stderr.splitlines():
        key, _, value = line.partition(":")
        try:
            out[key.strip()] = float(value)
        except ValueError:
            pass
    return out


def db(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def hardest_edge(a, window=441):
    levels = [math.sqrt(sum(x * x for x in a[i:i + window]) / window)
              for i in range(0, len(a) - window + 1, window)]
    whole = math.sqrt(sum(x * x for x in a) / max(len(a), 1))
    if len(levels) < 2 or whole == 0:
        return 0.0
    return max(abs(levels[i] - levels[i - 1]) for i in range(len(levels))) / whole


def measure(path):
    st = sox_stat(path)
    a = read_samples(path)
    audible = 32768 * 10 ** (AUDIBLE_DBFS / 20)
    first = next((i for i, x in enumerate(a) if abs(x) >= audible), len(a))
    inner = max((abs(a[i + 1] - a[i]) for i in range(len(a) - 1)), default=0)
    return {"rms": db(st["RMS     amplitude"]),
            "peak": db(max(st["Maximum amplitude"], -st["Minimum amplitude"])),
            "clips": sum(1 for x in a if x in (32767, -32768)),
            "lead_ms": first * 1000 / 22050,
            "seam": abs(a[0] - a[-1]) / max(inner, 1),
            "edge": hardest_edge(a)}


def main():
    manifest, folder = sys.argv[1], sys.argv[2]
    with open(manifest, encoding="utf-8") as f:
        entries = json.load(f)["sounds"]
    kinds = {}
    for e in entries:
        kinds.setdefault(e.get("voice", "tone"), []).append(measure(os.path.join(folder, e["name"] + ".wav")))
    print(f"{'kind':6} {'files':>5} {'median RMS':>10} {'max peak':>8} {'clipping':>8} {'max lead ms':>11} "
          f"{'max seam':>8} {'max edge':>8}")
    for kind in ("speak", "chime", "tone", "loop"):
        m = kinds.get(kind, [])
        if not m:
            continue
        seam = (f"{max(x['seam'] for x in m):8.2f} {max(x['edge'] for x in m):8.2f}" if kind == "loop"
                else "")
        print(f"{kind:6} {len(m):5} {statistics.median(x['rms'] for x in m):10.1f} "
              f"{max(x['peak'] for x in m):8.1f} {sum(1 for x in m if x['clips']):8} "
              f"{max(x['lead_ms'] for x in m):11.1f} {seam}")


if __name__ == "__main__":
    main()
