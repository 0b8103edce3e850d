#pragma once

#include <QByteArray>
#include <QPointF>

// An image entity, kept only to give it the file name of its definition.
struct dx_ifaceImg
{
    // Handle of the image definition the image refers to.
    QByteArray ref;
    QPointF basePoint;
    // File name of the definition; empty until the definition arrives.
    QByteArray path;
};
