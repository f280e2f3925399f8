#!/usr/bin/env bash
# Cuts a deletion of the player's data short at random moments, with every fsync slowed, the games
# taking turns, and sorts what the next start finds:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/deletion_kills.sh MODE RUNS DELAY_MS GAME...
# MODE is how the deletion ends:
#   kill       a kill 0-1 s after the last YES, the back end answering at once
#   marked     a kill 0.13-0.19 s after it
#   hang-kill  the back end deletes and holds its answer; a kill 5-6 s after the YES
#   hang-term  the same, and a SIGTERM 5 s after it
#   late       the same, and a SIGTERM once the game has given up waiting, 22 s after it
#   cut        a power cut 0-1 s after it: the data folder is on a loop-mounted ext4 image, of
#              which a copy taken then, without a sync, is what the next start finds (run as root)
#   farewell   the back end answers at once, and the game quits by itself after its farewell
#   503        the back end deletes and answers 503; a SIGTERM 4 s after the YES
#   redirect   the back end answers with a 307 to another back end, which would delete; a SIGTERM
#              4 s after the YES. The result adds what reached the other one naming the player
#   upload     the back end takes each analytics upload in and holds its answer until a deletion has
#              come, so that one is in flight at the YES, and answers the deletion at once; a SIGTERM
#              4 s after the YES. The result adds the requests naming the player that reached it
#              after the deletion, and whether the game logged an event held back
#   picture    the back end answers at once, while the promotion's two pictures decode: 64 px PNGs
#              whose pixels' streams run on for 4,000 MiB of zeros past the last row, from another
#              back end that is gone by the next start; a SIGTERM 2-5 s after the YES
# The back end is the one beside the first game, started afresh for each run; each game's shim is
# taken from beside it. DELETIONS (answer, refuse, hang, delete-and-hang) overrides what the back end
# does with a deletion. Where the game ends by itself or by a signal, the result adds its longest
# frame from the YES to the exit. Every result says whether the server was asked in the run itself
# and whether the deletion's mark was in the data folder after it.
set -u
mode=$1 runs=$2 delay=$3
shift 3
games=()
for game in "$@"; do games+=("$(realpath "$game")"); done
game=${games[0]}
back_end_program=$(dirname "$game")/back_end
source "$(dirname "$0")/../tests/support/real_window.sh"

folder=$XDG_DATA_HOME/duovex
requests=$home/requests
echo '{}' >"$home/no_config.json"
back_end= elsewhere= pictures=
elsewhere_requests=$home/elsewhere_requests
pictures_requests=$home/pictures_requests
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; [ -z "$back_end" ] || kill "$back_end"
  [ -z "$elsewhere" ] || kill "$elsewhere"; [ -z "$pictures" ] || kill "$pictures"
  rm -rf "$home"' EXIT

# listening <output> <process>: whether the back end says where it listens; fails once it has ended.
listening() {
  kill -0 "$2" 2>/dev/null || fail "$back_end_program ended before it listened"
  grep -q '^Listening' "$1" 2>/dev/null
}
# serve <deletions> [OPTION...]: a new back end, which knows no player yet, and the settings that
# point at it; the options are the back end's. A deletion that it redirects goes to another new back
# end.
serve() {
  : >"$requests"
  local to=() config=$home/no_config.json
  if [ "$1" = redirect ]; then
    : >"$elsewhere_requests"
    "$back_end_program" --port 0 --remote-config "$home/no_config.json" >"$elsewhere_requests" &
    elsewhere=$!
    await "the other back end" listening "$elsewhere_requests" "$elsewhere"
    to=(--elsewhere "$(grep -om1 'http://[0-9.:]*' "$elsewhere_requests")")
  fi
  # A promotion whose pictures another back end serves.
  if [ "${2:-}" = --promotion ]; then
    : >"$pictures_requests"
    "$back_end_program" --port 0 --remote-config "$home/no_config.json" --pictures-run-on 4000 \
      >"$pictures_requests" &
    pictures=$!
    await "the pictures' back end" listening "$pictures_requests" "$pictures"
    local at=$(grep -om1 'http://[0-9.:]*' "$pictures_requests")
    config=$home/promotion_config.json
    printf '{"promoVersion": 1, "promoAndroidURL": "market://details?id=other", %s}\n' \
      "\"promoIconURL\": \"$at/pictures/icon\", \"promoPictureURL\": \"$at/pictures/picture\"" \
      >"$config"
    set -- "$1" "${@:3}"
  fi
  "$back_end_program" --port 0 --remote-config "$config" --deletions "$1" "${to[@]}" "${@:2}" \
    >"$requests" &
  back_end=$!
  await "the back end" listening "$requests" "$back_end"
  mkdir -p "$XDG_CONFIG_HOME/duovex"
  sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$requests")|" \
    "$(dirname "$0")/../tools/back_end/config/duovex/settings.json" \
    >"$XDG_CONFIG_HOME/duovex/settings.json"
}
unserve() {
  kill "$back_end" && wait "$back_end" 2>/dev/null
  back_end=
  [ -z "$elsewhere" ] || { kill "$elsewhere" && wait "$elsewhere" 2>/dev/null; }
  elsewhere=
  unserve_pictures
}
unserve_pictures() {
  [ -z "$pictures" ] || { kill "$pictures" && wait "$pictures" 2>/dev/null; }
  pictures=
}

if [ "$mode" = cut ]; then
  mkdir -p "$XDG_DATA_HOME"
  truncate -s 64M "$home/empty.img" && mkfs.ext4 -q "$home/empty.img" || exit 1
  mount -o loop "$home/empty.img" "$XDG_DATA_HOME" || exit 1
fi

# A player who has accepted the terms and has the game configuration.
serve answer
player=$home/player
launch
accept_terms
sleep 2
stop TERM
cp -a "$folder" "$player"
user_id=$(preference userService_UserId | tr -d '"')
unserve
if [ "$mode" = cut ]; then
  umount "$XDG_DATA_HOME"
  trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; [ -z "$back_end" ] || kill "$back_end"
    umount "$XDG_DATA_HOME" 2>/dev/null; rm -rf "$home"' EXIT
fi

# place_player: the player's folder as the run begins.
place_player() {
  if [ "$mode" = cut ]; then
    cp "$home/empty.img" "$home/run.img" && mount -o loop "$home/run.img" "$XDG_DATA_HOME"
  fi
  rm -rf "$folder" && cp -a "$player" "$folder" && sync
}
# after_the_cut: the start that follows finds the disk as the cut left it.
after_the_cut() {
  [ "$mode" = cut ] || return 0
  umount "$XDG_DATA_HOME" && mount -o loop "$home/cut.img" "$XDG_DATA_HOME"
}

serving=()
case $mode in
  upload) serving=(--uploads hold-until-deletion) ;;
  picture) serving=(--promotion) ;;
esac
case $mode in
  kill | marked | cut | farewell | upload | picture) deletions=${DELETIONS:-answer} ;;
  503) deletions=${DELETIONS:-delete-and-503} ;;
  redirect) deletions=${DELETIONS:-redirect} ;;
  *) deletions=${DELETIONS:-delete-and-hang} ;;
esac
cut_short() {
  case $mode in
    kill) sleep "$(printf '%d.%03d' 0 $((RANDOM % 1000)))" && kill -9 "$pid" ;;
    marked) sleep "$(printf '0.%03d' $((130 + RANDOM % 61)))" && kill -9 "$pid" ;;
    hang-kill) sleep "$(printf '5.%03d' $((RANDOM % 1000)))" && kill -9 "$pid" ;;
    hang-term) sleep 5 && kill -TERM "$pid" ;;
    late) sleep 22 && kill -TERM "$pid" ;;
    503 | redirect | upload) sleep 4 && kill -TERM "$pid" ;;
    picture) sleep "$(printf '%d.%03d' $((2 + RANDOM % 3)) $((RANDOM % 1000)))" && kill -TERM "$pid" ;;
    farewell)
      local t=0
      while [ -e "/proc/$pid" ] && ((t++ < 300)); do sleep 0.1; done
      ;;
    cut)
      sleep "$(printf '%d.%03d' 0 $((RANDOM % 1000)))"
      cp --sparse=always "$home/run.img" "$home/cut.img" && kill -9 "$pid"
      ;;
  esac
}

lines() { wc -l <"$requests"; }
since() { tail -n +$(($1 + 1)) "$requests"; }

# run <game>: one deletion cut short, and the start after it; prints what that start found.
run() {
  game=$1
  place_player
  serve "$deletions" "${serving[@]}"
  sleep 1 # The X server starts afresh once its last client has gone.
  : >"$log"
  rm -f "$home/trace"
  LD_PRELOAD="$(dirname "$game")/bench/slow_disk/libduovex_slow_disk.so" \
    DUOVEX_SLOW_SYNC_MS=$delay DUOVEX_DISK_TRACE="$home/trace" "$game" >>"$log" 2>&1 &
  pid=$!
  await "the window" find_window
  await "the menu" logged "new Screen: main_screen"
  sleep 1
  # Settings, Privacy, DELETE MY DATA, YES; then the last YES, and the end chosen.
  for point in "270 890" "329 728" "377 639" "377 640"; do tap $point; sleep 0.6; done
  local yes=$(date +%s%N)
  xdotool mousemove --window "$window" 377 518 click 1
  cut_short
  wait "$pid" 2>/dev/null
  pid=
  local frame=
  [ -s "$home/trace" ] && frame=" longest-frame-ms=$(awk -v yes="$yes" \
    '$2 == "frame" && $1 >= yes && $3 > m { m = $3 } END { printf "%.0f", m }' "$home/trace")"
  after_the_cut

  local started=$(lines)
  local asked=no mark=no held=
  grep -q ' /v2/personal-data/delete ' "$requests" && asked=yes
  [ -e "$folder/deletion_owed" ] && mark=yes
  [ "$mode" != upload ] || held=" event-held-back=$(grep -c 'sending event.*Held back' "$log")"
  unserve_pictures
  sleep 1
  launch
  sleep 4
  stop TERM
  local away=0
  [ -z "$elsewhere" ] || away=$(grep -c "$user_id" "$elsewhere_requests")
  unserve
  # The server deleted in the run or at the start after it, and nothing but a deletion named the
  # player afterwards.
  local deleted=no
  grep -Eq '^(200|410|503) POST /v2/personal-data/delete' "$requests" && deleted=yes
  local named=$(since "$started" | grep -v ' /v2/personal-data/delete ' | grep -c "$user_id")
  local after_it=
  if [ "$mode" = upload ]; then
    local at=$(grep -n -m1 ' /v2/personal-data/delete ' "$requests" | cut -d: -f1)
    after_it=" after-the-deletion=$([ -z "$at" ] ||
      since "$at" | grep -v ' /v2/personal-data/delete ' | grep -c "$user_id")"
  fi
  local keeps=$(grep -c "$user_id" "$folder/preferences.json")
  local cache=$(ls "$folder" | grep -c '^gameConfig')
  local verdict=between
  [ $deleted = yes ] && [ "$named$keeps$cache" = 000 ] && verdict=gone
  [ $deleted = no ] && [ "$keeps" -gt 0 ] && [ "$cache" = 2 ] &&
    grep -q '"data_policy_terms_of_services_status": 1' "$folder/preferences.json" && verdict=whole
  [ $deleted = no ] && [ "$keeps" = 0 ] && verdict=wiped-unasked
  [ $deleted = yes ] && [ "$named" -gt 0 ] && verdict=back
  echo "$verdict deleted=$deleted requests-naming-the-player=$named" \
    "preferences-naming-the-player=$keeps gameConfig-files=$cache elsewhere=$away" \
    "asked-in-the-run=$asked mark-left=$mark$after_it$held$frame"
  [ "$mode" != cut ] || umount "$XDG_DATA_HOME"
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
  echo "$game $mode: gone ${counts["$game gone"]:-0}, whole ${counts["$game whole"]:-0}," \
    "back ${counts["$game back"]:-0}, wiped unasked ${counts["$game wiped-unasked"]:-0}," \
    "in between ${counts["$game between"]:-0} of $runs"
done
