/*
 * Gives an edge value semantics, with equality, ordering and hashing that read its two endpoints
 * and leave edgeVector out.
 */
#include "types/Edge.h"

Edge::Edge() = default;
Edge::Edge(const Edge &other) = default;
Edge::Edge(Edge &&other) noexcept = default;
Edge &Edge::operator=(const Edge &other) = default;
Edge &Edge::operator=(Edge &&other) noexcept = default;
Edge::~Edge() = default;

bool Edge::operator==(const Edge &other) const
{
    return (first == other.first && second == other.second)
        || (first == other.second && second == other.first);
}

bool Edge::operator<(const Edge &other) const
{
    if (first == other.first)
        return second < other.second;
    return first < other.first;
}

uint Edge::hash() const
{
    // XOR is commutative, so swapping the endpoints gives the same hash, as equality requires.
    return second.hash() ^ first.hash();
}

size_t qHash(const Edge &edge, size_t seed)
{
    return edge.hash() ^ seed;
}
