#pragma once

// Sink of single-stroke glyph outlines: strokes arrive as polylines of
// points in font units, y up.
class IGlyphCallback
{
public:
    // The argument carries no meaning; every caller passes 1.
    virtual void beginPolyline(int kind) = 0;
    virtual void addPoint(double x, double y) = 0;
    virtual void endPolyline() = 0;

protected:
    ~IGlyphCallback() = default;
};
