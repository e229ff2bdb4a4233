#!/usr/bin/env bash
# Byte-identity of the analysis programs of two builds: runs meshex and solvex of each build on
# the same inputs (the example wall, the net generator's and the geometry writer's test inputs)
# and compares every file they write, byte for byte. A change of build flags, linker or test
# set-up must leave the nets and results as they were.
#
#   scripts/samenets.sh <build A> <build B>
set -euo pipefail
cd "$(dirname "$0")/.."
a=${1:?usage: $0 <build A> <build B>}
b=${2:?usage: $0 <build A> <build B>}
work=$(mktemp -d /tmp/kolps-samenets.XXXXXX)
inputs=(examples/wand/wand95_00_fem.inp testdata/netgen/*.inp testdata/fe/*.inp)
export DATA="$PWD/data" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

run() {  # build folder, output folder
  local prog=$1/exec/7q-kolps out=$2
  mkdir -p "$out/dram" "$out/temp"
  for inp in "${inputs[@]}"; do
    local name
    name=$(basename "$inp" .inp)
    mkdir -p "$out/$name"
    cp "$inp" "$out/$name/$name.inp"
    (cd "$out/$name" && EXEC="$1/exec" DRAM="$out/dram" TEMP="$out/temp" \
       "$prog/solvex" "$out/$name/$name" 0 >solvex.log 2>&1 || true)
    mkdir -p "$out/$name/meshex"
    cp "$inp" "$out/$name/meshex/$name.inp"
    (cd "$out/$name/meshex" && "$prog/meshex" "$out/$name/meshex/$name" 0 >meshex.log 2>&1 || true)
  done
}
run "$(cd "$a" && pwd)" "$work/a"
run "$(cd "$b" && pwd)" "$work/b"
# The consoles hold run times; every file the programs wrote must be the same.
files=0 differ=0
while IFS= read -r f; do
  files=$((files + 1))
  if ! cmp -s "$work/a/$f" "$work/b/$f"; then
    echo "differs: $f"
    differ=$((differ + 1))
  fi
done < <(cd "$work/a" && find . -type f ! -name '*.log' | sort)
echo "$files files compared, $differ differ ($work)"
[ "$differ" -eq 0 ]
