#include "../facade/FacadeTestSupport.h"

#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"

#include <QTemporaryDir>
#include <QTest>

#include "BarcodeTestSupport.h"
#include "CodeMarkingSupport.h"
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
