/*
 * Builds a wire box from a centre and a size: eight corner vertices in one colour, and index pairs
 * that each form one edge.
 */
#include "view/FrameBox.h"

FrameBox FrameBox::build(const QVector3D &centre, const QVector3D &size)
{
    // Half the size goes to either side: centre 0 and size 100 give -50 to 50 on that axis.
    const QVector3D low = centre - size / 2.0f;
    const QVector3D high = centre + size / 2.0f;
    // Bottom face (z low) counter-clockwise, then the top face above it.
    const QVector3D corners[8] = {
        {low.x(), low.y(), low.z()},   {high.x(), low.y(), low.z()},
        {high.x(), high.y(), low.z()}, {low.x(), high.y(), low.z()},
        {low.x(), low.y(), high.z()},  {high.x(), low.y(), high.z()},
        {high.x(), high.y(), high.z()}, {low.x(), high.y(), high.z()},
    };

    FrameBox box;
    box.vertices.reserve(8);
    for (const QVector3D &corner : corners) {
        Vertex vertex;
        vertex.position = corner;
        vertex.normal = QVector3D(0.0f, 1.0f, 0.0f);
        vertex.color = QVector4D(0.973f, 0.486f, 0.149f, 1.0f);
        vertex.tangent = QVector3D(1.0f, 0.0f, 0.0f);
        vertex.bitangent = QVector3D(0.0f, 1.0f, 0.0f);
        vertex.materialIndex = 0;
        // Replaces the default of -1 with bone 0; hasBone stays 0, so the corners are still not
        // skinned.
        vertex.boneIds[0] = vertex.boneIds[1] = vertex.boneIds[2] = vertex.boneIds[3] = 0;
        box.vertices.append(vertex);
    }
    // Four edges round the bottom, four round the top, then four uprights joining corner i to
    // corner i + 4.
    box.indices = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
    return box;
}
