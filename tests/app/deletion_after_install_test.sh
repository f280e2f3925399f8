#!/usr/bin/env bash
# The README's install into a new home, a deletion of the player's data from the game's own
# settings, and the start after it, under xvfb-run: deletion_after_install_test.sh <release build
# folder>. An earlier install's files lie in the data folder, where that one put its assets.
set -u
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
back_end_program=$build/back_end
source "$source/tests/support/real_window.sh"

export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config
export XDG_CACHE_HOME=$home/.cache
folder=$XDG_DATA_HOME/duovex
game=$HOME/.local/bin/duovex
back_end= requests=$home/requests
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; [ -z "$back_end" ] || kill "$back_end"
  rm -rf "$home"' EXIT

# The earlier install's files, with a settings file that stops any start that takes it for its own.
mkdir -p "$folder"
cp -R "$source/assets/." "$folder/"
echo '{' >"$folder/settings.json"
cmake --install "$build" --prefix "$HOME/.local" >/dev/null || fail "the install failed"
mapfile -t installed <"$build/install_manifest.txt"
shot() {
  [ -z "${DUOVEX_SCREENSHOTS:-}" ] ||
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$DUOVEX_SCREENSHOTS/$1.png"
}
missing() { for file in "${installed[@]}"; do [ -e "$file" ] || echo "$file"; done; }

"$back_end_program" --port 0 --deletions answer >"$requests" &
back_end=$!
listening() { kill -0 "$back_end" 2>/dev/null && grep -q '^Listening' "$requests"; }
await "the back end" listening
mkdir -p "$XDG_CONFIG_HOME/duovex"
sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$requests")|" \
  "$source/tools/back_end/config/duovex/settings.json" >"$XDG_CONFIG_HOME/duovex/settings.json"

launch
accept_terms
sleep 2
stop TERM
launch
await "the menu" logged "new Screen: main_screen"
sleep 1
# Settings, Privacy, DELETE MY DATA, YES, and the last YES; the game says farewell and quits.
for point in "270 890" "329 728" "377 639" "377 640" "377 518"; do tap $point; sleep 0.6; done
quits() { ! kill -0 "$pid" 2>/dev/null; }
await "the quit after the deletion" quits
wait "$pid"
pid=
grep -q '^200 POST /v2/personal-data/delete' "$requests" ||
  fail "the server was not asked to delete"
[ ! -e "$folder/settings.json" ] || fail "the deletion left the earlier install's files"
gone=$(missing)
[ -z "$gone" ] ||
  fail "the deletion removed $(wc -l <<<"$gone") of the ${#installed[@]} installed files"

# A first start again: the consent notices, under the logo, and then the menu.
launch
sleep 3
shot start_after_deletion
accept_terms
sleep 1
shot menu_after_deletion
! logged "is missing" ||
  fail "the start after the deletion missed its files: $(grep -m1 'is missing' "$log")"
stop TERM || fail "SIGTERM did not end the game cleanly"
echo "The installed game started after a deletion of the player's data."
