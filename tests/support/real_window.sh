# Drives the built game in a real window. Source it from a script that runs under xvfb-run and has set
# $game to the program. Points are pixels of a 540 by 960 window.

home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache LC_ALL=C
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
log=$home/log
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
  echo "FAILED: $*" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# await <what> <command>...: repeats the command until it succeeds, for up to a minute.
await() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    [ $SECONDS -lt $deadline ] || fail "waited in vain for $1"
    sleep "${poll:-0.1}"
  done
}

logged() { grep -qF "$1" "$log"; }
preference() { grep -F "\"$1\":" "$XDG_DATA_HOME/duovex/preferences.json" | cut -d: -f2- | sed 's/^ //; s/,$//'; }
find_window() { window=$(xdotool search --onlyvisible --name "^${title:-Duovex}$" 2>/dev/null); }

launch() {
  : >"$log"
  "$game" >>"$log" 2>&1 &
  pid=$!
  await "the window" find_window
}

# stop <signal>: returns the game's exit status.
stop() {
  local stopped=$pid
  pid=
  kill "-$1" "$stopped"
  wait "$stopped" 2>/dev/null
}

tap() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1 sleep 0.5; }

drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 \
    mousemove --window "$window" "$3" "$4" sleep 0.4 mouseup 1 sleep 0.3
}

tap_until_logged() { logged "$3" || { tap "$1" "$2" && logged "$3"; }; }
accept_terms() { await "the menu" tap_until_logged 270 622 "new Screen: main_screen"; }
press_play() { await "a game" tap_until_logged 270 556 "new Screen: game_screen"; }

# place <move> <slot> <x> <y>: drags a piece until that many moves are saved. The points in use are
# those from which any piece lands within one quarter of the board.
place() { await "move $1" try_to_place "$@"; }
try_to_place() {
  [ "$(preference GameMoveCount)" != "$1" ] || return 0
  drag $((98 + 172 * $2)) 812 "$3" "$4"
  [ "$(preference GameMoveCount)" = "$1" ]
}
