#!/usr/bin/env python3
"""Draws the small icons of the common widgets (title bar, zoom widget,
colour combo, message box, check boxes) into resources/app.

Plain Python: shapes are sampled 4 x 4 per pixel and written as RGBA PNGs.
Run it again after changing a shape; the PNGs are committed."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'app')
SS = 4  # samples per pixel and axis


def write_png(path, w, h, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def icon(path, w, h, layers):
    """layers: list of (colour (r, g, b), inside(x, y) -> bool), painted in order."""
    px = [0] * (w * h * 4)
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SS):
                for sx in range(SS):
                    fx, fy = x + (sx + 0.5) / SS, y + (sy + 0.5) / SS
                    c = None
                    for colour, inside in layers:
                        if inside(fx, fy):
                            c = colour
                    if c:
                        a = c[3] / 255 if len(c) > 3 else 1.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SS * SS
            a = acc[3] / n
            i = (y * w + x) * 4
            if a > 0:
                px[i:i + 4] = [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a * 255)]
    write_png(os.path.join(ROOT, path), w, h, px)


def line(ax, ay, bx, by, width):
    return lambda x, y: seg_dist(x, y, ax, ay, bx, by) <= width / 2


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def frame(l, t, r, b, width):
    return lambda x, y: (l - width / 2 <= x <= r + width / 2 and t - width / 2 <= y <= b + width / 2
                         and not (l + width / 2 < x < r - width / 2 and t + width / 2 < y < b - width / 2))


def rounded(l, t, r, b, rad):
    def inside(x, y):
        if not (l <= x <= r and t <= y <= b):
            return False
        cx = min(max(x, l + rad), r - rad)
        cy = min(max(y, t + rad), b - rad)
        return math.hypot(x - cx, y - cy) <= rad
    return inside


def triangle(ax, ay, bx, by, cx, cy):
    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        d = (side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y))
        return all(v >= 0 for v in d) or all(v <= 0 for v in d)
    return inside


def any_of(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


DARK = (60, 60, 60)
ACCENT = (21, 140, 197)
WHITE = (255, 255, 255)

# Title bar buttons, 16 x 16.
icon('image/Title/w_minimization.png', 16, 16, [(DARK, line(3, 8, 13, 8, 1.2))])
icon('image/Title/w_maximization.png', 16, 16, [(DARK, frame(3, 3, 13, 13, 1.2))])
icon('image/Title/w_recoveryWidget.png', 16, 16,
     [(DARK, frame(3, 6, 10, 13, 1.2)), (DARK, any_of(line(6, 3, 13, 3, 1.2), line(13, 3, 13, 10, 1.2)))])
icon('image/Title/w_close.png', 16, 16, [(DARK, any_of(line(3.5, 3.5, 12.5, 12.5, 1.3), line(12.5, 3.5, 3.5, 12.5, 1.3)))])
icon('image/minimization.png', 20, 10, [(DARK, line(2, 5, 18, 5, 1.2))])
# The logo, sized for the title bar: an accent tile with a white V and
# three beam lines running off to the right.
icon('image/Title/LeftTopLogo.png', 100, 24,
     [(ACCENT, rounded(1, 1, 31, 23, 4)),
      (WHITE, any_of(line(9, 6, 16, 18, 3), line(16, 18, 23, 6, 3))),
      (ACCENT, any_of(line(37, 7, 97, 7, 2.5), line(37, 12, 85, 12, 2.5), line(37, 17, 73, 17, 2.5)))])

# Zoom widget: minus, plus and back-to-centre.
icon('image/CircleMinus.png', 24, 24, [(DARK, ring(12, 12, 9, 1.5)), (DARK, line(7.5, 12, 16.5, 12, 1.6))])
icon('image/CirclePluse.png', 24, 24,
     [(DARK, ring(12, 12, 9, 1.5)), (DARK, any_of(line(7.5, 12, 16.5, 12, 1.6), line(12, 7.5, 12, 16.5, 1.6)))])
icon('image/BackCenter.png', 24, 24,
     [(DARK, ring(12, 12, 7, 1.5)), (DARK, disc(12, 12, 2.2)),
      (DARK, any_of(line(12, 1.5, 12, 5.5, 1.5), line(12, 18.5, 12, 22.5, 1.5),
                    line(1.5, 12, 5.5, 12, 1.5), line(18.5, 12, 22.5, 12, 1.5)))])

# Colour combo drop arrow and the check box tick.
icon('image/downArrow.png', 24, 24, [(DARK, any_of(line(6, 9, 12, 15, 1.8), line(12, 15, 18, 9, 1.8)))])
# Spin-box arrows of the parameter pages, normal and at the end of the range.
for name, colour in (('black', DARK), ('gray', (180, 180, 180))):
    icon('image/upArrow_%s.png' % name, 10, 6, [(colour, triangle(0.5, 5.5, 9.5, 5.5, 5, 0.5))])
    icon('image/downArrow_%s.png' % name, 10, 6, [(colour, triangle(0.5, 0.5, 9.5, 0.5, 5, 5.5))])
icon('image/Click.png', 18, 18, [(WHITE, any_of(line(4, 9.5, 7.5, 13, 2), line(7.5, 13, 14, 5.5, 2)))])

# Message box kinds: success, failure, warning, hint.
icon('Message/成功.png', 64, 64, [((46, 170, 90), disc(32, 32, 28)),
                                  (WHITE, any_of(line(19, 33, 28, 42, 5), line(28, 42, 45, 23, 5)))])
icon('Message/失败.png', 64, 64, [((220, 60, 60), disc(32, 32, 28)),
                                  (WHITE, any_of(line(22, 22, 42, 42, 5), line(42, 22, 22, 42, 5)))])
icon('Message/警告.png', 64, 64, [((240, 160, 30), disc(32, 32, 28)),
                                  (WHITE, any_of(line(32, 16, 32, 36, 5.5), disc(32, 46, 3.5)))])
icon('Message/提示.png', 64, 64, [(ACCENT, disc(32, 32, 28)),
                                  (WHITE, any_of(disc(32, 18, 3.5), line(32, 27, 32, 47, 5.5)))])
