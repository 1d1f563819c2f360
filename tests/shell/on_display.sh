#!/usr/bin/env bash
# Runs a command on a display of its own: on_display.sh WIDTHxHEIGHT COMMAND...
# The X server picks a free display number itself. Tests that start at once and each guess a free number may guess
# the same one, and one server then takes the other's socket: the other test's program cannot connect.
set -euo pipefail
size=$1
shift
coproc server { exec Xvfb -displayfd 1 -nolisten tcp -screen 0 "${size}x24" 2>/dev/null; }
trap 'kill $server_PID 2>/dev/null || true' EXIT
read -r number <&"${server[0]}" || { echo "The X server did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
