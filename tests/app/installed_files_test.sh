#!/usr/bin/env bash
# The game installed as the README says, into a new home with no XDG_* variables: nothing installed
# lies in a folder that the game writes, and a start that finishes a deletion of the player's data
# removes none of it and finds all it needs. The data folder holds an earlier install's assets, as
# that one put them there. installed_files_test.sh <build folder>, without a display.
set -u
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
home=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME DISPLAY WAYLAND_DISPLAY
data=$HOME/.local/share/duovex cache=$HOME/.cache/duovex log=$home/log
failed=0
# A deletion that the server has confirmed, which the next start finishes.
owe_a_deletion() {
  local request='{"userId": "player", "locale": "en_US"}'
  echo "{\"userId\": \"player\", \"confirmed\": true, \"request\": $request}" >"$data/deletion_owed"
}
fail() {
  echo "FAILED: $*" >&2
  failed=1
}
# install_at <prefix>: the files installed go in $installed.
install_at() {
  cmake --install "$build" --prefix "$1" >"$home/install" 2>&1 ||
    { cat "$home/install" >&2 && exit 1; }
  mapfile -t installed <"$build/install_manifest.txt"
  [ "${#installed[@]}" -gt 0 ] || { echo "FAILED: nothing was installed" >&2 && exit 1; }
}
gone() {
  local file count=0
  for file in "${installed[@]}"; do [ -e "$file" ] || count=$((count + 1)); done
  echo $count
}

# The earlier install's files, with a settings file that stops any start that takes it for its own.
mkdir -p "$data"
cp -R "$source/assets/." "$data/"
echo '{' >"$data/settings.json"
install_at "$HOME/.local"
inside=()
for file in "${installed[@]}"; do
  case $file in "$data"/* | "$cache"/*) inside+=("$file") ;; esac
done
[ ${#inside[@]} -eq 0 ] || fail "${#inside[@]} of the ${#installed[@]} installed files are in a" \
  "folder that the game writes, such as ${inside[0]}"

owe_a_deletion
: >"$log"
"$HOME/.local/bin/duovex" >"$log" 2>&1 &
pid=$!
for ((tries = 0; tries < 600; tries++)); do
  grep -qF "Game initialization resumes" "$log" || ! kill -0 "$pid" 2>/dev/null && break
  sleep 0.1
done
# The pictures of the first screen load meanwhile.
sleep 1
grep -qF "Finishing the deletion of the player's data." "$log" || fail "the start did not wipe"
kill -0 "$pid" 2>/dev/null || fail "the start ended: $(tail -n 5 "$log")"
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "SIGTERM ended the game with status $status"
! grep -m1 -F "is missing" "$log" || fail "the start missed installed files"
[ "$(gone)" -eq 0 ] || fail "the wipe removed $(gone) of the ${#installed[@]} installed files"
[ ! -e "$data/settings.json" ] || fail "the wipe left the earlier install's files in the data folder"

# A prefix inside a new player's data folder: the start is refused before the owed wipe could reach
# the game's files.
rm -rf "$data"
install_at "$data/prefix"
owe_a_deletion
timeout 30 "$data/prefix/bin/duovex" >"$log" 2>&1
status=$?
[ $status -eq 1 ] ||
  fail "the start in the data folder ended with status $status: $(tail -n 5 "$log")"
grep -qF "The data folder $data cannot be used: it holds the game's own files" "$log" ||
  fail "the refusal names no reason: $(tail -n 5 "$log")"
[ "$(gone)" -eq 0 ] ||
  fail "the start removed $(gone) of the ${#installed[@]} files installed in the data folder"
exit $failed
