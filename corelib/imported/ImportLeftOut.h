#pragma once

// What an import left out of a file while it placed the rest: outlines
// beyond the coordinates the canvas can fill and mark, and outlines or
// entities whose numbers are not finite.
struct ImportLeftOut
{
    int beyondExtent = 0;
    int nonFinite = 0;

    bool any() const { return beyondExtent > 0 || nonFinite > 0; }
    int total() const { return beyondExtent + nonFinite; }
};
