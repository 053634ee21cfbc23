"""The four heroes on the defence line, about 400 units tall, facing the enemies (+x)."""

from humanoid import Humanoid, shade, tint
from palette import (BLACK, BLUE, BLUE_DARK, BROWN, BROWN_DARK, CYAN, GOLD, KHAKI, OLIVE, OLIVE_DARK, ORANGE, OUTLINE,
                     PURPLE, PURPLE_DARK, RED, RED_DARK, SKIN, STEEL, STEEL_DARK, STEEL_LIGHT, STONE, STONE_DARK, TEAL,
                     TEAL_DARK, WATER, WATER_LIGHT, WHITE, YELLOW)
from rig import hexa, star_points, circle_points
from shapes import rounded_rect, trapezoid

HEIGHT = 400


def muzzle_flash(rig, name, x, y, size, colour=YELLOW):
    rig.poly("flash", name, star_points(x + size * 0.6, y, size, size * 0.45, 7, 0), colour, outline=ORANGE, width=4)


def arsus():
    """character-1: the heavy gunner: bandana, beard, machine gun, bazooka, flamethrower."""
    look = dict(shirt=OLIVE, sleeve=OLIVE, pants=KHAKI, boots=BROWN_DARK, belt=BROWN_DARK, forearm=SKIN)
    f = Humanoid("character-1", HEIGHT, look, bulk=1.2)
    h = HEIGHT

    def back(f):
        f.rig.slot("pack", "torso", empty=True)
        f.rig.poly("pack", "tank", rounded_rect(-0.21 * h, 0.0, -0.08 * h, 0.26 * h, 18), RED)

    def torso(f):
        # a belt of bullets across the chest
        f.rig.part("ammo", "torso", "poly", [(-0.11 * h, 0.05 * h), (-0.07 * h, 0.03 * h), (0.12 * h, 0.24 * h), (0.08 * h, 0.27 * h)], GOLD)

    def head(f):
        r = f.head_r
        f.rig.part("beard", "head", "poly", [(-0.2 * r, 0.55 * r), (1.05 * r, 0.6 * r), (0.9 * r, -0.1 * r), (0.2 * r, -0.15 * r)], BROWN)
        f.rig.part("bandana", "head", "poly", [(-1.05 * r, 1.35 * r), (1.02 * r, 1.45 * r), (0.95 * r, 1.85 * r), (0, 2.1 * r), (-0.95 * r, 1.8 * r)], RED)
        f.rig.part("knot", "head", "poly", [(-0.95 * r, 1.55 * r), (-1.7 * r, 1.2 * r), (-1.6 * r, 1.75 * r)], RED_DARK)

    def weapon(f):
        rig = f.rig
        # machine gun: stock, body with an ammo box under it, long barrel
        rig.poly("weapon", "pulemet", [(-125, -22), (-60, -12), (-30, -12), (-30, -40), (10, -40), (10, -12), (70, -12),
                                       (70, -2), (175, -2), (175, 12), (70, 12), (60, 24), (-60, 22), (-125, 12)], BLACK)
        # bazooka: a tube over the shoulder, wider at the mouth
        rig.poly("weapon", "bazuka", [(-150, -20), (-20, -20), (-20, -40), (5, -40), (5, -20), (120, -20), (150, -30),
                                      (150, 30), (120, 20), (-150, 20)], OLIVE_DARK)
        # flamethrower: a nozzle gun fed from the tank
        rig.poly("weapon", "ognemet", [(-80, -16), (-20, -16), (-20, -36), (5, -36), (5, -14), (50, -10), (135, -8),
                                       (150, -14), (150, 14), (135, 8), (50, 12), (-80, 16)], STEEL)
        muzzle_flash(rig, "muzzle", 168, 2, 34)
        rig.poly("flash", "fire", [(150, 0), (200, 40), (290, 30), (330, 0), (290, -30), (200, -38)], ORANGE, outline=YELLOW, width=5)
        rig.poly("flash", "blast", star_points(170, 0, 55, 25, 8, 0) , YELLOW, outline=ORANGE, width=5)

    f.build(back=back, torso=torso, head=head, weapon=weapon)
    rig = f.rig
    f.hold("pulemet", 78, 14, 88, 30, 0)
    f.hold("bazuka", 100, 52, 72, 55, 0)
    f.hold("ognemet", 66, 22, 76, 34, -4)
    f.rest("pulemet")
    for weapon, idle, attack, death in (("pulemet", "Pulemet_idle", "Pulemet_atack", "death_Pulemet"),
                                         ("bazuka", "idle_bazuka", "atac_bazuka", "death_bazuka"),
                                         ("ognemet", "idle_ognemet", "atack_ognemet_3", "death_ognemet")):
        tank = "tank" if weapon == "ognemet" else None
        f.idle(idle, weapon, weapon).show("pack", (0, tank))
        if weapon == "pulemet":
            f.fire(attack, weapon, weapon, duration=0.35, kick=9, flash="muzzle").show("pack", (0, tank))
        elif weapon == "bazuka":
            f.fire(attack, weapon, weapon, duration=0.8, kick=12, flash="blast").show("pack", (0, tank))
        else:
            a = f.fire(attack, weapon, weapon, duration=0.6, kick=4, flash=None)
            a.show("flash", (0, "fire"), (0.45, None)).show("pack", (0, tank))
            a.scale("weapon", (0, 1, 1), (0.1, 1.02, 1), (0.2, 1, 1), (0.3, 1.02, 1), (0.6, 1, 1))
        f.death(death, weapon, weapon).show("pack", (0, tank))
    f.lying("death_lying", "pulemet", "pulemet")
    rage(f, "pulemet", "pulemet")
    return rig


def rage(f, hold, weapon):
    """Arsus's super attack wind-up: plants his feet, raises the gun and roars, shaking."""
    a = f.rig.anim("rage", 1.0)
    hd = f.holds[hold]
    lift = dict(armF=40, foreF=20, armB=30, foreB=15, weapon=-50)
    for bone in ("armF", "foreF", "armB", "foreB", "weapon"):
        keys = [(0, hd[bone]), (0.25, hd[bone] + lift[bone])]
        for i in range(6):
            keys.append((0.3 + i * 0.08, hd[bone] + lift[bone] + (4 if i % 2 else -4)))
        keys.append((1.0, hd[bone]))
        a.angle(bone, *keys)
    a.move("hip", (0, 0, 0), (0.2, 0, -18), (0.8, 0, -18), (1.0, 0, 0))
    a.angle("torso", (0, 0), (0.25, 8), (0.8, 8), (1.0, 0))
    a.angle("head", (0, 0), (0.25, 18), (0.8, 18), (1.0, 0))
    for bone, v in (("thighF", 25), ("thighB", -25), ("shinF", -20), ("shinB", -15)):
        a.angle(bone, (0, 0), (0.2, v), (0.8, v), (1.0, 0))
    a.color("head_base", (0, "ffffffff"), (0.3, "ff9090ff"), (0.8, "ff9090ff"), (1.0, "ffffffff"))
    f._weapon(a, weapon)


def ler():
    """character-2: the blade thrower: gold helmet with a plume, blue tunic and steel breastplate."""
    look = dict(shirt=BLUE, pants=BLUE_DARK, boots=BROWN_DARK, belt=GOLD, forearm=STEEL_LIGHT, glove=BROWN)
    f = Humanoid("character-2", HEIGHT, look, bulk=1.0)
    h = HEIGHT

    def back(f):
        f.rig.part("cape", "torso", "poly", [(-0.09 * h, 0.27 * h), (0.02 * h, 0.27 * h), (-0.1 * h, -0.12 * h), (-0.24 * h, -0.1 * h)], RED)

    def torso(f):
        f.rig.part("plate", "torso", "poly", rounded_rect(-0.09 * h, 0.06 * h, 0.12 * h, 0.25 * h, 14), STEEL_LIGHT)

    def head(f):
        r = f.head_r
        f.rig.part("helmet", "head", "poly", [(-1.08 * r, 0.95 * r), (1.1 * r, 0.95 * r), (1.05 * r, 1.5 * r), (0.5 * r, 2.05 * r), (-0.4 * r, 2.1 * r), (-1.05 * r, 1.55 * r)], GOLD)
        f.rig.part("visor", "head", "poly", [(0.2 * r, 0.9 * r), (1.15 * r, 0.9 * r), (1.1 * r, 0.6 * r), (0.3 * r, 0.65 * r)], GOLD)
        f.rig.part("plume", "head", "poly", [(-0.2 * r, 2.0 * r), (0.3 * r, 2.6 * r), (-0.6 * r, 2.9 * r), (-1.6 * r, 2.3 * r), (-1.4 * r, 1.7 * r)], RED)

    def weapon(f):
        rig = f.rig
        rig.poly("weapon", "Sword1", [(-30, -9), (0, -9), (0, -22), (14, -22), (14, -8), (150, -7), (180, 0), (150, 7), (14, 8), (14, 22), (0, 22), (0, 9), (-30, 9)], STEEL_LIGHT)
        rig.poly("weapon", "Sword2", [(-30, -9), (0, -9), (0, -24), (14, -24), (14, -8), (120, -14), (185, 8), (140, 14), (14, 8), (14, 24), (0, 24), (0, 9), (-30, 9)], GOLD)
        rig.poly("weapon", "Sword4", [(-35, -10), (0, -10), (0, -28), (16, -28), (16, -14), (190, -18), (235, 0), (190, 18), (16, 14), (16, 28), (0, 28), (0, 10), (-35, 10)], CYAN)
        rig.ellipse("flash", "swish", 100, 0, 260, 60, hexa(WHITE, 0.6), outline=None, width=0)

    f.build(back=back, torso=torso, head=head, weapon=weapon)
    f.hold("sword", 30, 55, -15, 35, 65)
    f.rest("sword")
    for n, sword, idle in (("1", "Sword1", "idle1"), ("2", "Sword2", "idle2"), ("4", "Sword4", "idle3")):
        f.idle(idle, "sword", sword)
        throw = f.rig.anim("attack" + n, 0.45)
        hd = f.holds["sword"]
        throw.angle("armF", (0, hd["armF"]), (0.2, 160), (0.38, 95), (0.45, 80))
        throw.angle("foreF", (0, hd["foreF"]), (0.2, 40), (0.38, 5), (0.45, 5))
        throw.angle("weapon", (0, hd["weapon"]), (0.2, -120), (0.38, -100), (0.45, -85))
        throw.angle("armB", (0, hd["armB"]), (0.2, 40), (0.38, -30), (0.45, -30))
        throw.angle("foreB", (0, hd["foreB"]), (0.45, 30))
        throw.angle("torso", (0, 0), (0.2, 12), (0.38, -12), (0.45, -10))
        throw.move("hip", (0, 0, 0), (0.2, -10, -6), (0.38, 14, -10), (0.45, 14, -10))
        throw.show("weapon", (0, sword), (0.4, None))
        throw.show("flash", (0, None), (0.3, "swish"), (0.42, None))
        f._legs_stand(throw, wide=True)
        catch = f.rig.anim("attack_end" + n, 0.5)
        catch.angle("armF", (0, 80), (0.25, 110), (0.5, hd["armF"]))
        catch.angle("foreF", (0, 5), (0.25, 30), (0.5, hd["foreF"]))
        catch.angle("weapon", (0, -85), (0.25, -60), (0.5, hd["weapon"]))
        catch.angle("armB", (0, -30), (0.5, hd["armB"]))
        catch.angle("foreB", (0, 30), (0.5, hd["foreB"]))
        catch.angle("torso", (0, -10), (0.5, 0))
        catch.move("hip", (0, 14, -10), (0.5, 0, 0))
        catch.show("weapon", (0, None), (0.2, sword))
    f.death("dead", "sword", "Sword1")
    f.lying("death_lying", "sword", "Sword1")
    sup = f.rig.anim("super", 1.4)
    hd = f.holds["sword"]
    sup.angle("armF", (0, hd["armF"]), (0.45, 175), (0.7, 175), (0.85, 60), (1.4, hd["armF"]))
    sup.angle("foreF", (0, hd["foreF"]), (0.45, 10), (0.85, 10), (1.4, hd["foreF"]))
    sup.angle("weapon", (0, hd["weapon"]), (0.45, -95), (0.7, -95), (0.85, -150), (1.4, hd["weapon"]))
    sup.angle("armB", (0, hd["armB"]), (0.45, 170), (0.85, 60), (1.4, hd["armB"]))
    sup.move("hip", (0, 0, 0), (0.45, 0, 40), (0.7, 0, 50), (0.85, 20, -40), (1.1, 20, -40), (1.4, 0, 0))
    sup.angle("torso", (0, 0), (0.45, 8), (0.85, -25), (1.1, -25), (1.4, 0))
    for bone, v in (("thighF", 40), ("thighB", -30), ("shinF", -50), ("shinB", -30)):
        sup.angle(bone, (0, 0), (0.7, 0), (0.85, v), (1.1, v), (1.4, 0))
    sup.color("weapon", (0, "ffffffff"), (0.5, "ffffffff"), (0.7, "9ff4ffff"), (1.0, "ffffffff"))
    sup.show("weapon", (0, "Sword1"))
    return f.rig


def han():
    """character-3: the stone monk: bald, red headband, orange robe, stones in the hand."""
    look = dict(shirt=ORANGE, sleeve=ORANGE, pants=BROWN, boots=BROWN_DARK, belt=RED_DARK)
    f = Humanoid("character-3", HEIGHT, look, bulk=1.0)
    h = HEIGHT

    def torso(f):
        f.rig.part("robe", "torso", "poly", [(-0.12 * h, 0.02 * h), (0.11 * h, 0.02 * h), (0.14 * h, -0.15 * h), (-0.15 * h, -0.15 * h)], ORANGE)
        f.rig.part("sash", "torso", "poly", [(0.1 * h, 0.27 * h), (0.13 * h, 0.24 * h), (-0.09 * h, 0.0), (-0.12 * h, 0.03 * h)], RED_DARK)

    def head(f):
        r = f.head_r
        f.rig.part("headband", "head", "poly", [(-1.02 * r, 1.35 * r), (1.02 * r, 1.35 * r), (1.0 * r, 1.6 * r), (-1.0 * r, 1.6 * r)], RED)
        f.rig.part("tails", "head", "poly", [(-0.95 * r, 1.5 * r), (-1.8 * r, 1.0 * r), (-1.75 * r, 1.3 * r), (-1.9 * r, 1.1 * r), (-0.95 * r, 1.6 * r)], RED)
        f.rig.part("brow", "head", "poly", [(0.25 * r, 1.3 * r), (0.85 * r, 1.35 * r), (0.8 * r, 1.22 * r), (0.3 * r, 1.18 * r)], BLACK)

    def weapon(f):
        rig = f.rig
        rig.poly("weapon", "Stone1", circle_points(0, 0, 26, 22, 9, 0.3), STONE)
        rig.poly("weapon", "Stone2", circle_points(0, 0, 34, 28, 8, 0.1), STONE_DARK)
        rig.poly("weapon", "Stone3", circle_points(0, 0, 40, 34, 10, 0.5), GOLD)

    f.build(torso=torso, head=head, weapon=weapon)
    f.hold("stone", 15, 95, -20, 70, 0)
    f.rest("stone")
    variants = (("Stone1", "attack", "idle"), ("Stone2", "attack2", "idle2"), ("Stone3", "attack3", "idle3"))
    for stone, attack, idle in variants:
        f.idle(idle, "stone", stone)
        a = f.rig.anim(attack, 0.5)
        hd = f.holds["stone"]
        a.angle("armF", (0, hd["armF"]), (0.22, -70), (0.38, 120), (0.5, hd["armF"]))
        a.angle("foreF", (0, hd["foreF"]), (0.22, 60), (0.38, 10), (0.5, hd["foreF"]))
        a.angle("armB", (0, hd["armB"]), (0.22, 80), (0.38, -40), (0.5, hd["armB"]))
        a.angle("foreB", (0, hd["foreB"]), (0.5, hd["foreB"]))
        a.angle("weapon", (0, 0), (0.5, 0))
        a.angle("torso", (0, 0), (0.22, 14), (0.38, -14), (0.5, 0))
        a.move("hip", (0, 0, 0), (0.22, -12, -8), (0.38, 12, -10), (0.5, 0, 0))
        a.show("weapon", (0, stone), (0.36, None), (0.48, stone))
        f._legs_stand(a, wide=True)
    f.death("dead", "stone", "Stone1")
    f.lying("death_lying", "stone", "Stone1")
    everything = [s["name"] for s in f.rig.slots]

    def fade(anim, keys):
        for slot in everything:
            anim.color(slot, *keys)

    sa = f.rig.anim("super_attack", 0.7)  # crouch, leap out of sight
    sa.move("hip", (0, 0, 0), (0.2, 0, -40), (0.45, 0, 220), (0.7, 0, 420))
    sa.scale("root", (0, 1, 1), (0.2, 1.1, 0.9), (0.45, 0.9, 1.1), (0.7, 0.6, 0.6))
    fade(sa, [(0, "ffffffff"), (0.4, "ffffffff"), (0.7, "ffffff00")])
    sa2 = f.rig.anim("super_attack2", 0.8)  # the shadow clone's palm strike
    hd = f.holds["stone"]
    sa2.angle("armF", (0, hd["armF"]), (0.3, -40), (0.45, 95), (0.8, 95))
    sa2.angle("foreF", (0, hd["foreF"]), (0.3, 90), (0.45, 0), (0.8, 0))
    sa2.angle("torso", (0, 0), (0.3, 10), (0.45, -15), (0.8, -15))
    sa2.move("hip", (0, -60, 0), (0.3, -40, 0), (0.45, 40, -10), (0.8, 50, -10))
    sa2.show("weapon", (0, None))
    fade(sa2, [(0, "9fe8ff00"), (0.2, "9fe8ffd0"), (0.55, "9fe8ffd0"), (0.8, "9fe8ff00")])
    sa3 = f.rig.anim("super_attack3", 0.6)  # drop back onto the wall
    sa3.move("hip", (0, 0, 420), (0.35, 0, 0), (0.45, 0, -30), (0.6, 0, 0))
    sa3.scale("root", (0, 0.6, 0.6), (0.35, 1, 1), (0.45, 1.1, 0.9), (0.6, 1, 1))
    fade(sa3, [(0, "ffffff00"), (0.25, "ffffffff")])
    return f.rig


def ksenya():
    """character-4: the water mage: long purple hair, teal dress, a staff with a water orb."""
    look = dict(shirt=TEAL, sleeve=TEAL, pants=WHITE, boots=PURPLE_DARK, belt=GOLD)
    f = Humanoid("character-4", HEIGHT, look, bulk=0.9)
    h = HEIGHT

    def back(f):
        r = f.head_r
        f.rig.bone("hair", "head", y=1.2 * r)
        f.rig.part("hair_back", "hair", "poly", [(-1.05 * r, 0.7 * r), (0.2 * r, 0.95 * r), (-0.2 * r, -1.6 * r), (-1.1 * r, -2.6 * r), (-1.4 * r, -1.0 * r)], PURPLE)

    def torso(f):
        f.rig.part("dress", "torso", "poly", [(-0.09 * h, 0.12 * h), (0.09 * h, 0.12 * h), (0.17 * h, -0.17 * h), (-0.19 * h, -0.17 * h)], TEAL)
        f.rig.part("hem", "torso", "poly", [(0.17 * h, -0.17 * h), (-0.19 * h, -0.17 * h), (-0.185 * h, -0.14 * h), (0.165 * h, -0.14 * h)], TEAL_DARK, width=3)

    def head(f):
        r = f.head_r
        f.rig.part("fringe", "head", "poly", [(-1.05 * r, 1.0 * r), (-0.9 * r, 1.7 * r), (0, 2.12 * r), (0.9 * r, 1.8 * r), (1.08 * r, 1.35 * r), (0.3 * r, 1.5 * r), (-0.4 * r, 1.1 * r)], PURPLE)
        f.rig.part("lips", "head", "ellipse", 0.78 * r, 0.55 * r, 0.25 * r, 0.12 * r, RED, width=0)

    def weapon(f):
        rig = f.rig
        rig.poly("weapon", "W1", rounded_rect(-90, -7, 150, 7, 5) + [], BROWN)
        for name, radius, colour in (("W1", 0, None), ("W2", 0, None), ("W3", 0, None)):
            pass
        rig.poly("weapon", "W2", rounded_rect(-90, -7, 150, 7, 5), STEEL_DARK)
        rig.poly("weapon", "W3", rounded_rect(-90, -7, 160, 8, 5), GOLD)
        rig.slot("orb", "weapon")
        rig.ellipse("orb", "W1", 170, 0, 56, 56, WATER)
        rig.ellipse("orb", "W2", 175, 0, 66, 66, WATER_LIGHT)
        rig.ellipse("orb", "W3", 185, 0, 80, 80, CYAN)
        rig.ellipse("flash", "burst", 190, 0, 120, 120, hexa(WATER_LIGHT, 0.7), outline=WATER, width=5)
        rig.ellipse("flash", "ring", 180, 0, 200, 200, hexa(WATER_LIGHT, 0.35), outline=WHITE, width=5)

    f.build(back=back, torso=torso, head=head, weapon=weapon)
    f.hold("staff", 25, 60, 55, 40, 80)
    f.rest("staff")
    for n in ("1", "2", "3"):
        w = "W" + n
        f.idle("idle_W" + n, "staff", w).show("orb", (0, w))
        a = f.rig.anim("attack_W" + n, 0.5)
        hd = f.holds["staff"]
        a.angle("armF", (0, hd["armF"]), (0.15, 10), (0.3, 80), (0.5, hd["armF"]))
        a.angle("foreF", (0, hd["foreF"]), (0.15, 70), (0.3, 10), (0.5, hd["foreF"]))
        a.angle("weapon", (0, hd["weapon"]), (0.15, 90 - 80), (0.3, 20 - 90), (0.5, hd["weapon"]))
        a.angle("armB", (0, hd["armB"]), (0.3, 80), (0.5, hd["armB"]))
        a.angle("foreB", (0, hd["foreB"]), (0.5, hd["foreB"]))
        a.angle("torso", (0, 0), (0.15, 6), (0.3, -8), (0.5, 0))
        a.show("orb", (0, w))
        a.show("weapon", (0, w))
        a.show("flash", (0, None), (0.28, "burst"), (0.4, None))
        f._legs_stand(a)
    f.death("death", "staff", "W1").show("orb", (0, "W1"))
    f.lying("death_lying", "staff", "W1").show("orb", (0, "W1"))
    s = f.rig.anim("super-s", 1.5)
    hd = f.holds["staff"]
    s.angle("armF", (0, hd["armF"]), (0.4, 170), (1.1, 170), (1.5, hd["armF"]))
    s.angle("foreF", (0, hd["foreF"]), (0.4, 0), (1.1, 0), (1.5, hd["foreF"]))
    s.angle("weapon", (0, hd["weapon"]), (0.4, -80), (1.1, -80), (1.5, hd["weapon"]))
    s.angle("armB", (0, hd["armB"]), (0.4, 160), (1.1, 160), (1.5, hd["armB"]))
    s.move("hip", (0, 0, 0), (0.4, 0, 25), (1.1, 0, 25), (1.5, 0, 0))
    s.show("flash", (0, None), (0.4, "ring"), (1.2, None))
    s.scale("weapon", (0, 1, 1), (0.5, 1, 1), (0.7, 1.05, 1.05), (0.9, 1, 1), (1.5, 1, 1))
    s.show("orb", (0, "W1"))
    s.show("weapon", (0, "W1"))
    return f.rig


HEROES = {"Interface/Characters/character-1": arsus, "Interface/Characters/character-2": ler,
          "Interface/Characters/character-3": han, "Interface/Characters/character-4": ksenya}
