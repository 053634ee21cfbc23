"""The walking enemies: soldiers and clones, about 500 units tall, facing the heroes (-x)."""

from humanoid import Humanoid, shade
from palette import (BLACK, BLUE_DARK, CYAN, ENEMY_GREY, ENEMY_RED, GOLD, GREEN_GLOW, OLIVE, OLIVE_DARK, ORANGE, PURPLE_DARK,
                     RED, RED_DARK, SKIN, STEEL, STEEL_DARK, STEEL_LIGHT, WHITE, YELLOW, OUTLINE)
from rig import hexa, star_points, circle_points
from shapes import rounded_rect

HEIGHT = 460

RIFLE = [(-115, -20), (-55, -10), (-25, -10), (-25, -45), (5, -45), (5, -10), (75, -10), (75, -2), (160, -2), (160, 10),
         (75, 10), (65, 20), (-55, 20), (-115, 10)]
SNIPER = [(-130, -22), (-60, -10), (-20, -10), (-20, -36), (2, -36), (2, -10), (100, -6), (230, -6), (230, 6), (100, 8),
          (40, 16), (40, 30), (-30, 30), (-30, 18), (-60, 18), (-130, 10)]
PISTOL = [(-15, -30), (10, -30), (12, -8), (75, -8), (75, 14), (-20, 14)]
BLASTER = [(-90, -16), (-30, -12), (-15, -40), (10, -40), (10, -12), (90, -12), (110, -20), (130, -20), (130, 16),
           (110, 16), (90, 12), (-90, 14)]
HEAVY_GUN = [(-110, -30), (-20, -30), (-20, -55), (15, -55), (15, -30), (100, -28), (100, -16), (190, -16), (190, 0), (100, 0),
             (100, 8), (190, 8), (190, 24), (100, 24), (90, 34), (-110, 30)]
LAUNCHER = [(-170, -24), (-30, -24), (-30, -48), (0, -48), (0, -24), (110, -24), (140, -34), (140, 34), (110, 24), (-170, 24)]


def flash(rig, name, x, size):
    rig.poly("flash", name, star_points(x + size * 0.6, 2, size, size * 0.45, 7, 0), YELLOW, outline=ORANGE, width=4)


def helmet(colour, visor=None):
    def draw(f):
        r = f.head_r
        f.rig.part("helmet", "head", "poly", [(-1.12 * r, 0.85 * r), (1.2 * r, 0.95 * r), (1.15 * r, 1.35 * r), (0.7 * r, 1.95 * r),
                                              (-0.3 * r, 2.15 * r), (-1.05 * r, 1.7 * r)], colour)
        if visor:
            f.rig.part("visor", "head", "poly", [(0.05 * r, 0.85 * r), (1.12 * r, 0.85 * r), (1.16 * r, 1.3 * r), (0.1 * r, 1.35 * r)], visor)
    return draw


def clone_head(visor=BLACK):
    """The clones' closed white helmet with a T visor."""
    def draw(f):
        r = f.head_r
        f.rig.part("helmet", "head", "ellipse", 0, r * 1.02, r * 2.25, r * 2.3, WHITE)
        f.rig.part("visor", "head", "poly", [(0.15 * r, 1.05 * r), (1.1 * r, 1.05 * r), (1.1 * r, 1.35 * r), (0.65 * r, 1.35 * r),
                                             (0.65 * r, 0.5 * r), (0.45 * r, 0.5 * r), (0.45 * r, 1.35 * r), (0.15 * r, 1.35 * r)], visor)
        f.rig.part("crest", "head", "poly", [(-0.6 * r, 1.9 * r), (0.4 * r, 2.1 * r), (0.3 * r, 2.25 * r), (-0.6 * r, 2.05 * r)], ENEMY_RED, width=4)
    return draw


def vest(colour):
    def draw(f):
        h = f.h
        f.rig.part("vest", "torso", "poly", rounded_rect(-0.1 * h * f.bulk, 0.05 * h, 0.11 * h * f.bulk, 0.26 * h, 12), colour)
    return draw


def weapon_hook(shapes, muzzle_x, flash_size=30):
    def draw(f):
        for name, points, colour in shapes:
            f.rig.poly("weapon", name, points, colour)
        flash(f.rig, "muzzle", muzzle_x, flash_size)
    return draw


def trooper(name, look, head, weapon_shapes, muzzle_x, bulk=1.0, torso=None, front=None, back=None, height=HEIGHT,
            rest="rifle"):
    f = Humanoid(name, height, look, flip=True, bulk=bulk)
    f.build(back=back, torso=torso, head=head, weapon=weapon_hook(weapon_shapes, muzzle_x), front=front)
    f.hold("rifle", 78, 14, 88, 30, 0)
    f.hold("pistol", 90, 0, -10, 20, 0)
    f.hold("shoulder", 100, 52, 72, 55, 0)
    f.rest(rest)
    return f


def soldier():
    """enemy-1: red-uniformed rifleman in a steel helmet; fires four-round bursts."""
    f = trooper("enemy-1", dict(shirt=ENEMY_RED, pants=ENEMY_GREY, boots=BLACK), helmet(STEEL_DARK), [("rifle", RIFLE, BLACK)], 160,
                torso=vest(shade(ENEMY_RED, 0.7)))
    f.walk("walk", "rifle")
    f.fire("shoot", "rifle", shots=4, duration=0.8, kick=8)
    f.death("death", "rifle")
    return f.rig


def shooter():
    """enemy-2: hooded sniper with a long scoped rifle; one heavy shot."""
    def hood(f):
        r = f.head_r
        f.rig.part("hood", "head", "poly", [(-1.2 * r, 0.3 * r), (0.55 * r, 0.9 * r), (1.2 * r, 1.5 * r), (0.6 * r, 2.2 * r),
                                            (-0.5 * r, 2.25 * r), (-1.3 * r, 1.5 * r)], PURPLE_DARK)
        f.rig.part("goggle", "head", "ellipse", 0.7 * r, 1.1 * r, 0.55 * r, 0.4 * r, RED, width=4)
    f = trooper("enemy-2", dict(shirt=PURPLE_DARK, pants=BLACK, boots=BLACK), hood, [("sniper", SNIPER, STEEL_DARK)], 230,
                back=lambda f: f.rig.part("cloak", "torso", "poly", [(-0.05 * f.h, 0.28 * f.h), (-0.12 * f.h, -0.2 * f.h),
                                                                     (-0.2 * f.h, -0.18 * f.h), (-0.15 * f.h, 0.25 * f.h)], shade(PURPLE_DARK)))
    f.hold("aim", 84, 6, 92, 26, 0)
    f.walk("walk", "rifle")
    f.fire("attack", "aim", duration=0.9, kick=16)
    f.death("death", "rifle")
    return f.rig


def shield_soldier():
    """enemy-3: riot soldier behind a big shield with a pistol; drops the shield when he stops."""
    def front(f):
        h = f.h
        f.rig.bone("shield", "torso", x=0.13 * h, y=0.02 * h)
        f.rig.slot("shield", "shield")
        f.rig.poly("shield", "shield", rounded_rect(-0.09 * h, -0.3 * h, 0.06 * h, 0.3 * h, 12), STEEL)
        f.rig.slot("window", "shield")
        f.rig.poly("window", "window", rounded_rect(-0.06 * h, 0.14 * h, 0.03 * h, 0.24 * h, 6), hexa(CYAN, 0.8), width=4)
        f.rig.slot("stripe", "shield")
        f.rig.poly("stripe", "stripe", [(-0.09 * h, -0.05 * h), (0.06 * h, -0.05 * h), (0.06 * h, 0.0), (-0.09 * h, 0.0)], YELLOW, width=4)
    f = trooper("enemy-3", dict(shirt=BLUE_DARK, pants=ENEMY_GREY, boots=BLACK), helmet(STEEL_DARK, hexa(CYAN, 0.9)),
                [("pistol", PISTOL, BLACK)], 75, front=front, rest="pistol")
    shield_parts = ("shield", "window", "stripe")

    def shield(anim, shown):
        for part in shield_parts:
            anim.show(part, (0, part if shown else None))
        return anim

    shield(f.walk("steps_Shit", "pistol"), True)
    shield(f.walk("steps", "pistol"), False)
    walk_fire = f.walk("steps_fire", "pistol")
    walk_fire.show("flash", (0, "muzzle"), (0.07, None), (0.4, "muzzle"), (0.47, None))
    shield(walk_fire, True)
    shield(f.fire("stay_Shit_ire", "pistol", duration=0.6, kick=14), False)
    shield(f.death("dead_Shit", "pistol"), False)
    shield(f.death("dead", "pistol"), True)
    drop = f.rig.anim("idle_shield", 1.2)
    h = f.h
    drop.move("shield", (0, 0, 0), (0.3, 0.03 * h, -0.05 * h), (0.7, 0.08 * h, -0.24 * h), (1.2, 0.1 * h, -0.24 * h))
    drop.angle("shield", (0, 0), (0.3, -10), (0.7, -85), (0.8, -80), (1.2, -84))
    for part in shield_parts:
        drop.color(part, (0, "ffffffff"), (0.8, "ffffffff"), (1.2, "ffffff00"))
        drop.show(part, (0, part))
    hd = f.holds["pistol"]
    for bone in ("armF", "foreF", "armB", "foreB", "weapon"):
        drop.angle(bone, (0, hd[bone]), (1.2, hd[bone]))
    drop.move("hip", (0, 0, 0), (0.3, 0, -0.03 * h), (1.2, 0, 0))
    return f.rig


def hard_soldier():
    """enemy-4: armoured heavy gunner with yellow hazard stripes; fires while walking."""
    def armour(f):
        h = f.h
        f.rig.part("armour", "torso", "poly", rounded_rect(-0.13 * h, 0.03 * h, 0.14 * h, 0.28 * h, 16), STEEL)
        f.rig.part("hazard", "torso", "poly", [(-0.13 * h, 0.1 * h), (0.14 * h, 0.16 * h), (0.14 * h, 0.2 * h), (-0.13 * h, 0.14 * h)], YELLOW, width=4)
    f = trooper("enemy-4", dict(shirt=STEEL_DARK, pants=STEEL_DARK, boots=BLACK, glove=BLACK, forearm=STEEL), helmet(STEEL, RED),
                [("heavy", HEAVY_GUN, BLACK)], 190, bulk=1.3, torso=armour)
    f.walk("walk", "rifle", stride=22, duration=1.0)
    f.fire("shoot", "rifle", duration=0.5, kick=10)
    both = f.walk("walk_shoot", "rifle", stride=22, duration=1.0)
    both.show("flash", (0, "muzzle"), (0.07, None), (0.5, "muzzle"), (0.57, None))
    hd = f.holds["rifle"]
    both.angle("foreF", (0, hd["foreF"]), (0.1, hd["foreF"] + 8), (0.5, hd["foreF"]), (0.6, hd["foreF"] + 8), (1.0, hd["foreF"]))
    f.death("death", "rifle", duration=1.0)
    return f.rig


def clone():
    """enemy-5: white-armoured clone trooper with a blaster; three bolts at a time."""
    look = dict(shirt=WHITE, pants=WHITE, boots=BLACK, glove=BLACK, forearm=WHITE, sleeve=WHITE, belt=BLACK)
    f = trooper("enemy-5", look, clone_head(), [("blaster", BLASTER, BLACK)], 130, torso=vest(STEEL_LIGHT))
    f.walk("walk", "rifle")
    f.fire("shoot", "rifle", shots=3, duration=0.6, kick=8, legs=False)  # fires while walking
    f.death("death", "rifle")
    return f.rig


def clone_exso():
    """enemy-7: a clone inside an orange exoskeleton with a shoulder cannon; below 70 % the frame breaks
    off ("death") and the clone fights on without it ("walk2", "shot2", "death2")."""
    exo = ("exo_back", "exo_chest", "exo_legF", "exo_armF", "cannon")

    def back(f):
        h = f.h
        f.rig.part("exo_back", "torso", "poly", rounded_rect(-0.22 * h, -0.05 * h, -0.08 * h, 0.32 * h, 14), ORANGE)
        f.rig.bone("cannon", "torso", x=-0.05 * h, y=0.33 * h)
        f.rig.part("cannon", "cannon", "poly", [(-0.12 * h, -0.04 * h), (0.22 * h, -0.03 * h), (0.22 * h, 0.04 * h), (-0.12 * h, 0.05 * h)], STEEL_DARK)

    def torso(f):
        h = f.h
        f.rig.part("exo_chest", "torso", "poly", [(-0.14 * h, 0.0), (0.15 * h, 0.02 * h), (0.16 * h, 0.22 * h), (-0.14 * h, 0.26 * h)], hexa(ORANGE, 1))

    def front(f):
        h = f.h
        f.rig.part("exo_legF", "thighF", "poly", rounded_rect(-0.06 * h, -0.2 * h, 0.07 * h, 0.0, 10), ORANGE)
        f.rig.part("exo_armF", "armF", "poly", rounded_rect(-0.05 * h, -0.17 * h, 0.06 * h, 0.02 * h, 10), ORANGE)

    look = dict(shirt=WHITE, pants=WHITE, boots=BLACK, glove=BLACK, forearm=WHITE, sleeve=WHITE)
    f = trooper("enemy-7", look, clone_head(ORANGE), [("blaster", BLASTER, BLACK)], 130, bulk=1.15, back=back, torso=torso, front=front,
                height=450)

    def frame(anim, shown):
        for part in exo:
            anim.show(part, (0, part if shown else None))
        return anim

    frame(f.walk("walk", "rifle", stride=20, duration=1.0), True)
    shot = frame(f.fire("shot", "rifle", shots=3, duration=0.6, kick=6), True)
    shot.angle("cannon", (0, 0), (0.05, 8), (0.2, 0), (0.25, 8), (0.4, 0), (0.45, 8), (0.6, 0))
    frame(f.walk("walk2", "rifle"), False)
    frame(f.fire("shot2", "rifle", shots=3, duration=0.6, kick=8), False)
    frame(f.death("death2", "rifle"), False)
    # "death": the exoskeleton breaks apart and falls away; the clone stays on his feet
    br = f.rig.anim("death", 0.9)
    h = f.h
    hd = f.holds["rifle"]
    for bone in ("armF", "foreF", "armB", "foreB", "weapon"):
        br.angle(bone, (0, hd[bone]), (0.2, hd[bone] + 15), (0.9, hd[bone]))
    br.move("hip", (0, 0, 0), (0.15, 0.02 * h, -0.02 * h), (0.9, 0, 0))
    br.move("cannon", (0, 0, 0), (0.3, -0.1 * h, 0.1 * h), (0.8, -0.25 * h, -0.6 * h))
    br.angle("cannon", (0, 0), (0.8, 140))
    for part in exo:
        br.show(part, (0, part))
        br.color(part, (0, "ffffffff"), (0.15, "ff6040ff"), (0.5, "ffffffff"), (0.9, "ffffff00"))
    f._legs_stand(br)
    return f.rig


def grenadier_head():
    """The grenadier's flat-topped bucket helmet with a wide brim and a gas mask's canister: a square
    head where the other clones have a round one."""
    def draw(f):
        r = f.head_r
        f.rig.part("hood", "head", "ellipse", 0, r * 1.02, r * 2.1, r * 2.15, WHITE)
        f.rig.part("helmet", "head", "poly", [(-1.45 * r, 0.75 * r), (1.45 * r, 0.75 * r), (1.4 * r, 1.0 * r), (1.05 * r, 1.05 * r),
                                              (1.0 * r, 2.15 * r), (-1.0 * r, 2.15 * r), (-1.05 * r, 1.05 * r), (-1.4 * r, 1.0 * r)], WHITE)
        f.rig.part("visor", "head", "poly", [(0.1 * r, 1.25 * r), (1.05 * r, 1.25 * r), (1.05 * r, 1.6 * r), (0.1 * r, 1.6 * r)], GREEN_GLOW)
        f.rig.part("mask", "head", "poly", [(0.35 * r, 0.3 * r), (1.0 * r, 0.25 * r), (1.55 * r, 0.4 * r), (1.55 * r, 0.95 * r),
                                            (1.0 * r, 1.1 * r), (0.35 * r, 1.0 * r)], OLIVE_DARK)
        f.rig.part("filter", "head", "ellipse", 1.6 * r, 0.68 * r, 0.35 * r, 0.7 * r, BLACK, width=4)
    return draw


def grenade_pack(f):
    """A tall satchel on the back with two grenades hooked on its side."""
    h = f.h
    f.rig.part("pack", "torso", "poly", rounded_rect(-0.24 * h, -0.02 * h, -0.05 * h, 0.3 * h, 16), OLIVE_DARK)
    f.rig.part("pack_flap", "torso", "poly", rounded_rect(-0.24 * h, 0.2 * h, -0.05 * h, 0.3 * h, 12), shade(OLIVE_DARK, 0.75), width=4)
    for i, y in enumerate((0.05 * h, 0.13 * h)):
        f.rig.part("pack_grenade%d" % i, "torso", "ellipse", -0.25 * h, y, 0.07 * h, 0.08 * h, OLIVE)


def clone_bomb():
    """enemy-8: a clone grenadier under a bucket helmet and gas mask with a satchel of grenades on his
    back; throws one big bomb, then keeps to his pistol."""
    look = dict(shirt=WHITE, pants=WHITE, boots=BLACK, glove=BLACK, forearm=WHITE, sleeve=WHITE)

    def weapon(f):
        f.rig.poly("weapon", "pistol", PISTOL, BLACK)
        f.rig.poly("weapon", "bomb", circle_points(0, 0, 38, 38, 14), OLIVE_DARK)
        flash(f.rig, "muzzle", 75, 26)

    f = Humanoid("enemy-8", HEIGHT, look, flip=True)
    f.build(back=grenade_pack, head=grenadier_head(), torso=vest(OLIVE_DARK), weapon=weapon)
    f.hold("pistol", 90, 0, -10, 20, 0)
    f.hold("carry", 20, 60, -10, 30, 0)
    f.rest("carry")
    f.walk("walk", "carry").show("weapon", (0, "bomb"))
    f.fire("shot", "pistol", duration=0.5, kick=14).show("weapon", (0, "pistol"))
    f.death("death", "pistol").show("weapon", (0, "pistol"))
    th = f.rig.anim("throw", 0.8)
    hd = f.holds["carry"]
    th.angle("armF", (0, hd["armF"]), (0.35, -80), (0.55, 130), (0.8, 90))
    th.angle("foreF", (0, hd["foreF"]), (0.35, 70), (0.55, 10), (0.8, 0))
    th.angle("armB", (0, hd["armB"]), (0.35, 70), (0.55, -30), (0.8, -10))
    th.angle("foreB", (0, hd["foreB"]), (0.8, 20))
    th.angle("torso", (0, 0), (0.35, 15), (0.55, -15), (0.8, 0))
    th.move("hip", (0, 0, 0), (0.35, -15, -10), (0.55, 15, -14), (0.8, 0, 0))
    th.show("weapon", (0, "bomb"), (0.52, None))
    f._legs_stand(th, wide=True)
    return f.rig


def clone_rocket():
    """enemy-10: a clone with a rocket launcher on his shoulder."""
    look = dict(shirt=WHITE, pants=WHITE, boots=BLACK, glove=BLACK, forearm=WHITE, sleeve=WHITE)
    f = trooper("enemy-10", look, clone_head(RED), [("launcher", LAUNCHER, RED_DARK)], 150, torso=vest(ENEMY_GREY),
                rest="shoulder")
    f.walk("walk", "shoulder")
    f.idle("idle", "shoulder")
    f.fire("shoot", "shoulder", duration=0.9, kick=12)
    f.death("death", "shoulder")
    return f.rig


TROOPERS = {"Interface/Enemies/enemy-1": soldier, "Interface/Enemies/enemy-2": shooter, "Interface/Enemies/enemy-3": shield_soldier,
            "Interface/Enemies/enemy-4": hard_soldier, "Interface/Enemies/enemy-5": clone, "Interface/Enemies/enemy-7": clone_exso,
            "Interface/Enemies/enemy-8": clone_bomb, "Interface/Enemies/enemy-10": clone_rocket}
