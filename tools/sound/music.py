"""The two music loops: a chord progression with pad, bass, arpeggio, drums and a lead.

Each song is a whole number of bars; every note is cut before the loop's end and the ends are ramped
to zero, so the loop restarts without a click.
"""

import math
import random

from synth import (add_at, envelope, fade_edges, gain, highpass, lowpass, midi_freq, mix, noise,
                   osc, samples)

CHORDS = {  # chord name: notes (MIDI) of the pad, the first is the bass root
    "C": [48, 60, 64, 67], "G": [43, 59, 62, 67], "Am": [45, 60, 64, 69], "F": [41, 60, 65, 69],
    "Em": [40, 59, 64, 67], "Dm": [38, 62, 65, 69], "Bb": [46, 62, 65, 70], "Fh": [41, 60, 65, 69],
    "Cb": [48, 60, 64, 67], "A": [45, 61, 64, 69],
}


class Song:
    def __init__(self, bpm, bars):
        self.step = 60.0 / bpm / 4  # seconds per sixteenth
        self.bars = bars
        n = samples(self.step * 16 * bars)
        self.left, self.right = [0.0] * n, [0.0] * n
        self.cache = {}

    def at(self, bar, step):
        return samples((bar * 16 + step) * self.step)

    def put(self, key, make, bar, step, level, pan=0.0):
        """Adds a (cached) sound at a position; pan -1 left to 1 right. Cut at the loop's end."""
        if key not in self.cache:
            self.cache[key] = make()
        sound = self.cache[key]
        start = self.at(bar, step)
        room = len(self.left) - start
        if len(sound) > room:
            sound = fade_edges(sound[:room], 0.0, 0.01)
        angle = (pan + 1.0) * math.pi / 4
        add_at(self.left, sound, start, level * math.cos(angle))
        add_at(self.right, sound, start, level * math.sin(angle))

    def channels(self):
        return [fade_edges(self.left, 0.005, 0.03), fade_edges(self.right, 0.005, 0.03)]


# ---- instruments ---------------------------------------------------------------------------------

def pad(notes, seconds, cutoff=1400.0):
    voices = []
    for note in notes[1:]:
        f = midi_freq(note)
        voices.append(mix(osc("saw", f * 0.997, seconds), osc("saw", f * 1.003, seconds, 0.3)))
    body = lowpass(lowpass(mix(*voices), cutoff), cutoff * 1.5)
    return envelope(body, attack=0.25, release=0.35)


def pluck(note, seconds=0.35, bright=3000.0):
    f = midi_freq(note)
    tone = mix(osc("triangle", f, seconds), gain(osc("saw", f, seconds), 0.35))
    return envelope(lowpass(tone, bright), attack=0.002, decay=0.12, release=0.03)


def bass(note, seconds, kind="triangle", cutoff=900.0):
    f = midi_freq(note)
    tone = mix(osc(kind, f, seconds), gain(osc("sine", f / 2, seconds), 0.6))
    return envelope(lowpass(tone, cutoff), attack=0.004, decay=seconds * 0.9, release=0.03)


def lead(note, seconds, kind="square", cutoff=2600.0):
    f = midi_freq(note)
    vibrato = lambda t: f * (1.0 + 0.004 * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t * 3))
    tone = mix(osc(kind, vibrato, seconds), gain(osc("saw", lambda t: vibrato(t) * 1.004, seconds), 0.4))
    return envelope(lowpass(tone, cutoff), attack=0.01, decay=max(0.2, seconds), release=0.05)


def kick():
    body = osc("sine", lambda t: 45 + 110 * math.exp(-t * 30), 0.35)
    return envelope(body, attack=0.001, decay=0.12)


def snare(rng):
    rattle = envelope(highpass(noise(rng, 0.22), 1200), attack=0.001, decay=0.06)
    tone = envelope(osc("sine", 190, 0.22), attack=0.001, decay=0.04)
    return mix(gain(rattle, 0.8), gain(tone, 0.6))


def hat(rng, open_=False):
    return envelope(highpass(highpass(noise(rng, 0.25 if open_ else 0.06), 6000), 6000),
                    attack=0.0005, decay=0.08 if open_ else 0.015)


def drums(song, bar, pattern, rng, level=1.0):
    """pattern: strings of 16 steps for kick "k", snare "s", hat "h", open hat "o"."""
    for row in pattern:
        for step, c in enumerate(row):
            if c == "k":
                song.put("kick", kick, bar, step, 0.9 * level)
            elif c == "s":
                song.put("snare", lambda: snare(rng), bar, step, 0.45 * level, 0.05)
            elif c == "h":
                song.put("hat", lambda: hat(rng), bar, step, 0.16 * level, 0.3)
            elif c == "o":
                song.put("ohat", lambda: hat(rng, True), bar, step, 0.14 * level, 0.3)


def melody(song, bar, notes, instrument, level, pan=-0.15):
    """notes: (step from the bar's start, MIDI note, length in steps); steps may pass 16."""
    for step, note, length in notes:
        seconds = length * song.step
        song.put(("lead", instrument.__name__, note, length),
                 lambda: instrument(note, seconds), bar, step, level, pan)


# ---- the songs -----------------------------------------------------------------------------------

def menu():
    """A calm loop in C major, 96 beats per minute, 16 bars (40 s)."""
    song = Song(96, 16)
    rng = random.Random(96)
    progression = ["C", "G", "Am", "F"] * 4
    tune = [  # two bars of melody per chord pair, an easy walk over the progression
        [(0, 76, 4), (4, 79, 2), (6, 77, 2), (8, 76, 4), (12, 74, 4)],
        [(0, 74, 6), (6, 71, 2), (8, 74, 4), (12, 79, 4)],
        [(0, 72, 4), (4, 76, 2), (6, 74, 2), (8, 72, 4), (12, 69, 4)],
        [(0, 69, 6), (6, 72, 2), (8, 77, 4), (12, 76, 3)],
    ]
    bar_seconds = 16 * song.step
    for bar, chord in enumerate(progression):
        notes = CHORDS[chord]
        last = bar == song.bars - 1
        song.put(("pad", chord), lambda: pad(notes, bar_seconds, 1100), bar, 0, 0.16)
        for step in (0, 6, 8, 14) if not last else (0, 6, 8):
            song.put(("bass", notes[0]), lambda: bass(notes[0], song.step * 5), bar, step, 0.55)
        arp = [notes[1], notes[2], notes[3], notes[2] + 12, notes[3], notes[2]]
        for step in range(0, 16 if not last else 12, 2):
            n = arp[(step // 2) % len(arp)]
            song.put(("pluck", n), lambda: pluck(n + 12, 0.4, 2600), bar, step, 0.2,
                     0.35 if step % 4 else -0.35)
        if 4 <= bar < 15:
            drums(song, bar, ["k.......k.......", "....s.......s...", "h.h.h.h.h.h.h.h."], rng, 0.7)
        elif bar == 15:
            drums(song, bar, ["k.......k.......", "....s.......", "h.h.h.h.h.h."], rng, 0.7)
        if 8 <= bar:
            melody(song, bar, tune[bar % 4], lambda n, s: lead(n, s, "triangle", 3000), 0.32)
    return song.channels()


def battle():
    """A driving loop in D minor, 132 beats per minute, 20 bars (36.4 s)."""
    song = Song(132, 20)
    rng = random.Random(132)
    progression = ["Dm", "Bb", "Fh", "Cb"] * 5
    riff = [  # a lead phrase over four bars
        [(0, 74, 2), (2, 77, 2), (4, 81, 4), (8, 79, 2), (10, 77, 2), (12, 76, 4)],
        [(0, 77, 3), (3, 74, 3), (6, 70, 2), (8, 74, 4), (12, 77, 4)],
        [(0, 81, 2), (2, 84, 2), (4, 81, 2), (6, 77, 2), (8, 72, 4), (12, 77, 4)],
        [(0, 76, 4), (4, 79, 4), (8, 76, 2), (10, 72, 2), (12, 74, 4)],
    ]
    bar_seconds = 16 * song.step
    for bar, chord in enumerate(progression):
        notes = CHORDS[chord]
        last = bar == song.bars - 1
        breakdown = 12 <= bar < 16
        song.put(("pad", chord), lambda: pad(notes, bar_seconds, 1600), bar, 0,
                 0.2 if breakdown else 0.11)
        if not breakdown:
            root = notes[0]
            for step in range(0, 16 if not last else 14, 2):
                n = root + (12 if step % 4 == 2 else 0)
                song.put(("bass", n), lambda: bass(n, song.step * 1.8, "saw", 700), bar, step, 0.42)
        arp = [notes[1], notes[2], notes[3], notes[2] + 12]
        for step in range(16 if not last else 14):
            n = arp[step % 4] + 12
            song.put(("pluck", n), lambda: pluck(n, 0.18, 3500), bar, step,
                     0.13 if breakdown else 0.1, 0.4 if step % 2 else -0.4)
        if breakdown:
            if bar == 15:
                drums(song, bar, ["........k.k.k.k.", "............ssss"], rng, 0.9)
        elif last:
            drums(song, bar, ["k..k..k...k.k...", "....s.......s.", "hhhhhhhhhhhhhh"], rng)
        else:
            drums(song, bar, ["k..k..k...k.....", "....s.......s...", "hhohhhhhhhohhhhh"], rng)
        if 4 <= bar < 12 or 16 <= bar:
            melody(song, bar, riff[bar % 4], lead, 0.2)
    return song.channels()


SONGS = {"ostr-menu": menu, "ostr-battle": battle}
