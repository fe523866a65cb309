#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) and runs
# each for a given time, all at once at the lowest priority, one job each.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    default 600 s, every target
#
# Corpora are kept in build/fuzz/corpus/<target>, logs in build/fuzz/logs, and a
# finding (crash-*, leak-*, timeout-*) in build/fuzz/findings/<target>. Not part of
# the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_list_load fuzz_ini fuzz_wave fuzz_cp1252)

# clang and its libFuzzer runtime, besides what the project needs anyway.
bash scripts/install-deps.sh
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 4)"

out=build/fuzz
mkdir -p "$out/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  seeds=()
  case "$t" in
    fuzz_list_load) seeds=(data/*.wdl) ;;
    fuzz_ini) seeds=(data/*.ini) ;;
    fuzz_wave) seeds=(resources/sounds/*.wav) ;;
  esac
  # Seeds go into the corpus once (the shipped files are small; larger ones are cut).
  for s in "${seeds[@]}"; do
    [ -f "$s" ] && head -c 4096 "$s" > "$out/corpus/$t/seed-$(basename "$s")"
  done
  nice -n 19 "$out/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$t/" -print_final_stats=1 "$out/corpus/$t" \
    > "$out/logs/$t.log" 2>&1 &
  pids+=($!)
  echo "$t: pid $!, log $out/logs/$t.log"
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${targets[$i]}: finding, see $out/logs/${targets[$i]}.log and $out/findings/${targets[$i]}" >&2
    status=1
  fi
done
for t in "${targets[@]}"; do
  echo "== $t"; grep -E "^(stat::|#[0-9]+.*DONE)|Done [0-9]+ runs" "$out/logs/$t.log" | tail -8 || true
done
exit $status
