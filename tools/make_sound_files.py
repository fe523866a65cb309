#!/usr/bin/env python3
"""Generates the two sound files that ship beside the board game.

    python3 tools/make_sound_files.py [output-dir]     (default: data)

  karmapom.wav  about 1.5 s  a happy jingle: a bouncy marimba-like arpeggio going up
                             (C E G C E), then a bright closing chord
  smalbles.wav  about 1.0 s  a bubbly sound: quick rising bubble blips, then a
                             cartoon "boing" that wobbles down

Both are RIFF WAVE, PCM, mono, 16-bit signed, 22050 Hz, with the plain 16-byte format
chunk. The pictures' sounds are played from these files by bare name, so the build
copies them next to the executables. The output is deterministic: no randomness beyond
a fixed-seed generator, so running the tool again gives the same bytes.
"""

import math
import os
import struct
import sys

RATE = 22050
TWO_PI = 2.0 * math.pi


class Lcg:
    """A small deterministic pseudo-random source, values in 0..1."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) / float(1 << 24)


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def add(buf, start, samples):
    for i, s in enumerate(samples):
        k = start + i
        if 0 <= k < len(buf):
            buf[k] += s


# (frequency ratio, level, decay in seconds) of a struck bar's partials
PARTIALS = ((1.0, 1.0, 0.28), (3.99, 0.35, 0.045), (9.9, 0.12, 0.012))
NYQUIST_GUARD = RATE / 2 - 800.0


def mallet(freq, seconds, level=1.0):
    """A struck bar: a fundamental, a bright 4x partial that dies fast, a soft knock."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.003)
        # a tiny downward pitch bend at the strike makes it "pom"
        f = freq * (1.0 + 0.03 * math.exp(-t / 0.015))
        v = 0.0
        for ratio, lvl, decay in PARTIALS:
            if ratio * f < NYQUIST_GUARD:   # nothing above the band (no aliasing)
                v += lvl * math.sin(TWO_PI * ratio * f * t) * math.exp(-t / decay)
        out.append(level * attack * v)
    return out


def karmapom():
    total = 1.5
    buf = [0.0] * int(total * RATE)
    # C5 E5 G5 C6 E6, each 0.11 s apart, with a little swing
    melody = [72, 76, 79, 84, 88]
    t = 0.0
    for k, m in enumerate(melody):
        add(buf, int(t * RATE), mallet(note_freq(m), 0.5, 0.8 if k < 4 else 0.9))
        t += 0.115 if k % 2 == 0 else 0.095
    # the closing chord: C major with the low octave, struck together
    chord_at = 0.62
    for m, lvl in ((60, 0.55), (72, 0.6), (76, 0.5), (79, 0.5), (84, 0.45)):
        add(buf, int(chord_at * RATE), mallet(note_freq(m), total - chord_at, lvl))
    # a short shimmer on top of the chord
    for k, m in enumerate((91, 96, 100)):
        add(buf, int((chord_at + 0.04 + 0.05 * k) * RATE), mallet(note_freq(m), 0.4, 0.18))
    return finish(buf, 0.25)


def bubble(freq, seconds, level):
    """One bubble: a sine whose pitch rises quickly while it fades."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + 1.8 * (t / seconds) ** 1.5)
        phase += TWO_PI * f / RATE
        env = min(1.0, t / 0.004) * math.exp(-t / (seconds * 0.45))
        out.append(level * env * math.sin(phase))
    return out


def boing(seconds, level):
    """A cartoon spring: a falling tone with a wide, slowing wobble."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        x = t / seconds
        f = 520.0 * (1.0 - 0.45 * x) * (1.0 + 0.16 * math.sin(TWO_PI * (16.0 - 8.0 * x) * t)
                                         * math.exp(-t / 0.35))
        phase += TWO_PI * f / RATE
        v = math.sin(phase) + 0.3 * math.sin(2.0 * phase) + 0.1 * math.sin(3.0 * phase)
        env = min(1.0, t / 0.005) * (1.0 - x) ** 1.4
        out.append(level * env * v)
    return out


def smalbles():
    total = 1.0
    buf = [0.0] * int(total * RATE)
    rnd = Lcg(0x5A1B1E5)
    t = 0.0
    while t < 0.5:
        freq = 380.0 + 520.0 * rnd.next()
        length = 0.045 + 0.04 * rnd.next()
        add(buf, int(t * RATE), bubble(freq, length, 0.55 + 0.35 * rnd.next()))
        t += 0.045 + 0.05 * rnd.next()
    add(buf, int(0.52 * RATE), boing(0.46, 0.8))
    return finish(buf, 0.08)


def finish(buf, release):
    """Normalise to a comfortable peak and fade the last part smoothly to silence."""
    top = max(abs(s) for s in buf) or 1.0
    out = [s * 0.8 / top for s in buf]
    n = int(release * RATE)
    for i in range(n):
        k = len(out) - n + i
        x = (n - 1 - i) / float(n)
        out[k] *= 0.5 - 0.5 * math.cos(math.pi * x)
    return out


def wave_bytes(samples):
    pcm = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767.0)))))
                   for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(pcm)) + pcm
    return b"RIFF" + struct.pack("<I", len(body)) + body


def check(blob, seconds):
    assert blob[:4] == b"RIFF" and blob[8:16] == b"WAVEfmt "
    assert struct.unpack("<I", blob[4:8])[0] == len(blob) - 8
    fmt = struct.unpack("<IHHIIHH", blob[16:36])
    assert fmt == (16, 1, 1, RATE, RATE * 2, 2, 16), fmt
    assert blob[36:40] == b"data"
    size = struct.unpack("<I", blob[40:44])[0]
    assert size == len(blob) - 44 == int(seconds * RATE) * 2


FILES = {
    "karmapom.wav": (karmapom, 1.5),
    "smalbles.wav": (smalbles, 1.0),
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out_dir, exist_ok=True)
    for name, (make, seconds) in FILES.items():
        blob = wave_bytes(make())
        check(blob, seconds)
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(blob)
        print("%-13s %6d bytes  %d Hz  16-bit mono  %.2f s" % (name, len(blob), RATE, seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
