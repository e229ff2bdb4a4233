#!/usr/bin/env bash
# Benchmark of the shipped example's calculation: what the net costs in nodes and time.
#
#   scripts/bench-example.sh [build] [cpus]
#
# 1. solvex analyses the shipped analysis input of the example wall (examples/wand/wand95_00_fem.inp:
#    the example's outline, window and support as kolpsapp writes them, with the loads of its
#    own): nodes and elements of its net, wall time and peak memory.
# 2. kolpsexample opens the example and calculates it as "Berechnung starten" does (meshex,
#    solvex, the design-check run), then shows the area view and ends after its picture: wall
#    time and peak memory of the whole run (the picture waits 2.5 s for the views to draw; that
#    wait is part of the time given) and the nodes of the net it made.
# With cpus (e.g. 0,1) both run on those processors only (taskset). KOLPS_BENCH_DENSITY=d (1 to 8)
# calculates the component at net density d instead of the density it was saved with (step 2
# only). The CPU time given is user plus system time. A measurement, not a test.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
build_dir=$(realpath "${1:-build}")
cpus=${2:-}
work=$(mktemp -d /tmp/kolps-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dram" "$work/temp" "$work/solvex" "$work/component"
export EXEC="$build_dir/exec" DATA="$PWD/data" DRAM="$work/dram" TEMP="$work/temp" LC_ALL=C.UTF-8
prog="$EXEC/7q-kolps"
pin=()
if [ -n "$cpus" ]; then pin=(taskset -c "$cpus"); fi

cp examples/wand/wand95_00_fem.inp "$work/solvex/"
(cd "$work/solvex" && QT_QPA_PLATFORM=offscreen "${pin[@]}" /usr/bin/time -f "%e %M" -o time.txt \
   "$prog/solvex" "$work/solvex/wand95_00_fem" 0 >solvex.log 2>&1 || true)
read -r seconds kilobytes < <(tail -n 1 "$work/solvex/time.txt")
nodes=$(sed -n 's/^NODES \([0-9]*\).*/\1/p' "$work/solvex/wand95_00_fem.net")
elements=$(sed -n 's/^ELEMENTS \([0-9]*\).*/\1/p' "$work/solvex/wand95_00_fem.net")
echo "solvex on the shipped analysis input of the example wall: $nodes nodes, $elements elements, $seconds s, $((kilobytes / 1024)) MB"

for name in wand_00.inp wand_00.nad wand.kvt; do cp "examples/wand/$name" "$work/component/"; done
if [ -n "${KOLPS_BENCH_DENSITY:-}" ]; then
  # The wall's settings line: tolerance, net density, "standard" density (off), ...
  sed -i -E "6s/^( *[^ ]+ +[^ ]+ +[^ ]+ +)[^ ]+ +[^ ]+/\1${KOLPS_BENCH_DENSITY}.000000 0/" "$work/component/wand_00.inp"
fi
(cd "$work" && "${pin[@]}" /usr/bin/time -f "%e %M %U %S" -o kolpsexample.time \
   xvfb-run -a "$prog/kolpsexample" "$work/component/wand" 0 0 "$work/kolpsexample.png" \
   >kolpsexample.log 2>&1 || true) &
run=$!
# The net of the run stands in the program's working folder only while it runs: its first line
# ("NODES n") is taken as soon as the net file is there.
net_nodes=""
while kill -0 "$run" 2>/dev/null; do
  for net in "$work"/temp/*/*.net "$work"/component/*.net; do
    # (the run may remove the file between the test and the read)
    if [ -z "$net_nodes" ] && [ -s "$net" ]; then net_nodes=$(sed -n '1s/^NODES \([0-9]*\).*/\1/p' "$net" 2>/dev/null || true); fi
  done
  sleep 0.2
done
wait "$run" || true
read -r seconds kilobytes user system < <(tail -n 1 "$work/kolpsexample.time")
if [ -f "$work/kolpsexample.png" ]; then
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.1f", u + s }')
  echo "kolpsexample, the example's whole calculation and its picture: ${net_nodes:-?} nodes, $seconds s, CPU $cpu s, $((kilobytes / 1024)) MB"
else
  echo "kolpsexample did not end with its picture:" >&2
  cat "$work/kolpsexample.log" >&2
  exit 1
fi
