#!/usr/bin/env bash
# Runs every benchmark executable the bench build made.
set -euo pipefail
dir=${1:?usage: bench-all.sh build-dir}
found=0
for b in $(find "$dir" -maxdepth 3 -type f -name 'bench_*' -perm -u+x | sort); do
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
[ "$found" -eq 1 ] || { echo "no benchmarks were built"; exit 1; }
