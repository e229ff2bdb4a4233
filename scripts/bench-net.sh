#!/usr/bin/env bash
# Benchmark of the net's cost: nodes, CPU time, wall time and peak memory of the whole calculation
# ("Berechnung starten": meshex, solvex, the design-check run, the results shown) per case.
#
#   scripts/bench-net.sh [build] [cpus]
#
# Cases, each opened and calculated by kolpsexample at the component's own net density:
# 1. the shipped example wall (4000 x 2800 mm, a window, the foot held, its two line loads);
# 2. a larger wall made from the example's data file: 6000 x 3000 mm, a window 1200 x 1200 mm and
#    a door 1000 x 2200 mm through the foot, held along the foot, the example's loads along its
#    top and left edges.
# With cpus (e.g. 0,1) the runs keep to those processors (taskset). A measurement, not a test:
# the figures depend on the machine and on what else runs on it.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
build_dir=$(realpath "${1:-build}")
cpus=${2:-}
work=$(mktemp -d /tmp/kolps-bench-net.XXXXXX)
trap 'rm -rf "$work"' EXIT
export EXEC="$build_dir/exec" DATA="$PWD/data" LC_ALL=C.UTF-8
prog="$EXEC/7q-kolps"
pin=()
if [ -n "$cpus" ]; then pin=(taskset -c "$cpus"); fi

# The larger wall: the example's data file with the wall's size, the lines along its edges, the
# window moved and a second opening (the door, 1000 wide and 2200 high, reaching 100 mm past the
# foot, the foot's support cut by it) added; an opening's record gives its height before its width.
make_larger_wall() {
  python3 - "$1" <<'EOF'
import sys
folder = sys.argv[1]
path = folder + "/wand_00.inp"
d = open(path, "rb").read()
def swap(old, new):
    global d
    assert d.count(old) == 1, old
    d = d.replace(old, new)
swap(b" 4000.00 20.00 0.00 2800.00 140.00", b" 6000.00 20.00 0.00 3000.00 140.00")
swap(b" -2000.000 1400.000 2000.000 1400.000", b" -3000.000 1500.000 3000.000 1500.000")
# The support along the foot is cut where the door reaches through it ("cut with openings").
swap(b"\n 2 -99 0 0 0 1 0 1 0 1 0", b"\n 2 -99 0 0 1 1 0 1 0 1 0")
swap(b" -2000.000000 -1400.000 2000.000 -1400.000", b" -3000.000000 -1500.000 3000.000 -1500.000")
swap(b" -2000.000000 -1400.000 -2000.000 1400.000", b" -3000.000000 -1500.000 -3000.000 1500.000")
window = b" \x99ffnung\xfe1\n 0 -600.000 -400.000 0.000\n 1200.000 1200.000 1.000 1.000\n"
at = d.index(window)
end = d.index(b"\n 0\n", at)  # the beams' count (none) follows the opening's record
record = d[at:end + 1]
door = record.replace(b" \x99ffnung\xfe1\n 0 -600.000 -400.000 0.000\n 1200.000 1200.000",
                      b" \x99ffnung\xfe2\n 0 1200.000 -600.000 0.000\n 2200.000 1000.000")
door = door.replace(b"\n 1 -99 -99", b"\n 2 -99 -99", 1)
window2 = record.replace(b" 0 -600.000 -400.000 0.000", b" 0 -2000.000 -700.000 0.000")
d = d[:at - 3] + b" 2\n" + window2 + door + d[end + 1:]
open(path, "wb").write(d)
EOF
}

# One case: kolpsexample on the component in folder $1 named $2; prints nodes, CPU, wall, peak.
run_case() {
  local folder=$1 label=$2 run net_nodes="" net
  mkdir -p "$folder/dram" "$folder/temp"
  (cd "$folder" && DRAM="$folder/dram" TEMP="$folder/temp" "${pin[@]}" \
     /usr/bin/time -f "%U %S %e %M" -o case.time \
     xvfb-run -a "$prog/kolpsexample" "$folder/component/wand" 0 0 "$folder/picture.png" \
     >case.log 2>&1 || true) &
  run=$!
  # The net stands in the program's folders only while it runs: its first line ("NODES n") is
  # taken as soon as the net file is there.
  while kill -0 "$run" 2>/dev/null; do
    for net in "$folder"/temp/*/*.net "$folder"/component/*.net; do
      if [ -z "$net_nodes" ] && [ -s "$net" ]; then net_nodes=$(sed -n '1s/^NODES \([0-9]*\).*/\1/p' "$net"); fi
    done
    sleep 0.2
  done
  wait "$run" || true
  if [ ! -f "$folder/picture.png" ]; then
    echo "$label: the calculation did not end with its picture:" >&2
    cat "$folder/case.log" >&2
    return 1
  fi
  read -r user sys seconds kilobytes < <(tail -n 1 "$folder/case.time")
  printf '%s: %s nodes, CPU %.1f s, wall %.1f s, peak %d MB\n' "$label" "${net_nodes:-?}" \
    "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$seconds" "$((kilobytes / 1024))"
}

mkdir -p "$work/example/component" "$work/larger/component"
for name in wand_00.inp wand_00.nad wand.kvt; do
  cp "examples/wand/$name" "$work/example/component/"
  cp "examples/wand/$name" "$work/larger/component/"
done
make_larger_wall "$work/larger/component"
run_case "$work/example" "the example wall (4000 x 2800 mm, a window)"
run_case "$work/larger" "a wall 6000 x 3000 mm with a window and a door"
