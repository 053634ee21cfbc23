#!/usr/bin/env python3
"""Makes the map's two story videos from the game's own pictures, skeletons and sounds.

  make_videos.py [--assets DIR] [--only 1|2] [--still SECONDS OUT.png]

"Videos/1.mp4", the opening: the winter field at night, the title, the four heroes taking their places
on the defence line, the first wave walking in and falling. "Videos/2.mp4", the closing: the last boss
("boss-3") marches on the line, the heroes' fire and the blasts bring it down, the heroes cheer.
1280 × 720 at 25 frames a second, H.264 with AAC sound, drawn with PIL (the cast's poser for the
skeletons) and encoded with Debian's ffmpeg; the same input gives the same files on every run
(one encoder thread, bit-exact flags, no dates in the files). `--still` writes one frame as a PNG
instead, to look at.
"""

import argparse
import math
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools", "cast"))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))

import asset_names  # noqa: E402
from pose import Posed, draw  # noqa: E402

WIDTH, HEIGHT, FPS = 1280, 720, 25
GROUND = 560  # where the feet stand, in video pixels from the top
HERO_SCALE = 0.5
BLACK = (0, 0, 0, 255)
TITLE = "OSTREVAN"


def smooth(t):
    """0 → 1 eased, for t in [0, 1] (clamped)."""
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def ramp(t, start, end):
    return smooth((t - start) / (end - start)) if end > start else float(t >= start)


class Cast:
    """The skeletons of the asset root, posed and drawn on small transparent cells."""

    def __init__(self, assets):
        self.assets = assets
        self.posed = {}

    def cell(self, path, animation, time, scale, loop=True, tint=None):
        """The skeleton drawn at `time` of `animation`, and where its origin lies in the picture."""
        posed = self.posed.get(path)
        if posed is None:
            posed = self.posed[path] = Posed(os.path.join(self.assets, path, "skeleton.json"))
        posed.setup()
        duration = posed.doc["animations"][animation]["duration"]
        posed.apply(animation, time % duration if loop else min(time, duration))
        shapes = list(posed.shapes())
        xs = [x for pts, *_ in shapes for x, _ in pts]
        ys = [y for pts, *_ in shapes for _, y in pts]
        margin = 4
        x0, y1 = min(xs), max(ys)
        size = (int((max(xs) - x0) * scale) + 2 * margin, int((y1 - min(ys)) * scale) + 2 * margin)
        image = Image.new("RGBA", size, (0, 0, 0, 0))
        origin = (margin - x0 * scale, margin + y1 * scale)
        draw(image, posed, origin, scale)
        if tint:
            flash = Image.new("RGBA", size, tint)
            flash.putalpha(Image.eval(image.getchannel("A"), lambda a: a * tint[3] // 255))
            image.alpha_composite(flash)
        return image, origin


class Frame:
    """One picture of the video being put together."""

    def __init__(self, assets, background, zoom=1.0, pan=0.0, shake=(0, 0)):
        self.assets = assets
        picture = Image.open(os.path.join(assets, background)).convert("RGBA")
        # A window of the 1920 × 1080 picture, `zoom` times closer, `pan` (0 to 1) from left to right.
        w, h = picture.width / zoom, picture.height / zoom
        left = (picture.width - w) * pan + shake[0]
        top = (picture.height - h) / 2 + shake[1]
        self.image = picture.resize((WIDTH, HEIGHT), Image.BILINEAR, box=(left, top, left + w, top + h))

    def place(self, cell, at, mirrored=False, opacity=1.0):
        image, origin = cell
        if mirrored:
            image = image.transpose(Image.FLIP_LEFT_RIGHT)
            origin = (image.width - origin[0], origin[1])
        if opacity < 1:
            image = image.copy()
            image.putalpha(Image.eval(image.getchannel("A"), lambda a: int(a * opacity)))
        self.image.alpha_composite(image, (int(at[0] - origin[0]), int(at[1] - origin[1])))

    def tracer(self, start, end, progress):
        """A shot's streak flying from `start` to `end`; `progress` 0 to 1."""
        if not 0 <= progress <= 1:
            return
        d = ImageDraw.Draw(self.image)
        x = start[0] + (end[0] - start[0]) * progress
        y = start[1] + (end[1] - start[1]) * progress
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = math.hypot(dx, dy) or 1
        tail = (x - dx / length * 60, y - dy / length * 60)
        d.line([tail, (x, y)], fill=(255, 230, 120, 255), width=4)

    def flash(self, at, radius, strength):
        if strength <= 0:
            return
        d = ImageDraw.Draw(self.image)
        alpha = int(255 * min(strength, 1))
        for r, colour in ((radius, (255, 200, 80)), (radius * 0.55, (255, 250, 210))):
            d.ellipse([at[0] - r, at[1] - r, at[0] + r, at[1] + r], fill=colour + (alpha,))

    def veil(self, colour, amount):
        if amount > 0:
            self.image.alpha_composite(Image.new("RGBA", self.image.size, colour[:3] + (int(255 * min(amount, 1)),)))

    def title(self, text, opacity, size=120, y=HEIGHT * 0.36):
        if opacity <= 0:
            return
        font = ImageFont.truetype(os.path.join(self.assets, "fonts", "DejaVuSans-Bold.ttf"), size)
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        box = d.textbbox((0, 0), text, font=font)
        x = (WIDTH - (box[2] - box[0])) / 2
        a = int(255 * opacity)
        d.text((x + 5, y + 6), text, font=font, fill=(20, 30, 60, a * 2 // 3))
        d.text((x, y), text, font=font, fill=(255, 244, 214, a))
        self.image.alpha_composite(layer)


HEROES = [
    # skeleton, idle, attack, cheer, place on the line (x), muzzle height above the feet
    ("Interface/Characters/character-1", "Pulemet_idle", "Pulemet_atack", "rage", 330, 120),
    ("Interface/Characters/character-2", "idle1", "attack1", "super", 235, 130),
    ("Interface/Characters/character-3", "idle", "attack", "super_attack", 140, 125),
    ("Interface/Characters/character-4", "idle_W1", "attack_W1", "super-s", 425, 125),
]


def draw_heroes(frame, cast, t, entrance=None, firing=None, cheering=None):
    """The defence line: heroes walk in one by one after `entrance`, fire from `firing`, cheer from
    `cheering` (each a (start, end) time or None). Answers the muzzles of those that fire."""
    muzzles = []
    for i, (path, idle, attack, cheer, x, muzzle) in enumerate(HEROES):
        feet = GROUND - 10 * (i % 2)
        if entrance is not None:
            arrive = entrance[0] + i * (entrance[1] - entrance[0]) / len(HEROES)
            progress = ramp(t, arrive, arrive + 1.4)
            if progress <= 0:
                continue
            x = -120 + (x + 120) * progress
        shooting = firing is not None and firing[0] + i * 0.2 <= t < firing[1]
        if cheering is not None and t >= cheering[0] + i * 0.25:
            cell = cast.cell(path, cheer, t - cheering[0], HERO_SCALE)
        elif shooting:
            cell = cast.cell(path, attack, t, HERO_SCALE)
            muzzles.append((x + 90, feet - muzzle))
        else:
            cell = cast.cell(path, idle, t + i * 0.4, HERO_SCALE)
        frame.place(cell, (x, feet))
    return muzzles


def opening_frame(assets, cast, t):
    """24 s: the field and the title (0–6 s), the heroes take the line (6–12 s), the first wave
    (12–20 s), the line holds (20–24 s)."""
    if t < 6:
        frame = Frame(assets, "Interface/background3.png", zoom=1.25 - 0.2 * ramp(t, 0, 6), pan=0.6)
        frame.title(TITLE, ramp(t, 1, 2.5) * (1 - ramp(t, 4.5, 5.8)))
        frame.veil(BLACK, 1 - ramp(t, 0, 1.5) + ramp(t, 5.6, 6.0))
        return frame.image
    frame = Frame(assets, "Interface/background1.png", zoom=1.08, pan=ramp(t, 6, 24) * 0.4)
    muzzles = draw_heroes(frame, cast, t, entrance=(6.3, 10.5), firing=(13.0, 19.6))
    wave = [("Interface/Enemies/enemy-1", 1180, 14.6), ("Interface/Enemies/enemy-2", 1040, 16.2),
            ("Interface/Enemies/enemy-4", 1130, 17.4), ("Interface/Enemies/enemy-12", 960, 18.6)]
    targets = []
    for k, (path, stop, falls) in enumerate(wave):
        start = 11.5 + k * 0.9
        if t < start:
            continue
        x = WIDTH + 200 - (WIDTH + 200 - stop) * ramp(t, start, start + 3.2)
        feet = GROUND + 12 - 14 * (k % 2)
        if t < falls:
            frame.place(cast.cell(path, "walk", t - start, 0.42), (x, feet))
            targets.append((x - 40, feet - 110))
        else:
            fade = 1 - ramp(t, falls + 1.2, falls + 2.2)
            if fade > 0:
                frame.place(cast.cell(path, "death", t - falls, 0.42, loop=False), (x, feet), opacity=fade)
            frame.flash((x - 40, feet - 120), 40, 1 - (t - falls) / 0.3)
    for m, muzzle in enumerate(muzzles):
        frame.flash(muzzle, 14, 1.0 if int(t * 12 + m) % 3 == 0 else 0.0)
        if targets:
            target = targets[m % len(targets)]
            frame.tracer(muzzle, target, (t * 2.5 + m * 0.3) % 1.0)
    frame.title(TITLE, ramp(t, 21, 22.2), size=96, y=HEIGHT * 0.12)
    frame.veil(BLACK, 1 - ramp(t, 6, 6.6) + ramp(t, 22.8, 24))
    return frame.image


def closing_frame(assets, cast, t):
    """22 s: the line waits (0–3 s), the last boss marches in and strikes the ground (3–9 s), the heroes'
    fire and the blasts (9–14 s), the boss falls (14–17 s), the heroes cheer (17–22 s)."""
    boss = "Interface/Enemies/boss-3"
    stomp = 8.0 <= t < 9.0
    shake = (int(14 * math.sin(t * 60)), int(8 * math.cos(t * 47))) if stomp or 14.0 <= t < 15.2 else (0, 0)
    frame = Frame(assets, "Interface/background2.png", zoom=1.12 - 0.06 * ramp(t, 0, 14), pan=0.5, shake=shake)
    fight = (9.0, 14.4)
    muzzles = draw_heroes(frame, cast, t, firing=fight, cheering=(17.0, 22.0))
    x = WIDTH + 380 - (WIDTH + 380 - 930) * ramp(t, 3.0, 7.6)
    feet = GROUND + 40
    hit = fight[0] <= t < 14.0 and int(t * 8) % 2 == 0
    if t < 7.6:
        cell = cast.cell(boss, "walk", t, 0.5)
    elif t < 9.0:
        cell = cast.cell(boss, "attack-ground2", t - 7.6, 0.5, loop=False)
    elif t < 14.0:
        cell = cast.cell(boss, "shoot", t, 0.5, tint=(255, 255, 255, 110) if hit else None)
    else:
        cell = cast.cell(boss, "death", t - 14.0, 0.5, loop=False)
    frame.place(cell, (x, feet + 40 * ramp(t, 15.2, 17.0)), opacity=1 - ramp(t, 16.0, 17.5))
    for m, muzzle in enumerate(muzzles):
        frame.flash(muzzle, 14, 1.0 if int(t * 12 + m) % 3 == 0 else 0.0)
        frame.tracer(muzzle, (x - 60 + 25 * m, feet - 230 + 30 * m), (t * 2.2 + m * 0.27) % 1.0)
    blasts = [9.8, 10.9, 11.6, 12.5, 13.2, 13.8, 14.1, 14.5, 14.9]
    for b, at in enumerate(blasts):
        if at <= t < at + 0.7:
            place = (x - 120 + 95 * (b % 3), feet - 120 - 110 * ((b * 2) % 3))
            frame.place(cast.cell("Interface/Weapons/Boom", "bang-1", t - at, 2.2, loop=False), place)
    frame.veil((255, 255, 240, 255), 0.8 * (1 - ramp(t, 14.0, 14.6)) if t >= 14.0 else 0)
    frame.title(TITLE, ramp(t, 18.5, 19.8), size=96, y=HEIGHT * 0.12)
    frame.veil(BLACK, 1 - ramp(t, 0, 1.2) + ramp(t, 20.8, 22))
    return frame.image


# (file, seconds, picture of a moment, sound: [(sound, starts at, fades in, fades out at, ends at)])
VIDEOS = {
    "1": ("Videos/1.mp4", 24.0, opening_frame,
          [("ostr-menu.mp3", 0.0, 1.5, 22.5, 24.0),
           ("shot_pulemet.mp3", 13.0, 0, None, None), ("shot_ak47.mp3", 14.0, 0, None, None),
           ("shot_pulemet.mp3", 15.6, 0, None, None), ("shot_rocket.mp3", 16.8, 0, None, None),
           ("shot_ak47.mp3", 18.1, 0, None, None)]),
    "2": ("Videos/2.mp4", 22.0, closing_frame,
          [("ostr-battle.mp3", 0.0, 1.0, 13.0, 14.5),
           ("boom.mp3", 9.8, 0, None, None), ("boom.mp3", 11.6, 0, None, None),
           ("boom.mp3", 13.2, 0, None, None), ("boss-3_death.mp3", 14.0, 0, None, None),
           ("ostr-win.mp3", 17.0, 0, None, None)]),
}


def sound_filter(sounds, seconds):
    """ffmpeg's filter graph mixing the sounds (inputs 1 …) into [mix], `seconds` long."""
    parts = []
    for i, (_, start, fade_in, fade_out, end) in enumerate(sounds, start=1):
        chain = "aformat=sample_rates=44100:channel_layouts=stereo"
        if end is not None:
            chain += ",atrim=0:%g" % (end - start)
        if fade_in:
            chain += ",afade=t=in:d=%g" % fade_in
        if fade_out is not None:
            chain += ",afade=t=out:st=%g:d=%g" % (fade_out - start, end - fade_out)
        delay = int(round(start * 1000))
        chain += ",adelay=%d|%d" % (delay, delay)
        parts.append("[%d:a]%s[s%d]" % (i, chain, i))
    inputs = "".join("[s%d]" % i for i in range(1, len(sounds) + 1))
    parts.append("%samix=inputs=%d:normalize=0:duration=longest,atrim=0:%g[mix]" % (inputs, len(sounds), seconds))
    return ";".join(parts)


def encode(assets, key):
    file, seconds, picture, sounds = VIDEOS[key]
    out = os.path.join(assets, file)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
               "-s", "%dx%d" % (WIDTH, HEIGHT), "-r", str(FPS), "-i", "-"]
    for name, *_ in sounds:
        command += ["-i", os.path.join(assets, "Sounds", name)]
    command += ["-filter_complex", sound_filter(sounds, seconds), "-map", "0:v", "-map", "[mix]",
                "-c:v", "libx264", "-preset", "slow", "-crf", "26", "-pix_fmt", "yuv420p", "-threads", "1",
                "-c:a", "aac", "-b:a", "96k", "-ar", "44100",
                "-flags", "+bitexact", "-fflags", "+bitexact", "-map_metadata", "-1",
                "-movflags", "+faststart", "-t", "%g" % seconds, out]
    encoder = subprocess.Popen(command, stdin=subprocess.PIPE)
    cast = Cast(assets)
    frames = int(round(seconds * FPS))
    for n in range(frames):
        encoder.stdin.write(picture(assets, cast, n / FPS).convert("RGB").tobytes())
        if n % FPS == 0:
            print("\r%s: %d of %d s" % (file, n // FPS, int(seconds)), end="", flush=True)
    encoder.stdin.close()
    if encoder.wait() != 0:
        sys.exit("ffmpeg failed on " + file)
    print("\r%s: %d s, %d bytes" % (file, int(seconds), os.path.getsize(out)))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(REPO, "assets"), help="the asset root")
    parser.add_argument("--only", choices=sorted(VIDEOS), help="make one of the two")
    parser.add_argument("--still", nargs=2, metavar=("SECONDS", "OUT"), help="write one frame as a PNG")
    args = parser.parse_args(argv)
    made = sorted(file for file, *_ in VIDEOS.values())
    if made != sorted(asset_names.video_names()):
        sys.exit("the videos made here are not the ones tools/video/video-names.txt lists")
    keys = [args.only] if args.only else sorted(VIDEOS)
    if args.still:
        _, _, picture, _ = VIDEOS[keys[0]]
        picture(args.assets, Cast(args.assets), float(args.still[0])).save(args.still[1])
        return 0
    for key in keys:
        encode(args.assets, key)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
