// Times GraphicsBarcode::rebuild for PDF417 and Data Matrix symbols whose
// data grows, so the rectangle column shows how the build scales with the
// symbol: zint's encoding, the renderer's rectangle from every dark module,
// the reduction to one rectangle per run, the outline tracing and the hatch.

#include "BestOf.h"
#include "PeakMemory.h"
#include "PseudoRandomText.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Printable data of the given length that neither code compresses much.
QString data(int length)
{
    return pseudoRandomText(length, 'A', 26);
}

struct Counts
{
    int modules = 0;
    qsizetype delivered = 0;
    qsizetype runs = 0;
};

// What the renderer hands the shape for the symbol.
Counts countRectangles(int symbology, const QString &text)
{
    BarcodeRenderer renderer;
    renderer.setSymbology(symbology);
    renderer.setText(text);
    renderer.setOption1(0);
    renderer.setOption2(10);
    QImage scratch(10, 10, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    QPainterPath bars, textPath;
    QString human;
    renderer.render(&painter, bars, textPath, human, QRectF(0, 0, 10, 10), BarcodeRenderer::KeepAspect);
    Counts counts;
    if (renderer.symbol())
        counts.modules = renderer.symbol()->rows * renderer.symbol()->width;
    QList<QRectF> rects;
    for (const QPolygonF &bar : bars.toSubpathPolygons())
        rects << bar.boundingRect();
    counts.delivered = rects.size();
    counts.runs = GraphicsBarcode::widestOfEachRun(rects).size();
    return counts;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("%-12s %6s %8s %10s %8s %9s %9s %10s %8s\n", "symbology", "chars", "modules", "delivered", "runs",
                "polygons", "hatch", "build ms", "peak MB");

    struct Case
    {
        const char *name;
        int symbology;
        QList<int> lengths;
    };
    const QList<Case> cases = {
        {"PDF417", BarcodeRenderer::Pdf417, {25, 50, 100, 200, 400, 800, 1200, 1600}},
        // The shape hands zint its scratch width (10) as option 2, which
        // for Data Matrix fixes the 32 x 32 size: up to 62 letters.
        {"DataMatrix", BarcodeRenderer::DataMatrix, {5, 10, 20, 40, 62}},
    };
    QString largest;
    qsizetype largestRuns = -1;
    for (const Case &c : cases) {
        for (int length : c.lengths) {
            s_barCodeParam param;
            param.bartype = c.symbology;
            param.text = data(length);
            GraphicsBarcode shape(param);
            if (!shape.errorString().isEmpty()) {
                std::printf("%-12s %6d  refused: %s\n", c.name, length, qPrintable(shape.errorString()));
                continue;
            }
            const double best = bestMilliseconds(3, [&] { shape.rebuild(); });
            const Counts counts = countRectangles(c.symbology, param.text);
            std::printf("%-12s %6d %8d %10lld %8lld %9lld %9lld %10.2f %8.1f\n", c.name, length, counts.modules,
                        qint64(counts.delivered), qint64(counts.runs), qint64(shape.outline.toSubpathPolygons().size()),
                        qint64(shape.fillPoints.size() / 2), best, peakMemoryMB());
            if (counts.runs > largestRuns) {
                largestRuns = counts.runs;
                largest = QStringLiteral("%1 of %2 chars: %3 modules, %4 rectangles delivered, %5 kept, %6 ms")
                              .arg(QLatin1String(c.name))
                              .arg(length)
                              .arg(counts.modules)
                              .arg(counts.delivered)
                              .arg(counts.runs)
                              .arg(best, 0, 'f', 2);
            }
        }
    }
    std::printf("build ms: best of three rebuilds; delivered: rectangles from the renderer (one per dark module);"
                " runs: what the shape keeps\n");
    std::printf("largest: %s\n", qPrintable(largest));
    return 0;
}
