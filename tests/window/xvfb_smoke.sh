#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed dravelin under a real X server, checks its window from outside and closes
# it as a user would; the program must then end by itself, successfully.
#   xvfb_smoke.sh CMAKE BUILD-DIR CLOSE-WINDOW-TOOL
set -eu
cmake=$1
build_dir=$2
close_window=$3
title='Obliczanie Dravelin'

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$prefix"
}
trap cleanup EXIT

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/dravelin" ] || fail "dravelin is not installed into bin/"

"$prefix/bin/dravelin" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
  fail "no window titled '$title' within 20 s"
[ -n "$window" ] || fail "no window titled '$title'"

info=$(xwininfo -id "$window")
echo "$info"
echo "$info" | grep -q "\"$title\"" || fail "the title is not '$title'"
echo "$info" | grep -Eq '^ *Width: 472$' || fail "the inner width is not 472"
echo "$info" | grep -Eq '^ *Height: 355$' || fail "the inner height is not 355"
# No window manager runs here to move the window from where the program put it.
echo "$info" | grep -Eq '^ *Absolute upper-left X: +132$' || fail "the window is not at x = 132"
echo "$info" | grep -Eq '^ *Absolute upper-left Y: +104$' || fail "the window is not at y = 104"

"$close_window" "$window" || fail "could not ask the window to close"
waited=0
while kill -0 "$pid" 2>/dev/null; do
  waited=$((waited + 1))
  [ "$waited" -le 100 ] || fail "dravelin still runs 10 s after its window was closed"
  sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "dravelin ended with status $status"
echo "dravelin opened its window and ended when it was closed"
