// A drawing file as the vector-file shape meets it: the same bytes read as
// an HPGL plot and as an SVG document.
#include "imported/HpglReader.h"
#include "imported/SVGModel.h"

#include "FuzzSupport.h"
#include "geometry/PathPasses.h"

#include <QBuffer>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <cstddef>
#include <cstdint>

namespace {
// Element by element and bit by bit: QPainterPath's own comparison forgives
// small differences.
bool sameBits(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        if (x.type != y.type || std::memcmp(&x.x, &y.x, sizeof x.x) != 0 || std::memcmp(&x.y, &y.y, sizeof x.y) != 0)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        HpglReader reader;
        reader.readText(QString::fromUtf8(bytes));
        // Every part is kept, so the list always has one more than the ";"s.
        FUZZ_CHECK(reader.commands().size() == QString::fromUtf8(bytes).count(QLatin1Char(';')) + 1);
        // Read as a file is, chunk by chunk: the same parts and moves.
        QByteArray copy = bytes;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        HpglReader chunks;
        FUZZ_CHECK(chunks.read(device));
        FUZZ_CHECK(chunks.commands() == reader.commands());
        FUZZ_CHECK(chunks.drawing() == reader.drawing());
        // The shape's passes over the outline, written to hear a cancel,
        // give Qt's own, bit for bit.
        const QTransform mirror = QTransform::fromScale(1, -1);
        QPainterPath mirrored;
        FUZZ_CHECK(PathPasses::map(reader.drawing(), mirror, mirrored, nullptr));
        FUZZ_CHECK(sameBits(mirrored, mirror.map(reader.drawing())));
        QPainterPath moved = mirrored;
        const QPointF centre = mirrored.boundingRect().center();
        FUZZ_CHECK(PathPasses::translate(moved, -centre.x(), -centre.y(), nullptr));
        mirrored.translate(-centre.x(), -centre.y());
        FUZZ_CHECK(sameBits(moved, mirrored));
        QList<QPolygonF> polygons;
        FUZZ_CHECK(PathPasses::toSubpathPolygons(moved, QTransform(), polygons, nullptr));
        const QList<QPolygonF> expected = moved.toSubpathPolygons();
        FUZZ_CHECK(polygons.size() == expected.size());
        for (qsizetype i = 0; i < polygons.size(); ++i)
            FUZZ_CHECK(polygons.at(i).size() == expected.at(i).size()
                       && std::memcmp(polygons.at(i).constData(), expected.at(i).constData(),
                                      size_t(polygons.at(i).size()) * sizeof(QPointF))
                              == 0);
    }
    {
        SVGModel model;
        if (model.loadData(bytes)) {
            qsizetype points = 0;
            for (const QPolygonF &polygon : model.getPolygons()) {
                FUZZ_CHECK(!polygon.isEmpty());
                for (const QPointF &p : polygon)
                    FUZZ_CHECK(std::isfinite(p.x()) && std::isfinite(p.y()));
                points += polygon.size();
            }
            FUZZ_CHECK(points <= SVGModel::maxPoints);
        }
    }
    return 0;
}
