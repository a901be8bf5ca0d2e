#!/usr/bin/env bash
# Plays every registered scene headless with seeded random input, under whatever
# sanitizers the binary was built with. Any crash or sanitizer report fails the run.
set -uo pipefail
bin=${1:?usage: monkey-all.sh path/to/funfair [seconds]}
seconds=${2:-${MONKEY_SECONDS:-8}}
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

scenes=$("$bin" --list-scenes --data-dir "$data" | cut -f2)
failed=0; passed=0
while IFS= read -r scene; do
  [ -z "$scene" ] && continue
  seed=$(( (RANDOM << 15) | RANDOM ))
  settings "$data/$passed"
  if "$bin" --headless --scene "$scene" --monkey "$seconds" --seed "$seed" --data-dir "$data/$passed" \
       >"$data/out.txt" 2>"$data/err.txt"; then
    passed=$((passed + 1))
  else
    rc=$?
    failed=$((failed + 1))
    echo "monkey: scene \"$scene\" failed (exit $rc, seed $seed); last lines:"
    tail -n 30 "$data/err.txt"
  fi
done <<< "$scenes"
echo "monkey: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
