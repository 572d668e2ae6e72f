#!/usr/bin/env bash
# The command line and where the records live: --help and --version need no display, a wrong
# option ends with status 2; by default the file is kept in the desktop's data folder, and
# --data-dir keeps it where it says.
source "$(dirname "$0")/lib.sh"

"$PELKO" --help | grep -q -- '--data-dir' || fail "--help does not list --data-dir"
"$PELKO" --version | grep -qE '^pelko [0-9]+\.[0-9]+' || fail "--version"
for wrong in --no-such-option stray-argument "--data-dir="; do
  status=0
  "$PELKO" "$wrong" 2>"$WORK/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$wrong' ended with $status, not 2"
  grep -q -- '--help' "$WORK/err" || fail "'$wrong' gave no hint"
done

start_xvfb
unset PELKO_DATA_DIR
mkdir -p "$HOME"
open_and_close "$PELKO" "$WORK/cwd"
file="$HOME/.local/share/pelko/pelk.par"
[ "$(wc -l <"$file")" -eq 22 ] || fail "no settings file in the data folder"
[ "$(stat -c %a "$HOME/.local/share/pelko")" = 700 ] || fail "the data folder is not private"
[ "$(stat -c %a "$file")" = 600 ] || fail "the settings file is not private"
[ -z "$(ls -A "$WORK/cwd")" ] || fail "something was written to the current folder"

export XDG_DATA_HOME="$WORK/xdg"
open_and_close "$PELKO" "$WORK/cwd"
[ -f "$XDG_DATA_HOME/pelko/pelk.par" ] || fail "XDG_DATA_HOME was not followed"

open_and_close "$PELKO" "$WORK/cwd" --data-dir "$WORK/class/pupil 1"
[ -f "$WORK/class/pupil 1/pelk.par" ] || fail "--data-dir was not followed"
