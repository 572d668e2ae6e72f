#!/usr/bin/env bash
# A pupil's folder on a class share, run as the pupil (a second user) while a classmate plants
# what they like in it: links from the history and the preferences to the pupil's shell start-up
# file and homework are never followed; the folder's openness is told at start; SIGTERM while the
# history's warning is open keeps the run's best score. Then a folder that takes no new file:
# a size limit refuses the save and keeps the file, and kill -9 at any moment of the in-place
# save leaves the old text or the new, byte for byte.
source "$(dirname "$0")/lib.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs the superuser to act as a second user"
  exit 0
fi
start_xvfb

pupil=nobody
group=$(id -gn "$pupil")
share="$WORK/share"
folder="$share/hanako"
home="$WORK/pupil-home"
mkdir -p "$folder" "$home" "$WORK/pupil-runtime"
chmod 755 "$WORK"
printf 'export PATH=/usr/bin\n' >"$home/.bashrc"
printf 'my essay\n' >"$home/essay.txt"
chown -R "$pupil:$group" "$home" "$WORK/pupil-runtime"
chmod 700 "$WORK/pupil-runtime"
cp "$home/.bashrc" "$WORK/bashrc.before"
# A checkout in the superuser's home is out of the pupil's reach: the pupil runs a copy.
if ! setpriv --reuid="$pupil" --regid="$group" --clear-groups test -x "$PELKO"; then
  cp "$PELKO" "$WORK/pelko"
  PELKO="$WORK/pelko"
fi

# start_as_pupil FOLDER [SHELL COMMANDS BEFORE THE PROGRAM]: starts Pelko as the pupil.
start_as_pupil() {
  local data=$1 before=${2:-:}
  setpriv --reuid="$pupil" --regid="$group" --clear-groups \
    env HOME="$home" XDG_RUNTIME_DIR="$WORK/pupil-runtime" \
    sh -c "$before; exec \"\$0\" --data-dir \"\$1\"" "$PELKO" "$data" >>"$WORK/pelko.log" 2>&1 &
  PELKO_PID=$!
  PIDS+=("$PELKO_PID")
}

kana_mode0_file() {
  printf '0\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"%s"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' "${1:-}"
}

# The pupil's own records, in a folder anybody may write to.
kana_mode0_file >"$folder/pelk.par"
chown "$pupil:$group" "$folder/pelk.par"
chmod 600 "$folder/pelk.par"
chmod 777 "$folder"
# The classmate's links, where the program's history and preferences belong.
ln -s "$home/.bashrc" "$folder/history.csv"
ln -s "$home/essay.txt" "$folder/pelko.conf"

start_as_pupil "$folder"
warning=$(wait_window 記録の保存場所)
xdotool windowfocus --sync "$warning" key Return
win=$(wait_window Pelna)
type_kana_mode0_run "$win"
# The history cannot be written through the link; the session ends while that is told.
wait_window 履歴の書込 >/dev/null
kill -TERM "$PELKO_PID"
wait_exit "$PELKO_PID"
cmp "$WORK/bashrc.before" "$home/.bashrc" || fail "the shell start-up file was written: $(cat "$home/.bashrc")"
[ "$(cat "$home/essay.txt")" = "my essay" ] || fail "the homework was overwritten"
[ -L "$folder/history.csv" ] && [ -L "$folder/pelko.conf" ] || fail "a planted link was replaced"
score=$(kana_mode0_best "$folder")
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "SIGTERM during the history's warning lost the best score ('$score')"
[ "$(stat -c %U "$folder/pelk.par")" = "$pupil" ] || fail "the settings file changed its owner"

# A folder that takes no new file: the save rewrites pelk.par in place.
closed="$share/closed"
mkdir -p "$closed"
# A long name, so that the file is larger than the smallest size limit (one block).
kana_mode0_file "$(printf 'a%.0s' $(seq 1500))" >"$closed/pelk.par"
cp "$closed/pelk.par" "$WORK/closed.before"
chown -R "$pupil:$group" "$closed"
chmod 555 "$closed"
# The limit's signal keeps its default action, which kills a program that does not guard
# against it.
start_as_pupil "$closed" "trap - XFSZ; ulimit -f 1"
win=$(wait_window "$(printf 'a%.0s' $(seq 1500)) Pelna")
close_window "$win"
box=$(wait_window 書込エラー)
xdotool windowfocus --sync "$box" key Return
wait_exit "$PELKO_PID"
cmp "$WORK/closed.before" "$closed/pelk.par" || fail "a size limit changed the file in place"

# kill -9 at any moment of the in-place save. The old file holds more than the program writes,
# so the new text differs from it: the 22 lines padded with spaces to the old length.
{
  kana_mode0_file
  printf 'left over from an older version\r\n'
} >"$WORK/old"
kana_mode0_file >"$WORK/new"
printf '%*s' $(($(stat -c %s "$WORK/old") - $(stat -c %s "$WORK/new"))) '' >>"$WORK/new"
for attempt in $(seq 30); do
  chmod 755 "$closed"
  cp "$WORK/old" "$closed/pelk.par"
  chown "$pupil:$group" "$closed/pelk.par"
  chmod 555 "$closed"
  start_as_pupil "$closed"
  wait_window Pelna >/dev/null
  # SIGTERM saves as the close box does, at once; the kill comes a few milliseconds after it
  # (counted out in the shell, as starting a sleep would take longer), before, during or after
  # the save.
  kill -TERM "$PELKO_PID"
  for ((i = RANDOM % 4000; i > 0; i--)); do :; done
  kill -9 "$PELKO_PID" 2>/dev/null || true
  wait "$PELKO_PID" 2>/dev/null || true
  if cmp -s "$WORK/old" "$closed/pelk.par"; then
    kept_old=$((${kept_old:-0} + 1))
  else
    cmp -s "$WORK/new" "$closed/pelk.par" ||
      fail "attempt $attempt: kill -9 during the save left $(stat -c %s "$closed/pelk.par") bytes"
  fi
done
chmod 755 "$closed"
echo "kill -9 during the in-place save: the old file ${kept_old:-0} times, the new $((30 - ${kept_old:-0}))"
