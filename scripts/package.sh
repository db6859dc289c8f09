#!/usr/bin/env bash
# Builds the Windows release and zips it for players:
#   scripts/package.sh
# makes dist/torqlet-1.4.BUILD-win64.zip with torqlet.exe and torqlet-cli.exe (Release, stripped,
# linked static: nothing else to install), README.md and LICENSE, and prints its path and sizes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/release-mingw

echo "Configuring the Release build in $build"
# -O2 rather than CMake's -O3: GCC 12 gives a false -Wrestrict at -O3 on string concatenation.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTORQLET_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-posix.cmake" >"$build.log" 2>&1 ||
    { cat "$build.log" >&2; exit 1; }
echo "Building torqlet.exe and torqlet-cli.exe"
cmake --build "$build" -j2 --target torqlet torqlet-cli >>"$build.log" 2>&1 ||
    { cat "$build.log" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
for program in torqlet torqlet-cli; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$build/$program.exe"
done
cp README.md LICENSE "$stage/"

# The resources that Windows shows: the manifest (24), the icon (14) and the version (16).
types=$(x86_64-w64-mingw32-objdump -p "$stage/torqlet.exe" |
    sed -n 's/^0[0-9a-f]*   Entry: ID: \(0x[0-9a-f]*\),.*/\1/p')
for type in 14 16 24; do
    found=no
    for id in $types; do [ $((id)) -eq $type ] && found=yes; done
    [ $found = yes ] || { echo "torqlet.exe lacks resource type $type" >&2; exit 1; }
done

build_number=$(git rev-list --count HEAD 2>/dev/null || echo 0)
mkdir -p dist
zip_file="$root/dist/torqlet-1.4.$build_number-win64.zip"
rm -f "$zip_file"
if command -v zip >/dev/null; then
    (cd "$stage" && zip -q -9 "$zip_file" torqlet.exe torqlet-cli.exe README.md LICENSE)
else
    python3 - "$stage" "$zip_file" <<'PY'
import os, sys, zipfile
stage, target = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for name in ("torqlet.exe", "torqlet-cli.exe", "README.md", "LICENSE"):
        archive.write(os.path.join(stage, name), name)
PY
fi

for file in "$stage/torqlet.exe" "$stage/torqlet-cli.exe" "$zip_file"; do
    printf '%8d KiB  %s\n' $(( ($(stat -c %s "$file") + 1023) / 1024 )) "$(basename "$file")"
done
echo "$zip_file"
