#!/usr/bin/env python3
"""Writes the small model files the loading tests read.

Run from any folder: python3 make_fixtures.py. Standard library only; the
output is deterministic, so a rerun changes nothing unless this script does.
"""
import base64
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# A cube from -1 to 1 on every axis: per side its outward normal and four
# corners counter-clockwise seen from outside, split into two triangles.
SIDES = [
    ((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)]),
    ((-1, 0, 0), [(-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)]),
    ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)]),
    ((0, -1, 0), [(-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)]),
    ((0, 0, 1), [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]),
    ((0, 0, -1), [(1, -1, -1), (-1, -1, -1), (-1, 1, -1), (1, 1, -1)]),
]
QUAD_UVS = [(0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0)]


def cube_triangles():
    """(normal, (corner indices within the side)) in file order."""
    for normal, corners in SIDES:
        yield normal, [corners[0], corners[1], corners[2]], (0, 1, 2)
        yield normal, [corners[0], corners[2], corners[3]], (0, 2, 3)


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(HERE, name), mode, newline="" if mode == "w" else None) as out:
        out.write(data)


def binary_stl(triangles, declared=None):
    body = b""
    count = 0
    for normal, corners, _ in triangles:
        body += struct.pack("<3f", *normal)
        for corner in corners:
            body += struct.pack("<3f", *corner)
        body += struct.pack("<H", 0)
        count += 1
    header = b"binary cube".ljust(80, b" ")
    return header + struct.pack("<I", count if declared is None else declared) + body


def ascii_stl(triangles):
    lines = ["solid cube"]
    for normal, corners, _ in triangles:
        lines.append("  facet normal %g %g %g" % normal)
        lines.append("    outer loop")
        for corner in corners:
            lines.append("      vertex %g %g %g" % corner)
        lines.append("    endloop")
        lines.append("  endfacet")
    lines.append("endsolid cube")
    return "\n".join(lines) + "\n"


def png(width, height, rgba_rows):
    """An RGBA PNG; rgba_rows holds one list of (r, g, b, a) per row."""
    raw = b"".join(b"\x00" + b"".join(bytes(texel) for texel in row) for row in rgba_rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def textured_obj():
    """The cube with one texture coordinate set per side, as triangles in the
    order of the STL, so both give the same triangle list."""
    lines = ["mtllib cube.mtl", "o cube"]
    for _, corners in SIDES:
        for corner in corners:
            lines.append("v %g %g %g" % corner)
    for u, v in QUAD_UVS:
        lines.append("vt %g %g" % (u, v))
    for normal, _ in SIDES:
        lines.append("vn %g %g %g" % normal)
    lines.append("usemtl red")
    for side in range(6):
        for triangle in ((0, 1, 2), (0, 2, 3)):
            refs = ["%d/%d/%d" % (side * 4 + k + 1, k + 1, side + 1) for k in triangle]
            lines.append("f " + " ".join(refs))
    return "\n".join(lines) + "\n"


MTL = """newmtl red
Ka 0.2 0.2 0.2
Kd 0.8 0.8 0.8
Ks 0 0 0
Ns 16
d 1
map_Kd red.png
"""


def gltf_square(texture_png, as_glb):
    """One textured square (two triangles) with its texture inside the file."""
    positions = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    uvs = [(0, 0), (1, 0), (1, 1), (0, 1)]
    indices = [0, 1, 2, 0, 2, 3]
    geometry = b"".join(struct.pack("<3f", *p) for p in positions)
    geometry += b"".join(struct.pack("<2f", *t) for t in uvs)
    geometry += b"".join(struct.pack("<H", i) for i in indices)
    geometry += b"\x00" * (-len(geometry) % 4)
    doc = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "square", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
        "materials": [{"name": "green", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3",
             "min": [0, 0, 0], "max": [1, 1, 0]},
            {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC2"},
            {"bufferView": 2, "componentType": 5123, "count": 6, "type": "SCALAR"},
        ],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": 48},
            {"buffer": 0, "byteOffset": 48, "byteLength": 32},
            {"buffer": 0, "byteOffset": 80, "byteLength": 12},
        ],
    }
    if not as_glb:
        doc["buffers"] = [{"byteLength": len(geometry),
                           "uri": "data:application/octet-stream;base64," + base64.b64encode(geometry).decode()}]
        doc["images"] = [{"uri": "data:image/png;base64," + base64.b64encode(texture_png).decode()}]
        return json.dumps(doc, indent=1, sort_keys=True) + "\n"
    image_offset = len(geometry)
    blob = geometry + texture_png
    blob += b"\x00" * (-len(blob) % 4)
    doc["bufferViews"].append({"buffer": 0, "byteOffset": image_offset, "byteLength": len(texture_png)})
    doc["images"] = [{"bufferView": 3, "mimeType": "image/png"}]
    doc["buffers"] = [{"byteLength": len(blob)}]
    text = json.dumps(doc, sort_keys=True).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(blob), b"BIN\x00") + blob
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def box_obj_faces(low, high, first):
    """The eight corners of a box and its six outward quads, numbered from first."""
    (x0, y0, z0), (x1, y1, z1) = low, high
    corners = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0),
               (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]
    quads = [(4, 5, 6, 7), (1, 0, 3, 2), (5, 1, 2, 6), (0, 4, 7, 3), (7, 6, 2, 3), (0, 1, 5, 4)]
    lines = ["v %g %g %g" % c for c in corners]
    lines += ["f %d %d %d %d" % tuple(first + i for i in q) for q in quads]
    return lines


def step_obj():
    """A red block with a step on one side: no turn maps its outline onto
    its mirror image, so views from opposite sides differ."""
    lines = ["mtllib step.mtl", "o step", "usemtl red"]
    lines += box_obj_faces((-10, -10, -10), (10, 10, 10), 1)
    lines += box_obj_faces((10, -10, -10), (20, 0, 10), 9)
    return "\n".join(lines) + "\n"


def main():
    triangles = list(cube_triangles())
    write("cube_binary.stl", binary_stl(triangles))
    write("cube_ascii.stl", ascii_stl(triangles))
    # Declares twelve triangles but holds two.
    write("truncated.stl", binary_stl(triangles[:2], declared=12))
    # An ASCII STL of its opening and closing lines: no triangle at all.
    write("empty_solid.stl", "solid empty\nendsolid empty\n")

    write("cube.obj", textured_obj())
    write("cube.mtl", MTL)
    write("red.png", png(2, 2, [[(255, 0, 0, 255)] * 2] * 2))

    green = png(2, 2, [[(0, 255, 0, 255)] * 2] * 2)
    write("square_embedded.gltf", gltf_square(green, as_glb=False))
    write("square.glb", gltf_square(green, as_glb=True))

    write("step.obj", step_obj())
    write("step.mtl", "newmtl red\nKa 0 0 0\nKd 0.9 0.1 0.1\nKs 0 0 0\nd 1\n")

    write("not_a_model.obj", "This is a note about a model, not a model.\nSee the drawing for sizes.\n")
    # A triangle followed by a face of two corners.
    write("two_index_face.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3\nf 3 4\nf 1 3 4\n")
    write("points.obj", "v 0 0 0\nv 1 0 0\nv 0 2 0\np 1\np 2\np 3\n")


if __name__ == "__main__":
    main()
