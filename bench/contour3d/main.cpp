// Builds a 3D-contour shape of 200 layers holding a million dots in all,
// then times its rebuild, one offscreen paint of the whole shape, and the
// save and open of its project element; prints seconds, sizes and the peak
// memory. Arguments: layers, dots per layer.

#include "PeakMemory.h"
#include "canvas/document/ProjectReader.h"
#include "imported/Graphics3DShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamWriter>
#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Layer k: rings of 50 dots around the model's axis, their radius swelling
// and shrinking with the height like a vase, 4000 scene units across.
Graphics3DShape::Contours vase(int layers, int dotsPerLayer)
{
    constexpr int DotsPerRing = 50;
    Graphics3DShape::Contours model;
    model.reserve(layers);
    for (int k = 0; k < layers; ++k) {
        // The radius is 1200 at the bottom layer and peaks at 2000 halfway up: with 200 layers, k
        // = 100 gives sin(pi / 2) = 1.
        const double radius = 1200 + 800 * std::sin(k * M_PI / layers);
        QList<QList<QPointF>> layer;
        for (int done = 0; done < dotsPerLayer; done += DotsPerRing) {
            // Rings step inwards to just over half the radius: with 5000 dots the last starts at
            // done = 4950, a factor of 0.505.
            const double r = radius * (1.0 - 0.5 * done / dotsPerLayer);
            QList<QPointF> ring;
            ring.reserve(DotsPerRing);
            // The second condition cuts the last ring short, so a layer holds exactly dotsPerLayer
            // dots: 120 gives rings of 50, 50 and 20. The final count in main relies on this.
            for (int i = 0; i < DotsPerRing && done + i < dotsPerLayer; ++i) {
                const double a = 2 * M_PI * i / DotsPerRing;
                ring.append(QPointF(r * std::cos(a), r * std::sin(a)));
            }
            layer.append(ring);
        }
        model.append(layer);
    }
    return model;
}

double seconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object is made, which chooses its platform plugin then;
    // the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int layers = argc > 1 ? std::atoi(argv[1]) : 200;
    const int dotsPerLayer = argc > 2 ? std::atoi(argv[2]) : 5000;
    // Widened before multiplying, so that large arguments do not overflow int.
    const qint64 dots = qint64(layers) * dotsPerLayer;

    QElapsedTimer timer;
    timer.start();
    // The time covers vase() as well as the shape's constructor.
    Graphics3DShape shape(vase(layers, dotsPerLayer), 1, 0.1f, false);
    const double made = seconds(timer);
    timer.restart();
    shape.rebuild();
    const double rebuilt = seconds(timer);

    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    timer.restart();
    {
        // The block ends the painter before the clock is read, so finishing the painting is
        // counted too.
        QPainter painter(&image);
        painter.translate(500, 500);
        // At 0.2 the 4000 units span 800 pixels, centred in the 1000 pixel image by the
        // translation.
        painter.scale(0.2, 0.2);
        QStyleOptionGraphicsItem option;
        shape.paint(&painter, &option, nullptr);
    }
    const double paintSeconds = seconds(timer);

    QByteArray element;
    timer.restart();
    {
        QXmlStreamWriter xml(&element);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("canvas"));
        shape.saveToXml(&xml);
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    const double saveSeconds = seconds(timer);

    ProjectReader reader;
    timer.restart();
    const bool opened = reader.readDocument(element);
    const double openSeconds = seconds(timer);
    qint64 read = 0;
    // The items taken are deleted here after counting. Any number of items other than one leaves
    // read at 0.
    const QList<QGraphicsItem *> items = reader.takeItems();
    if (items.size() == 1) {
        // The casts are unchecked; they rest on the document holding just the shape saved above.
        const auto *copy = static_cast<const Graphics3DShape *>(static_cast<GraphicsItem *>(items.first()));
        for (const QList<QPolygonF> &layer : copy->getSlices()) {
            for (const QPolygonF &polygon : layer)
                read += polygon.size();
        }
    }
    qDeleteAll(items);

    std::printf("model: %d layers, %lld dots (built in %.3f s)\n", layers, static_cast<long long>(dots), made);
    std::printf("rebuild: %.3f s (%.1f M dots/s)\n", rebuilt, dots / rebuilt / 1e6);
    std::printf("paint, 1000 x 1000 offscreen: %.3f s\n", paintSeconds);
    std::printf("save element: %.3f s, %.1f MB (%.1f MB/s)\n", saveSeconds, element.size() / 1e6,
                element.size() / 1e6 / saveSeconds);
    std::printf("open element %s: %.3f s, %lld dots read (%.1f M dots/s)\n", opened ? "ok" : "FAILED", openSeconds,
                static_cast<long long>(read), read / openSeconds / 1e6);
    // This is the high-water mark of the whole run, so it still includes the copy read back,
    // though that is already deleted.
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    // Succeeds only if the element was read and every dot generated came back, so a fast but lossy
    // save or open fails the run.
    return opened && read == dots ? 0 : 1;
}
