"""Outline points of the shapes the cast is drawn with."""

import math


def rounded_rect(x0, y0, x1, y1, radius, steps=3):
    """A rectangle with rounded corners, counter-clockwise from the bottom edge."""
    radius = min(radius, abs(x1 - x0) / 2, abs(y1 - y0) / 2)
    corners = [(x1 - radius, y0 + radius, -90), (x1 - radius, y1 - radius, 0), (x0 + radius, y1 - radius, 90), (x0 + radius, y0 + radius, 180)]
    pts = []
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


def limb(length, w_top, w_bottom, round_end=True):
    """A limb hanging down from its bone's origin: a tapered capsule from y=0 to y=-length."""
    pts = []
    n = 5
    for i in range(n + 1):  # top cap, left to right over the top
        a = math.pi - math.pi * i / n
        pts.append((w_top / 2 * math.cos(a), w_top / 2 * math.sin(a) * 0.6))
    if round_end:
        for i in range(n + 1):  # bottom cap, right to left under the bottom
            a = -math.pi * i / n
            pts.append((w_bottom / 2 * math.cos(a), -length + w_bottom / 2 * math.sin(a) * 0.6))
    else:
        pts += [(w_bottom / 2, -length), (-w_bottom / 2, -length)]
    return pts


def trapezoid(x_bottom, w_bottom, x_top, w_top, y0, y1):
    return [(x_bottom - w_bottom / 2, y0), (x_bottom + w_bottom / 2, y0), (x_top + w_top / 2, y1), (x_top - w_top / 2, y1)]


def boot(length, height, toe):
    """A boot under its bone origin, toe pointing +x."""
    return [(-length * 0.35, 0), (length * 0.3, 0), (length * 0.3 + toe * 0.4, -height * 0.35), (length * 0.3 + toe, -height * 0.7),
            (length * 0.3 + toe, -height), (-length * 0.4, -height), (-length * 0.45, -height * 0.4)]


def translate(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def mirror_x(points):
    return [(-x, y) for x, y in reversed(points)]
