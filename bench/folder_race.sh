#!/usr/bin/env bash
# Another account races the game for its data folder. For 25 s it renames the player's data folder
# away and puts a link to a folder of its own in its place, again whenever the game makes a new
# one, while the game starts, is played and quits; then counts the player's files that landed in
# its folder. Two builds taken in turn, run as root (the player) beside the other account, under
# xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/folder_race.sh <account> <before> <after> [how]
# how: "theirs" (the default) has the folder above the data folder belong to the other account from
# the start, as a shared folder set up by someone else may; "handed" keeps it the player's until the
# game's window is up and hands it over then, so that only what the game holds open stands in the
# way.
set -u
account=$1
builds=("$(realpath "$2")" "$(realpath "$3")")
how=${4:-theirs}
seconds=25
source "$(dirname "$0")/../tests/support/real_window.sh"
above=$XDG_DATA_HOME
loot=$home/loot

# The other account's loop: each time a real folder stands at the data folder's name, it is moved
# away and the link put in its place.
race() {
  runuser -u "$account" -- bash -c '
    end=$((SECONDS + $3))
    n=0
    while [ $SECONDS -lt $end ]; do
      if [ -d "$1/duovex" ] && [ ! -L "$1/duovex" ]; then
        mv -T "$1/duovex" "$1/moved-$((n += 1))" && ln -s "$2" "$1/duovex"
      fi
      sleep 0.005
    done' _ "$above" "$loot" "$seconds"
}

run() {
  game=$1
  rm -rf "$home/data" "$home/cache" "$loot"
  mkdir -p "$above" "$loot"
  chmod 0755 "$above" "$home"
  chown "$account" "$loot"
  [ "$how" = theirs ] && chown "$account" "$above"
  local began=$SECONDS
  : >"$log"
  "$game" >>"$log" 2>&1 &
  pid=$!
  if [ "$how" = handed ]; then
    await "the window" find_window
    chown "$account" "$above"
  fi
  race &
  local racer=$!
  local started=yes
  for _ in $(seq 100); do find_window && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null && find_window; then
    await "the menu" tap_until_logged 270 622 "new Screen: main_screen"
    await "a game" tap_until_logged 270 556 "new Screen: game_screen"
    drag 98 812 270 400
    local left=$((seconds - (SECONDS - began) - 2))
    [ $left -le 0 ] || sleep $left
    stop TERM
  else
    started="no: $(grep -m1 -F 'cannot' "$log")"
    pid=
  fi
  wait "$racer"
  local landed
  landed=$(find "$loot" -type f -printf '%P\n' | sort | tr '\n' ' ')
  echo "$game | started: $started | landed: $(find "$loot" -type f | wc -l) files: $landed"
}

for round in 1 2; do
  for build in "${builds[@]}"; do
    echo "round $round, $how: $(run "$build")"
  done
done
