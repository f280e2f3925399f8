#!/usr/bin/env bash
# Measures the real program with the software renderer, under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/window_figures.sh build/release/duovex [seconds]
set -u
game=$(realpath "$1")
still_seconds=${2:-10}
source "$(dirname "$0")/../tests/support/real_window.sh"

cpu_nanoseconds() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

report_still() {
  sleep 2
  local before=$(cpu_nanoseconds)
  sleep "$still_seconds"
  awk -v what="$1" -v spent=$(($(cpu_nanoseconds) - before)) -v seconds="$still_seconds" \
    'BEGIN { printf "CPU on the still %s: %.2f%% of one core\n", what, spent / seconds / 1e7 }'
}

launch
accept_terms
report_still menu
press_play
place 1 0 160 558
place 2 1 402 790
report_still board
awk '/VmHWM/ { printf "Peak memory in play: %.1f MiB\n", $2 / 1024 }' /proc/"$pid"/status
stop TERM

# The ad SDK reports a few frames after the board is first drawn, so this errs on the long side.
for _ in 1 2 3; do
  : >"$log"
  began=$(date +%s%N)
  "$game" >>"$log" 2>&1 &
  pid=$!
  poll=0.002 await "the ad SDK" logged "SdkInitialized"
  logged "new Screen: game_screen" || fail "the game was not resumed"
  echo "Launch to a resumed board: $((($(date +%s%N) - began) / 1000000)) ms"
  stop TERM
done
