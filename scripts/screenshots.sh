#!/usr/bin/env bash
# Remakes the README's pictures: docs/screens/NAME.txt is the headless script of docs/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
for script in docs/screens/*.txt; do
    name=$(basename "$script" .txt)
    build/beltsim --headless --script "$script" --screenshot "docs/$name.png" > /dev/null
done
