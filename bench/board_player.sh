# Plays the game in a real window by reading the saved game, and sets up a returning player. Source
# it after tests/support/real_window.sh, with the window at 540 by 960.

screens_shown() { [ "$(grep -c "new Screen: $1" "$log")" -ge "$2" ]; }

# first_fit: prints "slot x y width height" for the first piece of the tray that fits, by rows of
# the board, "refill" when the saved tray is empty, or nothing.
first_fit() {
  sed -n 's/^ *"savegame_Savegame": "\(.*\)",\{0,1\}$/\1/p' "$XDG_DATA_HOME/duovex/preferences.json" |
    sed 's/\\"/"/g' | awk '
    {
      board = substr($0, 1, index($0, "\"Pieces\""));
      while (match(board, /"X":[0-9]+,"Y":[0-9]+/)) {
        split(substr(board, RSTART, RLENGTH), f, /[:,]/); full[f[2] "," f[4]] = 1;
        board = substr(board, RSTART + RLENGTH);
      }
      tray = substr($0, index($0, "\"CurrentPieces\":") + 16);
      slot = 0; depth = 0; n = 0;
      for (i = 1; slot < 3 && i <= length(tray); i++) {
        c = substr(tray, i, 1);
        if (c == "[") depth++;
        else if (c == "]") { if (--depth == 1) slot++; }
        else if (c == "n" && depth == 1) { empty[slot] = 1; slot++; i += 3; }
        else if (c ~ /[0-9]/ && depth == 3) { cell[slot, n % 25] = c + 0; n++; }
      }
      if (empty[0] && empty[1] && empty[2]) { print "refill"; exit }
      for (y = 0; y < 10; y++) for (x = 0; x < 10; x++) for (s = 0; s < 3; s++) {
        if (empty[s]) continue;
        top = 5; left = 5; bottom = -1; right = -1;
        for (k = 0; k < 25; k++) if (cell[s, k]) {
          r = int(k / 5); q = k % 5;
          if (r < top) top = r; if (q < left) left = q; if (r > bottom) bottom = r; if (q > right) right = q;
        }
        fits = 1;
        for (k = 0; k < 25 && fits; k++) if (cell[s, k]) {
          cx = x + k % 5 - left; cy = y + int(k / 5) - top;
          if (cx > 9 || cy > 9 || ((cx "," cy) in full)) fits = 0;
        }
        if (fits) { print s, x, y, right - left + 1, bottom - top + 1; exit }
      }
    }'
}

# play_until_stuck [moves]: places pieces until none fits, or that many have been placed. A batch is saved with its first move, so for a
# new one the board is left for the menu and resumed, which saves it. $moves_placed counts the moves of every call.
play_until_stuck() {
  local slot x y w h moves misses=0 placed=0
  local menus boards
  menus=$(grep -c 'new Screen: main_screen' "$log")
  boards=$(grep -c 'new Screen: game_screen' "$log")
  while [ "$placed" != "${1:-}" ] && read -r slot x y w h < <(first_fit) && [ -n "$slot" ]; do
    if [ "$slot" = refill ]; then
      xdotool key --window "$window" Escape
      sleep 0.6
      tap 109 552
      await "the menu" screens_shown main_screen $((++menus))
      tap 270 556
      await "the board" screens_shown game_screen $((++boards))
      continue
    fi
    moves=$(preference GameMoveCount)
    drag $((98 + 172 * slot)) 812 \
      "$(awk -v x="$x" -v w="$w" 'BEGIN { printf "%d", 51.3 + 48.6 * (x + (w - 1) / 2) }')" \
      "$(awk -v y="$y" -v h="$h" 'BEGIN { printf "%d", 261.3 + 48.6 * (y + (h - 1) / 2 + 1.6 + h / 2) }')"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      [ "$(preference GameMoveCount)" != "$moves" ] && break
      sleep 0.2
    done
    if [ "$(preference GameMoveCount)" = "$moves" ]; then
      misses=$((misses + 1))
      [ $misses -lt 5 ] || fail "pieces do not land where they fit"
    else
      placed=$((placed + 1))
      moves_placed=$((${moves_placed:-0} + 1))
    fi
  done
}

set_preference() { sed -i "s/^ \"$1\": [0-9]*/ \"$1\": $2/" "$XDG_DATA_HOME/duovex/preferences.json"; }

# A player who has been through the tutorials and used both power-ups, with a game in progress.
become_returning_player() {
  rm -rf "$XDG_DATA_HOME"
  launch
  accept_terms
  press_play
  place 1 0 160 558
  stop TERM
  set_preference RotateFTUE 1
  set_preference UndoFTUE 1
  set_preference Rotate_UIState 2
  set_preference Undo_UIState 5
}
