#!/usr/bin/env bash
# Builds the release preset and a contact sheet of every atlas: each sprite at its interface size (the 2x set, one
# pixel per SVG unit) with its name, in build/release/contact_sheets/<atlas>.png.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
cd "$VM_ROOT"

vm_install_packages
vm_fetch_fonts
vm_build release
vm_step "making the contact sheets"
cmake --build --preset release --target contact_sheets -- --quiet || vm_fail "making the contact sheets failed"
sheets=(build/release/contact_sheets/*.png)
if [ -e "${sheets[0]}" ]; then
    printf '    %s\n' "${sheets[@]}"
else
    echo "    none: art/ holds no atlas yet"
fi
