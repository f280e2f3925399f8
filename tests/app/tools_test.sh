#!/usr/bin/env bash
# Starts each maintainer's program once, under xvfb-run: tools_test.sh <build folder>.
set -u
programs=$(realpath "$1")
source "$(dirname "$0")/../support/real_window.sh"

"$programs/make_sounds" "$home" >"$log" 2>&1 || fail "make_sounds failed"
for sound in "$programs"/assets/Services/Audio/*.wav; do
  [ -s "$home/$(basename "$sound")" ] || fail "make_sounds does not make $sound"
done
(cd "$home" && "$programs/make_sounds" --help) >"$log" 2>&1 || fail "make_sounds --help failed"
grep -q "^Usage: make_sounds <folder>" "$log" || fail "make_sounds --help printed no usage"
[ -e "$home/--help" ] && fail "make_sounds --help made a folder of that name"

game=$programs/ad_debug_menu
title="Duovex ad debug menu"
launch
sleep 1
stop TERM || fail "the ad debug menu did not end cleanly"

# The floor programs that the start is measured against end on a signal that comes just as they
# begin to wait for input, as the measurements stop them right after their first frame.
for floor in floor_bare floor_text; do
  timeout -s KILL 10 env LD_PRELOAD="$programs/signal_before_wait.so" "$programs/$floor" >"$log" 2>&1 ||
    fail "$floor did not end on a signal that came as it began to wait"
done

timeout 10 "$programs/back_end" --port 99999 >"$log" 2>&1 && fail "the back end took port 99999"
grep -qF 'not "99999"' "$log" || fail "the back end did not say what is wrong with port 99999"

# The sample settings, on a free port, must lead the game to the back end.
served=$home/served
timeout 120 "$programs/back_end" --port 0 >"$served" 2>&1 &
back_end=$!
# The whole address, as the line may be read before it is all written.
await "the back end" grep -qs "^Listening at http://[0-9.:]* " "$served"
port=$(grep -om1 'http://[0-9.:]*' "$served" | sed 's/.*://')
timeout 10 "$programs/back_end" --port "$port" >"$log" 2>&1 && fail "a second back end took port $port"
grep -qF "another program holds that port" "$log" || fail "the second back end did not say why it ended"
mkdir -p "$XDG_CONFIG_HOME/duovex"
sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$served")|" \
  "$(dirname "$0")/../../tools/back_end/config/duovex/settings.json" \
  >"$XDG_CONFIG_HOME/duovex/settings.json"
game=$programs/duovex
title=Duovex
launch
accept_terms
await "the consent report" grep -q "^200 POST /v2/accept" "$served"
stop TERM || fail "the game did not end cleanly"
kill "$back_end"
wait "$back_end" || fail "the back end did not end cleanly"
echo "The tools ran."
