#!/usr/bin/env bash
# Compares what two builds of torqlet-cli write: both resave copies of the same game directories
# (the sample game and the generated ones), and every written file must be byte for byte the same.
# Also compares what `check` prints, without the tags that newer builds give each finding.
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
        case "$dir" in
            *handling*) name=handling.cfg ;;
            *definition*) name=default.ide ;;
            *colour*) name=carcols.dat ;;
            *) continue ;;  # not a data file of its own
        esac
        game="$work/games/corpus-$(basename "$file")"
        mkdir -p "$game/data"
        cp "$file" "$game/data/$name"
    done
done

# A build whose resave refuses to remove unreadable lines saves them with --force, as the older
# builds always did; check's tags of what a save does with each line are left out of the comparison.
resave_options() {
    local help
    help=$("$1" help resave)
    if [[ $help == *--force* ]]; then
        echo --force
    fi
}
before_options=$(resave_options "$before")
after_options=$(resave_options "$after")
# Error lines of older builds lack the "torqlet-cli:" prefix and the system's reason.
untagged() {
    sed -E -e 's/^([^ ].*): (removed|kept): /\1: /' \
        -e 's/^torqlet-cli check: (.*): cannot be read$/torqlet-cli: check: cannot read \1/' \
        -e 's/^torqlet-cli check: /torqlet-cli: check: /' \
        -e 's/^(torqlet-cli: check: cannot read [^:]*): .*$/\1/'
}

games=0
differences=0
for game in "$work"/games/*; do
    games=$((games + 1))
    rm -rf "$work/before" "$work/after"
    cp -r "$game" "$work/before"
    cp -r "$game" "$work/after"
    before_check=$("$before" check "$work/before" 2>&1 | sed "s|$work/before||g" | untagged || true)
    after_check=$("$after" check "$work/after" 2>&1 | sed "s|$work/after||g" | untagged || true)
    if [ "$before_check" != "$after_check" ]; then
        echo "check differs: $(basename "$game")"
        diff <(echo "$before_check") <(echo "$after_check") | head -10 || true
        differences=$((differences + 1))
    fi
    # shellcheck disable=SC2086 # no option is an empty word
    "$before" resave $before_options "$work/before" >/dev/null 2>&1 || true
    # shellcheck disable=SC2086
    "$after" resave $after_options "$work/after" >/dev/null 2>&1 || true
    if ! diff -r "$work/before" "$work/after" >/dev/null; then
        echo "resave differs: $(basename "$game")"
        differences=$((differences + 1))
    fi
done
echo "$games game directories, $differences differences"
[ "$differences" -eq 0 ]
