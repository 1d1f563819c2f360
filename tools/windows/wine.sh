# The Wine that the Windows tests run in: one of their own, kept with the libraries. Sourced by test.sh and by
# tools/steady, and by the tests that need a Wine of their own, which set WINEPREFIX before they call start_wine.
cache=${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Every process under Wine starts with its addresses not randomized. Debian's Wine runs without the preloader that
# keeps Wine's fixed addresses free before anything else is mapped: with addresses randomized, the kernel now and then
# puts the loader's heap over the data that Wine shares with every process, at 0x7ffe0000, and Wine cannot start the
# process ("failed to map the shared user data"). Without, the heap lies just after the loader. Whatever a process
# starts inherits this: Wine's services inherit it from the step that starts them, a test's programs from the test.
fixed_addresses=(setarch --addr-no-randomize)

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
        WINEDEBUG=-all,err+all "${fixed_addresses[@]}" wineboot --init >"$said" 2>&1 || status=$?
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
    wine_step "Wine's server for $WINEPREFIX did not start" 2 wineserver "--persistent${1:+=$1}" &&
        wine_step "Wine's services for $WINEPREFIX did not start" 0 wineboot
}

# wine_step WHAT ALSO COMMAND...: runs a step of Wine's start that succeeds with status 0 or ALSO; else says WHAT, with
# the status and what the step said.
wine_step() {
    local what=$1 also=$2 said status=0
    shift 2
    said=$(mktemp)
    "${fixed_addresses[@]}" "$@" >"$said" 2>&1 || status=$?
    if [ "$status" != 0 ] && [ "$status" != "$also" ]; then
        echo "$what: \`$*\` ended with status $status, and said:" >&2
        sed 's/^/    /' "$said" >&2
        rm -f "$said"
        return 1
    fi
    rm -f "$said"
}
