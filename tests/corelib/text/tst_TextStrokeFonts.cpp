#include "ShxFixtures.h"
#include "TextTestSupport.h"

#include "text/StrokeJoiner.h"

#include <algorithm>
#include <set>

#include "TestRegistry.h"

using namespace TextTest;

namespace {

// An "H" of four strokes in a 3 x 4 cell (font units, above = 4): the left
// side drawn as two strokes that meet end to end (the pen leaves and comes
// back between them, or they would be one), a crossbar starting where they
// meet, and the right side. The pen ends up at (3, 0), so with no spacing
// the next letter starts on this one's right side.
const QByteArray LetterH("\x01\x24\x02\x20\x28\x01\x24\x02\x2C\x01\x30\x02\x2C\x01\x44\x02\x4C\x00", 18);

QByteArray hzkFile(int glyphBytes, const QByteArray &glyph)
{
    // "A" reads the glyph at index 65 + 155 in any HZK file.
    QByteArray file(221 * glyphBytes, '\0');
    file.replace(220 * glyphBytes, glyph.size(), glyph);
    return file;
}

QList<double> sortedLefts(const QList<QPolygonF> &polygons)
{
    std::set<double> lefts;
    for (const QPolygonF &p : polygons)
        lefts.insert(p.boundingRect().left());
    QList<double> result(lefts.begin(), lefts.end());
    const double first = result.isEmpty() ? 0.0 : result.first();
    for (double &x : result)
        x -= first;
    return result;
}

} // namespace

class TestTextStrokeFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_fonts.ready());
        QVERIFY(ShxFixtures::writeFile(m_fonts.shx(QStringLiteral("letters.shx")),
                                       ShxFixtures::unifont(4, 0, {{'H', LetterH}})));
    }

    void strokesJoinOnlyAtSharedEnds_data()
    {
        QTest::addColumn<QList<QPolygonF>>("strokes");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<QPolygonF>>("joined");
        const QPointF a(0, 0), b(1, 0), c(2, 0), d(2, 1), m(1, 1);
        QTest::newRow("last meets first") << QList<QPolygonF>{{a, b}, {b, c}} << QList<int>{2}
                                          << QList<QPolygonF>{{a, b, c}};
        QTest::newRow("first meets first") << QList<QPolygonF>{{b, c}, {b, a}} << QList<int>{2}
                                           << QList<QPolygonF>{{a, b, c}};
        QTest::newRow("last meets last") << QList<QPolygonF>{{a, b}, {c, b}} << QList<int>{2}
                                         << QList<QPolygonF>{{a, b, c}};
        QTest::newRow("chain of three") << QList<QPolygonF>{{a, b}, {c, d}, {b, c}} << QList<int>{3}
                                        << QList<QPolygonF>{{a, b, c, d}};
        QTest::newRow("touching a middle point") << QList<QPolygonF>{{a, b, c}, {b, m}} << QList<int>{2}
                                                 << QList<QPolygonF>{{a, b, c}, {b, m}};
        QTest::newRow("different characters") << QList<QPolygonF>{{a, b}, {b, c}} << QList<int>{1, 1}
                                              << QList<QPolygonF>{{a, b}, {b, c}};
        QTest::newRow("counts past the strokes") << QList<QPolygonF>{{a, b}, {b, c}} << QList<int>{0, 5}
                                                 << QList<QPolygonF>{{a, b, c}};
    }
    void strokesJoinOnlyAtSharedEnds()
    {
        QFETCH(QList<QPolygonF>, strokes);
        QFETCH(QList<int>, counts);
        QFETCH(QList<QPolygonF>, joined);
        StrokeJoiner::joinCharacterStrokes(strokes, counts);
        QCOMPARE(strokes, joined);
    }

    void shxLettersJoinWithinThemselves()
    {
        GraphicsTextItem item(shxText(QStringLiteral("HH")));
        // Four strokes per letter, the left side joined into one: three.
        // Across the letters the first letter's right side meets the second
        // letter's left side end to end, and must stay apart.
        QCOMPARE(item.polygons().size(), 6);
        QCOMPARE(item.polygons().at(0).size(), 3);
        QVERIFY(item.getCharPolygons().isEmpty());
        QVERIFY(item.getTextPolygons().isEmpty());
        QVERIFY(!item.fillParam1.enableFill);
        QVERIFY(item.fillParam1.enableOutline);
        QVERIFY(!item.bakedPath.isEmpty());
        QVERIFY(near(item.width, 600) && near(item.height, 400));
    }

    void shxLinesLieOneLineApart()
    {
        s_textParam param = shxText(QStringLiteral("H\nH"));
        param.row_margin = 50;
        GraphicsTextItem item(param);
        QCOMPARE(item.polygons().size(), 6);
        const QRectF first = bounds(item.polygons().mid(0, 3));
        const QRectF second = bounds(item.polygons().mid(3, 3));
        // Below after the flip to the canvas frame, by H + spacing.
        QVERIFY2(near(second.top() - first.top(), 450), qPrintable(QString::number(second.top() - first.top())));
        QVERIFY(near(second.left(), first.left()));
    }

    void shxArcCentresEachCharacterOnItsStrokes_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reversed") << true;
    }
    void shxArcCentresEachCharacterOnItsStrokes()
    {
        QFETCH(bool, reverse);
        s_textParam param = shxText(QStringLiteral("HHHH"));
        param.arcenable = true;
        param.arcreverse = reverse;
        param.arcrange = 360;
        param.arcradius = 1000;
        GraphicsTextItem item(param);
        // Not joined on an arc: four strokes per letter.
        QCOMPARE(item.polygons().size(), 16);
        const double k = reverse ? 1.0 : -1.0;
        const auto arcPoint = [&](int m) {
            const double theta = m * M_PI / 2;
            // The layout's y-up point, flipped into the canvas frame.
            return QPointF(1000 - 1000 * std::cos(theta), 1000 * std::sin(theta) * k);
        };
        const QPointF origin = bounds(item.polygons().mid(0, 4)).center();
        for (int m = 1; m < 4; ++m) {
            const QPointF got = bounds(item.polygons().mid(4 * m, 4)).center() - origin;
            const QPointF expected = arcPoint(m) - arcPoint(0);
            QVERIFY2(near(got.x(), expected.x(), 0.01) && near(got.y(), expected.y(), 0.01),
                     qPrintable(QStringLiteral("%1: (%2, %3) vs (%4, %5)")
                                    .arg(m).arg(got.x()).arg(got.y()).arg(expected.x()).arg(expected.y())));
        }
    }

    void missingShxFontEmptiesTheShownOutline()
    {
        GraphicsTextItem item(shxText(QStringLiteral("HH")));
        QVERIFY(!item.bakedPath.isEmpty());
        item.getTextParam()->fontpath = m_fonts.shx(QStringLiteral("missing.shx"));
        item.rebuild();
        QVERIFY(item.polygons().isEmpty());
        QVERIFY(item.fillPoints.isEmpty());
        QVERIFY(item.bakedPath.isEmpty());
        QVERIFY(item.displayPath.isEmpty());
        QVERIFY(item.rect().isEmpty());
    }

    void dotMatrixPlacesCharactersOnWholeUnits()
    {
        // Row 0 of "A": dots in columns 0 and 3, a glyph 64 units wide.
        QByteArray glyph(32, '\0');
        glyph[0] = char(0x90);
        const QString font = writeDotFont(QStringLiteral("HZK16"), hzkFile(32, glyph));
        s_textParam param = dotText(font, QStringLiteral("AA"));
        param.col_margin = 10.5;
        GraphicsTextItem item(param);
        QCOMPARE(item.polygons().size(), 4);
        // The second letter starts int(64 + 10.5) = 74 after the first.
        QCOMPARE(sortedLefts(item.polygons()), (QList<double>{0, 60, 74, 134}));
        QVERIFY(item.getCharPolygons().isEmpty());
    }

    void dotMatrixFontKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("HZK24 draws its rows") << QStringLiteral("HZK24") << 3 << QSizeF(44, 4);
        QTest::newRow("HZK24K turns rows into columns") << QStringLiteral("HZK24K") << 3 << QSizeF(4, 44);
        QTest::newRow("ASC with a cell") << QStringLiteral("ASC8_16") << 1 << QSizeF(4, 4);
        QTest::newRow("ASC without a cell") << QStringLiteral("ASC8x16") << 0 << QSizeF();
        QTest::newRow("ASC with one number") << QStringLiteral("ASC16") << 0 << QSizeF();
        QTest::newRow("57DOT draws nothing") << QStringLiteral("57DOT") << 0 << QSizeF();
    }
    void dotMatrixFontKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, dots);
        QFETCH(QSizeF, size);
        // A row of three dots for the HZK24 kinds; one dot in ASC 8 x 16,
        // where "A" is glyph 33 of 16 bytes.
        QByteArray file;
        if (name.startsWith(QLatin1String("HZK"))) {
            QByteArray glyph(72, '\0');
            glyph[0] = char(0xE0);
            file = hzkFile(72, glyph);
        } else {
            file = QByteArray(34 * 16, '\0');
            file[33 * 16] = char(0x80);
        }
        GraphicsTextItem item(dotText(writeDotFont(name, file), QStringLiteral("A")));
        QCOMPARE(item.polygons().size(), dots);
        if (dots == 0) {
            QVERIFY(item.bakedPath.isEmpty());
            return;
        }
        QCOMPARE(bounds(item.polygons()).size(), size);
    }

private:
    s_textParam shxText(const QString &text)
    {
        s_textParam param;
        param.type = 0;
        param.text = text;
        param.size = 400;
        param.fontpath = m_fonts.shx(QStringLiteral("letters.shx"));
        return param;
    }

    s_textParam dotText(const QString &font, const QString &text)
    {
        s_textParam param;
        param.type = 2;
        param.text = text;
        param.fontpath = font;
        return param;
    }

    QString writeDotFont(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_fonts.dir.filePath(QStringLiteral("dots/") + name);
        QDir(m_fonts.dir.path()).mkpath(QStringLiteral("dots"));
        return ShxFixtures::writeFile(path, bytes) ? path : QString();
    }

    FontsRoot m_fonts;
};

VELTRANE_TEST(TestTextStrokeFonts)
#include "tst_TextStrokeFonts.moc"
