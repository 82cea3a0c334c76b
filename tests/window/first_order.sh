#!/usr/bin/env bash
# A newcomer's first minutes in a real window: starts the game on a fresh data folder under a virtual X server,
# plays the opening by mouse (the story's pages, the captions, two tools from the toolbox, one merge, the first
# delivery), closes the window as a window manager's close button does, and starts again on the same folder to
# find the progress. The places to click are those of the fresh game's fixed layout in a 1140x640 window, and
# those of the cells the saved game names; each step waits for what the game itself writes to its analytics file,
# so a slow machine only makes it slower.
#
#     first_order.sh GAME WINDOW_MANAGER FLATC SCHEMA_FOLDER DATA_FOLDER
set -euo pipefail

game=$1 manage_window=$2 flatc=$3 schemas=$4 data_source=$5
story=$data_source/cutscene.json orders=$data_source/Configs/tasks_config.json
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "needs $tool (tools/packages.txt lists its package)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vellamoor-window.XXXXXX")
data=$work/data
events=$data/analytics.jsonl
xvfb_pid="" game_pid="" passed=""

finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ -n "$passed" ]; then rm -rf "$work"; else echo "kept for a look: $work" >&2; fi
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -n "${window:-}" ] && import -window "$window" "$work/last-screen.png" 2>/dev/null
    for log in "$work"/game-*.log; do [ -f "$log" ] && { echo "--- $log" >&2; tail -n 25 "$log" >&2; }; done
    exit 1
}

# A virtual screen on a display number that the server picks itself, so runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# How many times EVENT is in the analytics file, from line FROM on.
count() {
    local n=0
    [ -f "$events" ] && n=$(tail -n "+$2" "$events" | grep -c "\"event\":\"$1\"" || true)
    echo "${n:-0}"
}
lines() {
    local n=0
    [ -f "$events" ] && n=$(wc -l <"$events")
    echo "$n"
}

# Waits up to SECONDS for EVENT to be written more than SEEN times since line FROM.
wait_for() {
    local event=$1 seen=$2 from=$3 seconds=$4 end=$((SECONDS + $4))
    while [ "$SECONDS" -lt "$end" ]; do
        [ "$(count "$event" "$from")" -gt "$seen" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $event"
        sleep 0.2
    done
    return 1
}

# Waits up to SECONDS for the game's log of start NAME to hold TEXT.
wait_for_log() {
    local end=$((SECONDS + $3))
    while [ "$SECONDS" -lt "$end" ]; do
        grep -qF "$1" "$work/game-$2.log" 2>/dev/null && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for its log to say: $1"
        sleep 0.2
    done
    return 1
}

start_game() {
    "$game" --data-dir "$data" --window 1140x640 >"$work/game-$1.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Merge Vellamoor$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it opened its window"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no game window appeared"
}

# With VM_SHOTS set, the window is written there as NAME.png.
shot() {
    [ -n "${VM_SHOTS:-}" ] || return 0
    mkdir -p "$VM_SHOTS"
    import -window "$window" "$VM_SHOTS/window-$1.png" 2>/dev/null || true
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
double_click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 120 1; }
drag() {
    local x=$1 y=$2 to_x=$3 to_y=$4
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $((x + (to_x - x) * step / 8)) $((y + (to_y - y) * step / 8))
        sleep 0.05
    done
    xdotool mouseup 1
}

# Does ACTION until EVENT is written, at most TRIES times, each time waiting up to SECONDS.
until_event() {
    local event=$1 tries=$2 seconds=$3 from seen
    shift 3
    from=$(($(lines) + 1))
    for _ in $(seq "$tries"); do
        seen=$(count "$event" "$from")
        "$@"
        wait_for "$event" "$seen" "$from" "$seconds" && return 0
    done
    fail "no $event after $tries tries of: $*"
}

# Closes the window as a window manager does and waits for the game to save and end cleanly.
close_game() {
    "$manage_window" close "$window" || fail "the game's window does not take the window manager's close"
    local status=0
    for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within a minute of its window's close"
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after its window's close"
    ! grep -q "ERROR: \|runtime error:\|\[error\]" "$work/game-$1.log" || fail "the game logged an error"
}

# The saved game as JSON on standard output.
saved_game() {
    local save=$data/GamePlay/player_data2.bin
    [ -s "$save" ] || fail "no saved game after the close"
    rm -rf "$work/json"
    "$flatc" --json --strict-json --raw-binary --no-warnings -o "$work/json" -I "$schemas" \
        "$schemas/game_play_data.fbs" -- "$save" || fail "the saved game does not decode"
    cat "$work/json/player_data2.json"
}
field() { grep -o "\"$1\": [0-9]*" | head -n 1 | grep -o '[0-9]*$'; }

echo "first start, on a fresh folder"
start_game first
wait_for loading_complete 0 1 120 || fail "the game did not finish loading"

pages=$(grep -c '"picture"' "$story")
for page in $(seq "$pages"); do
    until_event next_click 3 15 click 1020 563
done
echo "read the story's $pages pages"

# The captions take a tap anywhere. Once the first ones are read, the camera shows the workshop, whose tap brings
# the toolbox to the board.
until_event factory_tap 60 2 click 360 400
shot workshop-tapped
echo "read the first captions and took the toolbox from the workshop"

# The first order asks for one item; two of the level below come from the toolbox, by double taps, on cells that
# are the game's own roll. A trip to the task bar saves the board, and the saved game says where they landed.
wanted=$(grep -m 1 -o '"Ir": \["[0-9]*-[0-9]*"' "$orders" | grep -o '[0-9]*-[0-9]*')
part="${wanted%-*}-$((${wanted#*-} - 1))"
save_by_a_trip_away() {
    local from=$(($(lines) + 1))
    "$manage_window" minimize "$window"
    wait_for session_close 0 "$from" 30 || fail "the game saved nothing when its window was minimized"
    "$manage_window" restore "$window"
    sleep 1
}
# The screen places of the cells that hold ITEM in the saved game, one "x y" a line, with the camera over the
# board.
cells_of() {
    saved_game | tr -d ' \n' | grep -o "\"ItemID\":\"$1\",\"Position\":{\"X\":[0-9]*,\"Y\":[0-9]*" |
        sed 's/.*"X":\([0-9]*\),"Y":\([0-9]*\)/\1 \2/' | while read -r x y; do
        echo "$((665 + 65 * (x - y))) $(((190 + 65 * (12 - x - y)) / 2))"
    done
}
board_items() { saved_game | tr -d ' \n' | grep -o '"ItemID":"[0-9]' | wc -l; }

# The workshop's tap has brought the camera to the toolbox where it landed, and the caption about it opens; a
# tap anywhere reads it on. The first order's guide then brings the camera back over the board, where the
# toolbox stands on the cell that the saved game names.
wait_for_log "opening captionModal with sceneName FirstProducer" first 30 || fail "no caption about the toolbox"
sleep 1.5  # its portraits load and it slides in
caption_lines=$(awk '/"SceneName"/ { on = /"FirstProducer"/ } on && /"Dialogue"/ { n++ } END { print n + 0 }' \
    "$data_source/Configs/captions_config.json")
for _ in $(seq $((2 * caption_lines + 2))); do
    click 730 387  # an empty cell with the camera over the board
    sleep 0.8
done
sleep 2
shot toolbox-caption-read
save_by_a_trip_away
mapfile -t boxes < <(cells_of 54-1)
[ "${#boxes[@]}" -ge 1 ] || fail "no toolbox on the board after the workshop's tap"
echo "the toolbox stands at ${boxes[0]}"
# Each double tap on the toolbox puts one item on the board, of its own roll; until two of PART stand there.
mapfile -t tools < <(cells_of "$part")
items=$(board_items)
taps=0
while [ "${#tools[@]}" -lt 2 ]; do
    [ "$taps" -lt 8 ] || fail "eight double taps on the toolbox made no two $part"
    # shellcheck disable=SC2086 # "x y"
    double_click ${boxes[0]}
    taps=$((taps + 1))
    sleep 1
    save_by_a_trip_away
    [ "$(board_items)" -gt "$items" ] || fail "a double tap on the toolbox at ${boxes[0]} put nothing on the board"
    items=$(board_items)
    mapfile -t tools < <(cells_of "$part")
done
shot two-tools
echo "took two $part from the toolbox in $taps double taps"
# The guide to the merge opens its caption: read through, then one drag of one tool onto the other.
until_event merge_caption_close 20 2 click 730 387
sleep 1
from=$(($(lines) + 1))
# shellcheck disable=SC2086 # each holds "x y"
drag ${tools[0]} ${tools[1]}
wait_for first_merge 0 "$from" 10 || fail "the drag from ${tools[0]} onto ${tools[1]} made no merge"
shot merged
echo "merged them into $wanted"
# Granny's card opens at a tap on her, and the camera brings her to the middle of the window with the card beside
# her; its button hands the item over. A try that finds her already in the middle (the card shut again) taps her
# there.
deliver_tries=0
deliver() {
    if [ $((deliver_tries % 2)) -eq 0 ]; then click 132 300; else click 570 335; fi
    deliver_tries=$((deliver_tries + 1))
    sleep 2
    click 797 305
}
until_event task_done 6 6 deliver
shot delivered
echo "delivered the first order"
sleep 2  # the rewards fly to the counters
close_game first

first=$(saved_game)
xp=$(field Xp <<<"$first")
coins=$(field Coins <<<"$first")
[ "${xp:-0}" -gt 0 ] || fail "the saved game holds no XP after the first order"
grep -q '"CompletedTasks": \[' <<<"$first" || fail "the saved game holds no completed order"
echo "closed; the save holds $xp XP and $coins coins"

echo "second start, on the same folder"
from=$(($(lines) + 1))
start_game second
wait_for user_deser_tasks 0 "$from" 120 || fail "the second start read no saved game"
wait_for main_scene_end 0 "$from" 120 || fail "the second start did not reach the board"
[ "$(count new_user "$from")" -eq 0 ] || fail "the second start began a new player"
[ "$(count next_click "$from")" -eq 0 ] || fail "the second start told the story again"
sleep 2
close_game second
again=$(saved_game)
[ "$(field Xp <<<"$again")" = "$xp" ] || fail "the XP went from $xp to $(field Xp <<<"$again") over a restart"
[ "$(field Coins <<<"$again")" = "$coins" ] || fail "the coins went from $coins to $(field Coins <<<"$again")"
echo "the second start found the progress: $xp XP, $coins coins"
passed=yes
