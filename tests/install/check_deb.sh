#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that cpack made: its file list, that it installs with its dependencies, and
# that both programs start from the installed paths. Needs root (it installs the package).
set -euo pipefail
deb=$(realpath "$1")

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' \
  usr/bin/dravelin \
  usr/bin/dravelin-calc \
  usr/share/applications/dravelin.desktop \
  usr/share/icons/hicolor/16x16/apps/dravelin.png \
  usr/share/icons/hicolor/32x32/apps/dravelin.png \
  usr/share/metainfo/org.dravelin.Dravelin.metainfo.xml | sort)
if [ "$listing" != "$wanted" ]; then
  echo "package files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$listing") || true
  exit 1
fi
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6

apt-get install -y -qq "$deb" >/dev/null
/usr/bin/dravelin-calc --version
# The installed program opens its window under a real X server.
xvfb-run -a sh -c '/usr/bin/dravelin & pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^Obliczanie Dravelin\$" >/dev/null
  found=$?; kill $pid; exit $found'
echo "package ok: $(basename "$deb")"
