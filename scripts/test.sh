#!/usr/bin/env bash
# Sets everything up, builds the app, then builds and runs every test under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
bash scripts/build.sh asan
ctest --preset asan
