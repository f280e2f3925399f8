#!/usr/bin/env bash
# Measures the real program with the software renderer, under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/window_figures.sh build/release/duovex [seconds]
# The seconds are how long a still screen is watched. Below 5, the session plays a short game in
# place of a whole one, which keeps a run in CI to about a minute.
set -u
game=$(realpath "$1")
still_seconds=${2:-10}
source "$(dirname "$0")/../tests/support/real_window.sh"
source "$(dirname "$0")/board_player.sh"
source "$(dirname "$0")/first_frame.sh"
export XDG_CACHE_HOME=$home/cache

cpu_nanoseconds() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

# cpu_share <seconds>: the game's share of one core over that time, in percent.
cpu_share() {
  local before=$(cpu_nanoseconds)
  sleep "$1"
  awk -v spent=$(($(cpu_nanoseconds) - before)) -v seconds="$1" \
    'BEGIN { printf "%.2f", spent / seconds / 1e7 }'
}

report_still() {
  sleep 2
  echo "CPU on the still $1: $(cpu_share "$still_seconds")% of one core"
}

peak_memory() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' /proc/"$pid"/status; }

# report_wait <what>: CPU through the 20 s wait of a power-up, in 5 s slices, and still after it.
report_wait() {
  local slices=()
  for _ in 1 2 3 4; do slices+=("$(cpu_share 5)"); done
  sleep 1
  echo "CPU in the wait $1: ${slices[*]}% of one core in 5 s slices; then still: $(cpu_share "$still_seconds")%"
}

tap_until_shown() { screens_shown "$3" "$4" || { tap "$1" "$2" && screens_shown "$3" "$4"; }; }

# pause_and_tap <x> <y>: a button of the pause panel.
pause_and_tap() {
  xdotool key --window "$window" Escape
  sleep 0.6
  tap "$1" "$2"
}

# The wait runs after the first move of a new game, and after a start into a game in progress.
measure_waits() {
  become_returning_player
  launch
  await "the resumed game" logged "new Screen: game_screen"
  report_wait "after a start into a game in progress"
  local menus=$(grep -c "new Screen: main_screen" "$log")
  pause_and_tap 109 552
  await "the menu" screens_shown main_screen $((menus + 1))
  report_still menu
  local boards=$(grep -c "new Screen: game_screen" "$log")
  tap 270 556
  await "the board" screens_shown game_screen $((boards + 1))
  pause_and_tap 323 552
  sleep 1
  place 1 0 160 558
  report_wait "after the first move of a new game"
  stop TERM
}

# After a tap on a Themes button.
open_themes_scroll_and_close() {
  sleep 1
  xdotool mousemove --window "$window" 270 600
  for _ in $(seq 40); do xdotool click 5 sleep 0.05; done
  sleep 1
  tap 488 118
  sleep 1
}

# A whole game to its end, the theme browser scrolled to its end and closed, and another game.
measure_session() {
  become_returning_player
  launch
  await "the resumed game" logged "new Screen: game_screen"
  local menus=$(grep -c "new Screen: main_screen" "$log") what="a short game"
  if [ "$still_seconds" -lt 5 ]; then
    place 2 1 402 790
    pause_and_tap 109 552
  else
    what="a whole game"
    play_until_stuck
    await "the end of the game" logged "new Screen: game_over_popup"
    sleep 2
    echo "Peak memory at the end of a whole game: $(peak_memory) MiB"
    tap 109 784
  fi
  await "the menu" screens_shown main_screen $((menus + 1))
  tap 216 680
  open_themes_scroll_and_close
  echo "Peak memory after the theme browser: $(peak_memory) MiB"
  local boards=$(grep -c "new Screen: game_screen" "$log")
  await "the board" tap_until_shown 270 556 game_screen $((boards + 1))
  play_until_stuck 2
  echo "Peak memory over a session ($what, the theme browser, another game): $(peak_memory) MiB"
  stop TERM
}

measure_waits
measure_session

# The start as a returning player meets it, from exec to the first frame of the resumed board, against
# the floor programs built beside the game on the same renderer. After one start of each that warms
# the caches, the starts follow an order in which each program comes after each (itself too) equally
# often, as a start runs faster just after some programs than after others. A round holds three
# starts of each; $START_ROUNDS sets how many starts of each count, rounded up to whole rounds.
programs=$(dirname "$game")
starts=$(((${START_ROUNDS:-7} + 2) / 3 * 3))

# ratios <numerators> <denominators>: the median and the range of the ratios of the n-th starts.
ratios() {
  local -n tops=$1 bottoms=$2
  local each=() i
  for i in "${!tops[@]}"; do
    each+=("$(awk -v a="${tops[i]}" -v b="${bottoms[i]}" 'BEGIN { printf "%.2f", a / b }')")
  done
  echo "$(median "${each[@]}") (range $(printf '%s\n' "${each[@]}" | sort -g | sed -n '1p;$p' | paste -sd-))"
}

declare -A command=([game]=$game [text]=$programs/floor_text [bare]=$programs/floor_bare)
declare -A after=([game]="new Screen: game_screen")
game_ms=() text_ms=() bare_ms=()
for kind in game text bare; do first_frame "${command[$kind]}" "${after[$kind]:-}"; done
for ((round = 0; round < starts / 3; round++)); do
  for kind in game game text game bare text text bare bare; do
    first_frame "${command[$kind]}" "${after[$kind]:-}"
    declare -n figures=${kind}_ms
    figures+=("$ms")
    unset -n figures
  done
done
echo "Exec to the first frame, median of $starts interleaved starts of each: resumed board $(median "${game_ms[@]}") ms," \
  "text floor $(median "${text_ms[@]}") ms, bare window $(median "${bare_ms[@]}") ms"
echo "Start against the text floor: $(ratios game_ms text_ms)"
echo "Start against the bare window: $(ratios game_ms bare_ms)"
