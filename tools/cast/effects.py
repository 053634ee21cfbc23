"""Projectiles and effects: shots, impacts, explosions, the heal and the ground fissure. Projectiles
point along +x; the scene turns them towards their targets."""

import math

from blast import add_blast, key_blast
from palette import (BLACK, BROWN, CYAN, DUST, GOLD, GREEN_GLOW, OLIVE_DARK, ORANGE, RED, RED_DARK, SMOKE, STEEL, STEEL_DARK,
                     STEEL_LIGHT, STONE, STONE_DARK, WATER, WATER_LIGHT, WHITE, YELLOW)
from rig import Rig, hexa, star_points, circle_points
from shapes import rounded_rect


def spark(name, size, colour=YELLOW, ring=False):
    """A bullet hit: a star that bursts and fades ("shot")."""
    rig = Rig(name, size, size)
    rig.bone("burst", "root", y=size / 2)
    rig.part("star", "burst", "poly", star_points(0, 0, size * 0.5, size * 0.2, 8), colour, outline=ORANGE, width=6)
    rig.part("core", "burst", "ellipse", 0, 0, size * 0.3, size * 0.3, WHITE, width=0)
    if ring:
        rig.bone("ring", "root", y=size / 2)
        rig.part("ring", "ring", "ellipse", 0, 0, size * 0.9, size * 0.9, hexa(WHITE, 0), outline=CYAN, width=10)
    a = rig.anim("shot", 0.3)
    a.scale("burst", (0, 0.3, 0.3), (0.1, 1.1, 1.1), (0.3, 0.8, 0.8))
    a.angle("burst", (0, 0), (0.3, 30))
    a.color("star", (0, "ffffffff"), (0.15, "ffffffff"), (0.3, "ffffff00"))
    a.color("core", (0, "ffffffff"), (0.2, "ffffff00"))
    if ring:
        a.scale("ring", (0, 0.2, 0.2), (0.3, 1.2, 1.2))
        a.color("ring", (0, "ffffffff"), (0.3, "ffffff00"))
    return rig


def cloud():
    """Dust thrown up by a shot into the ground ("shot")."""
    rig = Rig("Cloud", 260, 200)
    puffs = [(-60, 50, 110), (50, 60, 120), (0, 100, 140)]
    for i, (x, y, s) in enumerate(puffs):
        b = rig.bone(f"puff{i}", "root", x=x, y=y)
        rig.part(b, b, "ellipse", 0, 0, s, s * 0.8, hexa(DUST, 0.9), outline=hexa(BROWN, 0.5), width=4)
    a = rig.anim("shot", 0.5)
    for i, (x, y, s) in enumerate(puffs):
        b = f"puff{i}"
        a.scale(b, (0, 0.2, 0.2), (0.2, 1.0, 1.0), (0.5, 1.3, 1.3))
        a.move(b, (0, 0, 0), (0.5, x * 0.3, 30))
        a.color(b, (0, "ffffffff"), (0.25, "ffffffff"), (0.5, "ffffff00"))
    return rig


def boom():
    """The explosion of rockets, bombs and mines ("bang-1"), about 220 units across."""
    rig = Rig("Boom", 240, 240)
    rig.bone("centre", "root", y=0)
    add_blast(rig, "centre", size=110)
    for i in range(5):
        b = rig.bone(f"bit{i}", "centre")
        rig.part(b, b, "poly", [(-10, -8), (12, -6), (8, 10), (-8, 8)], STEEL_DARK, width=3)
    a = rig.anim("bang-1", 0.7)
    key_blast(a, 0, 0.7)
    for i in range(5):
        angle = math.radians(20 + i * 35)
        a.move(f"bit{i}", (0, 0, 0), (0.5, math.cos(angle) * 150, math.sin(angle) * 150), (0.7, math.cos(angle) * 170, math.sin(angle) * 120))
        a.angle(f"bit{i}", (0, 0), (0.7, 200))
        a.color(f"bit{i}", (0, "ffffffff"), (0.5, "ffffffff"), (0.7, "ffffff00"))
    return rig


def rocket():
    """A rocket with a flickering exhaust ("idle")."""
    rig = Rig("Rocket", 100, 30)
    rig.bone("body", "root")
    rig.bone("exhaust", "body", x=-45)
    rig.part("flame", "exhaust", "poly", [(0, -9), (-30, -6), (-45, 0), (-30, 6), (0, 9)], ORANGE, outline=YELLOW, width=3)
    rig.part("body", "body", "poly", [(-45, -8), (30, -8), (50, 0), (30, 8), (-45, 8)], STEEL_LIGHT, width=3)
    rig.part("fins", "body", "poly", [(-45, -15), (-25, -8), (-25, 8), (-45, 15)], RED, width=3)
    rig.part("tip", "body", "poly", [(30, -8), (50, 0), (30, 8)], RED, width=3)
    a = rig.anim("idle", 0.2)
    a.cycle("exhaust", "scale", [(1, 1), (1.5, 0.8), (0.8, 1.1)])
    return rig


def bomb():
    """The bonus gallery's bomb: round, with a burning fuse ("idle", "animation")."""
    rig = Rig("Bomb", 90, 90)
    rig.bone("body", "root", y=40)
    rig.part("body", "body", "ellipse", 0, 0, 80, 80, BLACK, width=4)
    rig.part("shine", "body", "ellipse", -15, 15, 20, 14, hexa(WHITE, 0.6), width=0)
    rig.bone("fuse", "body", x=20, y=35)
    rig.part("cap", "fuse", "poly", rounded_rect(-10, -8, 10, 8, 3), STEEL_DARK, width=3)
    rig.part("spark", "fuse", "poly", star_points(8, 14, 14, 6, 6), YELLOW, outline=ORANGE, width=2)
    for name in ("idle", "animation"):
        a = rig.anim(name, 0.4)
        a.cycle("body", "angle", [-8, 8])
        a.cycle("fuse", "scale", [(1, 1), (1.15, 1.15)])
        a.color("spark", (0, "ffffffff"), (0.2, "ffff80ff"), (0.4, "ffffffff"))
    return rig


def granate():
    """The bomb clone's grenade, drawn big because the scene shows it at 0.03 ("animation")."""
    rig = Rig("Granate", 1000, 1000)
    rig.bone("body", "root", y=500)
    rig.part("body", "body", "ellipse", 0, 0, 700, 820, OLIVE_DARK, width=60)
    rig.part("grid", "body", "poly", [(-330, -40), (330, -40), (330, 40), (-330, 40)], hexa(BLACK, 0.5), outline=None, width=0)
    rig.part("lever", "body", "poly", [(-120, 380), (140, 380), (360, 200), (300, 160), (100, 320), (-120, 320)], STEEL, width=50)
    rig.part("ring", "body", "ellipse", -220, 420, 220, 220, hexa(WHITE, 0), outline=STEEL_LIGHT, width=50)
    a = rig.anim("animation", 0.6)
    a.angle("body", (0, 0), (0.3, -180), (0.6, -360))
    return rig


def stone():
    """Han's stone in flight ("animation") and breaking on impact ("hit")."""
    rig = Rig("Stone", 160, 160)
    rig.bone("body", "root")
    rig.part("stone", "body", "poly", circle_points(0, 0, 70, 60, 9, 0.4), STONE, width=6)
    rig.part("chip", "body", "poly", [(-20, 20), (20, 35), (5, 5)], STONE_DARK, width=0)
    shards = []
    for i in range(6):
        b = rig.bone(f"shard{i}", "root")
        rig.slot(b, b, empty=True)
        rig.poly(b, "shard", [(-22, -15), (20, -18), (26, 12), (-14, 20)], STONE if i % 2 else STONE_DARK, width=4)
        shards.append(b)
    rig.bone("dust", "root")
    rig.slot("dust", "dust", empty=True)
    rig.ellipse("dust", "dust", 0, 0, 200, 150, hexa(DUST, 0.8), width=0)
    a = rig.anim("animation", 0.5)
    a.angle("body", (0, 0), (0.25, -180), (0.5, -360))
    h = rig.anim("hit", 0.5)
    h.show("stone", (0, None))
    h.show("chip", (0, None))
    h.show("dust", (0, "dust"))
    h.scale("dust", (0, 0.3, 0.3), (0.5, 1.4, 1.4))
    h.color("dust", (0, "ffffffff"), (0.5, "ffffff00"))
    for i, b in enumerate(shards):
        angle = math.radians(i * 60 + 20)
        h.show(b, (0, "shard"))
        h.move(b, (0, 0, 0), (0.5, math.cos(angle) * 130, math.sin(angle) * 110 - 40))
        h.angle(b, (0, 0), (0.5, 240 if i % 2 else -240))
        h.color(b, (0, "ffffffff"), (0.35, "ffffffff"), (0.5, "ffffff00"))
    return rig


def waterball(big):
    """Ksenya's water orb in flight: "A2" the ball, "A1" the big one with a spinning ring."""
    size = 230 if big else 170
    rig = Rig("Waterball3" if big else "Waterball", size, size)
    rig.bone("ball", "root")
    rig.bone("trail", "ball", x=-size * 0.45)
    rig.part("trail", "trail", "poly", [(size * 0.2, -size * 0.25), (-size * 0.5, -size * 0.08), (-size * 0.6, 0), (-size * 0.5, size * 0.08), (size * 0.2, size * 0.25)], hexa(WATER_LIGHT, 0.6), width=0)
    rig.part("ball", "ball", "ellipse", 0, 0, size * 0.7, size * 0.7, WATER, outline="1f6fa8", width=6)
    rig.part("shine", "ball", "ellipse", -size * 0.12, size * 0.14, size * 0.2, size * 0.13, hexa(WHITE, 0.85), width=0, angle=30)
    if big:
        rig.bone("ring", "ball")
        rig.part("ring", "ring", "ellipse", 0, 0, size * 0.95, size * 0.4, hexa(WHITE, 0), outline=CYAN, width=8)
    for name in ("A1", "A2"):
        a = rig.anim(name, 0.4)
        a.cycle("ball", "scale", [(1, 1), (1.08, 0.93), (1, 1), (0.93, 1.08)])
        a.cycle("trail", "scale", [(1, 1), (1.2, 0.9)])
        if big:
            a.angle("ring", (0, 0), (0.2, -180), (0.4, -360))
    return rig


def waterball_bang():
    """The orb bursting into droplets ("bang")."""
    rig = Rig("WaterballBang", 260, 260)
    rig.bone("centre", "root")
    rig.part("splash", "centre", "poly", star_points(0, 0, 110, 55, 10), hexa(WATER, 0.9), outline="1f6fa8", width=6)
    drops = []
    for i in range(7):
        b = rig.bone(f"drop{i}", "centre")
        rig.part(b, b, "ellipse", 0, 0, 30, 38, WATER_LIGHT, width=4)
        drops.append(b)
    a = rig.anim("bang", 0.5)
    a.scale("centre", (0, 0.3, 0.3), (0.15, 1, 1), (0.5, 1.2, 1.2))
    a.color("splash", (0, "ffffffff"), (0.2, "ffffffff"), (0.45, "ffffff00"))
    for i, b in enumerate(drops):
        angle = math.radians(i * 360 / 7 + 10)
        a.move(b, (0, 0, 0), (0.5, math.cos(angle) * 140, math.sin(angle) * 140 - 30))
        a.color(b, (0, "ffffffff"), (0.35, "ffffffff"), (0.5, "ffffff00"))
    return rig


def waterball_sa():
    """Ksenya's healing bubble that flies to a hero ("buff")."""
    rig = Rig("WaterballSA", 240, 240)
    rig.bone("bubble", "root")
    rig.part("bubble", "bubble", "ellipse", 0, 0, 200, 200, hexa(WATER_LIGHT, 0.55), outline=WATER, width=8)
    rig.part("plus", "bubble", "poly", [(-20, -60), (20, -60), (20, -20), (60, -20), (60, 20), (20, 20), (20, 60), (-20, 60), (-20, 20), (-60, 20),
                                        (-60, -20), (-20, -20)], GREEN_GLOW, width=6)
    rig.part("shine", "bubble", "ellipse", -45, 50, 50, 28, hexa(WHITE, 0.8), width=0, angle=30)
    a = rig.anim("buff", 0.8)
    a.cycle("bubble", "scale", [(1, 1), (1.1, 1.1)])
    a.cycle("bubble", "angle", [-6, 6])
    a.color("plus", (0, "ffffffff"), (0.4, "c0ffc0ff"), (0.8, "ffffffff"))
    return rig


def blade(name, colour, length):
    """Ler's thrown blade, spinning ("sword")."""
    rig = Rig(name, length, length)
    rig.bone("blade", "root")
    rig.part("blur", "blade", "ellipse", 0, 0, length, length, hexa(WHITE, 0.25), outline=None, width=0)
    half = length / 2
    rig.part("sword", "blade", "poly", [(-half, -8), (-half * 0.65, -8), (-half * 0.65, -24), (-half * 0.55, -24), (-half * 0.55, -10),
                                        (half * 0.8, -9), (half, 0), (half * 0.8, 9), (-half * 0.55, 10), (-half * 0.55, 24),
                                        (-half * 0.65, 24), (-half * 0.65, 8), (-half, 8)], colour)
    a = rig.anim("sword", 0.3)
    a.angle("blade", (0, 0), (0.1, -120), (0.2, -240), (0.3, -360))
    return rig


FISSURES = [
    [(-480, 0), (-330, 30), (-200, -20), (-60, 25), (80, -15), (210, 30), (330, -10), (470, 15)],
    [(-470, 20), (-310, -20), (-170, 35), (-30, -25), (120, 30), (250, -25), (380, 20), (480, -5)],
    [(-460, -10), (-300, 25), (-150, -30), (0, 30), (160, -30), (300, 20), (470, 0)],
]


def fissure():
    """Ler's super attack: the ground splits across the field. "crack_0N" opens crack N,
    "idle_0N" keeps it glowing."""
    rig = Rig("Fissure", 1000, 200)
    for n, line in enumerate(FISSURES, start=1):
        bone = rig.bone(f"crack{n}", "root")
        upper = [(x, y + 22 - abs(x) * 0.03) for x, y in line]
        lower = [(x, y - 22 + abs(x) * 0.03) for x, y in reversed(line)]
        rig.slot(f"crack{n}", bone, empty=True)
        rig.poly(f"crack{n}", "crack", upper + lower, BLACK, outline=BROWN, width=8)
        glow_up = [(x, y + 9) for x, y in line]
        glow_lo = [(x, y - 9) for x, y in reversed(line)]
        rig.slot(f"glow{n}", bone, empty=True)
        rig.poly(f"glow{n}", "glow", glow_up + glow_lo, ORANGE, outline=YELLOW, width=4)
    for n in range(1, 4):
        others = [m for m in range(1, 4) if m != n]
        crack = rig.anim(f"crack_0{n}", 0.6)
        crack.scale(f"crack{n}", (0, 0.05, 0.2), (0.3, 0.8, 1.2), (0.6, 1, 1))
        crack.show(f"crack{n}", (0, "crack"))
        crack.show(f"glow{n}", (0, None), (0.3, "glow"))
        idle = rig.anim(f"idle_0{n}", 0.8)
        idle.show(f"crack{n}", (0, "crack"))
        idle.show(f"glow{n}", (0, "glow"))
        idle.color(f"glow{n}", (0, "ffffffff"), (0.4, "ffb060ff"), (0.8, "ffffffff"))
        for m in others:
            for anim in (crack, idle):
                anim.show(f"crack{m}", (0, None))
                anim.show(f"glow{m}", (0, None))
    return rig


EFFECTS = {
    "Interface/Shooting/Hit": lambda: spark("Hit", 200),
    "Interface/Shooting/Cloud": cloud,
    "Interface/Shooting": lambda: spark("Shooting", 220, WHITE, ring=True),
    "Interface/Weapons/Boom": boom,
    "Interface/Weapons/Rocket": rocket,
    "Interface/Weapons/Bomb": bomb,
    "Interface/Weapons/Granate": granate,
    "Interface/Weapons/Stone": stone,
    "Interface/Weapons/Waterball": lambda: waterball(False),
    "Interface/Weapons/Waterball3": lambda: waterball(True),
    "Interface/Weapons/WaterballBang": waterball_bang,
    "Interface/Weapons/WaterballSA": waterball_sa,
    "Interface/Weapons/Sword1": lambda: blade("Sword1", STEEL_LIGHT, 300),
    "Interface/Weapons/Sword2": lambda: blade("Sword2", GOLD, 320),
    "Interface/Weapons/Sword4": lambda: blade("Sword4", CYAN, 380),
    "Interface/Fissure": fissure,
}
