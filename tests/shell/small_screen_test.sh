#!/usr/bin/env bash
# Starts the Windows program under Wine on a screen lower than the enrolment form, as an office's 1366 x 768 screen
# under the taskbar or a laptop at 150 % leaves it, and types a new student by keys: the window lies on the screen,
# its buttons with it, and Save by its access key saves.
# Run on a display of its own of WIDTHxHEIGHT (on_display.sh): small_screen_test.sh PROGRAM SAMPLE_TOOL WIDTHxHEIGHT SCALE
# SCALE is Windows's, in per cent. With ZEMRA_PICTURES set to a folder, a picture of the screen is left there.
set -euo pipefail
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/../../tools/windows/wine.sh"

zemra=$1 sample=$2 screen=$3 scale=$4
folder=$(mktemp -d)
started=()
stop() {
    kill "${started[@]}" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT

# A Wine of its own, since the scale is a setting of the whole Wine, set up as the suite's is. Its server stays
# for the whole test, which ends it.
export WINEPREFIX=$folder/wine
start_wine 300
wine_server_of_test
quietly wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale / 100)) /f

# The sample board's masters, with no student yet: institute 010001 is sanctioned course 100101.
quietly wine "$sample" "$(windows "$folder")\\drive" 0 masters
ZEMRA_ROOT="$(windows "$folder")\\drive"
export ZEMRA_ROOT

# A Wine desktop of the screen's size, as Windows's own desktop is.
on_wine_desktop "screen$$" "$screen" "$zemra"
start_program timeout 300 "${program[@]}"
started+=($running)
turn_to '^ZEMRA$'
main=$window
started+=("$pid")

# A maximized window's frame lies beyond the screen's edges, as on Windows; what is inside it must not.
fits() {
    local x y width height border
    eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr A-Z a-z)"
    border=$((x < 0 ? -x : 0))
    if ((y < -border || x + width > ${screen%x*} + border || y + height > ${screen#*x} + border)); then
        echo "$1: the window is ${width} x ${height} at $x, $y on a screen of $screen" >&2
        return 1
    fi
}
fits "At the start"

# An institute opens New Student, the tallest form, and types a student blind, as a practised clerk would.
xdotool type $'knob\r604182\r010001\r\r'
rest
xdotool key alt+n
rest
fits "With New Student open"
xdotool type $'r17\r\rAug\r\r2025\r100101\r'
# The exam's month and year, four pickers, two options and the date of birth take what they have.
xdotool key --delay 50 Return Return Return Return Return Return Return Return Return
xdotool type $'kshirsagar\rpriti\r'
rest
if [ -n "${ZEMRA_PICTURES:-}" ] && command -v import >/dev/null; then
    mkdir -p "$ZEMRA_PICTURES"
    import -window root "$ZEMRA_PICTURES/screen-wine-$screen-at-$scale.png"
fi
xdotool key alt+s
comes_to '^Information$'
xdotool key alt+n
within 300 grep -q 'KSHIRSAGAR' "$folder/drive/ZEMRA/tbentran.dbf"
grep -q 'PRITI' "$folder/drive/ZEMRA/tbentran.dbf"
fits "After Save"

# A key pressed as the message closes may reach neither window: the clerk waits for the form to take the focus back.
within 300 gone '^Information$'
comes_to '^ZEMRA$'
xdotool key alt+q
# Wine's desktop ends once the program has ended, but does not pass on how.
if ! within 300 gone '^ZEMRA$'; then
    report "Quit did not end the program"
    exit 1
fi
wait $running || true
