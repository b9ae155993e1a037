#!/bin/sh
# Runs a GUI test program on an X display of its own, so that no other
# test's windows, pointer or keys get in its way; with --window-manager,
# under a window manager (openbox), as on a user's desktop: the manager
# decorates, places and stacks the windows.
# Usage: run_on_own_display.sh [--window-manager] PROGRAM [ARGS...]
# The screen is 1600x1200x24 unless TESSELLON_TEST_SCREEN gives another.
set -eu

window_manager=false
if [ "${1:-}" = "--window-manager" ]; then
  window_manager=true
  shift
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessellon-wm-XXXXXX")
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The server picks a free display number and writes it when it is ready.
# It never resets: a server that resets when its last client leaves refuses
# the clients that connect meanwhile.
Xvfb -displayfd 3 -screen 0 "${TESSELLON_TEST_SCREEN:-1600x1200x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# wait_for TEST-FLAG FILE PID NAME: until the file passes the test.
wait_for() {
  tries=0
  while ! [ "$1" "$2" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$3" 2>/dev/null; then
      echo "run_on_own_display: $4 did not start" >&2
      cat "$work"/*.log >&2 || true
      exit 1
    fi
    sleep 0.05
  done
}
wait_for -s "$work/display" "$xvfb_pid" Xvfb
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# Openbox runs the start-up command once it manages the screen.
if $window_manager; then
  HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable --startup "touch $work/wm-ready" \
    >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for -e "$work/wm-ready" "$wm_pid" openbox
fi

status=0
"$@" || status=$?
exit "$status"
