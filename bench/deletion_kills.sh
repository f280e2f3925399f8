#!/usr/bin/env bash
# Kills each game at random moments of a deletion of the player's data, with every fsync slowed, the
# games taking turns, and sorts what the next start finds: the player gone and named by no request,
# or the deletion not confirmed and the player whole, or anything in between:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/deletion_kills.sh RUNS DELAY_MS GAME...
# Each game's back end and shim are taken from beside it.
set -u
runs=$1 delay=$2
shift 2
games=()
for game in "$@"; do games+=("$(realpath "$game")"); done
game=${games[0]}
source "$(dirname "$0")/../tests/support/real_window.sh"

folder=$XDG_DATA_HOME/duovex
requests=$home/requests
echo '{}' >"$home/no_config.json"
"$(dirname "$game")/back_end" --port 0 --remote-config "$home/no_config.json" >"$requests" &
back_end=$!
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; kill "$back_end"; rm -rf "$home"' EXIT
until grep -q '^Listening' "$requests" 2>/dev/null; do sleep 0.1; done
mkdir -p "$XDG_CONFIG_HOME/duovex"
sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$requests")|" \
  "$(dirname "$0")/../tools/back_end/config/duovex/settings.json" \
  >"$XDG_CONFIG_HOME/duovex/settings.json"

# A player who has accepted the terms and has the game configuration.
player=$home/player
launch
accept_terms
sleep 2
stop TERM
cp -a "$folder" "$player"
user_id=$(preference userService_UserId | tr -d '"')

lines() { wc -l <"$requests"; }
since() { tail -n +$(($1 + 1)) "$requests"; }

# run <game>: one deletion cut short, and the start after it; prints what that start found.
run() {
  game=$1
  rm -rf "$folder" && cp -a "$player" "$folder"
  sleep 1 # The X server starts afresh once its last client has gone.
  : >"$log"
  LD_PRELOAD="$(dirname "$game")/bench/slow_disk/libduovex_slow_disk.so" \
    DUOVEX_SLOW_SYNC_MS=$delay "$game" >>"$log" 2>&1 &
  pid=$!
  await "the window" find_window
  await "the menu" logged "new Screen: main_screen"
  sleep 1
  # Settings, Privacy, DELETE MY DATA, YES; then the last YES, and a kill 0.05 to 0.6 s later.
  for point in "270 890" "329 728" "377 639" "377 640"; do tap $point; sleep 0.6; done
  local asked=$(lines)
  xdotool mousemove --window "$window" 377 518 click 1
  sleep "$(printf '0.%03d' $((50 + RANDOM % 551)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  pid=
  local confirmed=no
  since "$asked" | grep -q '^200 POST /v2/personal-data/delete' && confirmed=yes

  local started=$(lines)
  sleep 1
  launch
  sleep 4
  stop TERM
  local named=$(since "$started" | grep -c "$user_id")
  local keeps=$(grep -c "$user_id" "$folder/preferences.json")
  local cache=$(ls "$folder" | grep -c '^gameConfig')
  local verdict=between
  [ "$named$keeps$cache" = 000 ] && verdict=gone
  [ "$confirmed" = no ] && [ "$keeps" -gt 0 ] && [ "$cache" = 2 ] &&
    grep -q '"data_policy_terms_of_services_status": 1' "$folder/preferences.json" && verdict=whole
  echo "$verdict confirmed=$confirmed requests-naming-the-player=$named preferences-naming-the-player=$keeps gameConfig-files=$cache"
}

declare -A counts
for ((i = 1; i <= runs; i++)); do
  for game in "${games[@]}"; do
    result=$(run "$game")
    echo "$game #$i: $result"
    counts["$game ${result%% *}"]=$((${counts["$game ${result%% *}"]:-0} + 1))
  done
done
for game in "${games[@]}"; do
  echo "$game: gone ${counts["$game gone"]:-0}, whole and unconfirmed ${counts["$game whole"]:-0}," \
    "in between ${counts["$game between"]:-0} of $runs"
done
