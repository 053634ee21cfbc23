"""The interface kit: buttons, panels, frames, bars, icons, battle pieces and map nodes."""

import math

from PIL import ImageChops

import items
from draw import HERO, P, Canvas, rgba, shade

INK = rgba(P["ink"])

BUTTON_COLOURS = {"green": P["green"], "blue": P["blue"], "orange": P["orange"], "red": P["red"],
                  "grey": P["grey"]}


def button(colour, w=360, h=120, pressed=False):
    """A rounded button with an ink outline, a lip below and a highlight band; pressed sinks."""
    col = BUTTON_COLOURS[colour]
    c = Canvas(w, h)
    lip = 0 if pressed else h * 0.1
    top = h * 0.1 if pressed else 0
    r = h * 0.3
    body = shade(col, 0.85) if pressed else col
    c.rect(3, top + 3, w - 3, h - 3, INK, r=r)
    c.rect(9, top + 9, w - 9, h - 9, rgba(shade(col, 0.65)), r=r - 6)
    c.rect(9, top + 9, w - 9, h - 9 - lip, rgba(body), r=r - 6)
    c.rect(22, top + 16, w - 22, top + (h - lip) * 0.42, rgba(shade(body, 1.25)), r=(h - lip) * 0.14)
    return c.image()


def round_button(colour, glyph, size=128, pressed=False):
    col = BUTTON_COLOURS[colour]
    c = Canvas(size, size)
    cx = size / 2
    lip = 0 if pressed else size * 0.06
    cy = size / 2 + (size * 0.03 if pressed else -size * 0.01)
    r = size / 2 - 3 - size * 0.03
    body = shade(col, 0.85) if pressed else col
    c.circle(cx, cy + lip / 2, r + 3, INK)
    c.circle(cx, cy + lip / 2, r - 3, rgba(shade(col, 0.65)))
    c.circle(cx, cy, r - 3 - lip / 2, rgba(body))
    c.ellipse(cx - r * 0.6, cy - r * 0.78, cx + r * 0.6, cy - r * 0.15, rgba(shade(body, 1.22)))
    glyph(c, cx, cy, r * 0.55)
    return c.image()


# --- glyphs for round buttons: white with an ink edge --------------------------------------------

WHITE = rgba(P["white"])


def _poly_glyph(c, pts, width):
    c.poly(pts, WHITE, INK, width)


def g_play(c, x, y, r):
    _poly_glyph(c, [(x - r * 0.55, y - r * 0.85), (x + r * 0.85, y), (x - r * 0.55, y + r * 0.85)], r * 0.16)


def g_pause(c, x, y, r):
    for dx in (-0.42, 0.42):
        c.rect(x + dx * r - r * 0.22, y - r * 0.8, x + dx * r + r * 0.22, y + r * 0.8, WHITE, r=r * 0.08,
               outline=INK, width=r * 0.12)


def g_speed(c, x, y, r):
    """Fast forward: two triangles nose to tail."""
    for dx in (-0.5, 0.4):
        _poly_glyph(c, [(x + (dx - 0.45) * r, y - r * 0.7), (x + (dx + 0.5) * r, y),
                        (x + (dx - 0.45) * r, y + r * 0.7)], r * 0.14)


def g_close(c, x, y, r):
    for a in (45, -45):
        dx, dy = math.cos(math.radians(a)) * r * 0.8, math.sin(math.radians(a)) * r * 0.8
        c.line([(x - dx, y - dy), (x + dx, y + dy)], INK, r * 0.52)
    for a in (45, -45):
        dx, dy = math.cos(math.radians(a)) * r * 0.8, math.sin(math.radians(a)) * r * 0.8
        c.line([(x - dx, y - dy), (x + dx, y + dy)], WHITE, r * 0.3)


def g_settings(c, x, y, r):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        rr = r * (0.95 if i % 2 == 0 else 0.68)
        teeth.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.poly(teeth, WHITE, INK, r * 0.12)
    c.circle(x, y, r * 0.32, INK)
    c.circle(x, y, r * 0.2, rgba(P["blue"]))


def g_sound(c, x, y, r):
    _poly_glyph(c, [(x - r * 0.9, y - r * 0.3), (x - r * 0.5, y - r * 0.3), (x, y - r * 0.8),
                    (x, y + r * 0.8), (x - r * 0.5, y + r * 0.3), (x - r * 0.9, y + r * 0.3)], r * 0.14)
    for k, rr in enumerate((0.5, 0.85)):
        c.arc(x, y, r * rr, -50, 50, INK, r * 0.26)
        c.arc(x, y, r * rr, -48, 48, WHITE, r * 0.13)


def g_music(c, x, y, r):
    c.line([(x - r * 0.2, y + r * 0.55), (x - r * 0.2, y - r * 0.8), (x + r * 0.7, y - r * 0.95),
            (x + r * 0.7, y + r * 0.4)], INK, r * 0.3, round_ends=False)
    for cx, cy in ((x - r * 0.45, y + r * 0.6), (x + r * 0.45, y + r * 0.45)):
        c.ellipse(cx - r * 0.34, cy - r * 0.24, cx + r * 0.34, cy + r * 0.24, WHITE, INK, r * 0.13)
    c.line([(x - r * 0.2, y + r * 0.5), (x - r * 0.2, y - r * 0.8), (x + r * 0.7, y - r * 0.95),
            (x + r * 0.7, y + r * 0.35)], WHITE, r * 0.14, round_ends=False)


def g_left(c, x, y, r):
    _poly_glyph(c, [(x + r * 0.45, y - r * 0.85), (x + r * 0.45, y + r * 0.85), (x - r * 0.7, y)], r * 0.16)


def g_right(c, x, y, r):
    _poly_glyph(c, [(x - r * 0.45, y - r * 0.85), (x - r * 0.45, y + r * 0.85), (x + r * 0.7, y)], r * 0.16)


def g_back(c, x, y, r):
    _poly_glyph(c, [(x - r * 0.9, y), (x - r * 0.1, y - r * 0.8), (x - r * 0.1, y - r * 0.35),
                    (x + r * 0.85, y - r * 0.35), (x + r * 0.85, y + r * 0.35), (x - r * 0.1, y + r * 0.35),
                    (x - r * 0.1, y + r * 0.8)], r * 0.14)


def g_home(c, x, y, r):
    _poly_glyph(c, [(x - r * 0.9, y - r * 0.05), (x, y - r * 0.9), (x + r * 0.9, y - r * 0.05),
                    (x + r * 0.6, y - r * 0.05), (x + r * 0.6, y + r * 0.8), (x - r * 0.6, y + r * 0.8),
                    (x - r * 0.6, y - r * 0.05)], r * 0.14)
    c.rect(x - r * 0.2, y + r * 0.25, x + r * 0.2, y + r * 0.8, INK)


def g_shop(c, x, y, r):
    c.line([(x - r * 0.95, y - r * 0.7), (x - r * 0.6, y - r * 0.7), (x - r * 0.35, y + r * 0.35),
            (x + r * 0.65, y + r * 0.35)], INK, r * 0.3)
    _poly_glyph(c, [(x - r * 0.55, y - r * 0.45), (x + r * 0.95, y - r * 0.45), (x + r * 0.75, y + r * 0.2),
                    (x - r * 0.38, y + r * 0.2)], r * 0.14)
    c.line([(x - r * 0.95, y - r * 0.7), (x - r * 0.6, y - r * 0.7), (x - r * 0.35, y + r * 0.35),
            (x + r * 0.65, y + r * 0.35)], WHITE, r * 0.13)
    for cx in (x - r * 0.25, x + r * 0.55):
        c.circle(cx, y + r * 0.72, r * 0.2, WHITE, INK, r * 0.1)


def g_restart(c, x, y, r):
    c.arc(x, y, r * 0.7, 40, 330, INK, r * 0.42)
    c.arc(x, y, r * 0.7, 42, 328, WHITE, r * 0.2)
    a = math.radians(330)
    tx, ty = x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a)
    _poly_glyph(c, [(tx - r * 0.45, ty - r * 0.05), (tx + r * 0.35, ty - r * 0.45), (tx + r * 0.3, ty + r * 0.4)],
                r * 0.12)


def g_map(c, x, y, r):
    pts = [(x - r * 0.9, y - r * 0.6), (x - r * 0.3, y - r * 0.85), (x + r * 0.3, y - r * 0.6),
           (x + r * 0.9, y - r * 0.85), (x + r * 0.9, y + r * 0.6), (x + r * 0.3, y + r * 0.85),
           (x - r * 0.3, y + r * 0.6), (x - r * 0.9, y + r * 0.85)]
    _poly_glyph(c, pts, r * 0.13)
    for px in (-0.3, 0.3):
        c.line([(x + px * r, y - r * (0.85 if px < 0 else 0.6)), (x + px * r, y + r * (0.6 if px < 0 else 0.85))],
               INK, r * 0.08)
    c.circle(x + r * 0.05, y - r * 0.05, r * 0.16, rgba(P["red"]))


def g_video(c, x, y, r):
    c.rect(x - r * 0.9, y - r * 0.55, x + r * 0.35, y + r * 0.55, WHITE, r=r * 0.15, outline=INK, width=r * 0.13)
    _poly_glyph(c, [(x + r * 0.35, y - r * 0.1), (x + r * 0.95, y - r * 0.5), (x + r * 0.95, y + r * 0.5),
                    (x + r * 0.35, y + r * 0.1)], r * 0.12)
    c.poly([(x - r * 0.45, y - r * 0.3), (x + r * 0.0, y), (x - r * 0.45, y + r * 0.3)], rgba(P["red"]))


def g_store(c, x, y, r):
    for dx in (-0.45, 0.45):
        for dy in (-0.45, 0.45):
            c.rect(x + dx * r - r * 0.35, y + dy * r - r * 0.35, x + dx * r + r * 0.35, y + dy * r + r * 0.35,
                   WHITE, r=r * 0.1, outline=INK, width=r * 0.12)


ROUND_BUTTONS = {  # name: (colour, glyph, size)
    "play": ("green", g_play, 240), "close": ("red", g_close, 100), "pause": ("blue", g_pause, 128),
    "settings": ("blue", g_settings, 128), "sound": ("blue", g_sound, 128),
    "music": ("blue", g_music, 128), "back": ("orange", g_back, 128), "left": ("orange", g_left, 110),
    "right": ("orange", g_right, 110), "home": ("blue", g_home, 128), "shop": ("orange", g_shop, 128),
    "restart": ("green", g_restart, 128), "map": ("blue", g_map, 128), "video": ("green", g_video, 128),
    "store": ("blue", g_store, 128),
    # The battle's x2 toggle: blue while off, orange while the battle runs fast.
    "speed": ("blue", g_speed, 128), "speed_on": ("orange", g_speed, 128),
}


# --- tabs, panels, frames -----------------------------------------------------------------------

def tab(active):
    c = Canvas(300, 100)
    col = P["orange"] if active else P["slate2"]
    c.rect(3, 3, 297, 120, INK, r=30)
    c.rect(9, 9, 291, 120, rgba(col), r=24)
    c.rect(22, 16, 278, 44, rgba(shade(col, 1.2)), r=12)
    return c.image()


def panel(w, h, body=P["slate"], inner=P["slate2"], trim=P["gold"]):
    c = Canvas(w, h, ss=2)
    r = min(w, h) * 0.07
    c.rect(0, 0, w, h, INK, r=r)
    c.rect(8, 8, w - 8, h - 8, rgba(trim), r=r - 6)
    c.rect(16, 16, w - 16, h - 16, rgba(body), r=r - 12)
    c.rect(34, 34, w - 34, h - 34, rgba(inner), r=r - 20)
    c.rect(34, 34, w - 34, 34 + min(60, h * 0.12), rgba(shade(inner, 1.08)), r=r - 20)
    return c.image()


def title_ribbon():
    c = Canvas(700, 130)
    outer = [(0, 30), (90, 30), (90, 120), (45, 100), (0, 120), (30, 75)]
    c.poly(outer, rgba(P["red2"]), INK, 6)
    c.poly([(700 - x, y) for x, y in outer], rgba(P["red2"]), INK, 6)
    c.rect(60, 6, 640, 104, rgba(P["red"]), r=12, outline=INK, width=6)
    c.rect(76, 16, 624, 44, rgba(shade(P["red"], 1.2)), r=10)
    return c.image()


def row_panel():
    c = Canvas(1500, 230, ss=2)
    c.rect(0, 0, 1500, 230, INK, r=30)
    c.rect(6, 6, 1494, 224, rgba(P["slate3"]), r=26)
    c.rect(14, 14, 1486, 216, rgba(P["slate2"]), r=22)
    c.rect(26, 26, 230, 204, rgba(P["slate"]), r=20)
    return c.image()


def inner_panel():
    c = Canvas(400, 300)
    c.rect(0, 0, 400, 300, rgba(P["ink"], 150), r=26)
    c.rect(4, 4, 396, 296, rgba(P["slate"], 120), r=24)
    return c.image()


def frame_item():
    c = Canvas(220, 220)
    c.rect(2, 2, 218, 218, INK, r=30)
    c.rect(10, 10, 210, 210, rgba(P["gold"]), r=24)
    c.rect(20, 20, 200, 200, rgba(P["cream"]), r=18)
    c.rect(20, 20, 200, 70, rgba(P["white"]), r=18)
    c.rect(20, 60, 200, 200, rgba(P["cream"]), r=18)
    return c.image()


def frame_hero():
    c = Canvas(200, 200)
    c.circle(100, 100, 98, INK)
    c.circle(100, 100, 90, rgba(P["gold"]))
    c.circle(100, 100, 80, rgba(P["slate2"]))
    return c.image()


def overlay_dim():
    c = Canvas(32, 32, ss=1)
    c.rect(0, 0, 32, 32, rgba(P["ink"], 160))
    return c.image()


# --- bars: a background and fills that sit inside it --------------------------------------------

def bar_bg(w, h):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, INK, r=h / 2)
    c.rect(4, 4, w - 4, h - 4, rgba(P["ink2"]), r=h / 2 - 4)
    return c.image()


def bar_fill(w, h, col):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, rgba(shade(col, 0.8)), r=h / 2)
    c.rect(0, 0, w, h * 0.72, rgba(col), r=h / 2)
    c.rect(h * 0.3, h * 0.14, w - h * 0.3, h * 0.38, rgba(shade(col, 1.3)), r=h * 0.12)
    return c.image()


# The colour-blind-safe palette: hues that stay apart under red-green and blue-yellow colour blindness.
SAFE = {"blue": (0, 114, 178), "vermilion": (213, 94, 0), "orange": (230, 159, 0), "sky": (86, 180, 233),
        "yellow": (240, 228, 66), "teal": (0, 158, 115)}


def bar_fill_hatched(w, h, col, step):
    """A bar fill crossed by dark slanted stripes every `step` px, so it reads without its colour."""
    base = bar_fill(w, h, col)
    stripes = Canvas(w, h)
    dark = rgba(shade(col, 0.45))
    x = -h
    while x < w + h:
        stripes.poly([(x, h), (x + h * 0.5, 0), (x + h * 0.5 + step * 0.35, 0), (x + step * 0.35, h)], dark)
        x += step
    hatch = stripes.image()
    hatch.putalpha(ImageChops.multiply(hatch.getchannel("A"), base.getchannel("A")))
    base.alpha_composite(hatch)
    return base


def damage_glyph(kind, size=40):
    """A damage type's mark: a round bullet, a blade's triangle, a square stone, a drop of water."""
    c = Canvas(size, size)
    m, k = size / 2, size * 0.4
    col, ink, width = rgba(SAFE[GLYPH_COLOURS[kind]]), INK, size * 0.08
    if kind == "bullet":
        c.circle(m, m, k * 0.9, col, ink, width)
    elif kind == "blade":
        c.poly([(m, m - k), (m + k, m + k * 0.8), (m - k, m + k * 0.8)], col, ink, width)
    elif kind == "stone":
        c.rect(m - k * 0.8, m - k * 0.8, m + k * 0.8, m + k * 0.8, col, outline=ink, width=width)
    else:
        c.poly([(m, m - k)] + [(m + k * 0.7 * math.cos(math.radians(a)), m + k * 0.3 + k * 0.7 * math.sin(math.radians(a)))
                               for a in range(-30, 211, 20)], col, ink, width)
    return c.image()


GLYPH_COLOURS = {"bullet": "orange", "blade": "sky", "stone": "yellow", "water": "teal"}


def res_bg():
    c = Canvas(300, 80)
    c.rect(0, 0, 300, 80, INK, r=26)
    c.rect(5, 5, 295, 75, rgba(P["slate"], 230), r=22)
    return c.image()


def icon(fn, size=96):
    c = Canvas(size, size)
    fn(c, size / 2, size / 2, size * 0.44)
    return c.image()


def shine():
    c = Canvas(320, 320)
    for i in range(12):
        c.pieslice(160, 160, 158, i * 30, i * 30 + 14, rgba(P["gold"], 110))
    c.circle(160, 160, 70, rgba(P["cream"], 120))
    return c.image()


def arrow():
    """The training arrow, pointing down."""
    c = Canvas(140, 180)
    pts = [(40, 6), (100, 6), (100, 90), (134, 90), (70, 172), (6, 90), (40, 90)]
    c.poly(pts, rgba(P["gold"]), INK, 8)
    c.poly([(52, 16), (70, 16), (70, 96), (52, 96)], rgba(shade(P["gold"], 1.35)))
    return c.image()


# --- battle pieces -------------------------------------------------------------------------------

def wall():
    """The defence line in front of the heroes: sandbags stacked up the left of the field."""
    c = Canvas(260, 680)
    c.ellipse(0, 640, 260, 680, rgba(P["ink"], 70))
    for row in range(13):
        y = 600 - row * 48
        offset = (row % 2) * 40
        for k in range(2):
            x = 8 + offset + k * 100
            c.ellipse(x, y, x + 110, y + 58, INK)
            c.ellipse(x + 6, y + 6, x + 104, y + 52, rgba(P["sand2"]))
            c.ellipse(x + 16, y + 10, x + 78, y + 28, rgba(P["sand"]))
    return c.image()


def shadow():
    c = Canvas(160, 48)
    c.ellipse(4, 4, 156, 44, rgba(P["ink"], 90))
    return c.image()


def battle_piece(fn, w, h):
    c = Canvas(w, h)
    fn(c, w / 2, h * 0.6, w * 0.44)
    return c.image()


def blockage_place():
    c = Canvas(200, 80)
    for i in range(18):
        a0 = i * 20
        c.arc(100, 40, 90, a0, a0 + 10, rgba(P["white"], 120), 4)
    return c.image()


def bonus_drop(hero):
    col = HERO[hero]
    c = Canvas(120, 120)
    c.circle(60, 60, 56, rgba(P["gold"], 90))
    c.circle(60, 60, 44, INK)
    c.circle(60, 60, 38, rgba(col["main"]))
    c.ellipse(34, 28, 86, 56, rgba(shade(col["main"], 1.25)))
    items.sa_symbol(c, 60, 62, 24, hero)
    return c.image()


def sa_button(hero):
    col = HERO[hero]
    c = Canvas(150, 150)
    c.circle(75, 78, 70, INK)
    c.circle(75, 78, 63, rgba(col["dark"]))
    c.circle(75, 74, 63, rgba(col["main"]))
    c.ellipse(35, 22, 115, 70, rgba(shade(col["main"], 1.2)))
    items.sa_symbol(c, 75, 76, 40, hero)
    return c.image()


def hero_slot():
    c = Canvas(240, 80)
    c.ellipse(4, 20, 236, 76, INK)
    c.ellipse(10, 26, 230, 70, rgba(P["rock2"]))
    c.ellipse(10, 14, 230, 58, INK)
    c.ellipse(16, 20, 224, 52, rgba(P["rock"]))
    c.ellipse(40, 24, 150, 38, rgba(shade(P["rock"], 1.15)))
    return c.image()


# --- map nodes -----------------------------------------------------------------------------------

def map_node(kind, state="open"):
    """Level buttons on the map, 160 x 160; the game draws the level number over open nodes. A boss
    (skull) or a gallery (star) keeps its sign in every state: three stars below once won, grey with a
    lock badge while locked, so a glance tells both what the level is and where the player stands."""
    c = Canvas(160, 160)
    body = {"open": P["blue"], "closed": P["grey2"], "completed": P["green"], "boss": P["red"],
            "bonus": P["purple"]}[kind if state != "closed" else "closed"]
    c.ellipse(16, 120, 144, 152, rgba(P["ink"], 70))
    c.circle(80, 80, 68, INK)
    c.circle(80, 84, 60, rgba(shade(body, 0.7)))
    c.circle(80, 78, 60, rgba(body))
    c.circle(80, 78, 46, rgba(shade(body, 1.15)))
    c.circle(80, 78, 40, rgba(body))
    if kind == "closed":
        items.lock(c, 80, 76, 36)
    elif kind == "completed":
        won_stars(c)
    elif kind == "boss":
        skull(c, 80, 76, 34, P["grey"] if state == "closed" else P["cream"])
    elif kind == "bonus":
        items.star(c, 80, 76, 36, P["grey"] if state == "closed" else P["gold"])
    if kind in ("boss", "bonus"):
        if state == "completed":
            won_stars(c)
        elif state == "closed":
            c.circle(122, 118, 30, INK)
            c.circle(122, 118, 25, rgba(P["grey2"]))
            items.lock(c, 122, 117, 20)
    return c.image()


def won_stars(c):
    for dx, dy, r in ((-38, 52, 16), (0, 60, 20), (38, 52, 16)):
        items.star(c, 80 + dx, 80 + dy, r)


def skull(c, x, y, r, bone=P["cream"]):
    c.poly([(x - r * 0.9, y - r * 0.7), (x - r * 1.2, y - r * 1.3), (x - r * 0.5, y - r * 0.95)],
           rgba(bone), INK, r * 0.1)
    c.poly([(x + r * 0.9, y - r * 0.7), (x + r * 1.2, y - r * 1.3), (x + r * 0.5, y - r * 0.95)],
           rgba(bone), INK, r * 0.1)
    c.circle(x, y - r * 0.1, r * 0.85, INK)
    c.circle(x, y - r * 0.1, r * 0.75, rgba(bone))
    c.rect(x - r * 0.45, y + r * 0.4, x + r * 0.45, y + r * 0.95, rgba(bone), r=r * 0.1,
           outline=INK, width=r * 0.1)
    for dx in (-0.33, 0.33):
        c.circle(x + dx * r, y - r * 0.1, r * 0.22, INK)
    for dx in (-0.18, 0.0, 0.18):
        c.line([(x + dx * r, y + r * 0.55), (x + dx * r, y + r * 0.9)], INK, r * 0.06)


def hard_node():
    c = Canvas(96, 96)
    c.circle(48, 48, 44, INK)
    c.circle(48, 50, 38, rgba(P["red2"]))
    c.circle(48, 46, 38, rgba(P["red"]))
    skull(c, 48, 48, 20)
    return c.image()


def path_dot():
    c = Canvas(28, 28)
    c.circle(14, 14, 12, INK)
    c.circle(14, 14, 8, rgba(P["cream"]))
    return c.image()
