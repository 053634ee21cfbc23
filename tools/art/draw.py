"""Drawing helpers for the picture generators: one palette, supersampled shapes, text, saving.

A Canvas draws at `ss` times the final size and is reduced with a Lanczos filter on premultiplied
alpha, which gives smooth edges. Coordinates are in final pixels, y down (normal image coordinates).
"""

import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "fonts")

# One palette for every picture: (r, g, b) triples, names by role.
P = {
    "ink": (31, 39, 64), "ink2": (52, 63, 96), "white": (255, 255, 255), "cream": (255, 246, 226),
    "sky": (168, 218, 240), "sky2": (126, 196, 230), "cloud": (244, 250, 255),
    "grass": (110, 186, 90), "grass2": (80, 152, 72), "grass3": (58, 120, 62), "leaf": (66, 140, 70),
    "earth": (196, 140, 84), "earth2": (150, 100, 58), "sand": (236, 204, 140), "sand2": (214, 170, 104),
    "rock": (142, 150, 163), "rock2": (98, 106, 122), "rock3": (70, 77, 94),
    "snow": (238, 244, 250), "snow2": (206, 222, 238), "ice": (160, 204, 232),
    "red": (228, 87, 61), "red2": (178, 52, 44), "orange": (242, 154, 56), "orange2": (206, 110, 36),
    "gold": (247, 201, 72), "gold2": (217, 154, 30), "gold3": (160, 104, 20),
    "green": (88, 184, 92), "green2": (52, 138, 62), "blue": (61, 143, 214), "blue2": (38, 96, 168),
    "cyan": (80, 200, 235), "cyan2": (36, 150, 200), "purple": (140, 96, 214), "purple2": (96, 62, 168),
    "slate": (44, 62, 92), "slate2": (59, 81, 120), "slate3": (86, 112, 156), "grey": (150, 156, 168),
    "grey2": (110, 116, 128), "skin": (240, 190, 150), "skin2": (206, 146, 108),
    "olive": (112, 132, 64), "olive2": (80, 98, 44), "wood": (160, 108, 62), "wood2": (118, 76, 42),
    "dusk": (250, 172, 110), "dusk2": (232, 120, 96), "night": (38, 48, 88),
}

# The hero colours, shared by portraits, super-attack buttons and bonus drops.
HERO = {
    1: {"main": P["olive"], "dark": P["olive2"], "accent": P["gold"]},
    2: {"main": P["orange"], "dark": P["earth2"], "accent": P["sand"]},
    3: {"main": P["slate3"], "dark": P["ink2"], "accent": P["red"]},
    4: {"main": P["cyan"], "dark": P["cyan2"], "accent": P["white"]},
}


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def shade(colour, k):
    """k < 1 darkens, k > 1 lightens toward white."""
    if k <= 1:
        return tuple(int(c * k) for c in colour[:3])
    t = k - 1
    return tuple(int(c + (255 - c) * t) for c in colour[:3])


def mixc(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


class Canvas:
    def __init__(self, w, h, ss=4, bg=None):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), rgba(bg) if bg else (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    # --- coordinates ---
    def s(self, v):
        return v * self.ss

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def _target(self, fill):
        """Draws opaque shapes in place and translucent ones on a layer composited afterwards."""
        if fill is not None and len(fill) == 4 and fill[3] < 255:
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            return layer, ImageDraw.Draw(layer)
        return None, self.draw

    def _done(self, layer):
        if layer is not None:
            self.img.alpha_composite(layer)

    # --- shapes ---
    def rect(self, x0, y0, x1, y1, fill, r=0, outline=None, width=0):
        layer, d = self._target(fill)
        box = [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]
        kw = dict(fill=fill, outline=outline, width=int(self.s(width)) if outline else 0)
        if r:
            d.rounded_rectangle(box, radius=self.s(r), **kw)
        else:
            d.rectangle(box, **kw)
        self._done(layer)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        layer, d = self._target(fill)
        d.ellipse([self.s(x0), self.s(y0), self.s(x1), self.s(y1)], fill=fill, outline=outline,
                  width=int(self.s(width)) if outline else 0)
        self._done(layer)

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def poly(self, points, fill, outline=None, width=0):
        layer, d = self._target(fill)
        d.polygon(self.pts(points), fill=fill)
        if outline and width:
            d.line(self.pts(points + points[:1]), fill=outline, width=int(self.s(width)),
                   joint="curve")
            for x, y in points:
                rr = self.s(width) / 2
                d.ellipse([self.s(x) - rr, self.s(y) - rr, self.s(x) + rr, self.s(y) + rr],
                          fill=outline)
        self._done(layer)

    def line(self, points, fill, width, round_ends=True):
        layer, d = self._target(fill)
        d.line(self.pts(points), fill=fill, width=int(self.s(width)), joint="curve")
        if round_ends:
            rr = self.s(width) / 2
            for x, y in (points[0], points[-1]):
                d.ellipse([self.s(x) - rr, self.s(y) - rr, self.s(x) + rr, self.s(y) + rr], fill=fill)
        self._done(layer)

    def arc(self, cx, cy, r, start, end, fill, width):
        layer, d = self._target(fill)
        d.arc([self.s(cx - r), self.s(cy - r), self.s(cx + r), self.s(cy + r)], start, end,
              fill=fill, width=int(self.s(width)))
        self._done(layer)

    def pieslice(self, cx, cy, r, start, end, fill):
        layer, d = self._target(fill)
        d.pieslice([self.s(cx - r), self.s(cy - r), self.s(cx + r), self.s(cy + r)], start, end,
                   fill=fill)
        self._done(layer)

    def text(self, x, y, text, size, fill, anchor="mm", bold=True, stroke=0, stroke_fill=None):
        layer, d = self._target(fill)
        d.text((self.s(x), self.s(y)), text, font=font(int(self.s(size)), bold), fill=fill,
               anchor=anchor, stroke_width=int(self.s(stroke)), stroke_fill=stroke_fill)
        self._done(layer)

    def text_width(self, text, size, bold=True):
        return font(int(self.s(size)), bold).getlength(text) / self.ss

    def paste(self, image, x, y):
        """Composites a finished (final-size) image at final coordinates."""
        big = image.resize((image.width * self.ss, image.height * self.ss), Image.LANCZOS)
        self.img.alpha_composite(big, (int(self.s(x)), int(self.s(y))))

    def blur_layer(self, draw_fn, radius):
        """Draws with draw_fn on a fresh canvas of the same size, blurs it and composites it (glows)."""
        other = Canvas(self.w, self.h, self.ss)
        draw_fn(other)
        self.img.alpha_composite(other.img.filter(ImageFilter.GaussianBlur(self.s(radius))))

    def image(self):
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return small.convert("RGBA")


# --- composite shapes used across pictures ---

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def outlined_circle(c, cx, cy, r, fill, ink=P["ink"], width=None):
    width = width or max(2, r * 0.12)
    c.circle(cx, cy, r, ink)
    c.circle(cx, cy, r - width, fill)


def save(image, path, opaque=False, colours=None):
    """Saves a PNG; opaque pictures lose their alpha channel, and `colours` quantises flat art."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if opaque:
        image = image.convert("RGB")
    if colours:
        image = image.quantize(colours, method=Image.Quantize.FASTOCTREE if not opaque
                               else Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    image.save(path, optimize=True)
