#include "../facade/FacadeTestSupport.h"

#include "UnitHelpers.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"

#include <QTemporaryDir>
#include "TestWait.h"

#include "BarcodeTestSupport.h"
#include "CodeMarkingSupport.h"
#include "MarkedCodeReading.h"
#include "OfferedCodes.h"
#include "TestRegistry.h"

using namespace BarcodeTest;

using CodeMarking::decode;
using CodeMarking::executableOf;

class TestBarcodeDecoding : public QObject
{
    Q_OBJECT

private slots:
    void shapeOutlinesDecode_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Code 128") << int(BarcodeRenderer::Code128) << "HELLO" << "zbarimg" << "HELLO";
        QTest::newRow("EAN-13") << int(BarcodeRenderer::EanX) << "400638133393" << "zbarimg" << "4006381333931";
        QTest::newRow("PDF417") << int(BarcodeRenderer::Pdf417) << "Veltrane PDF417 line 42" << "ZXingReader"
                                << "Veltrane PDF417 line 42";
        // More rows than the symbol height has modules: each keeps one.
        QTest::newRow("PDF417 of 57 rows") << int(BarcodeRenderer::Pdf417) << QString(1000, QLatin1Char('x'))
                                          << "ZXingReader" << QString(1000, QLatin1Char('x'));
        QTest::newRow("Aztec") << int(BarcodeRenderer::Aztec) << "Veltrane Aztec 7" << "ZXingReader"
                               << "Veltrane Aztec 7";
    }
    void shapeOutlinesDecode()
    {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        QFETCH(QString, decoder);
        QFETCH(QString, expected);
        if (executableOf(decoder).isEmpty())
            QSKIP(qPrintable(decoder + QStringLiteral(" is not installed")));

        s_barCodeParam p;
        p.bartype = symbology;
        p.text = text;
        GraphicsBarcode shape(p);
        QVERIFY2(shape.errorString().isEmpty(), qPrintable(shape.errorString()));

        // 4 pixels per module and a quiet zone of ten modules.
        constexpr double pixelsPerModule = 4.0;
        const QImage image = rasterise(shape.outline.toSubpathPolygons(), pixelsPerModule / GraphicsBarcode::ModuleSize,
                                       10 * pixelsPerModule);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(image.save(file));
        QCOMPARE(decode(decoder, file), expected);
    }

    // Every symbology the barcode tool offers, placed as the tool places it
    // and marked with its default hatch, reads again from the lines its mark
    // words burn. Burnt 0.13 mm wide, by a spot a little wider than the line
    // distance, every reader that knows the kind reads it. Burnt exactly as drawn (as wide
    // as the hatch distance) a bar keeps the whole default narrowing, 0.4 of
    // a module: a 1-module bar is 0.6 module wide, a 1-module space 1.4, and
    // each reader gives up some kinds there (zbar Code 39; ZXing EAN-13,
    // EAN-8 and Code 93), so one reader has to read it.
    void markedSymbolsDecode_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("lineWidth"); // mm
        QTest::addColumn<bool>("everyReader");
        QTest::addColumn<double>("turn");       // degrees
        QTest::addColumn<double>("hatchAngle"); // degrees; 90 is the default
        for (const OfferedCodes::Case &code : OfferedCodes::barcodes()) {
            for (double width : {0.1, 0.13}) {
                QTest::addRow("%s, %.2f mm lines", qPrintable(code.name), width)
                    << code.kind << code.text << code.read << QString::fromStdString(code.format) << width
                    << (width > 0.1) << 0.0 << 90.0;
            }
        }
        // Turned a quarter, the bars lie across the default hatch. Turned by
        // a few degrees, with the hatch turned along (the fill angle counts
        // the other way round); a hatch left at a slant to the bars cannot
        // follow their edges.
        const OfferedCodes::Case code39 = OfferedCodes::barcodes().first();
        QTest::addRow("%s turned 90 degrees, 0.13 mm lines", qPrintable(code39.name))
            << code39.kind << code39.text << code39.read << QString::fromStdString(code39.format) << 0.13 << true
            << 90.0 << 90.0;
        QTest::addRow("%s and its hatch turned 10 degrees, 0.13 mm lines", qPrintable(code39.name))
            << code39.kind << code39.text << code39.read << QString::fromStdString(code39.format) << 0.13 << true
            << 10.0 << 80.0;
    }
    void markedSymbolsDecode()
    {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QFETCH(QString, format);
        QFETCH(double, lineWidth);
        QFETCH(bool, everyReader);
        QFETCH(double, turn);
        QFETCH(double, hatchAngle);
        MarkedCodeReading::Canvas c;
        // A new barcode is a Code 39; the property bar then sets its kind and text.
        c.facade->addBCToScene(QStringLiteral("NEW"));
        auto *barcode = CodeMarking::onlyShape<GraphicsBarcode>(c.scene);
        QVERIFY(barcode);
        s_barCodeParam *p = c.facade->getBCParam(barcode);
        p->bartype = symbology;
        p->text = text;
        c.facade->setBCParam(barcode, p);
        QVERIFY2(barcode->errorString().isEmpty(), qPrintable(barcode->errorString()));
        QCOMPARE(barcode->fillParams.first().dist, float(toSceneUnit(0.1)));
        if (turn != 0.0) {
            c.facade->setSelected(barcode, true);
            c.facade->setItemRotate(turn);
        }
        if (hatchAngle != barcode->fillParams.first().angle) {
            fillParam hatch = barcode->fillParams.first();
            hatch.angle = hatchAngle;
            c.facade->setFillParam(barcode, hatch, true, 1);
        }

        const QString fault = MarkedCodeReading::markedReadingFault(*c.facade, barcode, lineWidth, format.toStdString(),
                                                                    expected, everyReader);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void facadePictureDecodes()
    {
        if (executableOf(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg is not installed");
        FacadeTest::Canvas c;
        const QImage image = c.facade->getBarcodeImage(QStringLiteral("SN123"), QSize(400, 100));
        QCOMPARE(image.size(), QSize(400, 100));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("serial.png"));
        QVERIFY(image.save(file));
        QCOMPARE(decode(QStringLiteral("zbarimg"), file), QStringLiteral("SN123"));
        QVERIFY(c.facade->getBarcodeImage(QStringLiteral("SN123"), QSize()).isNull());
    }
};

VELTRANE_TEST(TestBarcodeDecoding)
#include "tst_BarcodeDecoding.moc"
