#!/usr/bin/env bash
# Prints a preview of the real program through the print dialog, to a PDF queue of a print server of the test's own:
# Cancel closes the dialog at once and prints nothing, and one OK gives one job, whose PDF holds the page.
# Run on a display of its own (on_display.sh) with the program's path; --wine before it runs the Windows program under Wine, which reaches the
# print server through its client library as every Windows program under Wine does.
set -euo pipefail
. "$(dirname "$0")/desktop.sh"

folder=$(mktemp -d)
# The print server runs its filters as a user of its own, who must reach its folders.
chmod 755 "$folder"
started=()
own_wine=
stop() {
    kill "${started[@]}" 2>/dev/null || true
    # The print server writes its state as it ends.
    wait "${started[@]}" 2>/dev/null || true
    [ -z "$own_wine" ] || wineserver -k 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT

# The print server: nothing of the machine's own is used or changed. Its one queue makes PDF, and the backend keeps
# each job's PDF as a file.
server=$folder/cups
mkdir -p "$server"/{etc,spool,cache,state,log,bin/backend}
mkdir -m 1777 "$server/tmp" "$folder/jobs"
ln -s /usr/lib/cups/filter /usr/lib/cups/daemon "$server/bin/"
cat >"$server/bin/backend/keep" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps each job as a file"'; exit 0; }
# Named once whole: the test counts the jobs by their names and then reads them.
jobs=${DEVICE_URI#keep:}
cat "${6:-/dev/stdin}" >"$jobs/job-$1.part" && mv "$jobs/job-$1.part" "$jobs/job-$1.pdf"
EOF
chmod 700 "$server/bin/backend/keep" # run as root, so that it may write where the device says
cat >"$server/cups-files.conf" <<EOF
ServerRoot $server/etc
ServerBin $server/bin
RequestRoot $server/spool
CacheDir $server/cache
StateDir $server/state
TempDir $server/tmp
DataDir /usr/share/cups
Printcap $server/printcap
AccessLog $server/log/access_log
ErrorLog $server/log/error_log
PageLog $server/log/page_log
EOF
cat >"$server/etc/cupsd.conf" <<EOF
Listen $server/socket
Browsing No
WebInterface No
<Location />
Order allow,deny
Allow all
</Location>
EOF
cupsd -f -c "$server/etc/cupsd.conf" -s "$server/cups-files.conf" &
started+=($!)
export CUPS_SERVER=$server/socket
# lpstat says whether the scheduler runs, and succeeds either way.
scheduler_runs() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
within 300 scheduler_runs
lpadmin -p ZEMRA-PDF -E -v "keep:$folder/jobs" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd 2>"$folder/said" ||
    { cat "$folder/said" >&2; exit 1; }
lpadmin -d ZEMRA-PDF

mkdir "$folder/drive" "$folder/drive/ZEMRA"
printf '[installation]\nhead_office=true\n' >"$folder/drive/ZEMRA/zemra.ini"
if [ "$1" = --wine ]; then
    # A Wine of its own, since Wine keeps the printers it has seen in its registry, where the other tests would see
    # this one. Without the 32-bit Wine its set-up ends in an error about the 32-bit folder, which 64-bit programs
    # never use.
    export WINEPREFIX=$folder/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    own_wine=yes
    wineboot --init >/dev/null 2>&1 || [ -f "$WINEPREFIX/system.reg" ]
    program=(wine explorer "/desktop=print$$,1024x768" "$(windows "$2")" -platform windows)
    ZEMRA_ROOT=$(windows "$folder/drive")
else
    program=("$1")
    export QT_QPA_PLATFORM=xcb
    ZEMRA_ROOT=$folder/drive
fi
export ZEMRA_ROOT HOME=$folder/drive

timeout 300 "${program[@]}" &
started+=($!)
turn_to '^ZEMRA$'
started+=("$pid")

dialogs_are() { [ "$(visible_windows '^Print$' | wc -l)" = "$1" ]; }
jobs_are() { [ "$(find "$folder/jobs" -name 'job-*.pdf' | wc -l)" = "$1" ]; }
# While the program works on a report it drops keys, as it says.
open_dialog() {
    rest
    xdotool key alt+p
    within 300 dialogs_are 1
    turn_to '^Print$'
}
# A second dialog would come within moments of the first one closing.
no_dialog_for_a_while() {
    within 100 dialogs_are 0
    sleep 3
    dialogs_are 0
}

# The head office's course durations, a report of one page on an empty drive, in preview.
xdotool type $'knob\rqh47tz\r\r'
xdotool key Return
xdotool type $'\t\t\t\t\t\t\t\t\r'
xdotool key alt+p

open_dialog
xdotool key Escape
no_dialog_for_a_while
jobs_are 0

open_dialog
xdotool key Return
within 600 jobs_are 1
no_dialog_for_a_while
jobs_are 1
job=$(find "$folder/jobs" -name 'job-*.pdf')
[ "$(pdfinfo "$job" | sed -n 's/^Pages: *//p')" = 1 ]
# On A4, as the report is laid out, though the queue's own paper is Letter and it cannot print to the paper's edge.
pdfinfo "$job" | grep -q '^Page size: *595\(\.[0-9]*\)\? x 842'
pdftotext "$job" - | grep -q 'List Of Course & Subjects'

xdotool key alt+q
wait "${started[1]}"
