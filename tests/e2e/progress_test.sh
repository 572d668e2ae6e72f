#!/usr/bin/env bash
# Three kana runs in the real window, each with a slip on あ (the left middle finger's number
# row): each is kept in the history with that key's error, and the progress window opens from
# the help menu by its access keys and closes with Esc.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_kana_mode0
win=$(wait_window Pelna)
for run in 1 2 3; do
  # The slip: Q (た) where あ is asked for, right after the start key.
  type_kana_mode0_run "$win" 24
  wait_history_runs "$run"
  # From the second run on, the advice dialog opens over the disabled window.
  if [ "$run" -gt 1 ]; then
    advice=$(wait_window メッセージ)
    xdotool windowfocus --sync "$advice" key Return
    wait_no_window メッセージ
  fi
done

[ "$(grep -c ',kana,0,63,.*,1,[0-9]*,1:1'$'\r''$' "$WORK/history.csv")" -eq 3 ] ||
  fail "the history does not hold three runs with the slip on あ: $(cat "$WORK/history.csv")"

menu_keys "$win" h g
progress=$(wait_window "成績の推移◇Pelko")
xdotool windowfocus --sync "$progress" key Escape
wait_no_window "成績の推移◇Pelko"
