#pragma once

#include "SolvaneGlobal.h"

#include <QString>

class QOpenGLShaderProgram;

// Where the view's two programs come from: the library's resources unless a
// caller points the view at other files before it is first shown.
struct SOLVANE_EXPORT ModelShaderSources
{
    QString modelVertex = QStringLiteral(":/vertex_shaders/shaders_code/vs/vertex_shader.vs");
    QString modelFragment = QStringLiteral(":/fragment_shaders/shaders_code/fs/fragment_shader.fs");
    QString frameVertex = QStringLiteral(":/vertex_shaders/shaders_code/vs/obb_vertex_shader.vs");
    QString frameFragment = QStringLiteral(":/fragment_shaders/shaders_code/fs/obb_fragment_shader.fs");
};

// Reads, compiles and links one program; each failing stage is logged with
// the program log and ends the build.
class SOLVANE_EXPORT ShaderProgramBuilder
{
public:
    static bool build(QOpenGLShaderProgram &program, const QString &vertexPath,
                      const QString &fragmentPath);

private:
    static bool readSource(const QString &path, QString &source);
};
