#!/usr/bin/env bash
# The project's one entry point.
#   scripts/dev.sh run [vomklavr|plinte16]   install what is missing, build the game
#                                            optimised (build/release), start it
#   scripts/dev.sh run --asan [GAME]         the same from the AddressSanitizer and UBSan
#                                            build (build/asan), for soaks in real windows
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
# preset's bin folder, or beside it in the build folder, that the build did not
# put there (a test writes only in its own temporary folder; a player's first
# start must find no TAV.TAV or .ini). CTest's own Testing folder is no test's.
suite_leaves_bin_alone() {
  local build="build/$1" before after
  listing() { { ls -A "$build/bin" | sed 's|^|bin/|'; ls -A "$build" | grep -vx 'Testing'; } | sort; }
  before=$(listing)
  ctest --preset "$1"
  after=$(listing)
  if [ "$before" != "$after" ]; then
    echo "the tests changed what $build/bin or $build holds:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
  fi
}

case "${1:-}" in
  run)
    shift
    if [ "${1:-}" = "--asan" ]; then
      shift
      game="${1:-vomklavr}"
      bash scripts/install-deps.sh
      cmake --preset asan >/dev/null
      cmake --build --preset asan -j "$jobs" --target "$game" shipped_data
      # The suite's sanitizer options, and two reports from system libraries that only
      # a real X display brings (tools/asan.supp, tools/lsan.supp).
      export ASAN_OPTIONS="suppressions=$PWD/tools/asan.supp:detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
      export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
      cd build/asan/bin
      exec "./$game"
    fi
    # A player runs the optimised build (the debug one, build/dev, is the tests'): only
    # the game and its shipped files are built.
    game="${1:-vomklavr}"
    bash scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target "$game" shipped_data
    # Word lists, sounds and help are looked up in the current directory.
    cd build/release/bin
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
    echo "usage: scripts/dev.sh run [--asan] [vomklavr|plinte16] | test | bench | build" >&2
    exit 2
    ;;
esac
