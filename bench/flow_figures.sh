#!/usr/bin/env bash
# Times the main thread's frames in each flow of a session, with every fsync slowed by each of the
# given delays, for each of the given builds in turn, so that builds and delays are interleaved:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/flow_figures.sh 30,100 build/release/duovex [GAME...]
# $ROUNDS (1) sets how many times each build runs each flow at each delay. A flow's figure is its
# longest frame and how many frames took over 50 ms; the builds' shims are taken from beside them.
# With $SYNCS set, each frame over 50 ms is listed on the standard error with the syncs that began
# during it. A frame's time leaves out what the main thread spent ready to run while other programs
# had the processors, as on a machine that other work shares; beside each longest frame stand the
# main thread's processor time in it and its wall time, and how many frames took over 16.7 ms.
# $FLOWS picks the flows: "base" the session's, "more" the start that finishes an owed deletion, the
# leaderboard and the quit on a still menu; both by default. The quit is timed from SIGTERM to the
# exit, with the main thread's processor time in it. $FLOWS=browser runs only the theme browser's
# flows (below), with the shim $SHIM, or else the first build's, for all.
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

# From a resumed game to the menu, by its pause and HOME.
resume_to_the_menu() {
  await "the resumed game" logged "new Screen: game_screen"
  settled
  local menus=$(grep -c "new Screen: main_screen" "$log")
  xdotool key --window "$window" Escape
  sleep 0.6
  tap 109 552
  await "the menu" screens_shown main_screen $((menus + 1))
  settled
}

# run_more: the start that finishes an owed deletion, the leaderboard, and the quit on a still menu.
run_more() {
  marks=()
  start owed start-finishing-a-deletion
  await "the wipe" logged "Finishing the deletion of the player's data."
  sleep 4
  finish

  start board start-for-the-leaderboard
  resume_to_the_menu
  flow the-leaderboard
  tap 270 890
  sleep 1
  tap 210 728
  settled
  finish

  start board start-for-the-quit
  resume_to_the_menu
  flow the-quit-on-a-still-menu
  quit
  finish
}

# The theme browser: three browses from the menu after one start, each opened, wheeled down to the
# last row and back up, and closed. A browse's figures are its frames over one vsync of wall time
# and of the main thread's CPU, its longest frame by each, and the main thread's CPU over it all.
# The cache of drawn pictures is emptied before the start, as an install or new art leaves it, so
# that every tile is drawn; with $WARM set it is kept from the run before.
browse_tile_page() {
  local notch
  tap 215 681
  sleep 1
  for notch in $(seq 36); do xdotool mousemove --window "$window" 270 560 click 5 sleep 0.08; done
  sleep 0.5
  for notch in $(seq 36); do xdotool mousemove --window "$window" 270 560 click 4 sleep 0.08; done
  sleep 0.5
  tap 487 117
  settled
}
run_browser() {
  marks=()
  [ -n "${WARM:-}" ] || rm -rf "$XDG_CACHE_HOME/duovex/pictures"
  start board start-for-the-browser
  resume_to_the_menu
  local browse
  for browse in 1 2 3; do
    flow "browse-$browse"
    browse_tile_page
  done
  stop TERM
  local ended=$(now)
  printf '%s\n' "${marks[@]}" | awk -v trace="$trace" -v ended="$ended" -v build="$build" -v delay="$delay" '
    { at[NR] = $1; name[NR] = $2 }
    END {
      at[NR + 1] = ended
      while ((getline line < trace) > 0) {
        split(line, f, " ")
        if (f[2] != "frame") continue
        for (i = 2; i <= NR; i++) if (f[1] >= at[i] && f[1] < at[i + 1]) break
        if (i > NR) continue
        cpu[i] += f[4]; frames[i]++
        if (f[3] > wall_worst[i]) wall_worst[i] = f[3]
        if (f[4] > cpu_worst[i]) cpu_worst[i] = f[4]
        if (f[3] > 16.7) wall_over[i]++
        if (f[4] > 16.7) cpu_over[i]++
      }
      for (i = 2; i <= NR; i++)
        printf "%s %s %s %d %d %d %.1f %.1f %.0f\n", delay, build, name[i], frames[i], wall_over[i],
          cpu_over[i], wall_worst[i], cpu_worst[i], cpu[i]
    }' >>"$home/browser_figures"
  marks=()
}
browser_summary() {
  awk '
    { key = $1 " " $2 " " $3
      if (!(($1 " " $2) in known)) { known[$1 " " $2] = 1; runs[++m] = $1 " " $2 }
      if (!($3 in seen)) { seen[$3] = 1; flows[++n] = $3 }
      rounds[key]++; frames[key] += $4; wall_over[key] += $5; cpu_over[key] += $6; cpu[key] += $9
      if ($7 > wall_worst[key]) wall_worst[key] = $7
      if ($8 > cpu_worst[key]) cpu_worst[key] = $8
      each[key] = each[key] (each[key] == "" ? "" : ", ") $5 "/" $6 " " $7 "/" $8 " " $9 }
    END {
      for (j = 1; j <= m; j++) {
        split(runs[j], r, " ")
        printf "fsync +%d ms, %s:\n", r[1], r[2]
        for (i = 1; i <= n; i++) {
          key = runs[j] " " flows[i]
          printf "  %-9s %d rounds, %5.1f frames each; over 16.7 ms: %d wall, %d CPU; longest %.1f ms wall, %.1f ms CPU; CPU %.0f ms a browse\n",
            flows[i], rounds[key], frames[key] / rounds[key], wall_over[key], cpu_over[key],
            wall_worst[key], cpu_worst[key], cpu[key] / rounds[key]
          printf "            by round (over wall/CPU, longest wall/CPU, CPU): %s\n", each[key]
        }
      }
    }' "$home/browser_figures"
}

for ((round = 0; round < ${ROUNDS:-1}; round++)); do
  for delay in "${delays[@]}"; do
    for game in "${games[@]}"; do
      build=$game
      shim=$(dirname "$game")/bench/slow_disk/libduovex_slow_disk.so
      if [ "${FLOWS:-}" = browser ]; then
        shim=${SHIM:-$(dirname "${games[0]}")/bench/slow_disk/libduovex_slow_disk.so}
        run_browser
        continue
      fi
      [[ ${FLOWS:-base,more} != *base* ]] || run
      [[ ${FLOWS:-base,more} != *more* ]] || run_more
    done
  done
done
if [ "${FLOWS:-}" = browser ]; then
  browser_summary
  exit
fi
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
