#!/usr/bin/env python3
"""Soaks a game in a real window: random clicks and keys, paste among them.

    scripts/soak.py [--game vomklavr|plinte16] [--build dev|asan] [--events N] [--seed S] [--shots DIR]

The game runs from a copy of build/<build>/bin in a temporary folder (so the soak writes
nothing into the build), on its own virtual display with a window manager. Each event is a
click at a random point of the active window (a message box or dialog when one is up), or a
key: letters, national letters, a letter outside code page 1252, Return, Escape, Tab,
BackSpace, Ctrl+Z, Alt+F4 (which closes a dialog, or the game, which is then started
again), Ctrl+V (with the clipboard empty, holding plain text, or holding text outside the
code page). Now and then the soak types the password it wrote into the copy's TAV.TAV, so the
word-list editor is reached too. The program must live through every event; under the
sanitizer build any report it prints ends the soak with a failure.

Prints the events sent, the peak resident memory (VmHWM) and the outcome; exit code 0 when
the game lived through the soak with no sanitizer report. A clean exit (the
player closed the window) starts the game again.
"""

import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOAK_PASSWORD = "soak"
KEYS = list("abcdefghijklmnopqrstuvwxyz") + [
    "ae", "oslash", "aring", "adiaeresis", "odiaeresis", "udiaeresis", "ssharp",
    "Lstroke", "Return", "Return", "Escape", "Tab", "BackSpace", "space", "ctrl+z", "alt+F4",
]
CLIPBOARD = ["", "KAT\nHUND\n", "łódź Ωmega", "ÆØÅ\r\nABC"]


def stored_password(word, iterations=1000):
    salt = os.urandom(16)
    digest = hashlib.pbkdf2_hmac("sha256", word.encode("cp1252"), salt, iterations)
    return f"PBKDF2-SHA256${iterations}${salt.hex()}${digest.hex()}"


def xdo(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=10)


def set_clipboard(env, text):
    # An empty text leaves the clipboard with no owner (xclip's owner of the last text is
    # stopped), which is what crashed the memo's paste once.
    subprocess.run(["pkill", "-f", "^xclip -selection clipboard"], capture_output=True)
    if text:
        subprocess.Popen(["xclip", "-selection", "clipboard"], env=env, stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode("utf-8"))


def peak_memory_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default="vomklavr", choices=["vomklavr", "plinte16"])
    ap.add_argument("--build", default="dev", choices=["dev", "asan", "release"])
    ap.add_argument("--events", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--shots", help="a folder to save a screenshot in every 100 events")
    ap.add_argument("--delay", type=float, default=0.02, help="seconds between events")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    bindir = os.path.join(ROOT, "build", args.build, "bin")
    if not os.path.exists(os.path.join(bindir, args.game)):
        sys.exit(f"soak.py: no {args.game} in {bindir} (build it first)")
    work = tempfile.mkdtemp(prefix="soak-")
    bin_copy = os.path.join(work, "bin")
    shutil.copytree(bindir, bin_copy, ignore=shutil.ignore_patterns("*_tests", "Testing"))
    for stale in ("TAV.TAV", "vomklavr.ini", "plint.ini"):
        try:
            os.remove(os.path.join(bin_copy, stale))
        except FileNotFoundError:
            pass
    with open(os.path.join(bin_copy, "TAV.TAV"), "w", newline="\r\n") as f:
        f.write(f"[Kodeord]\nAdgangskode={stored_password(SOAK_PASSWORD)}\n")

    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    display = os.read(r, 16).decode().strip()
    os.close(r)
    env["DISPLAY"] = ":" + display
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) \
        if shutil.which("openbox") else None
    time.sleep(0.5)

    if args.build == "asan":
        env["ASAN_OPTIONS"] = (f"suppressions={ROOT}/tools/asan.supp:detect_leaks=1:abort_on_error=1:"
                               "strict_string_checks=1:detect_stack_use_after_return=1")
        env["LSAN_OPTIONS"] = f"suppressions={ROOT}/tools/lsan.supp"
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    log_path = os.path.join(work, "program.log")
    log = open(log_path, "w")
    def start():
        return subprocess.Popen([f"./{args.game}"], cwd=bin_copy, env=env, stdout=log, stderr=log)

    game = start()
    closes = 0
    sent = {"click": 0, "key": 0, "paste": 0, "password": 0}
    peak = 0
    outcome = "lived"
    try:
        time.sleep(3 if args.build == "asan" else 1)
        for i in range(args.events):
            if game.poll() is not None:
                if game.returncode != 0:
                    outcome = f"ended with exit code {game.returncode} after {i} events"
                    break
                # A click on the window's close box ends the game, as it should: start it again.
                closes += 1
                game = start()
                time.sleep(3 if args.build == "asan" else 1)
            roll = rng.random()
            if roll < 0.45:
                geo = xdo(env, "getactivewindow", "getwindowgeometry", "--shell").stdout
                vals = dict(line.split("=", 1) for line in geo.split() if "=" in line)
                wdt, hgt = int(vals.get("WIDTH", 600)), int(vals.get("HEIGHT", 400))
                xdo(env, "getactivewindow", "mousemove", "--window", "%1",
                    str(rng.randrange(max(wdt, 1))), str(rng.randrange(max(hgt, 1))), "click", "1")
                sent["click"] += 1
            elif roll < 0.53:
                set_clipboard(env, rng.choice(CLIPBOARD))
                xdo(env, "key", "ctrl+v")
                sent["paste"] += 1
            elif roll < 0.55:
                xdo(env, "type", "--delay", "5", SOAK_PASSWORD)
                xdo(env, "key", "Return")
                sent["password"] += 1
            else:
                xdo(env, "key", rng.choice(KEYS))
                sent["key"] += 1
            peak = max(peak, peak_memory_kib(game.pid))
            if args.shots and i % 100 == 99:
                os.makedirs(args.shots, exist_ok=True)
                subprocess.run(["import", "-window", "root", os.path.join(args.shots, f"soak-{i + 1:05d}.png")],
                               env=env, capture_output=True, timeout=20)
            time.sleep(args.delay)
        else:
            time.sleep(1)
            if game.poll() is not None and game.returncode != 0:
                outcome = f"ended with exit code {game.returncode} at the end"
    finally:
        if game.poll() is None:
            peak = max(peak, peak_memory_kib(game.pid))
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
        for p in (wm, xvfb):
            if p:
                p.terminate()
        log.close()

    with open(log_path, errors="replace") as f:
        text = f.read()
    reports = [line for line in text.splitlines()
               if "AddressSanitizer" in line or "runtime error:" in line or "LeakSanitizer" in line]
    print(f"{args.game} ({args.build} build), seed {args.seed}: {sum(sent.values())} events "
          f"({sent['click']} clicks, {sent['key']} keys, {sent['paste']} pastes, {sent['password']} passwords)")
    print(f"closed by the player {closes} times (and started again)")
    print(f"peak resident memory: {peak / 1024:.1f} MiB")
    print(f"outcome: {outcome}; sanitizer reports: {len(reports)}")
    for line in reports[:10]:
        print("  " + line)
    ok = outcome == "lived" and not reports
    if ok:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print(f"the program's output is in {log_path}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
