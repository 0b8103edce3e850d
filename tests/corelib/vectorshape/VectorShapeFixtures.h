#pragma once

#include <QFile>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QTemporaryDir>

#include "../vectorimport/EncodeHelpers.h"

// A file of the given name and content in a folder that goes with the test.
inline QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return {};
    return path;
}

// The polygon moved so that its first point is the origin: outlines are
// recentred when they become a shape, so only their form is compared.
inline QPolygonF fromFirstPoint(const QPolygonF &polygon)
{
    return polygon.isEmpty() ? polygon : polygon.translated(-polygon.constFirst());
}

inline bool fuzzyEqual(const QPolygonF &a, const QPolygonF &b, double tolerance = 1e-3)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i).x() - b.at(i).x()) > tolerance || qAbs(a.at(i).y() - b.at(i).y()) > tolerance)
            return false;
    }
    return true;
}

// A one-page PDF, what Illustrator files are underneath, painting content.
inline QByteArray illustratorFile(const QByteArray &content)
{
    return QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /MediaBox [0 0 200 100] /Contents 4 0 R>>\nendobj\n")
           + EncodeHelpers::streamObject(4, content) + "%%EOF\n";
}
