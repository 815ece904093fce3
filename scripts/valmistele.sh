# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of ./play.sh and ./test.sh: installs the Debian packages that are
# missing and builds the game. Sourced, not run.

paketit=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-comic-neue
  desktop-file-utils
)

asenna_puuttuvat() {
  local puuttuvat=()
  for paketti in "${paketit[@]}"; do
    dpkg-query -W -f='${Status}' "$paketti" 2>/dev/null | grep -q 'install ok installed' || puuttuvat+=("$paketti")
  done
  # Node.js may come from elsewhere with npm built in; Debian's npm would clash with it.
  command -v node >/dev/null && command -v npm >/dev/null || puuttuvat+=(nodejs npm)
  [ ${#puuttuvat[@]} -eq 0 ] && return 0
  echo "Asennetaan puuttuvat paketit: ${puuttuvat[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${puuttuvat[@]}"
}

# rakenna KANSIO [cmake-valitsimet...]: configures once, then builds incrementally.
rakenna() {
  local kansio=$1
  shift
  if [ ! -f "$kansio/build.ninja" ]; then
    cmake -S . -B "$kansio" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$kansio" -j "$(nproc)"
}
