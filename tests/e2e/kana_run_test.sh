#!/usr/bin/env bash
# A whole kana run in the real window, typed by physical key: kana input, mode 0 (the 63 kana
# keys in order, the ろ and ー keys among them), from Enter to the score. Closing the window
# then writes the new best score into the settings file, with the rest of it kept.
source "$(dirname "$0")/lib.sh"
start_xvfb

# Kana input and mode 0 come from the settings file, as a pupil's last session left them.
printf '0\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n""\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' >"$WORK/pelk.par"
start_pelko
win=$(wait_window Pelna)
xdotool windowfocus --sync "$win"
xdotool key Return  # on the selected mode button
xdotool key 41      # the start key: F, は

# あ い う … ・ as X keycodes (evdev + 8); an S marks a key struck with Shift held.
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
sleep 0.3

close_window "$win"
wait_exit "$PELKO_PID"
# Line 17 holds the best score of kana mode 0; a clean run of 63 keys scores above 0.
score=$(sed -n 17p "$WORK/pelk.par" | tr -d '\r')
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "kana mode 0 best score is '$score'"
[ "$(sed -n 4p "$WORK/pelk.par" | tr -d '\r')" = "#TRUE#" ] || fail "kana input not saved"
[ "$(sed -n 1p "$WORK/pelk.par" | tr -d '\r')" = "0" ] || fail "mode 0 not saved"
