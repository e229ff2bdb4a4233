#!/bin/sh
# Runs a test command under a virtual X server of its own (the launcher of the XVFB tests).
#
#   xvfb-test.sh [-s "server args"] command [args ...]
#
# The X server picks a free display number itself (-displayfd): it takes the number's lock in
# one step and names the number only once it accepts connections. Any number of shards started
# at once under "ctest -j" therefore get one display each; "xvfb-run -a" looked for a free
# number first and started the server after, so that two shards started together could both
# take :99 and one of them lost its display ("bad X server connection"). The server goes with
# the command; the command's exit code is the launcher's.
set -u
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"server args\"] command [args ...]" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kolps-xvfb.XXXXXX") || exit 2
xvfb=
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# shellcheck disable=SC2086 # the server arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
xvfb=$!
# The number is written, with a line break, once the server is ready (at most 30 s).
tries=0
until grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; do
  if ! kill -0 "$xvfb" 2>/dev/null || [ $tries -ge 300 ]; then
    echo "xvfb-test.sh: the X server did not start:" >&2
    cat "$scratch/server.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
"$@"
