# Shared by the scripts beside it: sourced, not run.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

play_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libgl1-mesa-dri
  libbox2d-dev nlohmann-json3-dev
  fonts-league-spartan fonts-comic-neue fonts-dseg
)
baker_packages=(librsvg2-dev libcairo2-dev libpugixml-dev pngquant)
sound_packages=(abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-mp3 lame)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool)

# Installs those of the named Debian packages that are missing, and says so first.
require_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
