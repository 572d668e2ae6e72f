#!/usr/bin/env bash
# The run and test commands give the same result whatever ran before them: each passes every
# option it depends on, so one folder configured first by one command and then by the other
# builds what the second asks for, in either order.
source "$(dirname "$0")/../../scripts/common.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

expect_options() {
  local name=$1
  shift
  local option key value actual
  for option in "$@"; do
    key=${option#-D}
    key=${key%%=*}
    value=${option#*=}
    actual=$(grep -E "^$key(:[A-Z]+)?=" "$dir/CMakeCache.txt" | cut -d= -f2-)
    if [ "$actual" != "$value" ]; then
      echo "FAIL: after $name, $key is '$actual', not '$value'" >&2
      exit 1
    fi
  done
}

# An option left out would keep whatever the folder's cache says from the command before.
for command in RUN TEST SANITIZE FUZZ; do
  options="${command}_OPTIONS[@]"
  for key in CMAKE_BUILD_TYPE $(grep -oE '^option\(PELKO_[A-Z_]+' "$ROOT/CMakeLists.txt" | cut -c8-); do
    case " ${!options} " in
      *" -D$key="*) ;;
      *)
        echo "FAIL: the $command command does not set $key" >&2
        exit 1
        ;;
    esac
  done
done

for order in "RUN TEST" "TEST RUN"; do
  rm -rf "${dir:?}"/*
  for command in $order; do
    options="${command}_OPTIONS[@]"
    cmake -S "$ROOT" -B "$dir" "${!options}" >/dev/null
    expect_options "$order" "${!options}"
  done
done
echo "Both orders configure what the last command asks for"
