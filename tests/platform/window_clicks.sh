#!/usr/bin/env bash
# Runs inside a virtual X display: starts the app's window with its trace, taps PLAY once it is
# ready, then taps REVOLVE twice, 150 ms apart, on the same pixel. The trace goes to $TRACE.
# Usage: window_clicks.sh BELTSIM TRACE STAGE_W STAGE_H PLAY_X PLAY_Y REVOLVE_X REVOLVE_Y
set -euo pipefail
bin=$1 trace=$2 stage_w=$3 stage_h=$4 play_x=$5 play_y=$6 revolve_x=$7 revolve_y=$8
limit=90  # seconds for each thing awaited; the machine may be loaded

SDL_AUDIODRIVER=dummy "$bin" --trace >"$trace" 2>"$trace.err" &
app=$!
trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT

# shellcheck source-path=SCRIPTDIR source=window_play.sh
source "$(dirname "$0")/window_play.sh"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(pixel "$revolve_x" "$revolve_y") click 1 sleep 0.15 click 1
await "rotation areaDesireDriver 60"
await "rotation areaDesireDriver 240" 30  # lost taps never come, so no need to wait the limit
