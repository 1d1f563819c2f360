# The Wine that the Windows tests run in: one of their own, kept with the libraries. Sourced by test.sh and by
# tools/steady, and by the tests that need a Wine of their own, which set WINEPREFIX before they call start_wine.
cache=${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# start_wine [SECONDS]: sets up the Wine of WINEPREFIX the first time, and starts its server, to linger SECONDS after
# its last program, or until it is killed.
start_wine() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        # Without the 32-bit Wine its set-up ends in an error about the 32-bit folder, which 64-bit programs never
        # use. The set-up starts a server that lingers a few seconds only, and writes the registry as it ends: it is
        # let end here, or it would shut down under the first programs, and take them with it.
        local said status=0
        said=$(mktemp)
        WINEDEBUG=-all,err+all wineboot --init >"$said" 2>&1 || status=$?
        wineserver --wait 2>/dev/null || true
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            echo "Wine could not be set up in $WINEPREFIX: wineboot --init ended with status $status, and said:" >&2
            sed 's/^/    /' "$said" >&2
            rm -f "$said"
            return 1
        fi
        rm -f "$said"
    fi
    # Wine's server and services are started first and apart, or they would inherit, and hold open, the output of
    # the first program. A server that another run started is shared as it stands: the server says so by ending
    # with status 2.
    local said status=0
    said=$(mktemp)
    wineserver "--persistent${1:+=$1}" >"$said" 2>&1 || status=$?
    if [ "$status" != 0 ] && [ "$status" != 2 ]; then
        echo "Wine's server for $WINEPREFIX did not start: it ended with status $status, and said:" >&2
        sed 's/^/    /' "$said" >&2
        rm -f "$said"
        return 1
    fi
    rm -f "$said"
    wineboot >/dev/null 2>&1 || true
}
