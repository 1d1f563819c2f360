# The Wine that the Windows tests run in: one of their own, kept with the libraries. Sourced by test.sh and by
# tools/steady; `start_wine` sets it up the first time, and starts its server.
cache=${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

start_wine() {
    mkdir -p "$cache"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        # Without the 32-bit Wine its set-up ends in an error about the 32-bit folder, which 64-bit programs never
        # use. The set-up starts a server that lingers a few seconds only, and writes the registry as it ends: it is
        # let end here, or it would shut down under the first tests, and take them with it.
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait 2>/dev/null || true
        [ -f "$WINEPREFIX/system.reg" ] || { echo "Wine could not be set up in $WINEPREFIX" >&2; return 1; }
    fi
    # Wine's server and services are started first and apart, or they would inherit, and hold open, the output of
    # the first test, and ctest would wait for them. The server lingers two minutes after its last program, and one
    # that another run started is shared as it stands.
    wineserver --persistent=120 2>/dev/null || true
    wineboot >/dev/null 2>&1 || true
}
