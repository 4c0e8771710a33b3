#!/usr/bin/env bash
# Builds and starts the terminal on its embedded demo database.
#   ./run.sh                     start-up sequence, ending on the order status board
#   ./run.sh --image-board       the same start-up, ending on the product image board
#   ./run.sh --screenshots DIR   renders every screen to DIR/<screen>.png and ends
# The program folder (conf.ini, the demo database, the error logs) is ./home unless MES_HOME names another.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DMES_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target mes-terminal

export MES_HOME=${MES_HOME:-$PWD/home}
mkdir -p "$MES_HOME"
[ -f "$MES_HOME/conf.ini" ] || cp config/conf.ini.demo "$MES_HOME/conf.ini"
mkdir -p "$MES_HOME/img"
[ -f "$MES_HOME/img/no_photo.gif" ] || cp config/img/no_photo.gif "$MES_HOME/img/no_photo.gif"
# The spreadsheet templates plant staff may edit: copied once, never overwritten.
mkdir -p "$MES_HOME/excel"
[ -f "$MES_HOME/excel/공정이동표.xlsx" ] || cp excel/공정이동표.xlsx "$MES_HOME/excel/"
bin=build-run/bin/mes-terminal

if [ "${1:-}" = --screenshots ]; then
  QT_QPA_PLATFORM=offscreen exec "$bin" "$@"
fi

"$bin" --create-demo
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM="vnc:size=1920x1080:port=5900"
  echo "No display here: the terminal runs on Qt's VNC platform."
  echo "Look at it with a VNC viewer on this machine: vncviewer localhost:5900"
fi
exec "$bin" "$@"
