#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, makes build-windows/ZEMRA-windows.zip, and runs the tests under
# Wine. Arguments go to ctest. Called by ./test windows.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/common.sh
. tools/windows/wine.sh

install_packages tools/packages.txt tools/windows/packages.txt
ZEMRA_WINDOWS_PREFIX=$(tools/windows/libraries.sh "$cache" | tail -n 1)
export ZEMRA_WINDOWS_PREFIX

[ -f build-windows/build.ninja ] || cmake --preset windows
cmake --build --preset windows

rm -rf build-windows/ZEMRA-windows build-windows/ZEMRA-windows.zip
cmake --install build-windows --prefix build-windows/ZEMRA-windows >/dev/null
(cd build-windows && zip -qr ZEMRA-windows.zip ZEMRA-windows)
echo "Made build-windows/ZEMRA-windows.zip ($(du -h build-windows/ZEMRA-windows.zip | cut -f1))"

start_wine 120
ctest --preset windows -j "$(nproc)" "$@"
