#pragma once

#include "SolvaneGlobal.h"

#include <QMatrix4x4>
#include <QVector3D>

// The model matrix of the view as three factors, translation × rotation ×
// scale, each changed about the model's centre and accumulated for the life
// of the view.
class SOLVANE_EXPORT ModelTransform
{
public:
    // Starts over from identity with the model's centre moved to the origin.
    void reset(const QVector3D &centre);

    void rotate(float degreesX, float degreesY, float degreesZ);
    void translate(float x, float y, float z);
    void scale(float x, float y, float z);

    QMatrix4x4 matrix() const { return m_matrix; }
    const QMatrix4x4 &scaleFactor() const { return m_scale; }
    QVector3D centre() const { return m_centre; }

private:
    // The change conjugated by the move of the centre to the origin, so it
    // acts about the centre.
    QMatrix4x4 aboutCentre(const QMatrix4x4 &change) const;
    void recompose();

    QVector3D m_centre;
    QMatrix4x4 m_translation;
    QMatrix4x4 m_rotation;
    QMatrix4x4 m_scale;
    QMatrix4x4 m_matrix;
};
