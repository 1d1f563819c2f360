#!/usr/bin/env bash
# Cross-builds the libraries that the Windows program needs from Debian 12's own source packages, with Debian's
# MinGW-w64, into a cache outside the checkout. Each library is built once for each Debian version of its source and
# rebuilt only when that version changes. Prints the folder the libraries are installed in.
#   tools/windows/libraries.sh [cache folder]    default: $ZEMRA_WINDOWS_CACHE, else ~/.cache/zemra-windows
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${1:-${ZEMRA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemra-windows}}
prefix=$cache/prefix
jobs=${ZEMRA_JOBS:-$(nproc)}
mkdir -p "$cache/source" "$cache/build" "$prefix"
export ZEMRA_WINDOWS_PREFIX=$prefix
toolchain=$here/mingw.cmake

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Source packages need deb-src entries. They are made from the machine's own deb entries, so that the sources come
# from the same mirror, with the same keyring.
ensure_source_entries() {
    apt-cache showsrc icu 2>/dev/null | grep -q '^Version:' && return 0
    local entries
    entries=$("$here/source_entries.sh")
    [ -n "$entries" ] || {
        echo "apt lists no Debian archive on this machine to take the sources from: add deb-src entries by hand" >&2
        exit 1
    }
    printf '%s\n' "$entries" | as_root tee /etc/apt/sources.list.d/zemra-debian-sources.sources >/dev/null
    as_root apt-get update -qq
}

# The newest version of a source package that apt offers.
source_version() {
    local newest="" version
    for version in $(apt-cache showsrc "$1" | awk -v p="$1" '/^Package:/ {take = ($2 == p)} take && /^Version:/ {print $2}'); do
        if [ -z "$newest" ] || dpkg --compare-versions "$version" gt "$newest"; then newest=$version; fi
    done
    [ -n "$newest" ] || { echo "No source package $1 is offered by apt" >&2; exit 1; }
    echo "$newest"
}

# Unpacks a source package, with Debian's patches applied, and prints its folder.
unpack() {
    local package=$1 version=$2 folder=$cache/source/$1-$2
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder" "$folder.download"
        mkdir -p "$folder.download"
        (cd "$folder.download" && apt-get source -qq --only-source "$package=$version" >&2)
        mv "$(find "$folder.download" -mindepth 1 -maxdepth 1 -type d | head -1)" "$folder"
        rm -rf "$folder.download"
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

built() { [ "$(cat "$prefix/.$1" 2>/dev/null)" = "$2" ]; }
mark_built() { echo "$2" >"$prefix/.$1"; }

cmake_cross() {
    cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" "$@" >&2
}

build_icu() {
    local version source build=$cache/build/icu
    version=$(source_version icu)
    built icu "$version" && return 0
    echo "Building ICU $version for Windows" >&2
    source=$(unpack icu "$version")
    rm -rf "$build" && mkdir -p "$build/host" "$build/windows"
    local options=(--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
    # The data are compiled by tools that must run here, so ICU is first built for this machine.
    (cd "$build/host" && "$source/source/configure" "${options[@]}" >&2 && make -j"$jobs" >&2)
    (cd "$build/windows" &&
        "$source/source/configure" --host=x86_64-w64-mingw32 --with-cross-build="$build/host" --prefix="$prefix" \
            "${options[@]}" --disable-tools --enable-shared --disable-static \
            CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix >&2 &&
        make -j"$jobs" >&2 && make install >&2)
    mark_built icu "$version"
}

# Builds a source package that CMake builds, once for each Debian version of it.
cmake_package() {
    local package=$1 label=$2 version source build=$cache/build/$1
    shift 2
    version=$(source_version "$package")
    built "$package" "$version" && return 0
    echo "Building $label $version for Windows" >&2
    source=$(unpack "$package" "$version")
    rm -rf "$build"
    cmake_cross -S "$source" -B "$build" "$@"
    cmake --build "$build" -j"$jobs" >&2 && cmake --install "$build" >&2
    mark_built "$package" "$version"
}

build_xlsxwriter() {
    cmake_package libxlsxwriter libxlsxwriter -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DUSE_SYSTEM_MINIZIP=OFF \
        -DBUILD_SHARED_LIBS=OFF
}

build_googletest() {
    cmake_package googletest GoogleTest -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF -Dgtest_force_shared_crt=ON
}

build_qt() {
    # Debian's Qt supplies the tools that run during the build (moc, rcc, uic). Debian's source lacks the tablet
    # library, and the program needs no network, SQL, D-Bus or OpenGL; fonts, pictures and shaping come bundled.
    cmake_package qt6-base "Qt base" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_harfbuzz=ON -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_sql=OFF -DFEATURE_xml=ON \
        -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF
}

ensure_source_entries
# ICU's own build is mostly serial; Qt, the longest, is started beside it.
case "${ZEMRA_LIBRARY:-all}" in
all)
    build_xlsxwriter
    build_googletest
    build_icu &
    icu=$!
    build_qt
    wait "$icu"
    ;;
*) "build_$ZEMRA_LIBRARY" ;;
esac
echo "$prefix"
