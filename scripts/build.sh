#!/usr/bin/env bash
# Configures and builds one preset (default: the app in build/beltsim), all of it or one target.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
target="${2:-}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" ${target:+--target "$target"}
