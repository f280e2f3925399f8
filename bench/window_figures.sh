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

# The start as a returning player meets it, from exec to the first frame of the resumed board, against
# the floor programs built beside the game on the same renderer. The rounds interleave the three in a
# turning order, after one round that warms the caches; $START_ROUNDS sets how many count.
programs=$(dirname "$game")
rounds=${START_ROUNDS:-7}

# first_frame <program> [<log line>]: sets $ms to the milliseconds from exec to the first frame
# presented after that line of the program's log, or after its start.
first_frame() {
  : >"$log"
  local began=$EPOCHREALTIME
  LD_PRELOAD=$programs/present_clock.so "$1" >>"$log" 2>&1 &
  pid=$!
  poll=0.005 await "a first frame of $1" presented_after "${2:-}"
  stop TERM
  ms=$(awk -v began="$began" -v at="$presented" 'BEGIN { printf "%.1f", (at - began) * 1000 }')
}
presented_after() {
  presented=$(awk -v after="$1" 'index($0, after) { seen = 1 }
    seen && /^Presented at / { print $3; exit }' "$log")
  [ -n "$presented" ]
}

median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}
# ratios <numerators> <denominators>: the median and the range of the rounds' ratios.
ratios() {
  local -n tops=$1 bottoms=$2
  local each=() i
  for i in "${!tops[@]}"; do
    each+=("$(awk -v a="${tops[i]}" -v b="${bottoms[i]}" 'BEGIN { printf "%.2f", a / b }')")
  done
  echo "$(median "${each[@]}") (rounds $(printf '%s\n' "${each[@]}" | sort -g | sed -n '1p;$p' | paste -sd-))"
}

declare -A command=([game]=$game [text]=$programs/floor_text [bare]=$programs/floor_bare)
declare -A after=([game]="new Screen: game_screen")
game_ms=() text_ms=() bare_ms=()
kinds=(game text bare)
for ((round = 0; round <= rounds; round++)); do
  for ((i = 0; i < 3; i++)); do
    kind=${kinds[(round + i) % 3]}
    first_frame "${command[$kind]}" "${after[$kind]:-}"
    declare -n figures=${kind}_ms
    [ "$round" -eq 0 ] || figures+=("$ms")
    unset -n figures
  done
done
echo "Exec to the first frame, median of $rounds interleaved rounds: resumed board $(median "${game_ms[@]}") ms," \
  "text floor $(median "${text_ms[@]}") ms, bare window $(median "${bare_ms[@]}") ms"
echo "Start against the text floor: $(ratios game_ms text_ms)"
echo "Start against the bare window: $(ratios game_ms bare_ms)"
