#!/usr/bin/env bash
# A new player's first minutes with the real program, under xvfb-run: window_test.sh <program>.
set -u
game=$(realpath "$1")
source "$(dirname "$0")/../support/real_window.sh"
cd /

# refuses <message> <command>...
refuses() {
  local output
  output=$(timeout 30 "${@:2}" 2>&1)
  [ $? -eq 1 ] && grep -qF "$1" <<<"$output" || fail "expected '$1' but got: $output"
}

# The loader searches the libraries in the order the game names them, and OpenSSL is built in; see
# src/CMakeLists.txt.
libraries=$(readelf -d "$game" | awk '/NEEDED/ { print $NF }')
[ "$(head -1 <<<"$libraries")" = "[libstdc++.so.6]" ] || fail "the game names $(head -1 <<<"$libraries") first"
! grep -q libcrypto <<<"$libraries" || fail "the game loads OpenSSL's crypto library at start"

launch
xdotool getwindowgeometry "$window" | grep -q 540x960 || fail "the window is not 540 by 960"
accept_terms
press_play
place 1 0 160 558
place 2 1 402 790
saved=$(preference savegame_Savegame)
refuses "Another instance" "$game"
stop KILL

launch
await "the resumed game" logged "new Screen: game_screen"
sleep 1
[ "$(preference savegame_Savegame)" = "$saved" ] || fail "the board changed across the kill"
place 3 2 402 558
stop TERM || fail "SIGTERM did not end the game cleanly"
! grep '^Exception' "$log" || fail "an exception was logged"

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
mkdir -p "$XDG_CONFIG_HOME/duovex"
echo '{' >"$XDG_CONFIG_HOME/duovex/settings.json"
refuses "$XDG_CONFIG_HOME/duovex/settings.json" "$game"
echo '{"hosts": {"crm": "http://player:pw@127.0.0.1:1"}}' >"$XDG_CONFIG_HOME/duovex/settings.json"
refuses "hosts.crm has a user" "$game"
echo "The game ran in a real window."
