"""The explosion every machine of the cast ends in, and the smoke and sparks around it."""

from palette import ORANGE, RED, SMOKE, SMOKE_LIGHT, WHITE, YELLOW
from rig import hexa, star_points, circle_points


def add_blast(rig, parent, x=0, y=0, size=200, prefix="blast"):
    """Hidden until keyed: an outer fireball, an inner flash and a smoke ball on one bone."""
    bone = rig.bone(prefix, parent, x=x, y=y)
    rig.slot(prefix + "_smoke", bone, empty=True)
    rig.poly(prefix + "_smoke", "smoke", circle_points(-size * 0.1, size * 0.15, size * 0.75, size * 0.6, 14), hexa(SMOKE, 0.85), width=0)
    rig.slot(prefix + "_fire", bone, empty=True)
    rig.poly(prefix + "_fire", "fire", star_points(0, 0, size, size * 0.62, 9), ORANGE, outline=RED, width=6)
    rig.slot(prefix + "_core", bone, empty=True)
    rig.poly(prefix + "_core", "core", star_points(0, 0, size * 0.6, size * 0.36, 7, 0.3), YELLOW, outline=None, width=0)
    rig.slot(prefix + "_flash", bone, empty=True)
    rig.ellipse(prefix + "_flash", "flash", 0, 0, size * 0.7, size * 0.7, hexa(WHITE, 0.9), outline=None, width=0)
    return bone


def key_blast(anim, start, end, prefix="blast"):
    """Flash, swell and burn out between `start` and `end` seconds."""
    span = end - start
    anim.scale(prefix, (0, 0.1, 0.1), (start, 0.1, 0.1), (start + span * 0.25, 1.0, 1.0), (end, 1.45, 1.45))
    anim.angle(prefix, (start, 0), (end, 25))
    anim.show(prefix + "_flash", (0, None), (start, "flash"), (start + span * 0.15, None))
    anim.show(prefix + "_core", (0, None), (start, "core"), (start + span * 0.6, None))
    anim.show(prefix + "_fire", (0, None), (start, "fire"))
    anim.show(prefix + "_smoke", (0, None), (start + span * 0.1, "smoke"))
    anim.color(prefix + "_fire", (start, "ffffffff"), (start + span * 0.5, "ffffffff"), (end, "ffffff00"))
    anim.color(prefix + "_smoke", (start, "ffffffff"), (start + span * 0.6, "ffffffcc"), (end, "ffffff00"))
    return anim


def add_puffs(rig, parent, count=3, size=60, prefix="puff"):
    """Small smoke puffs for damaged machines."""
    names = []
    for i in range(count):
        bone = rig.bone(f"{prefix}{i}", parent, x=-i * size * 0.8, y=i * size * 0.3)
        rig.slot(bone, bone, empty=True)
        rig.ellipse(bone, "puff", 0, 0, size * (1 + 0.3 * i), size * (0.9 + 0.3 * i), hexa(SMOKE_LIGHT, 0.85), width=0)
        names.append(bone)
    return names


def key_puffs(anim, names, duration, drift=(-120, 80)):
    for name in names:
        anim.show(name, (0, "puff"))
        anim.move(name, (0, 0, 0), (duration, drift[0], drift[1]))
        anim.scale(name, (0, 0.4, 0.4), (duration, 1.4, 1.4))
        anim.color(name, (0, "ffffffff"), (duration, "ffffff00"))
