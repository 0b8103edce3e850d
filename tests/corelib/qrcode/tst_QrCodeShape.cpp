/*
 * Checks the geometry of GraphicsQRcode by itself, with neither scene nor facade. A shape is
 * constructed from a record and then changed in one of two ways: setQrCodeParam with an edited
 * copy of its record, or a direct change of fillParam1 followed by rebuild(). The outline, stroke
 * polygons, hatch points and error string are compared afterwards. Tests that show text point the
 * global fontsRootPath at a temporary folder filled once in initTestCase, and cleanup restores it
 * after each test. Stroke widths are read by painting onto a device that records pens instead of
 * drawing.
 */
#include "codes/GraphicsQRcode.h"
#include "facade/FacadeValues.h"
#include "geometry/FillPolygonDry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include "TestWait.h"

#include <cmath>
#include <memory>

#include "ShxFixtures.h"
#include "TestRegistry.h"

namespace {
// An SHX glyph shaped like a gamma: a stem up, then a bar at its top.
const QByteArray GammaGlyph("\x01\x44\x20\x02\x4C\x10\x00", 7);

// The other fields keep their defaults, so a test names just what it is about.
qrCodeParam record(const QString &text, int type = 0)
{
    qrCodeParam p;
    p.text = text;
    p.type = type;
    return p;
}

// The tolerance is absolute, in scene units, and does not grow with the values compared.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// Order matters: polygons and their points are compared index by index, so the same shape traced
// from another starting point counts as different. Each pair of points may lie up to the tolerance
// apart.
bool samePolygons(const QList<QPolygonF> &a, const QList<QPolygonF> &b, double tolerance = 1e-6)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).size() != b.at(i).size())
            return false;
        for (qsizetype k = 0; k < a.at(i).size(); ++k) {
            if (QLineF(a.at(i).at(k), b.at(i).at(k)).length() > tolerance)
                return false;
        }
    }
    return true;
}

// Notes the pen of every polyline a painter draws.
class PenRecorder : public QPaintDevice
{
public:
    // In drawing order, one entry a polyline; 0.0 stands for a cosmetic pen, whose width does not
    // scale with the item.
    QList<double> polylineWidths;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // QPainter asks the device for its size and resolution. Fixed values, 1000 x 1000 pixels at 96
    // dpi, keep the result independent of the screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PenRecorder *owner) : m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // The painter reports state changes separately from drawing calls, and drawPolygon is not
        // told the pen. The last one reported is therefore kept for the polylines that follow.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }
        // Filled polygons arrive through this function too, under other modes, and are left out.
        void drawPolygon(const QPointF *, int, PolygonDrawMode mode) override
        {
            if (mode == PolylineMode)
                m_owner->polylineWidths.append(m_pen.isCosmetic() ? 0.0 : m_pen.widthF());
        }
        // Hatch lines are not strokes of the outline.
        void drawLines(const QLineF *, int) override {}
        void drawLines(const QLine *, int) override {}
        // Pure virtual in the base class, so it has to be defined even though pixmaps are of no
        // interest here.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return User; }

    private:
        PenRecorder *m_owner;
        QPen m_pen;
    };
    // Mutable because paintEngine() is const yet has to return a pointer through which the painter
    // changes the engine. The engine merely stores the owner's address on construction, so passing
    // this at that point is fine.
    mutable Engine m_engine{this};
};
} // namespace

// Shapes are created on the stack and belong to no scene; what the tests share is the font folder
// and the saved font root.
class TestQrCodeShape : public QObject
{
    Q_OBJECT

private slots:
    // Writes one SHX font that has the same glyph for all the letters and digits listed. The
    // text's exact form does not matter to these tests, just that it has strokes and a known
    // place.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("shxfont")));
        QList<ShxFixtures::Glyph> glyphs;
        for (char c : QByteArray("HELO0123456789"))
            glyphs.append({c, GammaGlyph});
        QVERIFY(ShxFixtures::writeFile(m_root.filePath(QStringLiteral("shxfont/gamma.shx")),
                                       ShxFixtures::shapes(4, glyphs)));
        // Taken once, before a test changes the global, so cleanup has the original value to go
        // back to.
        m_savedRoot = fontsRootPath;
    }
    // Qt Test calls this after each test function and each data row, even when a check failed
    // half-way, so a changed font root does not reach the next test.
    void cleanup() { fontsRootPath = m_savedRoot; }

    // The constructor does not take over a record with empty text. The default text stays in the
    // record but nothing is built from it; a polygon count of -1 marks that state.
    void emptyTextLeavesTheDefaultRecord()
    {
        GraphicsQRcode shape(record(QString()));
        const qrCodeParam &p = *shape.getQrCodeParam();
        QCOMPARE(p.text, QStringLiteral("hello"));
        QCOMPARE(p.type, 0);
        QCOMPARE(p.version, 1);
        QCOMPARE(shape.symbolPolygonCount(), -1);
        QCOMPARE(shape.shapeId, int(QRCodeShapeId));
        QVERIFY(shape.polygons().isEmpty());
    }

    void textSwitchesTheHatchOnAndTheTextToShx()
    {
        qrCodeParam p = record(QStringLiteral("hello"));
        // Asks for TrueType, which the constructor turns back to SHX. A TrueType text is therefore
        // selected with setQrCodeParam after construction, as trueTypeTextKeepsThePlainHatch does.
        p.textParam.type = 1;
        GraphicsQRcode shape(p);
        QVERIFY(shape.fillParam1.enableFill);
        QVERIFY(!shape.fillParam1.enableOutline);
        QCOMPARE(shape.fillParam1.type, 1);
        // At 50 scene units a millimetre this is a hatch distance of 0.1 mm.
        QCOMPARE(shape.fillParam1.dist, 5.0f);
        QCOMPARE(shape.getQrCodeParam()->textParam.type, 0);
        QVERIFY(shape.symbolPolygonCount() > 0);
        QVERIFY(!shape.fillPoints.isEmpty());
        QVERIFY(shape.errorString().isEmpty());
    }

    void styleOneModulesAreTwentyTwentyFirstsOfAMillimetre()
    {
        // Lower-case letters need byte mode, and 40 of them exceed version 2, which holds 32 bytes
        // at most. Version 3 has 29 modules a side, so the symbol is 29 * 47.62 = 1380.95 units
        // wide: the module keeps its size and the symbol grows.
        GraphicsQRcode shape(record(QString(40, QLatin1Char('q'))));
        const QRectF box = shape.outline.boundingRect();
        QVERIFY2(near(box.width(), 29 * 1000.0 / 21, 1e-6), qPrintable(QString::number(box.width())));
        QVERIFY(near(box.height(), box.width()));
        QVERIFY(near(shape.width, box.width(), 1e-6));
    }

    // Width and height differ so that a swap would show. If the build ran before the item took the
    // new size, it would write the old size back over these values.
    void setterSizesTheItemBeforeTheBuild()
    {
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        qrCodeParam p = *shape.getQrCodeParam();
        p.width = 2000;
        p.height = 1500;
        shape.setQrCodeParam(p);
        // The build copies the item size into the record before baking.
        QCOMPARE(shape.getQrCodeParam()->width, 2000.0);
        QCOMPARE(shape.getQrCodeParam()->height, 1500.0);
    }

    // The folder follows from the suffix, whatever its case, and a name without one counts as SHX.
    // Of the given path just the file name survives, whether it was written with slashes or
    // backslashes.
    void fontPathsGoToTheirFolders_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("folder");
        QTest::newRow("TTF in capitals") << "C:/Fonts/Arial.TTF" << "/fonts/ttffont/Arial.TTF";
        QTest::newRow("SHX") << "D:\\x\\romans.shx" << "/fonts/shxfont/romans.shx";
        QTest::newRow("no suffix") << "plain" << "/fonts/shxfont/plain";
    }
    void fontPathsGoToTheirFolders()
    {
        QFETCH(QString, font);
        QFETCH(QString, folder);
        // With no font root set, the folders are looked for under "fonts" next to the application.
        fontsRootPath.clear();
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        qrCodeParam p = *shape.getQrCodeParam();
        p.textParam.fontpath = font;
        // The second font has a folder of its own, shxzhfont, even though its suffix is the same
        // as that of an SHX text font.
        p.textParam.fontzhpath = QStringLiteral("C:/big/gbcbig.shx");
        shape.setQrCodeParam(p);
        const QString app = QCoreApplication::applicationDirPath();
        QCOMPARE(shape.getQrCodeParam()->textParam.fontpath, app + folder);
        QCOMPARE(shape.getQrCodeParam()->textParam.fontzhpath, app + QStringLiteral("/fonts/shxzhfont/gbcbig.shx"));
    }

    void textSitsTenUnitsUnderTheSymbol()
    {
        fontsRootPath = m_root.path();
        GraphicsQRcode shape(record(QStringLiteral("HELLO")));
        qrCodeParam p = *shape.getQrCodeParam();
        p.textParam.enableText = true;
        p.textParam.fontpath = QStringLiteral("gamma.shx");
        shape.setQrCodeParam(p);
        const QRectF text = shape.textPath().boundingRect();
        QVERIFY(!text.isEmpty());
        const double symbolBottom = 1000.0 / 2; // 21 modules of 1000/21, centred
        // Scene y grows downwards and the symbol is centred on the item's origin, so the text must
        // start at 500 + 10 = 510.
        QVERIFY2(near(text.top(), symbolBottom + 10, 1e-6), qPrintable(QString::number(text.top())));
        QVERIFY(near(text.center().x(), 0, 1e-6));
        // The build writes the measured height of the text back into the record.
        QVERIFY(near(shape.getQrCodeParam()->textParam.height, text.height()));
        // Without an outline on the first fill record the strokes are the text's alone.
        QCOMPARE(shape.polygons().size(), shape.textPath().toSubpathPolygons().size());
    }

    // In style 1 a TrueType text joins the symbol's outline; the modules'
    // lines are spread over each module, the text keeps the hatch of any
    // other outline.
    void trueTypeTextKeepsThePlainHatch()
    {
        const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!QFile::exists(dejaVu))
            QSKIP("DejaVuSans.ttf is missing: install fonts-dejavu-core");
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("ttffont")));
        QFile::copy(dejaVu, m_root.filePath(QStringLiteral("ttffont/DejaVuSans.ttf")));
        fontsRootPath = m_root.path();
        GraphicsQRcode shape(record(QStringLiteral("HELLO")));
        qrCodeParam p = *shape.getQrCodeParam();
        // Set through the setter, since the constructor would have forced SHX.
        p.textParam.type = 1;
        p.textParam.enableText = true;
        p.textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
        shape.setQrCodeParam(p);
        const int modules = shape.symbolPolygonCount();
        QVERIFY(modules > 0 && shape.polygons().size() > modules);

        const fillParam &f = shape.fillParams.first();
        QList<QPointF> symbol, text;
        QList<QPolygonF> outlines;
        // The expected hatch is computed in two runs with the shape's own fill settings: the
        // polygons before the border centred in their cells, those after it with the default
        // placement. The shape must hold both results in this order, so hatching everything in one
        // run would not match.
        FillPolygonDry::scanFill(shape.polygons().first(modules), f.dist, f.angle, f.index, f.indent, f.enableOutline,
                                 symbol, outlines, nullptr, FillPolygonDry::LinePlacement::CentredInCells);
        FillPolygonDry::scanFill(shape.polygons().sliced(modules), f.dist, f.angle, f.index, f.indent, f.enableOutline,
                                 text, outlines);
        QVERIFY(!symbol.isEmpty() && !text.isEmpty());
        QCOMPARE(shape.fillPoints, symbol + text);
    }

    void refusedTextMarksNothingUntilAGoodBuild_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gs1");
        // Each text just misses its kind: a QR Code holds at most 2953 bytes, so 3000 do not fit;
        // Micro QR M4 holds 35 digits, so 36 do not; and the GS1 row has no leading (01).
        QTest::newRow("QR beyond version 40") << 0 << QString(3000, QLatin1Char('x')) << false;
        QTest::newRow("Micro QR beyond M4") << 2 << QString(36, QLatin1Char('7')) << false;
        QTest::newRow("GS1 without (01)") << 1 << "ABCDEFGH123456" << true;
    }
    void refusedTextMarksNothingUntilAGoodBuild()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, gs1);
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        // Kept for comparison: a refused build empties the polygons and the hatch, so nothing is
        // marked, but leaves the outline and the polygon count of the last good build in place.
        const QPainterPath outline = shape.outline;
        const int count = shape.symbolPolygonCount();
        QVERIFY(!shape.polygons().isEmpty() && !shape.fillPoints.isEmpty());

        qrCodeParam bad = *shape.getQrCodeParam();
        bad.type = type;
        bad.text = text;
        bad.bGS1 = gs1;
        // Must come before the setter, which logs the refusal while building; without that warning
        // the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded")));
        shape.setQrCodeParam(bad);
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.fillPoints.isEmpty());
        QCOMPARE(shape.outline, outline);
        QCOMPARE(shape.symbolPolygonCount(), count);
        QVERIFY(!shape.errorString().isEmpty());

        // Keeps the refused kind and GS1 setting and changes just the text, so recovery is tested
        // within the same kind. The GS1 number has 14 digits, the last a check digit: the weighted
        // sum of the others is 47, so 3 brings it to 50.
        qrCodeParam good = bad;
        good.text = gs1 ? QStringLiteral("(01)09501101530003") : QStringLiteral("123");
        shape.setQrCodeParam(good);
        QVERIFY2(shape.errorString().isEmpty(), qPrintable(shape.errorString()));
        QVERIFY(!shape.polygons().isEmpty());
        QVERIFY(!shape.fillPoints.isEmpty());
    }

    // The style goes into fillParam1.type and the index into fillParam1.index; the rows cover
    // three different ways of building.
    void buildingTwiceGivesTheSameGeometry_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("index");
        QTest::newRow("traced") << 1 << 0;
        QTest::newRow("column hatch") << 1 << 5;
        QTest::newRow("dots") << 3 << 0;
    }
    void buildingTwiceGivesTheSameGeometry()
    {
        QFETCH(int, style);
        QFETCH(int, index);
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        shape.fillParam1.type = style;
        shape.fillParam1.index = index;
        // A change to fillParam1 has no effect on the geometry until rebuild() is called.
        shape.rebuild();
        const QList<QPolygonF> polygons = shape.polygons();
        const QList<QPointF> fill = shape.fillPoints;
        const QPainterPath outline = shape.outline;
        // The second build starts from what the first one left behind, so geometry that was
        // appended to instead of replaced, or scaled again, would show here.
        shape.rebuild();
        QVERIFY(samePolygons(shape.polygons(), polygons));
        QCOMPARE(shape.fillPoints, fill);
        QCOMPARE(shape.outline, outline);
        QVERIFY(!outline.isEmpty());
    }

    void columnHatchStaysInsideItsColumns()
    {
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        shape.fillParam1.index = 5;
        shape.rebuild();
        QVERIFY(!shape.fillPoints.isEmpty());
        // Without text, all polygons belong to the symbol.
        QCOMPARE(shape.symbolPolygonCount(), int(shape.polygons().size()));
        QPainterPath area;
        // The polygons are added one by one and may touch or overlap. With the winding rule such
        // places still count as inside, where odd-even would cancel them out.
        area.setFillRule(Qt::WindingFill);
        for (const QPolygonF &polygon : shape.polygons())
            area.addPolygon(polygon);
        // The engine starts its lines on the column edges.
        for (qsizetype i = 0; i + 1 < shape.fillPoints.size(); i += 2) {
            for (double t : {0.0, 0.5, 1.0}) {
                // Both ends are tested as well, and they may lie exactly on an edge; the square of
                // 0.02 units around the point absorbs rounding there.
                const QPointF p = shape.fillPoints.at(i) + (shape.fillPoints.at(i + 1) - shape.fillPoints.at(i)) * t;
                QVERIFY2(area.intersects(QRectF(p - QPointF(0.01, 0.01), QSizeF(0.02, 0.02))),
                         qPrintable(QStringLiteral("line %1").arg(i / 2)));
            }
        }
    }

    // Just the horizontal mirror is set, so a copy that mixed up the two flags would be noticed.
    void duplicateKeepsMirrorRotationAndShear()
    {
        GraphicsQRcode shape(record(QStringLiteral("hello")));
        shape.setHMirror(true, 0, 0);
        shape.rotateTo(30, 0, 0);
        shape.setShear(0.25);
        shape.setPos(120, -40);
        // The copy is in no scene, so the caller owns it and the unique_ptr deletes it.
        std::unique_ptr<QGraphicsItem> item(shape.duplicate());
        auto *copy = static_cast<GraphicsQRcode *>(static_cast<GraphicsItem *>(item.get()));
        QVERIFY(copy->hMirror && !copy->vMirror);
        QCOMPARE(copy->angle, 30.0);
        QCOMPARE(copy->shear, 0.25);
        QCOMPARE(copy->pos(), shape.pos());
        QCOMPARE(copy->getQrCodeParam()->textParam.type, 0);
        QVERIFY(samePolygons(copy->polygons(), shape.polygons(), 1e-6));
        QCOMPARE(copy->fillPoints.size(), shape.fillPoints.size());
    }

    // Outline strokes of the symbol are drawn 10 wide in summary styles 0
    // and 3, the text's hairline.
    void symbolStrokesArePaintedWide_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("symbolWidth");
        QTest::newRow("style 0") << 0 << 10.0;
        QTest::newRow("style 3") << 3 << 10.0;
        QTest::newRow("style 1") << 1 << 0.0;
    }
    void symbolStrokesArePaintedWide()
    {
        QFETCH(int, style);
        QFETCH(double, symbolWidth);
        fontsRootPath = m_root.path();
        GraphicsQRcode shape(record(QStringLiteral("HELLO")));
        // Set after construction, because building from a text in the constructor switches the
        // outline off. The setter below then builds with these values.
        shape.fillParam1.type = style;
        shape.fillParam1.enableOutline = true;
        shape.fillParams[0].enableOutline = true;
        qrCodeParam p = *shape.getQrCodeParam();
        p.textParam.enableText = true;
        p.textParam.fontpath = QStringLiteral("gamma.shx");
        shape.setQrCodeParam(p);
        const int symbol = shape.symbolPolygonCount();
        const qsizetype all = shape.polygons().size();
        // Both parts must be present, or the loop at the end would check just one of the two
        // widths.
        QVERIFY(symbol > 0 && all > symbol);

        PenRecorder recorder;
        QPainter painter(&recorder);
        QStyleOptionGraphicsItem option;
        // Called directly, with no view involved, so the pens recorded are those the item sets
        // itself.
        shape.paint(&painter, &option, nullptr);
        painter.end();
        // One polyline for each polygon, drawn in the order of polygons(), which lets the index
        // tell symbol from text.
        QCOMPARE(recorder.polylineWidths.size(), all);
        for (qsizetype i = 0; i < all; ++i)
            QCOMPARE(recorder.polylineWidths.at(i), i < symbol ? symbolWidth : 0.0);
    }

private:
    // Lives as long as the test object and deletes the folder with it, so the font written in
    // initTestCase is there for all the tests.
    QTemporaryDir m_root;
    QString m_savedRoot;
};

VELTRANE_TEST(TestQrCodeShape)
#include "tst_QrCodeShape.moc"
