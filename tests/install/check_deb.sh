#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that cpack made: its file list, that lintian finds no error and no warning in
# it, that it installs with its dependencies, and that both programs start from the installed
# paths. Needs root (it installs the package).
set -euo pipefail
deb=$(realpath "$1")

# The sheet module's folder is the build's library folder: usr/lib, or its multiarch folder.
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./||' |
  sed -E 's|^usr/lib/([^/]+/)?dravelin/|usr/LIBDIR/dravelin/|' | sort)
wanted=$(printf '%s\n' \
  usr/bin/dravelin \
  usr/bin/dravelin-calc \
  usr/LIBDIR/dravelin/plugins/dravelin-sheet.so \
  usr/share/applications/dravelin.desktop \
  usr/share/icons/hicolor/16x16/apps/dravelin.png \
  usr/share/icons/hicolor/32x32/apps/dravelin.png \
  usr/share/metainfo/org.dravelin.Dravelin.metainfo.xml \
  usr/share/man/man1/dravelin.1.gz \
  usr/share/man/man1/dravelin-calc.1.gz \
  usr/share/bash-completion/completions/dravelin-calc \
  usr/share/doc/dravelin/copyright \
  usr/share/doc/dravelin/changelog.gz \
  usr/share/doc/dravelin/model.md \
  usr/share/doc/dravelin/data/README.md \
  usr/share/doc/dravelin/data/tungsten-jones-1926.csv | sort)
if [ "$listing" != "$wanted" ]; then
  echo "package files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$listing") || true
  exit 1
fi
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6

# Errors and warnings fail; the informational tags are shown but let pass.
lintian --fail-on error,warning --display-info "$deb"

apt-get install -y -qq "$deb" >/dev/null
# The program reports the package's version.
reported=$(/usr/bin/dravelin-calc --version)
[ "$reported" = "dravelin-calc $(dpkg-deb -f "$deb" Version)" ] || { echo "version: $reported"; exit 1; }
# The installed program opens its window under a real X server.
xvfb-run -a sh -c '/usr/bin/dravelin & pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^Obliczanie Dravelin\$" >/dev/null
  found=$?; kill $pid; exit $found'
# The installed program finds the module that draws the sheet.
sheet=$(mktemp -d)
/usr/bin/dravelin --sheet "$sheet/k.pdf" 100 1000 4 2>/dev/null
[ -s "$sheet/k.pdf" ] || { echo "the installed dravelin wrote no sheet"; exit 1; }
rm -rf "$sheet"
dpkg-deb -f "$deb" Depends | grep -q libqt6svg6
echo "package ok: $(basename "$deb")"
