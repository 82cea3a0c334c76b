#!/usr/bin/env bash
# Builds one fuzz target in the fuzz preset and runs it for a while:
#     tools/fuzz/run.sh TARGET SECONDS [libFuzzer options...]
# TARGET is frames, config, prefs or savegame. The corpus grows in build/fuzz/corpus/TARGET from fresh seeds and the inputs
# found before (tests/fuzz/regressions/TARGET); what crashes, leaks or breaks a promise lands in
# build/fuzz/findings/TARGET/. Minimise a finding with -minimize_crash=1 -runs=10000 on it, then keep it in
# tests/fuzz/regressions/TARGET/, where the tests of every preset replay it.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/fuzz
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz-$target" -j "${VM_JOBS:-3}"

seeds=$build/seeds/$target
corpus=$build/corpus/$target
findings=$build/findings/$target
found=$root/tests/fuzz/regressions/$target
rm -rf "$seeds"
mkdir -p "$corpus" "$findings" "$found"
bash "$root/tools/fuzz/make_seeds.sh" "$target" "$seeds" "$build/assets"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/bin/fuzz-$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@" "$corpus" "$seeds" "$found"
