#pragma once

#include "SolvaneGlobal.h"

#include <QByteArray>
#include <QString>
#include <QVector3D>

// One scene material as the view's shaders use it. A texture path holds a
// file name (relative to the model's folder) or "*embedded_<n>" for the
// n-th texture inside the model file, whose bytes the data field carries.
struct SOLVANE_EXPORT Material
{
    QString name;
    QVector3D ambient {0.2f, 0.2f, 0.2f};
    QVector3D diffuse {0.8f, 0.8f, 0.8f};
    QVector3D specular {1.0f, 1.0f, 1.0f};
    float shininess = 32.0f;
    float alpha = 1.0f; // opacity
    QString diffuseTexturePath;
    QString specularTexturePath;
    QString normalTexturePath;
    QByteArray diffuseTextureData;
    QByteArray specularTextureData;
    QByteArray normalTextureData;
    // OpenGL texture names made by the view; 0 means none.
    uint diffuseTextureId = 0;
    uint specularTextureId = 0;
    uint normalTextureId = 0;

    Material();
    Material(const Material &other);
    Material(Material &&other) noexcept;
    Material &operator=(const Material &other);
    Material &operator=(Material &&other) noexcept;
    ~Material();
};
