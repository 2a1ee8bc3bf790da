# shellcheck shell=bash
# The Debian packages that the scripts need, and how to get those that are missing.

game_packages=(cmake g++ libsdl1.2-dev ninja-build pkgconf)
# shellcheck disable=SC2034  # read by the scripts that source this file
test_packages=("${game_packages[@]}" libbenchmark-dev libgmock-dev libgtest-dev libsdl1.2-compat
  libx11-dev libxtst-dev openbox xvfb)

install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Packages can't be installed here. Needed, by their Debian names: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    if ! dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -qx installed; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return
  fi

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo. Please install as root: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}
