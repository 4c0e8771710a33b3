#!/usr/bin/env bash
# Installs the Debian packages the terminal and its tests need; does nothing when all are present.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail
mode=${1:-test}
run_pkgs=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  unixodbc-dev tdsodbc qt6-serialport-dev qt6-serialbus-dev qt6-charts-dev qt6-pdf-dev
  libzint-dev libxlsxwriter-dev libzip-dev fonts-nanum libgl-dev
  libqt6opengl6-dev) # Qt Charts' CMake package needs Qt OpenGL's, which qt6-charts-dev does not pull in
# Every package a test imports or calls is named, also where another package only recommends it
# (python3-pymodbus's server imports the serial modules; tests_python_packages checks the imports).
test_pkgs=(googletest libgtest-dev libgmock-dev libbenchmark-dev postgresql socat poppler-utils zbar-tools
  nginx-light python3 python3-openpyxl python3-pymodbus python3-serial python3-serial-asyncio
  g++-mingw-w64-x86-64) # builds the Windows-only code (the share login) to check it compiles and links
pkgs=("${run_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js may come from another source than Debian's nodejs package; only the commands matter.
if [ "$mode" = test ]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq || true
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
