"""A small RGB canvas that writes itself as a PNG (zlib and struct only), with filled boxes, lines and
a 5x7 pixel font, and the balance report's chart drawn on it."""

import struct
import zlib

# 5 columns x 7 rows per glyph, one string of '#' and '.' per row.
GLYPHS = {
    "0": ".###.#...##..###.#.###..##...#.###.", "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#...#...#...#...#####", "3": "####.....#....#..##.....#....#####.",
    "4": "...#...##..#.#.#..#.#####...#....#.", "5": "######....####.....#....##...#.###.",
    "6": "..##..#...#....####.#...##...#.###.", "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.", "9": ".###.#...##...#.####....#...#..##..",
    "A": ".###.#...##...#######...##...##...#", "B": "####.#...##...#####.#...##...#####.",
    "C": ".###.#...##....#....#....#...#.###.", "D": "####.#...##...##...##...##...#####.",
    "E": "######....#....####.#....#....#####", "F": "######....#....####.#....#....#....",
    "G": ".###.#...##....#.####...##...#.####", "H": "#...##...##...#######...##...##...#",
    "I": ".###...#....#....#....#....#...###.", "J": "..###...#....#....#....#.#..#..##..",
    "K": "#...##..#.#.#..##...#.#..#..#.#...#", "L": "#....#....#....#....#....#....#####",
    "M": "#...###.###.#.##...##...##...##...#", "N": "#...###..##.#.##..###...##...##...#",
    "O": ".###.#...##...##...##...##...#.###.", "P": "####.#...##...#####.#....#....#....",
    "Q": ".###.#...##...##...##.#.##..#..##.#", "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".####.....#.....###.....#....#####.", "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.", "V": "#...##...##...##...##...#.#.#...#..",
    "W": "#...##...##...##.#.##.#.##.#.#.#.#.", "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..", "Z": "#####....#...#...#...#...#....#####",
    " ": "." * 35, "%": "##...##..#...#...#...#...#..##...##", "-": "..........#####....................",
    ".": "...........................##...##.", ":": ".......#....#.........#....#.......",
    "/": "....#....#...#...#...#...#....#....", "(": "...#...#...#....#....#.....#.....#.",
    ")": ".#.....#.....#....#....#...#...#...", ",": "......................##....#...#..",
    "=": "..........#####.....#####..........",
}


class Canvas:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(background) * width) for _ in range(height)]

    def pixel(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][3 * x:3 * x + 3] = bytes(colour)

    def box(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1), clipped to the canvas."""
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            if x1 > x0:
                self.rows[y][3 * x0:3 * x1] = bytes(colour) * (x1 - x0)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.box(x - thick // 2, y - thick // 2, x - thick // 2 + thick, y - thick // 2 + thick, colour)

    def text(self, x, y, words, colour=(0, 0, 0), scale=2):
        """Draws `words` (upper case; unknown characters as spaces) from its top left corner."""
        for char in str(words).upper():
            glyph = GLYPHS.get(char, GLYPHS[" "])
            for i, on in enumerate(glyph):
                if on == "#":
                    gx, gy = x + (i % 5) * scale, y + (i // 5) * scale
                    self.box(gx, gy, gx + scale, gy + scale, colour)
            x += 6 * scale
        return x

    @staticmethod
    def text_width(words, scale=2):
        return len(str(words)) * 6 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as file:
            file.write(self.png())


INK, GRID = (40, 44, 60), (222, 226, 234)
WIN, SPIKE, HP, SECONDS, ASKS = (92, 170, 96), (214, 64, 52), (40, 96, 190), (236, 150, 56), (150, 96, 200)


def _panel(canvas, left, top, width, height, title, top_value, unit):
    canvas.text(left, top - 24, title, INK)
    for i in range(5):
        y = top + height - height * i / 4
        canvas.line(left, y, left + width, y, GRID)
        label = f"{top_value * i / 4:.0f}{unit}"
        canvas.text(left - 10 - Canvas.text_width(label), int(y) - 7, label, INK)
    canvas.line(left, top + height, left + width, top + height, INK)


def draw_chart(rows, named, path, seeds):
    """Two panels over the ordinary levels: win rate (bars, red for a level that stands out) with the
    heroes' hit points left after a win (line); battle seconds per try (bars) with the gold the shop
    still asks after the level (line, its own scale)."""
    played = [row for row in rows if row.tries]
    count = max(len(rows), 1)
    left, right, panel_height = 110, 30, 260
    slot = max(12, 1100 // count)
    width = left + slot * count + right
    canvas = Canvas(width, 2 * panel_height + 190)
    flagged = {level for level, _ in named}
    canvas.text(left, 12, f"JOURNEY BALANCE, {seeds} SEEDS: WIN RATE (BARS) AND HP LEFT AFTER A WIN (LINE)", INK)

    top = 60
    _panel(canvas, left, top, slot * count, panel_height, "", 100, "%")
    points = []
    for i, row in enumerate(rows):
        x = left + slot * i
        if row.tries:
            bar = panel_height * row.win_rate / 100
            canvas.box(x + 2, top + panel_height - bar, x + slot - 2, top + panel_height,
                       SPIKE if row.level in flagged else WIN)
        if row.hp_left:
            points.append((x + slot / 2, top + panel_height * (1 - sum(row.hp_left) / len(row.hp_left) / 100)))
    for a, b in zip(points, points[1:]):
        canvas.line(*a, *b, HP, thick=3)

    top2 = top + panel_height + 80
    most_seconds = max([row.seconds / row.tries for row in played] + [1])
    most_seconds = 40 * ((int(most_seconds) + 39) // 40)  # ticks on whole tens
    most_asks = max([max(row.shop_asks) for row in played if row.shop_asks] + [1])
    _panel(canvas, left, top2, slot * count, panel_height, "BATTLE SECONDS PER TRY (BARS), GOLD THE SHOP "
           f"STILL ASKS (LINE, TOP {most_asks})", most_seconds, "S")
    asks = []
    for i, row in enumerate(rows):
        x = left + slot * i
        if row.tries:
            bar = panel_height * row.seconds / row.tries / most_seconds
            canvas.box(x + 2, top2 + panel_height - bar, x + slot - 2, top2 + panel_height, SECONDS)
        if row.shop_asks:
            mean = sum(row.shop_asks) / len(row.shop_asks)
            asks.append((x + slot / 2, top2 + panel_height * (1 - mean / most_asks)))
        number = str(i + 1)
        if (i + 1) % 5 == 0 or i == 0:
            canvas.text(int(x + slot / 2 - Canvas.text_width(number) / 2), top2 + panel_height + 8, number, INK)
    for a, b in zip(asks, asks[1:]):
        canvas.line(*a, *b, ASKS, thick=3)
    canvas.text(left, top2 + panel_height + 34, "LEVEL", INK)
    if named:
        canvas.text(left + 100, top2 + panel_height + 34,
                    "RED: " + ", ".join(sorted({level.replace("level_", "") for level, _ in named}, key=int)),
                    SPIKE)
    canvas.save(path)
