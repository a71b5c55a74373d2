#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for a bounded number of inputs, each on a fresh copy of the
# seed corpus (libFuzzer adds what it finds to the corpus it is given).
#   fuzz/run.sh BUILD_DIR [RUNS]
# The build must have been configured with clang and -DDRAVELIN_FUZZ=ON. Exits non-zero when a
# target finds a fault; the input that shows it is left in the working directory (crash-*).
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [RUNS]" >&2
  exit 2
fi
build_dir=$1
runs=${2:-200000}
corpus=$(cd "$(dirname "$0")/corpus" && pwd)

targets=$(find "$build_dir/bin" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ -z "$targets" ]; then
  echo "$0: no fuzz targets in $build_dir/bin (configure with clang and -DDRAVELIN_FUZZ=ON)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

for target in $targets; do
  name=$(basename "$target")
  mkdir -p "$work/$name"
  cp "$corpus"/* "$work/$name/"
  # Entries are short: 512 bytes. Batch files have lines up to 65 536 bytes long and longer ones
  # to refuse: inputs up to 70 000 bytes, of their full length from the start (-len_control=0),
  # seeded with lines at the limit and one byte past it. A batch input costs some forty times a
  # number's (the line reader sets up its 256 KiB block for each), so the batch target gets a
  # quarter of the runs, which keeps the whole bounded run to a minute or two.
  target_runs=$runs
  max_len=512
  length_options=
  case $name in
    # A design on the heat balance costs some ten thousand times a number's: a hundredth of the
    # runs, of inputs no longer than its entries and settings.
    fuzz_heat_balance)
      target_runs=$(((runs + 99) / 100))
      max_len=64
      ;;
    fuzz_batch_rows)
      target_runs=$(((runs + 3) / 4))
      max_len=70000
      length_options=-len_control=0
      for length in 65536 65537; do
        { head -c 10 /dev/zero | tr '\0' '#'; head -c $((length - 10)) /dev/zero | tr '\0' 'x'
          printf '\n100,1000,4\n'; } >"$work/$name/line_of_$length"
        { printf '100,1000,4.'; head -c $((length - 11)) /dev/zero | tr '\0' '0'
          printf '\r\n2.5,1000,2.5\n'; } >"$work/$name/row_of_$length"
      done
      ;;
  esac
  echo "== $name: $target_runs runs, inputs up to $max_len bytes"
  "$target" -runs="$target_runs" -max_len="$max_len" $length_options -timeout=10 \
    -print_final_stats=1 "$work/$name"
done
