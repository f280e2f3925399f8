#!/usr/bin/env bash
# A start and a quit of the real program when one file of its data folder is a link to /dev/zero, a
# pipe or a sparse file of 1 GiB, against a start with the folder as the game left it, and for the
# analytics buffer its lines repeated up to the buffer's bound of 10,000 events and to 60 MiB; two
# builds taken in turn, with each run's peak resident memory, under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/data_folder_figures.sh <before> <after> [files...]
# Each program runs with its address space capped at 2.5 GiB, so that one that reads /dev/zero
# fails rather than take the machine's memory. A start is exec to the first frame shown (a damaged
# preferences file makes it a first start, whose first screen is the consent notice); a quit is
# SIGTERM to the exit, a second after that frame.
set -u
builds=("$(realpath "$1")" "$(realpath "$2")")
shift 2
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(preferences.json gameConfig kelvra_analytics_buffer reminders.json
  device_ids.json)
game=${builds[1]}
source "$(dirname "$0")/../tests/support/real_window.sh"
folder=$XDG_DATA_HOME/duovex

# A returning player with a game in progress.
launch
accept_terms
press_play
place 1 0 160 558
stop TERM
cp -a "$folder" "$home/kept"

plant() {
  rm -rf "$folder"
  cp -a "$home/kept" "$folder"
  local file=$folder/$1
  case $2 in
  link) rm -f "$file" && ln -s /dev/zero "$file" ;;
  pipe) rm -f "$file" && mkfifo "$file" ;;
  sparse) truncate -s 1G "$file" ;;
  full | 60MiB) grow "$file" "$2" ;;
  esac
}

# grow <file> <kind>: its lines repeated to 10,000 of them, or to 60 MiB.
grow() {
  local lines=10000 bytes=0
  [ "$2" = full ] || lines=0 bytes=$((60 << 20))
  awk -v lines=$lines -v bytes=$bytes '{ l[NR] = $0 } END {
    for (n = 0; lines ? n < lines : size < bytes; n++) { i = n % NR + 1; print l[i]; size += length(l[i]) + 1 }
  }' "$1" >"$1.grown"
  mv "$1.grown" "$1"
}

first_presented() {
  presented=$(awk '/^Presenting at / { handed = 1 } handed && /^Presented at / { print $3; exit }' "$log")
  [ -n "$presented" ]
}

# measure <program>: sets $start and $quit, in ms, or to what happened instead.
measure() {
  : >"$log"
  local began=$EPOCHREALTIME
  LD_PRELOAD=$(dirname "$1")/present_clock.so prlimit --as=$((5 << 29)) "$1" >>"$log" 2>&1 &
  pid=$!
  start="no frame in 10 s"
  local deadline=$((SECONDS + 10))
  while [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
    if first_presented; then
      start=$(awk -v began="$began" -v at="$presented" 'BEGIN { printf "%.0f", (at - began) * 1000 }')
      break
    fi
    sleep 0.005
  done
  kill -0 "$pid" 2>/dev/null || start="ended before its first frame"
  sleep 1
  peak=$(awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null)
  peak=${peak:-gone}
  local stopping=$EPOCHREALTIME stopped=$pid
  pid=
  kill -TERM "$stopped" 2>/dev/null
  quit="over 5 s, killed"
  for _ in $(seq 500); do
    if ! kill -0 "$stopped" 2>/dev/null; then
      quit=$(awk -v began="$stopping" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.0f", (now - began) * 1000 }')
      break
    fi
    sleep 0.01
  done
  kill -9 "$stopped" 2>/dev/null
  wait "$stopped" 2>/dev/null
}

for build in "${builds[@]}"; do plant none normal && measure "$build"; done
# cell <figures...>: the median and the range of numbers, or the first thing that happened instead.
cell() {
  local numbers=() other=
  for figure in "$@"; do
    if [[ $figure =~ ^[0-9]+$ ]]; then numbers+=("$figure"); else other=$figure; fi
  done
  [ -z "$other" ] || { echo "$other"; return; }
  printf '%s\n' "${numbers[@]}" | sort -n | awk '{ v[NR] = $1 } END {
    printf "%d (%d-%d)", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[1], v[NR] }'
}

rounds=${ROUNDS:-3}
echo "Median (range) of $rounds interleaved rounds, ms; peak resident memory in MiB."
echo "| file | kind | before: start | quit | peak | after: start | quit | peak |"
echo "|---|---|---|---|---|---|---|---|"
for file in "${files[@]}"; do
  kinds=(normal link pipe sparse)
  [ "$file" != kelvra_analytics_buffer ] || kinds+=(full 60MiB)
  for kind in "${kinds[@]}"; do
    starts=("" "") quits=("" "") peaks=("" "")
    for ((round = 0; round < rounds; round++)); do
      for b in 0 1; do
        plant "$file" "$kind"
        measure "${builds[b]}"
        starts[b]+="$start;" quits[b]+="$quit;" peaks[b]+="$peak;"
      done
    done
    row="| $file | $kind |"
    for b in 0 1; do
      IFS=';' read -ra s <<<"${starts[b]}"
      IFS=';' read -ra q <<<"${quits[b]}"
      IFS=';' read -ra p <<<"${peaks[b]}"
      row+=" $(cell "${s[@]}") | $(cell "${q[@]}") | $(cell "${p[@]}") |"
    done
    echo "$row"
  done
done
