# shellcheck shell=bash
# Sourced by the real-window test scripts once the app is starting: finds its window and turns
# stage points into window pixels. Needs $limit, $stage_w and $stage_h; sets $window and its
# geometry ($X, $Y, $WIDTH, $HEIGHT).
: "${limit:?}" "${stage_w:?}" "${stage_h:?}"
window=$(timeout "$limit" xdotool search --sync --name '^beltsim$' | head -1) || true
[ -n "$window" ] || { echo "no beltsim window came up within ${limit}s" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# Stage point to window pixel, through the letterbox fit of the stage into the window.
pixel() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v sw="$stage_w" -v sh="$stage_h" -v x="$1" -v y="$2" 'BEGIN {
    s = w / sw < h / sh ? w / sw : h / sh
    printf "%d %d\n", int(x * s + (w - sw * s) / 2), int(y * s + (h - sh * s) / 2) }'
}
