#!/usr/bin/env bash
# Compares what two builds of torqlet-cli write: both resave copies of the same game directories
# (the sample game and the generated ones), and every written file must be byte for byte the same.
# Also compares what `check` prints.
#   scripts/compare-resave.sh BEFORE_CLI AFTER_CLI [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
before=$1
after=$2
count=${3:-200}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 scripts/generate-games.py "$work/games" "$count" "$seed"
cp -r examples/sample-game "$work/games/sample"
for dir in tests/fuzz/corpus/*; do
    for file in "$dir"/*; do
        game="$work/games/corpus-$(basename "$file")"
        mkdir -p "$game/data"
        case "$dir" in
            *handling*) cp "$file" "$game/data/handling.cfg" ;;
            *definition*) cp "$file" "$game/data/default.ide" ;;
            *colour*) cp "$file" "$game/data/carcols.dat" ;;
            *) continue ;;
        esac
    done
done

games=0
differences=0
for game in "$work"/games/*; do
    games=$((games + 1))
    rm -rf "$work/before" "$work/after"
    cp -r "$game" "$work/before"
    cp -r "$game" "$work/after"
    before_check=$("$before" check "$work/before" 2>&1 | sed "s|$work/before||g" || true)
    after_check=$("$after" check "$work/after" 2>&1 | sed "s|$work/after||g" || true)
    if [ "$before_check" != "$after_check" ]; then
        echo "check differs: $(basename "$game")"
        diff <(echo "$before_check") <(echo "$after_check") | head -10
        differences=$((differences + 1))
    fi
    "$before" resave "$work/before" >/dev/null 2>&1 || true
    "$after" resave "$work/after" >/dev/null 2>&1 || true
    if ! diff -r "$work/before" "$work/after" >/dev/null; then
        echo "resave differs: $(basename "$game")"
        differences=$((differences + 1))
    fi
done
echo "$games game directories, $differences differences"
[ "$differences" -eq 0 ]
