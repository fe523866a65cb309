#!/usr/bin/env python3
"""Generates the board game's seven built-in sounds as RIFF WAVE files.

    python3 tools/make_sounds.py [output-dir]      (default: resources/sounds)

Each sound is mono, 8-bit unsigned PCM (silence is 128), synthesised from sines,
noise and envelopes. The output is deterministic: the noise comes from a fixed
linear congruential generator, so running the tool again gives the same bytes.

The component expects each file to have an exact layout (file size, sample rate,
number of sample bytes, format-chunk size, an information list on the hard
click); the table SOUNDS below holds it and the tool checks every file it
writes against it.
"""

import math
import os
import struct
import sys

# name: (file size in bytes, sample rate, sample bytes, fmt chunk size, has LIST chunk)
SOUNDS = {
    "BELCH": (4234, 11025, 4188, 18, False),
    "CLICK": (1069, 22050, 1025, 16, False),
    "CLIK": (786, 22050, 689, 16, True),
    "DOH": (9144, 11025, 9100, 16, False),
    "DONE": (10283, 11025, 10239, 16, False),
    "KVHI": (7564, 22050, 7520, 16, False),
    "RTHI": (7780, 11025, 7735, 16, False),
}

TWO_PI = 2.0 * math.pi


class Noise:
    """A small deterministic noise source (LCG), values in -1..1."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) / float(1 << 23) - 1.0


def envelope(t, attack, total, release):
    """Linear-ish attack, flat, then a cosine release ending at total (seconds)."""
    if t < attack:
        return t / attack
    if t > total - release:
        x = max(0.0, (total - t) / release)
        return 0.5 - 0.5 * math.cos(math.pi * x)
    return 1.0


def one_pole_lowpass(samples, rate, cutoff):
    a = math.exp(-TWO_PI * cutoff / rate)
    out, y = [], 0.0
    for s in samples:
        y = (1.0 - a) * s + a * y
        out.append(y)
    return out


def fade_tail(samples, rate, seconds=0.004):
    """Brings the last few milliseconds smoothly to silence (no click at the end)."""
    n = min(len(samples), max(1, int(rate * seconds)))
    for i in range(n):
        k = len(samples) - n + i
        samples[k] *= (n - 1 - i) / float(n)
    return samples


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# --- the sounds ------------------------------------------------------------

def belch(rate, n):
    """A low, rough growl: a wobbling buzz around 80 Hz with breathy noise."""
    noise = Noise(0xBE1C4)
    total = n / rate
    out, phase = [], 0.0
    rough = one_pole_lowpass([noise.next() for _ in range(n)], rate, 30.0)
    rough = normalise(rough, 1.0)
    breath = one_pole_lowpass([noise.next() for _ in range(n)], rate, 600.0)
    breath = normalise(breath, 1.0)
    for i in range(n):
        t = i / rate
        f0 = 92.0 - 30.0 * (t / total) + 10.0 * rough[i]
        phase += TWO_PI * f0 / rate
        # a buzzy tone: harmonics falling off, strong low end
        v = 0.0
        for k in range(1, 14):
            v += math.sin(k * phase) / (k ** 0.9) * (1.0 if k < 6 else 0.6)
        am = 0.65 + 0.35 * math.sin(TWO_PI * 23.0 * t + 2.0 * rough[i])
        s = (v * am + 1.2 * breath[i]) * envelope(t, 0.025, total, 0.12)
        out.append(s)
    return fade_tail(normalise(out, 0.85), rate)


def soft_click(rate, n):
    """A soft tick: a short damped low tone with a puff of dull noise."""
    noise = Noise(0xC11C)
    dull = one_pole_lowpass([noise.next() for _ in range(n)], rate, 2500.0)
    out = []
    for i in range(n):
        t = i / rate
        ring = math.sin(TWO_PI * 1150.0 * t) * math.exp(-t / 0.0045)
        puff = dull[i] * math.exp(-t / 0.002) * 3.0
        attack = min(1.0, t / 0.0006)
        out.append((ring + puff) * attack)
    return fade_tail(normalise(out, 0.45), rate)


def hard_click(rate, n):
    """A sharp click: a bright impulse with a short high ring."""
    noise = Noise(0xC11C2)
    out = []
    for i in range(n):
        t = i / rate
        ring = math.sin(TWO_PI * 3400.0 * t) * math.exp(-t / 0.0025)
        ring += 0.5 * math.sin(TWO_PI * 5900.0 * t) * math.exp(-t / 0.0012)
        snap = noise.next() * math.exp(-t / 0.0006) * 1.5
        out.append(ring + snap)
    return fade_tail(normalise(out, 0.9), rate)


def formant_gain(f, formants):
    g = 0.0
    for centre, width, level in formants:
        g += level / (1.0 + ((f - centre) / width) ** 2)
    return g


def doh(rate, n):
    """A "doh": a voiced /d/ burst and a falling /o/ vowel made of formant-shaped harmonics."""
    noise = Noise(0xD0)
    total = n / rate
    formants = [(480.0, 90.0, 1.0), (820.0, 110.0, 0.55), (2600.0, 200.0, 0.06)]
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        f0 = 150.0 - 45.0 * (t / total) ** 0.8 + 2.0 * math.sin(TWO_PI * 5.0 * t)
        phase += TWO_PI * f0 / rate
        v = 0.0
        k = 1
        while k * f0 < rate / 2 - 300:
            v += formant_gain(k * f0, formants) * math.sin(k * phase) / math.sqrt(k)
            k += 1
        burst = noise.next() * math.exp(-t / 0.008) * 0.6 if t < 0.04 else 0.0
        out.append(v * envelope(t, 0.03, total, 0.25) + burst)
    return fade_tail(normalise(out, 0.85), rate)


def bell(t, freq, decay):
    partials = [(1.0, 1.0), (2.0, 0.35), (2.76, 0.25), (5.4, 0.08)]
    v = 0.0
    for ratio, level in partials:
        v += level * math.sin(TWO_PI * freq * ratio * t) * math.exp(-t * ratio / decay)
    return v


def done(rate, n):
    """A "done" chime: two bell notes going up (G5 then C6)."""
    total = n / rate
    second = 0.18
    out = []
    for i in range(n):
        t = i / rate
        v = bell(t, 784.0, 0.35) * min(1.0, t / 0.002)
        if t >= second:
            u = t - second
            v += 1.1 * bell(u, 1046.5, 0.45) * min(1.0, u / 0.002)
        out.append(v * envelope(t, 0.001, total, 0.2))
    return fade_tail(normalise(out, 0.8), rate)


def synth_hi(rate, n, f_start, f_end, vibrato, harmonics, seed_shape):
    """A short synth "hi": a gliding soft-square tone with vibrato and a quick envelope."""
    total = n / rate
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        x = t / total
        glide = f_start + (f_end - f_start) * (1.0 - (1.0 - x) ** 3)
        f = glide * (1.0 + vibrato * math.sin(TWO_PI * 7.0 * t))
        phase += TWO_PI * f / rate
        v, k = 0.0, 1
        while k <= harmonics and k * f < rate / 2 - 200:
            v += math.sin(k * phase) / k * (seed_shape ** (k - 1))
            k += 2
        out.append(v * envelope(t, 0.01, total, 0.12))
    return fade_tail(normalise(out, 0.75), rate)


def kvhi(rate, n):
    return synth_hi(rate, n, 880.0, 1320.0, 0.012, 9, 0.8)


def rthi(rate, n):
    return synth_hi(rate, n, 660.0, 990.0, 0.02, 7, 0.7)


MAKERS = {
    "BELCH": belch,
    "CLICK": soft_click,
    "CLIK": hard_click,
    "DOH": doh,
    "DONE": done,
    "KVHI": kvhi,
    "RTHI": rthi,
}


# --- writing the files -------------------------------------------------------

def to_pcm8(samples):
    data = bytearray()
    for s in samples:
        v = 128 + int(round(s * 127.0))
        data.append(min(255, max(1, v)))
    return bytes(data)


def chunk(cid, payload, pad=True):
    out = cid + struct.pack("<I", len(payload)) + payload
    if pad and len(payload) % 2:
        out += b"\0"
    return out


def info_list():
    """The hard click's information list: 'INFO' with a name and a software entry."""
    def text(cid, s):
        return chunk(cid, s.encode("ascii") + b"\0")
    payload = b"INFO" + text(b"INAM", "Hard click") + text(b"ISFT", "make_sounds")
    assert len(payload) == 44, len(payload)
    return chunk(b"LIST", payload)


def wave_file(name):
    size, rate, data_len, fmt_len, has_list = SOUNDS[name]
    pcm = to_pcm8(MAKERS[name](rate, data_len))
    assert len(pcm) == data_len
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    if fmt_len == 18:
        fmt += struct.pack("<H", 0)
    body = b"WAVE"
    if has_list:
        body += info_list()
    body += chunk(b"fmt ", fmt)
    data = chunk(b"data", pcm, pad=False)
    body += data
    # An odd data chunk gets its pad byte only where the file's size calls for it.
    if 8 + len(body) < size and data_len % 2:
        body += b"\0"
    out = b"RIFF" + struct.pack("<I", len(body)) + body
    assert len(out) == size, (name, len(out), size)
    return out


def check(name, blob):
    size, rate, data_len, fmt_len, has_list = SOUNDS[name]
    assert blob[:4] == b"RIFF" and blob[8:12] == b"WAVE", name
    assert struct.unpack("<I", blob[4:8])[0] == len(blob) - 8 == size - 8, name
    pos, seen = 12, []
    while pos + 8 <= len(blob):
        cid, clen = blob[pos:pos + 4], struct.unpack("<I", blob[pos + 4:pos + 8])[0]
        seen.append(cid)
        body = blob[pos + 8:pos + 8 + clen]
        if cid == b"fmt ":
            assert clen == fmt_len, name
            tag, ch, r, bps, align, bits = struct.unpack("<HHIIHH", body[:16])
            assert (tag, ch, r, bps, align, bits) == (1, 1, rate, rate, 1, 8), name
        elif cid == b"data":
            assert clen == data_len and len(body) == clen, name
            assert max(body) < 255 and min(body) > 0, name   # no clipping
        elif cid == b"LIST":
            assert clen == 44 and body[:4] == b"INFO", name
        pos += 8 + clen + (clen & 1)
    expected = ([b"LIST"] if has_list else []) + [b"fmt ", b"data"]
    assert seen == expected, (name, seen)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name in SOUNDS:
        blob = wave_file(name)
        check(name, blob)
        path = os.path.join(out_dir, name + ".wav")
        with open(path, "wb") as f:
            f.write(blob)
        print("%-6s %6d bytes  %5d Hz  %5.2f s" % (
            name, len(blob), SOUNDS[name][1], SOUNDS[name][2] / SOUNDS[name][1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
