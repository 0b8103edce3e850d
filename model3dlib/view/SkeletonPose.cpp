/*
 * Turns key-framed animation into bone matrices without touching OpenGL. Elapsed time becomes a
 * tick position, each node's channel is interpolated there into a local matrix, and pose() chains
 * these down the node list before bufferFloats() flattens the result for upload. No state is kept
 * between calls; what changes is the globalTransform of the nodes passed in.
 */
#include "view/SkeletonPose.h"

#include "view/GpuVertexRecord.h"

#include <QQuaternion>
#include <QVector3D>

#include <cmath>

namespace {
// The key pair around t: the first segment whose end lies after t, and the
// first segment once t has run past the last key.
template<typename Key>
int segmentAt(const QList<Key> &keys, float t)
{
    // The strict comparison puts a time equal to a key into the segment starting there: with keys
    // at 0, 10 and 20, t = 10 gives segment 1. Callers deal with lists of fewer than two keys
    // first, because they read keys[j + 1] next.
    for (qsizetype j = 0; j + 1 < keys.size(); ++j) {
        if (t < keys[j + 1].time)
            return int(j);
    }
    return 0;
}

template<typename Key>
float factorIn(const QList<Key> &keys, int j, float t)
{
    const float span = keys[j + 1].time - keys[j].time;
    // Two keys at practically the same time give 0, the earlier key, instead of a division by
    // zero. Keys at 10 and 20 with t = 15 give 0.5.
    return span > 1e-6f ? (t - keys[j].time) / span : 0.0f;
}

QVector3D vectorOf(const VectorKey &key)
{
    return QVector3D(key.x, key.y, key.z);
}

// A channel without keys of one kind leaves that part neutral.
QVector3D interpolate(const QList<VectorKey> &keys, float t, const QVector3D &none)
{
    if (keys.isEmpty())
        return none;
    if (keys.size() == 1)
        return vectorOf(keys.first());
    const int j = segmentAt(keys, t);
    const float f = factorIn(keys, j, t);
    return (1.0f - f) * vectorOf(keys[j]) + f * vectorOf(keys[j + 1]);
}

QQuaternion quaternionOf(const QuatKey &key)
{
    // QQuaternion takes the scalar part first.
    return QQuaternion(key.w, key.x, key.y, key.z);
}

QQuaternion interpolate(const QList<QuatKey> &keys, float t)
{
    if (keys.isEmpty())
        return QQuaternion();
    if (keys.size() == 1)
        return quaternionOf(keys.first());
    const int j = segmentAt(keys, t);
    const float f = factorIn(keys, j, t);
    return QQuaternion::slerp(quaternionOf(keys[j]), quaternionOf(keys[j + 1]), f);
}
} // namespace

float SkeletonPose::animationTime(const QList<Animation> &animations, qint64 elapsedMs)
{
    if (animations.isEmpty())
        return 0.0f;
    const Animation &first = animations.first();
    if (!(first.duration > 0.0f))
        return 0.0f; // fmod by zero would give NaN and pose nothing
    // At 24 ticks per second and a duration of 48, 5000 ms is tick 120, which wraps to 24.
    return float(std::fmod(double(elapsedMs) / 1000.0 * first.ticksPerSecond, first.duration));
}

bool SkeletonPose::moves(const QList<Animation> &animations)
{
    if (animations.isEmpty())
        return false;
    const Animation &first = animations.first();
    return first.duration > 0.0f && first.ticksPerSecond > 0.0f && std::isfinite(first.duration)
        && std::isfinite(first.ticksPerSecond);
}

QMatrix4x4 SkeletonPose::channelTransform(const AnimationChannel &channel, float t)
{
    // Each call multiplies on the right, so a vertex is scaled, then rotated, then moved.
    QMatrix4x4 local;
    local.translate(interpolate(channel.positionKeys, t, QVector3D(0, 0, 0)));
    local.rotate(interpolate(channel.rotationKeys, t));
    local.scale(interpolate(channel.scalingKeys, t, QVector3D(1, 1, 1)));
    return local;
}

QList<QMatrix4x4> SkeletonPose::pose(QList<BoneNode> &nodes,
                                     const QList<AnimationChannel *> &channels,
                                     float t, int boneCount)
{
    QList<QMatrix4x4> bones(qMax(boneCount, 0));
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        BoneNode &node = nodes[i];
        const AnimationChannel *channel = i < channels.size() ? channels[i] : nullptr;
        // A channel replaces the node's own transform completely rather than adding to it.
        const QMatrix4x4 local = channel ? channelTransform(*channel, t) : node.localTransform;
        // Only an earlier node can be a parent: anything else is treated as a
        // root rather than read before it is posed.
        const bool hasParent = node.parentIndex >= 0 && node.parentIndex < i;
        node.globalTransform = hasParent ? nodes[node.parentIndex].globalTransform * local : local;
        // The offset acts on a vertex first, then the posed node. Of several nodes with the same
        // boneId, the last in the list wins.
        if (node.boneId >= 0 && node.boneId < bones.size())
            bones[node.boneId] = node.globalTransform * node.offsetMatrix;
    }
    return bones;
}

QList<float> SkeletonPose::bufferFloats(const QList<QMatrix4x4> &bones)
{
    const qsizetype count = qMin<qsizetype>(bones.size(), GpuVertexRecord::MaxBones);
    QList<float> floats;
    floats.reserve(count * 16);
    for (qsizetype b = 0; b < count; ++b) {
        const float *data = bones[b].constData();
        for (int k = 0; k < 16; ++k)
            floats.append(data[k]);
    }
    return floats;
}
