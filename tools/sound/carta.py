#!/usr/bin/env python3
"""Synthesises the card-on-felt sound: a soft filtered-noise snap over a faint low thump.

Deterministic: the noise comes from a fixed-seed xorshift generator, so every
run writes the same bytes.
"""
import math
import struct
import sys
import wave

RATE = 44100
LENGTH_S = 0.120
PEAK = 0.5  # -6 dBFS


def xorshift32(seed):
    state = seed
    while True:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        yield state / 0xFFFFFFFF * 2.0 - 1.0


def synthesise():
    n = int(RATE * LENGTH_S)
    noise = xorshift32(0x5CA7A)
    attack = int(0.0015 * RATE)
    fade = int(0.025 * RATE)
    out = []
    # Two low-pass stages and a high-pass make a band-pass: felt swallows
    # the highs, the low cut keeps the snap from sounding like a thud.
    low = 0.0
    low2 = 0.0
    high_in = 0.0
    high_out = 0.0
    a_low = 1.0 - math.exp(-2.0 * math.pi * 2600.0 / RATE)
    a_high = math.exp(-2.0 * math.pi * 400.0 / RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        low += a_low * (next(noise) - low)
        low2 += a_low * (low - low2)
        high_out = a_high * (high_out + low2 - high_in)
        high_in = low2
        snap = high_out * math.exp(-t / 0.012)
        # The thump drops in pitch as the card settles.
        freq = 95.0 + 60.0 * math.exp(-t / 0.015)
        phase += 2.0 * math.pi * freq / RATE
        thump = 0.2 * math.sin(phase) * math.exp(-t / 0.030)
        s = snap + thump
        if i < attack:
            s *= i / attack
        if i >= n - fade:
            # Raised-cosine fade so the last sample is exactly zero: no click.
            k = (n - 1 - i) / (fade - 1)
            s *= 0.5 - 0.5 * math.cos(math.pi * k)
        out.append(s)
    peak = max(abs(s) for s in out)
    return [s * PEAK / peak for s in out]


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    write(sys.argv[1], synthesise())
