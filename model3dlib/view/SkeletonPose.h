#pragma once

#include "SolvaneGlobal.h"
#include "loader/BoneNode.h"
#include "loader/ModelAnimation.h"

#include <QList>
#include <QMatrix4x4>

// Poses a skinned model on the CPU; the view uploads the resulting bone
// matrices to the shader's bone buffer once per frame.
class SOLVANE_EXPORT SkeletonPose
{
public:
    // Animation ticks of the first animation after elapsedMs, looped over its
    // duration; 0 without animations or without a positive duration.
    static float animationTime(const QList<Animation> &animations, qint64 elapsedMs);
    // Whether animationTime changes as time passes: the first animation has
    // a positive duration and a positive tick rate.
    static bool moves(const QList<Animation> &animations);

    // Rewrites every node's globalTransform at time t (parents come before
    // their children) and returns boneCount bone matrices, identity where no
    // node carries the bone.
    static QList<QMatrix4x4> pose(QList<BoneNode> &nodes,
                                  const QList<AnimationChannel *> &channels,
                                  float t, int boneCount);

    // The bone buffer's contents: 16 column-major floats per matrix, at most
    // GpuVertexRecord::MaxBones matrices so the upload stays inside the buffer.
    static QList<float> bufferFloats(const QList<QMatrix4x4> &bones);

    static QMatrix4x4 channelTransform(const AnimationChannel &channel, float t);
};
