#!/usr/bin/env bash
# Counts, with every fsync slowed by each of the given delays, the main thread's late frames in a
# two-line clear, an undo and a plain move of a resumed game, the syncs at start and at quit, and
# the time from SIGTERM to the game's exit with its longest frame meanwhile:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/save_figures.sh build/release/duovex 0 5 15 30
# The shim is taken from beside the game, or from $DUOVEX_SLOW_DISK.
set -u
game=$(realpath "$1")
shift
shim=$(realpath "${DUOVEX_SLOW_DISK:-$(dirname "$game")/bench/slow_disk/libduovex_slow_disk.so}")
source "$(dirname "$0")/../tests/support/real_window.sh"

folder=$XDG_DATA_HOME/duovex
returning=$home/returning
trace=$home/trace
now() { date +%s%N; }

# A returning player's folder: one move played, both tutorials behind, the free undo ready.
launch
accept_terms
press_play
place 1 0 160 558
stop TERM
setting() { sed -i "s|^ \"$1\": .*| \"$1\": $2,|" "$folder/preferences.json"; }
setting UndoFTUE 1
setting Undo_UIState 1
# The two bottom rows, each but for its first cell, and a tray of a vertical domino and two dots.
cells=
for y in 8 9; do for x in 1 2 3 4 5 6 7 8 9; do cells+="{\\\\\"Type\\\\\":7,\\\\\"X\\\\\":$x,\\\\\"Y\\\\\":$y},"; done; done
piece() { echo "[[0,0,0,0,0],[0,0,$1,0,0],[0,0,$2,0,0],[0,0,0,0,0],[0,0,0,0,0]]"; }
sed -i -e "/\"savegame_Savegame\"/s|\\\\\"InitialBlocks\\\\\":\[[^]]*\]|\\\\\"InitialBlocks\\\\\":[${cells%,}]|" \
  -e "/\"savegame_Savegame\"/s|\\\\\"CurrentPieces\\\\\":\[.*\],\\\\\"StartingScore|\\\\\"CurrentPieces\\\\\":[$(piece 3 3),$(piece 0 8),$(piece 0 8)],\\\\\"StartingScore|" \
  "$folder/preferences.json"
cp -a "$folder" "$returning"

moves() { preference GameMoveCount; }
settled_after() { sleep 1.5; }
# These try again while the count of moves that run's $before holds is not yet what it should be,
# because a busy machine can make the game miss a gesture.
move_from() { [ "$(moves)" != "$before" ] || { drag "$@" && sleep 0.5 && [ "$(moves)" != "$before" ]; }; }
undo_with() { [ "$(moves)" = "$before" ] || { tap "$@" && sleep 0.5 && [ "$(moves)" = "$before" ]; }; }

# run <delay>: one launch; prints the figures for that delay.
run() {
  rm -rf "$folder" && cp -a "$returning" "$folder"
  : >"$log"
  LD_PRELOAD=$shim DUOVEX_SLOW_SYNC_MS=$1 DUOVEX_DISK_TRACE=$trace "$game" >>"$log" 2>&1 &
  pid=$!
  await "the window" find_window
  await "the resumed game" logged "new Screen: game_screen"
  sleep 3
  local started=$(now)

  local before=$(moves)
  await "the clear" move_from 98 812 51 780
  grep -q '"savegame_Savegame": "{\\"InitialBlocks\\":\[\]' "$folder/preferences.json" ||
    fail "the domino cleared no lines"
  settled_after
  local cleared=$(now)

  await "the undo" undo_with 322 922
  settled_after
  local undone=$(now)

  await "the move" move_from 270 812 270 400
  settled_after
  local moved=$(now)
  stop TERM
  local ended=$(now)

  awk -v delay="$1" -v started="$started" -v cleared="$cleared" -v undone="$undone" \
    -v moved="$moved" -v ended="$ended" -f - "$trace" <<'EOF'
function phase(at) {
  if (at < started) return "start"
  if (at < cleared) return "clear"
  if (at < undone) return "undo"
  if (at < moved) return "move"
  return "quit"
}
$2 == "sync" { syncs[phase($1)]++; if ($3 == "main") on_main[phase($1)]++ }
$2 == "frame" && $1 >= started && $1 < moved {
  p = phase($1)
  if ($3 > worst[p]) worst[p] = $3
  if ($3 > 1000 / 60) { late[p]++; dropped[p] += int($3 / (1000 / 60)) }
}
$2 == "frame" && $1 >= moved && $3 > worst["quit"] { worst["quit"] = $3 }
END {
  printf "fsync +%2d ms:", delay
  split("clear undo move", kinds)
  for (i = 1; i <= 3; i++) {
    k = kinds[i]
    printf "  %s %d late (%d dropped, worst %.1f ms)", k, late[k], dropped[k], worst[k]
  }
  printf ";  syncs at start %d (%d on the main thread), at quit %d (%d);", syncs["start"],
    on_main["start"], syncs["quit"], on_main["quit"]
  printf "  SIGTERM to exit %d ms, worst frame %.1f ms\n", (ended - moved) / 1e6, worst["quit"]
}
EOF
}

delays=("$@")
[ ${#delays[@]} -gt 0 ] || delays=(0 5 15 30)
for delay in "${delays[@]}"; do run "$delay"; done
