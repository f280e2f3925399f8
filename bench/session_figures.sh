#!/usr/bin/env bash
# Plays whole games in the real window, one after another, and prints the memory at each game over:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/session_figures.sh build/release/duovex [games]
# Each line gives the game, the moves placed so far, the peak (VmHWM) and the resident memory, as the
# page tables count it (smaps_rollup); VmRSS and VmHWM are the kernel's running counts, which lag by
# up to a MiB or so.
set -u
game=$(realpath "$1")
games=${2:-20}
source "$(dirname "$0")/../tests/support/real_window.sh"
source "$(dirname "$0")/board_player.sh"

mebibytes() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' /proc/"$pid"/"${2:-status}"; }

become_returning_player
launch
await "the resumed game" logged "new Screen: game_screen"
for ((number = 1; number <= games; number++)); do
  play_until_stuck
  await "game over $number" screens_shown game_over_popup "$number"
  sleep 2
  echo "game over $number, move ${moves_placed:-0}: peak $(mebibytes VmHWM) MiB, resident $(mebibytes Rss smaps_rollup) MiB"
  tap 270 638
  sleep 1
done
stop TERM
