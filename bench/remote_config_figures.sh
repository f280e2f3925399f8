#!/usr/bin/env bash
# The size of preferences.json over ten starts whose remote configuration is each time a new reply of
# 250 KiB of short keys, against the loopback back end; two builds taken in turn, each with a data
# folder of its own, under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x1100x24' bench/remote_config_figures.sh <before> <after> [starts]
# REPLY=values makes each reply 200 new keys whose values are 160 control bytes each, REPLY=keys 600
# new keys of 40 control bytes and a number, and REPLY=tiny the same 21,000 tiny keys every time.
set -u
builds=("$(realpath "$1")" "$(realpath "$2")")
starts=${3:-10}
game=${builds[1]}
source "$(dirname "$0")/../tests/support/real_window.sh"
back_end=$(dirname "${builds[1]}")/back_end
served=$home/served

# reply <n>: a configuration of keys that no other start's reply holds, but for REPLY=tiny.
reply() {
  awk -v n="$1" -v kind="${REPLY:-short}" 'BEGIN {
    control = ""; for (i = 0; i < 40; i++) control = control "\\u0001"
    printf "{"
    if (kind == "values") for (i = 0; i < 200; i++) printf "\"s%dk%d\":\"%s%s%s%s\",", n, i, control, control, control, control
    else if (kind == "keys") for (i = 0; i < 600; i++) printf "\"%ss%dk%d\":\"\",", control, n, i
    else if (kind == "tiny") for (i = 0; i < 21000; i++) printf "\"k%d\":\"\",", i
    else for (i = 0; i < 16000; i++) printf "\"c%dk%d\":\"\",", n, i
    printf "\"last\":\"%d\"}", kind == "tiny" ? 0 : n }' >"$home/reply.json"
}

serve() {
  "$back_end" --port 0 --remote-config "$home/reply.json" >"$served" 2>&1 &
  server=$!
  # The whole address, as the line may be read before it is all written.
  await "the back end" grep -qs "^Listening at http://[0-9.:]* " "$served"
  mkdir -p "$XDG_CONFIG_HOME/duovex"
  sed "s|http://127.0.0.1:[0-9]*|$(grep -om1 'http://[0-9.:]*' "$served")|" \
    "$(dirname "$0")/../tools/back_end/config/duovex/settings.json" \
    >"$XDG_CONFIG_HOME/duovex/settings.json"
}

fetched() { grep -q "cfg.json" "$served"; }

declare -A sizes
for build in 0 1; do mkdir -p "$home/data$build"; done
for ((start = 1; start <= starts; start++)); do
  reply "$start"
  for build in 0 1; do
    export XDG_DATA_HOME=$home/data$build
    serve
    game=${builds[build]}
    launch
    [ "$start" -gt 1 ] || accept_terms
    await "the remote configuration" fetched
    sleep 2
    stop TERM
    kill "$server"
    wait "$server" 2>/dev/null
    sizes[$build,$start]=$(stat -c %s "$XDG_DATA_HOME/duovex/preferences.json")
  done
  echo "start $start: before ${sizes[0,$start]} bytes, after ${sizes[1,$start]} bytes"
done
echo "Reply: $(stat -c %s "$home/reply.json") bytes"
