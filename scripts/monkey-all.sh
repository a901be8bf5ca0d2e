#!/usr/bin/env bash
# Plays every registered scene headless with seeded random input, under whatever
# sanitizers the binary was built with. Any crash or sanitizer report fails the run.
set -uo pipefail
bin=${1:?usage: monkey-all.sh path/to/funfair [seconds] [game-seconds]}
seconds=${2:-${MONKEY_SECONDS:-8}}
# Game scenes (build indexes 3 to 899: not the shell's, not the engine demos) play longer.
game_seconds=${3:-${MONKEY_GAME_SECONDS:-60}}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The monkey never reaches outside the machine: the connectivity probe and the online
# pages point at a closed loopback port.
settings() {
  mkdir -p "$1"
  {
    echo "connectivityProbeAddress = http://127.0.0.1:9/"
    echo "probeTimeoutSeconds = 1"
    for i in 1 2 3 4; do echo "onlineGame${i}Address = http://127.0.0.1:9/game$i"; done
  } > "$1/funfair.ini"
}

scenes=$("$bin" --list-scenes --data-dir "$data")
# Every scene plays at once, each in a data folder of its own.
names=(); seeds=(); budgets=(); pids=()
n=0
while IFS=$'\t' read -r index scene; do
  [ -z "$scene" ] && continue
  budget=$seconds
  [ "$index" -ge 3 ] && [ "$index" -lt 900 ] && budget=$game_seconds
  seed=$(( (RANDOM << 15) | RANDOM ))
  settings "$data/$n"
  "$bin" --headless --scene "$scene" --monkey "$budget" --seed "$seed" --data-dir "$data/$n" \
    >"$data/$n/out.txt" 2>"$data/$n/err.txt" &
  names+=("$scene"); seeds+=("$seed"); budgets+=("$budget"); pids+=($!)
  n=$((n + 1))
done <<< "$scenes"

failed=0; passed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
  else
    rc=$?
    failed=$((failed + 1))
    echo "monkey: scene \"${names[$i]}\" failed (exit $rc, seed ${seeds[$i]}, ${budgets[$i]} s); last lines:"
    tail -n 30 "$data/$i/err.txt"
  fi
done
echo "monkey: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
