#!/usr/bin/env bash
# Start-up of both games against the floor of a Qt program, in one run under a
# virtual display: each program's first window timed from start to map and paint
# by an X watcher (tools/startup_watch.c), and its resident memory once it has
# settled; rounds interleaved, medians printed with the ratios to the floor of a
# program with sound and, for the games, to that floor painting a word in each face
# and size the board game's main window shows (what its texts cost at the least).
# Not part of the test command.
#
#   tools/startup_compare.sh [rounds] [display]     (defaults: 11, :92)
#
# Builds what it needs: the floor programs (bench/floor) in build/release, the games
# in build/dev (the tests' debug build) and build/release (as scripts/dev.sh run starts
# them). The first window each program maps is timed: a game's main window (the board
# game's about box follows it), the floor's only one.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-11}"
display="${2:-:92}"
settle_ms=700

cmake --preset dev >/dev/null
cmake --build --preset dev -j 4 --target vomklavr plinte16 shipped_data >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target vomklavr plinte16 shipped_data floor_window floor_window_sound floor_window_text >/dev/null

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cc -O2 -o "$work/startup_watch" tools/startup_watch.c -lX11 -lXext

# Each game runs from a copy of its build's folder with settings already there, so
# no first-start message waits for a click.
for build in dev release; do
  mkdir -p "$work/$build"
  cp -r "build/$build/bin/." "$work/$build/"
  printf '[Sprog]\r\nSprog=English\r\nLists=English\r\n' >"$work/$build/vomklavr.ini"
  printf '[Sprog]\r\nSprog=English\r\nLists=English\r\n' >"$work/$build/plint.ini"
  printf '[Kodeord]\r\nAdgangskode=startup\r\n' >"$work/$build/TAV.TAV"
done

Xvfb "$display" -br -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/xdg"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"

names=("bare Qt 6 window 633 x 369" "the same with Qt Multimedia (the floor)"
       "the floor with the main window's faces (a word in each)"
       "vomklavr (debug build)" "plinte16 (debug build)"
       "vomklavr (release build, as scripts/dev.sh run starts it)" "plinte16 (release build)")
progs=("$work/release/floor_window" "$work/release/floor_window_sound"
       "$work/release/floor_window_text"
       "$work/dev/vomklavr" "$work/dev/plinte16"
       "$work/release/vomklavr" "$work/release/plinte16")

for r in $(seq "$rounds"); do
  for i in "${!progs[@]}"; do
    dir="$(dirname "${progs[$i]}")"
    (cd "$dir" && "$work/startup_watch" "$settle_ms" "${progs[$i]}") >>"$work/result.$i" 2>/dev/null \
      || echo "round $r: ${names[$i]} failed" >&2
  done
done

python3 - "$work" "${#progs[@]}" "${names[@]}" <<'PY'
import statistics, sys
work, n = sys.argv[1], int(sys.argv[2])
names = sys.argv[3:3 + n]
rows = []
for i in range(n):
    runs = [list(map(float, l.split())) for l in open(f"{work}/result.{i}") if l.strip()]
    rows.append((names[i], len(runs), statistics.median(r[1] for r in runs),
                 statistics.median(r[2] for r in runs) / 1024))
floor_ms, floor_mib = rows[1][2], rows[1][3]
text_ms, text_mib = rows[2][2], rows[2][3]
print("| program | rounds | first window painted | resident memory |")
print("|---|---|---|---|")
for i, (name, k, ms, mib) in enumerate(rows):
    # Ratios to the floor with sound, and for the games also to the floor that
    # paints their faces.
    ratio = "" if i < 2 else f" ({ms / floor_ms:.2f}x" + ("" if i == 2 else f"; {ms / text_ms:.2f}x") + ")"
    mratio = "" if i < 2 else f" ({mib / floor_mib:.2f}x" + ("" if i == 2 else f"; {mib / text_mib:.2f}x") + ")"
    print(f"| {name} | {k} | {ms:.0f} ms{ratio} | {mib:.1f} MiB{mratio} |")
PY
