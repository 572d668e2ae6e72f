# Shared by scripts/run and scripts/test: installs what is missing and builds.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running Pelko needs. The X11 platform plugin comes with libqt6gui6.
RUN_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  fonts-ipafont-gothic fonts-liberation fonts-liberation2
)

# What makes the Debian package from debian/ besides the above.
PACKAGE_PACKAGES=(debhelper dpkg-dev)

# What the tests add: the test and benchmark libraries, the X server and tools that drive the
# real program, clang (whose libFuzzer comes after it, see install_test_packages), the formatter
# (git lists the tracked sources it checks) and what builds and checks the Debian package.
TEST_PACKAGES=(
  "${RUN_PACKAGES[@]}"
  git libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-xkb-utils x11-utils imagemagick python3 clang-format
  clang
  "${PACKAGE_PACKAGES[@]}" devscripts lintian appstream desktop-file-utils
)

# as_root COMMAND...: runs it as root, through sudo when there is one; a Debian installed with a
# root password has no sudo, and then su asks for that password.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here: su asks for root's password to install the packages." >&2
    su root -c "$(printf '%q ' "$@")" || {
      echo "Running as root through su failed. Run this script as root instead (su -, then" \
        "the script again), or set up sudo." >&2
      return 1
    }
  fi
}

# install_missing PACKAGE...
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # One command as root, so that su asks for the password once.
    as_root env DEBIAN_FRONTEND=noninteractive sh -c \
      'apt-get update && apt-get install -y --no-install-recommends "$@"' sh "${missing[@]}"
  fi
}

# The test packages, then the libFuzzer of the clang they installed: Debian ships one per
# clang version, and a libFuzzer that does not match the compiler fails to link.
install_test_packages() {
  install_missing "${TEST_PACKAGES[@]}"
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libfuzzer-$major-dev"
}

# Every option is given on every configure, and each command has a folder of its own: whatever
# ran before, in whichever order, each command builds what it says.
RUN_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKO_WERROR=OFF -DPELKO_SANITIZE=OFF
  -DPELKO_BUILD_TESTS=OFF -DPELKO_BUILD_BENCH=OFF -DPELKO_FUZZ=OFF)
TEST_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKO_WERROR=ON -DPELKO_SANITIZE=OFF
  -DPELKO_BUILD_TESTS=ON -DPELKO_BUILD_BENCH=ON -DPELKO_FUZZ=OFF)
SANITIZE_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DPELKO_WERROR=ON -DPELKO_SANITIZE=ON
  -DPELKO_BUILD_TESTS=ON -DPELKO_BUILD_BENCH=OFF -DPELKO_FUZZ=OFF)
FUZZ_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKO_WERROR=ON -DPELKO_SANITIZE=OFF
  -DPELKO_BUILD_TESTS=OFF -DPELKO_BUILD_BENCH=OFF -DPELKO_FUZZ=ON)

# build DIR [extra cmake arguments...]
build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$(nproc)"
}
