#pragma once

#include <QMatrix4x4>
#include <QString>

// One node of the model's hierarchy with the bone bound to it. In the bone
// table only boneId, offsetMatrix and globalTransform are used.
struct BoneNode
{
    QString name;
    int parentIndex = -1; // in the node list; -1 for the root
    int boneId = -1;      // -1 when no bone carries the node's name
    QMatrix4x4 offsetMatrix;
    QMatrix4x4 localTransform;
    QMatrix4x4 globalTransform; // recomputed by the view before use
};
