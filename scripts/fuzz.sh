#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs each for
# FUZZ_SECONDS (60 unless set) from its committed seed corpus tests/fuzz/corpus/NAME.
# New inputs go to build-fuzz/corpus/NAME (the committed corpus is only read); a crash,
# hang, leak or sanitizer report stops the target, keeps the reproducer in
# build-fuzz/findings/NAME and makes the script fail.
#   scripts/fuzz.sh [NAME...]          the targets to run (default: every one)
#   FUZZ_RUNS=1000000 scripts/fuzz.sh  a number of inputs instead of a time
#   FUZZ_JOBS=6                        that many fuzzing processes per target, sharing
#                                      FUZZ_RUNS (the preference store syncs every write,
#                                      so one process does only a few hundred a second)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=build-fuzz
SECONDS_EACH=${FUZZ_SECONDS:-60}
JOBS=${JOBS:-$(nproc)}
MODULES="engine/core;engine/input;engine/services;shell/prefsarray"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DFUNFAIR_SANITIZE=ON -DFUNFAIR_FUZZ=ON -DFUNFAIR_TESTS=OFF -DFUNFAIR_ONLY="$MODULES" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
FUZZ_JOBS=${FUZZ_JOBS:-1}
limit=(-max_total_time="$SECONDS_EACH")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$(( (FUZZ_RUNS + FUZZ_JOBS - 1) / FUZZ_JOBS ))")
parallel=()
[ "$FUZZ_JOBS" -gt 1 ] && parallel=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
root=$(pwd)

failed=()
for name in "${targets[@]}"; do
    work="$root/$BUILD/corpus/$name" findings="$root/$BUILD/findings/$name" log="$root/$BUILD/fuzz-$name.log"
    # With several jobs libFuzzer writes one log per job (fuzz-N.log) in the current folder.
    jobs="$root/$BUILD/jobs/$name"
    rm -rf "$jobs"
    mkdir -p "$work" "$findings" "$jobs"
    echo "fuzz: $name (${limit[*]} ${parallel[*]})"
    if ! (cd "$jobs" && "$root/$BUILD/tests/fuzz/fuzz_$name" "${limit[@]}" "${parallel[@]}" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1); then
        failed+=("$name")
        echo "fuzz: $name FAILED; reproducer in $findings/, log in $log"
    fi
    logs=("$log")
    [ ${#parallel[@]} -gt 0 ] && logs=("$jobs"/fuzz-*.log)
    cat "${logs[@]}" 2>/dev/null | grep -aE '^(#[0-9]+ +DONE|stat::(number_of_executed_units|average_exec_per_sec))' || true
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: failed: ${failed[*]}"
    exit 1
fi
echo "fuzz: every target clean"
