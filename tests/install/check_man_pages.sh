#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as man shows them: they render without a groff warning, as lintian demands,
# carry the version the programs report, and dravelin-calc(1) describes every option that
# `dravelin-calc --help` lists.
# Usage: check_man_pages.sh DRAVELIN_CALC PAGE.1.gz...
set -uo pipefail
calc=$1
shift
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

version=$("$calc" --version | awk '{print $2}')
for page in "$@"; do
  name=$(basename "$page" .1.gz)
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$name(1) renders with warnings:"$'\n'"$warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
  [[ $(head -n 1 <<<"$text") == "${name^^}(1)"* ]] || fail "$name(1) has no title line"
  grep -q "^Dravelin $version " <<<"$(tail -n 1 <<<"$text")" ||
    fail "$name(1) does not name Dravelin $version in its footer"
  if [[ $name == dravelin-calc ]]; then
    options=$("$calc" --help | grep -oE '(^|[[:space:],])--?[a-z][a-z-]*' |
      sed 's/^[[:space:],]*//' | sort -u)
    [[ -n $options ]] || fail "no options found in dravelin-calc --help"
    # An option is described where it starts an entry of the OPTIONS section.
    described=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$text")
    for option in $options; do
      grep -qE "^ {7}(.*, )?$option( |,|$)" <<<"$described" ||
        fail "dravelin-calc(1) has no entry for $option"
    done
  fi
done

if ((failures > 0)); then
  exit 1
fi
echo "manual pages ok"
