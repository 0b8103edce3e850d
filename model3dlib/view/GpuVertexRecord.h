#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QByteArray>
#include <QList>

// The model vertex buffer's record: the drawn fields of a Vertex packed
// without gaps as little-endian 4-byte values (materialIndex stays on the CPU).
struct SOLVANE_EXPORT GpuVertexRecord
{
    static constexpr int Size = 108;
    static constexpr int PositionOffset = 0;
    static constexpr int NormalOffset = 12;
    static constexpr int ColorOffset = 24;
    static constexpr int TexCoordsOffset = 40;
    static constexpr int TangentOffset = 48;
    static constexpr int BitangentOffset = 60;
    static constexpr int BoneIdsOffset = 72;
    static constexpr int WeightsOffset = 88;
    static constexpr int HasBoneOffset = 104;

    // Matrices the bone buffer holds; a vertex naming a bone outside it is
    // packed unskinned so the shader never reads past the buffer.
    static constexpr int MaxBones = 500;

    static QByteArray pack(const QList<Vertex> &vertices);
    // The same into a buffer kept between calls: an unshared buffer of the
    // right size is rewritten in place, sparing a large allocation.
    static void packInto(const QList<Vertex> &vertices, QByteArray &records);
};
