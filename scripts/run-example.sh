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
  set +e
  "$prog/solvex" "$work/wand95_00_fem" 0
  rc=$?
  set -e
  echo "solvex ended with code $rc (1 = complete analysis)"
  echo "net:     $work/wand95_00_fem.net"
  echo "results: $work/wand95_00_fem.fem"
else
  echo "No program is built yet; the libraries are built and their tests run with: scripts/setup.sh test"
fi
