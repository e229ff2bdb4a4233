#!/usr/bin/env bash
# Starts the programs of the project on the shipped example component, with the environment the
# programs expect (EXEC, DATA, DRAM, TEMP) laid out in a scratch folder: solvex analyses the
# example wall, then kolpsapp opens the example component. Without a display kolpsapp runs under
# xvfb-run: once its main window shows the example, a picture of the screen is saved into the
# work folder and kolpsapp is ended.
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

# Runs inside xvfb-run: starts kolpsapp, waits for its main window, saves the screen, ends it.
screenshot_kolpsapp() {
  local picture="$work/kolpsapp.png" pid shown=0
  (cd "$work" && exec "$prog/kolpsapp" "$work/wand" 0 0) &
  pid=$!
  for _ in $(seq 1 120); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"7Q-KOLP, '; then shown=1; break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.5
  done
  if [ "$shown" = 1 ]; then
    sleep 2  # let the window finish its first paint
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$picture"
    echo "kolpsapp shows the example component; picture of the screen: $picture"
  else
    echo "kolpsapp did not show its main window"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$shown" = 1 ]
}

if [ "${2:-}" = --screenshot ]; then
  screenshot_kolpsapp
  exit
fi
if [ -x "$prog/solvex" ]; then
  run_solvex
fi
if [ -x "$prog/kolpsapp" ]; then
  # The user's copy of the example in the work folder is kept.
  cp -n examples/wand/wand_00.inp examples/wand/wand.kvt "$work/" 2>/dev/null || true
  echo "kolpsapp starts on the example component $work/wand"
  if [ "$headless" = 1 ]; then
    exec xvfb-run -a -s "-screen 0 1920x1200x24" bash "$self" "$build_dir" --screenshot
  fi
  cd "$work"
  exec "$prog/kolpsapp" "$work/wand" 0 0
elif [ ! -x "$prog/solvex" ]; then
  echo "No program is built yet; the libraries are built and their tests run with: scripts/setup.sh test"
fi
