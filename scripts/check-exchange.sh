#!/usr/bin/env bash
# Checks torqlet-cli's tables on the sample game and on generated game directories:
#   export then import, as CSV and as JSON, writes every file byte for byte as resave does;
#   the JSON of export, check and show parses with Python's json module.
#   scripts/check-exchange.sh TORQLET_CLI [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "$1")
count=${2:-40}
seed=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 scripts/generate-games.py "$work/games" "$count" "$seed"
cp -r examples/sample-game "$work/games/sample"

parses() {
    python3 -c 'import json, sys; json.load(sys.stdin)' >/dev/null 2>&1 || {
        echo "not JSON: $1"
        return 1
    }
}

games=0
failures=0
for game in "$work"/games/*; do
    games=$((games + 1))
    name=$(basename "$game")
    rm -rf "$work/resaved"
    cp -r "$game" "$work/resaved"
    "$cli" resave --force "$work/resaved" >/dev/null 2>&1 || true
    for format in csv json; do
        rm -rf "$work/imported"
        cp -r "$game" "$work/imported"
        "$cli" export "$work/imported" --format "$format" --out "$work/table.$format"
        if ! "$cli" import --force "$work/imported" "$work/table.$format" >"$work/changes" 2>&1; then
            echo "import failed: $name ($format)"
            head -5 "$work/changes"
            failures=$((failures + 1))
        elif [ -s "$work/changes" ]; then
            echo "an unchanged $format table changed something: $name"
            head -5 "$work/changes"
            failures=$((failures + 1))
        elif ! diff -r "$work/resaved" "$work/imported" >/dev/null; then
            echo "export and import ($format) do not write what resave writes: $name"
            failures=$((failures + 1))
        fi
    done
    # check exits 1 when it finds something: only its output matters here.
    "$cli" export "$game" --format json >"$work/export.json" || true
    "$cli" check "$game" --format json >"$work/check.json" 2>/dev/null || true
    parses "export $name" <"$work/export.json" || failures=$((failures + 1))
    parses "check $name" <"$work/check.json" || failures=$((failures + 1))
    first=$("$cli" show "$game" | head -n 1)
    if [ -n "$first" ]; then
        "$cli" show "$game" "$first" --format json >"$work/show.json" || true
        parses "show $name" <"$work/show.json" || failures=$((failures + 1))
    fi
done
echo "$games game directories, $failures failures"
[ "$failures" -eq 0 ]
