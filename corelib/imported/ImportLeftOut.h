#pragma once

#include <array>
#include <numeric>

// What an import left out of a file while it placed the rest: outlines
// beyond the coordinates the canvas can fill and mark, outlines or
// entities whose numbers are not finite, and, by kind, what the readers
// draw nothing for (an SVG's texts, pictures and uses of what cannot be
// drawn, a drawing's points, hatches and the like).
struct ImportLeftOut
{
    enum Kind {
        Text,
        Image,
        Reference,
        Point,
        Hatch,
        Ray,
        ConstructionLine,
        Trace,
        Face3d,
        Dimension,
        Leader,
        KindCount
    };

    int beyondExtent = 0;
    int nonFinite = 0;
    std::array<int, KindCount> unread{};

    // Outlines left out, for a cause.
    bool any() const { return beyondExtent > 0 || nonFinite > 0; }
    int total() const { return beyondExtent + nonFinite; }
    // Elements or entities not read, of every kind.
    int unreadTotal() const { return std::accumulate(unread.begin(), unread.end(), 0); }
};
