#!/usr/bin/env bash
# Runs a command on a display of its own: on_display.sh WIDTHxHEIGHT COMMAND...
# The X server picks a free display number itself, so that tests that start at once never guess the same one. It never
# resets: by default it does so whenever its last client leaves, dropping any client that is still connecting, and a
# test's xdotool that looks for the window and leaves as the program connects left the program without a display.
set -euo pipefail
size=$1
shift
coproc server { exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "${size}x24" 2>/dev/null; }
trap 'kill $server_PID 2>/dev/null || true' EXIT
read -r number <&"${server[0]}" || { echo "The X server did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
