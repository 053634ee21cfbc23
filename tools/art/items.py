"""Objects: currency and gift icons, packs, weapons, hero portraits and super attacks, shop items,
the title and the language plates. Flat fills with one highlight, outlined in ink."""

import math
import random

from PIL import ImageChops

from draw import HERO, P, Canvas, mixc, rgba, shade, star_points

INK = rgba(P["ink"])


# --- small icons, drawn into a canvas at a centre and a radius-like size --------------------------

def coin(c, cx, cy, r, face=True):
    c.circle(cx, cy + r * 0.12, r, INK)
    c.circle(cx, cy + r * 0.12, r * 0.88, rgba(P["gold2"]))
    c.circle(cx, cy, r, INK)
    c.circle(cx, cy, r * 0.88, rgba(P["gold"]))
    c.circle(cx, cy, r * 0.62, rgba(P["gold2"]))
    c.circle(cx, cy, r * 0.54, rgba(P["gold"]))
    if face:
        c.poly(star_points(cx, cy, r * 0.38, r * 0.16), rgba(P["gold2"]))
    c.arc(cx, cy, r * 0.74, 200, 250, rgba(P["cream"]), r * 0.1)


def gem(c, cx, cy, r, col=P["cyan"], dark=P["cyan2"]):
    top = [(cx - r, cy - r * 0.25), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8),
           (cx + r, cy - r * 0.25), (cx, cy + r)]
    c.poly(top, rgba(col), INK, r * 0.12)
    c.poly([(cx - r, cy - r * 0.25), (cx + r, cy - r * 0.25), (cx, cy + r)], rgba(dark))
    c.poly([(cx - r * 0.45, cy - r * 0.25), (cx + r * 0.45, cy - r * 0.25), (cx, cy + r)],
           rgba(shade(col, 0.9)))
    c.poly([(cx - r * 0.5, cy - r * 0.8), (cx - r * 0.2, cy - r * 0.25), (cx - r, cy - r * 0.25)],
           rgba(shade(col, 1.35)))
    c.poly(top, None, INK, r * 0.12)


def bolt(c, cx, cy, r, col=P["gold"]):
    pts = [(cx + r * 0.3, cy - r), (cx - r * 0.75, cy + r * 0.15), (cx - r * 0.05, cy + r * 0.15),
           (cx - r * 0.3, cy + r), (cx + r * 0.78, cy - r * 0.22), (cx + r * 0.08, cy - r * 0.22)]
    c.poly(pts, rgba(col), INK, r * 0.14)
    c.poly([(cx + r * 0.2, cy - r * 0.78), (cx - r * 0.52, cy + r * 0.05), (cx - r * 0.22, cy + r * 0.05)],
           rgba(shade(col, 1.4)))


def heart(c, cx, cy, r, col=P["red"]):
    pts = []
    for i in range(60):
        t = math.tau * i / 60
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * r / 17, cy - y * r / 17))
    c.poly(pts, rgba(col), INK, r * 0.12)
    c.circle(cx - r * 0.42, cy - r * 0.38, r * 0.17, rgba(shade(col, 1.5)))


def drop(c, cx, cy, r, col=P["cyan"]):
    pts = [(cx + r * math.cos(a) * 0.8, cy + r * 0.25 + r * math.sin(a) * 0.75)
           for a in [math.radians(d) for d in range(-30, 211, 10)]]
    pts.append((cx, cy - r))
    c.poly(pts, rgba(col), INK, r * 0.12)
    c.circle(cx - r * 0.28, cy + r * 0.1, r * 0.16, rgba(P["white"]))


def star(c, cx, cy, r, col=P["gold"], empty=False):
    pts = star_points(cx, cy + r * 0.06, r, r * 0.48)
    c.poly(pts, rgba(P["slate2"] if empty else col), INK, r * 0.13)
    if not empty:
        c.poly(star_points(cx, cy + r * 0.06, r * 0.62, r * 0.3), rgba(shade(col, 1.25)))


def lock(c, cx, cy, r):
    c.arc(cx, cy - r * 0.25, r * 0.45, 180, 360, INK, r * 0.34)
    c.arc(cx, cy - r * 0.25, r * 0.45, 180, 360, rgba(P["grey"]), r * 0.16)
    c.rect(cx - r * 0.7, cy - r * 0.3, cx + r * 0.7, cy + r * 0.8, rgba(P["gold"]), r=r * 0.15,
           outline=INK, width=r * 0.12)
    c.circle(cx, cy + r * 0.2, r * 0.14, INK)
    c.rect(cx - r * 0.05, cy + r * 0.2, cx + r * 0.05, cy + r * 0.5, INK)


def check(c, cx, cy, r, col=P["green"]):
    pts = [(cx - r * 0.75, cy), (cx - r * 0.2, cy + r * 0.55), (cx + r * 0.8, cy - r * 0.6)]
    c.line(pts, INK, r * 0.5)
    c.line(pts, rgba(col), r * 0.3)


def plus(c, cx, cy, r, col=P["green"]):
    c.circle(cx, cy, r, INK)
    c.circle(cx, cy, r * 0.86, rgba(col))
    c.rect(cx - r * 0.5, cy - r * 0.14, cx + r * 0.5, cy + r * 0.14, rgba(P["white"]), r=r * 0.08)
    c.rect(cx - r * 0.14, cy - r * 0.5, cx + r * 0.14, cy + r * 0.5, rgba(P["white"]), r=r * 0.08)


# --- currency packs and daily gifts ---------------------------------------------------------------

GOLD_PILES = {1: [(150, 150, 52)],
              2: [(100, 165, 46), (200, 165, 46), (150, 120, 50)],
              3: [(70, 175, 40), (230, 175, 40), (150, 175, 44), (110, 125, 42), (190, 125, 42),
                  (150, 80, 46)]}
GEM_PILES = {1: [(150, 130, 62)],
             2: [(105, 145, 50), (195, 145, 50), (150, 100, 54)],
             3: [(70, 160, 44), (230, 160, 44), (150, 160, 48), (110, 105, 46), (190, 105, 46),
                 (150, 60, 44)]}


def pack(piece, piles):
    """A purchase pack, 300 x 240: a pile of coins or gems on a shadow; the biggest one sparkles."""
    c = Canvas(300, 240)
    c.ellipse(40, 195, 260, 228, rgba(P["ink"], 60))
    for x, y, r in piles:
        piece(c, x, y, r)
    if len(piles) > 3:
        c.poly(star_points(250, 50, 26, 10), rgba(P["cream"]))
    return c.image()


def gold_pack(n):
    return pack(coin, GOLD_PILES[n])


def money_pack(n):
    return pack(gem, GEM_PILES[n])


def daily(n):
    c = Canvas(200, 200)
    c.circle(100, 100, 92, rgba(P["slate2"]))
    c.circle(100, 100, 80, rgba(P["slate3"]))
    if n == 1:  # energy without limit
        bolt(c, 92, 96, 58)
        c.text(150, 150, "∞", 56, rgba(P["white"]), stroke=5, stroke_fill=INK)
    elif n == 2:  # gold
        coin(c, 78, 112, 40)
        coin(c, 124, 88, 40)
    elif n == 3:  # super-attack gift
        c.poly(star_points(100, 100, 80, 38, 8), rgba(P["orange"]))
        star(c, 100, 100, 50, P["gold"])
    elif n == 4:  # gold doubling
        coin(c, 84, 96, 46)
        c.text(140, 146, "x2", 50, rgba(P["white"]), stroke=5, stroke_fill=INK)
    else:  # damage bonus
        sword(c, 100, 100, 80, -45)
        c.text(148, 60, "+", 64, rgba(P["gold"]), stroke=5, stroke_fill=INK)
    return c.image()


# --- weapons ---------------------------------------------------------------------------------------

def sword(c, cx, cy, r, angle=-45, blade=P["snow"]):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux

    def at(t, s):
        return (cx + ux * t * r + px * s * r, cy + uy * t * r + py * s * r)
    c.poly([at(-0.35, -0.1), at(0.8, -0.1), at(1.0, 0), at(0.8, 0.1), at(-0.35, 0.1)], rgba(blade),
           INK, r * 0.06)
    c.line([at(-0.3, 0), at(0.85, 0)], rgba(P["snow2"]), r * 0.03)
    c.line([at(-0.38, -0.3), at(-0.38, 0.3)], INK, r * 0.14)
    c.line([at(-0.38, -0.28), at(-0.38, 0.28)], rgba(P["gold"]), r * 0.08)
    c.line([at(-0.45, 0), at(-0.85, 0)], INK, r * 0.14)
    c.line([at(-0.47, 0), at(-0.83, 0)], rgba(P["wood"]), r * 0.08)


def rifle(c, cx, cy, r, body=P["rock3"], wood=P["wood"]):
    c.rect(cx - r, cy - r * 0.12, cx + r * 0.6, cy + r * 0.12, rgba(body), outline=INK, width=r * 0.05)
    c.rect(cx + r * 0.55, cy - r * 0.05, cx + r * 1.05, cy + r * 0.04, rgba(body), outline=INK,
           width=r * 0.04)
    c.poly([(cx - r * 0.1, cy + r * 0.1), (cx + r * 0.15, cy + r * 0.1), (cx + r * 0.05, cy + r * 0.6),
            (cx - r * 0.15, cy + r * 0.55)], rgba(body), INK, r * 0.05)
    c.poly([(cx - r, cy - r * 0.1), (cx - r * 1.05, cy + r * 0.45), (cx - r * 0.7, cy + r * 0.45),
            (cx - r * 0.55, cy + r * 0.1)], rgba(wood), INK, r * 0.05)
    c.poly([(cx + r * 0.25, cy + r * 0.1), (cx + r * 0.42, cy + r * 0.1), (cx + r * 0.45, cy + r * 0.4),
            (cx + r * 0.3, cy + r * 0.4)], rgba(wood), INK, r * 0.05)


def flamethrower(c, cx, cy, r):
    c.rect(cx - r * 0.9, cy - r * 0.35, cx - r * 0.2, cy + r * 0.35, rgba(P["red"]), r=r * 0.3,
           outline=INK, width=r * 0.06)
    c.rect(cx - r * 0.3, cy - r * 0.1, cx + r * 0.8, cy + r * 0.1, rgba(P["rock2"]), outline=INK,
           width=r * 0.05)
    fireball(c, cx + r * 1.0, cy, r * 0.3)


def fireball(c, cx, cy, r):
    c.circle(cx, cy, r, rgba(P["orange"]))
    c.circle(cx - r * 0.1, cy, r * 0.65, rgba(P["gold"]))
    c.circle(cx - r * 0.15, cy, r * 0.3, rgba(P["cream"]))


def rock(c, cx, cy, r, rng, col=P["rock"]):
    pts = [(cx + r * math.cos(a) * rng.uniform(0.75, 1.0), cy + r * math.sin(a) * rng.uniform(0.7, 0.95))
           for a in [math.tau * i / 9 + rng.uniform(-0.15, 0.15) for i in range(9)]]
    c.poly(pts, rgba(col), INK, r * 0.12)
    c.poly([pts[5], pts[6], pts[7], (cx, cy - r * 0.1)], rgba(shade(col, 1.18)))
    c.poly([pts[1], pts[2], pts[3], (cx, cy + r * 0.1)], rgba(shade(col, 0.8)))


def rocket(c, cx, cy, r):
    c.rect(cx - r * 0.8, cy - r * 0.2, cx + r * 0.5, cy + r * 0.2, rgba(P["snow2"]), outline=INK,
           width=r * 0.05)
    c.poly([(cx + r * 0.5, cy - r * 0.2), (cx + r, cy), (cx + r * 0.5, cy + r * 0.2)], rgba(P["red"]),
           INK, r * 0.05)
    c.poly([(cx - r * 0.8, cy - r * 0.2), (cx - r * 1.0, cy - r * 0.45), (cx - r * 0.5, cy - r * 0.2)],
           rgba(P["red"]), INK, r * 0.05)
    c.poly([(cx - r * 0.8, cy + r * 0.2), (cx - r * 1.0, cy + r * 0.45), (cx - r * 0.5, cy + r * 0.2)],
           rgba(P["red"]), INK, r * 0.05)


def stone_sprite(n):
    c = Canvas(96, 96)
    rock(c, 48, 50, 40 - n * 4, random.Random(40 + n), [P["rock"], mixc(P["rock"], P["earth"], 0.4),
                                                         P["rock2"]][n - 1])
    return c.image()


def fire_sprite():
    """Drawn for additive blending: a bright head on the left, a tail to the anchor on the right."""
    c = Canvas(256, 128)

    def glow(g):
        g.ellipse(10, 14, 150, 114, rgba(P["orange"], 200))
        g.poly([(80, 20), (250, 64), (80, 108)], rgba(P["orange2"], 160))
    c.blur_layer(glow, 10)
    c.ellipse(26, 28, 130, 100, rgba(P["orange"]))
    c.poly([(80, 34), (236, 64), (80, 94)], rgba(P["orange"]))
    c.ellipse(36, 40, 112, 88, rgba(P["gold"]))
    c.poly([(80, 46), (200, 64), (80, 82)], rgba(P["gold"]))
    c.ellipse(46, 50, 90, 78, rgba(P["cream"]))
    return c.image()


def shoot_line():
    """The tracer: a hot core, brightest at its head (left), fading toward the anchor (right)."""
    c = Canvas(256, 16)
    for i in range(16):
        x0 = i * 16
        a = int(255 * (1 - i / 16) ** 0.7)
        c.rect(x0, 3, x0 + 17, 13, rgba(P["gold"], max(a, 20)))
        c.rect(x0, 6, x0 + 17, 10, rgba(P["cream"], max(a, 30)))
    c.ellipse(0, 2, 24, 14, rgba(P["cream"]))
    return c.image()


# --- heroes ----------------------------------------------------------------------------------------

def shield_emblem(c, cx, cy, r, hero):
    col = HERO[hero]
    pts = [(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy),
           (cx, cy + r), (cx - r * 0.8, cy)]
    c.poly(pts, rgba(col["main"]), INK, r * 0.1)
    c.poly([(cx, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy), (cx, cy + r)],
           rgba(col["dark"]))
    c.poly(pts, None, INK, r * 0.1)
    sa_symbol(c, cx, cy - r * 0.05, r * 0.5, hero)


def sa_symbol(c, cx, cy, r, hero):
    """The sign of each hero's super attack: bullets, a crack, blades, a heart."""
    if hero == 1:
        for k in (-1, 0, 1):
            x = cx + k * r * 0.55
            c.rect(x - r * 0.16, cy - r * 0.5, x + r * 0.16, cy + r * 0.7, rgba(P["gold"]), r=r * 0.15,
                   outline=INK, width=r * 0.08)
            c.rect(x - r * 0.18, cy + r * 0.35, x + r * 0.18, cy + r * 0.7, rgba(P["gold2"]),
                   outline=INK, width=r * 0.08)
    elif hero == 2:
        pts = [(cx - r * 0.2, cy - r), (cx + r * 0.25, cy - r * 0.3), (cx - r * 0.15, cy + r * 0.05),
               (cx + r * 0.3, cy + r)]
        c.line(pts, INK, r * 0.42)
        c.line(pts, rgba(P["gold"]), r * 0.22)
    elif hero == 3:
        sword(c, cx, cy, r, -55)
        sword(c, cx, cy, r, -125)
    else:
        heart(c, cx, cy, r * 0.85)


def portrait(hero):
    """The hero for the information popup: head and shoulders in a round frame, 420 x 420."""
    col = HERO[hero]
    c = Canvas(420, 420)
    c.circle(210, 210, 190, rgba(mixc(col["main"], P["cream"], 0.65)))
    c.pieslice(210, 210, 190, 200, 340, rgba(mixc(col["main"], P["cream"], 0.5)))
    skin = P["skin"] if hero != 2 else P["skin2"]
    # shoulders
    broad = 1.25 if hero == 2 else 1.0
    c.ellipse(210 - 150 * broad, 300, 210 + 150 * broad, 520, rgba(col["main"]), INK, 8)
    c.ellipse(210 - 120 * broad, 330, 210 + 120 * broad, 520, rgba(col["dark"]))
    # neck and head
    c.rect(182, 250, 238, 320, rgba(shade(skin, 0.9)), outline=INK, width=6)
    c.ellipse(130, 110, 290, 290, rgba(skin), INK, 8)
    # eyes and mouth
    for x in (178, 242):
        c.ellipse(x - 11, 190, x + 11, 214, INK)
        c.circle(x - 3, 198, 4, rgba(P["white"]))
    c.arc(210, 232, 26, 30, 150, INK, 6)
    if hero == 1:  # helmet with goggles, rifle strap
        c.pieslice(210, 180, 96, 180, 360, rgba(col["main"]))
        c.arc(210, 180, 96, 180, 360, INK, 8)
        c.rect(108, 172, 312, 196, rgba(col["dark"]), r=10, outline=INK, width=6)
        c.rect(150, 126, 270, 158, rgba(P["rock3"]), r=14, outline=INK, width=6)
        for x in (180, 240):
            c.circle(x, 142, 14, rgba(P["cyan"]))
        c.line([(120, 340), (300, 470)], rgba(P["wood2"]), 20)
    elif hero == 2:  # the swordsman: beard, steel shoulder plates, a blade over the shoulder
        sword(c, 300, 250, 150, -60)
        c.poly([(140, 220), (280, 220), (260, 300), (210, 320), (160, 300)], rgba(P["earth2"]), INK, 6)
        c.arc(210, 250, 22, 20, 160, rgba(P["cream"]), 6)
        c.pieslice(210, 170, 82, 180, 360, rgba(P["earth2"]))
        for x in (70, 350):
            c.ellipse(x - 60, 310, x + 60, 390, rgba(P["rock"]), INK, 6)
    elif hero == 3:  # hood and mask, red scarf
        c.pieslice(210, 178, 98, 180, 360, rgba(col["main"]))
        c.arc(210, 178, 98, 180, 360, INK, 8)
        c.rect(112, 160, 308, 180, rgba(col["main"]), outline=INK, width=6)
        c.rect(132, 222, 288, 292, rgba(col["dark"]), r=30, outline=INK, width=6)
        c.poly([(150, 300), (270, 300), (300, 350), (120, 350)], rgba(P["red"]), INK, 6)
        c.poly([(270, 320), (350, 300), (330, 380)], rgba(P["red"]), INK, 6)
        rock(c, 320, 330, 34, random.Random(3))
    else:  # water mage: long hair, circlet with a drop
        c.pieslice(210, 195, 104, 180, 360, rgba(P["cyan2"]))
        c.rect(110, 190, 140, 330, rgba(P["cyan2"]), r=14, outline=INK, width=6)
        c.rect(280, 190, 310, 330, rgba(P["cyan2"]), r=14, outline=INK, width=6)
        c.arc(210, 195, 104, 180, 360, INK, 8)
        c.rect(140, 150, 280, 166, rgba(P["white"]), r=8, outline=INK, width=4)
        drop(c, 210, 150, 22, P["cyan"])
    mask = Canvas(420, 420)
    mask.circle(210, 210, 192, rgba(P["white"]))
    inside = c.image()
    inside.putalpha(ImageChops.multiply(inside.getchannel("A"), mask.image().getchannel("A")))
    ring = Canvas(420, 420)
    ring.arc(210, 210, 196, 0, 360, INK, 12)
    inside.alpha_composite(ring.image())
    return inside


def sa_picture(hero):
    """The super attack for the information popup, 420 x 300."""
    col = HERO[hero]
    c = Canvas(420, 300)
    c.rect(6, 6, 414, 294, rgba(P["slate"]), r=30, outline=INK, width=6)
    rng = random.Random(60 + hero)
    if hero == 1:  # a storm of tracer bullets
        for i in range(9):
            y = 60 + i * 22 + rng.uniform(-8, 8)
            x = rng.uniform(60, 200)
            c.line([(x, y), (x + 160, y - 20)], rgba(P["gold"]), 8)
            c.circle(x + 160, y - 20, 8, rgba(P["cream"]))
        c.circle(70, 160, 50, rgba(P["orange"], 160))
        c.poly(star_points(70, 160, 46, 20, 8), rgba(P["gold"]))
        sa_symbol(c, 330, 150, 60, 1)
    elif hero == 2:  # the ground splits
        c.rect(6, 180, 414, 294, rgba(P["earth"]), r=0)
        c.rect(6, 180, 414, 196, rgba(P["grass2"]))
        pts = [(20, 190), (110, 230), (170, 205), (240, 260), (300, 215), (400, 250)]
        c.line(pts, INK, 26)
        c.line(pts, rgba(P["orange"]), 12)
        for i in range(6):
            rock(c, rng.uniform(40, 380), rng.uniform(70, 160), rng.uniform(14, 24), rng)
    elif hero == 3:  # clones striking
        for i, x in enumerate((110, 210, 310)):
            alpha = 255 if i == 1 else 140
            c.circle(x, 120, 34, rgba(col["main"], alpha))
            c.rect(x - 34, 150, x + 34, 250, rgba(col["main"], alpha), r=20)
            c.rect(x - 30, 112, x + 30, 130, rgba(P["red"], alpha), r=6)
        for x in (150, 260):
            sword(c, x, 150, 70, -30)
        c.arc(210, 170, 150, 200, 330, rgba(P["snow"], 180), 10)
    else:  # a healing wave
        for r, a in ((130, 60), (95, 90), (62, 140)):
            c.circle(210, 150, r, rgba(P["cyan"], a))
        heart(c, 210, 150, 54)
        for _ in range(10):
            x, y = rng.uniform(40, 380), rng.uniform(40, 260)
            c.poly(star_points(x, y, 12, 4, 4), rgba(P["white"]))
    c.rect(6, 6, 414, 294, None, r=30, outline=INK, width=6)
    return c.image()


# --- title and language plates ---------------------------------------------------------------------

TITLES = {"en": ("OSTREVAN", "HOLD THE LINE"), "ru": ("ОСТРЕВАН", "УДЕРЖИ РУБЕЖ")}
LANGUAGES = {"en": "English", "ru": "Русский"}


def title(lang):
    name, motto = TITLES[lang]
    c = Canvas(1100, 380)
    # ribbon behind the motto
    c.poly([(170, 250), (930, 250), (980, 300), (930, 350), (170, 350), (120, 300)], rgba(P["red2"]),
           INK, 8)
    c.rect(200, 250, 900, 340, rgba(P["red"]))
    c.poly([(170, 250), (930, 250), (980, 300), (930, 350), (170, 350), (120, 300)], None, INK, 8)
    c.text(550, 298, motto, 48, rgba(P["cream"]), stroke=4, stroke_fill=INK)
    size = 170
    while c.text_width(name, size) > 1040:
        size -= 4
    c.text(554, 140, name, size, INK, stroke=16, stroke_fill=INK)
    c.text(550, 132, name, size, rgba(P["gold"]), stroke=10, stroke_fill=INK)
    c.text(550, 124, name, size, rgba(shade(P["gold"], 1.3)))
    return c.image()


def language_plate(lang):
    c = Canvas(420, 140)
    c.rect(6, 6, 414, 134, rgba(P["slate2"]), r=30, outline=INK, width=6)
    c.rect(30, 34, 130, 106, INK, r=8)
    if lang == "en":  # a simplified union flag
        c.rect(36, 40, 124, 100, rgba(P["blue2"]))
        for a, b in (((36, 40), (124, 100)), ((36, 100), (124, 40))):
            c.line([a, b], rgba(P["white"]), 12, round_ends=False)
            c.line([a, b], rgba(P["red"]), 4, round_ends=False)
        c.rect(72, 40, 88, 100, rgba(P["white"]))
        c.rect(36, 62, 124, 78, rgba(P["white"]))
        c.rect(76, 40, 84, 100, rgba(P["red"]))
        c.rect(36, 66, 124, 74, rgba(P["red"]))
    else:
        for i, col in enumerate([P["white"], P["blue"], P["red"]]):
            c.rect(36, 40 + i * 20, 124, 40 + (i + 1) * 20, rgba(col))
    c.text(270, 72, LANGUAGES[lang], 46, rgba(P["white"]), stroke=4, stroke_fill=INK)
    return c.image()


# --- shop items ------------------------------------------------------------------------------------

def shop_item(name, category):
    """A 256 x 256 item picture chosen by the words of the item's name and category."""
    c = Canvas(256, 256)
    c.circle(128, 128, 118, rgba(P["slate2"]))
    c.circle(128, 128, 104, rgba(P["slate3"], 120))
    low = name.lower()
    hero_no = next((int(ch) for ch in low if ch.isdigit() and ch in "1234"), 1)
    if category == "superattack":
        shield_emblem(c, 128, 124, 90, hero_no)
    elif low.startswith("sa-"):
        star(c, 128, 128, 70, HERO[hero_no]["main"])
        c.text(186, 196, "+", 70, rgba(P["gold"]), stroke=6, stroke_fill=INK)
    elif "mine" in low:
        mine(c, 128, 140, 90)
    elif "spike" in low:
        spikes(c, 128, 150, 100)
    elif category == "helpers" or "slow" in low or "barrier" in low or "wire" in low:
        barrier(c, 128, 150, 100)
    elif "flame" in low or "fire" in low:
        flamethrower(c, 112, 128, 80)
    elif "sword" in low or "blade" in low:
        sword(c, 128, 128, 100, -45)
    elif "stone" in low or ("rock" in low and "rocket" not in low):
        rng = random.Random(name)
        rock(c, 100, 140, 50, rng)
        rock(c, 160, 110, 40, rng, mixc(P["rock"], P["earth"], 0.4))
    elif "water" in low:
        drop(c, 128, 128, 80)
    elif "rocket" in low:
        rocket(c, 128, 128, 90)
    else:
        rifle(c, 128, 120, 96)
    return c.image()


def mine(c, cx, cy, r):
    c.ellipse(cx - r, cy - r * 0.3, cx + r, cy + r * 0.45, rgba(P["rock3"]), INK, r * 0.08)
    c.ellipse(cx - r, cy - r * 0.45, cx + r, cy + r * 0.3, rgba(P["olive"]), INK, r * 0.08)
    c.ellipse(cx - r * 0.45, cy - r * 0.4, cx + r * 0.45, cy + r * 0.05, rgba(P["olive2"]))
    c.circle(cx, cy - r * 0.2, r * 0.16, rgba(P["red"]), INK, r * 0.05)
    c.circle(cx - r * 0.05, cy - r * 0.25, r * 0.05, rgba(P["cream"]))


def spikes(c, cx, cy, r):
    c.rect(cx - r, cy, cx + r, cy + r * 0.25, rgba(P["wood"]), r=r * 0.05, outline=INK, width=r * 0.06)
    for i in range(5):
        x = cx - r * 0.8 + i * r * 0.4
        c.poly([(x - r * 0.16, cy + r * 0.02), (x, cy - r * 0.6), (x + r * 0.16, cy + r * 0.02)],
               rgba(P["snow2"]), INK, r * 0.05)
        c.poly([(x, cy - r * 0.6), (x + r * 0.16, cy + r * 0.02), (x + r * 0.04, cy + r * 0.02)],
               rgba(P["grey"]))


def barrier(c, cx, cy, r):
    for x in (cx - r * 0.8, cx + r * 0.8):
        c.rect(x - r * 0.08, cy - r * 0.7, x + r * 0.08, cy + r * 0.3, rgba(P["wood"]), outline=INK,
               width=r * 0.05)
    for k in range(3):
        y = cy - r * 0.5 + k * r * 0.3
        pts = [(cx - r * 0.8 + i * r * 0.2, y + (r * 0.06 if i % 2 else -r * 0.06)) for i in range(9)]
        c.line(pts, INK, r * 0.07)
        c.line(pts, rgba(P["grey"]), r * 0.035)
        for x, yy in pts[1:-1:2]:
            c.line([(x - r * 0.05, yy - r * 0.06), (x + r * 0.05, yy + r * 0.06)], INK, r * 0.03)
    c.ellipse(cx - r, cy + r * 0.2, cx + r, cy + r * 0.45, rgba(P["ink"], 60))
