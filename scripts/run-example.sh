#!/usr/bin/env bash
# Starts the newest working program of the project on the shipped example component, with the
# environment the programs expect (EXEC, DATA, DRAM, TEMP) laid out in a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build}")
work=${KOLPS_WORK_DIR:-$PWD/run}
mkdir -p "$work/dram" "$work/temp"
export EXEC="$build_dir/exec" DATA="$PWD/data" DRAM="$work/dram" TEMP="$work/temp"
prog="$EXEC/7q-kolps"

if [ -x "$prog/kolpsapp" ]; then
  cp -n examples/wand/* "$work/" 2>/dev/null || true
  echo "kolpsapp starts on the example component $work/wand"
  exec "$prog/kolpsapp" "$work/wand" 0 0
elif [ -x "$prog/solvex" ]; then
  cp examples/wand/wand95_00_fem.inp "$work/"
  echo "solvex analyses the example wall $work/wand95_00_fem.inp"
  # solvex draws its progress window; without a display it draws offscreen. It runs in the work
  # folder, where it would put its swap file FEM.OOC for a model too big for its memory limit.
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
  set +e
  (cd "$work" && "$prog/solvex" "$work/wand95_00_fem" 0)
  rc=$?
  set -e
  echo "solvex ended with code $rc (1 = complete analysis)"
  echo "net:     $work/wand95_00_fem.net"
  echo "results: $work/wand95_00_fem.fem"
  if [ -f "$work/wand95_00_fem.fem" ]; then
    echo "load and reaction sums of load case 1 (x, y, z: load, reaction, total):"
    sed -n '/^SUMMARY_1$/,/^$/p' "$work/wand95_00_fem.fem" | sed -n '2,4p'
  fi
else
  echo "No program is built yet; the libraries are built and their tests run with: scripts/setup.sh test"
fi
