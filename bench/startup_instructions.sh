#!/usr/bin/env bash
# Counts the instructions from exec to the first frame painted and flushed, for Pelko and for
# an empty Qt window with one Japanese label, on the offscreen platform, and prints the ratio.
# Needs valgrind. Usage: bench/startup_instructions.sh BUILD_DIR
set -euo pipefail

BUILD=$(realpath "${1:?usage: $0 BUILD_DIR}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_RUNTIME_DIR="$WORK"

# instructions NAME BINARY: the first dump holds everything up to the first flushed frame;
# the program is stopped as soon as that dump is complete.
instructions() {
  local dir="$WORK/$1"
  mkdir "$dir"
  (cd "$dir" && exec valgrind --tool=callgrind \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' \
    --callgrind-out-file="$dir/out.%p" "$2" >/dev/null 2>&1) &
  local pid=$! first=""
  for _ in $(seq 600); do
    first=$(ls "$dir"/out.*.1 2>/dev/null | head -n 1 || true)
    [ -n "$first" ] && grep -q '^totals:' "$first" && break
    first=""
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$first" ] || { echo "no frame from $2" >&2; exit 1; }
  sed -n 's/^totals: //p' "$first" | head -n 1
}

pelko=$(instructions pelko "$BUILD/pelko")
empty=$(instructions empty "$BUILD/bench/empty_window")
echo "Pelko:        $pelko instructions to the first frame"
echo "Empty window: $empty instructions to the first frame"
awk -v a="$pelko" -v b="$empty" 'BEGIN { printf "Ratio:        %.2f\n", a / b }'
