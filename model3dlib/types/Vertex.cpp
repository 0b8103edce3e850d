#include "types/Vertex.h"

#include "types/FloatCompare.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int kPositionUlps = 84;

// The coordinate in steps of 0.00001 as a 32-bit integer. Values beyond the
// 32-bit range (and NaN) take the lowest integer, as the processor's own
// truncation gives them, instead of an undefined conversion.
int32_t quantised(float value)
{
    const float scaled = value * 100000.0f;
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

// Qt's hash of a 64-bit integer with seed 0, kept here so the value does
// not depend on the Qt version.
uint32_t mixed(int32_t value)
{
    uint64_t h = static_cast<uint64_t>(static_cast<int64_t>(value));
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}
} // namespace

Vertex::Vertex() = default;
Vertex::Vertex(const Vertex &other) = default;
Vertex::Vertex(Vertex &&other) noexcept = default;
Vertex &Vertex::operator=(const Vertex &other) = default;
Vertex &Vertex::operator=(Vertex &&other) noexcept = default;
Vertex::~Vertex() = default;

bool Vertex::operator==(const Vertex &other) const
{
    return IsEqual(position.x(), other.position.x(), kPositionUlps)
        && IsEqual(position.y(), other.position.y(), kPositionUlps)
        && IsEqual(position.z(), other.position.z(), kPositionUlps);
}

bool Vertex::operator!=(const Vertex &other) const
{
    return !(*this == other);
}

bool Vertex::operator<(const Vertex &other) const
{
    if (!IsEqual(position.x(), other.position.x(), kPositionUlps))
        return position.x() < other.position.x();
    if (!IsEqual(position.y(), other.position.y(), kPositionUlps))
        return position.y() < other.position.y();
    return position.z() < other.position.z();
}

uint Vertex::hash() const
{
    const uint32_t hx = mixed(quantised(position.x()));
    const uint32_t hy = mixed(quantised(position.y()));
    const uint32_t hz = mixed(quantised(position.z()));
    uint32_t s = hx;
    s ^= hy + 0x9e3779b9u + (s << 6) + (s >> 2);
    s ^= hz + 0x9e3779b9u + (s << 6) + (s >> 2);
    return s;
}

size_t qHash(const Vertex &vertex, size_t seed)
{
    return vertex.hash() ^ seed;
}
