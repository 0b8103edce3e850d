/*
 * Serialises vertices into the byte layout given by the header's offsets. packInto sizes the
 * buffer once and walks it in strides of Size, with a writer for each vertex that moves on four
 * bytes per value. The order of the add calls is the layout, so it must change together with the
 * offsets.
 */
#include "view/GpuVertexRecord.h"

#include <QtEndian>

#include <cstring>

namespace {
class RecordWriter
{
public:
    explicit RecordWriter(char *at) : m_at(at) {}

    void add(float value)
    {
        quint32 bits;
        // Copies the bit pattern, which a pointer cast could not do without breaking the aliasing
        // rules.
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, m_at);
        m_at += 4;
    }
    void add(qint32 value)
    {
        qToLittleEndian(value, m_at);
        m_at += 4;
    }

private:
    char *m_at;
};

bool bonesFitBuffer(const Vertex &vertex)
{
    for (int id : vertex.boneIds) {
        // -1 marks an unused slot and passes; 499 is the last id that fits, 500 does not.
        if (id < -1 || id >= GpuVertexRecord::MaxBones)
            return false;
    }
    return true;
}
} // namespace

QByteArray GpuVertexRecord::pack(const QList<Vertex> &vertices)
{
    QByteArray records;
    packInto(vertices, records);
    return records;
}

void GpuVertexRecord::packInto(const QList<Vertex> &vertices, QByteArray &records)
{
    records.resize(vertices.size() * Size);
    // data() detaches a shared array, so a copy held elsewhere keeps its old bytes.
    char *at = records.data();
    for (const Vertex &v : vertices) {
        RecordWriter out(at);
        // These 18 floats fill 72 bytes; the ids take it to 88, the weights to 104 and the flag to
        // 108.
        for (float f : {v.position.x(), v.position.y(), v.position.z(),
                        v.normal.x(), v.normal.y(), v.normal.z(),
                        v.color.x(), v.color.y(), v.color.z(), v.color.w(),
                        v.texCoords.x(), v.texCoords.y(),
                        v.tangent.x(), v.tangent.y(), v.tangent.z(),
                        v.bitangent.x(), v.bitangent.y(), v.bitangent.z()})
            out.add(f);
        for (int id : v.boneIds)
            out.add(qint32(id));
        for (float w : v.boneWeights)
            out.add(w);
        // Out-of-range ids are still written as they are; clearing the flag turns skinning off for
        // the whole vertex.
        out.add(bonesFitBuffer(v) ? v.hasBone : 0.0f);
        at += Size;
    }
}
