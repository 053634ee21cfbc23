"""Building blocks of the cast: a skeleton under construction and its animations, written in the
game's skeleton format (engine/skeleton/SKELETON_FORMAT.md)."""

import json
import math
import os

from palette import OUTLINE

LINE = 6  # outline width of the cast, skeleton units


def hexa(colour, alpha=1.0):
    """'rrggbb' and an alpha in [0, 1] as 'rrggbbaa'."""
    return colour[:6] + format(int(round(alpha * 255)), "02x")


def r(value):
    """Rounded for the files: keeps them short and the output stable."""
    value = round(value, 3)
    return int(value) if value == int(value) else value


class Animation:
    def __init__(self, rig, name, duration):
        self.rig = rig
        self.name = name
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _keys(self, kind, owner, prop, keys):
        kind.setdefault(owner, {})[prop] = keys
        return self

    def angle(self, bone, *keys):
        """Keys (time, degrees[, 'stepped'])."""
        out = [dict(time=r(k[0]), value=r(k[1]), **_curve(k, 2)) for k in keys]
        return self._keys(self.bones, bone, "angle", out)

    def move(self, bone, *keys):
        """Keys (time, x, y[, 'stepped'])."""
        out = [dict(time=r(k[0]), x=r(k[1]), y=r(k[2]), **_curve(k, 3)) for k in keys]
        return self._keys(self.bones, bone, "move", out)

    def scale(self, bone, *keys):
        """Keys (time, x, y[, 'stepped'])."""
        out = [dict(time=r(k[0]), x=r(k[1]), y=r(k[2]), **_curve(k, 3)) for k in keys]
        return self._keys(self.bones, bone, "scale", out)

    def color(self, slot, *keys):
        """Keys (time, 'rrggbbaa'[, 'stepped'])."""
        out = [dict(time=r(k[0]), color=k[1], **_curve(k, 2)) for k in keys]
        return self._keys(self.slots, slot, "color", out)

    def show(self, slot, *keys):
        """Keys (time, attachment name or None)."""
        out = [dict(time=r(k[0]), name=k[1]) for k in keys]
        return self._keys(self.slots, slot, "attachment", out)

    def cycle(self, bone, prop, values, offset=0.0):
        """Evenly spaced keys over the whole clip that end where they began (a seamless loop).
        `values` are degrees for 'angle' and (x, y) pairs otherwise; `offset` shifts the phase by a
        fraction of the clip."""
        n = len(values)
        shift = int(round(offset * n)) % n
        values = values[shift:] + values[:shift]
        times = [self.duration * i / n for i in range(n + 1)]
        values = values + values[:1]
        if prop == "angle":
            return self.angle(bone, *[(t, v) for t, v in zip(times, values)])
        method = getattr(self, prop)
        return method(bone, *[(t, v[0], v[1]) for t, v in zip(times, values)])

    def to_json(self):
        out = {"duration": r(self.duration)}
        bones = {}
        for bone, props in self.bones.items():
            props = dict(props)
            rest = self.rig.absolute_angles.get(bone)
            if rest is not None and "angle" in props:
                props["angle"] = [dict(k, value=r(k["value"] - rest)) for k in props["angle"]]
            bones[bone] = props
        if bones:
            out["bones"] = bones
        if self.slots:
            out["slots"] = self.slots
        return out


def _curve(key, index):
    return {"curve": key[index]} if len(key) > index else {}


class Rig:
    """A skeleton being built: bones, slots in drawing order, attachments, animations."""

    def __init__(self, name, width, height, flip=False):
        self.name = name
        self.width = width
        self.height = height
        self.bones = [{"name": "root"}]
        if flip:
            self.bones[0]["scaleX"] = -1
        self.slots = []
        self.attachments = {}
        self.animations = {}
        self.bone_names = {"root"}
        self.empty_slots = set()
        # bones whose angle keys are written as absolute angles: to_json makes them offsets from this
        self.absolute_angles = {}

    def bone(self, name, parent="root", x=0, y=0, angle=0, sx=1, sy=1):
        assert parent in self.bone_names, (self.name, name, parent)
        assert name not in self.bone_names, (self.name, name)
        b = {"name": name, "parent": parent}
        for key, value, default in (("x", x, 0), ("y", y, 0), ("angle", angle, 0), ("scaleX", sx, 1), ("scaleY", sy, 1)):
            if value != default:
                b[key] = r(value)
        self.bones.append(b)
        self.bone_names.add(name)
        return name

    def slot(self, name, bone, shown=None, color=None, empty=False):
        """`empty`: the setup pose shows nothing here (otherwise the first attachment is shown)."""
        assert not any(s["name"] == name for s in self.slots), (self.name, name)
        s = {"name": name, "bone": bone}
        if empty:
            self.empty_slots.add(name)
        if color:
            s["color"] = color
        if shown:
            s["attachment"] = shown
        self.slots.append(s)
        return name

    def _attach(self, slot, name, attachment):
        self.attachments.setdefault(slot, {})[name] = attachment
        for s in self.slots:
            if s["name"] == slot and "attachment" not in s and slot not in self.empty_slots:
                s["attachment"] = name

    def poly(self, slot, name, points, fill, outline=OUTLINE, width=LINE):
        flat = [r(c) for p in points for c in p]
        a = {"type": "polygon", "points": flat, "fill": fill}
        if outline and width:
            a.update(outline=outline, outlineWidth=width)
        self._attach(slot, name, a)

    def ellipse(self, slot, name, x, y, w, h, fill, angle=0, outline=OUTLINE, width=LINE):
        a = {"type": "ellipse", "x": r(x), "y": r(y), "width": r(w), "height": r(h), "fill": fill}
        if angle:
            a["angle"] = r(angle)
        if outline and width:
            a.update(outline=outline, outlineWidth=width)
        self._attach(slot, name, a)

    def part(self, name, bone, kind, *args, **kwargs):
        """A slot of its own showing one shape of the same name."""
        self.slot(name, bone)
        getattr(self, kind)(name, name, *args, **kwargs)
        return name

    def anim(self, name, duration):
        assert name not in self.animations, (self.name, name)
        a = Animation(self, name, duration)
        self.animations[name] = a
        return a

    def rest_angle(self, bone, angle):
        """Sets the bone's setup angle; its animation keys stay absolute angles."""
        next(b for b in self.bones if b["name"] == bone)["angle"] = r(angle)
        self.absolute_angles[bone] = angle

    def to_json(self):
        return {
            "skeleton": {"width": r(self.width), "height": r(self.height)},
            "bones": self.bones,
            "slots": self.slots,
            "attachments": self.attachments,
            "animations": {n: a.to_json() for n, a in sorted(self.animations.items())},
        }


def write(rig, asset_root, path):
    """Writes path + '.json' and path + '.atlas' (the cast is drawn in vector shapes only)."""
    base = os.path.join(asset_root, path)
    os.makedirs(os.path.dirname(base), exist_ok=True)
    with open(base + ".json", "w") as f:
        json.dump(rig.to_json(), f, indent=1, sort_keys=False)
        f.write("\n")
    with open(base + ".atlas", "w") as f:
        f.write("# drawn in vector shapes only: no pages\n")


def circle_points(cx, cy, rx, ry, n=16, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def star_points(cx, cy, outer, inner, n, start=math.pi / 2):
    pts = []
    for i in range(2 * n):
        radius = outer if i % 2 == 0 else inner
        a = start + math.pi * i / n
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts
