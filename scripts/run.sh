#!/usr/bin/env bash
# Sets everything up, builds, and opens the app's window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
exec ./build/beltsim "$@"
