#!/bin/sh
# Builds the PICT reader's libFuzzer target with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it on the seed corpus.
#   tools/fuzz-pict.sh [runs-per-job] [jobs] [max-input-bytes] [real]
# Defaults: 2,600,000 runs in each of 4 jobs (over 10 million in all),
# inputs up to 4096 bytes. With "real" the reader keeps the limits the
# program has (canvas size, allocation limit, drawing work) so that slow or
# large inputs show as timeouts and out-of-memory findings; run it with a
# few jobs and larger inputs, e.g. tools/fuzz-pict.sh 20000 2 65536 real.
# The build and the growing corpus go to build-fuzz/; crash inputs are
# written there as crash-*; keep any that a fix answers in
# tests/fuzz/pict-regressions/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-2600000}
jobs=${2:-4}
maxlen=${3:-4096}
limits=${4:-fast}
out="$here/build-fuzz"
mkdir -p "$out/corpus"
cp -n "$here"/tests/fuzz/pict-corpus/* "$out/corpus/" 2>/dev/null || true

# Big frames are legal but slow to fill; a lower canvas cap keeps the search
# fast unless the real limits are asked for.
cap='-DZUB_PICT_MAX_PIXELS=(int64_t(1)<<22)'
[ "$limits" = real ] && cap='-DZUB_PICT_REAL_LIMITS'
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$cap" -I"$here" $(pkg-config --cflags Qt6Gui) \
    "$here/tests/fuzz/fuzz_pict.cpp" "$here/platform/PictCodec.cpp" \
    "$here/platform/PictRaster.cpp" "$here/platform/PictBytes.cpp" \
    $(pkg-config --libs Qt6Gui) -o "$out/fuzz_pict"

cd "$out"
rm -f fuzz-*.log
./fuzz_pict -jobs="$jobs" -workers="$jobs" -runs="$runs" -max_len="$maxlen" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$out/" corpus >/dev/null 2>&1 || status=$?
total=$(cat fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
echo "executions: $total"
if ls "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* >/dev/null 2>&1; then
    echo "findings:"; ls "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* 2>/dev/null
    exit 1
fi
exit "${status:-0}"
