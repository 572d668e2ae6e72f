#!/usr/bin/env bash
# The window title reaches the desktop readable whatever the locale: under LANG=C, LC_ALL=C or a
# Japanese locale that is not installed, the legacy title property must hold the name as
# typed, not mislabelled bytes.
source "$(dirname "$0")/lib.sh"
start_xvfb

printf '5\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"%s"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' \
  "$(printf '山田' | iconv -f UTF-8 -t CP932)" >"$WORK/pelk.par"
for locale in LANG=C LC_ALL=C LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8; do
  (unset LANG LC_ALL LC_CTYPE && export "$locale" && exec "$PELKO" >>"$WORK/pelko.log" 2>&1) &
  PELKO_PID=$!
  PIDS+=("$PELKO_PID")
  win=$(wait_window "山田 Pelmo")
  title=$(LANG=C.UTF-8 xprop -id "$win" WM_NAME)
  case "$title" in
    *'= "山田 Pelmo"') ;;
    *) fail "under $locale the legacy title is: $title" ;;
  esac
  xdotool windowfocus --sync "$win" key ctrl+w
  wait_exit "$PELKO_PID"
done
