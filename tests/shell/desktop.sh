# What the tests of the real program share; sourced. They wait for what they need, a window mapped and named, the
# focus in it, the program at rest, and never for a fixed time: on a busy machine anything may take longer.

windows() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; } # Wine shows the Linux root as drive Z:

# within TENTHS COMMAND...: waits up to TENTHS tenths of a second for the command to succeed.
within() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# visible_windows TITLE: the visible windows whose names match. Wine makes windows of its own that are gone a moment
# later (an input method's, a graphics probe's), and xdotool abandons a search with an X error when a window goes
# between being listed and being looked at: such a search is made again.
visible_windows() {
    local said
    while said=$(xdotool search --onlyvisible --name "$1" 2>&1) || true; [[ $said == *"X Error"* ]]; do :; done
    grep -E '^[0-9]+$' <<<"$said" || true
}

shown() { [ -n "$(visible_windows "$1")" ]; }
gone() { ! shown "$1"; }

# turn_to TITLE: waits for a visible window so named, gives it the focus and waits for the program to rest. Sets
# `window`, and `pid`, the process that owns the window: under Wine not the one that the test started.
turn_to() { find_window "$1" give; }

# comes_to TITLE: the same for a window that the program gives the focus itself, as it does a message.
comes_to() { find_window "$1" wait; }

find_window() {
    for _ in $(seq 600); do
        window=$(visible_windows "$1" | head -n 1)
        # The window may go again before it is asked about, or focused.
        if [ -n "$window" ] && pid=$(xdotool getwindowpid "$window" 2>/dev/null) &&
            { [ "$2" = wait ] || timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null; } &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; then
            rest
            return
        fi
        sleep 0.1
    done
    echo "No window $1 came and took the focus" >&2
    return 1
}

# rest: waits until the program has stopped working and waits for the user: asleep, and using no time. A key pressed
# as one window gives way to the next may reach neither.
rest() {
    local before after
    for _ in $(seq 600); do
        before=$(cut -d ' ' -f 3,14,15 "/proc/$pid/stat")
        sleep 0.2
        after=$(cut -d ' ' -f 3,14,15 "/proc/$pid/stat")
        [ "$before" = "$after" ] && [ "${after%% *}" = S ] && return 0
    done
    echo "The program never came to rest" >&2
    return 1
}
