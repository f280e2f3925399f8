# Times a program's first frame in a real window. Source it after tests/support/real_window.sh, with
# $programs the folder that holds present_clock.so.

# first_frame <program> [<log line>]: sets $ms to the milliseconds from exec to the first frame
# handed to the display after that line of the program's log, or after its start, and shown, and
# $cpu to the main thread's processor time until then.
first_frame() {
  : >"$log"
  local began=$EPOCHREALTIME
  LD_PRELOAD=$programs/present_clock.so "$1" >>"$log" 2>&1 &
  pid=$!
  poll=0.005 await "a first frame of $1" presented_after "${2:-}"
  stop TERM
  ms=$(awk -v began="$began" -v at="${presented% *}" 'BEGIN { printf "%.1f", (at - began) * 1000 }')
  cpu=${presented#* }
}
presented_after() {
  presented=$(awk -v after="$1" 'index($0, after) { seen = 1 }
    seen && /^Presenting at / { handed = 1 } handed && /^Presented at / { print $3, $5; exit }' "$log")
  [ -n "$presented" ]
}

median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}
