# Shared by the end-to-end tests: a private X server, the program started in a scratch folder,
# and small waits. Each test sources this file with the path of the pelko binary as $1.
set -euo pipefail

PELKO=$(realpath "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
export LANG=C.UTF-8
# A private runtime folder: the single-instance lock lives there, so a Pelko the user has
# open does not refuse the one under test.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
PIDS=()

cleanup() {
  for pid in "${PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb() {
  Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 5>"$WORK/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$WORK/display")"
}

# start_pelko: starts the program in $WORK and sets PELKO_PID.
start_pelko() {
  (cd "$WORK" && exec "$PELKO" >>"$WORK/pelko.log" 2>&1) &
  PELKO_PID=$!
  PIDS+=("$PELKO_PID")
}

# wait_window NAME: prints the id of the visible window whose title is exactly NAME.
wait_window() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# wait_exit PID: fails unless the process ends within ten seconds.
wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "process $1 did not end"
}

# close_window ID: asks the window to close, as its close box does.
close_window() {
  python3 "$HERE/close_window.py" "$1"
}
