/*
 * Pins which codec and numeric code are chosen for a text and two font names, and how Vietnamese
 * letters turn into single SHX codes. Both checks are table driven: the slot ending in _data fills
 * the rows, and Qt Test then runs the slot of the same base name once per row, which fetches the
 * columns by name and type. Rows share no state, so they can be added or moved freely.
 */
#include "text/ShxCodec.h"

#include "TestWait.h"
#include <QTextCodec>

#include "TestRegistry.h"

class TestShxCodec : public QObject
{
    Q_OBJECT
private slots:
    void codecChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalFont");
        QTest::addColumn<QString>("bigFont");
        // The code alone doesn't settle the codec: 1 goes with windows-1251, ISO-8859-9 and
        // ISO-8859-7 below, so both results are compared.
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("ascii") << "abc" << "" << "" << 0 << QByteArray("GBK");
        QTest::newRow("chinese") << "中文 1" << "" << "" << 0 << QByteArray("GBK");
        QTest::newRow("cyrillic") << "Привет" << "" << "" << 1 << QByteArray("windows-1251");
        QTest::newRow("cyrillic with chinese") << "Привет中" << "" << "" << 0 << QByteArray("GBK");
        QTest::newRow("hangul") << "한국 1" << "" << "" << 2 << QByteArray("windows-949");
        QTest::newRow("latin-1") << "Müller" << "" << "" << 3 << QByteArray("ISO-8859-1");
        QTest::newRow("thai") << "ไทย" << "" << "" << 4 << QByteArray("TIS-620");
        QTest::newRow("arabic with ascii") << "abc مرحبا" << "" << "" << 5 << QByteArray("ISO-8859-6");
        // The same font name with the text "abc" gives 7 and UTF-16BE below, so this row shows
        // that empty text is decided before the font name counts.
        QTest::newRow("empty text first, even with a unicode- big font")
            << "" << "" << "unicode-big.shx" << 0 << QByteArray("GBK");
        QTest::newRow("traditional chinese big font") << "abc" << "" << "繁体中文.shx" << 0 << QByteArray("Big5");
        QTest::newRow("unicode- big font") << "abc" << "" << "unicode-big.shx" << 7 << QByteArray("UTF-16BE");
        QTest::newRow("turkish") << "abc" << "turkish.shx" << "" << 1 << QByteArray("ISO-8859-9");
        QTest::newRow("greek") << "abc" << "greek.shx" << "" << 1 << QByteArray("ISO-8859-7");
        QTest::newRow("vietnamese") << "abc" << "vietnam.shx" << "" << 6 << QByteArray("UTF-8");
        QTest::newRow("font names are case-sensitive") << "abc" << "Greek.shx" << "" << 0 << QByteArray("GBK");
        QTest::newRow("no script matches") << "abc ไทยمرحبا" << "" << "" << 0 << QByteArray("GBK");
    }

    void codecChoice()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalFont);
        QFETCH(QString, bigFont);
        QFETCH(int, code);
        QFETCH(QByteArray, codec);
        // Starts as null so that the check before name() proves the call filled it in.
        QTextCodec *chosen = nullptr;
        QCOMPARE(chooseShxCodec(text, chosen, normalFont, bigFont), code);
        QVERIFY(chosen);
        QCOMPARE(chosen->name(), codec);
    }

    void vietnameseMapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("capital A circumflex") << "Â" << QString(QChar(33));
        QTest::newRow("e circumflex") << "ê" << QString(QChar(42));
        QTest::newRow("unlisted stays") << "!" << "!";
        QTest::newRow("space stays") << " " << " ";
        QTest::newRow("listed twice keeps the first code") << "Ế" << QString(QChar(125));
        QTest::newRow("last code") << "ỵ" << QString(QChar(255));
        // Only the accented letter changes, to 144; V, i and t pass through with their own codes.
        QTest::newRow("word") << "Việt" << QString::fromLatin1("Vi") + QChar(144) + "t";
    }

    void vietnameseMapping()
    {
        QFETCH(QString, text);
        QFETCH(QString, mapped);
        QCOMPARE(mapVietnameseToShx(text), mapped);
    }
};

VELTRANE_TEST(TestShxCodec)
#include "tst_ShxCodec.moc"
