#!/usr/bin/env bash
# Installs what is missing, builds the release and sanitizer presets, checks the formatting and runs every test
# under both. Exits non-zero when anything failed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
cd "$VM_ROOT"

vm_install_packages
vm_fetch_fonts
vm_build release
vm_build asan

failed=()

vm_step "checking formatting of src/ tests/ tools/"
mapfile -t sources < <(find src tests tools -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | sort)
if [ ${#sources[@]} -gt 0 ]; then
    mapfile -t unformatted < <(clang-format --dry-run --Werror "${sources[@]}" 2>&1 |
        sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' | sort -u)
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "these files differ from .clang-format (run clang-format -i on them):"
        printf '    %s\n' "${unformatted[@]}"
        failed+=("formatting")
    fi
fi

for preset in release asan; do
    vm_step "running the tests of $preset"
    ctest --preset "$preset" -j "$VM_JOBS" || failed+=("tests of $preset")
done

# VM_FUZZ_SECONDS=N also builds the fuzz targets (clang-16, libFuzzer) and runs each for N seconds.
if [ -n "${VM_FUZZ_SECONDS:-}" ]; then
    for target in frames config prefs savegame; do
        vm_step "fuzzing $target for $VM_FUZZ_SECONDS s"
        VM_JOBS=$VM_JOBS tools/fuzz/run.sh "$target" "$VM_FUZZ_SECONDS" >"build/fuzz-$target.log" 2>&1 ||
            failed+=("fuzzing $target (build/fuzz-$target.log)")
    done
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
vm_step "all green"
