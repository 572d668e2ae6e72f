#!/usr/bin/env bash
# A whole kana run in the real window, typed by physical key: kana input, mode 0 (the 63 kana
# keys in order, the ろ and ー keys among them), from Enter to the score. Closing the window
# then writes the new best score into the settings file, with the rest of it kept.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_kana_mode0
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
wait_history_runs 1

close_window "$win"
wait_exit "$PELKO_PID"
# Line 17 holds the best score of kana mode 0; a clean run of 63 keys scores above 0.
score=$(kana_mode0_best)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "kana mode 0 best score is '$score'"
[ "$(sed -n 4p "$WORK/pelk.par" | tr -d '\r')" = "#TRUE#" ] || fail "kana input not saved"
[ "$(sed -n 1p "$WORK/pelk.par" | tr -d '\r')" = "0" ] || fail "mode 0 not saved"
