# What ./run, ./test and ./bench share. Sourced from the top of the checkout.

install_packages() {
    local missing=() package as_root=()
    for package in $(grep -v '^#' tools/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [target...]: everything when no target is named.
build() {
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release --target "${@:-all}"
}

sources() {
    find src tests tools -name '*.cpp' -o -name '*.h'
}
