#!/usr/bin/env bash
# Starts each maintainer's program once, under xvfb-run: tools_test.sh <build folder>.
set -u
programs=$(realpath "$1")
source "$(dirname "$0")/../support/real_window.sh"

"$programs/make_sounds" "$home" >"$log" 2>&1 || fail "make_sounds failed"
for sound in "$programs"/assets/Services/Audio/*.wav; do
  [ -s "$home/$(basename "$sound")" ] || fail "make_sounds does not make $sound"
done

game=$programs/ad_debug_menu
title="Duovex ad debug menu"
launch
sleep 1
stop TERM || fail "the ad debug menu did not end cleanly"
echo "The tools ran."
