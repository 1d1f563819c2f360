#!/usr/bin/env bash
# Runs a test program under Wine, as ctest does each Windows test: under_wine.sh PROGRAM ARGUMENTS...
# Wine's own error messages are kept apart from the test's output, and shown when the test fails. A process that ends
# before its test's first line says so, with its exit status: nothing else would tell it from a test that failed.
set -uo pipefail
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT

# Errors only: Wine's notes of what it does not implement would drown them.
export WINEDEBUG=-all,err+all
exec 3> >(awk -v apart="$kept/wine" '/^[0-9a-f]+:err:/ { print >apart; fflush(apart); next }
    { print >"/dev/stderr"; fflush("/dev/stderr") }')
sorter=$!
wine "$@" 2>&3 | tee "$kept/output"
status=${PIPESTATUS[0]}
exec 3>&-
wait "$sorter" # for the last of the test's messages

if [ "$status" != 0 ]; then
    if ! grep -q '^\[ RUN      \]' "$kept/output"; then
        echo "The test process under Wine ended before its test began, with exit status $status" >&2
    fi
    if [ -s "$kept/wine" ]; then
        echo "Wine's error messages:" >&2
        sed 's/^/    /' "$kept/wine" >&2
    else
        echo "Wine gave no error message" >&2
    fi
fi
exit "$status"
