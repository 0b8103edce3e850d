/*
 * Keeps a model matrix as separate translation, rotation and scale factors; each change multiplies
 * one factor and then rebuilds the product.
 */
#include "view/ModelTransform.h"

void ModelTransform::reset(const QVector3D &centre)
{
    m_centre = centre;
    m_translation.setToIdentity();
    m_rotation.setToIdentity();
    m_scale.setToIdentity();
    m_translation.translate(-centre);
    recompose();
}

QMatrix4x4 ModelTransform::aboutCentre(const QMatrix4x4 &change) const
{
    QMatrix4x4 result;
    // With the centre at (10, 0, 0) and a scale of 2, x = 12 goes to 2, then 4, then back out to
    // 14.
    result.translate(m_centre);
    result *= change;
    result.translate(-m_centre);
    return result;
}

void ModelTransform::rotate(float degreesX, float degreesY, float degreesZ)
{
    QMatrix4x4 turn;
    // Qt multiplies on the right, so a vertex is turned about X first, then Y, then Z.
    turn.rotate(degreesZ, 0.0f, 0.0f, 1.0f);
    turn.rotate(degreesY, 0.0f, 1.0f, 0.0f);
    turn.rotate(degreesX, 1.0f, 0.0f, 0.0f);
    m_rotation *= aboutCentre(turn);
    recompose();
}

void ModelTransform::translate(float x, float y, float z)
{
    QMatrix4x4 move;
    move.translate(x, y, z);
    m_translation *= aboutCentre(move);
    recompose();
}

void ModelTransform::scale(float x, float y, float z)
{
    QMatrix4x4 grow;
    grow.scale(x, y, z);
    m_scale *= aboutCentre(grow);
    recompose();
}

void ModelTransform::recompose()
{
    m_matrix = m_translation * m_rotation * m_scale;
}
