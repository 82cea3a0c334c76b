# Shared steps of run.sh and test.sh: install the missing Debian packages, fetch the fonts, configure and build a
# preset. Source it from the repository's root scripts; every step prints one line, and a step with nothing to do
# costs well under a second.

VM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VM_JOBS=${VM_JOBS:-$(nproc)}

vm_step() { printf '==> %s\n' "$*"; }

vm_fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command as root: directly when we are root, through sudo otherwise.
vm_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        vm_fail "installing packages needs root, and sudo is not installed"
    fi
}

# Prints the names that installed packages answer to: their own names and what they provide.
vm_installed_names() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' 2>/dev/null | awk '
        $1 == "ii" {
            sub(/^ii +/, "")
            gsub(/\([^)]*\)/, "")
            gsub(/,/, " ")
            for (i = 1; i <= NF; i++) { name = $i; sub(/:.*/, "", name); print name }
        }'
}

vm_install_packages() {
    local wanted missing log
    wanted=$(sed -e 's/#.*//' "$VM_ROOT/tools/packages.txt" | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
    missing=$(comm -23 <(printf '%s\n' "$wanted") <(vm_installed_names | sort -u) | tr '\n' ' ')
    if [ -z "${missing// /}" ]; then
        vm_step "packages: all $(printf '%s\n' "$wanted" | wc -l) present"
        return
    fi
    vm_step "installing packages: $missing"
    log=$(mktemp)
    # shellcheck disable=SC2086 # the list is meant to split into names
    if ! { vm_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        vm_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing; } >"$log" 2>&1 </dev/null; then
        tail -n 30 "$log" >&2
        rm -f "$log"
        vm_fail "could not install: $missing"
    fi
    rm -f "$log"
}

vm_fetch_fonts() {
    vm_step "fonts: checking the locked packages"
    bash "$VM_ROOT/tools/assets/fetch_fonts.sh" || exit 1
}

# Configures the preset when it has never been configured (later changes to the CMake files reconfigure on their
# own during the build), then builds it.
vm_build() {
    local preset=$1 dir="$VM_ROOT/build/$1" started
    started=$(date +%s)
    if [ ! -f "$dir/CMakeCache.txt" ] || [ ! -f "$dir/build.ninja" ]; then
        vm_step "configuring $preset"
        # Status lines and the preset's echo go; warnings and errors stay.
        (cd "$VM_ROOT" && cmake --preset "$preset" 2>&1) |
            grep -vE '^(-- |Preset CMake variables:$|  [A-Z_]+=)' | cat -s || true
        [ -f "$dir/build.ninja" ] || vm_fail "configuring $preset failed"
    fi
    vm_step "building $preset with $VM_JOBS jobs"
    (cd "$VM_ROOT" && cmake --build --preset "$preset" -j "$VM_JOBS" -- --quiet) || vm_fail "building $preset failed"
    vm_step "built $preset in $(($(date +%s) - started)) s"
}
