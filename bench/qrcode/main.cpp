// Times GraphicsQRcode::rebuild for a version-40 QR Code and a 144 x 144
// Data Matrix, in module style 1 (traced outline, hatched by the item's
// fill) and in its column-hatch variant: encoding, the walk, the corner
// tracing and the hatch of every symbol.

#include "BestOf.h"
#include "PeakMemory.h"
#include "PseudoRandomText.h"
#include "codes/GraphicsQRcode.h"
#include "codes/QrSymbolBuild.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Printable data of the given length that neither code compresses much.
QString data(int length)
{
    return pseudoRandomText(length, '!', 90);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("%-12s %-13s %9s %9s %9s %10s %8s\n", "symbol", "style", "modules", "polygons", "hatch", "build ms",
                "peak MB");

    struct Case
    {
        const char *name;
        qrCodeParam param;
    };
    qrCodeParam qr;
    qr.type = QrSymbolBuild::QrCode;
    qr.version = 40;
    qr.text = data(200);
    qrCodeParam dm;
    dm.type = QrSymbolBuild::DataMatrix;
    dm.version = 1;
    dm.text = data(1500); // the square sizes stop at 144 x 144
    const QList<Case> cases = {{"QR v40", qr}, {"DataMatrix", dm}};

    for (const Case &c : cases) {
        const QrModuleGrid grid = QrSymbolBuild::encode(c.param);
        if (grid.refused()) {
            std::printf("%-12s refused: %s\n", c.name, qPrintable(grid.error));
            continue;
        }
        for (int columnHatch = 0; columnHatch < 2; ++columnHatch) {
            GraphicsQRcode shape(c.param);
            shape.fillParam1.index = columnHatch ? QrSymbolBuild::ColumnHatchIndex : 0;
            const double best = bestMilliseconds(3, [&] { shape.rebuild(); });
            std::printf("%-12s %-13s %4d x %-3d %9lld %9lld %10.2f %8.1f\n", c.name,
                        columnHatch ? "column hatch" : "traced", grid.columns, grid.rows,
                        qint64(shape.polygons().size()), qint64(shape.fillPoints.size() / 2), best, peakMemoryMB());
        }
    }
    std::printf("build ms: best of three rebuilds of one symbol; hatch: lines at the default 0.1 mm\n");
    return 0;
}
