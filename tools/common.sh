# What ./run, ./test and ./bench share. Sourced from the top of the checkout.

# install_packages [list...]: tools/packages.txt when no list is named.
install_packages() {
    local missing=() package as_root=()
    for package in $(cat "${@:-tools/packages.txt}" | grep -v '^#'); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    # A Debian installed with a root password has no sudo, or no sudo rights for its user.
    local by_hand="As root, run: apt-get install --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "ZEMRA needs packages that are missing, and there is no sudo. $by_hand" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        { echo "The packages could not be installed. $by_hand" >&2; exit 1; }
}

# build [target...]: everything when no target is named.
build() {
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release --target "${@:-all}"
}

sources() {
    find src tests tools -name '*.cpp' -o -name '*.h'
}
