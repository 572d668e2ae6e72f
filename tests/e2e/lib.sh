# Shared by the end-to-end tests: a private X server, the program started in a scratch folder,
# and waits for a state (a window, a line in a file, a process gone), never for a fixed time: a
# loaded machine may be many times slower than a quiet one. Each test sources this file with the
# path of the pelko binary as $1.
set -euo pipefail

PELKO=$(realpath "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
export LANG=C.UTF-8
# A private runtime folder: the single-instance lock lives there, so a Pelko the user has
# open does not refuse the one under test.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The records in the scratch folder, and a home of its own, so that no test touches the user's.
export PELKO_DATA_DIR="$WORK"
export HOME="$WORK/home"
unset XDG_DATA_HOME
PIDS=()

# Killed outright and waited for: a program ended with SIGTERM saves its records, and would
# write into the scratch folder while it is being removed.
cleanup() {
  for pid in "${PIDS[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
  done
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb() {
  # A second server in one test must not be taken for the first, which wrote the same file.
  rm -f "$WORK/display"
  Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 5>"$WORK/display" 2>/dev/null &
  XVFB_PID=$!
  wait_until "Xvfb did not start" test -s "$WORK/display"
  export DISPLAY=":$(cat "$WORK/display")"
}

# start_pelko: starts the program in $WORK and sets PELKO_PID.
start_pelko() {
  (cd "$WORK" && exec "$PELKO" >>"$WORK/pelko.log" 2>&1) &
  PELKO_PID=$!
  PIDS+=("$PELKO_PID")
}

# The longest any awaited state may take, in tenths of a second: generous, so that only a state
# that never comes fails a test.
PATIENCE=600

# wait_until DESCRIPTION COMMAND...: runs COMMAND until it succeeds; fails with DESCRIPTION when
# it never does.
wait_until() {
  local what=$1
  shift
  for _ in $(seq "$PATIENCE"); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

# wait_window NAME: prints the id of the visible window whose title is exactly NAME.
wait_window() {
  for _ in $(seq "$PATIENCE"); do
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

no_window() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# wait_no_window NAME: until no visible window has the title NAME.
wait_no_window() {
  wait_until "the window '$1' stayed open" no_window "$1"
}

ended() {
  ! kill -0 "$1" 2>/dev/null
}

# wait_exit PID: fails unless the process ends.
wait_exit() {
  wait_until "process $1 did not end" ended "$1"
}

windows_shown() {
  [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -eq "$2" ]
}

# wait_windows PID COUNT: until the process shows COUNT windows (a menu open is one more).
wait_windows() {
  wait_until "process $1 never showed $2 windows" windows_shown "$1" "$2"
}

# menu_keys WINDOW KEY...: opens a menu of the window with Alt and the first access key, then
# strikes each further key once the menu or submenu it goes to is open.
menu_keys() {
  local pid
  pid=$(xdotool getwindowpid "$1")
  xdotool windowfocus --sync "$1" key "alt+$2"
  shift 2
  local open=2
  for key in "$@"; do
    wait_windows "$pid" "$open"
    xdotool key "$key"
    open=$((open + 1))
  done
}

history_runs_are() {
  [ -f "$WORK/history.csv" ] && [ "$(grep -c '^[0-9]' "$WORK/history.csv")" -eq "$1" ]
}

# The best score of kana mode 0: line 17 of the settings file in FOLDER ($WORK when not given).
kana_mode0_best() {
  sed -n 17p "${1:-$WORK}/pelk.par" | tr -d '\r'
}

# wait_history_runs N: until the history holds N runs, the sign that the Nth run was scored.
wait_history_runs() {
  wait_until "the history does not hold $1 runs: $(cat "$WORK/history.csv" 2>/dev/null)" \
    history_runs_are "$1"
}

# close_window ID: asks the window to close, as its close box does.
close_window() {
  python3 "$HERE/close_window.py" "$1"
}

# start_kana_mode0: starts the program with kana input and mode 0 from the settings file, as a
# pupil's last session left them, and no records yet.
start_kana_mode0() {
  printf '0\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n""\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' >"$WORK/pelk.par"
  start_pelko
}

# type_kana_mode0_run ID [SLIP]: a whole run of kana mode 0 typed by physical key, from Enter
# on the selected mode button to the score: the 63 kana keys in order, the ろ and ー keys
# among them; clean, or with the key SLIP struck once, wrongly, before the first. The keys are
# only sent: wait for the run's line in the history to know it was scored.
type_kana_mode0_run() {
  xdotool windowfocus --sync "$1"
  xdotool key Return  # on the selected mode button
  xdotool key 41      # the start key: F, は
  [ -n "${2:-}" ] && xdotool key "$2"
  # あ い う … ・ as X keycodes (evdev + 8); an S marks a key struck with Shift held.
  local key
  for key in 12 26 13 14 15 28 42 43 48 56 53 40 27 33 54 24 38 52 25 39 30 31 10 59 45 41 55 \
    11 21 20 44 57 51 61 58 16 17 18 32 46 60 47 97 19 S19 29 S12 S26 S13 S14 S15 S52 S16 S17 \
    S18 S59 S60 34 35 S35 S51 132 S61; do
    if [ "${key#S}" != "$key" ]; then
      xdotool keydown 50 key "${key#S}" keyup 50
    else
      xdotool key "$key"
    fi
  done
  xdotool key 15  # the end key: 6, お
}

# open_and_close BINARY FOLDER [ARGS...]: starts the program in FOLDER, waits for its window and
# closes it with the close box, as a user who only looks in would.
open_and_close() {
  local binary=$1 folder=$2
  shift 2
  mkdir -p "$folder"
  (cd "$folder" && exec "$binary" "$@" >>"$WORK/pelko.log" 2>&1) &
  PELKO_PID=$!
  PIDS+=("$PELKO_PID")
  close_window "$(wait_window Pelmo)"
  wait_exit "$PELKO_PID"
}
