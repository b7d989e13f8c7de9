#!/usr/bin/env bash
# Regenerates every library file and the art its looks name.
set -euo pipefail
cd "$(dirname "$0")/.."
for g in scripts/gen_desire_belt_library.py scripts/gen_id_core.py scripts/gen_laser.py scripts/gen_menu.py \
         scripts/gen_racks.py scripts/gen_shell_popups.py scripts/gen_vision_zillion.py scripts/gen_weapons.py; do
    python3 "$g"
done
python3 scripts/art_looks.py assets/library/shell.json
python3 scripts/gen_art.py
