#!/usr/bin/env bash
# Runs a test program under Wine, as ctest does each Windows test: under_wine.sh PROGRAM ARGUMENTS...
#
# The program writes to a file, which is passed on as it grows, and never to ctest's own output: a server or service
# of Wine's that the program starts inherits its output, and would hold ctest's open, and the test with it, for as long
# as it runs. Wine's own error messages are kept apart, and shown when the test fails. A process that ends before its
# test's first line says so, with its exit status: nothing else would tell it from a test that failed. One that dies
# of a signal says where, from its core.
set -uo pipefail
. "$(dirname "$0")/cores.sh"
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT

# Errors only: Wine's notes of what it does not implement would drown them.
export WINEDEBUG=-all,err+all

# The program is named as it was before its working folder changed.
program=$1
shift
[ ! -e "$program" ] || program=$(realpath "$program")
keep_cores "$kept"
: >"$kept/wine"
# In a session of its own: the kernel shares the processors out between sessions, and the whole suite in ctest's one
# session would have no more of them than any one program of another session, however many tests it runs.
# With its addresses not randomized, or Wine may fail to start it, as tools/windows/wine.sh says.
setsid setarch --addr-no-randomize wine "$program" "$@" >"$kept/output" 2>&1 &
started=$!
# Wine's messages from before the process has a thread carry no thread's number.
tail -s 0.1 -n +1 -f --pid="$started" "$kept/output" |
    awk -v apart="$kept/wine" '/^([0-9a-f]+:)?err:/ { print >apart; fflush(apart); next } { print; fflush() }' &
passer=$!
wait "$started"
status=$?
wait "$passer" # tail passes on the last of it once the program has gone

if [ "$status" != 0 ]; then
    grep -q '^\[ RUN      \]' "$kept/output" ||
        echo "The test process under Wine ended before its test began, with exit status $status"
    if [ -s "$kept/wine" ]; then
        echo "Wine's error messages:"
        sed 's/^/    /' "$kept/wine"
    else
        echo "Wine gave no error message"
    fi
fi
# A status above 128 is the shell's word for a signal, or a Windows exit code that happens to be as high.
signal=
[ "$status" -le 128 ] || signal=$(kill -l $((status - 128)) 2>/dev/null) || signal=
[ -z "$signal" ] || echo "The test process ended with status $status, as one killed by signal $signal does"
# A core, of the test's own process or of one that it started, is kept with its folder when the test fails.
if tell_cores "$kept" "${signal:+died}" && [ "$status" != 0 ]; then
    trap - EXIT
fi
exit "$status"
