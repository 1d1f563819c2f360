#!/usr/bin/env bash
# Runs a test program under Wine, as ctest does each Windows test: under_wine.sh PROGRAM ARGUMENTS...
#
# The program writes to a file, which is passed on as it grows, and never to ctest's own output: a server or service
# of Wine's that the program starts inherits its output, and would hold ctest's open, and the test with it, for as long
# as it runs. Wine's own error messages are kept apart, and shown when the test fails. A process that ends before its
# test's first line says so, with its exit status: nothing else would tell it from a test that failed.
set -uo pipefail
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT

# Errors only: Wine's notes of what it does not implement would drown them.
export WINEDEBUG=-all,err+all

# run: runs the program once; `status` is how it ended.
run() {
    # Emptied before the program and the passing on start, so that a second start shows nothing of the first.
    : >"$kept/wine"
    : >"$kept/output"
    # In a session of its own: the kernel shares the processors out between sessions, and the whole suite in ctest's
    # one session would have no more of them than any one program of another session, however many tests it runs.
    setsid wine "$@" >>"$kept/output" 2>&1 &
    local program=$! passer
    # Wine's messages from before the process has a thread carry no thread's number.
    tail -s 0.1 -n +1 -f --pid="$program" "$kept/output" |
        awk -v apart="$kept/wine" '/^([0-9a-f]+:)?err:/ { print >apart; fflush(apart); next } { print; fflush() }' &
    passer=$!
    wait "$program"
    status=$?
    wait "$passer" # tail passes on the last of it once the program has gone
}
began() { grep -q '^\[ RUN      \]' "$kept/output"; }

run "$@"
# Now and then Wine fails to start a process at all: the fixed address of the data that it shares with every process
# is taken already. The process ends before its test's first line, and only then is it started again, once.
if [ "$status" != 0 ] && ! began && grep -q 'failed to map the shared user data' "$kept/wine"; then
    echo "Repeated under Wine: the process ended before its test began, with exit status $status, and Wine said:"
    sed 's/^/    /' "$kept/wine"
    run "$@"
fi

if [ "$status" != 0 ]; then
    began || echo "The test process under Wine ended before its test began, with exit status $status"
    if [ -s "$kept/wine" ]; then
        echo "Wine's error messages:"
        sed 's/^/    /' "$kept/wine"
    else
        echo "Wine gave no error message"
    fi
fi
exit "$status"
