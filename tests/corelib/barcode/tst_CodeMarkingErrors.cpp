/*
 * Checks which messages the facade's markingErrors() returns for a selection of scene items. Every
 * row builds the same scene of good codes, failed codes, rectangles and nested groups, then looks
 * up the picked names and passes those items on. The answers are matched one by one against
 * regular expressions, so their order counts as well as their text.
 */
#include "../facade/FacadeTestSupport.h"

#include "canvas/items/GraphicsItemGroup.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

using FacadeTest::Centre;

// The facade's list of codes that cannot be marked: only failed builds,
// found inside groups at any depth, named by their (shortened) text.
class TestCodeMarkingErrors : public QObject
{
    Q_OBJECT
private:
    static s_barCodeParam barcodeRecord(int symbology, const QString &text)
    {
        s_barCodeParam p;
        p.bartype = symbology;
        p.text = text;
        return p;
    }
    static qrCodeParam qrRecord(const QString &text)
    {
        qrCodeParam p;
        p.text = text;
        return p;
    }

private slots:
    // Runs before the other slots and sends QStandardPaths to test locations, so that no facade
    // works in the user's own directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void markingErrors_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("expected");
        const QString eanError = QStringLiteral("^ABC12: .*Invalid character");
        // The failed text is 3000 letters long, but the message shows just its first 32 and three
        // dots. The closing \S demands some reason after the colon without fixing its wording.
        const QString qrError = QStringLiteral("^") + QString(32, QLatin1Char('q')) + QStringLiteral("\\.\\.\\.: \\S");
        QTest::newRow("nothing picked") << QStringList{} << QStringList{};
        QTest::newRow("good codes and a rectangle") << QStringList{"good barcode", "good qr", "rectangle"}
                                                    << QStringList{};
        QTest::newRow("EAN with letters") << QStringList{"good barcode", "bad ean"} << QStringList{eanError};
        QTest::newRow("too long for any QR version, deep in a group")
            << QStringList{"outer group"} << QStringList{qrError};
        // The group comes before the EAN code here, so its nested error has to come first too; the
        // rectangle between them adds no entry.
        QTest::newRow("in the order given") << QStringList{"outer group", "rectangle", "bad ean"}
                                            << QStringList{qrError, eanError};
    }
    void markingErrors()
    {
        QFETCH(QStringList, picked);
        QFETCH(QStringList, expected);
        FacadeTest::Canvas c;
        QMap<QString, QGraphicsItem *> items;
        items.insert(QStringLiteral("rectangle"), c.addRectangle(Centre));
        // Puts the code into the scene, which then owns it, and files it under the name the rows
        // use. It returns the code so that the long one can go on into a group.
        auto addCode = [&c, &items](const QString &name, GraphicsItem *code) {
            c.scene->addItem(code);
            items.insert(name, code);
            return code;
        };
        addCode(QStringLiteral("good barcode"),
                new GraphicsBarcode(barcodeRecord(BarcodeRenderer::Code128, QStringLiteral("HELLO"))));
        addCode(QStringLiteral("good qr"), new GraphicsQRcode(qrRecord(QStringLiteral("hello"))));
        // The warnings come while the codes are constructed, so each is announced just before. All
        // items are built in every row, even when nothing is picked, so both warnings are due each
        // time.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ABC12.*not encoded")));
        addCode(QStringLiteral("bad ean"),
                new GraphicsBarcode(barcodeRecord(BarcodeRenderer::EanX, QStringLiteral("ABC12"))));
        // Past the byte capacity of version 40 at any correction level.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded")));
        // Lowercase letters need byte mode, where version 40 holds at most 2953 characters. The
        // general pattern announced above would match the EAN warning as well, so it is registered
        // only once that barcode exists.
        GraphicsItem *tooLong = addCode(QStringLiteral("long qr"), new GraphicsQRcode(qrRecord(QString(3000, QLatin1Char('q')))));
        auto *inner = new GraphicsItemGroup;
        c.scene->addItem(inner);
        // The failed code sits two groups deep, each time beside a harmless rectangle, and only
        // the outer group is picked.
        inner->addMembers(QList<QGraphicsItem *>{tooLong, c.addRectangle(Centre + QPointF(1000, 0))});
        auto *outer = new GraphicsItemGroup;
        c.scene->addItem(outer);
        outer->addMembers(QList<QGraphicsItem *>{inner, c.addRectangle(Centre + QPointF(0, 1000))});
        items.insert(QStringLiteral("outer group"), outer);

        QList<QGraphicsItem *> asked;
        for (const QString &name : std::as_const(picked))
            asked.append(items.value(name));
        const QStringList errors = c.facade->markingErrors(asked);
        // QCOMPARE leaves the test on a mismatch, which keeps expected.at(i) below within range.
        QCOMPARE(errors.size(), expected.size());
        for (qsizetype i = 0; i < errors.size(); ++i)
            QVERIFY2(QRegularExpression(expected.at(i)).match(errors.at(i)).hasMatch(), qPrintable(errors.at(i)));
    }
};

VELTRANE_TEST(TestCodeMarkingErrors)
#include "tst_CodeMarkingErrors.moc"
