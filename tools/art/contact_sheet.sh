#!/usr/bin/env bash
# Renders every SVG of one or more atlas folders under art/ at game size on the
# board's grass colour, one picture per cell with its sprite name beneath, so the
# art can be reviewed the way a player meets it. For looking only: the real
# atlases come from the asset pipeline.
#
#   tools/art/contact_sheet.sh [-s 1x|2x|4x] [-o DIR] [-w WIDTH] [ATLAS[/FOLDER]...]
#
# With no atlas named, every folder under art/ gets a sheet; a sub-folder such
# as ui/icons gets a sheet of its own. With no set named, both 1x (0.5 px per
# SVG unit) and 2x (1.0 px per SVG unit) are made. Cells are as large as the
# largest picture, laid out in as many columns as fit WIDTH (default 1200) px.
# Sheets land in DIR (default build/contact) as <atlas>_<set>.png.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="$repo/build/contact"
sets=()
background="#8fce5a"
sheet_width=1200

usage() {
    sed -n '2,14p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit "${1:-0}"
}

while getopts "s:o:w:h" opt; do
    case $opt in
    s) sets+=("$OPTARG") ;;
    o) out=$OPTARG ;;
    w) sheet_width=$OPTARG ;;
    h) usage 0 ;;
    *) usage 2 ;;
    esac
done
shift $((OPTIND - 1))
[ ${#sets[@]} -gt 0 ] || sets=(1x 2x)

for tool in rsvg-convert montage identify; do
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
        cell_w=1
        cell_h=1
        for file in "${files[@]}"; do
            name=${file%.svg}
            png="$work/$atlas/$set/$name.png"
            mkdir -p "$(dirname "$png")"
            rsvg-convert -z "$scale" "$src/$file" -o "$png"
            read -r w h <<<"$(identify -format '%w %h' "$png")"
            if ((w > cell_w)); then cell_w=$w; fi
            if ((h > cell_h)); then cell_h=$h; fi
            args+=(-label "$name" "$png")
        done
        # Every cell is as large as the largest picture, and nothing is scaled.
        columns=$((sheet_width / (cell_w + 20)))
        if ((columns < 1)); then columns=1; fi
        sheet="$out/${atlas//\//-}_${set}.png"
        montage -background "$background" -fill "#2d3a12" -pointsize 11 \
            -geometry "${cell_w}x${cell_h}>+10+8" -tile "${columns}x" "${args[@]}" "$sheet"
        echo "$sheet (${#files[@]} sprites)"
    done
done
