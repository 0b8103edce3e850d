/*
 * Turns a pair of shader files into a linked OpenGL program: both sources are read first, then
 * compiled and attached one by one, then linked, and the first failure ends the build with false.
 * A context must be current throughout.
 */
#include "view/ShaderProgramBuilder.h"

#include <QDebug>
#include <QFile>
#include <QOpenGLShaderProgram>
#include <QTextStream>

bool ShaderProgramBuilder::readSource(const QString &path, QString &source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open shader file:" << path;
        return false;
    }
    source = QTextStream(&file).readAll();
    return true;
}

bool ShaderProgramBuilder::build(QOpenGLShaderProgram &program, const QString &vertexPath,
                                 const QString &fragmentPath)
{
    QString vertexSource;
    QString fragmentSource;
    if (!readSource(vertexPath, vertexSource) || !readSource(fragmentPath, fragmentSource))
        return false;
    // If a later stage fails, this shader stays attached, so a retry needs a fresh program or
    // removeAllShaders() first.
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource)) {
        qDebug() << "Vertex shader compile error:" << program.log();
        return false;
    }
    if (!program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource)) {
        qDebug() << "Fragment shader compile error:" << program.log();
        return false;
    }
    if (!program.link()) {
        qDebug() << "Shader program link error:" << program.log();
        return false;
    }
    return true;
}
