#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run Plioscope.
# Idempotent: apt-get install of a fixed list; already-installed packages are left alone.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git clang-format
  libgtest-dev libgmock-dev
  nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev
  libdds-dev
  clang libclang-rt-14-dev
  python3-aiosmtpd openssl
  # libpulse0: the judgement sounds reach the machine's sound server (PulseAudio or PipeWire)
  # through it; without a server the program simply plays none.
  qt6-base-dev qt6-multimedia-dev libpulse0 fonts-dejavu-core fonts-dejavu-extra xvfb xauth xdg-utils
  # The real program driven in a virtual display by the tests.
  xdotool imagemagick
  # The toolkit's own buttons and dialogs in the interface language.
  qt6-translations-l10n
  chromium python3-html5lib
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "bootstrap: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
