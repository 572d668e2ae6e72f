#!/usr/bin/env bash
# The preference for any romaji spelling, turned on from the keyboard through its menu, is kept
# in pelko.conf beside pelk.par and read back at the next start; pelk.par keeps its 22 lines.
source "$(dirname "$0")/lib.sh"
start_xvfb

# toggle_any_spelling: one session that flips the preference with the access keys of 制御,
# ローマ字入力方法の変更 and どの書き方でも受け付ける, then closes the window.
toggle_any_spelling() {
  start_pelko
  local win
  win=$(wait_window Pelmo)
  menu_keys "$win" c r g
  # The item closes the menus as it is chosen.
  wait_windows "$PELKO_PID" 1
  close_window "$win"
  wait_exit "$PELKO_PID"
}

toggle_any_spelling
[ "$(cat "$WORK/pelko.conf")" = "any_spelling=true" ] || fail "pelko.conf: $(cat "$WORK/pelko.conf")"
[ "$(wc -l <"$WORK/pelk.par")" -eq 22 ] || fail "pelk.par changed its shape"
[ "$(stat -c %a "$WORK/pelko.conf")" = 600 ] || fail "pelko.conf is not private"

# Read back at start: the second flip turns it off.
toggle_any_spelling
[ "$(cat "$WORK/pelko.conf")" = "any_spelling=false" ] || fail "the preference was not read back"
