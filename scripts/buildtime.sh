#!/usr/bin/env bash
# Measures a cold build and test run: clones the repository into a scratch folder, then runs the
# README's test command there with an empty compiler cache on a fixed number of cores, and prints
# the configure, build and test times with the ten slowest objects and the ten slowest tests.
#
#   scripts/buildtime.sh [-j JOBS] [-c CPUS] [-r COMMIT] [-d SCRATCH]
#     -j JOBS     build and test jobs (KOLPS_JOBS); default 2
#     -c CPUS     cores to pin to (taskset list); default the last JOBS cores of the machine
#     -r COMMIT   commit to measure; default HEAD of this repository
#     -d SCRATCH  scratch folder (must not exist yet); default a new folder under /tmp
#
# The compiler cache stays switched on but points at an empty scratch CCACHE_DIR, so the run pays
# the full compile and also the cache's own cost, as a fresh CI machine does. The Debian-package
# step of setup.sh finds everything installed and is not part of the figures.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=2
cpus=""
commit=HEAD
scratch=""
while getopts "j:c:r:d:" opt; do
  case "$opt" in
    j) jobs=$OPTARG ;;
    c) cpus=$OPTARG ;;
    r) commit=$OPTARG ;;
    d) scratch=$OPTARG ;;
    *) echo "usage: $0 [-j JOBS] [-c CPUS] [-r COMMIT] [-d SCRATCH]" >&2; exit 2 ;;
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
span() { awk -v a="$1" -v b="$2" 'BEGIN { s = b - a; printf "%d min %04.1f s", int(s / 60), s - 60 * int(s / 60) }'; }

cd "$scratch/src"
t0=$(now)
"${pin[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log.configure" 2>&1
t1=$(now)
"${pin[@]}" scripts/setup.sh build >"$log.build" 2>&1
t2=$(now)
rc=0
"${pin[@]}" scripts/setup.sh test >"$log.test" 2>&1 || rc=$?
t3=$(now)

echo "commit     $sha"
echo "cores      $cpus (KOLPS_JOBS=$jobs), empty ccache in $CCACHE_DIR"
echo "configure  $(span "$t0" "$t1")"
echo "build      $(span "$t1" "$t2")"
echo "test       $(span "$t2" "$t3")  (exit code $rc)"
echo "total      $(span "$t0" "$t3")"
echo "closing lines of the test run:"
grep -E "tests passed|passed, .* failed|Total Test time" "$log.test" | sed 's/^/  /' || true
echo "ten slowest build steps (s):"
# .ninja_log: start and end in ms, then the output file; the last entry of each output counts.
awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%8.1f  %s\n", t[o], o }' \
  build/.ninja_log | sort -rn | head -10
echo "ten slowest tests (s):"
if [ -f build/Testing/Temporary/CTestCostData.txt ]; then
  awk '/^---/ { exit } NF >= 3 { printf "%8.1f  %s\n", $3, $1 }' \
    build/Testing/Temporary/CTestCostData.txt | sort -rn | head -10
fi
echo "logs: $log.configure $log.build $log.test"
exit $rc
