#!/usr/bin/env bash
# A new player's first minutes with the real program, under xvfb-run: window_test.sh <program>.
set -u
game=$(realpath "$1")
source "$(dirname "$0")/../support/real_window.sh"
cd /

boxes() { xdotool search --onlyvisible --name '^Duovex$' 2>/dev/null | wc -l; }
# refuses <message> <command>...: the game says why it cannot start in its box too, and ends as a
# failure once the box is closed. Without a display, the box cannot show.
refuses() {
  local before refused status
  before=$(boxes)
  "${@:2}" >"$home/refused" 2>&1 &
  refused=$!
  boxed_or_ended() { [ "$(boxes)" -gt "$before" ] || ! kill -0 "$refused" 2>/dev/null; }
  await "the box" boxed_or_ended
  if [ "$(boxes)" -gt "$before" ]; then
    xdotool key --window "$(xdotool search --onlyvisible --name '^Duovex$' | tail -1)" Return
  elif [ "$1" != "no display" ]; then
    fail "no box told '$1'"
  fi
  wait "$refused"
  status=$?
  [ $status -eq 1 ] && grep -qF "$1" "$home/refused" ||
    fail "expected '$1' and status 1 but got $status: $(cat "$home/refused")"
}

# The loader searches the libraries in the order the game names them (see src/CMakeLists.txt), and
# OpenSSL is the system's, so that its security updates reach the game.
libraries=$(readelf -d "$game" | awk '/NEEDED/ { print $NF }')
[ "$(head -1 <<<"$libraries")" = "[libstdc++.so.6]" ] || fail "the game names $(head -1 <<<"$libraries") first"
grep -qx '\[libcrypto.so.3\]' <<<"$libraries" || fail "the game does not load the system's libcrypto"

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

# OpenSSL with its base provider alone, or with a configuration that includes a missing file, offers
# none of the algorithms the game uses: the game says so, naming the configuration, and a signal
# ends it while the message is up, as a game that could not run.
find_alert() { [ "$(boxes)" -ge 2 ]; }
ssl_head=('openssl_conf = init' '[init]' 'providers = providers')
printf '%s\n' "${ssl_head[@]}" '[providers]' 'base = base' '[base]' 'activate = 1' >"$home/base.cnf"
printf '%s\n' "${ssl_head[@]}" ".include $home/missing.cnf" '[providers]' 'default = default' \
  '[default]' 'activate = 1' >"$home/include.cnf"
for configuration in base:TERM include:INT; do
  signal=${configuration#*:} configuration=${configuration%:*}
  OPENSSL_CONF=$home/$configuration.cnf launch
  await "the message on OpenSSL" find_alert
  logged "OPENSSL_CONF" && logged "$home/$configuration.cnf" || fail "the message names no configuration"
  grep -qxF "Error: OpenSSL's configuration, $home/$configuration.cnf, may load only some of its algorithms," \
    "$log" || fail "the message is not logged in its lines"
  stop "$signal"
  [ $? -eq 1 ] || fail "SIG$signal did not end the game as a failure while its message was up"
done

# Without a whole image library the game says what to install and ends, and keeps no blank picture
# for later starts.
mkdir "$home/libraries"
echo 'extern "C" int IMG_Linked_Version() { return 0; }' |
  c++ -shared -fPIC -x c++ - -o "$home/libraries/libSDL2_image-2.0.so.0"
rm -rf "$XDG_CACHE_HOME"
LD_LIBRARY_PATH=$home/libraries launch
await "the message" find_alert
[ -z "${DUOVEX_SCREENSHOTS:-}" ] || import -window root "$DUOVEX_SCREENSHOTS/no_image_library.png"
xdotool key --window "$(xdotool search --onlyvisible --name '^Duovex$' | tail -1)" Return
exited() { ! kill -0 "$pid" 2>/dev/null; }
await "the end of the game" exited
wait "$pid"
[ $? -eq 1 ] || fail "the game that could not draw ended as a success"
pid=
logged "Install the package libsdl2-image-2.0-0" || fail "the message names no package"
[ -z "$(find "$XDG_CACHE_HOME" -name '*.raster' 2>/dev/null)" ] || fail "blank pictures were kept"

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
mkdir -p "$XDG_CONFIG_HOME/duovex"
echo '{' >"$XDG_CONFIG_HOME/duovex/settings.json"
refuses "$XDG_CONFIG_HOME/duovex/settings.json" "$game"
echo '{"hosts": {"crm": "http://player:pw@127.0.0.1:1"}}' >"$XDG_CONFIG_HOME/duovex/settings.json"
refuses "hosts.crm has a user" "$game"
# A refusal that names a path of 3,000 bytes with a right-to-left override in it: the box wraps the
# path within the screen, shows the override escaped and keeps the reason in sight; SIGHUP ends the
# game as a refusal and the box with it.
box_geometry() { xwininfo -root -tree | grep -oE '"Duovex": \(\)  [0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' | tail -1; }
long=$home/$'pla\u202egnp.exe'
while [ ${#long} -lt 3000 ]; do long=$long/$(printf 'n%.0s' {1..200}); done
mkdir -p "$long" && : >"$long/duovex"
rm "$XDG_CONFIG_HOME/duovex/settings.json"
: >"$log"
XDG_DATA_HOME=$long "$game" >>"$log" 2>&1 &
pid=$!
box_up() { [ -n "$(box_geometry)" ]; }
await "the box" box_up
geometry=$(box_geometry)
[[ $geometry =~ \ ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] &&
  [ $((BASH_REMATCH[1] + BASH_REMATCH[3])) -le 1280 ] && [ $((BASH_REMATCH[2] + BASH_REMATCH[4])) -le 1100 ] ||
  fail "the box is not within the screen: $geometry"
[ -z "${DUOVEX_SCREENSHOTS:-}" ] || import -window root "$DUOVEX_SCREENSHOTS/long_path.png"
logged 'pla\u202Egnp.exe/nnn' || fail "the override is not escaped"
stop HUP
[ $? -eq 1 ] || fail "SIGHUP did not end the game as a refusal"
sleep 1
[ -z "$(box_geometry)" ] || fail "the box outlived the game"
echo "The game ran in a real window."
