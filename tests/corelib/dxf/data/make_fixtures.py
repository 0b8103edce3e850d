#!/usr/bin/python3
# Writes the drawings the DXF tests read, with a writer independent of ours.
# Needs python3-ezdxf (Debian 12: apt-get install python3-ezdxf); run it with
# the system python from this folder. The drawings are committed; run again
# only to change them.
#
#   ezdxf_r12.dxf    R12, code page ANSI_1252, heavy polylines
#   ezdxf_r2000.dxf  R2000, code page ANSI_1252: characters outside it are
#                    written as \U+XXXX escapes
#   ezdxf_r2018.dxf  R2018, UTF-8
#   ezdxf_*_bin.dxf  the same drawings saved as binary DXF: one-byte group
#                    codes for R12, two-byte codes from R2000 on
import ezdxf

TEXT = "Grüße"
CJK = "中文"


def fill(doc):
    msp = doc.modelspace()
    # A 20 x 10 rectangle of four loose lines, two of them drawn backwards.
    msp.add_line((0, 0), (20, 0))
    msp.add_line((20, 10), (20, 0))
    msp.add_line((20, 10), (0, 10))
    msp.add_line((0, 0), (0, 10))
    msp.add_circle((50, 50), 5)
    msp.add_arc((80, 0), 10, 0, 90)
    msp.add_text(TEXT, dxfattribs={"height": 2.5, "insert": (0, 30)})
    msp.add_text(CJK, dxfattribs={"height": 2.5, "insert": (0, 40)})
    # A closed polyline with one half-circle bulge.
    msp.add_lwpolyline([(100, 0, 0, 0, 1), (102, 0, 0, 0, 0), (102, 5), (100, 5)],
                       format="xyseb", close=True) if doc.dxfversion != "AC1009" else \
        msp.add_polyline2d([(100, 0), (102, 0), (102, 5), (100, 5)], close=True)
    block = doc.blocks.new(name="SQUARE", base_point=(0, 0))
    block.add_line((0, 0), (1, 0))
    block.add_line((1, 0), (1, 1))
    msp.add_blockref("SQUARE", (200, 0), dxfattribs={"rotation": 90})


for version, codepage, name in (("R12", "ANSI_1252", "ezdxf_r12.dxf"),
                                ("R2000", "ANSI_1252", "ezdxf_r2000.dxf"),
                                ("R2018", None, "ezdxf_r2018.dxf")):
    doc = ezdxf.new(version)
    if codepage:
        doc.header["$DWGCODEPAGE"] = codepage
    fill(doc)
    doc.saveas(name)
    doc.saveas(name.replace(".dxf", "_bin.dxf"), fmt="bin")
