#!/usr/bin/env bash
# The suite and a twelve-level autoplay under AddressSanitizer and UBSan, then
# each loader's fuzzer for a bounded time. Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS="${FUZZ_SECONDS:-25}"
start=$SECONDS
stage() { echo "== $1 (at $((SECONDS - start)) s)"; }

./tools/install-deps.sh

stage "sanitizers: suite"
./test.sh asan

stage "sanitizers: twelve-level autoplay"
data="$(mktemp -d)"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
build/asan/splashrun --headless --autoplay --levels 12 --seed 1 --log-level warning --data-dir "$data" | tee "$data/out"
wins="$(grep -c '^level=.* wallet=' "$data/out")"
rm -rf "$data"
[ "$wins" -eq 12 ] || { echo "the sanitized autoplay printed $wins outcome lines, not 12"; exit 1; }

stage "fuzzers: $FUZZ_SECONDS s each"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in SceneLoader:scene Prefab:prefab Config:config InputScript:input; do
    name="${target%%:*}Fuzz"
    seeds="tests/fuzz/corpus/${target##*:}"
    found="$(mktemp -d)"   # new inputs stay out of the tree
    build/fuzz/"$name" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        "$found" "$seeds" 2>&1 | tail -n 12
    rm -rf "$found"
done

stage "done"
