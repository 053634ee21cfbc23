"""The machines among the enemies: two drones, the rolling bomb and the robot spider. Built facing
+x and flipped, like every enemy, to face the heroes."""

from blast import add_blast, add_puffs, key_blast, key_puffs
from palette import (BLACK, CYAN, ENEMY_GREY, ENEMY_RED, ORANGE, RED, STEEL, STEEL_DARK, STEEL_LIGHT, WHITE, YELLOW)
from rig import Rig, hexa, star_points, circle_points
from shapes import rounded_rect


def rotor(rig, name, parent, x, y, span):
    rig.bone(name, parent, x=x, y=y)
    rig.part(name + "_mast", name, "poly", rounded_rect(-8, -40, 8, 0, 4), STEEL_DARK)
    rig.bone(name + "_blade", name)
    rig.part(name + "_blur", name + "_blade", "ellipse", 0, 0, span, 26, hexa(STEEL_LIGHT, 0.75), width=4)


def spin(anim, blades, duration, turns):
    """Rotor blades seen edge-on: their width pulses as they turn."""
    keys = []
    for i in range(turns * 2 + 1):
        keys.append((duration * i / (turns * 2), 1.0 if i % 2 == 0 else 0.25, 1))
    for blade in blades:
        anim.scale(blade, *keys)


def muzzle(rig, bone, x, y, size=34):
    rig.slot(bone + "_flash", bone, empty=True)
    rig.poly(bone + "_flash", "flash", star_points(x + size * 0.6, y, size, size * 0.45, 7, 0), YELLOW, outline=ORANGE, width=4)


def drone(name, armoured):
    """enemy-6: a round gun drone under one wide rotor, with one red eye and a gun slung below: a
    mushroom at a glance. enemy-11: the armoured rocket drone, a long flat hull on two rotors behind a
    shield plate taller than itself, rocket pods under it, which dives trailing smoke once it is badly
    hit."""
    size = 1.2 if armoured else 1.0
    rig = Rig(name, 420 * size, 380 * size, flip=True)
    # The gun drone is the smallest of the cast on the field: drawn a quarter larger inside its box.
    grow = 1.0 if armoured else 1.25
    rig.bone("body", "root", y=200 * size, sx=grow, sy=grow)
    if armoured:
        rig.bone("gun", "body", x=20 * size, y=-85 * size)
        rotor(rig, "rotorB", "body", -110 * size, 70 * size, 210 * size)
        rig.part("body", "body", "poly", rounded_rect(-150 * size, -60 * size, 140 * size, 60 * size, 40), STEEL_DARK)
        rig.part("band", "body", "poly", [(-150 * size, -10 * size), (140 * size, -10 * size), (140 * size, 12 * size), (-150 * size, 12 * size)], ENEMY_RED, width=4)
        rig.part("eye", "body", "ellipse", 95 * size, 15 * size, 60 * size, 60 * size, RED)
        rig.part("pupil", "body", "ellipse", 105 * size, 15 * size, 22 * size, 22 * size, YELLOW, width=0)
        rig.part("pods", "gun", "poly", rounded_rect(-110, -30, 110, 20, 12), RED)
        rig.part("tips", "gun", "poly", [(110, -28), (150, -15), (150, 5), (110, 18)], STEEL_LIGHT, width=4)
        # the shield: a kite taller than the hull, leaning into the shots
        rig.part("plate", "body", "poly", [(150, -125), (205, -95), (220, 70), (185, 130), (140, 95), (135, -80)], STEEL)
        rig.part("rivets", "body", "poly", [(172, -70), (190, -60), (198, 60), (178, 85)], STEEL_LIGHT, width=4)
        muzzle(rig, "gun", 150, -5, 44)
        rotor(rig, "rotorF", "body", 90 * size, 70 * size, 210 * size)
        blades = ["rotorB_blade", "rotorF_blade"]
        hull = ("body", "band", "eye", "pupil", "plate", "rivets", "pods", "tips", "rotorB_mast", "rotorF_mast", "rotorB_blur", "rotorF_blur")
    else:
        rig.bone("gun", "body", x=10, y=-95)
        rig.part("skidB", "body", "poly", [(-70, -60), (-55, -60), (-80, -115), (-110, -115), (-110, -125), (-60, -125)], BLACK, width=4)
        rig.part("barrel", "gun", "poly", [(-35, -22), (35, -22), (35, -10), (130, -10), (130, 10), (35, 10), (35, 22), (-35, 22)], BLACK)
        muzzle(rig, "gun", 130, 0)
        rig.part("body", "body", "ellipse", 0, 0, 210, 190, ENEMY_GREY)
        rig.part("band", "body", "poly", [(-100, -12), (100, -12), (100, 10), (-100, 10)], ENEMY_RED, width=4)
        rig.part("eye", "body", "ellipse", 55, 20, 80, 80, RED)
        rig.part("pupil", "body", "ellipse", 68, 20, 30, 30, YELLOW, width=0)
        rig.part("skidF", "body", "poly", [(55, -60), (70, -60), (95, -125), (45, -125), (45, -115), (75, -115)], BLACK, width=4)
        # one wide rotor over the middle
        rig.bone("rotorT", "body", y=150)
        rig.part("rotorT_mast", "rotorT", "poly", rounded_rect(-10, -60, 10, 0, 4), STEEL_DARK)
        rig.bone("rotorT_blade", "rotorT")
        rig.part("rotorT_blur", "rotorT_blade", "ellipse", 0, 0, 340, 30, hexa(STEEL_LIGHT, 0.75), width=4)
        blades = ["rotorT_blade"]
    puffs = add_puffs(rig, "body", 3, 70, "smoke") if armoured else []
    add_blast(rig, "body", size=190 * size)

    def hover(anim, tilt=0):
        d = anim.duration
        anim.cycle("body", "move", [(0, 0), (0, 14), (0, 0), (0, -10)])
        anim.cycle("body", "angle", [tilt - 2, tilt + 2])
        spin(anim, blades, d, int(d / 0.1))
        return anim

    fly, attack, dead = ("flight", "fire", "explosion") if armoured else ("idle", "shot", "dead")
    hover(rig.anim(fly, 0.8))
    a = hover(rig.anim(attack, 0.6))
    a.angle("gun", (0, 0), (0.08, 14), (0.4, 0), (0.6, 0))
    a.show("gun_flash", (0, "flash"), (0.08, None))
    if armoured:
        s = hover(rig.anim("smoke", 0.6), tilt=-25)
        key_puffs(s, puffs, 0.6)
        s.color("body", (0, "ffffffff"), (0.15, "ff8060ff"), (0.3, "ffffffff"), (0.45, "ff8060ff"), (0.6, "ffffffff"))
        for anim_name, warn in (("explosion", 0.0), ("detonation", 0.4)):
            e = rig.anim(anim_name, 0.8 + warn)
            if warn:
                e.color("eye", (0, "ffffffff"), (0.1, "ffff00ff"), (0.2, "ffffffff"), (0.3, "ffff00ff"), (0.4, "ffffffff"))
            spin(e, blades, warn + 0.2, 2)
            key_blast(e, warn + 0.05, warn + 0.8)
            for part in hull:
                e.show(part, (0, part), (warn + 0.15, None))
    else:
        e = rig.anim("dead", 1.0)
        e.move("body", (0, 0, 0), (0.2, 10, 20), (0.8, 60, -140), (1.0, 60, -150))
        e.angle("body", (0, 0), (0.8, -50), (1.0, -55))
        spin(e, blades, 0.4, 2)
        key_blast(e, 0.75, 1.0)
        e.color("body", (0, "ffffffff"), (0.3, "ff7050ff"), (0.8, "808080ff"))
    return rig


def robowheels():
    """enemy-9: a rolling bomb with hazard stripes and a blinking light; it rolls up and blows up."""
    rig = Rig("enemy-9", 380, 360, flip=True)
    rig.bone("body", "root", y=170)
    rig.bone("wheelB", "root", x=-95, y=70)
    rig.bone("wheelF", "root", x=95, y=70)
    rig.bone("light", "body", x=-30, y=150)
    for wheel, colour in (("wheelB", BLACK), ("wheelF", BLACK)):
        rig.part(wheel, wheel, "ellipse", 0, 0, 140, 140, colour)
        rig.part(wheel + "_hub", wheel, "poly", star_points(0, 0, 48, 18, 5), STEEL_LIGHT)
        if wheel == "wheelB":
            rig.part("body", "body", "ellipse", 0, 20, 280, 250, BLACK)
            rig.part("stripes", "body", "poly", [(-125, -20), (125, 30), (118, 70), (-132, 20)], YELLOW, width=4)
            rig.part("stripe2", "body", "poly", [(-100, -80), (100, -40), (80, -5), (-120, -45)], YELLOW, width=4)
            rig.part("fuse", "light", "poly", rounded_rect(-10, -40, 10, 0, 4), STEEL_DARK)
            rig.part("lamp", "light", "ellipse", 0, 10, 50, 40, RED)
            rig.part("face", "body", "ellipse", 100, 40, 50, 40, hexa(CYAN, 0.9), width=4)
    add_blast(rig, "body", size=300)
    m = rig.anim("move", 0.5)
    for wheel in ("wheelB", "wheelF"):
        m.angle(wheel, (0, 0), (0.25, -180), (0.5, -360))
    m.cycle("body", "move", [(0, 0), (0, 8)])
    m.cycle("body", "angle", [-3, 3])
    m.color("lamp", (0, "ffffffff"), (0.24, "ffffffff", "stepped"), (0.25, "602020ff"), (0.5, "602020ff"))
    b = rig.anim("bang_big", 1.0)
    b.color("body", (0, "ffffffff"), (0.1, "ff4040ff"), (0.2, "ffffffff"))
    b.scale("body", (0, 1, 1), (0.2, 1.15, 1.15))
    key_blast(b, 0.2, 1.0)
    for part in ("body", "stripes", "stripe2", "fuse", "lamp", "face", "wheelB", "wheelF", "wheelB_hub", "wheelF_hub"):
        b.show(part, (0, part), (0.3, None))
    return rig


def robospider():
    """enemy-12: a four-legged robot spider with twin rocket tubes on its back."""
    rig = Rig("enemy-12", 520, 460, flip=True)
    rig.bone("body", "root", y=200)
    rig.bone("pod", "body", x=-30, y=80)
    legs = []
    for side, x in (("B1", -110), ("B2", 60), ("F1", -70), ("F2", 110)):
        up, lo = "leg" + side, "shin" + side
        # knees high above the body, feet splayed out on the ground
        rig.bone(up, "body", x=x, y=-10, angle=-125 if x < 0 else 125)
        rig.bone(lo, up, y=-150, angle=95 if x < 0 else -95)
        legs.append((up, lo, x))
    back = [l for l in legs if l[0].startswith("legB")]
    front = [l for l in legs if l[0].startswith("legF")]
    for up, lo, _ in back:
        rig.part(up, up, "poly", [(-14, 10), (14, 10), (10, -155), (-10, -155)], STEEL_DARK)
        rig.part(lo, lo, "poly", [(-12, 5), (12, 5), (4, -330), (-4, -330)], STEEL_DARK)
    rig.part("pod", "pod", "poly", [(-110, -20), (90, -20), (120, 0), (120, 70), (90, 60), (-110, 60)], ENEMY_RED)
    rig.part("tubes", "pod", "poly", [(90, 5), (135, 5), (135, 25), (90, 25), (90, 35), (135, 35), (135, 55), (90, 55)], BLACK, width=4)
    muzzle(rig, "pod", 135, 30, 40)
    rig.part("body", "body", "poly", [(-160, -40), (-100, -80), (120, -80), (170, -20), (160, 40), (90, 80), (-120, 80), (-175, 30)], STEEL)
    rig.part("head", "body", "poly", [(140, -50), (215, -35), (230, 10), (200, 40), (140, 40)], STEEL_DARK)
    rig.part("eyes", "body", "poly", [(185, 0), (225, 5), (222, 22), (185, 20)], RED, width=4)
    for up, lo, _ in front:
        rig.part(up, up, "poly", [(-16, 10), (16, 10), (12, -155), (-12, -155)], STEEL_LIGHT)
        rig.part(lo, lo, "poly", [(-14, 5), (14, 5), (5, -330), (-5, -330)], STEEL_LIGHT)
    add_blast(rig, "body", size=240)
    w = rig.anim("walk", 0.8)
    for i, (up, lo, x) in enumerate(legs):
        phase = 0.5 if i in (1, 2) else 0.0
        w.cycle(up, "angle", [18, 0, -18, 0], offset=phase)
        w.cycle(lo, "angle", [0, -20, 0, 0], offset=phase)
    w.cycle("body", "move", [(0, 0), (0, 10)])
    i_ = rig.anim("idle", 1.2)
    i_.cycle("body", "move", [(0, 0), (0, -8)])
    i_.cycle("pod", "angle", [0, 4])
    s = rig.anim("shoot", 0.7)
    s.angle("pod", (0, 0), (0.1, 12), (0.35, 0), (0.45, 12), (0.7, 0))
    s.show("pod_flash", (0, "flash"), (0.08, None), (0.35, "flash"), (0.43, None))
    s.move("body", (0, 0, 0), (0.1, -10, 0), (0.35, 0, 0), (0.45, -10, 0), (0.7, 0, 0))
    d = rig.anim("death", 1.1)
    for up, lo, x in legs:
        d.angle(up, (0, 0), (0.5, 30 if x < 0 else -30))
        d.angle(lo, (0, 0), (0.5, -30 if x < 0 else 30))
    d.move("body", (0, 0, 0), (0.5, 0, -120), (0.6, 0, -110), (1.1, 0, -120))
    d.angle("pod", (0, 0), (0.5, 30))
    key_blast(d, 0.5, 1.1)
    d.color("body", (0, "ffffffff"), (0.5, "707070ff"))
    return rig


MACHINES = {"Interface/Enemies/enemy-6": lambda: drone("enemy-6", False), "Interface/Enemies/enemy-9": robowheels,
            "Interface/Enemies/enemy-11": lambda: drone("enemy-11", True), "Interface/Enemies/enemy-12": robospider}
