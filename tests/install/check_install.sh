#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a Linux desktop will find there.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build_dir/CMakeCache.txt")

expected=(
  bin/dravelin
  bin/dravelin-calc
  "$libdir/dravelin/plugins/dravelin-sheet.so"
  share/applications/dravelin.desktop
  share/metainfo/org.dravelin.Dravelin.metainfo.xml
  share/icons/hicolor/16x16/apps/dravelin.png
  share/icons/hicolor/32x32/apps/dravelin.png
  share/man/man1/dravelin.1.gz
  share/man/man1/dravelin-calc.1.gz
  share/bash-completion/completions/dravelin-calc
  share/doc/dravelin/copyright
  share/doc/dravelin/changelog.gz
  share/doc/dravelin/model.md
  share/doc/dravelin/data/README.md
  share/doc/dravelin/data/tungsten-jones-1926.csv
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  echo "installed files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi

desktop-file-validate "$prefix/share/applications/dravelin.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.dravelin.Dravelin.metainfo.xml"

grep -qx 'Name=Dravelin' "$prefix/share/applications/dravelin.desktop"
grep -qx 'Icon=dravelin' "$prefix/share/applications/dravelin.desktop"
grep -qx 'Exec=dravelin' "$prefix/share/applications/dravelin.desktop"
# One version throughout: the program's, the AppStream release's and the changelog's.
version=$("$prefix/bin/dravelin-calc" --version | awk '{print $2}')
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.dravelin.Dravelin.metainfo.xml"
zcat "$prefix/share/doc/dravelin/changelog.gz" | sed -n 1p | grep -q "^dravelin ($version) "
for size in 16 32; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/dravelin.png" |
    grep -q "PNG image data, $size x $size"
done
# The installed program finds the module that draws the sheet, away from the build tree.
"$prefix/bin/dravelin" --sheet "$prefix/sheet.pdf" 100 1000 4 2>/dev/null
[ -s "$prefix/sheet.pdf" ]
echo "installed layout ok"
