// A drawing file as the vector-file shape meets it: the same bytes read as
// an HPGL plot and as an SVG document.
#include "imported/HpglReader.h"
#include "imported/SVGModel.h"

#include "FuzzSupport.h"

#include <QBuffer>

#include <cmath>
#include <cstddef>
#include <cstdint>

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
