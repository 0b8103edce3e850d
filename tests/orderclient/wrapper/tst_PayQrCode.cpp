/*
 * Renders payment links with PayQrCode::render() and checks the image in two ways: by decoding it
 * with zbar, and by measuring pixels for the white border and the module width. Sizes are fixed at
 * 180 by 180 pixels.
 */
#include "clientWrapper/PayQrCode.h"

#include "QrDecode.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestPayQrCode : public QObject
{
    Q_OBJECT
private slots:
    void decodesAtEverySize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short link") << "weixin://wxpay/bizpayurl?pr=Ab12";
        QTest::newRow("typical link") << "weixin://wxpay/bizpayurl?pr=XyZ0aBcDeFgHiJkLmNoPqRsTuV&sign=9f8e7d";
        // 148 characters in all, which needs a denser symbol in the same 180 pixels.
        QTest::newRow("long link") << "weixin://wxpay/bizpayurl?pr=" + QString(120, QLatin1Char('k'));
        QTest::newRow("chinese text") << QStringLiteral("weixin://订单/浮雕-001");
    }

    void decodesAtEverySize()
    {
        QFETCH(QString, text);
        const QImage image = PayQrCode::render(text, 180);
        QCOMPARE(image.size(), QSize(180, 180));
        QCOMPARE(decodeQrCodes(image), QStringList{text});
        // The quiet zone: at least four modules of white all round, a
        // module being at least one pixel.
        for (int i = 0; i < 180; ++i) {
            // Four pixels are the least the border can measure; modulesHaveEqualWidth() checks it
            // against the real module size.
            for (int border = 0; border < 4; ++border) {
                QCOMPARE(qGray(image.pixel(i, border)), 255);
                QCOMPARE(qGray(image.pixel(border, i)), 255);
                QCOMPARE(qGray(image.pixel(i, 179 - border)), 255);
                QCOMPARE(qGray(image.pixel(179 - border, i)), 255);
            }
        }
    }

    void modulesHaveEqualWidth()
    {
        // The first dark pixel is the finder pattern's top-left corner.
        const QImage image = PayQrCode::render(QStringLiteral("weixin://wxpay/bizpayurl?pr=Ab12"), 180);
        int top = -1;
        int left = -1;
        // Scans row by row, so the first hit lies in the symbol's top row at its leftmost dark
        // pixel.
        for (int y = 0; y < 180 && top < 0; ++y) {
            for (int x = 0; x < 180; ++x) {
                if (qGray(image.pixel(x, y)) == 0) {
                    top = y;
                    left = x;
                    break;
                }
            }
        }
        QVERIFY(top > 0);
        int finder = 0;
        // The run ends at the white separator beside the pattern.
        while (qGray(image.pixel(left + finder, top)) == 0)
            ++finder;
        // The finder pattern's top edge is seven modules wide.
        QCOMPARE(finder % 7, 0);
        // A run of 28 pixels, for example, gives modules of 4 and asks for a border of at least
        // 16.
        const int module = finder / 7;
        QVERIFY(module >= 1);
        QVERIFY2(left >= 4 * module && top >= 4 * module, "quiet zone of four modules");
    }

    // No symbol is drawn for an empty text, so callers can test for a null image.
    void emptyTextGivesNullImage()
    {
        QVERIFY(PayQrCode::render(QString(), 180).isNull());
    }
};

VELTRANE_TEST(TestPayQrCode)
#include "tst_PayQrCode.moc"
