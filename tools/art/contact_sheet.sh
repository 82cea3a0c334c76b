#!/usr/bin/env bash
# Renders every SVG of one or more atlas folders under art/ at game size on the
# board's grass colour, one picture per cell with its sprite name beneath, so the
# art can be reviewed the way a player meets it. For looking only: the real
# atlases come from the asset pipeline.
#
#   tools/art/contact_sheet.sh [-s 1x|2x|4x] [-o DIR] [ATLAS...]
#
# With no atlas named, every folder under art/ gets a sheet. With no set named,
# both 1x (0.5 px per SVG unit) and 2x (1.0 px per SVG unit) are made.
# Sheets land in DIR (default build/contact) as <atlas>_<set>.png.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="$repo/build/contact"
sets=()
background="#8fce5a"

usage() {
    sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit "${1:-0}"
}

while getopts "s:o:h" opt; do
    case $opt in
    s) sets+=("$OPTARG") ;;
    o) out=$OPTARG ;;
    h) usage 0 ;;
    *) usage 2 ;;
    esac
done
shift $((OPTIND - 1))
[ ${#sets[@]} -gt 0 ] || sets=(1x 2x)

for tool in rsvg-convert montage; do
    command -v "$tool" >/dev/null || {
        echo "contact_sheet: $tool is missing (Debian: librsvg2-bin, imagemagick)" >&2
        exit 1
    }
done

atlases=("$@")
if [ ${#atlases[@]} -eq 0 ]; then
    for dir in "$repo"/art/*/; do atlases+=("$(basename "$dir")"); done
fi

scale_of() {
    case $1 in
    1x) echo 0.5 ;;
    2x) echo 1.0 ;;
    4x) echo 2.0 ;;
    *)
        echo "contact_sheet: unknown set '$1' (1x, 2x or 4x)" >&2
        exit 2
        ;;
    esac
}

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for atlas in "${atlases[@]}"; do
    src="$repo/art/$atlas"
    [ -d "$src" ] || {
        echo "contact_sheet: no atlas folder art/$atlas" >&2
        exit 2
    }
    mapfile -t files < <(cd "$src" && find . -name '*.svg' | sed 's|^\./||' | sort)
    [ ${#files[@]} -gt 0 ] || continue
    for set in "${sets[@]}"; do
        scale=$(scale_of "$set")
        args=()
        for file in "${files[@]}"; do
            name=${file%.svg}
            png="$work/$atlas/$set/$name.png"
            mkdir -p "$(dirname "$png")"
            rsvg-convert -z "$scale" "$src/$file" -o "$png"
            args+=(-label "$name" "$png")
        done
        sheet="$out/${atlas}_${set}.png"
        montage -background "$background" -fill "#2d3a12" -pointsize 11 \
            -geometry +10+8 -tile 8x "${args[@]}" "$sheet"
        echo "$sheet (${#files[@]} sprites)"
    done
done
