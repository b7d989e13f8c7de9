# shellcheck shell=bash
# Sourced by the real-window test scripts that start on the Desire screen, once the app is
# starting as $app with its trace going to $trace: gives them await, finds the window
# (window_x.sh) and taps PLAY as soon as the intro has run, returning once the Desire screen is
# up. Needs $limit, $stage_w, $stage_h, $play_x and $play_y too.
: "${app:?}" "${trace:?}" "${play_x:?}" "${play_y:?}"

await() {  # a trace line matching $1, within $2 seconds (default: the limit)
  local t=0 within=${2:-$limit}
  until grep -q -- "$1" "$trace"; do
    kill -0 "$app" 2>/dev/null || { echo "the app exited before \"$1\"" >&2; exit 1; }
    ((t++ < within * 10)) || { echo "no \"$1\" in the trace within ${within}s" >&2; exit 1; }
    sleep 0.1
  done
}

# shellcheck source-path=SCRIPTDIR source=window_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_x.sh"

await "playfrom playButton 84"  # the intro has run: the button is ready
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(pixel "$play_x" "$play_y") click 1
await "goto root 2"
