#!/usr/bin/env bash
# A returning start with a remote configuration at its cap cached in the preferences (a reply of
# 21,000 tiny keys, as REPLY=tiny of bench/remote_config_figures.sh, of which the cache keeps what
# fits its bound), against the same start without it, for
# each of the given builds, and the text floor of the first build's folder, under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/cached_config_figures.sh [rounds] BUILD...
# A start is exec to the first frame of the resumed board shown, with the main thread's processor
# time until then. Each round starts every build on both folders and the text floor once, in an
# order turned by one each round; the medians and the ratios of the n-th starts are given.
set -u
rounds=$1
shift
builds=()
for build in "$@"; do builds+=("$(realpath "$build")"); done
game=${builds[0]}
source "$(dirname "$0")/../tests/support/real_window.sh"
source "$(dirname "$0")/board_player.sh"
source "$(dirname "$0")/first_frame.sh"
programs=$(dirname "$game")
folder=$XDG_DATA_HOME/duovex

become_returning_player
cp -a "$folder" "$home/plain"

# The cache: one start against the loopback back end, which serves the 21,000 keys.
awk 'BEGIN { printf "{"; for (i = 0; i < 21000; i++) printf "\"k%d\":\"\",", i; printf "\"last\":\"0\"}" }' \
  >"$home/reply.json"
"$programs/back_end" --port 0 --remote-config "$home/reply.json" >"$home/served" 2>&1 &
server=$!
await "the back end" grep -qs "^Listening at http://[0-9.:]* " "$home/served"
mkdir -p "$XDG_CONFIG_HOME/duovex"
sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$home/served")|" \
  "$(dirname "$0")/../tools/back_end/config/duovex/settings.json" >"$XDG_CONFIG_HOME/duovex/settings.json"
launch
await "the remote configuration" grep -q "cfg.json" "$home/served"
sleep 2
stop TERM
kill "$server"
wait "$server" 2>/dev/null
rm "$XDG_CONFIG_HOME/duovex/settings.json"
grep -q '"NetCfg_KeyData"' "$folder/preferences.json" || fail "the configuration is not cached"
cp -a "$folder" "$home/cached"
echo "preferences.json: $(stat -c %s "$home/plain/preferences.json") bytes plain," \
  "$(stat -c %s "$home/cached/preferences.json") bytes cached"

# start_from <program> <folder> [<log line>]: first_frame with the player's folder copied anew.
start_from() {
  rm -rf "$folder"
  cp -a "$home/$2" "$folder"
  first_frame "$1" "${3:-}"
}

kinds=()
for b in "${!builds[@]}"; do kinds+=("$b plain" "$b cached"); done
kinds+=("text plain")
declare -A wall processor
for ((round = -1; round < rounds; round++)); do
  for ((k = 0; k < ${#kinds[@]}; k++)); do
    kind=${kinds[(k + round + ${#kinds[@]}) % ${#kinds[@]}]}
    read -r which data <<<"$kind"
    if [ "$which" = text ]; then
      start_from "$programs/floor_text" "$data"
    else
      start_from "${builds[which]}" "$data" "new Screen: game_screen"
    fi
    # The first round warms the caches.
    [ "$round" -lt 0 ] && continue
    wall[$kind]+="$ms "
    processor[$kind]+="$cpu "
  done
done

# ratio <numerators> <denominators>: the median of the ratios of the n-th starts, and their range.
ratio() {
  local tops=($1) bottoms=($2) each=() i
  for i in "${!tops[@]}"; do
    each+=("$(awk -v a="${tops[i]}" -v b="${bottoms[i]}" 'BEGIN { printf "%.2f", a / b }')")
  done
  echo "$(median "${each[@]}") ($(printf '%s\n' "${each[@]}" | sort -g | sed -n '1p;$p' | paste -sd-))"
}
text_ms=${wall[text plain]}
echo "$rounds rounds; text floor $(median $text_ms) ms"
for b in "${!builds[@]}"; do
  for data in plain cached; do
    key="$b $data"
    echo "${builds[b]}, $data: exec to the resumed board $(median ${wall[$key]}) ms," \
      "main thread's processor time $(median ${processor[$key]}) ms," \
      "against the text floor $(ratio "${wall[$key]}" "$text_ms")"
  done
  echo "${builds[b]}: cached against plain $(ratio "${wall[$b cached]}" "${wall[$b plain]}")," \
    "processor time $(ratio "${processor[$b cached]}" "${processor[$b plain]}")"
done
