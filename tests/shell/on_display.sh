#!/usr/bin/env bash
# Runs a command on a display of its own: on_display.sh WIDTHxHEIGHT COMMAND...
# The X server picks a free display number itself, so that tests that start at once never guess the same one. It never
# resets: by default it does so whenever its last client leaves, dropping any client that is still connecting, and a
# test's xdotool that looks for the window and leaves as the program connects left the program without a display.
set -euo pipefail
# In a session of its own, with its display, its program and its servers: the kernel shares the processors out
# between sessions, and all of the real-program tests in ctest's one session would have, on a busy machine, no more of
# them than any one program of another session.
[ -n "${ON_DISPLAY_OWN_SESSION:-}" ] || ON_DISPLAY_OWN_SESSION=yes exec setsid --wait "$0" "$@"
size=$1
shift
coproc server { exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "${size}x24" 2>/dev/null; }
trap 'kill $server_PID 2>/dev/null || true' EXIT
read -r number <&"${server[0]}" || { echo "The X server did not start" >&2; exit 1; }
DISPLAY=:$number DISPLAY_SERVER_PID=$server_PID "$@"
