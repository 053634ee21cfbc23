"""Landscapes: the three battle places, the loading pictures, the menu backgrounds and the map.

Battle places are 1920 x 1080. The horizon sits at HORIZON (y down); everything below it is the
ground band where the enemies walk (about the lower 45 % of the picture), kept flat and light so the
cast reads well on it.
"""

import math
import random

from draw import P, Canvas, mixc, rgba, shade

W, H = 1920, 1080
HORIZON = 594


# --- layers ---------------------------------------------------------------------------------------

def bands(c, colours, y0, y1):
    """Flat horizontal bands from y0 to y1, a cheap stand-in for a gradient."""
    n = len(colours)
    for i, col in enumerate(colours):
        c.rect(0, y0 + (y1 - y0) * i / n, W, y0 + (y1 - y0) * (i + 1) / n + 1, rgba(col))


def smooth_ridge(rng, base, amp, waves=3, step=16):
    phases = [(rng.uniform(0.5, 2.5) * (k + 1), rng.uniform(0, math.tau)) for k in range(waves)]
    pts = [(0, H)]
    for x in range(0, W + step, step):
        y = base - amp * (0.6 + 0.4 * sum(math.sin(x / W * math.tau * f + p) / (k + 1)
                                          for k, (f, p) in enumerate(phases)))
        pts.append((x, y))
    pts.append((W, H))
    return pts


def peak_ridge(rng, base, low, high, count):
    """Mountains: alternating peaks and saddles, returned with the peak points for snow caps."""
    xs = sorted(rng.uniform(0, W) for _ in range(count))
    pts, peaks = [(-50, base)], []
    for i, x in enumerate(xs):
        top = base - rng.uniform(low, high)
        pts.append((x, top))
        peaks.append((x, top))
        nxt = xs[i + 1] if i + 1 < len(xs) else W + 100
        pts.append(((x + nxt) / 2, base - rng.uniform(low * 0.3, low * 0.7)))
    pts += [(W + 50, base), (W + 50, H), (-50, H)]
    return pts, peaks


def cloud(c, x, y, s, col=P["cloud"], alpha=255):
    for dx, dy, r in [(-0.9, 0.2, 0.45), (-0.35, -0.15, 0.6), (0.3, -0.05, 0.55), (0.85, 0.2, 0.4)]:
        c.circle(x + dx * s, y + dy * s, r * s, rgba(col, alpha))
    c.rect(x - 0.9 * s, y + 0.05 * s, x + 0.85 * s, y + 0.6 * s, rgba(col, alpha), r=0.25 * s)


def pine(c, x, y, h, col, trunk=P["wood2"], snow=None):
    c.rect(x - h * 0.05, y - h * 0.15, x + h * 0.05, y, rgba(trunk))
    for i in range(3):
        w = h * (0.42 - i * 0.1)
        top = y - h * (0.45 + i * 0.22)
        base = y - h * (0.12 + i * 0.22)
        c.poly([(x - w, base), (x, top), (x + w, base)], rgba(col))
        if snow:
            c.poly([(x - w * 0.35, top + (base - top) * 0.35), (x, top),
                    (x + w * 0.35, top + (base - top) * 0.35)], rgba(snow))


def round_tree(c, x, y, h, col, trunk=P["wood2"]):
    c.rect(x - h * 0.06, y - h * 0.45, x + h * 0.06, y, rgba(trunk))
    c.circle(x, y - h * 0.62, h * 0.34, rgba(col))
    c.circle(x - h * 0.1, y - h * 0.7, h * 0.18, rgba(shade(col, 1.12)))


def ground(c, top_col, base_col, lip_col, stripe_col, rng, speckle_cols, speckles=70):
    """The walking band: light flat colour, faint perspective stripes, a few pebbles, a darker lip."""
    c.rect(0, HORIZON, W, H, rgba(base_col))
    c.rect(0, HORIZON, W, HORIZON + 26, rgba(top_col))
    y = HORIZON + 60
    gap = 40
    while y < H - 60:  # dashes of furrows, longer and thicker toward the viewer
        x = rng.uniform(-300, 0)
        thick = 3 + (y - HORIZON) / 90
        while x < W:
            length = rng.uniform(200, 700) * (1 + (y - HORIZON) / 500)
            c.rect(x, y, x + length, y + thick, rgba(stripe_col, 70), r=thick / 2)
            x += length + rng.uniform(80, 400)
        y += gap
        gap *= 1.35
    for _ in range(speckles):
        x = rng.uniform(0, W)
        yy = rng.uniform(HORIZON + 40, H - 50)
        s = 3 + (yy - HORIZON) / 45 * rng.uniform(0.5, 1.2)
        c.ellipse(x - s * 1.4, yy - s * 0.6, x + s * 1.4, yy + s * 0.6, rgba(rng.choice(speckle_cols)))
    c.rect(0, H - 36, W, H, rgba(lip_col))


# --- the three battle places ----------------------------------------------------------------------

def meadow(seed=1, evening=False):
    rng = random.Random(seed)
    c = Canvas(W, H, ss=2)
    sky = [P["sky2"], mixc(P["sky2"], P["sky"], 0.5), P["sky"], mixc(P["sky"], P["cloud"], 0.4)]
    if evening:
        sky = [P["dusk2"], P["dusk"], mixc(P["dusk"], P["gold"], 0.4), mixc(P["gold"], P["cream"], 0.5)]
    bands(c, sky, 0, HORIZON)
    c.circle(1520, 170, 150, rgba(P["cream"], 70))
    c.circle(1520, 170, 95, rgba(P["cream"] if not evening else P["gold"]))
    for x, y, s in [(260, 140, 80), (700, 90, 60), (1150, 210, 70), (1800, 330, 55)]:
        cloud(c, x, y, s)
    far = mixc(P["rock"], P["sky2"] if not evening else P["dusk2"], 0.55)
    pts, peaks = peak_ridge(rng, HORIZON, 120, 280, 7)
    c.poly(pts, rgba(far))
    for x, top in peaks:
        c.poly([(x - 38, top + 44), (x, top), (x + 38, top + 44), (x + 12, top + 36), (x - 14, top + 50)],
               rgba(P["snow"] if not evening else P["cream"]))
    c.poly(smooth_ridge(rng, HORIZON, 110), rgba(mixc(P["grass3"], far, 0.35)))
    for _ in range(28):
        x = rng.uniform(0, W)
        pine(c, x, HORIZON - rng.uniform(-5, 30), rng.uniform(60, 100), mixc(P["grass3"], P["ink"], 0.25))
    c.poly(smooth_ridge(rng, HORIZON + 4, 46, waves=2), rgba(P["grass2"]))
    for x in (120, 380, 1340, 1700):
        round_tree(c, x + rng.uniform(-40, 40), HORIZON + 8, rng.uniform(110, 150), P["leaf"])
    field = mixc(P["earth"], P["sand"], 0.55)
    ground(c, P["grass"], field, mixc(P["earth2"], P["earth"], 0.5), P["earth2"], rng,
           [shade(field, 0.88), shade(field, 0.8), P["grass2"]])
    # a few grass tufts along the top of the band
    for _ in range(40):
        x = rng.uniform(0, W)
        y = HORIZON + 24 + rng.uniform(0, 20)
        c.poly([(x - 10, y), (x - 4, y - 18), (x, y), (x + 5, y - 22), (x + 10, y)], rgba(P["grass"]))
    return c.image()


def desert(seed=2):
    rng = random.Random(seed)
    c = Canvas(W, H, ss=2)
    bands(c, [(246, 178, 120), (250, 196, 134), (252, 214, 152), (252, 230, 178)], 0, HORIZON)
    c.circle(420, 210, 170, rgba(P["cream"], 60))
    c.circle(420, 210, 110, rgba((255, 238, 190)))
    for x, y, s in [(1000, 120, 60), (1600, 190, 75)]:
        cloud(c, x, y, s, (255, 236, 206))
    # mesas: flat-topped rocks in two depths
    for depth, col in ((0, mixc(P["dusk2"], P["sand"], 0.45)), (1, mixc(P["earth2"], P["red2"], 0.3))):
        x = rng.uniform(-200, 0)
        while x < W:
            w = rng.uniform(180, 420) * (1.2 if depth == 0 else 1)
            top = HORIZON - rng.uniform(140, 300) * (0.9 if depth == 0 else 0.7)
            c.poly([(x, HORIZON + 5), (x + w * 0.12, top + 20), (x + w * 0.18, top),
                    (x + w * 0.82, top), (x + w * 0.88, top + 20), (x + w, HORIZON + 5)], rgba(col))
            c.rect(x + w * 0.18, top, x + w * 0.82, top + 14, rgba(shade(col, 1.1)))
            for k in range(3):
                sx = x + w * (0.3 + 0.2 * k)
                c.rect(sx, top + 30, sx + 6, HORIZON, rgba(shade(col, 0.9)))
            x += w + rng.uniform(150, 500) * (1.6 if depth == 0 else 1.2)
    c.poly(smooth_ridge(rng, HORIZON + 6, 40, waves=2), rgba(P["sand2"]))
    for x in (200, 900, 1500):
        cx = x + rng.uniform(-60, 60)
        base = HORIZON + 10
        col = P["grass3"]
        c.rect(cx - 12, base - 120, cx + 12, base, rgba(col), r=12)
        c.rect(cx - 44, base - 88, cx - 30, base - 40, rgba(col), r=7)
        c.rect(cx - 44, base - 52, cx - 10, base - 38, rgba(col), r=7)
        c.rect(cx + 30, base - 100, cx + 44, base - 60, rgba(col), r=7)
        c.rect(cx + 10, base - 72, cx + 44, base - 58, rgba(col), r=7)
    ground(c, P["sand2"], P["sand"], P["sand2"], P["earth"], rng,
           [shade(P["sand"], 0.9), shade(P["sand"], 0.82), P["rock"]], speckles=50)
    for _ in range(14):  # ripples of sand
        x = rng.uniform(0, W)
        y = rng.uniform(HORIZON + 70, H - 80)
        w = 60 + (y - HORIZON) * 0.3
        c.arc(x, y + w, w, 250, 290, rgba(P["sand2"]), 3 + (y - HORIZON) / 120)
    return c.image()


def snowfield(seed=3):
    rng = random.Random(seed)
    c = Canvas(W, H, ss=2)
    bands(c, [(150, 170, 220), (170, 190, 232), (192, 210, 240), (214, 228, 246)], 0, HORIZON)
    for _ in range(40):
        c.circle(rng.uniform(0, W), rng.uniform(0, 300), rng.uniform(1.5, 3), rgba(P["white"], 200))
    c.circle(1600, 120, 100, rgba(P["snow"], 60))
    c.circle(1600, 120, 66, rgba(P["snow"]))
    pts, peaks = peak_ridge(rng, HORIZON, 200, 380, 6)
    c.poly(pts, rgba(P["snow2"]))
    for x, top in peaks:  # shadow side of each peak
        c.poly([(x, top), (x + 130, top + 260), (x + 20, top + 260)], rgba(mixc(P["snow2"], P["ice"], 0.6)))
    c.poly(smooth_ridge(rng, HORIZON, 120), rgba(mixc(P["ice"], P["slate3"], 0.35)))
    for _ in range(34):
        pine(c, rng.uniform(0, W), HORIZON - rng.uniform(0, 40), rng.uniform(70, 120),
             mixc(P["grass3"], P["slate"], 0.55), snow=P["snow"])
    c.poly(smooth_ridge(rng, HORIZON + 6, 34, waves=2), rgba(P["snow"]))
    ground(c, P["white"], P["snow"], P["snow2"], P["ice"], rng,
           [P["snow2"], mixc(P["snow2"], P["ice"], 0.5), P["rock"]], speckles=45)
    for _ in range(8):  # rocks with caps of snow
        x = rng.uniform(0, W)
        y = rng.uniform(HORIZON + 60, H - 90)
        s = 8 + (y - HORIZON) / 20
        c.poly([(x - s * 1.6, y + s * 0.4), (x - s, y - s * 0.7), (x + s * 0.2, y - s),
                (x + s * 1.5, y - s * 0.2), (x + s * 1.7, y + s * 0.4)], rgba(P["rock"]))
        c.poly([(x - s, y - s * 0.7), (x + s * 0.2, y - s), (x + s * 1.5, y - s * 0.2),
                (x + s * 0.4, y - s * 0.45)], rgba(P["white"]))
    return c.image()


# --- loading pictures -----------------------------------------------------------------------------

def robot_silhouette(c, x, y, s, col):
    """A marching robot, feet at (x, y), about 2.4 s tall."""
    c.rect(x - 0.35 * s, y - 0.9 * s, x - 0.1 * s, y, rgba(col))
    c.rect(x + 0.1 * s, y - 0.9 * s, x + 0.35 * s, y, rgba(col))
    c.rect(x - 0.55 * s, y - 1.8 * s, x + 0.55 * s, y - 0.85 * s, rgba(col), r=0.12 * s)
    c.rect(x - 0.3 * s, y - 2.35 * s, x + 0.3 * s, y - 1.85 * s, rgba(col), r=0.1 * s)
    c.rect(x - 0.8 * s, y - 1.7 * s, x - 0.58 * s, y - 1.0 * s, rgba(col), r=0.1 * s)
    c.rect(x + 0.58 * s, y - 1.7 * s, x + 1.3 * s, y - 1.5 * s, rgba(col), r=0.06 * s)


def hero_silhouette(c, x, y, s, col, kind):
    """A hero standing, feet at (x, y): helmet and rifle, big and broad, hood and sword, staff."""
    c.rect(x - 0.3 * s, y - 0.9 * s, x - 0.05 * s, y, rgba(col))
    c.rect(x + 0.05 * s, y - 0.9 * s, x + 0.3 * s, y, rgba(col))
    broad = 1.3 if kind == 2 else 1.0
    c.rect(x - 0.42 * s * broad, y - 1.75 * s, x + 0.42 * s * broad, y - 0.85 * s, rgba(col), r=0.15 * s)
    c.circle(x, y - 2.0 * s, 0.28 * s, rgba(col))
    if kind == 1:
        c.ellipse(x - 0.36 * s, y - 2.32 * s, x + 0.36 * s, y - 1.95 * s, rgba(col))
        c.rect(x + 0.2 * s, y - 1.45 * s, x + 1.2 * s, y - 1.3 * s, rgba(col))
    elif kind == 3:
        c.poly([(x - 0.3 * s, y - 2.0 * s), (x, y - 2.45 * s), (x + 0.3 * s, y - 2.0 * s)], rgba(col))
        c.line([(x + 0.3 * s, y - 1.3 * s), (x + 1.1 * s, y - 2.4 * s)], rgba(col), 0.08 * s)
    elif kind == 4:
        c.line([(x + 0.55 * s, y), (x + 0.55 * s, y - 2.6 * s)], rgba(col), 0.08 * s)
        c.circle(x + 0.55 * s, y - 2.7 * s, 0.18 * s, rgba(col))
    else:
        c.circle(x - 0.55 * s, y - 1.6 * s, 0.22 * s, rgba(col))
        c.circle(x + 0.55 * s, y - 1.6 * s, 0.22 * s, rgba(col))


def dark_foot(c):
    """A calm dark band at the bottom for the loader's hint text and progress bar."""
    c.rect(0, H - 250, W, H, rgba(P["ink"], 150))


def loading(n):
    if n == 1:  # dawn over the defence line
        img = meadow(seed=11, evening=True)
        c = Canvas(W, H, ss=2)
        for i, k in enumerate((1, 2, 3, 4)):
            hero_silhouette(c, 380 + i * 190, 930, 120, P["ink"], k)
        c.rect(260, 930, 1160, 960, rgba(P["ink"]))
        dark_foot(c)
    elif n == 2:  # the robot column on the ridge
        img = desert(seed=12)
        c = Canvas(W, H, ss=2)
        c.rect(0, 0, W, H, rgba(P["dusk2"], 90))
        for i in range(9):
            robot_silhouette(c, 300 + i * 170, 600 + (i % 2) * 14, 70 + (i % 3) * 8, P["ink2"])
        dark_foot(c)
    elif n == 3:  # a boss in the snow
        img = snowfield(seed=13)
        c = Canvas(W, H, ss=2)
        c.rect(0, 0, W, H, rgba(P["slate"], 90))
        robot_silhouette(c, 1180, 930, 300, P["ink"])
        c.circle(1180, 930 - 2.1 * 300, 24, rgba(P["red"]))
        c.circle(1180, 930 - 2.1 * 300, 44, rgba(P["red"], 80))
        for i, k in enumerate((1, 3)):
            hero_silhouette(c, 360 + i * 200, 930, 110, P["ink"], k)
        dark_foot(c)
    else:  # night camp with four shields
        c = Canvas(W, H, ss=2, bg=P["night"])
        rng = random.Random(14)
        for _ in range(120):
            c.circle(rng.uniform(0, W), rng.uniform(0, 560), rng.uniform(1.5, 3.5), rgba(P["cream"], 210))
        c.circle(1550, 170, 80, rgba(P["cream"]))
        c.poly(smooth_ridge(rng, HORIZON + 40, 160), rgba(mixc(P["night"], P["slate3"], 0.4)))
        c.rect(0, HORIZON + 40, W, H, rgba(mixc(P["night"], P["slate"], 0.6)))
        from items import shield_emblem
        for i in range(4):
            shield_emblem(c, 450 + i * 340, 520, 160, i + 1)
        c.circle(960, 800, 160, rgba(P["orange"], 50))
        c.circle(960, 800, 100, rgba(P["orange"], 70))
        c.poly([(880, 820), (960, 640), (1040, 820)], rgba(P["orange"]))
        c.poly([(920, 820), (960, 710), (1000, 820)], rgba(P["gold"]))
        c.line([(850, 830), (1070, 810)], rgba(P["wood2"]), 22)
        c.line([(850, 810), (1070, 830)], rgba(P["wood"]), 22)
        dark_foot(c)
        return c.image()
    img = img.copy()
    img.alpha_composite(c.image())
    return img


# --- menu backgrounds -----------------------------------------------------------------------------

def splash():
    c = Canvas(W, H, ss=2, bg=P["slate"])
    for i in range(24):
        a0, a1 = i * 15, i * 15 + 7.5
        c.pieslice(W / 2, H / 2, 1400, a0, a1, rgba(P["slate2"]))
    c.circle(W / 2, H / 2, 380, rgba(P["slate3"], 90))
    return c.image()


def menu_background():
    img = meadow(seed=21, evening=True).copy()
    c = Canvas(W, H, ss=2)
    # a fortress on the hill behind the title
    col = mixc(P["ink2"], P["dusk2"], 0.25)
    c.rect(1180, 360, 1700, 600, rgba(col))
    for x in range(1180, 1700, 52):
        c.rect(x, 332, x + 30, 362, rgba(col))
    for x in (1160, 1640):
        c.rect(x, 250, x + 80, 600, rgba(col))
        c.poly([(x - 12, 252), (x + 40, 180), (x + 92, 252)], rgba(P["red2"]))
    c.rect(1400, 470, 1480, 600, rgba(P["ink"]), r=30)
    c.line([(1440, 240), (1440, 330)], rgba(P["ink"]), 6)
    c.poly([(1443, 240), (1520, 262), (1443, 284)], rgba(P["red"]))
    img.alpha_composite(c.image())
    return img


def shop_background():
    c = Canvas(W, H, ss=2, bg=mixc(P["wood2"], P["ink"], 0.35))
    for x in range(0, W, 160):  # planks of the armoury wall
        c.rect(x, 0, x + 154, H, rgba(mixc(P["wood2"], P["wood"], 0.35)))
        c.circle(x + 20, 60, 6, rgba(P["wood2"]))
        c.circle(x + 20, H - 60, 6, rgba(P["wood2"]))
    for y in (300, 640):  # shelves
        c.rect(0, y, W, y + 26, rgba(P["wood2"]))
        c.rect(0, y + 26, W, y + 40, rgba(P["ink"], 80))
    c.rect(0, 900, W, H, rgba(mixc(P["wood2"], P["ink"], 0.5)))
    c.rect(0, 0, W, H, rgba(P["ink"], 60))
    return c.image()


# --- the level map --------------------------------------------------------------------------------

CHAPTERS = {  # base, shade, features; one chapter of the campaign map each
    1: (P["grass"], P["grass2"], "trees"),
    2: (mixc(P["grass2"], P["olive"], 0.5), P["grass3"], "forest"),
    3: (P["sand"], P["sand2"], "dunes"),
    4: (P["snow"], P["snow2"], "peaks"),
}


def map_chapter(n):
    """One screen of the campaign map, seen from above. It tiles horizontally: whatever crosses the
    left or right edge is drawn again on the other side, so copies can stand side by side."""
    base, dark, kind = CHAPTERS[n]
    rng = random.Random(100 + n)
    c = Canvas(W, H, ss=2, bg=base)

    def wrapped(draw, x, reach):
        for dx in (0, -W, W):
            if -reach < x + dx < W + reach:
                draw(x + dx)

    for _ in range(16):  # soft patches of the same ground
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(80, 220)
        wrapped(lambda xx: c.ellipse(xx - r * 1.4, y - r, xx + r * 1.4, y + r, rgba(shade(base, 0.95))),
                x, r * 1.4)
    # a river winding from top to bottom, kept away from the edges
    x = rng.uniform(700, 1200)
    pts = []
    for y in range(-40, H + 80, 60):
        x = min(1500, max(420, x + rng.uniform(-70, 70)))
        pts.append((x, y))
    c.line(pts, rgba(shade(P["cyan"], 0.8)), 70)
    c.line(pts, rgba(P["cyan"]), 50)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(30, H - 30)
        s = rng.uniform(0.7, 1.3)
        if min(abs(x - px) for px, py in pts if abs(py - y) < 80) < 70 * s:
            continue  # nothing stands in the river
        if kind in ("trees", "forest"):
            col = P["leaf"] if kind == "trees" else P["grass3"]

            def tree(xx, s=s, y=y, col=col):
                c.ellipse(xx - 30 * s, y + 18 * s, xx + 30 * s, y + 32 * s, rgba(P["ink"], 40))
                c.circle(xx, y, 28 * s, rgba(col))
                c.circle(xx - 8 * s, y - 8 * s, 14 * s, rgba(shade(col, 1.15)))
            wrapped(tree, x, 40 * s)
        elif kind == "dunes":
            wrapped(lambda xx, s=s, y=y: c.arc(xx, y + 40 * s, 50 * s, 220, 320, rgba(dark), 6), x, 50 * s)
        else:
            def peak(xx, s=s, y=y):
                c.poly([(xx - 50 * s, y + 30 * s), (xx, y - 50 * s), (xx + 50 * s, y + 30 * s)], rgba(P["rock"]))
                c.poly([(xx - 18 * s, y - 20 * s), (xx, y - 50 * s), (xx + 18 * s, y - 20 * s)],
                       rgba(P["white"]))
            wrapped(peak, x, 50 * s)
    return c.image()
