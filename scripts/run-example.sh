#!/usr/bin/env bash
# Starts the programs of the project on the shipped example component, with the environment the
# programs expect (EXEC, DATA, DRAM, TEMP) laid out in a scratch folder: solvex analyses the
# example wall, then kolpsapp opens the example component and starts its calculation at once
# (kolpsexample: "Berechnung starten" with meshex, solvex and the design checks, then the area
# view of load case 1), and writes the print list of the results as kolpsapp.pdf in the work
# folder. Without a display this runs under xvfb-run: once the results show, a picture of the
# screen is saved into the work folder and the program ends.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
build_dir=$(realpath "${1:-build}")
work=${KOLPS_WORK_DIR:-$PWD/run}
mkdir -p "$work/dram" "$work/temp"
export EXEC="$build_dir/exec" DATA="$PWD/data" DRAM="$work/dram" TEMP="$work/temp"
prog="$EXEC/7q-kolps"
headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi

run_solvex() {
  cp examples/wand/wand95_00_fem.inp "$work/"
  echo "solvex analyses the example wall $work/wand95_00_fem.inp"
  # solvex draws its progress window; without a display it draws offscreen. It runs in the work
  # folder, where it would put its swap file FEM.OOC for a model too big for its memory limit.
  local rc
  set +e
  (cd "$work" && if [ "$headless" = 1 ]; then export QT_QPA_PLATFORM=offscreen; fi
   "$prog/solvex" "$work/wand95_00_fem" 0)
  rc=$?
  set -e
  echo "solvex ended with code $rc (1 = complete analysis)"
  echo "net:     $work/wand95_00_fem.net"
  echo "results: $work/wand95_00_fem.fem"
  if [ -f "$work/wand95_00_fem.fem" ]; then
    echo "load and reaction sums of load case 1 (x, y, z: load, reaction, total):"
    sed -n '/^SUMMARY_1$/,/^$/p' "$work/wand95_00_fem.fem" | sed -n '2,4p'
  fi
}

# Runs inside xvfb-run: kolpsexample calculates the example, saves the screen with its results
# and ends.
screenshot_kolpsapp() {
  local picture="$work/kolpsapp.png" pdf="$work/kolpsapp.pdf" rc
  rm -f "$picture" "$pdf"
  set +e
  (cd "$work" && exec timeout 600 "$prog/kolpsexample" "$work/wand" 0 0 "$picture" "$pdf")
  rc=$?
  set -e
  if [ "$rc" = 0 ] && [ -f "$picture" ]; then
    echo "kolpsapp calculated the example component; picture of its results: $picture"
  else
    echo "kolpsapp did not show the results of the example (code $rc)"
  fi
  if [ -f "$pdf" ]; then
    echo "print list of the results: $pdf"
  else
    echo "kolpsapp did not write the print list of the example"
  fi
  [ -f "$picture" ]
}

if [ "${2:-}" = --screenshot ]; then
  screenshot_kolpsapp
  exit
fi
if [ -x "$prog/solvex" ]; then
  run_solvex
fi
if [ -x "$prog/kolpsexample" ]; then
  # The user's copy of the example in the work folder is kept.
  cp -n examples/wand/wand_00.inp examples/wand/wand_00.nad examples/wand/wand.kvt "$work/" 2>/dev/null || true
  echo "kolpsapp starts on the example component $work/wand and calculates it"
  if [ "$headless" = 1 ]; then
    exec xvfb-run -a -s "-screen 0 1920x1200x24" bash "$self" "$build_dir" --screenshot
  fi
  cd "$work"
  echo "the print list of the results is written as $work/kolpsapp.pdf"
  exec "$prog/kolpsexample" "$work/wand" 0 0 "$work/kolpsapp.pdf"
elif [ ! -x "$prog/solvex" ]; then
  echo "No program is built yet; the libraries are built and their tests run with: scripts/setup.sh test"
fi
