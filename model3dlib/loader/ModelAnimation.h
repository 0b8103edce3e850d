#pragma once

#include <QList>
#include <QString>

struct VectorKey
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float time = 0.0f;
};

struct QuatKey
{
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float time = 0.0f;
};

// The key frames of one animated node.
struct AnimationChannel
{
    QString nodeName;
    QList<VectorKey> positionKeys;
    QList<QuatKey> rotationKeys;
    QList<VectorKey> scalingKeys;
};

struct Animation
{
    QString name; // left empty by the loader
    float duration = 0.0f; // ticks
    float ticksPerSecond = 0.0f;
    QList<AnimationChannel> channels;
};
