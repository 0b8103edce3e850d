/*
 * Drives BarCode through drawing, its enum metadata and QDataStream. The draw() helper performs
 * one drawing, and the tests then ask code.renderer() which settings arrived there, so the drawing
 * has to come before those checks. The streaming test takes the written bytes apart with
 * readAll(), which pins down the stored format itself and not merely that a value survives the
 * trip.
 */
#include "codes/BarCode.h"
#include "codes/BarcodeRenderer.h"

#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
QList<QVariant> readAll(const QByteArray &bytes)
{
    QList<QVariant> values;
    QDataStream in(bytes);
    while (!in.atEnd()) {
        QVariant v;
        in >> v;
        // A value that fails to read is dropped and ends the loop; otherwise a damaged stream that
        // never reaches its end would keep the loop running.
        if (in.status() != QDataStream::Ok)
            break;
        values << v;
    }
    return values;
}

struct Drawn
{
    QPainterPath bars;
    QPainterPath text;
    QString humanText;
};

// The painter needs a device, but the scratch pixels are never looked at: the results are the two
// paths and the human text. The width is a parameter because it can end up in the renderer's
// option2.
Drawn draw(BarCode &code, double width = 10)
{
    QImage scratch(10, 10, QImage::Format_ARGB32);
    scratch.fill(QColor(255, 255, 255, 0));
    QPainter painter(&scratch);
    Drawn out;
    code.draw(&painter, out.bars, out.text, 0, 0, width, 10, out.humanText, false);
    return out;
}
} // namespace

class TestBarCode : public QObject
{
    Q_OBJECT

private slots:
    void defaultDrawsCode128OfQtRPT()
    {
        BarCode code;
        QCOMPARE(code.value(), QStringLiteral("QtRPT"));
        const Drawn out = draw(code);
        QCOMPARE(code.renderer().symbology(), int(BarCode::CODE128));
        QCOMPARE(out.humanText, QStringLiteral("QtRPT"));
        QVERIFY(!out.bars.isEmpty());
        // The text is hidden unless enabled, so nothing goes to its path.
        QVERIFY(out.text.isEmpty());
        QVERIFY(code.renderer().hideText());
        QCOMPARE(code.renderer().borderWidth(), 1);
    }

    void sizeOptionFollowsTheType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("option2");
        QTest::newRow("Aztec ignores the width") << int(BarCode::AZTEC) << 250.0 << 3;
        // The width loses its fraction on the way to the integer option, so 10.7 arrives as 10,
        // while the Aztec row gets 3 whatever the width of 250.
        QTest::newRow("Code 128 takes the width") << int(BarCode::CODE128) << 10.7 << 10;
    }
    void sizeOptionFollowsTheType()
    {
        QFETCH(int, type);
        QFETCH(double, width);
        QFETCH(int, option2);
        BarCode code;
        code.setBarcodeType(type);
        draw(code, width);
        QCOMPARE(code.renderer().option2(), option2);
    }

    void typesCarryZintNumbers()
    {
        const QMetaEnum types = QMetaEnum::fromType<BarCode::BarcodeTypes>();
        QCOMPARE(types.keyToValue("TELEPEN_NUM"), 87);
        QCOMPARE(types.keyToValue("AZRUNE"), 128);
        QCOMPARE(types.keyToValue("RSS_EXPSTACK_CC"), 139);
        // keyToValue() answers -1 for a key it does not know, so this name must stay out of the
        // enum.
        QCOMPARE(types.keyToValue("ITALYPOST"), -1);
        QVERIFY(QMetaType::fromName("BarCode*").isValid());
    }

    // Streaming out writes the types only once a streaming in has made
    // their dynamic properties; streaming in always expects them.
    void streamingRoundTrip()
    {
        BarCode fresh;
        QByteArray plain;
        {
            QDataStream out(&plain, QIODevice::WriteOnly);
            out << fresh;
        }
        const QList<QVariant> stored = readAll(plain);
        QCOMPARE(stored.size(), 2); // objectName, value
        QCOMPARE(stored.at(1).toString(), QStringLiteral("QtRPT"));

        QByteArray withTypes;
        {
            QDataStream out(&withTypes, QIODevice::WriteOnly);
            // The order is fixed: object name, value, barcode type, frame type. Both types go in
            // as int variants, since the byte comparison at the end also covers the type tag that
            // QVariant streams with each value.
            out << QVariant(QString()) << QVariant(QStringLiteral("4006381333931")) << QVariant(int(BarCode::EANX))
                << QVariant(int(BarCode::BOX));
        }
        BarCode read;
        {
            QDataStream in(withTypes);
            in >> read;
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QCOMPARE(read.value(), QStringLiteral("4006381333931"));
        QCOMPARE(read.barcodeType(), int(BarCode::EANX));
        QCOMPARE(read.frameType(), int(BarCode::BOX));
        QCOMPARE(read.dynamicPropertyNames(), QList<QByteArray>({"BarcodeTypes", "FrameTypes"}));

        QByteArray again;
        {
            QDataStream out(&again, QIODevice::WriteOnly);
            out << read;
        }
        // Now that both dynamic properties exist, writing gives four values instead of two, byte
        // for byte what was read.
        QCOMPARE(again, withTypes);
    }
};

VELTRANE_TEST(TestBarCode)
#include "tst_BarCode.moc"
