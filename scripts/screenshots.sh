#!/usr/bin/env bash
# Screenshots of both dialogs in both languages at 100% and 200% (96 and 192 DPI) under Wine and
# Xvfb, for looking at the layout and for the README: docs/screenshot-{ru,en}-{96,192}-{main,colours}.png
#   scripts/screenshots.sh [OUTDIR]     (TORQLET_SCREENSHOT_DPIS="96 144" for other settings)
# Uses build/mingw's torqlet.exe (built by scripts/run.sh or cmake) and its own Wine prefix.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
cd "$root"
build=build/mingw
cmake --build "$build" -j2 --target torqlet >/dev/null
x86_64-w64-mingw32-g++ -O1 -static -o "$build/post_command.exe" scripts/tools/post_command_win.cpp

game=$root/build/run/screenshots/Palmport
rm -rf "$game" && mkdir -p "$game" && cp -r examples/sample-game/. "$game/"
# shellcheck source=wine-env.sh
source scripts/wine-env.sh "$build"
# A drive of its own, so that the caption shows a short path that is the same on every machine.
ln -sfn "$(dirname "$game")" "$WINEPREFIX/dosdevices/p:"
windows_dir='P:\Palmport\'
hex=$(printf '%s' "$windows_dir" | od -An -tx1 -v | tr -d ' \n')
while [ ${#hex} -lt 1024 ]; do hex="${hex}00"; done
wine reg add 'HKCU\Software\Torqlet' /v PalmportDir /t REG_BINARY /d "$hex" /f >/dev/null

for dpi in ${TORQLET_SCREENSHOT_DPIS:-96 192}; do
    for language in ru en; do
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
        wine reg add 'HKCU\Software\Torqlet' /v Language /t REG_SZ /d "$language" /f >/dev/null
        wineserver -w
        name="$out/screenshot-$language-$dpi"
        export TORQLET_EXE="$build/torqlet.exe" POST="$build/post_command.exe" NAME="$name"
        xvfb-run -a -s '-screen 0 2200x1200x24' bash -c '
            wine "$TORQLET_EXE" &
            # A boat: the boat wording and the boat data labels, the longest texts
            wine "$POST" select REEFRUNNER >/dev/null 2>&1
            sleep 2
            import -window root -trim +repage "$NAME-main.png"
            wine "$POST" 40010 >/dev/null 2>&1  # Colours
            sleep 2
            import -window root -trim +repage "$NAME-colours.png"
            wineserver -k
        '
        echo "$name-main.png $name-colours.png"
    done
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
wine reg delete 'HKCU\Software\Torqlet' /v Language /f >/dev/null 2>&1 || true
wineserver -w
