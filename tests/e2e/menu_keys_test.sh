#!/usr/bin/env bash
# Keys around the menus in the real window. Esc twice out of a menu opened with its access key
# must leave Enter to the mode button, so that Enter still prepares a run; and a name confirmed
# while a run is prepared must give back the start prompt, not leave the name box's hint.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_kana_mode0
win=$(wait_window Pelna)
xdotool windowfocus --sync "$win" key alt+h
wait_windows "$PELKO_PID" 2
xdotool key Escape
wait_windows "$PELKO_PID" 1
xdotool key Escape
# Enter, the start key, the 63 keys and the end key: only a run Enter prepared is scored.
type_kana_mode0_run "$win"
wait_history_runs 1
close_window "$win"
wait_exit "$PELKO_PID"

# The display line, as a picture in FILE: the band under the menu bar and the status line, in
# the window as it opens on the test server.
display_line() {
  import -window "$win" -crop 0x36+0+42 +repage "$1"
}

# painted FILE: the display line, saved in FILE, shows more than its background.
painted() {
  display_line "$1" && [ "$(convert "$1" -format %k info:)" -gt 1 ]
}

# matches PICTURE: the display line, saved in now.png, is PICTURE.
matches() {
  display_line "$WORK/now.png" &&
    [ "$(compare -metric AE "$WORK/now.png" "$1" null: 2>&1 || true)" = "0" ]
}

differs_from() {
  ! matches "$1"
}

start_kana_mode0
win=$(wait_window Pelna)
wait_until "the idle display was never painted" painted "$WORK/idle.png"
xdotool windowfocus --sync "$win" key Return
wait_until "Enter prepared no run" differs_from "$WORK/idle.png"
cp "$WORK/now.png" "$WORK/prompt.png"
menu_keys "$win" v n
wait_until "the name box's hint never showed" differs_from "$WORK/prompt.png"
xdotool type Sato
xdotool key Return
wait_window "Sato Pelna" >/dev/null
wait_until "the start prompt did not come back after the name" matches "$WORK/prompt.png"
