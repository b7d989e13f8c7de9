#!/usr/bin/env bash
# Runs inside a virtual X display: starts the app's window with its trace and plays a plan on
# it with the real mouse, one line a step. The trace goes to $TRACE.
#   click X Y | down X Y | up X Y   the left button at stage point (X, Y): a click, a press, a
#                                    release (the pointer moves there first, so a release away
#                                    from the press is a drag)
#   upout                            a release below the window, off it
#   move X Y                         the pointer to stage point (X, Y), the button as it is
#   wait MS                          a pause between two pointer steps
#   await N LINE                     until the trace, times left out, holds LINE N times
#   shot FILE                        the window's picture as it is now, as an XWD file
# Usage: window_parity.sh BELTSIM TRACE PLAN STAGE_W STAGE_H
set -euo pipefail
bin=$1 trace=$2 plan=$3 stage_w=$4 stage_h=$5
limit=90  # seconds for each thing awaited; the machine may be loaded

SDL_AUDIODRIVER=dummy "$bin" --trace >"$trace" 2>"$trace.err" &
app=$!
trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT

await() {  # $1 times the line $2
  local t=0
  until (($(cut -d' ' -f2- "$trace" | grep -cxF -- "$2" || true) >= $1)); do
    kill -0 "$app" 2>/dev/null || { echo "the app exited before \"$2\" x$1" >&2; exit 1; }
    ((t++ < limit * 20)) || { echo "no \"$2\" x$1 in the trace within ${limit}s" >&2; exit 1; }
    sleep 0.05
  done
}

# shellcheck source-path=SCRIPTDIR source=window_x.sh
source "$(dirname "$0")/window_x.sh"

# Pointer steps gather into one xdotool call, so the waits between them are its own.
acts=()
act() {
  if ((${#acts[@]})); then xdotool "${acts[@]}"; fi
  acts=()
}
to() {  # the pointer to stage point ($1, $2)
  local px py
  read -r px py < <(pixel "$1" "$2")
  acts+=(mousemove --window "$window" "$px" "$py")
}
while read -r verb a b rest; do
  case $verb in
    click) to "$a" "$b"; acts+=(click 1) ;;
    down) to "$a" "$b"; acts+=(mousedown 1) ;;
    up) to "$a" "$b"; acts+=(mouseup 1) ;;
    move) to "$a" "$b" ;;
    upout) acts+=(mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT + 40))" mouseup 1) ;;
    wait) acts+=(sleep "$(awk -v ms="$a" 'BEGIN { print ms / 1000 }')") ;;
    await) act; await "$a" "$b${rest:+ $rest}" ;;
    shot) act; sleep 0.1; xwd -silent -id "$window" -out "$a" ;;  # a draw after the last step
    *) echo "bad plan line: $verb $a $b $rest" >&2; exit 2 ;;
  esac
done <"$plan"
act
sleep 0.5  # whatever the last step would still bring shows in the trace
