#!/usr/bin/env python3
"""Draws the icons of the 3D view tool bar into resources/app/image/3DView
with the drawing helpers of make-widget-icons.py (which redraws its own icons
unchanged). A view button shows a cube with the face it looks at in the
accent colour. Run it again after changing a shape; the files are committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
g = runpy.run_path(os.path.join(HERE, 'make-widget-icons.py'))
icon, line, frame, triangle, any_of = g['icon'], g['line'], g['frame'], g['triangle'], g['any_of']
rounded = g['rounded']
DARK, ACCENT, WHITE = g['DARK'], g['ACCENT'], g['WHITE']
PALE = (150, 200, 228)
W, H = 32, 28

# A cube drawn obliquely: the front square and the back square, shifted up
# and to the right.
FRONT = [(8, 11), (20, 11), (20, 23), (8, 23)]
BACK = [(x + 6, y - 6) for x, y in FRONT]


def quad(points):
    a, b, c, d = points
    return any_of(triangle(*a, *b, *c), triangle(*a, *c, *d))


FACES = {
    'Font': FRONT,
    'Back': BACK,
    'Top': [FRONT[0], BACK[0], BACK[1], FRONT[1]],
    'Bottom': [FRONT[3], BACK[3], BACK[2], FRONT[2]],
    'Left': [FRONT[0], BACK[0], BACK[3], FRONT[3]],
    'Right': [FRONT[1], BACK[1], BACK[2], FRONT[2]],
}


def cube_edges(hidden):
    """The visible edges dark; the three hidden ones (meeting at the back's
    lower left corner) thin."""
    edges = []
    for i in range(4):
        edges.append((FRONT[i], FRONT[(i + 1) % 4]))
        edges.append((BACK[i], BACK[(i + 1) % 4]))
        edges.append((FRONT[i], BACK[i]))
    hidden_corner = BACK[3]
    shown = [e for e in edges if hidden_corner not in e]
    behind = [e for e in edges if hidden_corner in e]
    layers = [(DARK, any_of(*[line(*a, *b, 1.4) for a, b in shown]))]
    if hidden:
        layers.insert(0, ((170, 170, 170), any_of(*[line(*a, *b, 0.8) for a, b in behind])))
    return layers


def view(face):
    # The back and bottom faces lie behind the others: show them paler.
    colour = PALE if face in ('Back', 'Bottom', 'Left') else ACCENT
    return [(colour, quad(FACES[face]))] + cube_edges(hidden=True)


for face in FACES:
    icon('image/3DView/3D%sView.png' % face, W, H, view(face))


def arrow_head(tip, direction):
    """A filled head of 7 pixels pointing along direction (dx, dy)."""
    x, y = tip
    dx, dy = direction
    bx, by = x - 5 * dx, y - 5 * dy
    return triangle(x, y, bx + 3.5 * dy, by - 3.5 * dx, bx - 3.5 * dy, by + 3.5 * dx)


move = any_of(line(6, 14, 26, 14, 1.8), line(16, 4, 16, 24, 1.8),
              arrow_head((3, 14), (-1, 0)), arrow_head((29, 14), (1, 0)),
              arrow_head((16, 1), (0, -1)), arrow_head((16, 27), (0, 1)))
icon('image/3DView/Move.png', W, H, [(ACCENT, move)])

grid = [line(6 + 5 * i, 4, 6 + 5 * i, 24, 1.2) for i in range(5)] + \
       [line(6, 4 + 5 * i, 26, 4 + 5 * i, 1.2) for i in range(5)]
icon('image/3DView/grid.png', W, H, [(DARK, any_of(*grid))])


def floppy():
    body = rounded(6, 4, 26, 24, 2.5)
    shutter = frame(11, 4.5, 21, 10, 1.2)
    label = rounded(10, 14, 22, 24, 1)
    return [(ACCENT, body), (WHITE, label), (WHITE, shutter)]


icon('image/3DView/save.png', W, H, floppy())
pen = any_of(line(19, 25, 29, 15, 3), triangle(16.5, 27.5, 18, 23.5, 20.5, 26))
icon('image/3DView/saveAs.png', W, H, floppy() + [(WHITE, line(18.5, 25.5, 30, 14, 5)), (DARK, pen)])
