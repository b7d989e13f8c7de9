#!/usr/bin/env python3
"""Remakes every generated asset: the clip library, the art its looks name and the sound
manifest's entries.

    python3 scripts/regenerate.py           # rewrites the committed files in place
    python3 scripts/regenerate.py --check   # remakes them in a scratch folder and compares

--check exits 1 naming each committed file that differs from what its generator writes (a
hand edit, or a generator changed without rerunning it), each library file no generator
writes, and each generated file that is not committed.
"""
import argparse
import difflib
import pathlib
import subprocess
import sys
import tempfile

import libgen

# Each library generator and the files it writes into the library folder.
LIBRARY_GENERATORS = [
    ("gen_shell.py", ["shell.json"]),
    ("gen_desire_belt_library.py", ["desire_belt.json"]),
    ("gen_racks.py", ["racks.json", "rack_over.json"]),
    ("gen_menu.py", ["menu.json"]),
    ("gen_id_core.py", ["id_core.json"]),
    ("gen_weapons.py", ["weapons.json"]),
    ("gen_shell_popups.py", ["shell_popups.json"]),
    ("gen_vision_zillion.py", ["vision_zillion.json"]),
    ("gen_laser.py", ["laser.json"]),
]
COMMAND = "bash " + libgen.REGENERATE
SHOWN_LINES = 12  # of a difference, enough to see what changed


def run(script, *args):
    done = subprocess.run([sys.executable, str(libgen.SCRIPTS / script), *map(str, args)], capture_output=True,
                          text=True)
    if done.returncode != 0:
        sys.exit("scripts/%s failed:\n%s%s" % (script, done.stdout, done.stderr))


def generate(library, art, sounds):
    """Writes everything: the library into `library`, its art into `art`, the manifest into
    `sounds` (its names are the committed manifest's)."""
    for script, _ in LIBRARY_GENERATORS:
        run(script, "--out", library)
    run("gen_art.py", "--library", library, "--out", art)
    run("sound_names.py", "write", libgen.MANIFEST, "--out", sounds)


def shown(path):
    try:
        return str(path.relative_to(libgen.ROOT))
    except ValueError:
        return str(path)


def compare(committed, fresh, pattern, made_by):
    """Faults of the committed folder against a fresh one, for the files matching `pattern`."""
    faults = []
    have = {p.name for p in committed.glob(pattern)}
    made = {p.name for p in fresh.glob(pattern)}
    for name in sorted(have - made):
        faults.append("%s: no generator writes it; add it to one (see scripts/regenerate.py)"
                      % shown(committed / name))
    for name in sorted(made - have):
        faults.append("%s: missing; %s writes it: run %s" % (shown(committed / name), made_by(name), COMMAND))
    for name in sorted(have & made):
        old, new = (committed / name).read_bytes(), (fresh / name).read_bytes()
        if old == new:
            continue
        diff = list(difflib.unified_diff(old.decode("utf-8", "replace").splitlines(),
                                         new.decode("utf-8", "replace").splitlines(),
                                         "committed", made_by(name), n=1, lineterm=""))
        faults.append("%s differs from what %s writes (edit the script, not the file): run %s\n    %s"
                      % (shown(committed / name), made_by(name), COMMAND, "\n    ".join(diff[:SHOWN_LINES])))
    return faults


def check():
    writer = {name: "scripts/" + script for script, names in LIBRARY_GENERATORS for name in names}
    with tempfile.TemporaryDirectory(prefix="beltsim-regenerate-") as tmp:
        tmp = pathlib.Path(tmp)
        generate(tmp / "library", tmp / "art", tmp / "sounds")
        faults = (compare(libgen.LIBRARY, tmp / "library", "*.json", lambda n: writer.get(n, "a generator"))
                  + compare(libgen.ART, tmp / "art", "*.svg", lambda n: "scripts/gen_art.py")
                  + compare(libgen.MANIFEST.parent, tmp / "sounds", libgen.MANIFEST.name,
                            lambda n: "scripts/sound_names.py"))
    for fault in faults:
        print(fault)
    if not faults:
        print("every generated asset is in step with its generator")
    return 1 if faults else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    if ap.parse_args().check:
        return check()
    generate(libgen.LIBRARY, libgen.ART, libgen.MANIFEST.parent)
    print("regenerated %s, %s and %s" % (shown(libgen.LIBRARY), shown(libgen.ART), shown(libgen.MANIFEST)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
