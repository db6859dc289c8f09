#!/usr/bin/env bash
# Opens the editor under Wine, in a Wine prefix of the project's own under build/mingw.
usage() {
    cat <<'TEXT'
Usage: scripts/run.sh [GAMEDIR]

Builds torqlet.exe if needed and opens it under Wine on the game directory GAMEDIR, the folder
that holds data\handling.cfg, data\default.ide and data\carcols.dat. A relative GAMEDIR is taken
from the directory you run the script in. Without GAMEDIR the editor works on a fresh copy of
examples/sample-game in build/run/sample-game.

Without a display it runs under Xvfb, saves a screenshot of the main dialog to
build/run/screenshot.png, prints that path and exits.

The first run installs what is missing, builds the program and creates Wine's prefix: about a
minute and a half. Each step is told on a line of its own.
TEXT
}
set -euo pipefail

case "${1:-}" in
    -h | --help)
        usage
        exit 0
        ;;
    -*)
        usage >&2
        exit 2
        ;;
esac
[ $# -le 1 ] || { usage >&2; exit 2; }

# Progress goes to standard error: without a display, standard output is the screenshot's path.
step() { echo "run.sh: $*" >&2; }

# A relative GAMEDIR is the caller's, so it is resolved before changing directory.
game_dir=""
if [ $# -eq 1 ]; then
    if ! game_dir=$(cd "$1" 2>/dev/null && pwd); then
        echo "No such directory: $1" >&2
        exit 1
    fi
fi

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/mingw
run_dir=build/run

step "checking the packages it needs (installs any that are missing)"
scripts/install-deps.sh

# Build the program if needed (ninja does nothing when it is up to date).
if [ ! -f "$build/build.ninja" ]; then
    step "configuring the Windows build in $build"
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-posix.cmake >/dev/null
fi
step "building torqlet.exe (the first time takes about a minute)"
if ! cmake --build "$build" -j2 --target torqlet >"$build/run-build.log" 2>&1; then
    cat "$build/run-build.log" >&2
    exit 1
fi

mkdir -p "$run_dir"
if [ -z "$game_dir" ]; then
    step "copying examples/sample-game to $run_dir/sample-game"
    rm -rf "$run_dir/sample-game"
    cp -r examples/sample-game "$run_dir/sample-game"
    game_dir="$root/$run_dir/sample-game"
fi

if [ ! -f "$build/wineprefix/.torqlet-ready" ]; then
    step "creating Wine's prefix in $build/wineprefix (once, about 20 seconds)"
fi
# shellcheck source=wine-env.sh
source scripts/wine-env.sh "$build"
step "storing the game directory $game_dir in the editor's setting"

# The setting is the directory's Windows path ending in "\", zero-padded to exactly 512 bytes.
windows_dir=$(winepath -w "$game_dir")
[[ "$windows_dir" == *\\ ]] || windows_dir="$windows_dir\\"
# The program reads the setting in the system's code page, not in UTF-8.
acp=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }')
if ! encoded=$(printf '%s' "$windows_dir" | iconv -f UTF-8 -t "CP${acp:-1252}" 2>/dev/null | od -An -tx1 -v); then
    echo "The game directory's name cannot be written in the code page of Wine (CP${acp:-1252}):" \
        "$windows_dir" >&2
    exit 1
fi
hex=$(printf '%s' "$encoded" | tr -d ' \n')
if [ ${#hex} -ge 1024 ]; then
    echo "Game directory path too long: $windows_dir" >&2
    exit 1
fi
while [ ${#hex} -lt 1024 ]; do hex="${hex}00"; done
wine reg add 'HKCU\Software\Torqlet' /v PalmportDir /t REG_BINARY /d "$hex" /f >/dev/null
# Display-less Wine commands must be finished before the program opens its windows.
wineserver -w

if [ -n "${DISPLAY:-}" ]; then
    step "starting the editor"
    exec wine "$build/torqlet.exe"
fi
step "no display: starting the editor under Xvfb for a screenshot"

# No display: a virtual one, a screenshot of the main dialog once it is up, then the end.
screenshot="$root/$run_dir/screenshot.png"
rm -f "$screenshot"
export TORQLET_EXE="$build/torqlet.exe" TORQLET_SCREENSHOT="$screenshot"
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    wine "$TORQLET_EXE" &
    window=""
    for _ in $(seq 1 150); do
        window=$(xwininfo -root -tree 2>/dev/null | awk "/\"Torqlet 1.4( - [^\"]*)?\"/ {print \$1; exit}")
        [ -n "$window" ] && break
        sleep 0.2
    done
    sleep 1  # let it paint
    if [ -n "$window" ]; then
        import -window "$window" "$TORQLET_SCREENSHOT"
    else
        echo "The main window did not appear; screenshot of the whole screen." >&2
        import -window root "$TORQLET_SCREENSHOT"
    fi
    wineserver -k
'
echo "$screenshot"
