# What the tests of the real program share; sourced. They wait for what they need, a window mapped and named, the
# focus in it, the program at rest, and never for a fixed time: on a busy machine anything may take longer.
#
# A red run must be enough to find its cause. Under set -e a step that fails would end the script without a word: it
# says which step failed and how. A wait for the program says, when it is in vain, what the test saw: whether the
# program still runs or how it ended, the windows on the display, and where the focus is.

. "$(dirname "${BASH_SOURCE[0]}")/cores.sh"

set -E
trap 'step_failed $? "$BASH_COMMAND" "$LINENO"' ERR
step_failed() {
    # A function that fails fails its caller too: the first, innermost, report says it all.
    [ -z "${failure_told:-}" ] || return 0
    failure_told=yes
    local where="${BASH_SOURCE[1]##*/}, line $3" depth
    for ((depth = 1; depth < ${#FUNCNAME[@]} - 1; depth++)); do
        where+=", in ${FUNCNAME[depth]} called from ${BASH_SOURCE[depth + 1]##*/}, line ${BASH_LINENO[depth]}"
    done
    echo "$where: \`$2\` failed with status $1" >&2
    program_output >&2
    [ -z "${program_said:-}" ] || tell_cores "$folder" >&2 || true
}

windows() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; } # Wine shows the Linux root as drive Z:

# on_wine_desktop NAME SIZE PROGRAM: sets `program`, the Windows program under Wine on a desktop of its own, NAME, of
# SIZE (WIDTHxHEIGHT). A Wine desktop is shared by every program of the Wine, and draws on the display of the program
# that opened it, or on none. Wine hands the program no QT_* variable. Wine's errors, and not its notes of what it does
# not implement, are among what the program says.
on_wine_desktop() {
    wine_desktop=$1
    keyboard_window=$(dirname "$3")/keyboard_window.exe
    program=(env WINEDEBUG=-all,err+all wine explorer "/desktop=$1,$2" "$(windows "$3")" -platform windows)
}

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

# quietly COMMAND...: a step whose output matters only when it fails, and is shown then. Wine's notes of what it
# does not implement are left out.
quietly() {
    local said status=0
    said=$(mktemp)
    "$@" >"$said" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        echo "\`$*\` failed with status $status, and said:" >&2
        grep -v ':fixme:' "$said" | sed 's/^/    /' >&2
    fi
    rm -f "$said"
    return "$status"
}

# start_program COMMAND...: starts the program in the background as `running`, the process that the waits below
# watch: they end as soon as it has ended. Under Wine it is Wine's desktop, which ends with the program. What it says
# goes to a file in the test's `folder`, shown when the test fails: a service of Wine's that it starts inherits its
# output, and would hold the test's own open, so that the test would not end before the service. It works in the
# folder, where it leaves a core if it dies of a signal.
start_program() {
    program_said=$folder/said-by-program
    keep_cores "$folder"
    "$@" >"$program_said" 2>&1 &
    running=$!
    started_as="$*"
}

# What the program has said, if anything; once.
program_output() {
    [ -s "${program_said:-}" ] && [ -z "${program_output_shown:-}" ] || return 0
    program_output_shown=yes
    echo "The program said:"
    tail -n 40 "$program_said" | sed 's/^/    /'
}

# The state of a process as /proc gives it (R, S, Z...), or nothing once it is gone.
state_of() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    echo "${stat%% *}"
}
runs() { local state; state=$(state_of "$1") && [ -n "$state" ] && [ "$state" != Z ]; }
ended() { [ -n "${running:-}" ] && ! runs "$running"; }

# How the started process ended, once it has: its status is taken only once.
how_it_ended() {
    if [ -z "${ending:-}" ]; then
        local status=0
        wait "$running" 2>/dev/null || status=$?
        if [ "$status" = 124 ]; then
            ending="was stopped by its time limit"
        elif [ "$status" -gt 128 ]; then
            ending="was killed by signal $(kill -l $((status - 128)))"
        else
            ending="ended with status $status"
        fi
    fi
    echo "$ending"
}

# describe PROCESS: its name and state.
describe() {
    local name
    name=$(cat "/proc/$1/comm" 2>/dev/null) || name=
    if runs "$1"; then
        echo "process $1 ($name) still runs, state $(state_of "$1")"
    else
        echo "process $1 has ended"
    fi
}

geometry_of() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9-]+$')"
    echo "${WIDTH:-?} x ${HEIGHT:-?} at ${X:-?}, ${Y:-?}"
}
owner_of() {
    local owner
    if owner=$(xdotool getwindowpid "$1" 2>/dev/null); then describe "$owner"; else echo "no known process"; fi
}

# report WHAT: says what went wrong and what the test saw.
report() {
    local listed=() each name focus
    {
        echo "$1"
        if [ -n "${running:-}" ]; then
            if runs "$running"; then
                echo "The program that the test started ($started_as) still runs, state $(state_of "$running")"
            else
                echo "The program that the test started ($started_as) $(how_it_ended)"
            fi
        fi
        [ -z "${pid:-}" ] || [ "$pid" = "${running:-}" ] || echo "The program's window belongs to $(describe "$pid")"
        mapfile -t listed < <(visible_windows '')
        echo "Windows on display $DISPLAY: ${#listed[@]}"
        for each in "${listed[@]}"; do
            name=$(xdotool getwindowname "$each" 2>/dev/null) || name="(gone)"
            echo "    $each \"$name\", $(geometry_of "$each"), of $(owner_of "$each")"
        done
        focus=$(xdotool getwindowfocus 2>/dev/null) || focus=
        if [ -z "$focus" ]; then
            echo "No window holds the focus"
        else
            echo "The focus is in window $focus \"$(xdotool getwindowname "$focus" 2>/dev/null || true)\""
        fi
        [ -z "${wine_desktop:-}" ] || echo "Windows has in the foreground: \"$(keyboard_window_of_wine || true)\""
        program_output
        [ -z "${program_said:-}" ] || tell_cores "$folder" || true
    } >&2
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
        if ended; then
            report "The program ended before a window $1 came and took the focus"
            return 1
        fi
        window=$(visible_windows "$1" | head -n 1)
        # The window may go again before it is asked about, or focused.
        if [ -n "$window" ] && pid=$(xdotool getwindowpid "$window" 2>/dev/null) &&
            { [ "$2" = wait ] || timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null; } &&
            has_keyboard "$window" "$1"; then
            rest
            return
        fi
        sleep 0.1
    done
    report "No window $1 came and took the focus within a minute"
    return 1
}

# has_keyboard WINDOW TITLE: the window holds the X focus. On a Wine desktop the desktop's own window may hold it
# instead, passing each key on to the window that Windows has in the foreground, as Wine does when it has not moved
# the X focus with the keyboard: then Windows says which window that is.
has_keyboard() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focus" = "$1" ] && return 0
    [ -n "${wine_desktop:-}" ] && [ "$(xdotool getwindowname "$focus" 2>/dev/null)" = "$wine_desktop - Wine desktop" ] &&
        [[ $(keyboard_window_of_wine) =~ $2 ]]
}

# The title of the window that Windows has in the foreground on the program's Wine desktop.
keyboard_window_of_wine() {
    timeout 30 wine "$keyboard_window" "$wine_desktop" 2>/dev/null | tr -d '\r'
}

# The program's state and the time it has used.
work_of() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r -a stat <<<"${stat##*) }"
    echo "${stat[0]} ${stat[11]} ${stat[12]}"
}

# wine_server_of_test: after start_wine, for a test with a Wine of its own: `wine_server`, its server, which then
# comes to rest with the program. The server works in a folder named for the device and inode of WINEPREFIX.
wine_server_of_test() {
    local device inode each
    read -r device inode < <(stat -c '%d %i' "$WINEPREFIX")
    for each in /proc/[0-9]*; do
        if [[ $(readlink "$each/cwd" 2>/dev/null) == */server-$(printf '%x-%x' "$device" "$inode") ]]; then
            wine_server=${each#/proc/}
            return
        fi
    done
    report "Wine's server for $WINEPREFIX was not found"
    return 1
}

# rest: waits until the program has stopped working and waits for the user: asleep, and using no time. A key pressed
# as one window gives way to the next may reach neither. The program asleep may still be working, waiting for its X
# server or its Wine server to answer: on a busy machine they may wait their turn for a while. So they must be at
# rest too: the display's server, which is the test's own, and the Wine server when it is the test's own; one shared
# by other tests is never at rest for long.
rest() {
    local before after watched=("$pid" ${DISPLAY_SERVER_PID:+"$DISPLAY_SERVER_PID"} ${wine_server:+"$wine_server"}) state
    for _ in $(seq 600); do
        before=$(work_of_all "${watched[@]}") || break
        [[ $before != *Z* ]] || break
        sleep 0.2
        after=$(work_of_all "${watched[@]}") || break
        if [ "$before" = "$after" ]; then
            for state in $(cut -d ' ' -f 2 <<<"$after"); do [ "$state" = S ] || continue 2; done
            return 0
        fi
    done
    if runs "$pid"; then
        report "The program never came to rest: its state and time used, and its servers', went from
$before
to
$after
in the last 0.2 s"
    else
        report "The program ended as the test waited for it to come to rest"
    fi
    return 1
}

# work_of_all PROCESS...: a line of each one's number, state and time used.
work_of_all() {
    local each work
    for each in "$@"; do
        work=$(work_of "$each") || return 1
        echo "$each $work"
    done
}
