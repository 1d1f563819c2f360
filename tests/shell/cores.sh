# What a process under Wine that died of a signal left behind; sourced by the scripts that run a test's processes.
#
# The kernel writes a core where the machine's core pattern says, and that pattern is the machine's, not a test's. The
# usual one names a file and no folder, and the core goes to the working folder of the process that died: a test's
# processes work in a folder of its own, where its cores are found once they have ended.

# keep_cores FOLDER: the processes started from here on work in FOLDER, and may leave cores as large as the machine
# allows. Wine hands a Windows program that it starts its parent's working folder.
keep_cores() {
    ulimit -S -c "$(ulimit -H -c)"
    cd "$1"
}

# tell_cores FOLDER [DIED]: for each core in FOLDER, where its process was: gdb's backtrace of every thread, with
# Wine's own frames by name, and the Windows modules that the process had mapped, so that an address in one can be
# looked up. With DIED, as when the test's own process died of a signal, it says also why no core was left. Fails if
# none was.
tell_cores() {
    local core loader pattern found=
    for core in "$1"/core "$1"/core.[0-9]*; do
        [ -f "$core" ] || continue
        found=yes
        echo "A process died of a signal and left a core, $core:"
        # The program is Wine's loader, named in the core; with it gdb finds Wine's libraries.
        loader=$(gdb -batch -nx -c "$core" -ex 'info auxv' 2>/dev/null | sed -n 's/.*AT_EXECFN.* "\(.*\)"$/\1/p')
        gdb -batch -nx ${loader:+"$loader"} -c "$core" -ex 'info threads' -ex 'thread apply all bt 40' \
            -ex 'info proc mappings' 2>&1 |
            awk '/^Mapped address spaces:/ { mapped = 1; print "The Windows modules mapped:"; next }
                /^warning: |^$|^\[New LWP|^\[Thread debugging|^Using host libthread_db/ { next }
                /No such file or directory\.$/ { next }
                !mapped { print; next }
                $NF ~ /\.(exe|dll|EXE|DLL)$/ && !seen[$NF]++ { print "    " $1 " " $NF }' |
            sed 's/warning: Section `[^ ]*'"'"' in core file too small\.//; s/^/    /'
    done
    [ -z "$found" ] || return 0
    if [ -n "${2:-}" ]; then
        pattern=$(cat /proc/sys/kernel/core_pattern 2>/dev/null) || pattern=
        if [ "$(ulimit -c)" = 0 ]; then
            echo "It left no core: the machine allows none"
        elif [[ $pattern == */* || $pattern == '|'* ]]; then
            echo "It left no core here: the machine's core pattern, \"$pattern\", puts cores elsewhere"
        else
            echo "It left no core"
        fi
    fi
    return 1
}
