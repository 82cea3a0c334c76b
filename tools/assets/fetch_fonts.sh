#!/usr/bin/env bash
# Makes sure every font package of fonts.lock is in the cache with its locked SHA-256, packing it from the npm
# registry when it is not, and with --into DIR extracts the locked font files into DIR under their own names.
#
#   fetch_fonts.sh [--into DIR]
#
# The cache is third_party/fonts/ (ignored by git), or $VM_FONT_CACHE.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lock="$here/fonts.lock"
cache=${VM_FONT_CACHE:-$here/../../third_party/fonts}
into=
case "${1:-}" in
--into) into=${2:?--into needs a folder} ;;
"") ;;
*)
    echo "usage: fetch_fonts.sh [--into DIR]" >&2
    exit 2
    ;;
esac

fail() {
    echo "fonts: $*" >&2
    exit 1
}

sha_of() { sha256sum "$1" | cut -d' ' -f1; }

# Packs one package into the cache and keeps it only when its SHA-256 is the locked one.
fetch() {
    local package=$1 version=$2 sha=$3 tarball=$4 tmp got
    command -v npm >/dev/null || fail "npm is missing; it is needed to fetch $package@$version"
    echo "fonts: fetching $package@$version"
    tmp=$(mktemp -d "$cache/.fetch.XXXXXX")
    if ! (cd "$tmp" && npm pack "$package@$version" --silent >/dev/null 2>"$tmp/npm.log"); then
        cat "$tmp/npm.log" >&2
        rm -rf "$tmp"
        fail "npm pack $package@$version failed"
    fi
    [ -f "$tmp/$tarball" ] || {
        rm -rf "$tmp"
        fail "npm pack $package@$version made no $tarball"
    }
    got=$(sha_of "$tmp/$tarball")
    if [ "$got" != "$sha" ]; then
        rm -rf "$tmp"
        fail "SHA-256 mismatch for $package@$version: got $got, fonts.lock expects $sha"
    fi
    mv "$tmp/$tarball" "$cache/$tarball"
    rm -rf "$tmp"
}

mkdir -p "$cache"
[ -z "$into" ] || mkdir -p "$into"
while read -r package version sha files; do
    case "$package" in '' | '#'*) continue ;; esac
    [[ $package =~ ^@[a-z0-9-]+/[a-z0-9.-]+$ && $version =~ ^[0-9][0-9A-Za-z.+-]*$ && $sha =~ ^[0-9a-f]{64}$ &&
        -n $files ]] || fail "fonts.lock: malformed line for '$package'"
    # npm names a scoped package's tarball scope-name-version.tgz.
    tarball="${package#@}"
    tarball="${tarball//\//-}-$version.tgz"
    if [ ! -f "$cache/$tarball" ] || [ "$(sha_of "$cache/$tarball")" != "$sha" ]; then
        rm -f "$cache/$tarball"
        fetch "$package" "$version" "$sha" "$tarball"
    fi
    [ -n "$into" ] || continue
    members=()
    for file in $files; do
        [[ $file != *..* && $file != /* ]] || fail "fonts.lock: unsafe file name '$file'"
        members+=("package/$file")
    done
    tmp=$(mktemp -d "$into/.extract.XXXXXX")
    tar -xmzf "$cache/$tarball" -C "$tmp" "${members[@]}" || {
        rm -rf "$tmp"
        fail "$tarball lacks one of: $files"
    }
    for member in "${members[@]}"; do
        mv -f "$tmp/$member" "$into/$(basename "$member")"
    done
    rm -rf "$tmp"
done <"$lock"
