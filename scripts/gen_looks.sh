#!/usr/bin/env bash
# Regenerates every generated asset: the clip library, the art its looks name and the sound
# manifest. --check compares them with fresh ones instead (the Assets.InStepWithTheirGenerators test).
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/regenerate.py "$@"
