#!/usr/bin/env bash
# Builds the .deb of the last commit twice, each from its own copy of the commit in folders of
# different names, and checks that the two are the same to the byte. Work files go to
# build/reproducible (or $1). A release build each: minutes, so CI leaves it out.
set -euo pipefail
# As scripts/package packs: CPack gives folders and members the modes its files are made with.
umask 022
source=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$source/build/reproducible}
jobs=${JOBS:-$(nproc)}
rm -rf "$work"
# A copy of the commit has no history of its own: both packages are dated by the commit.
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
debs=()
for copy in first second-copy; do
  tree=$work/$copy/droprace
  mkdir -p "$tree"
  git -C "$source" archive HEAD | tar -x -C "$tree"
  cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDROPRACE_BENCH=OFF >/dev/null
  cmake --build "$tree/build" -j "$jobs" --target droprace packaging_files >/dev/null
  (cd "$tree/build" && cpack -B "$work/$copy/deb" >/dev/null)
  debs+=("$(ls "$work/$copy"/deb/droprace_*.deb)")
done
sha256sum "${debs[@]}"
if ! cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "FAIL: the two builds of $(git -C "$source" rev-parse --short HEAD) differ" >&2
  exit 1
fi
echo "the two builds of $(git -C "$source" rev-parse --short HEAD) are the same"
