#!/usr/bin/env bash
# Runs inside a virtual X display: starts the app's window with its trace, taps PLAY once it is
# ready, then one of:
#   stall  stops the app (as a long draw holds its loop), clicks REVOLVE twice 150 ms apart while
#          it is stopped, and lets it go on: the X server holds both clicks for it;
#   idle   once the window has drawn nothing for a while, moves the pointer over the stage for
#          a second and prints how many frames were drawn meanwhile.
# The trace goes to $TRACE, standard error to $TRACE.err.
# Usage: window_faults.sh stall|idle BELTSIM TRACE STAGE_W STAGE_H PLAY_X PLAY_Y REVOLVE_X REVOLVE_Y
set -euo pipefail
mode=$1 bin=$2 trace=$3 stage_w=$4 stage_h=$5 play_x=$6 play_y=$7 revolve_x=$8 revolve_y=$9
limit=90  # seconds for each thing awaited; the machine may be loaded

SDL_AUDIODRIVER=dummy BELTSIM_LOG_DRAWS=1 "$bin" --trace >"$trace" 2>"$trace.err" &
app=$!
trap 'kill -CONT "$app" 2>/dev/null || true; kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT

draws() { grep -c "frame drawn at" "$trace.err" || true; }

# shellcheck source-path=SCRIPTDIR source=window_play.sh
source "$(dirname "$0")/window_play.sh"
await "end desrireDriverSound"

case $mode in
stall)
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(pixel "$revolve_x" "$revolve_y")
  sleep 0.3
  kill -STOP "$app"
  xdotool click 1 sleep 0.15 click 1 sleep 0.5
  kill -CONT "$app"
  await "rotation areaDesireDriver 60"
  await "rotation areaDesireDriver 240" 30  # lost taps never come, so no need to wait the limit
  ;;
idle)
  # Quiet first: no frame drawn for a whole second, within the limit.
  t=0
  while :; do
    before=$(draws)
    sleep 1
    [ "$(draws)" = "$before" ] && break
    ((t++ < limit)) || { echo "the window never stopped drawing" >&2; exit 1; }
  done
  # Thirty moves in a second, over bare stage, the belt and the controls.
  for i in $(seq 0 29); do
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(pixel $((40 + i * 40)) $((100 + (i % 6) * 100)))
    sleep 0.033
  done
  sleep 0.2
  echo "drawn while the pointer moved: $(($(draws) - before))"
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac
