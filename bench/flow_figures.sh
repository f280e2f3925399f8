#!/usr/bin/env bash
# Times the main thread's frames in each flow of a session, with every fsync slowed by each of the
# given delays, for each of the given builds in turn, so that builds and delays are interleaved:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/flow_figures.sh 30,100 build/release/duovex [GAME...]
# $ROUNDS (1) sets how many times each build runs each flow at each delay. A flow's figure is its
# longest frame and how many frames took over 50 ms; the builds' shims are taken from beside them.
# With $SYNCS set, each frame over 50 ms is listed on the standard error with the syncs that began
# during it. A frame's time leaves out what the main thread spent ready to run while other programs
# had the processors, as on a machine that other work shares; beside each longest frame stand the
# main thread's processor time in it and its wall time, and how many frames took over 16.7 ms. $FLOWS picks the flows: "base" the session's, "more" the start that
# finishes an owed deletion, the leaderboard and the quit on a still menu; both by default. The quit
# is timed from SIGTERM to the exit, with the main thread's processor time in it.
set -u
IFS=, read -r -a delays <<<"$1"
shift
games=()
for game in "$@"; do games+=("$(realpath "$game")"); done
source "$(dirname "$0")/../tests/support/real_window.sh"
source "$(dirname "$0")/board_player.sh"

folder=$XDG_DATA_HOME/duovex
trace=$home/trace
now() { date +%s%N; }

# The saved game's board: every other cell full, so that no domino fits and no line is full.
cells=
for y in $(seq 0 9); do for x in $(seq 0 9); do
  [ $(((x + y) % 2)) = 1 ] && cells+="{\\\\\"Type\\\\\":7,\\\\\"X\\\\\":$x,\\\\\"Y\\\\\":$y},"
done; done
piece() { echo "[[0,0,0,0,0],[0,0,$1,0,0],[0,0,$2,0,0],[0,0,0,0,0],[0,0,0,0,0]]"; }
# saved_game <first piece>: the returning player's game on that board, with two dominoes after it,
# at a score that beats the best and five of the achievements.
saved_game() {
  sed -i -e "/\"savegame_Savegame\"/s|\\\\\"InitialBlocks\\\\\":\[[^]]*\]|\\\\\"InitialBlocks\\\\\":[${cells%,}]|" \
    -e "/\"savegame_Savegame\"/s|\\\\\"StartingScore\\\\\":[0-9]*|\\\\\"StartingScore\\\\\":20000|" \
    -e "/\"savegame_Savegame\"/s|\\\\\"CurrentPieces\\\\\":\[.*\],\\\\\"StartingScore|\\\\\"CurrentPieces\\\\\":[$1,$(piece 3 3),$(piece 3 3)],\\\\\"StartingScore|" \
    "$folder/preferences.json"
}

# The players' folders: one with a game in progress, one whose game is lost, one a move from its
# end, and a new one.
game=${games[0]}
become_returning_player
cp -a "$folder" "$home/board"
saved_game "$(piece 3 3)"
cp -a "$folder" "$home/lost"
rm -rf "$folder" && cp -a "$home/board" "$folder"
saved_game "$(piece 0 8)"
cp -a "$folder" "$home/last_move"
mkdir -p "$home/new"
# A player whose deletion the server confirmed, and whose device was not wiped yet.
cp -a "$home/board" "$home/owed"
player=$(grep -o '"userService_UserId": *"[^"]*"' "$home/owed/preferences.json" | cut -d'"' -f4)
printf '{"userId":"%s","confirmed":true,"request":{"userId":"%s"}}' "$player" "$player" \
  >"$home/owed/deletion_owed"

# start <folder> <flow>: the game on a copy of that player's folder, with the shim.
start() {
  flow "$2"
  rm -rf "$folder"
  [ "$1" = new ] || cp -a "$home/$1" "$folder"
  : >"$log"
  LD_PRELOAD=$shim DUOVEX_SLOW_SYNC_MS=$delay DUOVEX_DISK_TRACE=$trace "$game" >>"$log" 2>&1 &
  pid=$!
  await "the window" find_window
}
settled() { sleep 2; }
# The dot into the top left corner, which ends the game.
last_move() { logged "new Screen: game_over_popup" || { drag 98 812 51 363 && sleep 1 && logged "new Screen: game_over_popup"; }; }
# flow <name>: what follows the last mark belongs to that flow.
flow() {
  marks+=("$(now) $1")
}
finish() {
  [ -z "$pid" ] || stop TERM
  local ended=$(now)
  printf '%s\n' "${marks[@]}" | awk -v trace="$trace" -v ended="$ended" -v build="$build" -v delay="$delay" '
    { at[NR] = $1; name[NR] = $2 }
    END {
      at[NR + 1] = ended
      while ((getline line < trace) > 0) {
        split(line, f, " ")
        if (f[2] == "sync") { synced[++syncs] = f[1]; what[syncs] = f[3] " " f[5]; continue }
        if (f[2] != "frame") continue
        for (i = 1; i <= NR; i++) if (f[1] >= at[i] && f[1] < at[i + 1]) break
        if (i > NR) continue
        # Apart from the time that the main thread stood ready while other programs ran.
        own = f[3] - f[5]
        if (own > worst[i]) { worst[i] = own; worst_cpu[i] = f[4]; worst_wall[i] = f[3] }
        if (own > 1000 / 60) late[i]++
        if (own > 50) { over[i]++; long_at[++longs] = f[1]; long_for[longs] = f[3]; long_in[longs] = i }
      }
      for (i = 1; i <= NR; i++)
        printf "%s %s %s %.1f %d %.1f %d %.1f\n", delay, build, name[i], worst[i], over[i], worst_cpu[i], late[i], worst_wall[i]
      for (j = 1; j <= longs && ENVIRON["SYNCS"] != ""; j++) {
        printf "+%d ms, %s, %s: %.1f ms:", delay, build, name[long_in[j]], long_for[j] > "/dev/stderr"
        for (k = 1; k <= syncs; k++)
          if (synced[k] >= long_at[j] && synced[k] < long_at[j] + long_for[j] * 1e6) printf " %s;", what[k] > "/dev/stderr"
        printf "\n" > "/dev/stderr"
      }
    }' >>"$home/figures"
  marks=()
}

# run: every flow once with $game.
run() {
  marks=()
  start lost start-into-a-lost-game
  await "the game over" logged "new Screen: game_over_popup"
  settled
  finish

  start board start-into-a-board
  await "the resumed game" logged "new Screen: game_screen"
  settled
  local menus=$(grep -c "new Screen: main_screen" "$log")
  flow home
  xdotool key --window "$window" Escape
  sleep 0.6
  tap 109 552
  await "the menu" screens_shown main_screen $((menus + 1))
  settled
  flow settings
  tap 270 890
  sleep 1
  tap 92 728
  sleep 0.5
  tap 488 637
  settled
  finish

  start new start-into-the-notice
  sleep 4
  flow "the-notice-accepted"
  accept_terms
  settled
  finish

  start last_move start-before-the-last-move
  await "the resumed game" logged "new Screen: game_screen"
  settled
  flow "the-game-over"
  await "the game over" last_move
  settled
  flow share
  tap 323 754
  await "the share" logged "shared/"
  settled
  finish
}

# The main thread's processor time so far, in ns.
main_cpu() { awk '{ print $1 }' /proc/"$pid"/task/"$pid"/schedstat; }
# quit: SIGTERM to the exit, and the main thread's processor time in it, from the trace's exit line.
quit() {
  local began=$(now) cpu=$(main_cpu)
  stop TERM
  local ended=$(now)
  awk -v delay="$delay" -v build="$build" -v wall=$(((ended - began) / 1000000)) -v cpu="$cpu" \
    '$2 == "exit" { printf "%s %s %d %.1f\n", delay, build, wall, $3 - cpu / 1e6 }' "$trace" >>"$home/quits"
}

# run_more: the start that finishes an owed deletion, the leaderboard, and the quit on a still menu.
run_more() {
  marks=()
  start owed start-finishing-a-deletion
  await "the wipe" logged "Finishing the deletion of the player's data."
  sleep 4
  finish

  start board start-for-the-leaderboard
  await "the resumed game" logged "new Screen: game_screen"
  settled
  local menus=$(grep -c "new Screen: main_screen" "$log")
  xdotool key --window "$window" Escape
  sleep 0.6
  tap 109 552
  await "the menu" screens_shown main_screen $((menus + 1))
  settled
  flow the-leaderboard
  tap 270 890
  sleep 1
  tap 210 728
  settled
  finish

  start board start-for-the-quit
  await "the resumed game" logged "new Screen: game_screen"
  settled
  menus=$(grep -c "new Screen: main_screen" "$log")
  xdotool key --window "$window" Escape
  sleep 0.6
  tap 109 552
  await "the menu" screens_shown main_screen $((menus + 1))
  settled
  flow the-quit-on-a-still-menu
  quit
  finish
}

for ((round = 0; round < ${ROUNDS:-1}; round++)); do
  for delay in "${delays[@]}"; do
    for game in "${games[@]}"; do
      build=$game
      shim=$(dirname "$game")/bench/slow_disk/libduovex_slow_disk.so
      [[ ${FLOWS:-base,more} != *base* ]] || run
      [[ ${FLOWS:-base,more} != *more* ]] || run_more
    done
  done
done
awk '
  { key = $1 " " $2 " " $3; if ($4 > worst[key]) worst[key] = $4; over[key] += $5; late[key] += $7
    each[key] = each[key] (each[key] == "" ? "" : ", ") $4 " (" $6 ", " $8 ")"
    if (!(($1 " " $2) in known)) { known[$1 " " $2] = 1; runs[++m] = $1 " " $2 }
    if (!($3 in seen)) { seen[$3] = 1; flows[++n] = $3 } }
  END {
    for (j = 1; j <= m; j++) {
      split(runs[j], r, " ")
      printf "fsync +%d ms, %s:\n", r[1], r[2]
      for (i = 1; i <= n; i++) {
        key = runs[j] " " flows[i]
        printf "  %-26s longest frame %7.1f ms, %d over 50 ms, %d over 16.7 ms (by round, with the main thread'"'"'s processor time and the wall time: %s)\n",
          flows[i], worst[key], over[key], late[key], each[key]
      }
    }
  }' "$home/figures"
[ ! -s "$home/quits" ] || awk '
  { key = "fsync +" $1 " ms, " $2; each[key] = each[key] (each[key] == "" ? "" : ", ") $3 " ms (" $4 " ms)"
    if (!(key in seen)) { seen[key] = 1; keys[++n] = key } }
  END { for (i = 1; i <= n; i++) printf "%s: SIGTERM on a still menu to the exit, by round (the main thread'"'"'s processor time): %s\n", keys[i], each[keys[i]] }' "$home/quits"
