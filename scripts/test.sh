#!/usr/bin/env bash
# The test command. Installs what is missing, then builds natively, with AddressSanitizer and
# UndefinedBehaviorSanitizer, for Windows (MinGW-w64) and the fuzz targets, and runs:
#   a check that only the Windows files include windows.h;
#   the unit tests natively, under the sanitizers and (Windows build) under Wine;
#   a check that the Linux and Windows builds write identical bytes (resave, export, import);
#   the GUI tests of the real dialogs and the end-to-end tests (Wine + Xvfb);
#   each fuzz target for a short bounded time.
# Ends with one summary line and a non-zero exit on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
logs="$root/build/logs"
mkdir -p "$logs"
export GTEST_COLOR=no

passed=0
failed=0
failed_steps=()

# Counts the tests that a googletest log reports (ctest -V puts "N: " before each program's
# lines); a run that reports none counts as one test.
count_gtest() {
    local log=$1 ok=$2 p f
    p=$(grep -h -E '^([0-9]+: )?\[  PASSED  \] [0-9]+ test' "$log" | sed -E 's/^[0-9]+: //' |
        awk '{s+=$4} END {print s+0}')
    f=$(grep -h -E '^([0-9]+: )?\[  FAILED  \] [0-9]+ test' "$log" | sed -E 's/^[0-9]+: //' |
        awk '{s+=$4} END {print s+0}')
    if [ "$p" -eq 0 ] && [ "$f" -eq 0 ]; then
        if [ "$ok" -eq 0 ]; then p=1; else f=1; fi
    elif [ "$ok" -ne 0 ] && [ "$f" -eq 0 ]; then
        f=1  # crashed or timed out after some tests passed
    fi
    passed=$((passed + p))
    failed=$((failed + f))
}

# step NAME COMMAND...: runs a step, keeps its log, counts its tests.
step() {
    local name=$1
    shift
    local log="$logs/${name// /-}.log"
    printf '== %s ... ' "$name"
    local start=$SECONDS
    "$@" >"$log" 2>&1
    local status=$?
    count_gtest "$log" "$status"
    if [ "$status" -eq 0 ]; then
        echo "ok ($((SECONDS - start)) s)"
    else
        echo "FAILED ($((SECONDS - start)) s), log: $log"
        tail -n 40 "$log" | sed 's/^/   | /'
        failed_steps+=("$name")
    fi
    return "$status"
}

build() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" && cmake --build "$dir" -j 2
}

# Runs every unit test program of a Windows build under Wine.
wine_unit_tests() {
    local status=0
    for exe in build/mingw/*_tests.exe; do
        [ "$(basename "$exe")" = torqlet_gui_tests.exe ] && continue
        echo "--- $exe"
        timeout 600 wine "$exe" || status=1
    done
    return "$status"
}

# The Linux and Windows builds of torqlet-cli resave the sample game to the same bytes and export
# the same tables; the Windows build imports the Linux build's tables as a resave.
same_bytes_on_both_builds() {
    local work="$root/build/same-bytes"
    rm -rf "$work"
    mkdir -p "$work"
    cp -r examples/sample-game "$work/linux"
    cp -r examples/sample-game "$work/windows"
    # A colour file that is a symbolic link (as a mod manager makes) is written through by both.
    for side in linux windows; do
        mkdir -p "$work/$side/mods"
        mv "$work/$side/data/carcols.dat" "$work/$side/mods/carcols.dat"
        ln -s ../mods/carcols.dat "$work/$side/data/carcols.dat"
    done
    build/native/torqlet-cli resave "$work/linux" || return 1
    timeout 300 wine build/mingw/torqlet-cli.exe resave "$(winepath -w "$work/windows" 2>/dev/null)" || return 1
    local status=0
    for side in linux windows; do
        if [ -L "$work/$side/data/carcols.dat" ]; then
            echo "still a link: $side carcols.dat"
        else
            echo "the $side build replaced the link data/carcols.dat with a file"
            status=1
        fi
    done
    for file in handling.cfg default.ide carcols.dat; do
        if cmp "$work/linux/data/$file" "$work/windows/data/$file"; then
            echo "same bytes: $file"
        else
            status=1
        fi
    done
    # export writes the same tables, and importing one unchanged under Wine is a resave.
    for format in csv json; do
        build/native/torqlet-cli export "$work/linux" --format "$format" --out "$work/linux.$format" || return 1
        timeout 300 wine build/mingw/torqlet-cli.exe export "$(winepath -w "$work/windows" 2>/dev/null)" \
            --format "$format" --out "$(winepath -w "$work/windows.$format" 2>/dev/null)" || return 1
        if cmp "$work/linux.$format" "$work/windows.$format"; then
            echo "same bytes: export --format $format"
        else
            status=1
        fi
        timeout 300 wine build/mingw/torqlet-cli.exe import "$(winepath -w "$work/windows" 2>/dev/null)" \
            "$(winepath -w "$work/linux.$format" 2>/dev/null)" || return 1
        for file in handling.cfg default.ide carcols.dat; do
            cmp "$work/linux/data/$file" "$work/windows/data/$file" || status=1
        done
    done
    return "$status"
}

# The portable core never includes windows.h: only the Windows files (named *_win, with the
# resource script) and the GUI and end-to-end tests do.
windows_header_only_in_windows_files() {
    local misplaced
    misplaced=$(grep -rlE '#include <windows\.h>' src tests bench |
        grep -vE '_win\.(h|cpp)$|\.rc$|^tests/(gui|e2e)/' || true)
    if [ -n "$misplaced" ]; then
        echo "windows.h is included outside the Windows files:"
        echo "$misplaced"
        return 1
    fi
    echo "windows.h is included by the Windows files only"
}

gui() {
    timeout 900 xvfb-run -a -s '-screen 0 1280x1024x24' "$@"
}

step "install packages" scripts/install-deps.sh || { echo "0 passed, 1 failed"; exit 1; }
step "windows.h stays out of the core" windows_header_only_in_windows_files

step "native build" build build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    step "native unit tests" ctest --test-dir build/native --output-on-failure --timeout 600 -V

step "sanitizer build" build build/asan -DTORQLET_SANITIZE=ON -DTORQLET_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug &&
    step "sanitizer unit tests" ctest --test-dir build/asan --output-on-failure --timeout 900 -V

if step "windows build" build build/mingw -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-posix.cmake"; then
    # shellcheck source=scripts/wine-env.sh
    source scripts/wine-env.sh build/mingw
    step "windows unit tests under wine" wine_unit_tests
    [ -x build/native/torqlet-cli ] && step "linux and windows write the same bytes" same_bytes_on_both_builds
    wineserver -w
    if [ -f build/mingw/torqlet_gui_tests.exe ]; then
        step "gui tests" gui wine build/mingw/torqlet_gui_tests.exe
    fi
    if [ -f build/mingw/torqlet_e2e.exe ]; then
        export TORQLET_EXE
        TORQLET_EXE=$(winepath -w "$root/build/mingw/torqlet.exe" 2>/dev/null)
        step "end-to-end tests" gui wine build/mingw/torqlet_e2e.exe
    fi
    wineserver -k 2>/dev/null
fi

if [ -x scripts/fuzz.sh ]; then
    step "fuzz targets" scripts/fuzz.sh
fi

echo
if [ ${#failed_steps[@]} -gt 0 ]; then
    echo "Failed steps: ${failed_steps[*]}"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ ${#failed_steps[@]} -eq 0 ]
