# The Wine that the Windows tests run in: one of their own, kept with the libraries. Sourced by test.sh and by
# tools/steady; `start_wine` sets it up the first time, and starts its server.
cache=${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

start_wine() {
    # Without the 32-bit Wine its set-up ends in an error about the 32-bit folder, which 64-bit programs never use.
    [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1 || [ -f "$WINEPREFIX/system.reg" ]
    # Wine's server and services are started first and apart, or they would inherit, and hold open, the output of
    # the first test, and ctest would wait for them. The server lingers two minutes after its last program, and one
    # that another run started is shared as it stands.
    wineserver --persistent=120 2>/dev/null || true
    wineboot >/dev/null 2>&1 || true
}
