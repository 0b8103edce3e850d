#include "UnitHelpers.h"
#include "codes/GraphicsQRcode.h"
#include "codes/QrSymbolBuild.h"

#include <QTemporaryDir>
#include "TestWait.h"

#include "../barcode/BarcodeTestSupport.h"
#include "../barcode/CodeMarkingSupport.h"
#include "../barcode/MarkedCodeReading.h"
#include "OfferedCodes.h"
#include "TestRegistry.h"

// The traced style-1 outlines, filled black on white with a quiet zone of
// four modules at 4 pixels a module, read by independent decoders.
class TestQrCodeDecoding : public QObject
{
    Q_OBJECT

private slots:
    void outlinesDecode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString gs(QChar(29));
        QTest::newRow("QR version 1") << 0 << "hello" << false << "zbarimg" << QStringList() << "hello";
        QTest::newRow("QR version 10") << 0 << QString(200, QLatin1Char('V')) << false << "zbarimg" << QStringList()
                                       << QString(200, QLatin1Char('V'));
        QTest::newRow("QR UTF-8") << 0 << QString::fromUtf8("Grüße 激光") << false << "zbarimg" << QStringList()
                                  << QString::fromUtf8("Grüße 激光");
        QTest::newRow("Data Matrix") << 1 << "Veltrane 2D 42" << false << "dmtxread" << QStringList()
                                     << "Veltrane 2D 42";
        QTest::newRow("Data Matrix GS1")
            << 1 << "(01)09501101530003(17)260101(10)AB12" << true << "dmtxread" << QStringList{"-G", "29"}
            << gs + "01095011015300031726010110AB12";
    }
    void outlinesDecode()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, gs1);
        QFETCH(QString, decoder);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        if (CodeMarking::executableOf(decoder).isEmpty())
            QSKIP(qPrintable(decoder + QStringLiteral(" is not installed")));

        qrCodeParam p;
        p.type = type;
        p.text = text;
        p.bGS1 = gs1;
        GraphicsQRcode shape(p);
        QVERIFY2(shape.errorString().isEmpty(), qPrintable(shape.errorString()));

        constexpr double pixelsPerModule = 4.0;
        const QImage image = BarcodeTest::rasterise(shape.outline.toSubpathPolygons(),
                                                    pixelsPerModule / GraphicsQRcode::moduleScale(),
                                                    4 * pixelsPerModule);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(image.save(file));
        QCOMPARE(CodeMarking::decode(decoder, file, arguments), expected);
    }

    // Every kind the 2D-code tool offers, placed as the tool places it and
    // marked with its default hatch, reads again from the lines its mark
    // words burn, as wide as the hatch distance and 0.13 mm wide, by every
    // reader that knows the kind.
    void markedSymbolsDecode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("lineWidth"); // mm
        for (const OfferedCodes::Case &code : OfferedCodes::twoDCodes()) {
            for (double width : {0.1, 0.13}) {
                QTest::addRow("%s, %.2f mm lines", qPrintable(code.name), width)
                    << code.kind << code.gs1 << code.text << code.read << QString::fromStdString(code.format) << width;
            }
        }
    }
    void markedSymbolsDecode()
    {
        QFETCH(int, type);
        QFETCH(bool, gs1);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QFETCH(QString, format);
        QFETCH(double, lineWidth);
        MarkedCodeReading::Canvas c;
        // A new 2D code is a QR Code; the property bar then sets its kind and text.
        c.facade->addQRToScene(QStringLiteral("new"));
        auto *code = CodeMarking::onlyShape<GraphicsQRcode>(c.scene);
        QVERIFY(code);
        qrCodeParam *p = c.facade->getQRParam(code);
        p->type = type;
        p->bGS1 = gs1;
        p->text = text;
        c.facade->setQRParam(code, p);
        QVERIFY2(code->errorString().isEmpty(), qPrintable(code->errorString()));
        QCOMPARE(code->fillParams.first().dist, float(toSceneUnit(0.1)));

        const QString fault =
            MarkedCodeReading::markedReadingFault(*c.facade, code, lineWidth, format.toStdString(), expected, true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // An arrayed code marks every copy whole where it lies: the lines
    // burnt inside each copy's place read as the code, copies in reversed
    // order and with every second row shifted by half a column.
    void arrayedCopiesDecode()
    {
        MarkedCodeReading::Canvas c;
        c.facade->addQRToScene(QStringLiteral("new"));
        auto *code = CodeMarking::onlyShape<GraphicsQRcode>(c.scene);
        QVERIFY(code);
        qrCodeParam *p = c.facade->getQRParam(code);
        p->text = QStringLiteral("COPY 17");
        c.facade->setQRParam(code, p);
        QVERIFY2(code->errorString().isEmpty(), qPrintable(code->errorString()));
        const QRectF cell = code->bakedPath.boundingRect();
        const double margin = toUserUnit(std::max(cell.width(), cell.height())) + 4;
        s_arrayParam array;
        array.cols = 2;
        array.rows = 2;
        array.mode = 1;
        array.colMargin = margin;
        array.rowMargin = margin;
        array.xOffsets = {{0, margin / 2}, {0, margin / 2}};
        array.yOffsets = {{0, 0}, {0, 0}};
        c.facade->setItemArrayParam(code, array);
        QCOMPARE(code->arrayCopies.size(), 4);
        code->setPos(FacadeTest::Centre + QPointF(-toSceneUnit(margin), -toSceneUnit(margin) / 2));

        const QList<QLineF> lines = CodeMarking::markedLines(*c.facade, code);
        QVERIFY(!lines.isEmpty());
        for (const QPointF &copy : std::as_const(code->arrayCopies)) {
            const QRectF place = code->mapRectToScene(cell.translated(copy))
                                     .adjusted(-toSceneUnit(1), -toSceneUnit(1), toSceneUnit(1), toSceneUnit(1));
            QList<QLineF> inside;
            for (const QLineF &line : lines) {
                if (place.contains(line.p1()) && place.contains(line.p2()))
                    inside << line;
            }
            QVERIFY2(!inside.isEmpty(),
                     qPrintable(QStringLiteral("nothing marked at %1, %2").arg(copy.x()).arg(copy.y())));
            const QImage picture =
                CodeMarking::burnt(inside, toSceneUnit(0.13), 30 / toSceneUnit(1.0), toSceneUnit(5.0));
            const QString fault = MarkedCodeReading::readingFault(picture, "QRCode", "COPY 17", true);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // Micro QR is read by ZXing only (markedSymbolsDecode); its finder
    // pattern is checked here against the grid itself.
    void microQrHasOneFinderPattern()
    {
        qrCodeParam p;
        p.type = QrSymbolBuild::MicroQr;
        p.text = QStringLiteral("12345");
        const QrModuleGrid grid = QrSymbolBuild::encode(p);
        QCOMPARE(grid.columns, 11);
        // A 7 x 7 ring with a 3 x 3 centre in the top-left corner, and the
        // timing patterns alternating along the top row and left column.
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
                const bool centre = r >= 2 && r <= 4 && c >= 2 && c <= 4;
                QCOMPARE(grid.isDark(c, r), ring || centre);
            }
        }
        for (int i = 8; i < 11; ++i) {
            QCOMPARE(grid.isDark(i, 0), i % 2 == 0);
            QCOMPARE(grid.isDark(0, i), i % 2 == 0);
        }
    }
};

VELTRANE_TEST(TestQrCodeDecoding)
#include "tst_QrCodeDecoding.moc"
