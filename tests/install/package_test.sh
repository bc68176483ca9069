#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it: computed library
# dependencies, the program in /usr/games, its assets, manual page, copyright,
# changelog and desktop entry under /usr, no error or warning from lintian, and
# that apt would install it here.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/velmora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || fail "$lib missing from the dependencies"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/velmora ./usr/share/man/man6/velmora.6.gz ./usr/share/doc/velmora/copyright \
         ./usr/share/doc/velmora/changelog.gz ./usr/share/velmora/carta.wav ./usr/share/applications/velmora.desktop \
         ./usr/share/metainfo/com.tarnolux.velmora.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/velmora.png; do
  grep -qx -- "$f" <<<"$contents" || fail "$f not in the package"
done
grep -q '^\./usr/bin/' <<<"$contents" && fail "a program left in /usr/bin"
command -v lintian >/dev/null || fail "lintian missing (scripts/install-deps.sh installs it)"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian finds errors or warnings"; }
if command -v apt-get >/dev/null; then
  apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt would not install it"; }
fi
echo "package $(basename "$deb") checked"
