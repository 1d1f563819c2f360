#!/usr/bin/env bash
# Starts the built program on a real display, logs in with real keystrokes, enters a region and quits.
# Run on a display of its own (on_display.sh) with the program's path; --wine before it runs the Windows program under Wine.
set -euo pipefail
. "$(dirname "$0")/desktop.sh"

folder=$(mktemp -d)
if [ "$1" = --wine ]; then
    on_wine_desktop "zemra$$" 1024x768 "$2"
    ZEMRA_ROOT=$(windows "$folder")
    export ZEMRA_ROOT
else
    program=("$1")
    export ZEMRA_ROOT=$folder QT_QPA_PLATFORM=xcb
fi
mkdir "$folder/ZEMRA"
printf '[installation]\nhead_office=true\n' >"$folder/ZEMRA/zemra.ini"

# Without a display the program says so plainly, rather than aborting with Qt's advice to reinstall. Windows always
# has its desktop, and there the program makes no such check.
if [ "$1" != --wine ]; then
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" 2>&1) || status=$?
    if [ "$status" = 0 ] ||
        [ "$said" != "ZEMRA is a desktop program and there is no display. Start it from a graphical desktop." ]; then
        echo "Without a display the program ended with status $status, and said: $said" >&2
        exit 1
    fi
fi

start_program timeout 120 "${program[@]}"
trap 'kill $running 2>/dev/null; rm -rf "$folder"' EXIT

turn_to '^ZEMRA$'
trap 'kill $running $pid 2>/dev/null; rm -rf "$folder"' EXIT

# The keys are typed blind and fast, as a practised clerk would: none may be lost between one form and the next.
xdotool type $'knob\rqh47tz\r\r'
xdotool key Return Return
xdotool type $'r1\rnorth\r\r'
within 300 grep -q 'R1NORTH' "$folder/ZEMRA/tbregion.dbf"

# Wine's desktop ends once the program has ended, but does not pass on how.
xdotool key alt+q
wait $running
trap 'rm -rf "$folder"' EXIT
