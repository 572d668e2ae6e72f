#!/usr/bin/env bash
# The command line and where the records live: --help and --version need no display, a wrong
# option ends with status 2; by default the file is kept in the desktop's data folder, and
# --data-dir keeps it where it says; --report prints the teacher's table and writes nothing.
# Folders are made private under any umask, folder names are bytes (a Shift_JIS name is used as
# given), and --report shows a name's escape sequences escaped and starts no CSV formula.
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

# The teacher's table of two pupils' folders, one without records; nothing is written.
pupil="$WORK/class/pupil 1"
printf 'date_time,name,input,mode,touches,seconds,touches_per_second,errors,score,key_errors\r\n' \
  >"$pupil/history.csv"
for days in 1 2 30; do
  printf '%s,x,kana,5,100,40.000,%s,0,40,\r\n' "$(date -d "-$days days" +%Y-%m-%dT%H:%M:%S)" \
    "$days.000" >>"$pupil/history.csv"
done
printf 'damaged line\r\n' >>"$pupil/history.csv"
printf '5\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"%s"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n37\r\n0\r\n0\r\n0\r\n0\r\n0\r\n41\r\n' \
  "$(printf '山田 花子' | iconv -f UTF-8 -t CP932)" >"$pupil/pelk.par"
mkdir -p "$WORK/class/pupil 2"
before=$(find "$WORK/class" -type f -exec md5sum {} + | sort)
"$PELKO" --report --csv "$pupil" "$WORK/class/pupil 2" >"$WORK/report.csv"
printf 'folder,name,grade,best_test_score,runs_last_7_days,mean_touches_per_second,status\r\n%s,山田 花子,X,41,2,1.50,ok\r\n%s,,,0,0,0.00,no records\r\n' \
  "$pupil" "$WORK/class/pupil 2" >"$WORK/expected.csv"
cmp "$WORK/expected.csv" "$WORK/report.csv" || fail "--report --csv: $(cat "$WORK/report.csv")"
"$PELKO" --report "$pupil" "$WORK/class/pupil 2" >"$WORK/report.txt"
grep -q '山田 花子  *X  *41  *2  *1.50$' "$WORK/report.txt" || fail "--report: $(cat "$WORK/report.txt")"
grep -q 'pupil 2  *(記録なし / no records)$' "$WORK/report.txt" || fail "--report lists no empty folder"
[ "$before" = "$(find "$WORK/class" -type f -exec md5sum {} + | sort)" ] || fail "--report wrote"

# Every folder Pelko makes is private, whatever the umask.
(
  umask 000
  open_and_close "$PELKO" "$WORK/cwd" --data-dir "$WORK/deep/er/pupil"
)
for made in deep deep/er deep/er/pupil; do
  [ "$(stat -c %a "$WORK/$made")" = 700 ] || fail "$made was made $(stat -c %a "$WORK/$made")"
done

# A folder whose name is Shift_JIS (山田 on an old USB stick), not UTF-8, is used as given, on
# the command line and in the environment alike.
sjis=$(printf '\x8e\x52\x93\x63')
open_and_close "$PELKO" "$WORK/cwd" --data-dir "$WORK/usb/$sjis"
PELKO_DATA_DIR="$WORK/usb/$sjis-2" open_and_close "$PELKO" "$WORK/cwd"
for made in "$sjis" "$sjis-2"; do
  [ -f "$WORK/usb/$made/pelk.par" ] || fail "no records in the Shift_JIS folder: $(ls "$WORK/usb" | od -c)"
done
[ "$(ls "$WORK/usb" | wc -l)" -eq 2 ] || fail "another folder was made: $(ls "$WORK/usb" | od -c)"
"$PELKO" --report "$WORK/usb/$sjis" >"$WORK/report.txt"
grep -q 'usb/\\x8ER\\x93c ' "$WORK/report.txt" || fail "--report on the Shift_JIS folder: $(cat "$WORK/report.txt")"
! grep -q '記録なし' "$WORK/report.txt" || fail "--report found no records in the Shift_JIS folder"

# A name with a terminal's escape sequences (clear the screen, set the window title, write the
# clipboard) reaches the teacher's terminal escaped; a CSV cell never starts a formula.
tricky="$WORK/class/=tricky"
mkdir -p "$tricky"
printf '5\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"%s"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' \
  $'\e[2J\e]0;owned\a\e]52;c;cm0gLXJmIH4=\a=cmd|x' >"$tricky/pelk.par"
for format in "" --csv; do
  # shellcheck disable=SC2086
  "$PELKO" --report $format "$tricky" >"$WORK/report.out"
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$WORK/report.out" ||
    fail "--report $format printed a control character: $(od -c "$WORK/report.out" | head)"
  grep -qF '\x1B[2J\x1B]0;owned\x07\x1B]52;c;cm0gLXJmIH4=\x07=cmd|x' "$WORK/report.out" ||
    fail "--report $format does not show the name escaped: $(cat "$WORK/report.out")"
done
(cd "$WORK/class" && "$PELKO" --report --csv =tricky) >"$WORK/report.out"
grep -q "^'=tricky,.x1B" "$WORK/report.out" || fail "--report --csv: $(cat "$WORK/report.out")"
