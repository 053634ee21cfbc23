"""A small synthesiser in plain Python: oscillators, envelopes, filters, mixing, WAV and MP3 output.

Signals are lists of floats in [-1, 1] at RATE samples per second. Everything is deterministic: noise
comes from a random.Random seeded by the caller.
"""

import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 44100
TAU = 2.0 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def midi_freq(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def _table(harmonics, size=4096):
    """One period of a waveform built from (harmonic, amplitude) pairs, peak-normalised."""
    t = [sum(a * math.sin(TAU * h * i / size) for h, a in harmonics) for i in range(size)]
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


TABLES = {
    "sine": _table([(1, 1.0)]),
    "triangle": _table([(k, (-1) ** ((k - 1) // 2) / (k * k)) for k in range(1, 16, 2)]),
    "saw": _table([(k, 1.0 / k) for k in range(1, 24)]),
    "square": _table([(k, 1.0 / k) for k in range(1, 24, 2)]),
    "organ": _table([(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]),
}


def osc(kind, freq, seconds, phase=0.0):
    """An oscillator; freq is a number or a function of time in seconds."""
    table = TABLES[kind]
    size = len(table)
    n = samples(seconds)
    out = [0.0] * n
    pos = phase * size
    if callable(freq):
        for i in range(n):
            out[i] = table[int(pos) % size]
            pos += freq(i / RATE) * size / RATE
    else:
        step = freq * size / RATE
        for i in range(n):
            out[i] = table[int(pos) % size]
            pos += step
    return out


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def envelope(signal, attack=0.005, decay=None, hold=0.0, release=0.01):
    """Linear attack, optional hold, then an exponential decay (time constant `decay` seconds) or a
    flat level, and a linear release at the very end so the signal ends at zero."""
    n = len(signal)
    a = max(1, samples(attack))
    h = samples(hold)
    r = max(1, samples(release))
    out = [0.0] * n
    k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    level = 1.0
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            level *= k
            g = level
        if i >= n - r:
            g *= (n - i) / r
        out[i] = signal[i] * g
    return out


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff is in Hz or a function of time."""
    out = [0.0] * len(signal)
    y = 0.0
    if callable(cutoff):
        for i, x in enumerate(signal):
            a = 1.0 - math.exp(-TAU * cutoff(i / RATE) / RATE)
            y += a * (x - y)
            out[i] = y
    else:
        a = 1.0 - math.exp(-TAU * cutoff / RATE)
        for i, x in enumerate(signal):
            y += a * (x - y)
            out[i] = y
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - y for x, y in zip(signal, low)]


def bandpass(signal, centre, q=2.0):
    """A two-pole resonant band-pass (biquad); centre is in Hz or a function of time."""
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    fixed = None if callable(centre) else centre
    for i, x in enumerate(signal):
        f = fixed if fixed is not None else centre(i / RATE)
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        b0, a0 = alpha, 1.0 + alpha
        a1, a2 = -2.0 * math.cos(w), 1.0 - alpha
        y = (b0 * x - b0 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def gain(signal, g):
    return [x * g for x in signal]


def silence(seconds):
    return [0.0] * samples(seconds)


def mix(*signals):
    """Sum of signals of any lengths, as long as the longest."""
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        for i, x in enumerate(s):
            out[i] += x
    return out


def add_at(target, signal, start, g=1.0):
    """Adds signal into target from sample `start`, wrapping nothing: what overruns is dropped."""
    end = min(len(target), start + len(signal))
    for i in range(max(0, start), end):
        target[i] += signal[i - start] * g


def concat(*signals):
    out = []
    for s in signals:
        out.extend(s)
    return out


def fade_edges(signal, fade_in=0.002, fade_out=0.01):
    """Ramps the first and last samples so the signal starts and ends at zero."""
    n = len(signal)
    a, r = samples(fade_in), samples(fade_out)
    out = list(signal)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    return out


def peak(signal):
    return max((abs(x) for x in signal), default=0.0)


def rms(signal):
    return math.sqrt(sum(x * x for x in signal) / len(signal)) if signal else 0.0


def loudest_window_rms(signal, seconds=0.1):
    """RMS of the loudest window: a loudness measure that short and long effects share."""
    w = max(1, samples(seconds))
    if len(signal) <= w:
        return rms(signal)
    sq = [x * x for x in signal]
    acc = sum(sq[:w])
    best = acc
    for i in range(w, len(sq)):
        acc += sq[i] - sq[i - w]
        best = max(best, acc)
    return math.sqrt(max(best, 0.0) / w)


def normalise(channels, target_db, measure, peak_db=-1.0):
    """Scales channels together so `measure` (of their sum) reaches target_db dBFS; then lowers the
    gain, or soft-limits, so that no sample passes peak_db."""
    mono = channels[0] if len(channels) == 1 else [sum(v) / len(v) for v in zip(*channels)]
    level = measure(mono) or 1e-9
    g = 10 ** (target_db / 20.0) / level
    ceiling = 10 ** (peak_db / 20.0)
    top = max(peak(c) for c in channels) * g
    out = [gain(c, g) for c in channels]
    if top > ceiling:
        # a gentle limiter: tanh keeps the loudness of the body and rounds the rare peaks
        drive = 1.0 / ceiling
        out = [[math.tanh(x * drive) * ceiling for x in c] for c in out]
    return out


def write_wav(path, channels):
    n = len(channels[0])
    frames = bytearray()
    pack = struct.Struct("<" + "h" * len(channels)).pack
    for i in range(n):
        frames += pack(*(max(-32767, min(32767, int(round(c[i] * 32767)))) for c in channels))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def write_mp3(path, channels, quality=4):
    """Encodes with LAME (variable bit rate, `quality` 0 best to 9), no ID3 tag."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, channels)
        mode = ["-m", "m"] if len(channels) == 1 else ["-m", "j"]
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", str(quality), *mode, wav, path],
                       check=True)
