/*
 * Draws outlines and placeholders as small transparent pixmaps and reads the points of NC files.
 * renderPathToThumb asks robustBoundingRect for the area worth showing and has paintPathThumb
 * scale the path into it. That area is built from the rectangles of the single subpaths, so a
 * stray mark far from the drawing does not shrink everything else to a dot. The path itself is
 * drawn whole, and what lies beyond the pixmap is cut off.
 */
#include "GeneralWidget/ResLibrary/LibraryThumbnails.h"

#include "TopCommonWindows/GcodeImport.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// One factor for both directions keeps the proportions. fit must have a width and a height;
// renderPathToThumb checks this beforehand.
double fitScale(const QRectF &fit, const QSize &size)
{
    return qMin((size.width() - 2.0 * LibraryThumbnails::margin) / fit.width(),
                (size.height() - 2.0 * LibraryThumbnails::margin) / fit.height());
}

QPixmap transparentPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

// Leaves its transformation, pen and brush set on the painter, so a caller that goes on drawing
// has to save and restore them.
void paintPathThumb(QPainter &painter, const QPainterPath &path, const QRectF &fit, const QSize &size,
                    const QColor &colour)
{
    const double s = fitScale(fit, size);
    // A drawing of extreme extent cannot be fitted.
    if (!std::isfinite(s) || s <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Calls apply to points in reverse order: x becomes (x - left) * s + margin. With left 10 and
    // s 0.5, x 30 lands 10 pixels right of the margin.
    painter.translate(LibraryThumbnails::margin, LibraryThumbnails::margin);
    painter.scale(s, s);
    painter.translate(-fit.left(), -fit.top());
    // Building a stroke outline for a path of very many elements is costly, so these get a
    // cosmetic pen, which stays one pixel wide at any scale.
    if (path.elementCount() >= LibraryThumbnails::hairlineElementCount) {
        QPen pen(colour, 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(1.0 / s); // one pixel after scaling
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(stroker.createStroke(path));
}

QPixmap renderPathToThumb(const QPainterPath &path, const QSize &size, const QColor &colour)
{
    QPixmap pixmap = transparentPixmap(size);
    if (path.isEmpty())
        return pixmap;
    const QRectF fit = robustBoundingRect(path);
    qDebug() << "robust:" << fit << "raw:" << path.boundingRect();
    // Refuses NaN along with zero. A single horizontal line has no height to divide by and leaves
    // the pixmap transparent.
    if (!(fit.width() > 0) || !(fit.height() > 0))
        return pixmap;
    QPainter painter(&pixmap);
    paintPathThumb(painter, path, fit, size, colour);
    return pixmap;
}

namespace {

// The extent of one cubic segment: its end points and its turning points.
void extendByCubic(double &minX, double &minY, double &maxX, double &maxY, const QPointF &p0, const QPointF &p1,
                   const QPointF &p2, const QPointF &p3)
{
    auto extend = [&](const QPointF &p) {
        minX = qMin(minX, p.x());
        maxX = qMax(maxX, p.x());
        minY = qMin(minY, p.y());
        maxY = qMax(maxY, p.y());
    };
    auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    // p0 is not added here: the caller has already taken it in as the subpath's start or the
    // previous segment's end.
    extend(p3);
    // Roots of the derivative, per axis: a t^2 + b t + c = 0.
    const double coefficients[2][3] = {
        {-p0.x() + 3 * p1.x() - 3 * p2.x() + p3.x(), 2 * (p0.x() - 2 * p1.x() + p2.x()), p1.x() - p0.x()},
        {-p0.y() + 3 * p1.y() - 3 * p2.y() + p3.y(), 2 * (p0.y() - 2 * p1.y() + p2.y()), p1.y() - p0.y()}};
    // The coefficients are a third of the derivative, which has the same roots. For y values 0, 4,
    // 4, 0 they are a = 0, b = -8, c = 4, so t = 0.5 and y = 3: the curve reaches 3, not the
    // control points' 4.
    for (const auto &k : coefficients) {
        const double a = k[0];
        const double b = k[1];
        const double c = k[2];
        // The derivative is linear here, with one root at most; the quadratic formula would divide
        // by zero.
        if (std::abs(a) < 1e-12) {
            if (std::abs(b) > 1e-12 && -c / b > 0 && -c / b < 1)
                extend(at(-c / b));
            continue;
        }
        const double d = b * b - 4 * a * c;
        // No real root: the curve runs one way along this axis and its end points suffice.
        if (d < 0)
            continue;
        for (const double t : {(-b + std::sqrt(d)) / (2 * a), (-b - std::sqrt(d)) / (2 * a)}) {
            if (t > 0 && t < 1)
                extend(at(t));
        }
    }
}

// The bounding rectangle of every subpath that draws at least one segment,
// read from the elements without building a polygon for each.
QList<QRectF> subpathRects(const QPainterPath &path)
{
    QList<QRectF> rects;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool drawn = false;
    QPointF last;
    auto finish = [&] {
        // A subpath is closed off by the next move or by the end of the path; a move with nothing
        // drawn after it leaves no rectangle.
        if (drawn)
            rects.append(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)));
        drawn = false;
    };
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo()) {
            finish();
            minX = maxX = p.x();
            minY = maxY = p.y();
        } else if (e.isCurveTo() && i + 2 < count) {
            // Qt stores a cubic as three elements: the first control point, marked as the curve,
            // then the second one and the end point as data.
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            extendByCubic(minX, minY, maxX, maxY, last, p, c2, end);
            drawn = true;
            i += 2;
            last = end;
            // Skips the assignment after the branches, which would make the control point p the
            // start of the next segment.
            continue;
        } else {
            minX = qMin(minX, p.x());
            maxX = qMax(maxX, p.x());
            minY = qMin(minY, p.y());
            maxY = qMax(maxY, p.y());
            drawn = true;
        }
        last = p;
    }
    finish();
    return rects;
}

} // namespace

QRectF robustBoundingRect(const QPainterPath &path)
{
    const QList<QRectF> rects = subpathRects(path);
    // With one subpath or none there is nothing to leave out.
    if (rects.size() <= 1)
        return path.boundingRect();
    struct Part
    {
        QRectF rect;
        double area;
    };
    QList<Part> parts;
    parts.reserve(rects.size());
    for (const QRectF &rect : rects) {
        // Drops subpaths that shrink to a point. A straight horizontal or vertical line stays,
        // with area 0.
        if (rect.width() <= 0 && rect.height() <= 0)
            continue;
        parts.append({rect, rect.width() * rect.height()});
    }
    if (parts.isEmpty())
        return path.boundingRect();
    // Largest first, so that the main drawing is the anchor the others are measured against; equal
    // areas keep their order in the path.
    std::stable_sort(parts.begin(), parts.end(), [](const Part &a, const Part &b) { return a.area > b.area; });
    QRectF united = parts.first().rect;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QPointF d = parts.at(i).rect.center() - united.center();
        const double diagonal = std::hypot(united.width(), united.height());
        // Compares the distance between centres with twice the diagonal gathered so far. Around a
        // 100 by 100 drawing the diagonal is 141, so a speck 250 away joins and one 1000 away does
        // not. The rectangle grows with every part it takes in, but a part once refused is not
        // tried again.
        if (std::hypot(d.x(), d.y()) <= 2 * diagonal)
            united = united.united(parts.at(i).rect);
    }
    return united;
}

QPixmap createPlaceholderThumb(const QString &suffix, const QSize &size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels free on every side: a 50 by 50 thumbnail gets a box of 46 by 46.
    const QRectF box = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(238, 244, 250));
    painter.drawRoundedRect(box, 6, 6);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPointSize(11);
    painter.setFont(font);
    painter.setPen(LibraryThumbnails::outlineColour());
    painter.drawText(box, Qt::AlignCenter, suffix.toUpper());
    return pixmap;
}

QList<QPointF> readNcPoints(const QString &filePath)
{
    QFile file(filePath);
    // A file that cannot be opened gives no points, which ncThumbnail answers with a null pixmap
    // and createThumbnail in turn with the placeholder.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return GcodeImport::points(file);
}
