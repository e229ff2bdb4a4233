#!/usr/bin/env bash
# Measures one cold `scripts/setup.sh test`, the README's test command: clones the repository into
# a scratch folder and runs that command there once, with an empty compiler cache on a fixed
# number of cores. It prints the whole run (the figure the README gives), split into configure,
# build and tests, with the ten slowest build steps and the ten slowest tests, and ends with the
# test command's exit code.
#
#   scripts/buildtime.sh [-j JOBS] [-c CPUS] [-r COMMIT] [-d SCRATCH] [-s SETUP]
#     -j JOBS     build and test jobs (KOLPS_JOBS); default 2
#     -c CPUS     cores to pin to (taskset list); default the last JOBS cores of the machine
#     -r COMMIT   commit to measure; default HEAD of this repository
#     -d SCRATCH  scratch folder (must not exist yet); default a new folder under /tmp
#     -s SETUP    the command run in place of scripts/setup.sh, relative to the clone (for a dry
#                 run of this script itself); default scripts/setup.sh
#
# The configure step is timed on its own with the test command's own settings (KOLPS_WERROR=ON),
# so that the test command's configure finds nothing to change and builds everything once. The
# tests' time is CTest's own "Total Test time"; the build is the rest of the test command. The
# compiler cache stays switched on but points at an empty scratch CCACHE_DIR, so the run pays the
# full compile and also the cache's own cost, as a fresh CI machine does. The Debian-package step
# of setup.sh finds everything installed and is not part of the figures.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=2
cpus=""
commit=HEAD
scratch=""
setup=scripts/setup.sh
while getopts "j:c:r:d:s:" opt; do
  case "$opt" in
    j) jobs=$OPTARG ;;
    c) cpus=$OPTARG ;;
    r) commit=$OPTARG ;;
    d) scratch=$OPTARG ;;
    s) setup=$OPTARG ;;
    *) echo "usage: $0 [-j JOBS] [-c CPUS] [-r COMMIT] [-d SCRATCH] [-s SETUP]" >&2; exit 2 ;;
  esac
done
if [ -z "$cpus" ]; then
  n=$(nproc --all)
  cpus="$((n - jobs))-$((n - 1))"
fi
[ -n "$scratch" ] || scratch=$(mktemp -d /tmp/kolps-buildtime.XXXXXX)
mkdir -p "$scratch"
[ -z "$(ls -A "$scratch")" ] || { echo "$scratch is not empty" >&2; exit 2; }

sha=$(git -C "$repo" rev-parse "$commit")
git clone -q --no-local --no-checkout "$repo" "$scratch/src"
git -C "$scratch/src" checkout -q "$sha"

export KOLPS_JOBS=$jobs
export CCACHE_DIR=$scratch/ccache
mkdir -p "$CCACHE_DIR"
pin=(taskset -c "$cpus")
log=$scratch/log
now() { date +%s.%N; }
# A span rounded to tenths of a second before it is split, so that 59.97 s give "1 min 00.0 s",
# never "0 min 60.0 s".
span() {
  awk -v a="$1" -v b="$2" 'BEGIN { s = int((b - a) * 10 + 0.5) / 10; m = int(s / 60)
    printf "%d min %04.1f s", m, s - 60 * m }'
}

cd "$scratch/src"
t0=$(now)
"${pin[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLPS_WERROR=ON \
  >"$log.configure" 2>&1
t1=$(now)
rc=0
"${pin[@]}" "$setup" test >"$log.test" 2>&1 || rc=$?
t2=$(now)
# CTest's "Total Test time (real) =  53.21 sec"; without it (the build failed) no tests ran.
tests=$(awk '/Total Test time \(real\)/ { v = $(NF - 1) } END { print v + 0 }' "$log.test")
tb=$(awk -v a="$t2" -v s="$tests" 'BEGIN { printf "%.3f", a - s }')

echo "commit     $sha"
echo "cores      $cpus (KOLPS_JOBS=$jobs), empty ccache in $CCACHE_DIR"
echo "cold $setup test: $(span "$t0" "$t2")  (exit code $rc)"
echo "  configure  $(span "$t0" "$t1")"
echo "  build      $(span "$t1" "$tb")"
echo "  tests      $(span "$tb" "$t2")"
echo "closing lines of the test run:"
grep -E "tests passed|passed, .* failed|Total Test time" "$log.test" | sed 's/^/  /' || true
# The lists are cut with awk, which reads its whole input: head would end the pipe early and
# sort's broken pipe would end the script (pipefail) before the test run's code.
echo "ten slowest build steps (s):"
if [ -f build/.ninja_log ]; then
  # .ninja_log: start and end in ms, then the output file; the last entry of each output counts.
  awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%8.1f  %s\n", t[o], o }' \
    build/.ninja_log | sort -rn | awk 'NR <= 10'
fi
echo "ten slowest tests (s):"
if [ -f build/Testing/Temporary/CTestCostData.txt ]; then
  awk '/^---/ { exit } NF >= 3 { printf "%8.1f  %s\n", $3, $1 }' \
    build/Testing/Temporary/CTestCostData.txt | sort -rn | awk 'NR <= 10'
fi
echo "logs: $log.configure $log.test"
exit $rc
