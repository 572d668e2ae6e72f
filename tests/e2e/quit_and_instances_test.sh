#!/usr/bin/env bash
# The real program under Xvfb: a second instance is refused while the first goes on, even with
# another runtime folder; Ctrl+W ends at once and leaves the settings file alone; the close box
# writes it.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_pelko
first=$PELKO_PID
win=$(wait_window Pelmo)
[ "$(xdotool getwindowname "$win")" = "Pelmo" ] || fail "title is not Pelmo"

start_pelko
second=$PELKO_PID
box=$(wait_window "二重起動禁止")
xdotool windowfocus --sync "$box" key Return
wait_exit "$second"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second"

# Another runtime folder does not make another program: both would write the one file.
mkdir -m 700 "$WORK/runtime2"
XDG_RUNTIME_DIR="$WORK/runtime2" start_pelko
second=$PELKO_PID
box=$(wait_window "二重起動禁止")
xdotool windowfocus --sync "$box" key Return
wait_exit "$second"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second"
[ ! -e "$WORK/pelk.par" ] || fail "the refused instance wrote the settings file"

xdotool windowfocus --sync "$win" key ctrl+w
wait_exit "$first"
[ ! -e "$WORK/pelk.par" ] || fail "Ctrl+W wrote the settings file"

start_pelko
win=$(wait_window Pelmo)
close_window "$win"
wait_exit "$PELKO_PID"
printf '5\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n""\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' >"$WORK/expected"
cmp "$WORK/expected" "$WORK/pelk.par" || fail "the settings file written at close differs"

# A crashed instance leaves no stale lock behind.
start_pelko
wait_window Pelmo >/dev/null
kill -9 "$PELKO_PID"
wait_exit "$PELKO_PID"
start_pelko
wait_window Pelmo >/dev/null
