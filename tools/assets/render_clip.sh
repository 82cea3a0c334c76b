#!/usr/bin/env bash
# Renders one score into an OGG Vorbis clip: the score becomes MIDI, FluidSynth plays it with the General MIDI
# sound font into a float WAV, and SoX shapes it. A clip that plays once is trimmed of silence at both ends and
# given short fades; a loop keeps its exact length and gets the ring-out past its end mixed back onto its start,
# so that it repeats without a click. Both are brought to one loudness with peaks kept below full scale.
#
#   render_clip.sh VM_SCORE SCORE OUT.ogg WORK_DIR
set -euo pipefail

score_tool=$1
score=$2
out=$3
work=$4
soundfont=${VM_SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}

readonly rate=44100
readonly synth_gain=0.5        # FluidSynth's master gain; the level is set afterwards
readonly target_rms_db=-20     # the loudness every clip is brought to...
readonly ceiling_db=-1         # ...unless that would put a peak above this
readonly silence_below_peak_db=45  # this far under the loudest peak counts as silence when trimming
readonly fade_in_s=0.003
readonly fade_out_s=0.06
readonly vorbis_quality=5

fail() {
    echo "clip: $score: $*" >&2
    exit 1
}

[ -f "$soundfont" ] || fail "the sound font $soundfont is missing (Debian package fluid-soundfont-gm)"
name=$(basename "$out" .ogg)
mkdir -p "$work" "$(dirname "$out")"
mid="$work/$name.mid"
raw="$work/$name.raw.wav"
shaped="$work/$name.shaped.wav"

loop_seconds=$("$score_tool" "$score" "$mid") || exit 1
fluidsynth -ni -q -F "$raw" -r "$rate" -O float -g "$synth_gain" "$soundfont" "$mid" >"$work/$name.log" 2>&1 ||
    fail "FluidSynth failed: $(cat "$work/$name.log")"
[ -s "$raw" ] || fail "FluidSynth rendered nothing"

# SoX's own level lines of a file: "RMS lev dB" and "Pk lev dB" of both channels together.
levels() { sox -V1 "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { rms = $4 } /^Pk lev dB/ { pk = $4 } END { print rms, pk }'; }

if awk -v s="$loop_seconds" 'BEGIN { exit !(s > 0) }'; then
    loop=$(awk -v s="$loop_seconds" -v r="$rate" 'BEGIN { printf "%d", s * r + 0.5 }')
    total=$(soxi -V1 -s "$raw")
    # Each further loop length of the render sounds over the start of the next repeat: mix them all together.
    parts=()
    for ((start = 0; start < total; start += loop)); do
        part="$work/$name.part$((start / loop)).wav"
        sox -V1 "$raw" "$part" trim "${start}s" "${loop}s" pad 0 "${loop}s" trim 0 "${loop}s"
        parts+=(-v 1 "$part")
    done
    if [ ${#parts[@]} -gt 3 ]; then
        sox -V1 -m "${parts[@]}" "$shaped"
    else
        cp "${parts[2]}" "$shaped"
    fi
    fades=()
else
    read -r _ peak < <(levels "$raw")
    threshold=$(awk -v pk="$peak" -v d="$silence_below_peak_db" 'BEGIN { printf "%.1f", pk - d }')
    sox -V1 "$raw" "$shaped" silence 1 0.001 "${threshold}d" reverse silence 1 0.001 "${threshold}d" reverse
    [ "$(soxi -V1 -s "$shaped")" -gt 0 ] || fail "the render is silent"
    fades=(fade t "$fade_in_s" -0 "$fade_out_s")
fi

read -r rms peak < <(levels "$shaped")
gain=$(awk -v rms="$rms" -v pk="$peak" -v t="$target_rms_db" -v c="$ceiling_db" \
    'BEGIN { g = t - rms; if (c - pk < g) g = c - pk; printf "%.3f", g }')

sox -V1 -R "$shaped" -C "$vorbis_quality" "$work/$name.ogg" gain "$gain" "${fades[@]}"
mv -f "$work/$name.ogg" "$out"
