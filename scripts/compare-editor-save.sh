#!/usr/bin/env bash
# Compares what two builds of the editor write: each is started under Wine on copies of the same
# game directories (the sample game and generated ones, see generate-games.py) and chooses Save;
# every written file must be byte for byte the same. Needs a Windows build (build/mingw).
#   scripts/compare-editor-save.sh BEFORE_EXE AFTER_EXE [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
before=$(realpath "$1")
after=$(realpath "$2")
count=${3:-50}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 scripts/generate-games.py "$work/games" "$count" "$seed"
cp -r examples/sample-game "$work/games/sample"
cp -r "$work/games" "$work/before"
cp -r "$work/games" "$work/after"

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh build/mingw
save_all() {
    local exe games
    exe=$(winepath -w "$1" 2>/dev/null)
    games=$(winepath -w "$2" 2>/dev/null)
    wineserver -w  # winepath's server has no display: let it end before the editor starts
    TORQLET_EXE=$exe TORQLET_SAVE_GAMES=$games timeout 1800 \
        xvfb-run -a -s '-screen 0 1280x1024x24' \
        wine "$root/build/mingw/torqlet_e2e.exe" --gtest_filter='EditorSave.*' |
        grep -vE '^\[ +(RUN|OK) ' | tail -n 20
    wineserver -w
}
save_all "$before" "$work/before"
save_all "$after" "$work/after"

differences=0
for game in "$work"/games/*; do
    name=$(basename "$game")
    if ! diff -r "$work/before/$name" "$work/after/$name" >/dev/null; then
        echo "editor save differs: $name"
        differences=$((differences + 1))
    fi
done
echo "$(find "$work/games" -mindepth 1 -maxdepth 1 -type d | wc -l) game directories, $differences differences"
[ "$differences" -eq 0 ]
