"""The three bosses: the armour-plated cyborg Kiborg, the horned siege brute Vorhalt and the winged
gunship Mezzaran. Two to three times an enemy's size, facing the heroes (-x)."""

from blast import add_blast, add_puffs, key_blast, key_puffs
from humanoid import ARM_BONES, Humanoid, shade
from palette import (BLACK, CYAN, ENEMY_GREY, ENEMY_RED, GOLD, GREEN_GLOW, ORANGE, PURPLE, PURPLE_DARK, RED, RED_DARK,
                     STEEL, STEEL_DARK, STEEL_LIGHT, YELLOW)
from rig import Rig, hexa, star_points, circle_points
from shapes import rounded_rect

GATLING = [(-120, -40), (-20, -40), (-20, -70), (20, -70), (20, -40), (110, -36), (110, -24), (230, -24), (230, -6), (110, -6),
           (110, 6), (230, 6), (230, 24), (110, 24), (100, 44), (-120, 40)]
CANNON = [(-160, -55), (-40, -55), (-40, -85), (10, -85), (10, -55), (120, -45), (260, -40), (280, -55), (280, 55), (260, 40),
          (120, 45), (-160, 55)]
VORHALT_GROWTH = 1.1
VORHALT_BULK = 2.1
VORHALT_LEGS = 0.7


def flash(rig, x, size):
    rig.poly("flash", "muzzle", star_points(x + size * 0.6, 0, size, size * 0.45, 8, 0), YELLOW, outline=ORANGE, width=6)


def kiborg():
    """boss-1: the plates ("lists") fall off one by one as he is hurt: stage 4 wears all four, stage 0
    none. Names: walk "steps_ROBOT" + suffix, fire "steps_fire_ROBOT", their loops at a stage
    "steps_2_ROBOT" / "steps_fire_2_ROBOT", suffix "" for stage 4 and "2".."5" for stages 3..0."""
    look = dict(shirt=STEEL_DARK, sleeve=STEEL, pants=STEEL_DARK, boots=BLACK, glove=BLACK, forearm=STEEL, skin=STEEL_LIGHT, belt=RED_DARK)
    f = Humanoid("boss-1", 740, look, flip=True, bulk=1.45)
    h = f.h
    plates = []

    def plate(bone, name, points, colour=ENEMY_RED):
        pb = f.rig.bone(name, bone)
        f.rig.part(name, pb, "poly", points, colour, width=8)
        plates.append(name)

    def torso(f):
        f.rig.part("core", "torso", "ellipse", 0.03 * h, 0.17 * h, 0.09 * h, 0.09 * h, CYAN, width=8)
        plate("torso", "plate2", rounded_rect(-0.16 * h, 0.07 * h, 0.17 * h, 0.27 * h, 24))

    def head(f):
        r = f.head_r
        f.rig.part("jaw", "head", "poly", [(-0.3 * r, 0.1 * r), (1.1 * r, 0.3 * r), (1.05 * r, 0.8 * r), (-0.2 * r, 0.8 * r)], STEEL_DARK, width=8)
        f.rig.part("visor", "head", "poly", [(0.2 * r, 1.0 * r), (1.15 * r, 1.05 * r), (1.1 * r, 1.35 * r), (0.2 * r, 1.3 * r)], RED, width=6)
        plate("head", "plate0", [(-1.15 * r, 1.2 * r), (1.0 * r, 1.45 * r), (0.8 * r, 2.1 * r), (-0.4 * r, 2.3 * r), (-1.2 * r, 1.8 * r)])

    def weapon(f):
        f.rig.poly("weapon", "gatling", GATLING, BLACK, width=8)
        flash(f.rig, 230, 60)

    def front(f):
        plate("armF", "plate1", [(-0.08 * h, 0.05 * h), (0.08 * h, 0.05 * h), (0.1 * h, -0.07 * h), (-0.09 * h, -0.08 * h)])
        plate("thighF", "plate3", rounded_rect(-0.06 * h, -0.17 * h, 0.07 * h, -0.03 * h, 14))

    f.build(torso=torso, head=head, weapon=weapon, front=front)
    add_blast(f.rig, "torso", y=0.15 * h, size=380)
    f.hold("gatling", 78, 14, 88, 30, 0)
    f.rest("gatling")
    suffix = {4: "", 3: "2", 2: "3", 1: "4", 0: "5"}

    def wear(anim, stage, falling=None):
        for i, name in enumerate(plates):
            anim.show(name, (0, name if i < stage or i == falling else None))
        return anim

    def drop(anim, i, start=0.1, d=0.8):
        name = plates[i]
        anim.move(name, (0, 0, 0), (start, 0, 0), (start + d * 0.5, -0.05 * h, -0.25 * h), (start + d, -0.1 * h, -0.6 * h))
        anim.angle(name, (0, 0), (start, 0), (start + d, 160))
        anim.color(name, (0, "ffffffff"), (start + d * 0.7, "ffffffff"), (start + d, "ffffff00"))

    def stagger(anim):
        anim.move("hip", (0, 0, 0), (0.1, -0.04 * h, -0.02 * h), (0.5, 0, 0), (anim.duration, 0, 0))
        anim.angle("torso", (0, 0), (0.1, 10), (0.5, 0))
        anim.angle("head", (0, 0), (0.1, 15), (0.5, 0))
        anim.color("core", (0, "ffffffff"), (0.1, "ff6060ff"), (0.6, "ffffffff"))

    for stage in range(5):
        s = suffix[stage]
        wear(f.walk("steps_ROBOT" if stage == 4 else "steps_2_ROBOT" + s, "gatling", stride=20, duration=1.1), stage)
        wear(f.fire("steps_fire_ROBOT" if stage == 4 else "steps_fire_2_ROBOT" + s, "gatling", shots=3, duration=0.9, kick=6), stage)
        if stage < 4:
            w = wear(f.walk("steps_ROBOT" + s, "gatling", stride=20, duration=1.1), stage, falling=stage)
            drop(w, stage)
            st = wear(f.rig.anim("steps_fire_ROBOT" + s, 1.0), stage, falling=stage)
            f.pose_arms(st, "gatling")
            f._legs_stand(st, wide=True)
            stagger(st)
            drop(st, stage)
    d = wear(f.death("dead_ROBOT", "gatling", duration=1.4), 0)
    key_blast(d, 0.5, 1.4)
    return f.rig


def vorhalt():
    """boss-2: a horned siege brute with a shoulder-high cannon; the more he is hurt (hit1 to hit5) the
    more cracks and fire show. "hit5" is also his death."""
    look = dict(shirt=PURPLE_DARK, sleeve=PURPLE, pants=BLACK, boots=BLACK, glove=BLACK, forearm=PURPLE_DARK, skin=ENEMY_GREY, belt=GOLD)
    # A squat brute, broader and heavier than the other bosses, drawn inside his box: the box (what a
    # touch or the wall meets) keeps its size, so short legs and horns swept to the sides keep his head
    # and horns in it and a touch on his body hits. Only the cannon reaches out past it, as guns do.
    f = Humanoid("boss-2", 720 * VORHALT_GROWTH, look, flip=True, bulk=VORHALT_BULK, legs=VORHALT_LEGS)
    f.rig.width, f.rig.height = 0.55 * 720 * 1.7, 720
    h = f.h
    cracks = ["crack%d" % n for n in range(2, 6)]

    def torso(f):
        f.rig.part("armour", "torso", "poly", [(-0.2 * h, 0.02 * h), (0.2 * h, 0.02 * h), (0.24 * h, 0.3 * h), (-0.22 * h, 0.31 * h)], PURPLE)
        f.rig.part("emblem", "torso", "poly", star_points(0.03 * h, 0.19 * h, 0.06 * h, 0.03 * h, 5), GOLD, width=6)
        for n, name in enumerate(cracks):
            f.rig.slot(name, "torso", empty=True)
            x = -0.14 * h + n * 0.08 * h
            f.rig.poly(name, name, [(x, 0.28 * h), (x + 0.03 * h, 0.2 * h), (x - 0.01 * h, 0.15 * h), (x + 0.04 * h, 0.06 * h),
                                    (x + 0.015 * h, 0.15 * h), (x + 0.05 * h, 0.2 * h), (x + 0.02 * h, 0.28 * h)], ORANGE, outline=RED, width=5)

    def head(f):
        r = f.head_r
        f.rig.part("helm", "head", "poly", [(-1.15 * r, 0.4 * r), (1.2 * r, 0.5 * r), (1.15 * r, 1.6 * r), (0.2 * r, 2.15 * r), (-1.1 * r, 1.8 * r)], BLACK)
        f.rig.part("hornB", "head", "poly", [(-0.7 * r, 1.5 * r), (-2.0 * r, 2.1 * r), (-0.5 * r, 1.95 * r)], STEEL_LIGHT)
        f.rig.part("hornF", "head", "poly", [(0.6 * r, 1.5 * r), (1.9 * r, 2.1 * r), (0.6 * r, 1.95 * r)], STEEL_LIGHT)
        f.rig.part("eyes", "head", "poly", [(0.35 * r, 1.05 * r), (1.15 * r, 1.15 * r), (1.12 * r, 1.35 * r), (0.4 * r, 1.3 * r)], GREEN_GLOW, width=5)

    def weapon(f):
        f.rig.poly("weapon", "cannon", [(x * VORHALT_GROWTH, y * VORHALT_GROWTH) for x, y in CANNON], STEEL_DARK, width=8)
        flash(f.rig, 280 * VORHALT_GROWTH, 80 * VORHALT_GROWTH)

    f.build(torso=torso, head=head, weapon=weapon)
    puffs = add_puffs(f.rig, "head", 3, 110, "smoke")
    add_blast(f.rig, "torso", y=0.15 * h, size=420)
    f.hold("cannon", 95, 40, 80, 50, 0)
    f.rest("cannon")
    f.walk("walk", "cannon", stride=18, duration=1.2)

    def damage(anim, level):
        for n, name in enumerate(cracks):
            anim.show(name, (0, name if n + 2 <= level else None))
        if level >= 4:
            key_puffs(anim, puffs, anim.duration, drift=(-60, 200))
        return anim

    for level in range(1, 6):
        sh = damage(f.fire("shoot-%d" % level, "cannon", duration=1.0, kick=14), level)
        sh.move("hip", (0, 0, 0), (0.1, -0.05 * h, 0), (0.6, 0, 0), (1.0, 0, 0))
        hit = damage(f.rig.anim("hit%d" % level, 1.0 if level < 5 else 1.8), level)
        f.pose_arms(hit, "cannon")
        f._legs_stand(hit, wide=True)
        hit.move("hip", (0, 0, 0), (0.12, -0.05 * h, -0.02 * h), (0.6, 0, 0), (hit.duration, 0, 0) if level < 5 else (1.0, 0, 0))
        hit.angle("torso", (0, 0), (0.12, 12), (0.6, 0))
        hit.color("eyes", (0, "ffffffff"), (0.12, "ff4040ff"), (0.6, "ffffffff"))
        if level == 5:  # the last blow: he goes down in fire
            hit.move("hip", (0, 0, 0), (0.12, -0.05 * h, -0.02 * h), (0.9, -0.08 * h, -0.2 * h), (1.3, -0.1 * h, -0.33 * h))
            hit.angle("hip", (0, 0), (0.9, 20), (1.3, 75))
            key_blast(hit, 0.9, 1.8)
    return f.rig


def mezzaran():
    """boss-3: a winged gunship that patrols the sky, then lands and fights on its clawed legs."""
    rig = Rig("boss-3", 900, 720, flip=True)
    rig.bone("body", "root", y=400)
    rig.bone("head", "body", x=210, y=60)
    rig.bone("wingB", "body", x=-40, y=90)
    rig.bone("wingF", "body", x=10, y=90)
    rig.bone("tail", "body", x=-230, y=10)
    rig.bone("pod", "body", x=60, y=-90)
    legs = []
    for side, x in (("B", -60), ("F", 70)):
        rig.bone("thigh" + side, "body", x=x, y=-60, angle=60)
        rig.bone("shin" + side, "thigh" + side, y=-160, angle=-90)
        rig.bone("claw" + side, "shin" + side, y=-170, angle=30)
        legs.append(side)
    rig.part("wingB", "wingB", "poly", [(0, 0), (-120, 250), (-330, 300), (-260, 180), (-300, 120), (-200, 60)], shade(PURPLE))
    for side in ("B",):
        rig.part("thighB", "thighB", "poly", [(-25, 10), (25, 10), (18, -165), (-18, -165)], STEEL_DARK)
        rig.part("shinB", "shinB", "poly", [(-18, 5), (18, 5), (12, -175), (-12, -175)], STEEL_DARK)
        rig.part("clawB", "clawB", "poly", [(-40, 5), (70, 0), (90, -25), (-45, -20)], BLACK)
    rig.part("tail", "tail", "poly", [(40, -40), (40, 40), (-180, 20), (-230, 60), (-220, -30)], PURPLE_DARK)
    rig.part("body", "body", "poly", [(-240, -40), (-150, -110), (120, -100), (240, -30), (250, 50), (120, 110), (-150, 90)], PURPLE)
    rig.part("belly", "body", "poly", [(-150, -80), (120, -75), (200, -20), (-120, -30)], STEEL_LIGHT)
    rig.part("pod", "pod", "poly", rounded_rect(-90, -35, 120, 35, 14), RED_DARK)
    muzzle_slot = rig.slot("pod_flash", "pod", empty=True)
    rig.poly(muzzle_slot, "flash", star_points(160, 0, 60, 26, 8, 0), YELLOW, outline=ORANGE, width=6)
    rig.part("head", "head", "poly", [(-40, -50), (60, -60), (190, -20), (200, 0), (60, 60), (-40, 60)], PURPLE_DARK)
    rig.part("beak", "head", "poly", [(150, -30), (230, 0), (150, 10)], GOLD)
    rig.part("eye", "head", "ellipse", 80, 15, 45, 35, RED)
    rig.part("crest", "head", "poly", [(-40, 40), (-150, 120), (-60, 60), (-130, 60)], RED)
    rig.part("thighF", "thighF", "poly", [(-28, 10), (28, 10), (20, -165), (-20, -165)], STEEL)
    rig.part("shinF", "shinF", "poly", [(-20, 5), (20, 5), (14, -175), (-14, -175)], STEEL)
    rig.part("clawF", "clawF", "poly", [(-40, 5), (75, 0), (95, -28), (-45, -22)], BLACK)
    rig.part("wingF", "wingF", "poly", [(0, 0), (-100, 280), (-320, 340), (-250, 210), (-290, 140), (-190, 70)], PURPLE)
    add_blast(rig, "body", size=420)
    tucked = {"thighB": 0, "shinB": 0, "clawB": 0, "thighF": 0, "shinF": 0, "clawF": 0}
    standing = {"thighB": -60, "shinB": 90, "clawB": -30, "thighF": -60, "shinF": 90, "clawF": -30}

    def legs_pose(anim, pose):
        for bone, v in pose.items():
            anim.angle(bone, (0, v))

    def flap(anim, speed=1):
        n = max(1, int(round(anim.duration / 0.6 * speed)))
        keys_b, keys_f = [], []
        for i in range(n * 2 + 1):
            t = anim.duration * i / (n * 2)
            keys_b.append((t, 25 if i % 2 == 0 else -30))
            keys_f.append((t, 30 if i % 2 == 0 else -35))
        anim.angle("wingB", *keys_b)
        anim.angle("wingF", *keys_f)

    def ground_offset(anim):
        # on the ground the body sits lower: the legs stand under it
        anim.move("body", (0, 0, -60))

    idle = rig.anim("idle", 1.2)
    flap(idle)
    idle.cycle("body", "move", [(0, 0), (0, 25)])
    idle.cycle("tail", "angle", [-5, 5])
    legs_pose(idle, tucked)
    shoot = rig.anim("shoot", 0.8)
    flap(shoot)
    legs_pose(shoot, tucked)
    shoot.angle("pod", (0, 0), (0.1, 15), (0.5, 0), (0.8, 0))
    shoot.show("pod_flash", (0, "flash"), (0.1, None))
    shoot.move("body", (0, 0, 0), (0.1, -30, 10), (0.5, 0, 0), (0.8, 0, 0))
    jump = rig.anim("jump", 1.2)
    flap(jump, speed=2)
    jump.move("body", (0, 0, 120), (0.7, 0, -40), (0.85, 0, -90), (1.2, 0, -60))
    for bone in tucked:
        jump.angle(bone, (0, tucked[bone]), (0.6, standing[bone]), (0.85, standing[bone] * 0.7), (1.2, standing[bone]))
    jump.angle("wingB", (0.9, 25), (1.2, 60))
    jump.angle("wingF", (0.9, 30), (1.2, 65))
    walk = rig.anim("walk", 1.0)
    ground_offset(walk)
    walk.cycle("body", "move", [(0, -60), (0, -45)] * 2)
    for i, side in enumerate(("B", "F")):
        phase = 0.5 * i
        walk.cycle("thigh" + side, "angle", [-75, -60, -45, -60], offset=phase)
        walk.cycle("shin" + side, "angle", [90, 110, 90, 80], offset=phase)
        walk.cycle("claw" + side, "angle", [-20, -30, -40, -30], offset=phase)
    walk.angle("wingB", (0, 60))
    walk.angle("wingF", (0, 65))
    idle_ground = rig.anim("idle-ground", 1.4)
    ground_offset(idle_ground)
    idle_ground.cycle("body", "move", [(0, -60), (0, -70)])
    legs_pose(idle_ground, standing)
    idle_ground.cycle("wingB", "angle", [60, 55])
    idle_ground.cycle("wingF", "angle", [65, 60])
    attack = rig.anim("attack-ground2", 0.9)
    ground_offset(attack)
    legs_pose(attack, standing)
    attack.angle("wingB", (0, 60))
    attack.angle("wingF", (0, 65))
    attack.angle("head", (0, 0), (0.25, 15), (0.45, -20), (0.9, 0))
    attack.angle("pod", (0, 0), (0.45, 0), (0.55, 18), (0.9, 0))
    attack.show("pod_flash", (0, None), (0.45, "flash"), (0.55, None))
    attack.move("body", (0, 0, -60), (0.25, -30, -50), (0.45, 40, -70), (0.9, 0, -60))
    death = rig.anim("death", 1.6)
    death.move("body", (0, 0, 0), (0.8, -60, -250), (1.0, -60, -300))
    death.angle("body", (0, 0), (0.8, -25), (1.0, -30))
    death.angle("wingB", (0, 25), (0.8, 70))
    death.angle("wingF", (0, 30), (0.8, 75))
    death.color("body", (0, "ffffffff"), (0.2, "ff6060ff"), (0.8, "807080ff"))
    key_blast(death, 0.7, 1.6)
    return rig


BOSSES = {"Interface/Enemies/boss-1": kiborg, "Interface/Enemies/boss-2": vorhalt, "Interface/Enemies/boss-3": mezzaran}
