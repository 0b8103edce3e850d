#pragma once

#include "canvas/items/CanvasItemCast.h"
#include "facade/GenDataParam.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QByteArray>
#include <QColor>
#include <QGraphicsView>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include "TestWait.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "../facade/FacadeTestSupport.h"

// What the code tests share: independent decoders run on pictures, and the
// strokes of mark or preview words mapped back onto the canvas.
namespace CodeMarking {

inline QString executableOf(const QString &decoder)
{
    return QStandardPaths::findExecutable(decoder);
}

// What an independent reader makes of a picture: zbarimg (zbar-tools),
// ZXingReader (zxing-cpp-tools) or dmtxread (dmtx-utils); extra arguments
// go before the file. Empty when it found nothing.
inline QString decode(const QString &decoder, const QString &imageFile, const QStringList &extra = {})
{
    QStringList arguments = extra;
    if (decoder == QLatin1String("zbarimg"))
        arguments << QStringLiteral("--raw") << QStringLiteral("-q");
    else if (decoder == QLatin1String("ZXingReader"))
        arguments << QStringLiteral("-bytes");
    arguments << imageFile;
    QProcess process;
    process.start(executableOf(decoder), arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The facade's three font lists, each with one font or empty.
inline void setFonts(Quarvel &facade, bool ttf, bool small, bool big)
{
    facade.setTTFFonts(ttf ? QList<QString>{QStringLiteral("DejaVuSans.ttf")} : QList<QString>());
    facade.setSHXSmallFonts(small ? QList<QString>{QStringLiteral("romans.shx")} : QList<QString>());
    facade.setSHXBigFonts(big ? QList<QString>{QStringLiteral("gbcbig.shx")} : QList<QString>());
}

// The one shape of kind Shape in the scene; null for none or several.
template<typename Shape>
Shape *onlyShape(QGraphicsScene *scene)
{
    Shape *found = nullptr;
    for (QGraphicsItem *item : scene->items()) {
        if (!CanvasItemCast::isShape(item))
            continue;
        if (auto *shape = qobject_cast<Shape *>(static_cast<GraphicsItem *>(item))) {
            if (found)
                return nullptr;
            found = shape;
        }
    }
    return found;
}

// A word's point on the canvas: the flat device maps the 100 mm field onto
// 0 ... 65536 about the canvas centre.
struct FieldMapping
{
    double wordsPerUnit = 65536.0 / 5000.0;
    bool yUp = false;
    QPointF toScene(double x, double y) const
    {
        const double dy = (y - 32768) / wordsPerUnit;
        return QPointF(FacadeTest::Centre.x() + (x - 32768) / wordsPerUnit,
                       FacadeTest::Centre.y() + (yUp ? -dy : dy));
    }
};

struct Stroke
{
    QString op;
    QPointF at; // words
};

inline QList<Stroke> strokes(const QByteArray &words)
{
    static const QRegularExpression line(QStringLiteral("^(JUMP|MOVE) (\\d+),(\\d+)"));
    QList<Stroke> out;
    for (const QString &text : MarkWordDecoder::describe(MarkWordDecoder::fromBytes(words))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            out.append({m.captured(1), QPointF(m.captured(2).toDouble(), m.captured(3).toDouble())});
    }
    return out;
}

inline s_genDataParam flatParams()
{
    s_genDataParam p;
    p.mode = 0;
    p.cycle = 1;
    p.diam = 14.0;
    return p;
}

// How many marking moves the strokes hold, and the mean y word they end at.
struct Moves
{
    int count = 0;
    double meanY = 0;
};
inline Moves markingMoves(const QList<Stroke> &strokes)
{
    Moves moves;
    double ySum = 0;
    for (const Stroke &s : strokes) {
        if (s.op == QLatin1String("MOVE")) {
            ySum += s.at.y();
            ++moves.count;
        }
    }
    moves.meanY = moves.count > 0 ? ySum / moves.count : 0.0;
    return moves;
}

enum class Generation { Finished, Failed, NeverEnded };

// Asks for the item's mark data and waits for the run's end: the finish
// signal, or the failed one of a refused run, which ends at once rather
// than after the time-out.
inline Generation generatedMarkData(Quarvel &facade, QGraphicsItem *item)
{
    QSignalSpy finished(&facade, &Quarvel::genMDataFinish);
    QSignalSpy failed(&facade, &Quarvel::genMDataFailed);
    facade.genMarkData(flatParams(), {item}, true);
    TestWait::until([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 20000);
    if (!finished.isEmpty())
        return Generation::Finished;
    return failed.isEmpty() ? Generation::NeverEnded : Generation::Failed;
}

// The lines an item's mark words burn, in scene units: every move, from
// where the beam stood. The item lies off the field centre in y, so that
// the words tell which way y runs. None when the generation failed.
inline QList<QLineF> markedLines(Quarvel &facade, QGraphicsItem *item)
{
    if (generatedMarkData(facade, item) != Generation::Finished)
        return {};
    const QList<Stroke> all = strokes(facade.getMarkData().mid(MarkDataHeader::BlockSize));
    const Moves moves = markingMoves(all);
    if (moves.count == 0 || item->scenePos().y() == FacadeTest::Centre.y())
        return {};
    FieldMapping mapping;
    mapping.yUp = (moves.meanY < 32768) == (item->scenePos().y() > FacadeTest::Centre.y());
    QList<QLineF> lines;
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (all.at(i).op == QLatin1String("MOVE"))
            lines << QLineF(mapping.toScene(all.at(i - 1).at.x(), all.at(i - 1).at.y()),
                            mapping.toScene(all.at(i).at.x(), all.at(i).at.y()));
    }
    return lines;
}

// What an item's mark words burn, on the canvas: its hatch lines (a jump
// and one move) and its outlines (a jump and several moves). How its
// generation ended: a refused one ends in the failed signal.
struct MarkedFigures
{
    Generation ended = Generation::NeverEnded;
    QList<QLineF> hatch;
    QList<QPolygonF> outlines;
};

inline MarkedFigures markedFigures(Quarvel &facade, QGraphicsItem *item)
{
    MarkedFigures figures;
    figures.ended = generatedMarkData(facade, item);
    if (figures.ended != Generation::Finished)
        return figures;
    const QList<Stroke> all = strokes(facade.getMarkData().mid(MarkDataHeader::BlockSize));
    const Moves moves = markingMoves(all);
    if (moves.count == 0 || item->scenePos().y() == FacadeTest::Centre.y())
        return figures;
    FieldMapping mapping;
    mapping.yUp = (moves.meanY < 32768) == (item->scenePos().y() > FacadeTest::Centre.y());
    QPolygonF run;
    const auto finishRun = [&] {
        if (run.size() == 2)
            figures.hatch << QLineF(run.at(0), run.at(1));
        else if (run.size() > 2)
            figures.outlines << run;
        run.clear();
    };
    for (const Stroke &s : all) {
        const QPointF at = mapping.toScene(s.at.x(), s.at.y());
        if (s.op == QLatin1String("JUMP")) {
            finishRun();
            run << at;
        } else if (!run.isEmpty()) {
            run << at;
        }
    }
    finishRun();
    return figures;
}

// Empty when the marked outlines are the expected polygons, each once and
// in any order, corner by corner within tolerance; otherwise what differs.
inline QString outlineDifference(QList<QPolygonF> marked, const QList<QPolygonF> &expected, double tolerance)
{
    if (marked.size() != expected.size())
        return QStringLiteral("%1 outlines marked, %2 expected").arg(marked.size()).arg(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QPolygonF &want = expected.at(i);
        const auto same = [&want, tolerance](const QPolygonF &got) {
            if (got.size() != want.size())
                return false;
            for (qsizetype j = 0; j < got.size(); ++j) {
                if (QLineF(got.at(j), want.at(j)).length() > tolerance)
                    return false;
            }
            return true;
        };
        const auto found = std::find_if(marked.begin(), marked.end(), same);
        if (found == marked.end())
            return QStringLiteral("outline %1 starting at %2,%3 is not marked")
                .arg(i)
                .arg(want.value(0).x())
                .arg(want.value(0).y());
        marked.erase(found);
    }
    return QString();
}

// The lines burnt lineWidth scene units wide with round ends, black on
// white at pixelsPerUnit, with a quiet margin of margin units round them.
inline QImage burnt(const QList<QLineF> &lines, double lineWidth, double pixelsPerUnit, double margin)
{
    QRectF box;
    for (const QLineF &line : lines)
        box |= QRectF(line.p1(), line.p2()).normalized().adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth);
    const QSize size(int(std::ceil((box.width() + 2 * margin) * pixelsPerUnit)),
                     int(std::ceil((box.height() + 2 * margin) * pixelsPerUnit)));
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(QPointF(margin, margin) - box.topLeft());
    // One path, so that lines burnt over each other leave no seam where
    // their antialiased edges meet, as separately drawn lines would.
    QPainterPath path;
    for (const QLineF &line : lines) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    return image;
}

// How an item changed the canvas between two grabs of the view: pixels of
// the layer colour gained inside the item's box, and the first pixel that
// changed outside its selection frame (handles included), if any.
struct CanvasChange
{
    QRect box;
    int gained = 0;
    std::optional<QPoint> changedOutside;
};

inline CanvasChange canvasChange(QGraphicsView &view, QGraphicsItem &item, const QImage &before, const QImage &after,
                                 const QColor &layer)
{
    const QPoint viewportAt = view.viewport()->mapTo(&view, QPoint(0, 0));
    const auto toImage = [&](const QRectF &sceneRect) {
        return view.mapFromScene(sceneRect).boundingRect().translated(viewportAt);
    };
    CanvasChange change;
    change.box = toImage(item.sceneBoundingRect());
    QRectF framed = item.sceneBoundingRect();
    for (QGraphicsItem *handle : item.childItems())
        framed |= handle->sceneBoundingRect();
    const QRect frame = toImage(framed).adjusted(-2, -2, 2, 2);
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb a = after.pixel(x, y);
            if (!frame.contains(x, y)) {
                if (a != before.pixel(x, y) && !change.changedOutside)
                    change.changedOutside = QPoint(x, y);
                continue;
            }
            const bool layerColoured = std::abs(qRed(a) - layer.red()) < 40 && std::abs(qGreen(a) - layer.green()) < 40
                                       && std::abs(qBlue(a) - layer.blue()) < 40;
            if (change.box.contains(x, y) && layerColoured && before.pixel(x, y) != a)
                ++change.gained;
        }
    }
    return change;
}

} // namespace CodeMarking
