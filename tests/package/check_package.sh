#!/usr/bin/env bash
# Checks what a system gets from the build in $1: the desktop entry and AppStream record validate,
# an install into a temporary prefix plays two headless rounds with no path of the build inside,
# the man page names every option, and lintian finds no error in the .deb.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source"/packaging/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$source"/packaging/*.metainfo.xml || fail "AppStream record"

# Stripped, as the package ships it: debug info names the build folder by design.
cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
game="$work/prefix/games/droprace"
[ -x "$game" ] || fail "no installed binary"
for size in 64 128 256 512; do
  [ -s "$work/prefix/share/icons/hicolor/${size}x${size}/apps/com.droprace.game.png" ] || fail "icon $size"
done
"$game" --version | grep -Eq '^droprace [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
rounds=$(cd "$work" && "$game" --headless --autoplay --rounds 2 --seed 4 --data-dir "$work/data" 2>/dev/null | grep -c '"round":')
[ "$rounds" -ge 2 ] || fail "the installed game played $rounds rounds"
grep -q -F "$source" "$game" && fail "the installed binary holds the build's source path"

man=$(gzip -dc "$work/prefix/share/man/man6/droprace.6.gz")
for option in $("$game" --help | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -q -F -- "${option//-/\\-}" <<<"$man" || fail "the man page lacks $option"
done

(cd "$build" && cpack -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/droprace_*.deb)
lintian --fail-on error "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
echo "package checks passed"
