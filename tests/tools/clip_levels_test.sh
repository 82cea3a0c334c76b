#!/usr/bin/env bash
# Checks built clips as a listener would: no clip reaches full scale, none is louder than the level the render
# aims at, and a loop has exactly its length and no click where its end meets its start.
#
#   clip_levels_test.sh [--loop CLIP SAMPLES]... FOLDER...
set -uo pipefail

readonly ceiling_db=-0.3   # a peak above this clips once played back with any gain
readonly loudest_rms_db=-19
failures=0
checked=0

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

check_level() {
    local clip=$1 rms peak
    read -r rms peak < <(sox -V1 "$clip" -n stats 2>&1 | awk '/^RMS lev dB/ { r = $4 } /^Pk lev dB/ { p = $4 } END { print r, p }')
    awk -v p="$peak" -v c="$ceiling_db" 'BEGIN { exit !(p <= c) }' || fail "$clip peaks at $peak dBFS"
    awk -v r="$rms" -v l="$loudest_rms_db" 'BEGIN { exit !(r <= l) }' || fail "$clip is too loud: RMS $rms dBFS"
    checked=$((checked + 1))
}

# The jump from the last sample to the first must look like any other step of the waveform, not stand out of it.
check_seam() {
    local clip=$1 samples=$2 length verdict
    length=$(soxi -V1 -s "$clip")
    [ "$length" = "$samples" ] || fail "$clip has $length samples, the loop $samples"
    verdict=$(sox -V1 "$clip" -t dat -c 1 - | awk '
        /^;/ { next }
        { s[n++] = $2 }
        END {
            for (i = 1; i < n; i++) { d = s[i] - s[i - 1]; step[i] = d < 0 ? -d : d; sum += step[i] }
            seam = s[0] - s[n - 1]; if (seam < 0) seam = -seam
            mean = sum / (n - 1)
            printf "%s seam %.5f mean step %.5f", (seam <= 3 * mean ? "ok" : "click"), seam, mean
        }')
    [[ $verdict == ok* ]] || fail "$clip clicks at its seam: $verdict"
    checked=$((checked + 1))
}

folders=()
while [ $# -gt 0 ]; do
    case $1 in
    --loop)
        check_seam "$2" "$3"
        shift 3
        ;;
    *)
        folders+=("$1")
        shift
        ;;
    esac
done
for folder in "${folders[@]}"; do
    for clip in "$folder"/*.ogg; do
        [ -e "$clip" ] && check_level "$clip"
    done
done
echo "$checked checks of clips, $failures failed"
[ "$failures" -eq 0 ] && [ "$checked" -gt 0 ]
