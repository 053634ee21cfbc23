"""Poses a skeleton file at a moment of one of its animations, the way the engine does, and draws it
with PIL: the contact sheet and the previews look at the cast before the engine renderer is there."""

import bisect
import json
import math

from PIL import Image, ImageDraw


def sample(keys, time, fields):
    times = [k["time"] for k in keys]
    i = bisect.bisect_right(times, time)
    if i == 0:
        return [keys[0].get(f, 0) for f in fields]
    a = keys[i - 1]
    if i == len(keys) or a.get("curve") == "stepped":
        return [a.get(f, 0) for f in fields]
    b = keys[i]
    span = b["time"] - a["time"]
    t = (time - a["time"]) / span if span > 0 else 1
    return [a.get(f, 0) + (b.get(f, 0) - a.get(f, 0)) * t for f in fields]


def rgba(text):
    text = text if len(text) == 8 else text + "ff"
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4, 6))


def multiply(a, b):
    return tuple(int(round(x * y / 255)) for x, y in zip(a, b))


def ellipse_points(a):
    rx, ry = a["width"] / 2, a["height"] / 2
    n = max(10, min(48, int(max(rx, ry) * 0.5)))
    ang = math.radians(a.get("angle", 0))
    c, s = math.cos(ang), math.sin(ang)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((a["x"] + x * c - y * s, a["y"] + x * s + y * c))
    return pts


class Posed:
    def __init__(self, path):
        with open(path) as f:
            self.doc = json.load(f)
        self.setup()

    def setup(self):
        self.local = {b["name"]: [b.get("x", 0), b.get("y", 0), b.get("angle", 0), b.get("scaleX", 1), b.get("scaleY", 1)] for b in self.doc["bones"]}
        self.colors = {s["name"]: rgba(s.get("color", "ffffffff")) for s in self.doc["slots"]}
        self.shown = {s["name"]: s.get("attachment") for s in self.doc["slots"]}

    def apply(self, name, time):
        anim = self.doc["animations"][name]
        duration = anim["duration"]
        for bone, props in anim.get("bones", {}).items():
            rest = next(b for b in self.doc["bones"] if b["name"] == bone)
            pose = self.local[bone]
            if "angle" in props:
                pose[2] = rest.get("angle", 0) + sample(props["angle"], time, ["value"])[0]
            if "move" in props:
                x, y = sample(props["move"], time, ["x", "y"])
                pose[0], pose[1] = rest.get("x", 0) + x, rest.get("y", 0) + y
            if "scale" in props:
                x, y = sample(props["scale"], time, ["x", "y"])
                pose[3], pose[4] = rest.get("scaleX", 1) * x, rest.get("scaleY", 1) * y
        for slot, props in anim.get("slots", {}).items():
            if "color" in props:
                keys = [dict(time=k["time"], curve=k.get("curve"), **dict(zip("rgba", rgba(k["color"])))) for k in props["color"]]
                self.colors[slot] = tuple(int(round(v)) for v in sample(keys, time, list("rgba")))
            if "attachment" in props:
                keys = props["attachment"]
                i = bisect.bisect_right([k["time"] for k in keys], time)
                if i > 0:
                    self.shown[slot] = keys[i - 1]["name"]
        return duration

    def world(self):
        out = {}
        for b in self.doc["bones"]:
            x, y, ang, sx, sy = self.local[b["name"]]
            c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
            m = (c * sx, s * sx, -s * sy, c * sy, x, y)
            if "parent" in b:
                p = out[b["parent"]]
                m = (p[0] * m[0] + p[2] * m[1], p[1] * m[0] + p[3] * m[1], p[0] * m[2] + p[2] * m[3], p[1] * m[2] + p[3] * m[3],
                     p[0] * m[4] + p[2] * m[5] + p[4], p[1] * m[4] + p[3] * m[5] + p[5])
            out[b["name"]] = m
        return out

    def shapes(self):
        """(points in skeleton space, fill rgba, outline rgba or None, outline width), back to front."""
        world = self.world()
        for slot in self.doc["slots"]:
            name = self.shown.get(slot["name"])
            if not name:
                continue
            a = self.doc["attachments"][slot["name"]][name]
            m = world[slot["bone"]]
            pts = ellipse_points(a) if a["type"] == "ellipse" else list(zip(a["points"][0::2], a["points"][1::2]))
            pts = [(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]) for x, y in pts]
            tintc = self.colors[slot["name"]]
            fill = multiply(rgba(a["fill"]), tintc)
            outline = multiply(rgba(a["outline"]), tintc) if "outline" in a else None
            yield pts, fill, outline, a.get("outlineWidth", 0)


def draw(image, posed, origin, scale, supersample=1):
    """Draws onto an RGBA image; `origin` is where the skeleton's origin lands, y up in skeleton space."""
    layer = Image.new("RGBA", image.size, (0, 0, 0, 0))
    for pts, fill, outline, width in posed.shapes():
        shape = Image.new("RGBA", image.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(shape)
        xy = [(origin[0] + x * scale, origin[1] - y * scale) for x, y in pts]
        if fill[3]:
            d.polygon(xy, fill=fill)
        if outline and outline[3] and width:
            d.line(xy + xy[:1], fill=outline, width=max(1, int(round(width * scale))), joint="curve")
        layer = Image.alpha_composite(layer, shape)
    image.alpha_composite(layer)
