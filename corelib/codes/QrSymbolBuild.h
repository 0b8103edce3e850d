#pragma once

#include "codes/CodeParams.h"
#include "codes/QrModuleGrid.h"

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QString>

// The pure part of building a 2D code: the record's text into a module
// grid, and the grid into geometry in one of the module styles. The shape
// places, bakes and hatches what comes out.
class QrSymbolBuild
{
public:
    enum CodeType { QrCode = 0, DataMatrix = 1, MicroQr = 2 };
    // Fill index that turns style 1 into per-column hatched outlines.
    static constexpr int ColumnHatchIndex = 5;

    // QR Code, Micro QR or Data Matrix of the record's text; any other type
    // gives one light module. A refused text gives a grid without modules
    // and the reason.
    static QrModuleGrid encode(const qrCodeParam &record);

    // GS1 element string of a text written with "(AI)" groups, a text
    // already holding GS separators, or a bare text whose last six
    // characters follow a GS. AIs of predefined length get no GS.
    static QString gs1Convert(const QString &text);
    // The same "(01)" text as the bracketed groups zint's GS1 mode takes
    // ("[01]...[17]..."); zint then places the separators itself. Empty for
    // any other text: without "(AI)" groups zint cannot tell the AIs apart.
    static QByteArray gs1ZintInput(const QString &text);

    struct WalkSettings
    {
        int style = 1;          // 0 and 1 both trace the dark area
        bool columnHatch = false;
        bool reverse = false;
        double width = 0.0;     // item size: the module size of all but style 1
        double height = 0.0;
        float dist = 0.0f;      // fill line distance
        double indent = 0.0;
    };
    // Outlines of one column of the column-hatch variant, in item units
    // from the grid's top-left corner, and the direction the column runs.
    struct Column
    {
        QList<QPainterPath> paths;
        bool ascending = true;
    };

    // Geometry of the wanted modules (dark, or light plus a one-module
    // border in reverse), column by column, alternately down and up. Style 1
    // is in module units; the column-hatch variant fills columns instead.
    static QPainterPath walk(const QrModuleGrid &grid, const WalkSettings &settings, QList<Column> *columns = nullptr);

private:
    static void addModule(QPainterPath &path, int style, double x0, double y0, double mw, double mh,
                          const WalkSettings &settings);
};
