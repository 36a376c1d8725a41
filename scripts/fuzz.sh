#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer)
# in a build folder of their own and runs each for a while on its seed corpus
# from tests/fuzz/corpus/<target>/. The first crash, leak or sanitizer report
# stops the script with a failure; the input that caused it is kept in
# <build>/fuzz-artifacts/.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# Environment: TVX_FUZZ_BUILD (build folder, default build-fuzz), JOBS (default 2).
set -euo pipefail

seconds="${1:-60}"
shift || true
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TVX_FUZZ_BUILD:-$root/build-fuzz}"
jobs="${JOBS:-2}"

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in "$root"/tests/fuzz/*Fuzz.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTVX_FUZZ=ON -DTVX_BUILD_APP=OFF -DTVX_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"$jobs"

mkdir -p "$build/fuzz-artifacts"
summary=()
for target in "${targets[@]}"; do
  seeds="$root/tests/fuzz/corpus/$target"
  work="$build/fuzz-corpus/$target" # what the run finds stays out of the repository
  mkdir -p "$work" "$seeds"
  log="$build/fuzz-artifacts/$target.log"
  echo "== $target: ${seconds}s"
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$build/fuzz-artifacts/$target-" "$work" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAIL: $target (log: $log)"
    exit 1
  fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo '?')"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo '?')"
  corp="$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo '?')"
  summary+=("$target: $runs executions, coverage $cov edges, $ft features, corpus $corp")
done

echo "== fuzzing passed"
printf '%s\n' "${summary[@]}"
