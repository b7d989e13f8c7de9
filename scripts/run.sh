#!/usr/bin/env bash
# Sets everything up, builds the app alone (no tests or benchmarks), and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default beltsim
exec ./build/beltsim "$@"
