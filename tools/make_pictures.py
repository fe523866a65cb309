#!/usr/bin/env python3
"""Draws the two games' pictures as PNG files.

    python3 tools/make_pictures.py [output-dir]     (default: resources/pictures)

Writes
  PROGRAMICON.png  158 x 182  the main form's and the about box's picture: a cheerful
                              round creature holding three letter tiles (A, B, C)
  MAINICON.png      64 x  64  the window icon: four letter tiles in the board's colours
  PLINTEICON.png    91 x 121  the letter-grid game's about-box picture: the 3 x 3 grid
                              with three squares uncovered, under a sunny sky
  PLINTEMAINICON.png 64 x 64  the letter-grid game's window icon: the yellow 3 x 3 grid
  FLAGUK.png, FLAGUS.png, FLAGDE.png, FLAGDK.png   32 x 32
                              the flags of the word-list window (United Kingdom,
                              United States, Germany, Denmark), 32 x 20 on a clear ground

Everything is drawn from simple shapes (ellipses, rounded rectangles, polygons and
round-capped strokes, letters included) with 4 x 4 supersampling for smooth edges, and
written as 8-bit RGBA PNG with zlib. Python's standard library only; the output is
deterministic (no randomness, no time stamps), so running the tool again gives the
same bytes.
"""

import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling: SS x SS samples per pixel


# --- shapes ------------------------------------------------------------------
# Each shape answers inside(x, y) for a point in picture coordinates (pixels, y down)
# and gives a bounding box (x0, y0, x1, y1).

class Ellipse:
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, (rx if ry is None else ry)

    def bbox(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)

    def inside(self, x, y):
        dx, dy = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0


class RoundRect:
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def bbox(self):
        return (self.x0, self.y0, self.x1, self.y1)

    def inside(self, x, y):
        if x < self.x0 or x > self.x1 or y < self.y0 or y > self.y1:
            return False
        r = self.r
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Polygon:
    def __init__(self, points):
        self.pts = points

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs), min(ys), max(xs), max(ys))

    def inside(self, x, y):
        inside = False
        n = len(self.pts)
        for i in range(n):
            x0, y0 = self.pts[i]
            x1, y1 = self.pts[(i + 1) % n]
            if (y0 > y) != (y1 > y):
                xc = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                if x < xc:
                    inside = not inside
        return inside


class Capsule:
    """A straight stroke with round ends: all points within w/2 of the segment."""

    def __init__(self, x0, y0, x1, y1, w):
        self.a, self.b, self.h = (x0, y0), (x1, y1), w / 2.0

    def bbox(self):
        (x0, y0), (x1, y1), h = self.a, self.b, self.h
        return (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h)

    def inside(self, x, y):
        (ax, ay), (bx, by) = self.a, self.b
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= self.h * self.h


class Union:
    def __init__(self, shapes):
        self.shapes = shapes

    def bbox(self):
        boxes = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))

    def inside(self, x, y):
        for s in self.shapes:
            b = s.bbox()
            if b[0] <= x <= b[2] and b[1] <= y <= b[3] and s.inside(x, y):
                return True
        return False


class Difference:
    """Points of a that are not in b."""

    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        return self.a.bbox()

    def inside(self, x, y):
        return self.a.inside(x, y) and not self.b.inside(x, y)


class Intersection:
    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))

    def inside(self, x, y):
        return self.a.inside(x, y) and self.b.inside(x, y)


class Rotated:
    """A shape turned by deg degrees (clockwise on screen) about (cx, cy)."""

    def __init__(self, shape, deg, cx, cy):
        self.s, self.cx, self.cy = shape, cx, cy
        a = math.radians(deg)
        self.c, self.sn = math.cos(a), math.sin(a)

    def bbox(self):
        x0, y0, x1, y1 = self.s.bbox()
        pts = [self._fwd(x, y) for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
        return (min(p[0] for p in pts), min(p[1] for p in pts),
                max(p[0] for p in pts), max(p[1] for p in pts))

    def _fwd(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return (self.cx + dx * self.c - dy * self.sn, self.cy + dx * self.sn + dy * self.c)

    def inside(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return self.s.inside(self.cx + dx * self.c + dy * self.sn,
                             self.cy - dx * self.sn + dy * self.c)


def polyline(points, w):
    return Union([Capsule(x0, y0, x1, y1, w)
                  for (x0, y0), (x1, y1) in zip(points, points[1:])])


def arc_points(cx, cy, rx, ry, deg0, deg1, steps=24):
    """Points along an ellipse arc; angles in degrees, 0 = right, 90 = down."""
    out = []
    for i in range(steps + 1):
        a = math.radians(deg0 + (deg1 - deg0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


# --- a tiny stroke alphabet --------------------------------------------------
# Letters as polylines in a unit box (0..1 across, 0..1 down).

GLYPHS = {
    "A": [[(0.08, 1.0), (0.5, 0.0), (0.92, 1.0)], [(0.25, 0.64), (0.75, 0.64)]],
    "B": [[(0.14, 0.0), (0.14, 1.0)],
          [(0.14, 0.0), (0.5, 0.0)] + arc_points(0.5, 0.24, 0.3, 0.24, -90, 90) + [(0.14, 0.48)],
          [(0.14, 0.48), (0.54, 0.48)] + arc_points(0.54, 0.74, 0.32, 0.26, -90, 90)
          + [(0.14, 1.0)]],
    "C": [arc_points(0.54, 0.5, 0.44, 0.5, -42, -318, 32)],
    "D": [[(0.14, 0.0), (0.14, 1.0)],
          [(0.14, 0.0), (0.42, 0.0)] + arc_points(0.42, 0.5, 0.46, 0.5, -90, 90) + [(0.14, 1.0)]],
    "O": [arc_points(0.5, 0.5, 0.44, 0.5, 0, 360, 40)],
    "V": [[(0.06, 0.0), (0.5, 1.0), (0.94, 0.0)]],
    "T": [[(0.06, 0.0), (0.94, 0.0)], [(0.5, 0.0), (0.5, 1.0)]],
    "E": [[(0.86, 0.0), (0.14, 0.0), (0.14, 1.0), (0.86, 1.0)], [(0.14, 0.5), (0.72, 0.5)]],
}


def glyph(letter, x0, y0, w, h, stroke):
    strokes = []
    for line in GLYPHS[letter]:
        strokes.append(polyline([(x0 + px * w, y0 + py * h) for px, py in line], stroke))
    return Union(strokes)


# --- the canvas --------------------------------------------------------------

def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Canvas:
    """RGBA floats in 0..1 (straight alpha), painted shape by shape."""

    def __init__(self, w, h, background=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = [list(background) for _ in range(w * h)]
        offs = [(i + 0.5) / SS for i in range(SS)]
        self.samples = [(ox, oy) for oy in offs for ox in offs]

    def fill(self, shape, colour, opacity=1.0):
        """colour: an (r, g, b) tuple of 0..255 values, or a function (x, y) -> such a tuple."""
        x0, y0, x1, y1 = shape.bbox()
        ix0, iy0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        ix1, iy1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        n = float(len(self.samples))
        for y in range(iy0, iy1):
            for x in range(ix0, ix1):
                hits = 0
                for ox, oy in self.samples:
                    if shape.inside(x + ox, y + oy):
                        hits += 1
                if not hits:
                    continue
                a = opacity * hits / n
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                src = (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0)
                p = self.px[y * self.w + x]
                out_a = a + p[3] * (1.0 - a)
                if out_a > 0:
                    for i in range(3):
                        p[i] = (src[i] * a + p[i] * p[3] * (1.0 - a)) / out_a
                p[3] = out_a

    def outlined(self, shape, outline_shape, colour, outline=(40, 24, 60)):
        self.fill(outline_shape, outline)
        self.fill(shape, colour)

    def png(self):
        raw = bytearray()
        prev = bytes(self.w * 4)
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row += bytes(max(0, min(255, int(round(v * 255.0)))) for v in p)
            # filter type 2 (up) packs these smooth pictures well
            raw.append(2)
            raw += bytes((row[i] - prev[i]) & 0xFF for i in range(len(row)))
            prev = bytes(row)

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        ihdr = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- the pictures ------------------------------------------------------------

INK = (44, 26, 70)            # outlines
TILE_YELLOW = (255, 222, 40)  # the tiles' yellow, a little warmer than pure yellow
LETTER_RED = (214, 30, 40)


def tile(cv, cx, cy, size, deg, letter, face, ink=INK, letter_colour=LETTER_RED,
         border=None):
    """A rounded letter tile centred at (cx, cy), turned by deg degrees."""
    s = size / 2.0
    b = border if border is not None else max(1.0, size * 0.06)
    r = size * 0.18
    body = RoundRect(cx - s, cy - s, cx + s, cy + s, r)
    inner = RoundRect(cx - s + b, cy - s + b, cx + s - b, cy + s - b, max(0.5, r - b))
    rot = lambda shape: Rotated(shape, deg, cx, cy)
    # a soft shadow below and to the right
    cv.fill(rot(RoundRect(cx - s + b, cy - s + 2 * b, cx + s + b, cy + s + 2 * b, r)),
            (0, 0, 0), 0.22)
    cv.fill(rot(body), ink)
    lit = mix(face, (255, 255, 255), 0.45)
    top = cy - s
    cv.fill(rot(inner), lambda x, y: mix(lit, face, max(0.0, min(1.0, (y - top) / size * 1.6))))
    # a bevel: a darker band along the bottom edge inside the tile
    shade = mix(face, (0, 0, 0), 0.18)
    cv.fill(rot(Intersection(inner, RoundRect(cx - s, cy + s - 2.2 * b, cx + s, cy + s, 0))),
            shade)
    gw, gh = size * 0.5, size * 0.56
    stroke = size * 0.13
    if letter:
        cv.fill(rot(glyph(letter, cx - gw / 2, cy - gh / 2 - size * 0.02, gw, gh, stroke)),
                letter_colour)


def program_icon():
    W, H = 158, 182
    cv = Canvas(W, H)
    sky_top, sky_low = (96, 178, 255), (200, 236, 255)
    cv.fill(RoundRect(0, 0, W, H, 14), lambda x, y: mix(sky_top, sky_low, y / H))

    # sun and clouds
    cv.fill(Ellipse(134, 24, 26), (255, 236, 120), 0.35)
    cv.fill(Ellipse(134, 24, 17), (255, 214, 50))
    for cx, cy, sc in ((28, 26, 1.0), (100, 44, 0.7)):
        cloud = Union([Ellipse(cx, cy, 14 * sc, 9 * sc), Ellipse(cx + 13 * sc, cy + 2 * sc, 11 * sc, 8 * sc),
                       Ellipse(cx - 13 * sc, cy + 3 * sc, 10 * sc, 7 * sc),
                       RoundRect(cx - 22 * sc, cy + 2 * sc, cx + 23 * sc, cy + 10 * sc, 4 * sc)])
        cv.fill(cloud, (255, 255, 255), 0.92)

    # hill
    cv.fill(Ellipse(79, 248, 150, 110), lambda x, y: mix((120, 214, 70), (64, 160, 40), (y - 138) / 44))
    # a few tufts of grass along the bottom edge
    for gx in (8, 56, 102, 150):
        for dx, lean in ((-3, -2.5), (0, 0.0), (3, 2.5)):
            cv.fill(Capsule(gx + dx, 181, gx + dx + lean, 173, 2.0), (52, 140, 36))

    # the creature: a round purple fellow
    body_c = (150, 92, 214)
    body_hi = (196, 150, 245)
    cx, cy = 79, 92
    # antennae
    for sx in (-1, 1):
        cv.fill(polyline([(cx + 14 * sx, cy - 38), (cx + 22 * sx, cy - 56), (cx + 26 * sx, cy - 62)], 5.0), INK)
        cv.fill(polyline([(cx + 14 * sx, cy - 38), (cx + 22 * sx, cy - 56), (cx + 26 * sx, cy - 62)], 2.4), body_c)
        cv.outlined(Ellipse(cx + 27 * sx, cy - 64, 6.5), Ellipse(cx + 27 * sx, cy - 64, 8.5), (255, 120, 170))
        cv.fill(Ellipse(cx + 25 * sx, cy - 66, 2.2), (255, 220, 235))
    # arms (behind the body) reaching down to the outer tiles
    for sx in (-1, 1):
        arm = [(cx + 40 * sx, cy + 22), (cx + 56 * sx, cy + 34), (cx + 66 * sx, cy + 43)]
        cv.fill(polyline(arm, 13.0), INK)
        cv.fill(polyline(arm, 8.5), body_c)
    # body
    cv.fill(Ellipse(cx, cy, 55, 50), INK)
    cv.fill(Ellipse(cx, cy, 52.5, 47.5),
            lambda x, y: mix(body_hi, body_c, max(0.0, min(1.0, ((x - cx + 20) ** 2 + (y - cy + 24) ** 2) ** 0.5 / 60))))
    # belly
    cv.fill(Ellipse(cx, cy + 18, 32, 24), (232, 206, 255), 0.8)
    # eyes
    for sx in (-1, 1):
        ex, ey = cx + 19 * sx, cy - 14
        cv.outlined(Ellipse(ex, ey, 13, 15), Ellipse(ex, ey, 15, 17), (255, 255, 255))
        cv.fill(Ellipse(ex + 3 * sx * 0.3 + 1, ey + 3, 7, 8), (40, 30, 50))
        cv.fill(Ellipse(ex + 3, ey - 1, 2.8), (255, 255, 255))
        cv.fill(Ellipse(ex - 1, ey + 6, 1.3), (255, 255, 255))
        # eyebrows
        cv.fill(polyline(arc_points(ex, ey - 6, 11, 11, -130 if sx < 0 else -120, -60 if sx < 0 else -50, 8), 3.0), INK)
    # cheeks
    for sx in (-1, 1):
        cv.fill(Ellipse(cx + 34 * sx, cy + 4, 8, 5), (255, 120, 170), 0.7)
    # mouth: a wide open smile with a tongue
    mouth = Intersection(Ellipse(cx, cy + 4, 22, 20), RoundRect(cx - 30, cy + 6, cx + 30, cy + 30, 0))
    cv.fill(Intersection(Ellipse(cx, cy + 4, 24.5, 22.5), RoundRect(cx - 30, cy + 4, cx + 30, cy + 30, 0)), INK)
    cv.fill(mouth, (150, 24, 50))
    cv.fill(Intersection(mouth, Ellipse(cx, cy + 26, 12, 8)), (255, 110, 130))
    cv.fill(Intersection(mouth, RoundRect(cx - 15, cy + 6, cx + 15, cy + 10, 2)), (255, 255, 255))

    # the tiles, held up in front
    tile(cv, 33, 147, 40, -9, "A", TILE_YELLOW)
    tile(cv, 79, 152, 40, 2, "B", (120, 240, 90))
    tile(cv, 125, 147, 40, 9, "C", (110, 226, 255))
    # hands on the outer tiles
    for hx, hy in ((12, 136), (146, 136)):
        cv.outlined(Ellipse(hx, hy, 8.5, 7.5), Ellipse(hx, hy, 10.5, 9.5), body_c)

    # sparkles
    for sx, sy, r in ((12, 70, 5.5), (146, 76, 4.5), (60, 12, 3.5)):
        star = Union([Polygon([(sx, sy - r * 1.9), (sx + r * 0.35, sy), (sx, sy + r * 1.9), (sx - r * 0.35, sy)]),
                      Polygon([(sx - r * 1.9, sy), (sx, sy - r * 0.35), (sx + r * 1.9, sy), (sx, sy + r * 0.35)])])
        cv.fill(star, (255, 255, 255))

    # frame
    cv.fill(Difference(RoundRect(0, 0, W, H, 14), RoundRect(3, 3, W - 3, H - 3, 11)), INK)
    return cv


def main_icon():
    S = 64
    cv = Canvas(S, S)
    # the board: orange panel with rounded corners
    cv.fill(RoundRect(1, 1, S - 1, S - 1, 10), INK)
    cv.fill(RoundRect(3, 3, S - 3, S - 3, 8), lambda x, y: mix((255, 168, 96), (240, 110, 40), y / S))
    faces = [(TILE_YELLOW, "A", LETTER_RED), ((110, 240, 80), "B", (30, 40, 200)),
             ((100, 226, 255), "C", LETTER_RED), ((255, 90, 230), None, None)]
    for i, (face, letter, col) in enumerate(faces):
        cx = 18.5 + 27 * (i % 2)
        cy = 18.5 + 27 * (i // 2)
        tile(cv, cx, cy, 25, 0, letter, face, letter_colour=col or LETTER_RED, border=1.5)
    # the fourth tile carries a smiling face
    cx, cy = 45.5, 45.5
    for sx in (-1, 1):
        cv.fill(Ellipse(cx + 4.5 * sx, cy - 3, 2.0, 2.6), INK)
    cv.fill(polyline(arc_points(cx, cy, 7, 6.5, 25, 155, 12), 2.2), INK)
    return cv


def grid_squares(cv, x0, y0, cell, letters, gap=1.5):
    """The letter-grid game's 3 x 3 yellow squares; letters row by row, None for covered."""
    cv.fill(RoundRect(x0 - 2, y0 - 2, x0 + 3 * cell + 2, y0 + 3 * cell + 2, 4), INK)
    for i in range(9):
        cx = x0 + cell * (i % 3) + cell / 2.0
        cy = y0 + cell * (i // 3) + cell / 2.0
        tile(cv, cx, cy, cell - gap, 0, letters[i], TILE_YELLOW, border=max(1.0, cell * 0.07))


def plinte_icon():
    W, H = 91, 121
    cv = Canvas(W, H)
    cv.fill(RoundRect(0, 0, W, H, 10), lambda x, y: mix((96, 178, 255), (210, 240, 255), y / H))
    cv.fill(Ellipse(74, 16, 16), (255, 236, 120), 0.35)
    cv.fill(Ellipse(74, 16, 10), (255, 214, 50))
    cloud = Union([Ellipse(22, 18, 11, 7), Ellipse(32, 20, 8, 6), Ellipse(13, 21, 7, 5)])
    cv.fill(cloud, (255, 255, 255), 0.92)
    cv.fill(Ellipse(45, 180, 110, 80), lambda x, y: mix((120, 214, 70), (64, 160, 40), (y - 100) / 30))
    grid_squares(cv, 9, 38, 24.5, ["C", None, None, None, "A", None, None, None, "T"])
    cv.fill(Difference(RoundRect(0, 0, W, H, 10), RoundRect(2.5, 2.5, W - 2.5, H - 2.5, 8)), INK)
    return cv


def plinte_main_icon():
    S = 64
    cv = Canvas(S, S)
    cv.fill(RoundRect(1, 1, S - 1, S - 1, 10), INK)
    cv.fill(RoundRect(3, 3, S - 3, S - 3, 8), lambda x, y: mix((120, 255, 255), (0, 200, 220), y / S))
    grid_squares(cv, 8, 8, 16, [None, "A", None, None, None, None, "B", None, None], gap=1.0)
    return cv


def flag(draw):
    cv = Canvas(32, 32)
    top, h = 6, 20
    cv.fill(RoundRect(0, top - 1, 32, top + h + 1, 1.5), INK)
    draw(cv, 1, top, 30, h)
    return cv


def flag_uk(cv, x, y, w, h):
    blue, red, white = (1, 33, 105), (200, 16, 46), (255, 255, 255)
    area = RoundRect(x, y, x + w, y + h, 0)
    cv.fill(area, blue)
    clip = lambda shape: Intersection(area, shape)
    cv.fill(clip(Capsule(x, y, x + w, y + h, 3.0)), white)
    cv.fill(clip(Capsule(x, y + h, x + w, y, 3.0)), white)
    cv.fill(clip(Capsule(x, y, x + w, y + h, 1.0)), red)
    cv.fill(clip(Capsule(x, y + h, x + w, y, 1.0)), red)
    cv.fill(RoundRect(x + w / 2 - 3.5, y, x + w / 2 + 3.5, y + h, 0), white)
    cv.fill(RoundRect(x, y + h / 2 - 3.5, x + w, y + h / 2 + 3.5, 0), white)
    cv.fill(RoundRect(x + w / 2 - 2, y, x + w / 2 + 2, y + h, 0), red)
    cv.fill(RoundRect(x, y + h / 2 - 2, x + w, y + h / 2 + 2, 0), red)


def flag_us(cv, x, y, w, h):
    red, white, blue = (178, 34, 52), (255, 255, 255), (60, 59, 110)
    stripe = h / 13.0
    for i in range(13):
        cv.fill(RoundRect(x, y + i * stripe, x + w, y + (i + 1) * stripe, 0), red if i % 2 == 0 else white)
    cw, ch = w * 0.42, stripe * 7
    cv.fill(RoundRect(x, y, x + cw, y + ch, 0), blue)
    for row in range(4):
        for col in range(5):
            cv.fill(Ellipse(x + 1.6 + col * (cw - 3.2) / 4, y + 1.4 + row * (ch - 2.8) / 3, 0.7), white)


def flag_de(cv, x, y, w, h):
    for i, c in enumerate(((0, 0, 0), (221, 0, 0), (255, 206, 0))):
        cv.fill(RoundRect(x, y + i * h / 3.0, x + w, y + (i + 1) * h / 3.0, 0), c)


def flag_dk(cv, x, y, w, h):
    red, white = (200, 16, 46), (255, 255, 255)
    cv.fill(RoundRect(x, y, x + w, y + h, 0), red)
    cv.fill(RoundRect(x + w * 0.3, y, x + w * 0.3 + 3.5, y + h, 0), white)
    cv.fill(RoundRect(x, y + h / 2 - 1.75, x + w, y + h / 2 + 1.75, 0), white)


PICTURES = {
    "PROGRAMICON": program_icon,
    "MAINICON": main_icon,
    "PLINTEICON": plinte_icon,
    "PLINTEMAINICON": plinte_main_icon,
    "FLAGUK": lambda: flag(flag_uk),
    "FLAGUS": lambda: flag(flag_us),
    "FLAGDE": lambda: flag(flag_de),
    "FLAGDK": lambda: flag(flag_dk),
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources", "pictures")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PICTURES.items():
        cv = make()
        blob = cv.png()
        with open(os.path.join(out_dir, name + ".png"), "wb") as f:
            f.write(blob)
        print("%-12s %3d x %3d  %6d bytes" % (name, cv.w, cv.h, len(blob)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
