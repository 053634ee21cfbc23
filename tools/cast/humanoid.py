"""The two-legged figures of the cast (heroes, soldiers, clones) on one shared rig, and the motions
they share: idle breathing, walking, firing with recoil, throwing, falling dead."""

from palette import OUTLINE, SKIN, BLACK
from rig import Rig, hexa
from shapes import boot, limb, rounded_rect, trapezoid

ARM_BONES = ("armF", "foreF", "armB", "foreB", "weapon")


class Humanoid:
    """Builds the rig of a figure `height` units tall facing +x (enemies are flipped to face -x).

    `look` gives the colours: skin, shirt, sleeve, pants, boots, and optional extras the caller draws
    through the hooks. Proportions are a chunky cartoon: big head, short legs, wide chest."""

    def __init__(self, name, height, look, flip=False, bulk=1.0, legs=1.0):
        """`legs`: the legs' length as a share of the usual (a squat brute stands on short ones)."""
        self.h = height
        self.look = look
        self.bulk = bulk
        h = height
        self.foot_h = 0.05 * h
        self.shin = 0.19 * h * legs
        self.thigh = 0.19 * h * legs
        self.hip_y = self.foot_h + self.shin + self.thigh
        self.torso = 0.29 * h
        self.head_r = 0.115 * h
        self.upper = 0.17 * h
        self.fore = 0.15 * h
        self.chest_w = 0.25 * h * bulk
        self.waist_w = 0.2 * h * bulk
        self.rig = Rig(name, width=0.55 * h * max(bulk, 1), height=h, flip=flip)
        self.holds = {}

    # --- construction --------------------------------------------------------------------------
    def build(self, back=None, torso=None, head=None, weapon=None, front=None):
        """Creates bones and body slots. Each hook draws extras at its place in the drawing order:
        back (behind everything), torso (over the chest), head (over the face), weapon (the weapon slot
        on the front hand), front (over the front arm)."""
        rig, look, h = self.rig, self.look, self.h
        rig.bone("hip", "root", y=self.hip_y)
        rig.bone("torso", "hip", y=0.01 * h)
        rig.bone("head", "torso", y=self.torso + 0.02 * h)
        sh_y = self.torso - 0.045 * h
        rig.bone("armB", "torso", x=-0.02 * h, y=sh_y)
        rig.bone("foreB", "armB", y=-self.upper)
        rig.bone("armF", "torso", x=0.02 * h, y=sh_y)
        rig.bone("foreF", "armF", y=-self.upper)
        rig.bone("handF", "foreF", y=-self.fore)
        rig.bone("weapon", "handF")
        for side, x in (("B", -0.045 * h), ("F", 0.045 * h)):
            rig.bone("thigh" + side, "hip", x=x)
            rig.bone("shin" + side, "thigh" + side, y=-self.thigh)
            rig.bone("foot" + side, "shin" + side, y=-self.shin)

        if back:
            back(self)
        sleeve, skin = look.get("sleeve", look["shirt"]), look.get("skin", SKIN)
        arm_w = 0.085 * h * self.bulk
        rig.part("armB_up", "armB", "poly", limb(self.upper, arm_w, arm_w * 0.9), shade(sleeve))
        rig.part("armB_lo", "foreB", "poly", limb(self.fore, arm_w * 0.85, arm_w * 0.75), shade(look.get("forearm", skin)))
        rig.part("handB", "foreB", "ellipse", 0, -self.fore, arm_w * 0.95, arm_w * 0.95, shade(look.get("glove", skin)))
        for side, dark in (("B", True), ("F", False)):
            pants = shade(look["pants"]) if dark else look["pants"]
            boots = shade(look["boots"]) if dark else look["boots"]
            leg_w = 0.1 * h * self.bulk
            rig.part("thigh" + side, "thigh" + side, "poly", limb(self.thigh, leg_w, leg_w * 0.85), pants)
            rig.part("shin" + side, "shin" + side, "poly", limb(self.shin, leg_w * 0.85, leg_w * 0.75), pants)
            rig.part("boot" + side, "foot" + side, "poly", boot(0.13 * h, self.foot_h, 0.05 * h), boots)
            if side == "B":
                self._torso(torso)
        rig.part("head_base", "head", "ellipse", 0, self.head_r, self.head_r * 2, self.head_r * 2.05, skin)
        rig.part("eye", "head", "ellipse", self.head_r * 0.5, self.head_r * 1.1, self.head_r * 0.22, self.head_r * 0.3, BLACK, width=0)
        if head:
            head(self)
        rig.slot("weapon", "weapon")
        if weapon:
            weapon(self)
        rig.part("armF_up", "armF", "poly", limb(self.upper, arm_w, arm_w * 0.9), sleeve)
        rig.part("armF_lo", "foreF", "poly", limb(self.fore, arm_w * 0.85, arm_w * 0.75), look.get("forearm", skin))
        rig.part("handF", "handF", "ellipse", 0, 0, arm_w, arm_w, look.get("glove", skin))
        rig.slot("flash", "weapon", empty=True)
        if front:
            front(self)
        return self

    def _torso(self, extra):
        rig, look, h = self.rig, self.look, self.h
        chest = trapezoid(0, self.waist_w, 0.01 * h, self.chest_w, -0.03 * h, self.torso)
        rig.part("chest", "torso", "poly", chest, look["shirt"])
        rig.part("belt", "torso", "poly", rounded_rect(-self.waist_w * 0.55, -0.04 * h, self.waist_w * 0.55, 0.02 * h, 4),
                 look.get("belt", BLACK))
        if extra:
            extra(self)

    # --- motions -------------------------------------------------------------------------------
    def hold(self, name, armF, foreF, armB, foreB, weapon_world=0.0):
        """Names an arm pose: angles of the arm bones, and the weapon's world angle (0 = along +x)."""
        # the weapon bone's angle makes the weapon's own +x point at `weapon_world` degrees
        self.holds[name] = dict(armF=armF, foreF=foreF, armB=armB, foreB=foreB, weapon=weapon_world - armF - foreF)
        return self.holds[name]

    def rest(self, hold):
        """Makes `hold` the setup pose of the arms, so a bare setup pose holds the weapon too."""
        for bone in ARM_BONES:
            self.rig.rest_angle(bone, self.holds[hold][bone])

    def pose_arms(self, anim, hold, t=0.0, offsets=None, stepped=False):
        offsets = offsets or {}
        for bone in ARM_BONES:
            key = (t, self.holds[hold][bone] + offsets.get(bone, 0))
            anim.angle(bone, key + (("stepped",) if stepped else ()))

    def idle(self, name, hold, weapon=None, duration=1.6):
        a = self.rig.anim(name, duration)
        h = self.h
        a.cycle("torso", "scale", [(1, 1), (1.02, 1.025)])
        a.cycle("hip", "move", [(0, 0), (0, -0.006 * h)])
        a.cycle("head", "angle", [0, 3])
        hd = self.holds[hold]
        for bone in ARM_BONES:
            base = hd[bone]
            a.cycle(bone, "angle", [base, base + (2 if bone in ("armF", "armB") else -1)])
        self._legs_stand(a)
        self._weapon(a, weapon)
        return a

    def walk(self, name, hold=None, weapon=None, duration=0.8, stride=28, swing_arms=True):
        a = self.rig.anim(name, duration)
        h = self.h
        a.cycle("thighF", "angle", [stride, 0, -stride, 0])
        a.cycle("thighB", "angle", [-stride, 0, stride, 0])
        a.cycle("shinF", "angle", [-5, -35, -10, -5])
        a.cycle("shinB", "angle", [-10, -5, -5, -35])
        a.cycle("footF", "angle", [8, 10, -5, 0])
        a.cycle("footB", "angle", [-5, 0, 8, 10])
        a.cycle("hip", "move", [(0, -0.01 * h), (0, 0.015 * h), (0, -0.01 * h), (0, 0.015 * h)])
        a.cycle("torso", "angle", [-4, -3, -4, -3])
        a.cycle("head", "angle", [2, 0, 2, 0])
        if hold:
            hd = self.holds[hold]
            for bone in ARM_BONES:
                base = hd[bone]
                bob = 3 if bone in ("armF", "armB") else 0
                a.cycle(bone, "angle", [base, base + bob, base, base + bob])
        elif swing_arms:
            a.cycle("armF", "angle", [-stride * 0.8, 0, stride * 0.8, 0])
            a.cycle("armB", "angle", [stride * 0.8, 0, -stride * 0.8, 0])
            a.cycle("foreF", "angle", [15, 20, 35, 20])
            a.cycle("foreB", "angle", [35, 20, 15, 20])
        self._weapon(a, weapon)
        return a

    def fire(self, name, hold, weapon=None, duration=0.35, kick=10, flash="muzzle", shots=1, legs=True):
        """Recoil: the gun kicks up and back and the body rocks back, once per shot."""
        a = self.rig.anim(name, duration)
        hd = self.holds[hold]
        h = self.h
        step = duration / shots
        for bone in ARM_BONES:
            keys = []
            for s in range(shots):
                t0 = s * step
                up = {"armF": kick * 0.6, "foreF": kick, "armB": kick * 0.5, "foreB": kick * 0.6, "weapon": -kick * 0.4}[bone]
                keys += [(t0, hd[bone]), (t0 + step * 0.2, hd[bone] + up), (t0 + step * 0.9, hd[bone])]
            keys.append((duration, hd[bone]))
            a.angle(bone, *keys)
        torso_keys, hip_keys = [], []
        for s in range(shots):
            t0 = s * step
            torso_keys += [(t0, 0), (t0 + step * 0.2, 5), (t0 + step * 0.9, 0)]
            hip_keys += [(t0, 0, 0), (t0 + step * 0.2, -0.02 * h, 0), (t0 + step * 0.9, 0, 0)]
        a.angle("torso", *torso_keys, (duration, 0))
        a.move("hip", *hip_keys, (duration, 0, 0))
        if flash:
            keys = []
            for s in range(shots):
                keys += [(s * step, flash), (s * step + min(0.07, step * 0.4), None)]
            a.show("flash", *keys)
        if legs:
            self._legs_stand(a, wide=True)
        self._weapon(a, weapon)
        return a

    def death(self, name, hold, weapon=None, duration=0.9, drop_weapon=True):
        """Hit, stagger back and fall flat on the back; the first frame is the standing pose."""
        a = self.rig.anim(name, duration)
        h, d = self.h, duration
        lying_y = -self.hip_y + 0.07 * h
        a.move("hip", (0, 0, 0), (d * 0.15, -0.03 * h, 0.01 * h), (d * 0.55, -0.1 * h, -0.2 * h), (d * 0.8, -0.14 * h, lying_y - 0.02 * h),
               (d * 0.9, -0.14 * h, lying_y + 0.02 * h), (d, -0.14 * h, lying_y))
        a.angle("hip", (0, 0), (d * 0.15, 12), (d * 0.55, 45), (d * 0.8, 88), (d * 0.9, 84), (d, 86))
        a.angle("torso", (0, 0), (d * 0.15, 10), (d * 0.5, 5), (d, 2))
        a.angle("head", (0, 0), (d * 0.15, 15), (d * 0.8, -10), (d, 0))
        a.angle("thighF", (0, 0), (d * 0.5, 30), (d, 8))
        a.angle("shinF", (0, 0), (d * 0.5, -45), (d, -6))
        a.angle("thighB", (0, 0), (d * 0.5, 10), (d, 4))
        a.angle("shinB", (0, 0), (d * 0.5, -20), (d, -4))
        hd = self.holds[hold]
        a.angle("armF", (0, hd["armF"]), (d * 0.3, hd["armF"] + 40), (d, 150))
        a.angle("foreF", (0, hd["foreF"]), (d * 0.3, hd["foreF"]), (d, 10))
        a.angle("armB", (0, hd["armB"]), (d * 0.3, hd["armB"] + 50), (d, 170))
        a.angle("foreB", (0, hd["foreB"]), (d, 5))
        if drop_weapon:
            a.angle("weapon", (0, hd["weapon"]), (d * 0.4, hd["weapon"] - 30), (d, hd["weapon"] - 100))
        else:
            a.angle("weapon", (0, hd["weapon"]), (d, hd["weapon"]))
        self._weapon(a, weapon)
        return a

    def lying(self, name, hold, weapon=None, duration=2.0):
        """The last frame of death, breathing faintly."""
        a = self.rig.anim(name, duration)
        h = self.h
        lying_y = -self.hip_y + 0.07 * h
        a.move("hip", (0, -0.14 * h, lying_y), (duration, -0.14 * h, lying_y))
        a.angle("hip", (0, 86), (duration, 86))
        a.cycle("torso", "angle", [2, 3])
        a.angle("head", (0, 0))
        for bone, value in (("thighF", 8), ("shinF", -6), ("thighB", 4), ("shinB", -4), ("armF", 150), ("foreF", 10),
                            ("armB", 170), ("foreB", 5), ("weapon", self.holds[hold]["weapon"] - 100)):
            a.angle(bone, (0, value))
        self._weapon(a, weapon)
        return a

    def _legs_stand(self, a, wide=False):
        spread = 8 if wide else 4
        for bone, value in (("thighF", spread), ("thighB", -spread), ("shinF", -2), ("shinB", -2), ("footF", 0), ("footB", 0)):
            a.angle(bone, (0, value))

    def _weapon(self, a, weapon):
        if weapon:
            a.show("weapon", (0, weapon))


def shade(colour, factor=0.78):
    """The colour of the far side: the same hue, darker."""
    c = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join(format(int(v * factor), "02x") for v in c)


def tint(colour, factor):
    c = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join(format(min(255, int(v + (255 - v) * factor)), "02x") for v in c)
