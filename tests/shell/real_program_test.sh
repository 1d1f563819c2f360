#!/usr/bin/env bash
# Starts the built program on a real display, logs in with real keystrokes, enters a region and quits.
# Run under xvfb-run with the program's path.
set -euo pipefail

ZEMRA_ROOT=$(mktemp -d)
export ZEMRA_ROOT QT_QPA_PLATFORM=xcb
mkdir "$ZEMRA_ROOT/ZEMRA"
printf '[installation]\nhead_office=true\n' >"$ZEMRA_ROOT/ZEMRA/zemra.ini"

# Without a display the program says so plainly, rather than aborting with Qt's advice to reinstall.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1) && exit 1
[ "$said" = "ZEMRA is a desktop program and there is no display. Start it from a graphical desktop." ]

timeout 120 "$1" &
program=$!
trap 'kill $program 2>/dev/null; rm -rf "$ZEMRA_ROOT"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ZEMRA$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1

# The keys are typed blind and fast, as a practised clerk would: none may be lost between one form and the next.
xdotool type $'knob\rqh47tz\r\r'
xdotool key Return Return
xdotool type $'r1\rnorth\r\r'
for _ in $(seq 300); do
    grep -q 'R1NORTH' "$ZEMRA_ROOT/ZEMRA/tbregion.dbf" && break
    sleep 0.1
done
grep -q 'R1NORTH' "$ZEMRA_ROOT/ZEMRA/tbregion.dbf"

xdotool key alt+q
wait $program
trap 'rm -rf "$ZEMRA_ROOT"' EXIT
