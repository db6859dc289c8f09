#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang (ASan and UBSan) and runs each for a
# bounded time from its seed corpus in tests/fuzz/corpus/<target>/. Fails on any crash, sanitizer
# report, timeout or round-trip mismatch; the input that failed is kept in the build folder.
#
#   scripts/fuzz.sh                 build in build/fuzz/, 20 seconds per target
#   TORQLET_FUZZ_SECONDS=300 TORQLET_FUZZ_BUILD=/tmp/fz scripts/fuzz.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TORQLET_FUZZ_BUILD:-$root/build/fuzz}
seconds=${TORQLET_FUZZ_SECONDS:-20}
targets=(handling_reader_fuzz definition_reader_fuzz colour_reader_fuzz round_trip_fuzz table_reader_fuzz)

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTORQLET_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target "${targets[@]}" -j2

# New inputs that a run finds go to a scratch folder: the seed corpus in the tree stays as it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/artifacts"

passed=0
failed=0
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    log="$build/$target.log"
    if "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$target-" "$scratch/$target" \
        "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
        echo "fuzz $target: ok ($(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 || true))"
        passed=$((passed + 1))
    else
        echo "fuzz $target: FAILED, log $log, failing input in $build/artifacts/"
        tail -n 40 "$log"
        failed=$((failed + 1))
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
