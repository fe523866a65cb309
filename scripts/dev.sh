#!/usr/bin/env bash
# The project's one entry point.
#   scripts/dev.sh run [vomklavr|plinte16]   install what is missing, build, start a game
#   scripts/dev.sh test                      install what is missing, build, run every test,
#                                            then all of them again under AddressSanitizer
#                                            and UBSan (build/asan)
#   scripts/dev.sh bench                     optimised build, run the benchmarks
#   scripts/dev.sh build                     install what is missing and build
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 4)

setup() {
  bash scripts/install-deps.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "$jobs"
}

# Runs the suite of a preset, then fails if the tests left anything in the
# preset's bin folder that the build did not put there (a test writes only in
# its own temporary folder; a player's first start must find no TAV.TAV or .ini).
suite_leaves_bin_alone() {
  local bin="build/$1/bin" before after
  before=$(ls -A "$bin" | sort)
  ctest --preset "$1"
  after=$(ls -A "$bin" | sort)
  if [ "$before" != "$after" ]; then
    echo "the tests changed what $bin holds:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
  fi
}

case "${1:-}" in
  run)
    setup
    game="${2:-vomklavr}"
    # Word lists, sounds and help are looked up in the current directory.
    cd build/dev/bin
    exec "./$game"
    ;;
  test)
    setup
    echo "== the test suite"
    suite_leaves_bin_alone dev
    echo "== the test suite under AddressSanitizer and UBSan"
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    suite_leaves_bin_alone asan
    ;;
  bench)
    bash scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target vombel_bench
    build/release/bin/vombel_bench "${@:2}"
    ;;
  build)
    setup
    ;;
  *)
    echo "usage: scripts/dev.sh run [vomklavr|plinte16] | test | bench | build" >&2
    exit 2
    ;;
esac
