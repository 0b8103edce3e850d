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


# ---------------------------------------------------------------------------
# Tool bar, menu and object-list icons. Each glyph is a function of its colour
# so the disabled ("_d", grey) and selected-row (white) looks share one shape.

GREY = (180, 180, 180)
LW = 1.6  # stroke of the 24 x 24 tool bar icons
FW = 2.2  # stroke of the 56 x 36 shape family


def polygon(points):
    """Even-odd fill of a closed outline."""
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def polyline(points, width, closed=False):
    pts = points + points[:1] if closed else points
    return any_of(*(line(ax, ay, bx, by, width) for (ax, ay), (bx, by) in zip(pts, pts[1:])))


def box(l, t, r, b):
    return lambda x, y: l <= x <= r and t <= y <= b


def arc(cx, cy, r, a0, a1, width):
    """Stroke of a circle between two angles in degrees, counter-clockwise on screen."""
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - a0) % 360 <= (a1 - a0) % 360
    return inside


def dashed(l, t, r, b, width, dash):
    outline = frame(l, t, r, b, width)
    return lambda x, y: outline(x, y) and int((x + y) / dash) % 2 == 0


def regular(cx, cy, r, n, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / n)), cy + r * math.sin(math.radians(turn + 360 * i / n)))
            for i in range(n)]


def arrow_head(tx, ty, dx, dy, size):
    """Filled head whose tip is (tx, ty), pointing along (dx, dy)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = tx - ux * size, ty - uy * size
    return triangle(tx, ty, bx - uy * size * 0.6, by + ux * size * 0.6, bx + uy * size * 0.6, by - ux * size * 0.6)


# Shortcut tool bar, 24 x 24.
def g_new(c):
    return [(c, polyline([(6, 3), (14, 3), (19, 8), (19, 21), (6, 21)], LW, closed=True)),
            (c, polyline([(14, 3), (14, 8), (19, 8)], LW)),
            (c, any_of(line(12.5, 11, 12.5, 18, LW), line(9, 14.5, 16, 14.5, LW)))]


def g_open(c):
    return [(c, polyline([(3, 19), (3, 5), (9, 5), (11, 7), (19, 7), (19, 10)], LW)),
            (c, polyline([(3, 19), (6.5, 10), (21.5, 10), (18, 19)], LW, closed=True))]


def g_save(c):
    return [(c, polyline([(4, 4), (17, 4), (20, 7), (20, 20), (4, 20)], LW, closed=True)),
            (c, polyline([(8, 4), (8, 9), (15, 9), (15, 4)], LW)),
            (c, frame(8, 14, 16, 20, LW))]


def g_save_as(c):
    return [(c, polyline([(4, 4), (15, 4), (18, 7), (18, 11)], LW)),
            (c, polyline([(4, 4), (4, 20), (11, 20)], LW)),
            (c, polyline([(8, 4), (8, 9), (14, 9), (14, 4)], LW)),
            (c, polyline([(13, 21), (13.5, 18), (19.5, 12), (22, 14.5), (16, 20.5)], LW, closed=True))]


def g_undo(c, mirror=False):
    def f(x):
        return 24 - x if mirror else x
    return [(c, lambda x, y: arc(12, 13, 7, 270, 120, LW)(f(x), y)),
            (c, polyline([(f(12), 20), (f(8), 20)], LW)),
            (c, arrow_head(f(4), 8, -1 if not mirror else 1, 0.9, 5))]


def g_copy(c):
    return [(c, rounded(3, 3, 16, 16, 2)), (None, rounded(4.6, 4.6, 14.4, 14.4, 1)),
            (c, rounded(8, 8, 21, 21, 2)), (None, rounded(9.6, 9.6, 19.4, 19.4, 1))]


def g_paste(c):
    return [(c, polyline([(8, 5), (5, 5), (5, 21), (19, 21), (19, 5), (16, 5)], LW)),
            (c, rounded(8, 3, 16, 8, 1.5)), (None, rounded(9.6, 4.6, 14.4, 6.4, 0.5)),
            (c, any_of(line(8.5, 12, 15.5, 12, LW), line(8.5, 16, 13.5, 16, LW)))]


def g_delete(c):
    return [(c, any_of(line(4, 6, 20, 6, LW), polyline([(9, 6), (9.5, 3.5), (14.5, 3.5), (15, 6)], LW))),
            (c, polyline([(6, 6), (7, 21), (17, 21), (18, 6)], LW)),
            (c, any_of(line(10, 10, 10, 17.5, LW), line(14, 10, 14, 17.5, LW)))]


def g_center(c):
    return [(c, frame(4, 4, 20, 20, LW)), (c, disc(12, 12, 2.4)),
            (c, any_of(line(12, 1.5, 12, 7, LW), line(12, 17, 12, 22.5, LW),
                       line(1.5, 12, 7, 12, LW), line(17, 12, 22.5, 12, LW)))]


def g_group(c):
    return [(c, dashed(2.5, 2.5, 21.5, 21.5, 1.2, 2.5)), (c, frame(6, 6, 12, 12, LW)), (c, ring(15, 15, 3.6, LW))]


def g_ungroup(c):
    return [(c, frame(3.5, 3.5, 10.5, 10.5, LW)), (c, ring(16.5, 16.5, 4, LW)),
            (c, any_of(line(14, 5, 19, 5, LW), line(19, 5, 19, 10, LW), line(5, 14, 5, 19, LW), line(5, 19, 10, 19, LW)))]


def g_combine(c):
    union = any_of(box(3, 3, 15, 15), disc(15, 15, 6.5))
    hole = any_of(box(4.6, 4.6, 13.4, 13.4), disc(15, 15, 4.9))
    return [(c, union), (None, hole)]


def g_separate(c):
    return [(c, frame(3.5, 3.5, 10.5, 10.5, LW)), (c, frame(13.5, 13.5, 20.5, 20.5, LW)),
            (c, any_of(line(14, 10, 17, 7, 1.3), arrow_head(19, 5, 1, -1, 4),
                       line(10, 14, 7, 17, 1.3), arrow_head(5, 19, -1, 1, 4)))]


def g_align(c):
    return [(c, line(4, 3, 4, 21, LW)), (c, box(6.5, 6, 19, 10)), (c, box(6.5, 14, 14, 18))]


def g_distribute(c, horizontal, centres):
    """Three boxes spread between two guides; centres marks their middles, not gaps."""
    def f(x, y):
        return (y, x) if horizontal else (x, y)
    guides = any_of(line(3, 3, 21, 3, LW), line(3, 21, 21, 21, LW))
    boxes = any_of(box(7, 6.5, 17, 9), box(9, 11, 15, 13.5), box(6, 15.5, 18, 18))
    marks = (any_of(line(12, 3, 12, 21, 1), ) if centres else
             any_of(line(20, 9, 20, 11, 1), line(20, 13.5, 20, 15.5, 1)))
    return [(c, lambda x, y: guides(*f(x, y))), (c, lambda x, y: boxes(*f(x, y))),
            ((c[0], c[1], c[2], 150) if centres else c, lambda x, y: marks(*f(x, y)) and not boxes(*f(x, y)))]


def g_mirror(c, vertical=False):
    def f(x, y):
        return (y, x) if vertical else (x, y)
    axis = lambda x, y: abs(x - 12) <= 0.6 and 2 <= y <= 22 and int(y / 2.5) % 2 == 0
    return [(c, lambda x, y: axis(*f(x, y))),
            (c, lambda x, y: triangle(10, 5, 10, 19, 3, 19)(*f(x, y))),
            (c, lambda x, y: polyline([(14, 5), (14, 19), (21, 19)], LW, closed=True)(*f(x, y)))]


def g_update(c):
    return [(c, arc(12, 12, 7.5, 20, 160, LW)), (c, arrow_head(4.2, 13.5, -0.3, 1, 5)),
            (c, arc(12, 12, 7.5, 200, 340, LW)), (c, arrow_head(19.8, 10.5, 0.3, -1, 5))]


def g_crop(c):
    return [(c, polyline([(7, 2), (7, 17), (22, 17)], LW)), (c, polyline([(2, 7), (17, 7), (17, 22)], LW)),
            (c, line(7, 17, 17, 7, 1))]


def g_align_edge(c, side):
    """Two bars against one guide: side is 'left', 'right', 'top', 'bottom', 'hcentre' or 'vcentre'."""
    vertical = side in ('top', 'bottom', 'vcentre')

    def f(x, y):
        return (y, x) if vertical else (x, y)
    guide = {'left': 4, 'top': 4, 'right': 20, 'bottom': 20, 'hcentre': 12, 'vcentre': 12}[side]
    if side in ('left', 'top'):
        bars = any_of(box(6.5, 6, 19, 10), box(6.5, 14, 14, 18))
    elif side in ('right', 'bottom'):
        bars = any_of(box(5, 6, 17.5, 10), box(10, 14, 17.5, 18))
    else:
        bars = any_of(box(5, 6, 19, 10), box(8, 14, 16, 18))
    return [(c, lambda x, y: line(guide, 2.5, guide, 21.5, LW)(*f(x, y)) and not bars(*f(x, y))),
            (c, lambda x, y: bars(*f(x, y)))]


def g_lock(c):
    return [(c, arc(12, 10, 4.5, 0, 180, 1.8)), (c, any_of(line(7.5, 10, 7.5, 12, 1.8), line(16.5, 10, 16.5, 12, 1.8))),
            (c, rounded(5, 11.5, 19, 21, 2)), (None, any_of(disc(12, 15, 1.6), box(11.3, 15, 12.7, 18.5)))]


def bar_icons():
    for name, glyph in (('top_ico1', g_new), ('top_ico2', g_open), ('top_ico3', g_save), ('ico_20', g_save_as),
                        ('top_ico5', g_undo), ('top_ico6', lambda c: g_undo(c, True)), ('top_ico7', g_copy),
                        ('top_ico8', g_paste), ('top_ico9', g_delete), ('top_ico10', g_center),
                        ('top_ico11', g_group), ('top_ico12', g_ungroup), ('top_ico13', g_combine),
                        ('top_ico4', g_separate), ('Align', g_align),
                        ('vCenterDistribution', lambda c: g_distribute(c, False, True)),
                        ('hCenterDistribution', lambda c: g_distribute(c, True, True)),
                        ('vSpacingDistribution', lambda c: g_distribute(c, False, False)),
                        ('hSpacingDistribution', lambda c: g_distribute(c, True, False)),
                        ('Mirror', g_mirror), ('HMirror', g_mirror), ('VMirror', lambda c: g_mirror(c, True)),
                        ('ManuaUpdate', g_update), ('cropImg', g_crop)):
        icon('image/Menu/%s.png' % name, 24, 24, glyph(DARK))
    # Undo, redo and the grouping buttons swap to a drawn disabled look.
    for name, glyph in (('top_ico5', g_undo), ('top_ico6', lambda c: g_undo(c, True)), ('top_ico11', g_group),
                        ('top_ico12', g_ungroup), ('top_ico13', g_combine), ('top_ico4', g_separate)):
        icon('image/Menu/%s_d.png' % name, 24, 24, glyph(GREY))
    for i, side in enumerate(('left', 'vcentre', 'right', 'top', 'hcentre', 'bottom'), 1):
        icon('image/Alligement/ico%d.png' % i, 24, 24, g_align_edge(DARK, side))
    # Object-list lock: dark on a plain row, white on the selected (accent) row.
    icon('image/Menu/top_ico_lock1.png', 24, 24, g_lock(DARK))
    icon('image/Menu/top_ico_lock2.png', 24, 24, g_lock(WHITE))


# Shape family, 56 x 36, glyph about 26 across around (28, 18): the plain
# icon in dark, the selected object-list row's in white.
def s_line(c):
    return [(c, line(16, 18, 40, 18, FW))]


def s_pentagon(c):
    return [(c, polyline(regular(28, 19, 12, 5), FW, closed=True))]


def s_polyline(c):
    return [(c, polyline([(16, 30), (22, 12), (28, 24), (34, 14), (40, 22)], FW))]


def s_bezier(c):
    pts = []
    for i in range(25):
        t = i / 24
        pts.append(((1 - t) ** 3 * 15 + 3 * (1 - t) ** 2 * t * 20 + 3 * (1 - t) * t * t * 34 + t ** 3 * 41,
                    (1 - t) ** 3 * 30 + 3 * (1 - t) ** 2 * t * 2 + 3 * (1 - t) * t * t * 32 + t ** 3 * 6))
    return [(c, polyline(pts, FW))]


def s_rect(c):
    return [(c, frame(16, 6, 40, 30, FW))]


def s_round_rect(c):
    return [(c, rounded(15, 5, 41, 31, 6)), (None, rounded(17.2, 7.2, 38.8, 28.8, 3.8))]


def s_circle(c):
    return [(c, ring(28, 18, 12, FW))]


def s_text(c):
    return [(c, any_of(line(18, 7, 38, 7, 3), line(28, 7, 28, 29, 3), line(23, 29, 33, 29, 2.4)))]


def s_picture(c):
    return [(c, frame(15, 7, 41, 29, FW)), (c, disc(33.5, 13.5, 2.5)),
            (c, polygon([(17, 27), (24, 17), (29, 23), (32, 20), (39, 27)]))]


def s_barcode(c):
    bars = [(16, 1.6), (19, 3), (23, 1.2), (25.5, 2.2), (29, 1.2), (31.5, 3), (35.5, 1.6), (38.5, 2.4)]
    return [(c, any_of(*(box(x, 6, x + w, 30) for x, w in bars)))]


def s_qr(c):
    def finder(l, t):
        return [(c, frame(l + 1, t + 1, l + 8, t + 8, 1.8)), (c, box(l + 3, t + 3, l + 6, t + 6))]
    dots = any_of(box(28, 27, 31, 30), box(32, 23, 35, 26), box(36, 27, 39, 30), box(24, 16, 27, 19),
                  box(32, 15, 35, 18), box(28, 20, 31, 23), box(24, 4, 27, 7), box(36, 19, 39, 22))
    return finder(15, 4) + finder(32, 4) + finder(15, 22) + [(c, dots)]


def s_delay(c):
    return [(c, ring(28, 18, 12, FW)), (c, any_of(line(28, 18, 28, 10, FW), line(28, 18, 34, 21, FW)))]


def s_vector(c):
    return [(c, s_bezier(c)[0][1]), (c, any_of(frame(13, 27, 17, 31, 1.4), frame(39, 4, 43, 8, 1.4))),
            (c, any_of(line(15, 29, 21, 9, 1), line(41, 6, 35, 27, 1)))]


def s_group(c):
    return [(c, dashed(15, 5, 41, 31, 1.5, 3)), (c, frame(19.5, 9.5, 28.5, 18.5, FW)), (c, ring(31, 22, 5.5, FW))]


def s_cube(c):
    return [(c, polyline([(28, 5), (39, 11), (39, 25), (28, 31), (17, 25), (17, 11)], FW, closed=True)),
            (c, polyline([(17, 11), (28, 17), (39, 11)], FW)), (c, line(28, 17, 28, 31, FW))]


def s_colours(edge):
    discs = [((229, 57, 53), (23, 13)), ((67, 160, 71), (33, 13)), ((30, 136, 229), (28, 22))]
    layers = []
    for colour, (x, y) in discs:
        if edge:
            layers.append((edge, disc(x, y, 7.6)))
        layers.append((colour, disc(x, y, 6.5)))
    return layers


def shape_icons():
    plain = (('right_ico8', s_text), ('right_ico9', s_picture), ('right_ico10', s_barcode),
             ('right_ico11', s_qr), ('right_ico12', s_delay), ('right_ico13', s_vector))
    for name, glyph in plain:
        icon('image/shape/%s.png' % name, 56, 36, glyph(DARK))
    selected = (('right_ico1_xian', s_line), ('right_ico2_dbx', s_pentagon), ('right_ico3_duoxian', s_polyline),
                ('right_ico4_bei', s_bezier), ('right_ico5_juxing', s_rect), ('right_ico6_yuanjiao', s_round_rect),
                ('right_ico7_yuan', s_circle), ('right_ico8_wenzi', s_text), ('right_ico9_tupian', s_picture),
                ('right_ico10_tiaoxing', s_barcode), ('right_ico11_erwei', s_qr), ('right_ico12_yanshi', s_delay),
                ('right_ico13_shiliang', s_vector))
    for name, glyph in selected:
        icon('image/shape/%s.png' % name, 56, 36, glyph(WHITE))
    icon('image/Menu/right_ico14.png', 56, 36, s_group(DARK))
    icon('image/Menu/right_ico14_zuqun.png', 56, 36, s_group(WHITE))
    icon('image/shape/3D_black.png', 56, 36, s_cube(DARK))
    icon('image/shape/3D_white.png', 56, 36, s_cube(WHITE))
    icon('image/shape/colour_block.png', 56, 36, s_colours(None))
    icon('image/shape/colours_white.png', 56, 36, s_colours(WHITE))


def switch(on):
    track = ACCENT if on else (200, 200, 200)
    knob_x = 30 if on else 10
    return [(track, rounded(1, 2, 39, 18, 8)), (WHITE, disc(knob_x, 10, 6.2))]


bar_icons()
shape_icons()
icon('image/switch_on.png', 40, 20, switch(True))
icon('image/switch_off.png', 40, 20, switch(False))
# Move-up and move-down of the material library's layer list.
icon('image/MaterialLib/upward.png', 24, 24, [(DARK, any_of(line(12, 5, 12, 20, LW), line(12, 4.5, 6, 10.5, LW),
                                                             line(12, 4.5, 18, 10.5, LW)))])
icon('image/MaterialLib/downward.png', 24, 24, [(DARK, any_of(line(12, 4, 12, 19, LW), line(12, 19.5, 6, 13.5, LW),
                                                               line(12, 19.5, 18, 13.5, LW)))])
# Collapse button of the object property bar: a right chevron while the
# bar is collapsed, a down chevron while it is open; accent on hover.
for prefix, colour in (('', DARK), ('hover_', ACCENT)):
    icon('image/%sHideBtn.png' % prefix, 20, 20, [(colour, any_of(line(7, 4, 13, 10, 1.8), line(13, 10, 7, 16, 1.8)))])
    icon('image/Menu/%sExpandDownward.png' % prefix, 20, 20,
         [(colour, any_of(line(4, 7, 10, 13, 1.8), line(10, 13, 16, 7, 1.8)))])
