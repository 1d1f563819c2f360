#!/usr/bin/env bash
# The Windows libraries' sources are fetched from wherever the machine takes its Debian packages: each deb entry of
# the release, one-line or deb822, gives a deb-src entry with its address, suites, components and keyring.
set -euo pipefail
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
mkdir "$apt/sources.list.d"
cat >"$apt/sources.list" <<'LIST'
# deb http://old.example/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/office.gpg ] http://mirror.office.example/debian bookworm main contrib
deb http://mirror.office.example/debian-security bookworm-security main # the office's mirror
deb https://packages.example.com/apt cloud-sdk-bookworm main
deb http://mirror.office.example/debian trixie main
LIST
# A deb822 entry with its key block, which is copied whole.
office=$(cat <<'STANZA'
Types: deb
URIs: http://mirror.office.example/debian
Suites: bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGO
 -----END PGP PUBLIC KEY BLOCK-----
STANZA
)
{ echo "$office"; echo; cat; } >"$apt/sources.list.d/office.sources" <<'SOURCES'
Types: deb
Enabled: no
URIs: http://disabled.example/debian
Suites: bookworm
Components: main

types: deb deb-src
URIs: http://both.example/debian
Suites: bookworm
Components: main
SOURCES
echo 'Types: deb-src' >"$apt/sources.list.d/zemra-debian-sources.sources"

expected="Types: deb-src
URIs: http://mirror.office.example/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/office.gpg

Types: deb-src
URIs: http://mirror.office.example/debian-security
Suites: bookworm-security
Components: main

${office/#Types: deb/Types: deb-src}"
found=$("$(dirname "$0")/../../tools/windows/source_entries.sh" "$apt" bookworm)
[ "$found" = "$expected" ] || { diff <(echo "$expected") <(echo "$found"); exit 1; }
