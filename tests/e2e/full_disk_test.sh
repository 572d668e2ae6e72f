#!/usr/bin/env bash
# The real program under Xvfb on a disk that takes no more data (a file-size limit, which fails
# the write as a full disk does): the close box reports the failure and the old settings file
# stays byte for byte. The limit's signal keeps its default action, which would kill a program
# that did not guard against it.
source "$(dirname "$0")/lib.sh"
start_xvfb

# A long name makes the file larger than the smallest limit the shell can set (one block).
name=$(printf 'a%.0s' $(seq 1500))
printf '5\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"%s"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n' \
  "$name" >"$WORK/pelk.par"
cp "$WORK/pelk.par" "$WORK/before"

(
  cd "$WORK"
  trap - XFSZ
  ulimit -f 1
  exec "$PELKO" >>"$WORK/pelko.log" 2>&1
) &
PELKO_PID=$!
PIDS+=("$PELKO_PID")
win=$(wait_window "$name Pelmo")
close_window "$win"
box=$(wait_window "書込エラー")
xdotool windowfocus --sync "$box" key Return
wait_exit "$PELKO_PID"
cmp "$WORK/before" "$WORK/pelk.par" || fail "the old settings file was changed"
[ -z "$(find "$WORK" -maxdepth 1 -name 'pelk.par.*')" ] || fail "a temporary file was left behind"
