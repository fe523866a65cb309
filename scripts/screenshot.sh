#!/usr/bin/env bash
# Looks at a program as a player would: starts it on a virtual display (Xvfb),
# waits for its window, optionally clicks and types, and saves a screenshot of
# the whole screen. The program and the display are stopped afterwards.
#
#   scripts/screenshot.sh [options] OUT.png
#
#   --program PATH     the program to run (default build/dev/bin/vomklavr); it is
#                      started from its own directory
#   --name REGEX       the window title to wait for (default: any visible window)
#   --click X,Y        click at X,Y inside the window found (repeatable, in order)
#   --click-root X,Y   click at X,Y on the screen (repeatable, in order)
#   --key KEYS         send keys, xdotool names (e.g. Return, Escape, a) (repeatable)
#   --settle SECONDS   wait after the window appears and after each step (default 1)
#   --size WxH         screen size (default 1024x768)
#   --timeout SECONDS  longest wait for the window (default 20)
#
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$root/build/dev/bin/vomklavr"
name=""
settle=1
size="1024x768"
timeout_s=20
out=""
steps=()

while [ $# -gt 0 ]; do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --name) name="$2"; shift 2 ;;
    --click) steps+=("click:$2"); shift 2 ;;
    --click-root) steps+=("root:$2"); shift 2 ;;
    --key) steps+=("key:$2"); shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --timeout) timeout_s="$2"; shift 2 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    -*) echo "screenshot.sh: unknown option $1" >&2; exit 2 ;;
    *) out="$1"; shift ;;
  esac
done

if [ -z "$out" ]; then
  echo "usage: screenshot.sh [options] OUT.png (see --help)" >&2
  exit 2
fi
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (run scripts/install-deps.sh)" >&2; exit 1; }
done
if ! command -v import >/dev/null && ! { command -v xwd >/dev/null && command -v convert >/dev/null; }; then
  echo "screenshot.sh: neither import nor xwd+convert found (run scripts/install-deps.sh)" >&2
  exit 1
fi
[ -x "$program" ] || { echo "screenshot.sh: no program at $program" >&2; exit 1; }
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
mkdir -p "$(dirname "$out")"

work="$(mktemp -d)"
xvfb_pid=""
prog_pid=""
cleanup() {
  if [ -n "$prog_pid" ]; then kill "$prog_pid" 2>/dev/null || true; wait "$prog_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "screenshot.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "screenshot.sh: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

(cd "$(dirname "$program")" && exec "./$(basename "$program")") >"$work/program.log" 2>&1 &
prog_pid=$!

search=(xdotool search --sync --onlyvisible)
if [ -n "$name" ]; then search+=(--name "$name"); else search+=(--name '.'); fi
if ! wid="$(timeout "$timeout_s" "${search[@]}" 2>/dev/null | head -n 1)" || [ -z "$wid" ]; then
  echo "screenshot.sh: no window${name:+ named $name} within ${timeout_s}s" >&2
  cat "$work/program.log" >&2
  exit 1
fi
sleep "$settle"

for step in "${steps[@]+"${steps[@]}"}"; do
  kind="${step%%:*}"
  arg="${step#*:}"
  case "$kind" in
    click) xdotool mousemove --window "$wid" "${arg%,*}" "${arg#*,}" click 1 ;;
    root) xdotool mousemove "${arg%,*}" "${arg#*,}" click 1 ;;
    key) xdotool key "$arg" ;;
  esac
  sleep "$settle"
done

if command -v import >/dev/null; then
  import -window root "$out"
else
  xwd -root -silent | convert xwd:- "png:$out"
fi
echo "$out"
