#!/usr/bin/env python3
"""Draws the icons of the position bar (size lock, angle arrows) and of the
second tool bar (fill, array, outline) into resources/app, with the drawing
helpers of make-widget-icons.py (which redraws its own icons unchanged).
Run it again after changing a shape; the files are committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
g = runpy.run_path(os.path.join(HERE, 'make-widget-icons.py'))
icon, line, ring, frame, any_of, box = g['icon'], g['line'], g['ring'], g['frame'], g['any_of'], g['box']
DARK, ACCENT, ROOT = g['DARK'], g['ACCENT'], g['ROOT']
GREY = (150, 150, 150)


def link(broken):
    """Two chain links, 25 x 20; broken ones stand apart."""
    gap = 2 if broken else 0
    colour = GREY if broken else ACCENT
    links = [frame(2 - gap, 6, 11 - gap, 14, 1.6), frame(14 + gap, 6, 23 + gap, 14, 1.6)]
    if not broken:
        links.append(line(8, 10, 17, 10, 1.6))
    return [(colour, any_of(*links))]


def hatch():
    """Fill: a frame with slanted hatch lines, 40 x 24."""
    lines = [line(12 + i, 20, 20 + i, 4, 1.4) for i in range(0, 17, 4)]
    inside = any_of(*lines)
    clipped = lambda x, y: 11 <= x <= 29 and 4 <= y <= 20 and inside(x, y)
    return [(DARK, frame(11, 4, 29, 20, 1.6)), (ACCENT, clipped)]


def grid():
    """Array: three by two small squares, 40 x 24."""
    cells = [frame(8 + 9 * c, 5 + 8 * r, 14 + 9 * c, 10 + 8 * r, 1.4) for c in range(3) for r in range(2)]
    return [(DARK, any_of(*cells[1:])), (ACCENT, cells[0])]


def outline():
    """Outline: a shape inside an offset contour, 40 x 24."""
    return [(DARK, frame(15, 8, 25, 16, 1.6)), (ACCENT, ring(20, 12, 9.5, 1.4))]


icon('image/ico_link.png', 25, 20, link(False))
icon('image/ico_unlink.png', 25, 20, link(True))
icon('image/Menu/top_ico17.png', 40, 24, hatch())
icon('image/Menu/top_ico18.png', 40, 24, grid())
icon('image/Menu/top_ico19.png', 40, 24, outline())

ARROW = ('<svg xmlns="http://www.w3.org/2000/svg" width="28" height="28" viewBox="0 0 28 28">'
         '<path d="M8 14 H20%s" stroke="#3c3c3c" stroke-width="2" stroke-linecap="round" fill="none"/></svg>\n')
for name, extra in (('ArrowAdd2.svg', ' M14 8 V20'), ('ArrowDel2.svg', '')):
    with open(os.path.join(ROOT, 'image', name), 'w') as f:
        f.write(ARROW % extra)
