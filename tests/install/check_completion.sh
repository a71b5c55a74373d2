#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of dravelin-calc, sourced into this shell and asked as bash asks it: the
# options, the formats after --format, the models after --temperature, the materials after
# --material, the heating quantities after --operating, file names after --batch and --sheet,
# and nothing for the numbers, the wire's diameter after --wire, the points after --points and
# --range and the heat balance's temperatures, spans and strands among them.
# Its options must be the ones `dravelin-calc --help` lists.
# Usage: check_completion.sh COMPLETION_FILE DRAVELIN_CALC
set -uo pipefail
completion=$(realpath "$1")
calc=$(realpath "$2")
# shellcheck source=/dev/null
source "$completion"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
touch rows.csv 'my tubes.csv' notes.txt
mkdir results

failures=0

# The answers for the command line made of the given words, the last being the one completed;
# sorted, one a line.
answers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _dravelin_calc
  if ((${#COMPREPLY[@]} > 0)); then
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
  fi
}

# expect "ANSWER|ANSWER|..." WORD...: "|" separates the answers, as file names hold blanks.
expect() {
  local wanted=$1
  shift
  local got
  got=$(answers "$@" | paste -sd '|')
  wanted=$(tr '|' '\n' <<<"$wanted" | LC_ALL=C sort | paste -sd '|')
  if [[ $got != "$wanted" ]]; then
    echo "FAIL: dravelin-calc ${*:2}<TAB>: wanted '$wanted', got '$got'"
    failures=$((failures + 1))
  fi
}

# Bash hands over "--format=c" as "--format" "=" "c" while "=" is in COMP_WORDBREAKS, as it is by
# default, and as one word "--format=c" where it is not: both are asked.
expect '--|--at|--batch|--format|--help|--language|--levels|--material|--operating|--points|--range|--sheet|--solve|--spans|--strands|--supports-at|--temperature|--version|--wire' dravelin-calc --
expect '--format' dravelin-calc --fo
expect '-h|--at|--batch|--format|--help|--language|--levels|--material|--operating|--points|--range|--sheet|--solve|--spans|--strands|--supports-at|--temperature|--version|--wire|--' dravelin-calc -
expect '--levels' dravelin-calc 100 1000 4 --le
expect 'text|csv|json' dravelin-calc --format ''
expect 'csv' dravelin-calc --format c
expect 'json' dravelin-calc --solve --format j
expect 'text|csv|json' dravelin-calc --format =
expect 'csv' dravelin-calc --format = c
expect '--format=csv' dravelin-calc --format=c
expect '' dravelin-calc --format x
expect 'levels|any|balance' dravelin-calc --temperature ''
expect 'any' dravelin-calc --solve --temperature a
expect '--temperature=levels' dravelin-calc --temperature=l
expect '--temperature=balance' dravelin-calc --temperature=b
expect 'balance' dravelin-calc --temperature = b
expect '--sheet|--solve|--spans|--strands|--supports-at' dravelin-calc --temperature balance --s
expect '--strands' dravelin-calc --temperature balance --st
expect 'tungsten|thoriated' dravelin-calc --temperature balance --material ''
expect 'thoriated' dravelin-calc --temperature balance --material th
expect 'tungsten' dravelin-calc --material = tu
expect '--material=thoriated' dravelin-calc --material=th
expect '' dravelin-calc --material x
expect '' dravelin-calc --temperature balance --supports-at ''
expect '' dravelin-calc --temperature balance --spans = ''
expect '' dravelin-calc --temperature balance --strands ''
expect '' dravelin-calc --temperature balance --at ''
expect '' dravelin-calc --temperature balance --at=''
expect 'voltage|current' dravelin-calc --operating ''
expect 'pl|en' dravelin-calc --language ''
expect 'en' dravelin-calc --levels --language e
expect '--language=pl' dravelin-calc --language=p
expect '' dravelin-calc --language x
expect 'current' dravelin-calc --wire 0.2 --operating c
expect '--operating=voltage' dravelin-calc --operating=v
expect 'voltage' dravelin-calc --operating = v
expect '' dravelin-calc --operating x
expect '' dravelin-calc --wire ''
expect '' dravelin-calc --wire = ''
expect '' dravelin-calc --operating voltage --points ''
expect '' dravelin-calc --operating voltage --range = ''
expect '--range' dravelin-calc --operating voltage --ra
expect 'rows.csv|my tubes.csv|notes.txt|results' dravelin-calc --batch ''
expect 'rows.csv|results' dravelin-calc --levels --batch r
expect 'my tubes.csv' dravelin-calc --batch my
expect 'rows.csv' dravelin-calc --batch = ro
expect '--batch=rows.csv' dravelin-calc --batch=ro
expect 'notes.txt' dravelin-calc --sheet no
expect '--sheet=results' dravelin-calc 100 1000 4 --sheet=re
# The entries are numbers, and after "--" every word is one.
expect '' dravelin-calc ''
expect '' dravelin-calc 100 ''
expect '' dravelin-calc -- --f
expect '' dravelin-calc -- 100 ''

# Every option the program documents is offered, and nothing else.
documented=$("$calc" --help | grep -oE '(^|[[:space:],])--?[a-z][a-z-]*' |
  sed 's/^[[:space:],]*//' | LC_ALL=C sort -u)
if [[ -z $documented ]]; then
  echo "FAIL: no options found in dravelin-calc --help"
  failures=$((failures + 1))
fi
offered=$(answers dravelin-calc - | grep -vx -- '--')
if [[ $offered != "$documented" ]]; then
  echo "FAIL: the completion's options differ from those of dravelin-calc --help:"
  diff <(echo "$documented") <(echo "$offered")
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  exit 1
fi
echo "completion ok"
