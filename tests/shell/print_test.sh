#!/usr/bin/env bash
# Prints a preview of the real program through the print dialog, to a PDF queue of a print server of the test's own:
# Cancel closes the dialog at once and prints nothing, and one OK gives one job, whose PDF holds the page.
# Run on a display of its own (on_display.sh) with the program's path; --wine before it runs the Windows program under Wine, which reaches the
# print server through its client library as every Windows program under Wine does.
set -euo pipefail
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/../../tools/windows/wine.sh"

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
    # this one. It is set up as the suite's is, and its server stays for the whole test, which ends it.
    export WINEPREFIX=$folder/wine
    own_wine=yes
    start_wine 300
    wine_server_of_test
    on_wine_desktop "print$$" 1024x768 "$2"
    ZEMRA_ROOT=$(windows "$folder/drive")
else
    program=("$1")
    export QT_QPA_PLATFORM=xcb
    ZEMRA_ROOT=$folder/drive
fi
export ZEMRA_ROOT HOME=$folder/drive

start_program timeout 300 "${program[@]}"
started+=($running)
turn_to '^ZEMRA$'
started+=("$pid")

dialogs_are() { [ "$(visible_windows '^Print$' | wc -l)" = "$1" ]; }
jobs_are() { [ "$(find "$folder/jobs" -name 'job-*.pdf' | wc -l)" = "$1" ]; }
jobs_must_be() {
    jobs_are "$1" && return
    echo "$1 print jobs were expected, and the queue has: $(ls "$folder/jobs")" >&2
    echo "The print server's log ends:" >&2
    tail -n 20 "$server/log/error_log" 2>/dev/null | sed 's/^/    /' >&2
    return 1
}
# While the program works on a report it drops keys, as it says.
open_dialog() {
    rest
    local before
    before=$(work_of "$pid")
    xdotool key alt+p
    within 300 dialogs_are 1 || {
        report "Alt+P opened no print dialog in 30 s: the program's state and time used went from ($before) to ($(work_of "$pid"))"
        return 1
    }
    turn_to '^Print$'
}
# A second dialog would come within moments of the first one closing.
no_dialog_for_a_while() {
    within 100 dialogs_are 0 || { report "The print dialog did not close"; return 1; }
    sleep 3
    dialogs_are 0 || { report "A second print dialog came"; return 1; }
}

# The head office's course durations, a report of one page on an empty drive, in preview.
xdotool type $'knob\rqh47tz\r\r'
xdotool key Return
xdotool type $'\t\t\t\t\t\t\t\t\r'
xdotool key alt+p

open_dialog
xdotool key Escape
no_dialog_for_a_while
jobs_must_be 0

open_dialog
xdotool key Return
within 600 jobs_are 1 || jobs_must_be 1
no_dialog_for_a_while
jobs_must_be 1
job=$(find "$folder/jobs" -name 'job-*.pdf')
said=$(pdfinfo "$job")
# On A4, as the report is laid out, though the queue's own paper is Letter and it cannot print to the paper's edge.
if ! grep -q '^Pages: *1$' <<<"$said" || ! grep -q '^Page size: *595\(\.[0-9]*\)\? x 842' <<<"$said"; then
    echo "The job was to be one page of A4, and pdfinfo says:" >&2
    sed 's/^/    /' <<<"$said" >&2
    exit 1
fi
said=$(pdftotext "$job" -)
grep -q 'List Of Course & Subjects' <<<"$said" || { echo "The job's text is not the report's: $said" >&2; exit 1; }

xdotool key alt+q
wait "${started[1]}"
