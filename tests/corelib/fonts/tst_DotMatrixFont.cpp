/*
 * Checks that DotMatrixFont finds a character's bytes in a font file and turns set bits into dots.
 * The tests write their own files, mostly zeros with one glyph filled in, so dots appear only if
 * the right offset is read. Calls follow a fixed order: size and character first, then the file,
 * then loadGlyph, and after that the drawing and measuring calls. Dots are 20 units apart, which
 * is where the expected coordinates come from.
 */
#include "text/DotMatrixFont.h"

#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Top-left corners of the dots of a glyph path, in drawing order.
QList<QPoint> dots(const QPainterPath &path)
{
    // Each dot is a subpath of its own, so its moveTo gives one corner and the lines after it are
    // skipped.
    QList<QPoint> corners;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            corners.append(QPointF(e.x, e.y).toPoint());
    }
    return corners;
}

// A zero-filled font file of the given size with one glyph's bytes set.
QString writeFont(const QTemporaryDir &dir, const QString &name, qint64 fileSize,
                  qint64 offset, const QByteArray &glyph)
{
    QByteArray bytes(fileSize, '\0');
    // Replaces as many bytes as it puts in, so the file keeps its size; offset plus glyph must lie
    // within it.
    bytes.replace(offset, glyph.size(), glyph);
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed or short write gives an empty path. On success the QFile is closed as the function
    // returns, so the data is on disk before a font opens it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestDotMatrixFont : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the other tests if it fails, so they can rely on the
    // folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each glyph has its first row all set, so a wrong offset draws nothing.
    void hzkGlyphIsReadAtItsIndex_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("character");
        QTest::addColumn<qint64>("index");
        // The GBK code is D6 D0: row 0xD6 - 0xA1 = 53 of 94 characters, column 0xD0 - 0xA1 = 47.
        QTest::newRow("HZK16 zhong") << 16 << QStringLiteral("中") << qint64(53 * 94 + 47);
        // This file starts at row 0xB0 instead of 0xA1: (0xD6 - 0xB0) * 94 + 47 = 3619.
        QTest::newRow("HZK24 zhong") << 24 << QStringLiteral("中") << qint64(3619);
        // A plain A is looked up as its full-width form, GBK A3 C1: 2 * 94 + 32 = 220.
        QTest::newRow("HZK16 ascii A, full-width row") << 16 << QStringLiteral("A") << qint64(220);
    }

    void hzkGlyphIsReadAtItsIndex()
    {
        QFETCH(int, size);
        QFETCH(QString, character);
        QFETCH(qint64, index);
        // One bit per dot: 32 bytes for size 16, 72 for size 24.
        const int glyphSize = size * size / 8;
        // The file goes one glyph beyond the wanted one, so reading one too far would still
        // succeed but draw nothing.
        const QString path = writeFont(m_dir, QStringLiteral("HZK%1").arg(size),
                                       (index + 2) * glyphSize, index * glyphSize,
                                       QByteArray(size / 8, char(0xFF)));
        DotMatrixFont font;
        font.initForSize(size, character);
        font.setFontFile(path);
        font.loadGlyph();
        QCOMPARE(font.glyphSize(), glyphSize);
        const QList<QPoint> corners = dots(font.drawRows(100));
        QCOMPARE(corners.size(), size);
        QCOMPARE(corners.first(), QPoint(100, 0));
        // The argument of drawRows shifts the dots to the right; for size 16 the last one is at
        // 100 + 20 * 15 = 400.
        QCOMPARE(corners.last(), QPoint(100 + 20 * (size - 1), 0));
        QCOMPARE(font.leftEdge(), 140);
    }

    void size12RowsDrawTwelveBitsOfTwoBytes()
    {
        // Row 1 (bytes 2 and 3) fully set: only its first 12 bits are dots.
        const qint64 index = 53 * 94 + 47;
        // Twelve rows of two bytes each; the last four bits of a row are padding.
        QByteArray glyph(24, '\0');
        glyph[2] = char(0xFF);
        glyph[3] = char(0xFF);
        DotMatrixFont font;
        font.initForSize(12, QStringLiteral("中"));
        font.setFontFile(writeFont(m_dir, QStringLiteral("HZK12"), (index + 1) * 24, index * 24, glyph));
        font.loadGlyph();
        const QList<QPoint> corners = dots(font.drawRows(0));
        QCOMPARE(corners.size(), 12);
        QCOMPARE(corners.first(), QPoint(0, 20));
        // The twelfth dot is at 11 * 20 = 220. The four padding bits are set too, and would add
        // dots up to 300 if they were drawn.
        QCOMPARE(corners.last(), QPoint(220, 20));
    }

    void ascGlyphIsReadAtItsOffset()
    {
        // 8 x 16 cell stored column by column: byte j is column j.
        QByteArray glyph(16, '\0');
        glyph[0] = char(0x80); // column 0, top dot
        glyph[15] = char(0x01); // column 15, bottom dot
        DotMatrixFont font(8, 16, QStringLiteral("A"));
        // Cells start at the space and take 16 bytes, so A is at (65 - 32) * 16 = 528.
        font.setFontFile(writeFont(m_dir, QStringLiteral("ASC8x16"), 1024, 528, glyph));
        font.loadGlyph();
        QCOMPARE(font.glyphBytes(), glyph);
        // Column j is drawn at 20 * (16 + j), and the highest bit of a byte is its top dot: byte 0
        // gives (320, 0), byte 15 gives (620, 140).
        QCOMPARE(dots(font.drawGlyph(0)), (QList<QPoint>{{20 * 16, 0}, {20 * 31, 20 * 7}}));
    }

    void charactersWithoutGlyphDrawNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("character");
        // GBK A1 A2 lies before the first row of a file without symbol rows.
        QTest::newRow("before the first row of HZK24") << "HZK24" << 24 << QStringLiteral("、");
        // 4096 bytes hold 128 glyphs of 32 bytes, far short of index 5029.
        QTest::newRow("past the end of a short file") << "HZK16" << 16 << QStringLiteral("中");
        // Tab is 9, below the space at which the file starts, so its offset would be negative.
        QTest::newRow("ASC control character") << "ASC8x16" << 0 << QStringLiteral("\t");
        QTest::newRow("ASC non-ascii byte") << "ASC8x16" << 0 << QStringLiteral("中");
        QTest::newRow("57DOT") << "57DOT" << 0 << QStringLiteral("A");
    }

    void charactersWithoutGlyphDrawNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, character);
        // Every byte set: whatever is read would draw dots.
        const QString path = writeFont(m_dir, name, 4096, 0, QByteArray(4096, char(0xFF)));
        DotMatrixFont font(8, 16, character);
        // Size 0 in a row keeps the 8 x 16 cell given to the constructor.
        if (size > 0)
            font.initForSize(size, character);
        font.setFontFile(path);
        font.loadGlyph();
        QVERIFY(font.glyphBytes().isEmpty());
        QVERIFY(font.drawRows(0).isEmpty());
        QVERIFY(font.drawGlyph(0).isEmpty());
    }

    void advanceOfSingleAndDoubleByteCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("expected");
        QTest::newRow("one GBK byte: a third") << QStringLiteral("A") << 160;
        QTest::newRow("two GBK bytes") << QStringLiteral("中") << 480;
    }

    void advanceOfSingleAndDoubleByteCharacters()
    {
        QFETCH(QString, character);
        QFETCH(int, expected);
        DotMatrixFont font;
        font.initForSize(24, character);
        // No test writes this file: the advance has to come from the size and the character's byte
        // count, not from a loaded glyph.
        font.setFontFile(m_dir.filePath(QStringLiteral("HZK24-missing")));
        font.loadGlyph();
        int advance = 0;
        int height = 0;
        font.advance(advance, height);
        // Size 24 at 20 units a dot is 480, and a third of that is 160; the height is 480 for
        // both.
        QCOMPARE(advance, expected);
        QCOMPARE(height, 480);
    }

private:
    // Shared by all tests and deleted with the object. A test that uses a name again overwrites
    // the earlier file.
    QTemporaryDir m_dir;
};

VELTRANE_TEST(TestDotMatrixFont)
#include "tst_DotMatrixFont.moc"
