#!/usr/bin/env bash
# One idempotent set-up for a fresh Debian 12 machine: installs the Debian packages the project
# needs when they are missing, configures and builds. Then, by the first argument:
#   build  only build (default)
#   test   build with every compiler warning an error (KOLPS_WERROR), run every test (ctest: each
#          test binary whole and shuffled; widget tests offscreen, VTK tests each under an X server
#          of their own, cmake/xvfb-test.sh), then
#          the count of GoogleTest cases ("N passed, N failed")
#   run    analyse the shipped example wall with solvex, open the example component in
#          kolpsapp and calculate it (without a display: under xvfb-run, saving a picture of
#          its results in run/)
#   sanitize  build with -fsanitize=address,undefined in build-asan/ and run every test there,
#          leak checks included (scripts/sanitize.supp names the few leaks of Qt's offscreen
#          plugin and of fontconfig that are not ours)
set -euo pipefail
cd "$(dirname "$0")/.."
action=${1:-build}
build_dir=${KOLPS_BUILD_DIR:-build}

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5opengl5-dev libqt5svg5-dev
  libvtk9-dev libvtk9-qt-dev libboost-dev libcminpack-dev
  libsuitesparse-dev  # CHOLMOD: solvex's sparse factorization of the stiffness matrix
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  p7zip-full  # 7za: extraction of archived components for the cut-force import
  poppler-utils  # pdftotext: the tests of printed print lists read the PDF's text
  qttranslations5-l10n  # qtbase_de.qm: Qt's standard buttons in German ("Abbrechen")
  locales  # locale sources: the numeric-locale tests build a private de_DE.UTF-8 from them
  lld  # the linker of the build (much faster than GNU ld on the test binaries)
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=${KOLPS_JOBS:-$(nproc)}
if [ "$action" = sanitize ]; then
  build_dir=${KOLPS_ASAN_DIR:-build-asan}
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLPS_SANITIZE=ON >/dev/null
else
  # The test command (CI) fails on any compiler warning; build and run keep the build folder's
  # setting (off unless the test command ran there), so that switching commands rebuilds nothing.
  werror=()
  if [ "$action" = test ]; then
    werror=(-DKOLPS_WERROR=ON)
  fi
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" >/dev/null
fi
cmake --build "$build_dir" -j "$jobs"

case "$action" in
  build) ;;
  test)
    # Each test binary runs whole in a random order (long ones split into shards); the count of
    # GoogleTest cases over all binaries follows CTest's closing line.
    rm -rf "$build_dir/test-results"
    status=0
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600 || status=$?
    scripts/testcount.sh "$build_dir/test-results" || status=1
    exit $status
    ;;
  run)
    exec scripts/run-example.sh "$build_dir"
    ;;
  sanitize)
    # A huge block asked for on purpose (the out-of-memory tests) comes back as null, as it does
    # without the sanitizer, instead of stopping the process.
    export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    rm -rf "$build_dir/test-results"
    status=0
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 1800 || status=$?
    scripts/testcount.sh "$build_dir/test-results" || status=1
    exit $status
    ;;
  *)
    echo "usage: $0 [build|test|run|sanitize]" >&2
    exit 2
    ;;
esac
