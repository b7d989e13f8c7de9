#!/usr/bin/env bash
# Runs inside a virtual X display: starts the app's window with its trace read by a reader that
# takes the first line and goes, then checks that the window runs on and said so once.
# Usage: window_trace_reader.sh BELTSIM ERRORS
set -euo pipefail
bin=$1 errors=$2
limit=90  # seconds for each thing awaited; the machine may be loaded
line="the trace can no longer be written"

SDL_AUDIODRIVER=dummy "$bin" --trace 2>"$errors" > >(head -1 >/dev/null) &
app=$!
trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT

window=$(timeout "$limit" xdotool search --sync --name '^beltsim$' | head -1) || true
[ -n "$window" ] || { echo "no beltsim window came up within ${limit}s" >&2; exit 1; }
t=0
until grep -q "$line" "$errors"; do
  kill -0 "$app" 2>/dev/null || { echo "the app ended when its trace reader went away" >&2; exit 1; }
  ((t++ < limit * 10)) || { echo "the app never said its trace was gone" >&2; exit 1; }
  sleep 0.1
done
# The intro and the first probe write many more lines: the window lives through them.
sleep 6
kill -0 "$app" 2>/dev/null || { echo "the app ended after its trace reader went away" >&2; exit 1; }
n=$(grep -c "$line" "$errors")
[ "$n" -eq 1 ] || { echo "the app said so $n times" >&2; exit 1; }
kill "$app"
wait "$app" || true
trap - EXIT
echo ok
