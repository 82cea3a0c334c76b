#!/usr/bin/env bash
# Makes the seed inputs of one fuzz target from the shipped data and the golden documents of the tests:
#     tools/fuzz/make_seeds.sh TARGET OUT_DIR ASSET_DIR
# TARGET is frames, config, prefs or savegame; ASSET_DIR a built assets folder (build/<preset>/assets). flatc builds every
# buffer from JSON, so no seed depends on the game's own encoders.
set -euo pipefail

target=$1
out=$2
assets=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
schemas=$root/src/schema
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# flatc -b of one JSON document against a schema of src/schema; prints the buffer's path.
compile() {
    local schema=$1 json=$2
    flatc -b --no-warnings -I "$schemas" -o "$work" "$schemas/$schema.fbs" "$json"
    printf '%s/%s.bin' "$work" "$(basename "${json%.json}")"
}

# The bytes of a file as a JSON array of numbers.
bytes_json() {
    printf '['
    od -An -v -tu1 "$1" | tr -s ' \n' ',' | sed -e 's/^,//' -e 's/,$//'
    printf ']'
}

u16() { od -An -tu2 -j "$2" -N 2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '; }
i32() { od -An -td4 -j "$2" -N 4 "$1" | tr -d ' '; }

# The ConfigType a configuration file carries: the second field of its root table.
carried_type() {
    local file=$1 table vtable
    table=$(u32 "$file" 0)
    vtable=$((table - $(i32 "$file" "$table")))
    if [ "$(u16 "$file" "$vtable")" -le 6 ]; then
        echo 0
        return
    fi
    local offset
    offset=$(u16 "$file" $((vtable + 6)))
    if [ "$offset" -eq 0 ]; then echo 0; else u16 "$file" $((table + offset)); fi
}

# An envelope from the router, with an optional payload file.
envelope() {
    local name=$1 service=$2 endpoint=$3 payload=${4:-}
    {
        printf '{ "Service": "%s", "EndPoint": "%s"' "$service" "$endpoint"
        if [ -n "$payload" ]; then printf ', "Payload": '; bytes_json "$payload"; fi
        printf ' }\n'
    } >"$work/$name.json"
    compile packet "$work/$name.json"
}

# Frames one after another, each led by its length in two bytes, low byte first.
frames() {
    local seed=$1
    shift
    : >"$seed"
    for frame in "$@"; do
        local size
        size=$(stat -c %s "$frame")
        [ "$size" -lt 65536 ] || { echo "a frame of $size bytes does not fit its length" >&2; exit 1; }
        printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size >> 8)))" >>"$seed"
        cat "$frame" >>"$seed"
    done
}

case $target in
config)
    find "$assets/Configs" -name '*.bin' | sort | while read -r file; do
        type=$(carried_type "$file")
        { printf "\\x$(printf %02x "$type")"; cat "$file"; } >"$out/$(basename "${file%.bin}")"
    done
    ;;
prefs)
    key=$(printf 'reedfuzz' | od -An -tx1 | tr -d ' \n')
    texts=(
        'game_reset : True : System.Boolean ; curr-lang : 2 : System.Int32'
        'info-bar-status : False : System.Boolean ; score : 9007199254740993 : System.Int64 ; speed : 0.5 : System.Single'
        'back\\slash : semi\;colon\: : System.String ; blank :  : System.String ; odd : 1 : System.Decimal'
    )
    i=0
    for text in "${texts[@]}"; do
        { printf '\x00'; printf '%s\r\n' "$text"; } >"$out/plain-$i"
        { printf '\x01'; printf '%s' "$text" |
            openssl enc -des-cbc -K "$key" -iv "$key" -provider legacy -provider default -base64 -A; } >"$out/enciphered-$i"
        i=$((i + 1))
    done
    ;;
frames)
    ack=$(envelope ack r JA)
    heartbeat=$(envelope heartbeat r HB)
    update=$(envelope update r FU)
    printf '{ "Header": "Closed", "Message": "Back soon" }\n' >"$work/maintenance_text.json"
    maintenance=$(envelope maintenance r SM "$(compile server_maintenance "$work/maintenance_text.json")")
    other=$(envelope other x HB)

    saved=$(compile game_play_data "$root/tests/schema/fixtures/game_play_data/saved_game.json")
    new_player=$(envelope new_player u UG "$(compile user_get_response \
        "$root/tests/schema/fixtures/user_get_response/no_saved_game.json")")
    {
        printf '{ "UserId": "u-9", "GameCode": "QX7", "Coins": 25, "Gems": 25, "Energy": 100, '
        # A newer version of every kind, so that the answer of each kind is one asked for.
        printf '"ConfigVersions": [ '
        for type in $(seq 1 20); do printf '{ "Key": %s, "Val": 99 }%s' "$type" "$([ "$type" -lt 20 ] && echo ,)"; done
        printf ' ], '
        printf '"ServerUtc": 1767225600000000000, "GamePlayData": '
        bytes_json "$saved"
        printf ' }\n'
    } >"$work/returning_answer.json"
    returning=$(envelope returning u UG "$(compile user_get_response "$work/returning_answer.json")")

    frames "$out/ack-heartbeat" "$ack" "$heartbeat"
    frames "$out/update" "$update"
    frames "$out/maintenance" "$maintenance"
    frames "$out/other-service" "$other"
    frames "$out/new-player" "$ack" "$new_player"
    frames "$out/returning-player" "$ack" "$returning"
    cp "$heartbeat" "$out/bare-heartbeat"
    # The answer to each configuration request, after the join and the user get.
    find "$assets/Configs" -name '*.bin' | sort | while read -r file; do
        name=$(basename "${file%.bin}")
        {
            printf '{ "ConfigType": %s, "Config": ' "$(carried_type "$file")"
            bytes_json "$file"
            printf ' }\n'
        } >"$work/answer_$name.json"
        answer=$(envelope "config_$name" u GC "$(compile get_config_response "$work/answer_$name.json")")
        frames "$out/config-$name" "$ack" "$returning" "$answer"
    done
    ;;
savegame)
    for json in "$root"/tests/schema/fixtures/game_play_data/*.json "$root"/tests/player/save/fixtures/saved_games/*.json; do
        [ -e "$json" ] || continue
        cp "$(compile game_play_data "$json")" "$out/$(basename "${json%.json}")"
    done
    ;;
*)
    echo "no fuzz target named $target" >&2
    exit 1
    ;;
esac
echo "$(find "$out" -type f | wc -l) seeds of $target in $out"
