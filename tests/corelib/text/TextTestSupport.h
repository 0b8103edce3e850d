#pragma once

#include "canvas/scene/CanvasValues.h"
#include "facade/FacadeValues.h"
#include "text/GraphicsTextItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include "TestWait.h"

#include <memory>

// Text geometry depends on the application's point size (the glyph scale is
// the text size over it) and on the font file, so every text test pins both:
// DejaVu Sans at 10 pt, read from a fonts root the test owns.
namespace TextTest {

inline const QString &systemDejaVu()
{
    static const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return path;
}

struct FontsRoot
{
    FontsRoot()
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        for (const char *kind : {"ttffont", "shxfont", "shxzhfont"})
            QDir(dir.path()).mkpath(QString::fromLatin1(kind));
        QFile::copy(systemDejaVu(), ttf());
        fontsRootPath = dir.path();
    }
    ~FontsRoot() { fontsRootPath.clear(); }

    QString ttf() const { return dir.filePath(QStringLiteral("ttffont/DejaVuSans.ttf")); }
    QString shx(const QString &name) const { return dir.filePath(QStringLiteral("shxfont/") + name); }
    bool ready() const { return dir.isValid() && QFile::exists(ttf()); }

    QTemporaryDir dir;
};

inline s_textParam trueType(const QString &fontFile, const QString &text, int size = 300)
{
    s_textParam param;
    param.text = text;
    param.fontpath = fontFile;
    param.type = 1;
    param.size = size;
    return param;
}

inline QRectF bounds(const QList<QPolygonF> &polygons)
{
    QRectF r;
    for (const QPolygonF &polygon : polygons)
        r = r.united(polygon.boundingRect());
    return r;
}

// Mean of all points: it follows an affine map exactly, where a bounding
// box would not.
inline QPointF mean(const QList<QPolygonF> &polygons)
{
    QPointF sum;
    qsizetype n = 0;
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &p : polygon) {
            sum += p;
            ++n;
        }
    }
    return n ? sum / double(n) : QPointF();
}

inline QList<QPolygonF> flat(const QList<QList<QPolygonF>> &groups)
{
    QList<QPolygonF> all;
    for (const QList<QPolygonF> &group : groups)
        all += group;
    return all;
}

inline bool near(double a, double b, double tolerance = 0.01)
{
    return std::abs(a - b) <= tolerance;
}

inline fillParam hatch(double dist = 4.0, double angle = 0.0)
{
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = float(dist);
    fill.angle = angle;
    return fill;
}

} // namespace TextTest
