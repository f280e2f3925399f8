#!/usr/bin/env bash
# Another account races the game for its data folder. $XDG_DATA_HOME is the player's, but the folder
# that holds it is the other account's (0755), which for 25 s renames the player's folder away and
# puts a link to a folder of its own in its place, again whenever a new one appears, from the
# moment the game's window is up while it is played and quits; then counts the player's files that landed in the other account's
# folder. Two builds taken in turn, run as root (the player) beside the other account, under
# xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/folder_race.sh <account> <before> <after> [how]
# how: "theirs" (the default) has that folder be the other account's from the start; "handed" keeps
# it the player's until the game's window is up and hands it over then, so that only what the game
# holds open stands in the way.
set -u
account=$1
builds=("$(realpath "$2")" "$(realpath "$3")")
how=${4:-theirs}
seconds=25
source "$(dirname "$0")/../tests/support/real_window.sh"
shared=$home/shared
export XDG_DATA_HOME=$shared/data
loot=$home/loot

# The other account's loop: each time a real folder stands at $XDG_DATA_HOME, it is moved away and
# the link put in its place.
race() {
  runuser -u "$account" -- bash -c '
    end=$((SECONDS + $3))
    n=0
    while [ $SECONDS -lt $end ]; do
      if [ -d "$1/data" ] && [ ! -L "$1/data" ]; then
        mv -T "$1/data" "$1/moved-$((n += 1))" && ln -s "$2" "$1/data"
      fi
      sleep 0.005
    done' _ "$shared" "$loot" "$seconds"
}

run() {
  game=$1
  rm -rf "$shared" "$home/cache" "$loot"
  mkdir -p "$XDG_DATA_HOME" "$loot/duovex"
  chmod 0755 "$shared" "$home"
  chown -R "$account" "$loot"
  [ "$how" = theirs ] && chown "$account" "$shared"
  : >"$log"
  "$game" >>"$log" 2>&1 &
  pid=$!
  # The race begins once the game runs, as the start checks what it finds then.
  until find_window || ! kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  local started=yes
  if kill -0 "$pid" 2>/dev/null; then
    local began=$SECONDS
    [ "$how" = handed ] && chown "$account" "$shared"
    race &
    local racer=$!
    await "the menu" tap_until_logged 270 622 "new Screen: main_screen"
    await "a game" tap_until_logged 270 556 "new Screen: game_screen"
    drag 98 812 270 400
    local left=$((seconds - (SECONDS - began) - 2))
    [ $left -le 0 ] || sleep $left
    stop TERM
    wait "$racer"
  else
    started="no: $(grep -m1 -F 'cannot' "$log")"
    pid=
  fi
  local landed kept
  landed=$(find "$loot" -type f -printf '%P\n' | sort | tr '\n' ' ')
  kept=$(find "$shared" -path "$shared/moved-*" -type f | wc -l)
  echo "$game | started: $started | kept in the player's folder, moved: $kept files" \
    "| landed in the other account's: $(find "$loot" -type f | wc -l) files: $landed"
}

for round in 1 2; do
  for build in "${builds[@]}"; do
    echo "round $round, $how: $(run "$build")"
  done
done
