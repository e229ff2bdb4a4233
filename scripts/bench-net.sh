#!/usr/bin/env bash
# Benchmark of the net's cost: nodes, CPU time, wall time and peak memory of the whole calculation
# ("Berechnung starten": meshex, solvex, the design-check run, the results shown, the print list)
# per case, beside the cost the project holds the case to where it holds one.
#
#   scripts/bench-net.sh [build] [cpus]
#
# Cases, each opened and calculated by kolpsexample (the area view's picture and the print list
# as a PDF file), at the component's own net density unless one is named:
# 1. the shipped example wall (4000 x 2800 mm, a window, the foot held, its two line loads);
# 2. a larger wall: 6000 x 3000 mm, a window 1200 x 1200 mm and a door 1000 x 2200 mm through the
#    foot, held along the foot (the support cut by the door), the example's loads along its top
#    and left edges;
# 3. the larger wall with a designed joint across it in its middle (a splice board on the top
#    face, one row of screws each side, rigid) and a timber beam 100 x 200 mm C24 as a lintel
#    100 mm above the door's head, 300 mm past either jamb; target at most 800 MB and 30 s on two
#    cores;
# 4. the long wall of the print list's test: 12 000 x 3000 mm, four windows 1000 x 1200 mm, one in
#    each field between three designed joints (as in case 3), held along the foot, 10 kN/m on its
#    top edge and the example's wind load on its left edge, at net density 8 and at 4; target at
#    most 1.5 GB.
# Cases 2 to 4 are made from a copy of the example by bench-walls (scripts/bench/, built with
# the programs) with the model's records and its save: the example's layup, actions, checks,
# detail point and print settings stay.
#
# Per case: the nodes of the last net the run wrote and the number of net passes (meshex runs);
# CPU time (user + system) and wall time of the whole run, the program's start and its two
# fixed waits included (0.5 s before the calculation, 2.5 s for the views to draw before the
# picture); the peak resident memory of the road: the larger of the largest process's own peak
# (kolpsexample's) and of what stood at once while meshex or solvex ran (its peak plus the
# program's resident memory then, which waits for it and does not grow meanwhile). The X server
# of xvfb-run is counted in CPU and wall time, not in the memory of the road.
#
# With cpus (e.g. 0,1) the runs keep to those processors (taskset). KOLPS_BENCH_KEEP=1 keeps the
# cases' folders (component, case.log, runs.log, picture and print list) and names them. A
# measurement, not a test: the figures depend on the machine and on what else runs on it.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
build_dir=$(realpath "${1:-build}")
cpus=${2:-}
work=$(mktemp -d /tmp/kolps-bench-net.XXXXXX)
if [ "${KOLPS_BENCH_KEEP:-0}" = 1 ]; then
  trap 'echo "bench-net: the cases are kept in $work"' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi
maker="$build_dir/scripts/bench/bench-walls"
if [ ! -x "$maker" ]; then
  echo "bench-net: $maker is missing; build it: cmake --build $build_dir --target bench-walls" >&2
  exit 1
fi
prog="$build_dir/exec/7q-kolps"
pin=()
if [ -n "$cpus" ]; then pin=(taskset -c "$cpus"); fi

# The program folder the runs see: the build's, but meshex and solvex run through a wrapper that
# notes each run in the case's log of runs ($BENCH_RUNS): the program, its peak resident memory
# [kB], the nodes of the net it leaves and the resident memory [kB] of kolpsexample, which
# started it, before and after it (the larger). A run ended by a signal ends the wrapper by the
# same signal, as kolpsapp would see it.
shadow="$work/exec"
mkdir -p "$shadow/7q-kolps"
for entry in "$build_dir/exec"/*; do
  if [ "$(basename "$entry")" != 7q-kolps ]; then ln -s "$entry" "$shadow/"; fi
done
for entry in "$prog"/*; do
  case "$(basename "$entry")" in
    meshex | solvex)
      cat >"$shadow/7q-kolps/$(basename "$entry")" <<EOF
#!/bin/sh
rss() { awk '/^VmRSS:/ { r = \$2 } END { print r + 0 }' "/proc/\$PPID/status" 2>/dev/null || echo 0; }
before=\$(rss)
/usr/bin/time -f "%M" -o "\$BENCH_RUNS.\$\$" "$entry" "\$@"
rc=\$?
after=\$(rss)
nodes=\$(sed -n '1s/^NODES \\([0-9]*\\).*/\\1/p' "\$1.net" 2>/dev/null || true)
echo "$(basename "$entry") \$(tail -n 1 "\$BENCH_RUNS.\$\$") \${nodes:-?} \$((before > after ? before : after))" >>"\$BENCH_RUNS"
rm -f "\$BENCH_RUNS.\$\$"
if [ \$rc -gt 128 ]; then kill -\$((rc - 128)) \$\$; fi
exit \$rc
EOF
      chmod +x "$shadow/7q-kolps/$(basename "$entry")"
      ;;
    *) ln -s "$entry" "$shadow/7q-kolps/" ;;
  esac
done
export EXEC="$shadow" DATA="$PWD/data" LC_ALL=C.UTF-8

# A component folder $1 with a copy of the example, made into case $2 (with density $3) by
# bench-walls unless $2 is "example".
make_case() {
  mkdir -p "$1/component" "$1/dram" "$1/temp"
  for name in wand_00.inp wand_00.nad wand.kvt; do cp "examples/wand/$name" "$1/component/"; done
  if [ "$2" != example ]; then
    DRAM="$1/dram" TEMP="$1/temp" QT_QPA_PLATFORM=offscreen "$maker" "$1/component/wand" "$2" ${3:+"$3"} >"$1/make.log" 2>&1 || {
      echo "bench-net: bench-walls could not make the case \"$2\":" >&2
      cat "$1/make.log" >&2
      return 1
    }
  fi
}

# One case: kolpsexample on the component in folder $1 named $2 with the target $3; prints
# nodes, net passes, CPU, wall and peak memory.
run_case() {
  local folder=$1 label=$2 target=$3 run now net_nodes="" net
  export BENCH_RUNS="$folder/runs.log"
  : >"$BENCH_RUNS"
  (cd "$folder" && DRAM="$folder/dram" TEMP="$folder/temp" "${pin[@]}" \
     /usr/bin/time -f "%U %S %e %M" -o case.time \
     xvfb-run -a "$prog/kolpsexample" "$folder/component/wand" 0 0 "$folder/picture.png" "$folder/list.pdf" \
     >case.log 2>&1 || true) &
  run=$!
  # Until the run ends: the last net there, for a run whose nets the wrapper does not see.
  while kill -0 "$run" 2>/dev/null; do
    for net in "$folder"/temp/*/*.net "$folder"/component/*.net; do
      if [ -s "$net" ]; then
        now=$(sed -n '1s/^NODES \([0-9]*\).*/\1/p' "$net" 2>/dev/null || true)
        if [ -n "$now" ]; then net_nodes=$now; fi
      fi
    done
    sleep 0.2
  done
  wait "$run" || true
  if [ ! -f "$folder/picture.png" ] || [ ! -f "$folder/list.pdf" ] \
     || grep -q "the calculation left no results to show" "$folder/case.log"; then
    echo "$label: the calculation did not end with its results, picture and print list:" >&2
    cat "$folder/case.log" >&2
    return 1
  fi
  local passes nodes together
  passes=$(awk '$1 == "meshex"' "$BENCH_RUNS" | wc -l)
  nodes=$(awk '$3 ~ /^[0-9]+$/ { n = $3 } END { print n }' "$BENCH_RUNS")
  together=$(awk 'BEGIN { m = 0 } $2 + $4 > m { m = $2 + $4 } END { print m }' "$BENCH_RUNS")
  read -r user sys seconds largest < <(tail -n 1 "$folder/case.time")
  printf '%s: %s nodes, %d net pass(es), CPU %.1f s, wall %.1f s, peak %d MB (the largest process %d MB, with meshex or solvex %d MB)%s\n' \
    "$label" "${nodes:-${net_nodes:-?}}" "$passes" \
    "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$seconds" \
    "$(((largest > together ? largest : together) / 1024))" "$((largest / 1024))" "$((together / 1024))" \
    "${target:+; target $target}"
}

# A case that cannot be made or calculated is named and the others still run; the exit code
# is then 1.
failed=0
bench_case() {
  make_case "$1" "$2" "$3" && run_case "$1" "$4" "$5" || failed=1
}
bench_case "$work/example" example "" "1. the example wall (4000 x 2800 mm, a window)" ""
bench_case "$work/larger" larger "" "2. a wall 6000 x 3000 mm with a window and a door" ""
bench_case "$work/joint" joint "" "3. the wall of 2 with a designed joint and a timber lintel" \
  "at most 800 MB and 30 s on 2 cores"
bench_case "$work/long8" long 8 \
  "4. the long wall 12 000 x 3000 mm, four windows, three joints, density 8" "at most 1.5 GB"
bench_case "$work/long4" long 4 "4. the long wall at density 4" "at most 1.5 GB"
exit "$failed"
