#!/usr/bin/python3
"""Synthesises every sound of the game into assets/Sounds/ as MP3 (needs lame).

Usage: tools/sound/make_sounds.py [--only NAME ...] [--assets DIR]

The names come from tools/sound/sound-names.txt and from the hero catalog (tools/art/asset_names.py);
each name is matched to a recipe below by its words. Every sound is seeded from its name, so a run
gives the same files every time. Effects are normalised to one loudness (RMS of the loudest 100 ms),
music to one average loudness; both keep their peaks under -1 dBFS.
"""

import argparse
import math
import os
import random
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "art"))

import asset_names  # noqa: E402
import music  # noqa: E402
from synth import (RATE, add_at, bandpass, concat, envelope, fade_edges, gain, highpass,  # noqa: E402
                   loudest_window_rms, lowpass, midi_freq, mix, noise, normalise, osc, rms,
                   samples, silence, write_mp3)

EFFECT_LOUDNESS_DB = -12.0  # RMS of the loudest 100 ms of every effect
MUSIC_LOUDNESS_DB = -17.0  # RMS of a whole music loop
JINGLE_LOUDNESS_DB = -14.0  # RMS of the loudest 100 ms of the win and lose jingles
# Battle feedback comes many times a second on a busy field: it sits under the shots it answers.
FEEDBACK_LOUDNESS_DB = {"enemy_hit": -22.0, "enemy_death": -16.0, "coin_collect": -18.0}

def seed(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


# ---- building blocks of the effects -------------------------------------------------------------

def thump(freq0, freq1, seconds, decay):
    """A pitched drop, the body of kicks, shots and explosions."""
    k = math.log(freq1 / freq0)
    return envelope(osc("sine", lambda t: freq0 * math.exp(k * min(1.0, t / seconds)), seconds),
                    attack=0.001, decay=decay)


def burst(rng, seconds, cutoff, decay, attack=0.001):
    return envelope(lowpass(noise(rng, seconds), cutoff), attack=attack, decay=decay)


def gunshot(rng, body=90.0, crack=5000.0, length=0.22, tail=0.05):
    return mix(gain(burst(rng, length, crack, tail), 0.9),
               gain(highpass(burst(rng, 0.03, 12000, 0.006), 2500), 0.5),
               gain(thump(body * 2, body, length, tail * 1.4), 0.8))


def metal(rng, base, seconds, decay):
    """An inharmonic ring: plates, blades and clanks."""
    partials = [1.0, 2.76, 5.40, 8.93, 13.3]
    tones = [gain(envelope(osc("sine", base * p * rng.uniform(0.99, 1.01), seconds),
                           attack=0.001, decay=decay / (1 + i * 0.6)), 1.0 / (1 + i))
             for i, p in enumerate(partials)]
    return mix(*tones, gain(burst(rng, 0.02, 9000, 0.005), 0.6))


def explosion(rng, seconds=1.3, low=500.0):
    rumble = lowpass(lowpass(noise(rng, seconds), low), low * 0.8)
    return mix(gain(envelope(rumble, attack=0.004, decay=seconds * 0.35), 2.2),
               gain(thump(120, 35, seconds * 0.6, seconds * 0.25), 1.0),
               gain(burst(rng, 0.08, 6000, 0.03), 0.5))


def swish(rng, seconds, f0, f1, q=1.5):
    k = math.log(f1 / f0)
    band = bandpass(noise(rng, seconds), lambda t: f0 * math.exp(k * t / seconds), q)
    n = len(band)
    return [x * math.sin(math.pi * i / n) ** 2 * 3.0 for i, x in enumerate(band)]


def zap(f0, f1, seconds, kind="square"):
    k = math.log(f1 / f0)
    tone = osc(kind, lambda t: f0 * math.exp(k * t / seconds), seconds)
    return envelope(lowpass(tone, 4000), attack=0.002, decay=seconds * 0.5)


def chord_tones(notes, seconds, kind="organ", decay=None, spacing=0.0):
    out = silence(seconds + spacing * len(notes))
    for i, note in enumerate(notes):
        tone = envelope(osc(kind, midi_freq(note), seconds), attack=0.005, decay=decay,
                        release=0.05)
        add_at(out, tone, samples(i * spacing), 1.0 / len(notes) ** 0.5)
    return out


def repeat_shots(rng, count, interval, make):
    """`count` shots, one every `interval` seconds; each shot ends inside its slot, so the whole can
    loop without a seam."""
    out = silence(count * interval)
    for i in range(count):
        shot = make(rng)[:samples(interval)]
        add_at(out, fade_edges(shot, 0.0005, 0.005), samples(i * interval))
    return out


# ---- recipes: each returns a mono signal ---------------------------------------------------------

def r_click(rng):
    tick = envelope(osc("sine", 1800, 0.04), attack=0.0005, decay=0.008)
    return mix(tick, gain(highpass(burst(rng, 0.02, 9000, 0.003), 3000), 0.4))


def r_machine_gun_loop(rng):
    return repeat_shots(rng, 10, 0.1, lambda r: gunshot(r, body=85, crack=4500, length=0.1,
                                                        tail=0.025))


def r_rifle(rng):
    return concat(gunshot(rng, body=80, crack=6000, length=0.16, tail=0.03),
                  gunshot(rng, body=80, crack=5000, length=0.16, tail=0.03))


def r_burst3(rng):
    return repeat_shots(rng, 3, 0.09, lambda r: gunshot(r, body=100, crack=5000, length=0.09,
                                                        tail=0.02)) + silence(0.1)


def r_sniper(rng):
    return mix(gunshot(rng, body=60, crack=9000, length=0.6, tail=0.12),
               gain(lowpass(burst(rng, 0.6, 900, 0.25, attack=0.02), 700), 0.6))


def r_pistol(rng):
    return gunshot(rng, body=140, crack=7000, length=0.18, tail=0.035)


def r_laser(rng):
    return mix(zap(1800, 300, 0.28), gain(zap(1200, 200, 0.28, "saw"), 0.4))


def r_throw(rng):
    return swish(rng, 0.35, 600, 2500, q=1.2)


def r_rocket(rng):
    hiss = envelope(highpass(noise(rng, 0.7), 1500), attack=0.05, decay=0.35)
    whine = envelope(osc("saw", lambda t: 300 + 900 * t, 0.7), attack=0.05, decay=0.3)
    return mix(gain(hiss, 0.7), gain(lowpass(whine, 2000), 0.3), gain(thump(180, 60, 0.2, 0.06), 0.8))


def r_explosion(rng):
    return explosion(rng)


def r_big_explosion(rng):
    return concat(explosion(rng, 2.2, 400), silence(0.05))


def r_sword(rng):
    return mix(swish(rng, 0.3, 900, 5000, q=2.5), gain(metal(rng, 1400, 0.35, 0.12), 0.25))


def r_stone(rng):
    return mix(swish(rng, 0.22, 300, 900, q=1.0), gain(thump(160, 70, 0.2, 0.05), 0.7),
               gain(burst(rng, 0.15, 2500, 0.03), 0.4))


def r_water(rng):
    bloop = envelope(osc("sine", lambda t: 300 + 1400 * t, 0.25), attack=0.003, decay=0.08)
    bubbles = silence(0.35)
    for i in range(5):
        f = rng.uniform(700, 1600)
        add_at(bubbles, envelope(osc("sine", lambda t, f=f: f + 2000 * t, 0.05), decay=0.015),
               samples(0.05 + i * 0.05), 0.4)
    return mix(bloop, bubbles, gain(swish(rng, 0.3, 500, 1500, q=1.0), 0.15))


def r_flame(rng):
    roar = lowpass(noise(rng, 0.55), 1400)
    crackle = [x if rng.random() < 0.02 else 0.0 for x in noise(rng, 0.55)]
    return mix(gain(envelope(roar, attack=0.04, decay=0.3), 1.6), gain(highpass(crackle, 3000), 0.8))


def r_blaster(rng):
    return mix(zap(900, 150, 0.25, "saw"), gain(gunshot(rng, length=0.1, tail=0.02), 0.5))


def r_drone(rng, base=110.0, blade=24.0, hiss=0.0):
    # a whole number of cycles of both the motor tone and the blade rate, so the loop has no seam
    seconds = 2.0
    motor = mix(osc("saw", base, seconds), gain(osc("square", base * 1.5, seconds), 0.3))
    blades = osc("sine", blade, seconds)
    body = [m * (0.6 + 0.4 * b) for m, b in zip(lowpass(motor, 1200), blades)]
    if hiss:
        body = mix(body, gain(highpass(lowpass(noise(rng, seconds), 6000), 1500), hiss))
    return fade_edges(body, 0.003, 0.003)


def r_drone_rocket(rng):
    return r_drone(rng, base=82.5, blade=30.0, hiss=0.35)


def r_boss_death(rng):
    fall = envelope(lowpass(osc("saw", lambda t: 220 * math.exp(-1.2 * t), 1.6), 1500),
                    attack=0.01, decay=0.7)
    return mix(gain(fall, 0.6), explosion(rng, 2.0, 450), gain(metal(rng, 300, 1.2, 0.4), 0.3))


def r_plate_drop(rng):
    clank = metal(rng, 420, 0.9, 0.25)
    second = metal(rng, 380, 0.6, 0.15)
    out = silence(1.0)
    add_at(out, clank, 0)
    add_at(out, second, samples(0.16), 0.6)
    return out


def r_mezzaran_death(rng):
    whine = envelope(osc("square", lambda t: 900 * math.exp(-2.0 * t), 1.4), attack=0.01, decay=0.6)
    return mix(gain(lowpass(whine, 2500), 0.4), explosion(rng, 2.0, 500))


def r_enemy_hit(rng):  # a short dull knock, so a stream of hits does not tire the ear
    return mix(gain(thump(420, 160, 0.07, 0.02), 0.9), gain(bandpass(burst(rng, 0.05, 5000, 0.012), 1800, 1.5), 0.7))


def r_enemy_death(rng):  # a crunch falling into a low thud
    crunch = bandpass(burst(rng, 0.25, 4000, 0.07), lambda t: 2200 - 5000 * t, 1.2)
    return mix(gain(crunch, 1.2), gain(thump(200, 45, 0.35, 0.1), 1.0), gain(metal(rng, 700, 0.25, 0.06), 0.2))


def r_coin_collect(rng):  # two bright bell notes, a fourth apart
    out = silence(0.35)
    for i, note in enumerate((83, 88)):
        add_at(out, envelope(osc("sine", midi_freq(note), 0.25), attack=0.002, decay=0.08), samples(i * 0.07),
               0.7)
    return mix(out, gain(highpass(burst(rng, 0.03, 12000, 0.006), 5000), 0.15))


def hero_sa(notes, rng, accent):
    rise = chord_tones(notes, 0.9, kind="saw", decay=0.35, spacing=0.06)
    return mix(gain(lowpass(rise, 3000), 0.6), accent)


def r_sa_1(rng):  # rage of the gunner: a roar and the gun cocking
    roar = envelope(lowpass(osc("saw", lambda t: 110 + 40 * t, 0.7), 900), attack=0.05, decay=0.3)
    cock = concat(silence(0.45), metal(rng, 1800, 0.1, 0.02), silence(0.05),
                  metal(rng, 1500, 0.12, 0.03))
    return hero_sa([45, 52, 57, 64], rng, mix(gain(roar, 0.8), cock))


def r_sa_2(rng):  # the quake
    rumble = envelope(lowpass(lowpass(noise(rng, 1.4), 160), 120), attack=0.1, decay=0.6)
    return hero_sa([38, 45, 50], rng, mix(gain(rumble, 4.0), gain(thump(90, 30, 1.0, 0.4), 0.9)))


def r_sa_3(rng):  # blades of the clones
    out = silence(1.0)
    for i in range(3):
        add_at(out, r_sword(rng), samples(0.12 + i * 0.18), 0.8)
    return hero_sa([50, 57, 62, 69], rng, out)


def r_sa_4(rng):  # the heal: a rising bell arpeggio
    bells = chord_tones([72, 76, 79, 84, 88], 0.6, kind="sine", decay=0.25, spacing=0.08)
    return mix(gain(bells, 1.2), gain(swish(rng, 0.8, 800, 4000, q=1.0), 0.06))


def r_death(base):
    def recipe(rng):
        voice = osc("saw", lambda t: base * (1.0 - 0.45 * t), 0.6)
        formant = mix(bandpass(voice, 700, 3.0), gain(bandpass(voice, 1200, 4.0), 0.6))
        cry = envelope(formant, attack=0.02, decay=0.25)
        fall = concat(silence(0.45), thump(120, 50, 0.3, 0.1), gain(burst(rng, 0.2, 1200, 0.05), 0.3))
        return mix(gain(cry, 2.0), fall)
    return recipe


def r_win(rng):
    notes = [(0.0, 60, 0.18), (0.18, 64, 0.18), (0.36, 67, 0.18), (0.54, 72, 0.7),
             (0.54, 76, 0.7), (0.54, 79, 0.7), (1.3, 72, 1.2), (1.3, 76, 1.2), (1.3, 79, 1.2),
             (1.3, 84, 1.2)]
    return jingle(rng, notes, 2.8, [48, 55, 60])


def r_lose(rng):
    notes = [(0.0, 67, 0.3), (0.3, 66, 0.3), (0.6, 65, 0.3), (0.9, 64, 1.3), (0.9, 60, 1.3),
             (0.9, 55, 1.3)]
    return jingle(rng, notes, 2.6, [43, 36])


def jingle(rng, notes, seconds, bass):
    out = silence(seconds)
    for start, note, length in notes:
        tone = envelope(lowpass(mix(osc("square", midi_freq(note), length),
                                    gain(osc("saw", midi_freq(note) * 1.003, length), 0.5)), 3500),
                        attack=0.008, decay=length * 0.6, release=0.06)
        add_at(out, tone, samples(start), 0.35)
    for i, note in enumerate(bass):
        add_at(out, envelope(osc("triangle", midi_freq(note), 1.0), decay=0.4, release=0.1),
               samples(i * 0.3), 0.5)
    return fade_edges(out, 0.002, 0.2)


RECIPES = [
    # (test on the name, recipe); the first that matches wins
    (lambda n: n == "click", r_click),
    (lambda n: n == "enemy_hit", r_enemy_hit),
    (lambda n: n == "enemy_death", r_enemy_death),
    (lambda n: n == "coin_collect", r_coin_collect),
    (lambda n: n == "ostr-win", r_win),
    (lambda n: n == "ostr-lose", r_lose),
    (lambda n: n == "shot_pulemet2", r_machine_gun_loop),
    (lambda n: n == "quadro_run", r_drone),
    (lambda n: n == "quadro-rocket_run", r_drone_rocket),
    (lambda n: n.endswith("_drop_list"), r_plate_drop),
    (lambda n: n == "boss-3_death", r_mezzaran_death),
    (lambda n: n.startswith("boss-") and n.endswith("_death"), r_boss_death),
    (lambda n: n.startswith("boss-") and n.endswith("_boom"), r_big_explosion),
    (lambda n: n == "character-1_sa", r_sa_1),
    (lambda n: n == "character-2_sa", r_sa_2),
    (lambda n: n == "character-3_sa", r_sa_3),
    (lambda n: n.endswith("_sa"), r_sa_4),
    (lambda n: n == "character-1_death", r_death(330)),
    (lambda n: n == "character-2_death", r_death(240)),
    (lambda n: n == "character-3_death", r_death(300)),
    (lambda n: n.endswith("_death"), r_death(420)),
    (lambda n: n in ("boom", "shot_boom"), r_explosion),
    (lambda n: n == "shot_", r_laser),
    (lambda n: n == "shot_bomb", r_throw),
    (lambda n: "rocket" in n, r_rocket),
    (lambda n: "flame" in n, r_flame),
    (lambda n: "sword" in n or "blade" in n, r_sword),
    (lambda n: "stone" in n, r_stone),
    (lambda n: "water" in n, r_water),
    (lambda n: "sniper" in n, r_sniper),
    (lambda n: "pistol" in n, r_pistol),
    (lambda n: "pulemet" in n, r_burst3),
    (lambda n: "ak" in n or "gun" in n, r_rifle),
    (lambda n: n.startswith("shot_"), r_blaster),
]


def recipe_for(name):
    return next(recipe for test, recipe in RECIPES if test(name))


def render(name):
    """The channels of one sound, normalised."""
    if name in music.SONGS:
        channels = music.SONGS[name]()
        return normalise(channels, MUSIC_LOUDNESS_DB, rms)
    signal = fade_edges(recipe_for(name)(seed(name)), 0.001, 0.01)
    target = JINGLE_LOUDNESS_DB if name in ("ostr-win", "ostr-lose") else EFFECT_LOUDNESS_DB
    target = FEEDBACK_LOUDNESS_DB.get(name, target)
    return normalise([signal], target, loudest_window_rms)


def main(argv):
    parser = argparse.ArgumentParser(description="Synthesises the game's sounds.")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--only", nargs="*", help="names to make (default: all)")
    args = parser.parse_args(argv)
    out_dir = os.path.join(args.assets, "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    names = args.only or asset_names.sound_names(args.assets)
    for name in names:
        channels = render(name)
        write_mp3(os.path.join(out_dir, name + ".mp3"), channels)
        print("%-24s %5.2f s" % (name, len(channels[0]) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
