#pragma once

#include "../dxf/DxfFixtures.h"

#include "canvas/items/CanvasItemCast.h"
#include "imported/GraphicsDXFShape.h"

#include <QGraphicsScene>
#include <QRectF>
#include <QString>

#include <cstdio>

#include <unistd.h>

// Drawings for the DXF shape tests, in millimetres with y up as a drawing
// has it; the shape reads them at 50 scene units per millimetre.
namespace DxfShapeTest {

using DxfFixtures::group;
using DxfFixtures::lineText;

// A closed outline of straight edges through the given corners.
inline QByteArray loop(const QList<QPointF> &corners)
{
    QByteArray entities;
    for (qsizetype i = 0; i < corners.size(); ++i)
        entities += lineText(corners.at(i), corners.at((i + 1) % corners.size()));
    return DxfFixtures::document(entities);
}

inline QByteArray rectangle(const QRectF &r)
{
    return loop({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Right angle at (0, 0) with legs of 4 mm along x and 2 mm along y: tells
// which way the drawing was mirrored.
inline QByteArray triangle()
{
    return loop({QPointF(0, 0), QPointF(4, 0), QPointF(0, 2)});
}

inline GraphicsDXFShape *dxfShape(QGraphicsItem *item)
{
    return CanvasItemCast::isShape(item) ? qobject_cast<GraphicsDXFShape *>(static_cast<GraphicsItem *>(item))
                                         : nullptr;
}

inline QList<GraphicsDXFShape *> dxfShapes(const QGraphicsScene &scene)
{
    QList<GraphicsDXFShape *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        if (GraphicsDXFShape *shape = dxfShape(item))
            shapes << shape;
    }
    return shapes;
}

// What the process writes to its standard output while it runs, through a
// file put in place of descriptor 1.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;
    QByteArray text()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[512];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, m_file))
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    std::FILE *m_file = nullptr;
};

} // namespace DxfShapeTest
