#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's eighteen recordings into assets/sounds/.

Everything is made from first principles with the standard library only:
Karplus-Strong plucked strings for the lute and the harp, additive damped
partials for bells, chimes, drums and the wooden parts of the machine, FM
for the herald trumpets, and a small Schroeder reverb for the hall. Every
random draw comes from a seeded generator, so a run always writes the same
bytes on the same Python.

Usage: python3 tools/sounds/generate.py [--out DIR] [--only NAME ...]
"""

import argparse
import cmath
import collections
import math
import os
import random
import struct
import wave

SR = 44100
TWO_PI = 2.0 * math.pi

# Mastering targets. Peaks stay a little under -1 dBFS so that rounding to
# 16 bits can never push them over; every sound is brought to one RMS level
# so that no event jumps out of the mix. The two mechanical sounds are a
# fraction of a second of transient and would need heavy limiting to reach
# it, so they sit a few dB lower.
CEILING = 10.0 ** (-1.2 / 20.0)
TARGET_RMS_DB = -18.0
TRANSIENT_RMS_DB = -22.0
MAX_LIMITING_DB = 4.0

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")


# ---------------------------------------------------------------- helpers


def samples(seconds):
    return int(round(seconds * SR))


_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """Equal-tempered frequency of a note name such as "F#4" or "Bb2" (A4 = 440)."""
    semis = _STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semis += 12 * (int(rest) - 4)
    return 440.0 * 2.0 ** (semis / 12.0)


class Mix:
    """A growing mono bus that voices are added into at a time offset."""

    def __init__(self):
        self.s = []

    def add(self, sig, at=0.0, gain=1.0):
        i0 = samples(at)
        need = i0 + len(sig)
        if need > len(self.s):
            self.s.extend([0.0] * (need - len(self.s)))
        s = self.s
        for k, v in enumerate(sig):
            s[i0 + k] += gain * v
        return self


def ramp_in(sig, seconds):
    n = min(len(sig), samples(seconds))
    for i in range(n):
        sig[i] *= math.sin(0.5 * math.pi * i / n) ** 2
    return sig


def ramp_out(sig, seconds=0.025):
    """Fade the end of a voice so that cutting it at its length never clicks."""
    n = min(len(sig), samples(seconds))
    for k in range(n):
        sig[len(sig) - 1 - k] *= math.sin(0.5 * math.pi * k / n) ** 2
    return sig


def one_pole_lowpass(sig, cutoff):
    a = math.exp(-TWO_PI * cutoff / SR)
    y = 0.0
    out = [0.0] * len(sig)
    for i, x in enumerate(sig):
        y = (1.0 - a) * x + a * y
        out[i] = y
    return out


def highpass(sig, cutoff):
    """One-pole high-pass; at a few Hz it is the DC blocker of the master chain."""
    r = math.exp(-TWO_PI * cutoff / SR)
    out = [0.0] * len(sig)
    px = py = 0.0
    for i, x in enumerate(sig):
        py = x - px + r * py
        px = x
        out[i] = py
    return out


def bandpass(sig, centre, q):
    """RBJ constant-peak band-pass biquad."""
    w = TWO_PI * centre / SR
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(sig)
    for i, x in enumerate(sig):
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def modes(freq, seconds, partials, attack=0.0015, floor=1e-5):
    """Sum of exponentially damped sines, each one a rotating complex phasor.

    partials holds (ratio to freq, amplitude, decay time constant in seconds).
    Every partial starts at phase zero, so the sum starts from silence.
    """
    n = samples(seconds)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= 0.45 * SR or amp <= 0.0:
            continue
        step = cmath.exp(complex(-1.0 / (tau * SR), TWO_PI * f / SR))
        m = min(n, int(tau * SR * math.log(amp / floor)) + 1)
        z = complex(amp, 0.0)
        for i in range(m):
            out[i] += z.imag
            z *= step
    return ramp_out(ramp_in(out, attack))


# ---------------------------------------------------------------- effects


def reverb(sig, seconds, room=0.78, damp=0.35, wet=0.22):
    """Schroeder hall: four damped feedback combs into two allpasses.

    The result is `seconds` long, so the tail has room to ring out before
    the master fade.
    """
    n = samples(seconds)
    dry = sig[:n] + [0.0] * max(0, n - len(sig))
    wet_bus = [0.0] * n
    for delay in (1557, 1617, 1491, 1422):
        buf = [0.0] * delay
        idx = 0
        store = 0.0
        for i in range(n):
            y = buf[idx]
            store = y * (1.0 - damp) + store * damp
            buf[idx] = dry[i] + store * room
            idx += 1
            if idx == delay:
                idx = 0
            wet_bus[i] += y
    for delay in (556, 441):
        buf = [0.0] * delay
        idx = 0
        for i in range(n):
            b = buf[idx]
            x = wet_bus[i]
            buf[idx] = x + b * 0.5
            wet_bus[i] = b - x
            idx += 1
            if idx == delay:
                idx = 0
    return [d + wet * 0.25 * w for d, w in zip(dry, wet_bus)]


def echo(sig, seconds, delay, feedback, mix):
    """A single feedback delay line: the sparkle repeats of the chimes."""
    n = samples(seconds)
    d = samples(delay)
    out = sig[:n] + [0.0] * max(0, n - len(sig))
    line = out[:]
    for i in range(d, n):
        line[i] += feedback * line[i - d]
    return [out[i] + mix * (line[i - d] if i >= d else 0.0) for i in range(n)]


# ------------------------------------------------------------ instruments


def string(freq, seconds, seed, t60=1.2, soft=0.5, position=0.2):
    """One Karplus-Strong string.

    The loop is a delay line, a two-point average (the string's losses, half
    a sample of delay) and a first-order allpass that supplies the fraction
    of a sample left over, so high notes stay in tune. `soft` low-passes the
    excitation (a finger rather than a quill); `position` is where along the
    string it is plucked, which notches the matching harmonics.
    """
    rng = random.Random(seed)
    n = samples(seconds)
    period = SR / freq
    N = int(period - 0.6)
    d = period - 0.5 - N
    c = (1.0 - d) / (1.0 + d)
    exc = [rng.uniform(-1.0, 1.0) for _ in range(N)]
    y0 = 0.0
    for i in range(N):
        y0 = (1.0 - soft) * exc[i] + soft * y0
        exc[i] = y0
    p = max(1, int(round(position * N)))
    exc = [exc[i] - (exc[i - p] if i >= p else 0.0) for i in range(N)]
    mean = sum(exc) / N
    exc = [e - mean for e in exc]
    peak = max(abs(e) for e in exc) or 1.0
    y = [e / peak for e in exc] + [0.0] * max(0, n - N)
    g = 10.0 ** (-3.0 / (t60 * freq))
    ap_x = ap_y = 0.0
    prev = y[N - 1]
    for i in range(N, n):
        cur = y[i - N]
        v = g * 0.5 * (cur + prev)
        prev = cur
        out = c * v + ap_x - c * ap_y
        ap_x = v
        ap_y = out
        y[i] = out
    return ramp_out(ramp_in(y[:n], 0.001))


def lute(freq, seconds, seed, t60=1.1):
    """A lute course: two strings a hair apart in tuning, plucked together,
    give the slow chorus of a paired course; a gentle low-pass takes the edge
    off like gut strings."""
    cents = 1.8
    # the thick bass courses sound rounder than the trebles
    soft = 0.5 + 0.25 * min(1.0, max(0.0, (300.0 - freq) / 200.0))
    a = string(freq * 2.0 ** (cents / 1200.0), seconds, seed, t60=t60, soft=soft, position=0.18)
    b = string(freq * 2.0 ** (-cents / 1200.0), seconds, seed + 7919, t60=t60, soft=soft,
               position=0.21)
    return one_pole_lowpass(one_pole_lowpass([0.5 * (x + z) for x, z in zip(a, b)], 4500.0),
                            6000.0)


def harp(freq, seconds, seed, t60=1.6):
    """Gut harp string: soft fingertip pluck near the middle, long ring."""
    return one_pole_lowpass(string(freq, seconds, seed, t60=t60, soft=0.75, position=0.45), 5000.0)


HANDBELL = [  # (ratio, amplitude, decay time constant)
    (1.0, 1.0, 0.60), (1.0027, 0.5, 0.55), (2.0, 0.22, 0.30), (3.0, 0.40, 0.22),
    (4.16, 0.16, 0.12), (5.43, 0.12, 0.08), (6.80, 0.07, 0.05), (8.21, 0.05, 0.03)]


def bell(freq, seconds, ring=1.0):
    """A tuned handbell: strong fundamental and twelfth, a slow beat from a
    pair of near-unison modes, and short bright inharmonic strike partials."""
    partials = [(r, a, t * ring) for r, a, t in HANDBELL]
    return modes(freq, seconds, partials, attack=0.001)


CHIME = [  # a celesta bar over a resonator, with a glassy strike
    (1.0, 1.0, 0.32), (1.0041, 0.45, 0.30), (2.0, 0.30, 0.16), (3.0, 0.08, 0.09),
    (4.07, 0.12, 0.035), (7.13, 0.07, 0.015)]


def chime(freq, seconds):
    return modes(freq, seconds, CHIME, attack=0.0008)


TIMPANI = [
    (1.0, 1.0, 0.45), (1.50, 0.55, 0.30), (1.99, 0.35, 0.22), (2.44, 0.22, 0.15),
    (2.98, 0.12, 0.10), (3.53, 0.07, 0.07)]


def timpani(freq, seconds, seed, velocity=1.0):
    """Kettle drum: the membrane's modes plus a felt-mallet thump."""
    body = modes(freq, seconds, [(r, a, t) for r, a, t in TIMPANI], attack=0.002)
    thump = one_pole_lowpass(noise(0.03, seed), 900.0)
    for i in range(len(thump)):
        thump[i] *= math.exp(-i / (0.006 * SR))
    ramp_out(ramp_in(thump, 0.001), 0.005)
    mix = Mix().add(body).add(thump, gain=0.6)
    return [velocity * v for v in mix.s]


def trumpet(freq, seconds, seed, brightness=3.2, release=0.09, vibrato=0.0045):
    """Herald trumpet by 1:1 FM: the index follows the loudness envelope, so
    the tone brightens as the note speaks, the way brass does. The pitch lips
    up into the note and a slow vibrato enters once it is held."""
    rng = random.Random(seed)
    n = samples(seconds + release)
    hold = samples(seconds)
    rel = samples(release)
    attack = 0.035
    vib_rate = 5.2 + rng.uniform(-0.3, 0.3)
    vib_phase = rng.uniform(0.0, TWO_PI)
    out = [0.0] * n
    pc = 0.0
    for i in range(n):
        t = i / SR
        e = 1.0 - math.exp(-3.0 * t / attack)
        e += 0.22 * (t / attack) * math.exp(1.0 - t / attack)
        e *= 0.9 + 0.1 * min(1.0, t / 0.4)
        if i >= hold:
            e *= math.cos(0.5 * math.pi * (i - hold) / rel) ** 2
        depth = vibrato * min(1.0, max(0.0, (t - 0.15) / 0.25))
        f = freq * (1.0 - 0.02 * math.exp(-t / 0.02)) * (1.0 + depth * math.sin(
            TWO_PI * vib_rate * t + vib_phase))
        index = 0.4 + brightness * e
        out[i] = e * math.sin(pc + index * math.sin(pc))
        pc += TWO_PI * f / SR
    return one_pole_lowpass(ramp_in(out, 0.004), 6500.0)


def recorder(freq, seconds, sigh=0.0, release=0.06, vibrato=0.006):
    """Alto recorder: a soft, nearly pure tone with a breathy edge and the
    little 'chiff' of the tongued start. `sigh` bends the end of the note
    down by that many semitones."""
    n = samples(seconds + release)
    hold = samples(seconds)
    rel = samples(release)
    rng = random.Random(int(freq * 100))
    air = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    breath = one_pole_lowpass(bandpass(air, freq * 2.0, 3.0), 3000.0)
    chiff = bandpass(air[: samples(0.04)], freq * 3.0, 4.0)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        e = min(1.0, t / 0.03)
        if i >= hold:
            e *= math.cos(0.5 * math.pi * (i - hold) / rel) ** 2
        bend = 1.0
        if sigh and t > seconds * 0.45:
            x = min(1.0, (t - seconds * 0.45) / (seconds * 0.55))
            bend = 2.0 ** (-sigh * x * x / 12.0)
        depth = vibrato * min(1.0, max(0.0, (t - 0.12) / 0.2))
        f = freq * bend * (1.0 + depth * math.sin(TWO_PI * 4.6 * t))
        v = math.sin(ph) + 0.22 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph) + 0.04 * math.sin(
            4 * ph) + 0.12 * breath[i]
        if i < len(chiff):
            v += 0.8 * chiff[i] * math.exp(-t / 0.008)
        out[i] = e * v
        ph += TWO_PI * f / SR
    return out


def crumhorn(freq, seconds, release=0.05):
    """Capped-reed buzz, mostly odd harmonics, rolled off for softness."""
    n = samples(seconds + release)
    hold = samples(seconds)
    rel = samples(release)
    harmonics = []
    for k in range(1, 16):
        amp = (1.0 / k ** 0.8 if k % 2 else 0.12 / k) * math.exp(-k * freq / 1500.0)
        if k * freq < 0.45 * SR:
            harmonics.append((k, amp))
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        e = min(1.0, t / 0.015)
        if i >= hold:
            e *= math.cos(0.5 * math.pi * (i - hold) / rel) ** 2
        f = freq * (1.0 - 0.012 * min(1.0, t / max(seconds, 1e-3)))
        s = 0.0
        for k, a in harmonics:
            s += a * math.sin(k * ph)
        out[i] = e * s
        ph += TWO_PI * f / SR
    return out


# ------------------------------------------------------------- mastering


def master(sig, seconds, fade_out, rms_db=TARGET_RMS_DB, fade_in=0.003):
    """DC-block, cut to length, fade both ends to exact zero, bring to the
    loudness target and keep every peak under the ceiling."""
    n = samples(seconds)
    x = highpass(sig, 8.0)[:n]
    x += [0.0] * (n - len(x))
    x[0] = 0.0
    fi = max(1, samples(fade_in))
    for i in range(fi):
        x[i] *= math.sin(0.5 * math.pi * i / fi) ** 2
    fo = max(1, samples(fade_out))
    for k in range(fo):
        i = n - 1 - k
        x[i] *= math.sin(0.5 * math.pi * k / (fo - 1 if fo > 1 else 1)) ** 2
    x[-1] = 0.0
    target = 10.0 ** (rms_db / 20.0)
    budget = 10.0 ** (MAX_LIMITING_DB / 20.0)
    for _ in range(6):
        r = rms(x)
        gain = target / r
        if peak(x) * gain <= CEILING:
            x = [v * gain for v in x]
            break
        gain = min(gain, CEILING * budget / peak(x))
        x = limit([v * gain for v in x], CEILING)
        if abs(rms(x) - target) < 0.01 * target:
            break
    return x


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def peak(x):
    return max(abs(v) for v in x)


def limit(x, ceiling, lookahead=0.002, release=0.08):
    """Look-ahead peak limiter.

    need[i] is the gain sample i needs; the minimum of need over the next
    `lookahead` samples, averaged over the previous `lookahead` samples, is
    never above need[i], so the gain reaches every peak in time and moves in
    smooth ramps. The release only lets it recover at most that fast.
    """
    n = len(x)
    L = max(1, samples(lookahead))
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in x]
    # sliding minimum over need[i .. i+L], walking backwards
    ahead = [1.0] * n
    window = collections.deque()  # indexes whose need values increase from the front
    for i in range(n - 1, -1, -1):
        while window and need[window[-1]] >= need[i]:
            window.pop()
        window.append(i)
        while window[0] > i + L:
            window.popleft()
        ahead[i] = need[window[0]]
    # moving average of the sliding minimum over ahead[i-L .. i]
    smooth = [0.0] * n
    acc = 0.0
    for i in range(n):
        acc += ahead[i]
        if i > L:
            acc -= ahead[i - L - 1]
            smooth[i] = acc / (L + 1)
        else:
            smooth[i] = min(ahead[: i + 1])
    coeff = math.exp(-1.0 / (release * SR))
    g = 1.0
    out = [0.0] * n
    for i in range(n):
        g = min(smooth[i], coeff * g + (1.0 - coeff))
        out[i] = x[i] * g
    return out


# ------------------------------------------------------------- the sounds
#
# All the music is in D major, the key of natural trumpets, so that one
# sound cutting into another never clashes.


def snd_click():
    """A crisp wooden tick: a short strike exciting a few stiff wood modes."""
    strike = bandpass(noise(0.004, 119), 4500.0, 1.2)
    for i in range(len(strike)):
        strike[i] *= math.exp(-i / (0.0007 * SR))
    wood = modes(1.0, 0.05, [(2380.0, 1.0, 0.006), (1150.0, 0.55, 0.009),
                             (3970.0, 0.45, 0.004), (6100.0, 0.25, 0.0025)], attack=0.0003)
    m = Mix().add(wood).add(strike, gain=0.5)
    return master(m.s, 0.05, fade_out=0.012, rms_db=TRANSIENT_RMS_DB, fade_in=0.0008)


def snd_reelstop():
    """The reel hitting its stop: a low body thud that sags in pitch, the
    knock of the drum's frame, and the pawl dropping into its notch."""
    n = samples(0.2)
    thud = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = 62.0 + 100.0 * math.exp(-t / 0.018)
        thud[i] = math.sin(ph) * math.exp(-t / 0.05)
        ph += TWO_PI * f / SR
    frame = modes(1.0, 0.2, [(310.0, 0.7, 0.03), (523.0, 0.45, 0.02),
                             (1180.0, 0.25, 0.009)], attack=0.0005)
    contact = one_pole_lowpass(noise(0.03, 113), 2500.0)
    for i in range(len(contact)):
        contact[i] *= math.exp(-i / (0.004 * SR))
    pawl = modes(1.0, 0.06, [(2450.0, 0.35, 0.005), (3720.0, 0.25, 0.004)], attack=0.0003)
    m = Mix().add(thud).add(frame, gain=0.8).add(contact, gain=0.7).add(pawl, 0.028)
    return master(m.s, 0.2, fade_out=0.05, rms_db=TRANSIENT_RMS_DB, fade_in=0.001)


SCATTER_NOTES = ["D5", "F#5", "A5", "D6", "F#6"]


def snd_scatter(k):
    """Castle on reel k: a celesta chime with a sparkling echo; the five
    climb the D major arpeggio, so a full house of castles plays a rising
    spell."""
    f = hz(SCATTER_NOTES[k - 1])
    m = Mix().add(chime(f, 0.55))
    # a faint octave glint a moment after the strike
    m.add(chime(2.0 * f, 0.45), at=0.035, gain=0.12 + 0.03 * k)
    wet = echo(m.s, 0.55, delay=0.105, feedback=0.35, mix=0.3)
    return master(reverb(wet, 0.55, room=0.7, wet=0.25), 0.55, fade_out=0.12)


def snd_wintiny():
    """Two lute notes up a fourth: a polite nod."""
    m = Mix().add(lute(hz("A4"), 0.4, 1)).add(lute(hz("D5"), 0.32, 2), at=0.085)
    return master(reverb(m.s, 0.4, wet=0.15), 0.4, fade_out=0.13)


def snd_winsmall():
    """A quick lute arpeggio over a bass note."""
    m = Mix().add(lute(hz("D4"), 0.7, 10), gain=0.5)
    for i, name in enumerate(["D5", "F#5", "A5"]):
        m.add(lute(hz(name), 0.7 - 0.075 * i, 11 + i), at=0.075 * i)
    return master(reverb(m.s, 0.7, wet=0.18), 0.7, fade_out=0.2)


def strum(m, at, names, seed, spacing=0.012, seconds=1.0, gain=0.6):
    for i, name in enumerate(names):
        m.add(lute(hz(name), seconds, seed + i), at=at + spacing * i, gain=gain)


def snd_winmodest():
    """Lute arpeggio that lands on a strummed chord and a handbell."""
    m = Mix()
    for i, name in enumerate(["D4", "F#4", "A4", "D5"]):
        m.add(lute(hz(name), 0.9, 20 + i), at=0.07 * i, gain=0.8)
    strum(m, 0.32, ["D3", "A3", "D4", "F#4", "A4", "D5"], 30, seconds=0.7)
    m.add(bell(hz("D6"), 0.68), at=0.32, gain=0.35)
    return master(reverb(m.s, 1.0, wet=0.22), 1.0, fade_out=0.3)


def harp_run(m, at, names, seed, spacing=0.03, seconds=1.0, gain=0.5, crescendo=0.5):
    for i, name in enumerate(names):
        g = gain * (1.0 - crescendo + crescendo * i / max(1, len(names) - 1))
        m.add(harp(hz(name), seconds, seed + i), at=at + spacing * i, gain=g)


D_MAJOR = ["D", "E", "F#", "G", "A", "B", "C#"]


def scale(first_octave, count, start=0, notes=D_MAJOR, step=1):
    """`count` names of a D-based scale from degree `start`, rising by `step`
    degrees (negative steps fall)."""
    out = []
    for i in range(count):
        deg = start + i * step
        octave = first_octave + deg // len(notes)
        out.append(notes[deg % len(notes)] + str(octave))
    return out


def snd_winfair():
    """A harp sweeps up the scale into two bells and a lute chord."""
    m = Mix()
    harp_run(m, 0.0, scale(4, 12), 40, spacing=0.03, seconds=1.2, gain=0.55)
    strum(m, 0.38, ["D3", "A3", "D4", "F#4", "A4"], 60, seconds=1.0, gain=0.55)
    m.add(bell(hz("A5"), 1.0), at=0.38, gain=0.35)
    m.add(bell(hz("D6"), 0.9), at=0.55, gain=0.35)
    return master(reverb(m.s, 1.4, wet=0.25), 1.4, fade_out=0.4)


def fanfare(m, voices, seed, gain=0.5, brightness=3.2):
    """voices: lists of (start, length, note) played by separate trumpets."""
    for v, line in enumerate(voices):
        for j, (start, length, name) in enumerate(line):
            m.add(trumpet(hz(name), length, seed + 31 * v + j, brightness=brightness),
                  at=start, gain=gain)


def snd_wingood():
    """A herald's call up the D major triad with lute and bell: the win
    that also greets the player at start-up."""
    m = Mix()
    call = [(0.0, 0.1, "A4"), (0.13, 0.1, "D5"), (0.26, 0.1, "F#5"), (0.39, 0.78, "A5")]
    fanfare(m, [call], 70, gain=0.55)
    strum(m, 0.39, ["D3", "A3", "D4", "F#4", "A4", "D5"], 80, seconds=1.2, gain=0.5)
    m.add(bell(hz("D6"), 1.3, ring=1.3), at=0.39, gain=0.3)
    return master(reverb(m.s, 1.9, wet=0.28), 1.9, fade_out=0.45)


def snd_winbig():
    """Two trumpets in thirds, a drum under the held note, harp and bells."""
    m = Mix()
    t1 = [(0.0, 0.09, "D5"), (0.12, 0.09, "D5"), (0.24, 0.09, "D5"), (0.36, 0.28, "A5"),
          (0.70, 0.11, "F#5"), (0.84, 0.85, "A5")]
    t2 = [(0.0, 0.09, "A4"), (0.12, 0.09, "A4"), (0.24, 0.09, "A4"), (0.36, 0.28, "F#5"),
          (0.70, 0.11, "D5"), (0.84, 0.85, "F#5")]
    fanfare(m, [t1, t2], 100, gain=0.42)
    m.add(timpani(hz("A2"), 0.5, 101), at=0.36, gain=0.45)
    m.add(timpani(hz("D3"), 1.2, 102), at=0.84, gain=0.6)
    harp_run(m, 0.84, scale(5, 8), 110, spacing=0.025, seconds=1.2, gain=0.4)
    m.add(bell(hz("A5"), 1.5, ring=1.4), at=0.84, gain=0.28)
    m.add(bell(hz("D6"), 1.4, ring=1.4), at=1.0, gain=0.28)
    return master(reverb(m.s, 2.4, wet=0.3), 2.4, fade_out=0.55)


def snd_winlarge():
    """Three trumpets climbing twice, a drum roll into the top note and a
    peal of bells ringing down."""
    m = Mix()
    t1 = [(0.0, 0.08, "A4"), (0.1, 0.08, "D5"), (0.2, 0.08, "F#5"), (0.3, 0.32, "A5"),
          (0.7, 0.08, "A5"), (0.8, 0.08, "B5"), (0.9, 0.08, "C#6"), (1.0, 1.15, "D6")]
    t2 = [(0.0, 0.08, "F#4"), (0.1, 0.08, "A4"), (0.2, 0.08, "D5"), (0.3, 0.32, "F#5"),
          (0.7, 0.08, "F#5"), (0.8, 0.08, "G5"), (0.9, 0.08, "A5"), (1.0, 1.15, "A5")]
    t3 = [(0.3, 0.32, "D5"), (1.0, 1.15, "F#5")]
    low = [(0.3, 0.32, "D4"), (1.0, 1.15, "D4")]
    fanfare(m, [t1, t2, t3], 200, gain=0.33)
    fanfare(m, [low], 250, gain=0.3, brightness=2.2)
    m.add(timpani(hz("A2"), 0.5, 201), at=0.3, gain=0.45)
    for i in range(6):  # roll into the top note
        m.add(timpani(hz("A2"), 0.25, 210 + i, velocity=0.35 + 0.08 * i), at=0.7 + 0.05 * i,
              gain=0.5)
    m.add(timpani(hz("D3"), 1.4, 220), at=1.0, gain=0.65)
    harp_run(m, 1.0, scale(5, 12), 230, spacing=0.022, seconds=1.3, gain=0.35)
    for i, name in enumerate(["D6", "C#6", "B5", "A5", "F#5", "D5"]):
        m.add(bell(hz(name), 1.5, ring=1.3), at=1.05 + 0.13 * i, gain=0.22)
    return master(reverb(m.s, 2.9, wet=0.32), 2.9, fade_out=0.6)


def snd_winhuge():
    """The jackpot: a timpani roll swells into a full three-trumpet fanfare
    with a sackbut bass, a harp sweep, and the whole peal of bells in rounds
    under the last chord."""
    m = Mix()
    for i in range(11):  # opening roll, crescendo
        m.add(timpani(hz("D3"), 0.3, 300 + i, velocity=0.25 + 0.07 * i), at=0.045 * i, gain=0.5)
    t1 = [(0.5, 0.1, "D5"), (0.64, 0.1, "D5"), (0.78, 0.1, "D5"), (0.92, 0.38, "A5"),
          (1.36, 0.1, "F#5"), (1.5, 0.1, "G5"), (1.64, 0.1, "A5"), (1.78, 1.15, "D6")]
    t2 = [(0.5, 0.1, "A4"), (0.64, 0.1, "A4"), (0.78, 0.1, "A4"), (0.92, 0.38, "F#5"),
          (1.36, 0.1, "D5"), (1.5, 0.1, "E5"), (1.64, 0.1, "F#5"), (1.78, 1.15, "A5")]
    t3 = [(0.5, 0.1, "F#4"), (0.64, 0.1, "F#4"), (0.78, 0.1, "F#4"), (0.92, 0.38, "D5"),
          (1.36, 0.1, "A4"), (1.5, 0.1, "C#5"), (1.64, 0.1, "D5"), (1.78, 1.15, "F#5")]
    bass = [(0.92, 0.38, "D3"), (1.36, 0.36, "A2"), (1.78, 1.15, "D3")]
    fanfare(m, [t1, t2, t3], 400, gain=0.3, brightness=3.6)
    fanfare(m, [bass], 450, gain=0.35, brightness=2.4)
    m.add(timpani(hz("A2"), 0.5, 320), at=0.92, gain=0.55)
    for i in range(6):
        m.add(timpani(hz("A2"), 0.25, 330 + i, velocity=0.35 + 0.09 * i), at=1.5 + 0.045 * i,
              gain=0.5)
    m.add(timpani(hz("D3"), 1.5, 340), at=1.78, gain=0.7)
    harp_run(m, 0.92, scale(4, 15), 350, spacing=0.025, seconds=1.4, gain=0.3)
    harp_run(m, 1.78, scale(5, 15), 370, spacing=0.02, seconds=1.4, gain=0.3)
    m.add(bell(hz("D4"), 1.7, ring=1.8), at=1.78, gain=0.3)
    for i, name in enumerate(["D6", "C#6", "B5", "A5", "G5", "F#5", "E5", "D5"]):
        m.add(bell(hz(name), 1.5, ring=1.3), at=1.84 + 0.11 * i, gain=0.2)
    m.add(bell(hz("D6"), 1.0, ring=1.3), at=2.78, gain=0.22)
    return master(reverb(m.s, 3.5, wet=0.34), 3.5, fade_out=0.6)


D_LYDIAN = ["D", "E", "F#", "G#", "A", "B", "C#"]


def snd_freespins():
    """Enchantment: a harp sweep up the Lydian scale with stray celesta
    sparkles, a herald's 'ta-ta-taa' in three parts, and bells."""
    m = Mix()
    harp_run(m, 0.0, scale(4, 15, notes=D_LYDIAN), 500, spacing=0.026, seconds=1.3, gain=0.45)
    rng = random.Random(502)
    sparkle = ["A6", "B6", "D7", "E7", "F#7", "A7"]
    for i in range(9):
        m.add(chime(hz(rng.choice(sparkle)), 0.4), at=0.05 + 0.05 * i + rng.uniform(0, 0.02),
              gain=0.12)
    fanfare(m, [
        [(0.42, 0.09, "A4"), (0.54, 0.09, "A4"), (0.66, 0.95, "D5")],
        [(0.42, 0.09, "F#4"), (0.54, 0.09, "F#4"), (0.66, 0.95, "A4")],
        [(0.42, 0.09, "D4"), (0.54, 0.09, "D4"), (0.66, 0.95, "F#4")]], 510, gain=0.33)
    m.add(timpani(hz("D3"), 1.0, 520), at=0.66, gain=0.5)
    m.add(bell(hz("A5"), 1.3, ring=1.5), at=0.66, gain=0.25)
    m.add(bell(hz("D6"), 1.2, ring=1.5), at=0.8, gain=0.25)
    harp_run(m, 0.95, scale(6, 8, notes=D_LYDIAN), 530, spacing=0.03, seconds=1.0, gain=0.3,
             crescendo=0.0)
    wet = echo(m.s, 2.0, delay=0.16, feedback=0.25, mix=0.15)
    return master(reverb(wet, 2.0, wet=0.35), 2.0, fade_out=0.5)


def snd_nocredit():
    """Not enough credit: a soft, low crumhorn 'uh-uh', the second lower."""
    m = Mix().add(crumhorn(hz("D3"), 0.15)).add(crumhorn(hz("C#3"), 0.19), at=0.24)
    return master(reverb(m.s, 0.56, room=0.6, wet=0.12), 0.56, fade_out=0.08)


def snd_gamblelost():
    """The card went the wrong way: a recorder sighs down the scale over a
    lute walking the lament bass from D to A and back home in D minor."""
    m = Mix()
    line = [("A4", 0.0, 0.2), ("G4", 0.22, 0.2), ("F4", 0.44, 0.2), ("E4", 0.66, 0.28)]
    for name, at, length in line:
        m.add(recorder(hz(name), length), at=at, gain=0.5)
    m.add(recorder(hz("D4"), 0.62, sigh=0.5, release=0.15), at=0.96, gain=0.5)
    for i, (name, at) in enumerate([("D3", 0.0), ("C3", 0.22), ("Bb2", 0.44), ("A2", 0.66)]):
        m.add(lute(hz(name), 0.8, 600 + i, t60=0.9), at=at, gain=0.45)
    strum(m, 0.96, ["D2", "A2", "D3", "F3", "A3"], 610, spacing=0.03, seconds=0.8, gain=0.3)
    return master(reverb(m.s, 1.7, wet=0.25), 1.7, fade_out=0.3)


SOUNDS = [  # resource number, entry, synthesiser
    (101, "sndwinbig", snd_winbig),
    (102, "sndfreespins", snd_freespins),
    (103, "sndwinmodest", snd_winmodest),
    (105, "sndwinhuge", snd_winhuge),
    (106, "sndwinsmall", snd_winsmall),
    (107, "sndnocredit", snd_nocredit),
    (108, "sndgamblelost", snd_gamblelost),
    (109, "sndwintiny", snd_wintiny),
    (110, "sndwingood", snd_wingood),
    (111, "sndwinfair", snd_winfair),
    (112, "sndwinlarge", snd_winlarge),
    (113, "sndreelstop", snd_reelstop),
    (114, "sndscatter1", lambda: snd_scatter(1)),
    (115, "sndscatter2", lambda: snd_scatter(2)),
    (116, "sndscatter3", lambda: snd_scatter(3)),
    (117, "sndscatter4", lambda: snd_scatter(4)),
    (118, "sndscatter5", lambda: snd_scatter(5)),
    (119, "sndclick", snd_click),
]


def write_wave(path, sig):
    frames = struct.pack("<%dh" % len(sig),
                         *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in sig))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.normpath(OUT_DIR), help="output folder")
    ap.add_argument("--only", nargs="*", help="entry names to make (default: all)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    print("%-10s %-15s %8s %9s %9s" % ("resource", "entry", "seconds", "peak dB", "rms dB"))
    for number, name, make in SOUNDS:
        if args.only and name not in args.only:
            continue
        sig = make()
        path = os.path.join(args.out, "RESOURCE_ID_%d.wav" % number)
        write_wave(path, sig)
        total += os.path.getsize(path)
        print("%-10d %-15s %8.3f %9.2f %9.2f" % (number, name, len(sig) / SR,
                                                 20 * math.log10(peak(sig)),
                                                 20 * math.log10(rms(sig))))
    print("total %d bytes" % total)


if __name__ == "__main__":
    main()
