#!/usr/bin/env bash
# Counts the GoogleTest cases of a test run from the XML files the test binaries wrote (one per
# binary or shard, see kolps_add_gtest) and prints one line "N passed, N failed, N skipped";
# exit code 1 when a case failed or no result was written.
#
#   scripts/testcount.sh <build>/test-results
set -euo pipefail
dir=${1:?usage: $0 <results folder>}
shopt -s nullglob
files=("$dir"/*.xml)
if ((${#files[@]} == 0)); then
  echo "0 passed, 0 failed (no test results in $dir)"
  exit 1
fi
# Each <testcase> element with status="run" is one case that ran (a disabled one is "notrun");
# a case with a <failure> child failed, result="skipped" marks a skipped one (GTEST_SKIP).
awk '
  /<testcase / { open = ($0 ~ /status="run"/); if (!open) next; cases++
                 if ($0 ~ /result="skipped"/) skipped++ }
  /<failure/ { if (open && !counted[cases]) { failed++; counted[cases] = 1 } }
  END {
    passed = cases - failed - skipped
    printf "%d passed, %d failed, %d skipped\n", passed, failed, skipped
    exit failed > 0
  }' "${files[@]}"
