#!/usr/bin/env bash
# The real program under Xvfb ended by the session rather than its close box: SIGTERM right
# after a new best score keeps that score, even while a message box is open; SIGHUP and SIGINT
# save like the close box too; so does losing the display, but not after Ctrl+W.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_kana_mode0
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
wait_history_runs 1
kill -TERM "$PELKO_PID"
wait_exit "$PELKO_PID"
# Line 17 holds the best score of kana mode 0; a clean run of 63 keys scores above 0.
score=$(kana_mode0_best)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "SIGTERM lost the new best score ('$score')"

for signal in HUP INT; do
  rm -f "$WORK/pelk.par"
  start_pelko
  wait_window Pelmo >/dev/null
  kill "-$signal" "$PELKO_PID"
  wait_exit "$PELKO_PID"
  [ "$(wc -l <"$WORK/pelk.par")" -eq 22 ] || fail "SIG$signal did not save the settings file"
done

# SIGTERM while the history's warning is open at the end of a scored run (a folder in the
# history's place): the box is answered, the run finishes scoring, and its best score is saved.
rm -f "$WORK/pelk.par" "$WORK/history.csv"
mkdir "$WORK/history.csv"
start_kana_mode0
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
wait_window 履歴の書込 >/dev/null
kill -TERM "$PELKO_PID"
wait_exit "$PELKO_PID"
score=$(kana_mode0_best)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "SIGTERM during the history's warning lost the best score ('$score')"
rmdir "$WORK/history.csv"

# The display goes away under the program, as when a session ends without a session manager.
rm -f "$WORK/pelk.par" "$WORK/history.csv"
start_kana_mode0
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
wait_history_runs 1
kill "$XVFB_PID"
wait_exit "$PELKO_PID"
score=$(kana_mode0_best)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "the lost display lost the new best score ('$score')"

# Ctrl+W still ends at once and leaves the file as it was.
start_xvfb
start_kana_mode0
cp "$WORK/pelk.par" "$WORK/before"
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
wait_history_runs 2
xdotool key ctrl+w
wait_exit "$PELKO_PID"
cmp "$WORK/before" "$WORK/pelk.par" || fail "Ctrl+W saved the settings"
