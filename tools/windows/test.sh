#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, makes build-windows/ZEMRA-windows.zip, and runs the tests under
# Wine. Arguments go to ctest. Called by ./test windows.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/common.sh

install_packages tools/packages.txt tools/windows/packages.txt
cache=${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}
ZEMRA_WINDOWS_PREFIX=$(tools/windows/libraries.sh "$cache" | tail -n 1)
export ZEMRA_WINDOWS_PREFIX

[ -f build-windows/build.ninja ] || cmake --preset windows
cmake --build --preset windows

rm -rf build-windows/ZEMRA-windows build-windows/ZEMRA-windows.zip
cmake --install build-windows --prefix build-windows/ZEMRA-windows >/dev/null
(cd build-windows && zip -qr ZEMRA-windows.zip ZEMRA-windows)
echo "Made build-windows/ZEMRA-windows.zip ($(du -h build-windows/ZEMRA-windows.zip | cut -f1))"

# A Wine of its own, kept with the libraries; its first start sets it up.
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Without the 32-bit Wine its set-up ends in an error about the 32-bit folder, which 64-bit programs never use.
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1 || [ -f "$WINEPREFIX/system.reg" ]
# Wine's server and services are started first and apart, or they would inherit, and hold open, the output of the
# first test, and ctest would wait for them. The server lingers two minutes after its last program, and one that
# another run started is shared as it stands.
wineserver --persistent=120 2>/dev/null || true
wineboot >/dev/null 2>&1 || true
ctest --preset windows -j "$(nproc)" "$@"
