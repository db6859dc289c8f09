# Sourced by the run and test scripts: a Wine prefix of the project's own, under a build folder.
#   source scripts/wine-env.sh BUILD_DIR
# Makes the prefix once (about 20 s), then only exports the variables. Never touches ~/.wine.
torqlet_build_dir=$(cd "$1" && pwd)
export WINEPREFIX="$torqlet_build_dir/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko downloads: nothing outside is reachable, and the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.torqlet-ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    # Without a window manager (Xvfb), managed windows stall Wine for seconds each.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.torqlet-ready"
fi
