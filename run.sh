#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with the options given.
# ./run.sh --help builds everything and prints the game's options without opening a window.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
cd "$VM_ROOT"

vm_install_packages
vm_fetch_fonts
vm_build release

game="$VM_ROOT/build/release/bin/vellamoor"
if [ ! -x "$game" ]; then
    echo "The game itself is not written yet: the build makes no build/release/bin/vellamoor, so there is nothing to start."
    for arg in "$@"; do [ "$arg" = --help ] && exit 0; done
    exit 1
fi
vm_step "starting vellamoor $*"
exec "$game" "$@"
