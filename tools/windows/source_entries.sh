#!/usr/bin/env bash
# Prints deb-src entries, in apt's deb822 form, for this machine's own deb entries of its Debian release: the same
# addresses, suites, components and keyrings, so that the sources come from wherever the packages come from, an
# office's own mirror included. Entries of other suites (other vendors' archives) are left out.
#   tools/windows/source_entries.sh [apt folder [release]]    default: /etc/apt, and the release of this machine
set -euo pipefail
apt=${1:-/etc/apt}
release=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
shopt -s nullglob

# One-line entries: deb [option=value ...] address suite component...
one_line() {
    awk -v release="$release" '
        { sub(/#.*/, "") }
        $1 == "deb" {
            keyring = ""; trusted = ""; i = 2
            if ($i ~ /^\[/) {
                for (; i <= NF; i++) {
                    option = $i; gsub(/[\[\]]/, "", option)
                    split(option, pair, "=")
                    if (pair[1] == "signed-by") keyring = pair[2]
                    if (pair[1] == "trusted") trusted = pair[2]
                    if ($i ~ /\]$/) { i++; break }
                }
            }
            address = $i; suite = $(i + 1)
            if (suite != release && index(suite, release "-") != 1) next
            components = ""
            for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : " ") $j
            print "Types: deb-src"; print "URIs: " address; print "Suites: " suite; print "Components: " components
            if (keyring != "") print "Signed-By: " keyring
            if (trusted != "") print "Trusted: " trusted
            print ""
        }' "$@"
}

# deb822 entries: each paragraph of deb entries is copied whole, keyring blocks and comments with it.
paragraphs() {
    awk -v release="$release" '
        BEGIN { RS = ""; FS = "\n" }
        {
            types = ""; suites = ""; enabled = "yes"
            for (i = 1; i <= NF; i++) {
                if (tolower($i) ~ /^types:/) types = " " substr($i, 7) " "
                if (tolower($i) ~ /^suites:/) suites = " " substr($i, 8) " "
                if (tolower($i) ~ /^enabled:/) { enabled = substr($i, 9); gsub(/[ \t]/, "", enabled) }
            }
            gsub(/[ \t]+/, " ", types); gsub(/[ \t]+/, " ", suites)
            if (types !~ / deb / || types ~ / deb-src / || tolower(enabled) == "no") next
            if (index(suites, " " release " ") == 0 && index(suites, " " release "-") == 0) next
            for (i = 1; i <= NF; i++) print (tolower($i) ~ /^types:/ ? "Types: deb-src" : $i)
            print ""
        }' "$@"
}

lists=()
for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do [ -f "$file" ] && lists+=("$file"); done
sources=()
for file in "$apt"/sources.list.d/*.sources; do
    [ "$(basename "$file")" = zemra-debian-sources.sources ] || sources+=("$file")
done
[ ${#lists[@]} -eq 0 ] || one_line "${lists[@]}"
[ ${#sources[@]} -eq 0 ] || paragraphs "${sources[@]}"
