#pragma once

// One crossing of a scan line with a polygon edge, as the 2D-code hatch
// records it.
struct ScanEdge
{
    float ymax = 0.0f; // larger y of the edge
    float x = 0.0f;    // x of the crossing
    float dx = 0.0f;   // x change per unit of y along the edge
    ScanEdge *next = nullptr;
};
