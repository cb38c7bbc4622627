# Sourced by the window tests: start_xvfb starts a virtual display of its own on a free number
# (Xvfb names it once it listens), sets $xvfb to its process and exports DISPLAY. Its log is
# $work/xvfb.log; when it does not start, the log is printed and the call returns 1.
start_xvfb() {
  local fifo=$work/displayfd number=""
  rm -f "$fifo" && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$fifo" > "$work/xvfb.log" 2>&1 &
  xvfb=$!
  read -r -t 60 number < "$fifo"
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "FAIL Xvfb did not start:"; sed 's/^/    /' "$work/xvfb.log"; return 1
  fi
  export DISPLAY=:$number
}
