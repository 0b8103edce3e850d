#pragma once

#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector3D>
#include <QtGlobal>

// What the engraving page finds in the registry, as the main window
// registers it: the facade (its device map gives the laser sources) and the
// system settings. Lookups return the first living object of a name, so the
// objects of one case leave with it and a later main window finds its own.
struct EngravingRegistry
{
    explicit EngravingRegistry(const QString &settingsPath)
        : settings(settingsPath)
    {
        ObjectRegistry::registerObject(&quarvel, QStringLiteral("Quarvel"));
        ObjectRegistry::registerObject(&settings, QStringLiteral("ConfigSettings"));
    }

    // "$LATY" bits: 0x001 fibre, 0x002 MOPA, 0x004 UV, 0x100 blue, 0x200 CO2,
    // 0x400 external, 0x800 UV1.
    void setLaserTypes(int bits) { quarvel.setGlobaDevParam({{QStringLiteral("$LATY"), bits}}); }

    Quarvel quarvel;
    ConfigSettings settings;
};

namespace EngravingModels {

// An axis-aligned box from the origin to (x, y, z) as an ASCII STL.
inline QString writeBox(const QString &path, float x, float y, float z)
{
    const QVector3D c[8] = {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0},
                            {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}};
    // Two triangles per face, corners counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream out(&file);
    out << "solid box\n";
    for (const auto &f : faces) {
        const int triangles[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto &t : triangles) {
            const QVector3D n = QVector3D::normal(c[t[0]], c[t[1]], c[t[2]]);
            out << "facet normal " << n.x() << ' ' << n.y() << ' ' << n.z() << "\n outer loop\n";
            for (int i : t)
                out << "  vertex " << c[i].x() << ' ' << c[i].y() << ' ' << c[i].z() << '\n';
            out << " endloop\nendfacet\n";
        }
    }
    out << "endsolid box\n";
    return path;
}

// A cube around the origin whose texture is plain red, so its pixels are
// told apart from the view's background and the crystal frame. The view
// shows at least 120 mm, so the model is given in tens of millimetres.
inline QString writeRedCube(const QDir &dir, int halfEdge)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(QColor(Qt::red));
    red.save(dir.filePath(QStringLiteral("red.png")));
    const auto write = [&dir](const char *name, const QByteArray &text) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", name);
        file.write(text);
    };
    write("cube.mtl", "newmtl red\nKa 0.2 0.2 0.2\nKd 0.8 0.8 0.8\nKs 0 0 0\nNs 16\nd 1\nmap_Kd red.png\n");
    QByteArray obj = "mtllib cube.mtl\no cube\n";
    // Four corners per face so each face gets its own normal and texture corners.
    const int faces[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},     {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},     {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},
    };
    const char *normals[6] = {"1 0 0", "-1 0 0", "0 1 0", "0 -1 0", "0 0 1", "0 0 -1"};
    for (const auto &face : faces) {
        for (const auto &v : face)
            obj += QStringLiteral("v %1 %2 %3\n")
                       .arg(v[0] * halfEdge)
                       .arg(v[1] * halfEdge)
                       .arg(v[2] * halfEdge)
                       .toLatin1();
    }
    obj += "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
    for (const char *n : normals)
        obj += QByteArray("vn ") + n + '\n';
    obj += "usemtl red\n";
    for (int f = 0; f < 6; ++f) {
        const int b = f * 4;
        obj += QStringLiteral("f %1/1/%5 %2/2/%5 %3/3/%5\nf %1/1/%5 %3/3/%5 %4/4/%5\n")
                   .arg(b + 1).arg(b + 2).arg(b + 3).arg(b + 4).arg(f + 1).toLatin1();
    }
    write("cube.obj", obj);
    return dir.filePath(QStringLiteral("cube.obj"));
}

} // namespace EngravingModels
