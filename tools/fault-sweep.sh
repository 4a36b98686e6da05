#!/usr/bin/env bash
# Kills a three-level autoplay at each of its store syncs in turn (SIGKILL
# injected into the Nth fdatasync, N from 1 to the number of syncs of a whole
# run), then lets later runs play on to the end of level 3. The final wallet
# must equal that of an uninterrupted run every time: no kill may lose a coin,
# pay one twice or replay a won level.
#   tools/fault-sweep.sh [path/to/splashrun]      (JOBS=8 runs at once)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="$(realpath "${1:-build/default/splashrun}")"
JOBS="${JOBS:-8}"
LEVELS=3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {   # data dir, then more flags
    local dir="$1"
    shift
    "$BIN" --headless --autoplay --seed 1 --log-level off --data-dir "$dir" "$@" >/dev/null
}
stored() {   # data dir, key: the stored value, 0 when absent (no store, or a kill before its table)
    local file="$1/preferences.sqlite3"
    if [ ! -s "$file" ] || [ "$(sqlite3 "$file" "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'")" = 0 ]; then
        echo 0
        return
    fi
    sqlite3 "$file" "SELECT coalesce((SELECT value FROM prefs WHERE key = '$2'), 0)"
}
# Plays on from whatever the store holds to the end of level $LEVELS, then starts
# once more for 20 s: coins left on a win screen are banked, and the menu's
# shopping, spins and chests that a kill right after the last win cut off are
# done, in less time than the next level takes to win. Prints the wallet.
finish() {
    local dir="$1" level tries=0
    while level="$(stored "$dir" HighScoreLevelIndex)"; [ "$level" -lt "$LEVELS" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 5 ] || { echo "stuck at level index $level" >&2; return 1; }
        play "$dir" --levels $((LEVELS - level))
    done
    play "$dir" --seconds 20
    echo "$(stored "$dir" ScoreMoneyKey) $(stored "$dir" HighScoreLevelIndex)"
}
export -f play stored finish
export BIN LEVELS

# The uninterrupted run, counting its syncs.
strace -f -qq -o "$work/syncs" -e trace=fdatasync "$BIN" --headless --autoplay --seed 1 --log-level off \
    --data-dir "$work/clean" --levels "$LEVELS" >/dev/null
syncs="$(grep -c 'fdatasync(' "$work/syncs")"
expected="$(finish "$work/clean")"
echo "uninterrupted: wallet and level index $expected, $syncs syncs in a $LEVELS-level run"

sweep_one() {
    local n="$1" dir="$2/kill-$1"
    # The subshell's own stderr goes too: its shell reports the kill otherwise.
    (exec 2>/dev/null; strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:signal=SIGKILL:when="$n" \
        "$BIN" --headless --autoplay --seed 1 --log-level off --data-dir "$dir" --levels "$LEVELS" >/dev/null; true)
    echo "$n $(finish "$dir")"
}
export -f sweep_one
seq 1 "$syncs" | xargs -P "$JOBS" -I{} bash -c 'sweep_one {} '"$work" | sort -n >"$work/results"

failed=0
while read -r n wallet level; do
    if [ "$wallet $level" != "$expected" ]; then
        echo "kill at sync $n: wallet and level index $wallet $level, expected $expected"
        failed=$((failed + 1))
    fi
done <"$work/results"
runs="$(wc -l <"$work/results")"
echo "fault sweep: $((runs - failed)) passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$runs" -eq "$syncs" ]
