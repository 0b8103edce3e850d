/*
 * Checks how a colour is matched to an entry of a colour library, a map from index to colourParam.
 * The data rows pair a library with a main colour; the test body matches them to an entry, looks
 * that entry up again and compares the result with the direct index match, so the two ways must
 * agree. A second test fixes which fields take part in the lookup.
 */
#include "MarkColours/ColourMatching.h"

#include "TestWait.h"

#include "TestRegistry.h"

Q_DECLARE_METATYPE(colourParam)

using Library = QMap<int, colourParam>;

using namespace ColourMatching;

namespace {

colourParam entry(const QString &name, const QColor &colour, double speed = 1000)
{
    colourParam e;
    e.name = name;
    e.color = colour;
    e.mark.SPEED = speed;
    return e;
}

} // namespace

class tst_ColourMatching : public QObject
{
    Q_OBJECT
private slots:
    void closestEntry_data()
    {
        QTest::addColumn<Library>("library");
        QTest::addColumn<QColor>("main");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // The keys have gaps, so a result that gave the position in the map instead of the key
        // would fail: blue comes third but must give 7.
        const QMap<int, colourParam> rgb{{2, entry("red", QColor(220, 0, 0))},
                                         {5, entry("green", QColor(0, 200, 0))},
                                         {7, entry("blue", QColor(0, 0, 210))}};
        QTest::newRow("nearest red") << rgb << QColor(200, 10, 10) << "red" << 2;
        QTest::newRow("nearest blue") << rgb << QColor(10, 10, 180) << "blue" << 7;
        // Every entry is 999 away from yellow; the first of equal wins.
        QTest::newRow("hue-gated, first wins") << rgb << QColor(255, 255, 0) << "red" << 2;
        QTest::newRow("empty library") << Library{} << QColor(1, 2, 3) << "未知颜色" << -1;
        QTest::newRow("invalid main colour") << rgb << QColor() << "未知颜色" << -1;
        const QMap<int, colourParam> uncoloured{{4, entry("a", QColor())}, {9, entry("b", QColor())}};
        QTest::newRow("no coloured entry: lowest index") << uncoloured << QColor(1, 2, 3) << "a" << 4;
        // QMap walks its keys in ascending order, so entry 1 is met before entry 3 although it is
        // listed second here.
        const QMap<int, colourParam> twins{{3, entry("second", QColor(0, 0, 200))},
                                           {1, entry("first", QColor(0, 0, 200), 500)}};
        QTest::newRow("tie: lower index") << twins << QColor(0, 0, 200) << "first" << 1;
        const QMap<int, colourParam> mixed{{0, entry("none", QColor())}, {6, entry("grey", QColor(128, 128, 128))}};
        QTest::newRow("uncoloured entries never win") << mixed << QColor(255, 0, 0) << "grey" << 6;
    }
    void closestEntry()
    {
        QFETCH(Library, library);
        QFETCH(QColor, main);
        QFETCH(QString, name);
        QFETCH(int, index);
        const colourParam found = matchClosestPresetColor(library, main);
        QCOMPARE(found.name, name);
        // On a miss the returned entry is named 未知颜色, which no library here contains, so looking
        // it up gives -1, the same as matchIndex.
        QCOMPARE(findColourIndex(library, found), index);
        QCOMPARE(matchIndex(library, main), index);
    }

    void findColourIndexComparesNameColourSpeedAndFillType()
    {
        // The three entries share name and colour: key 0 has speed 1000, key 3 speed 20, key 5
        // speed 20 and fill type 2. Were the fill type ignored, the lookup with type 2 would stop
        // at 3 instead of reaching 5.
        QMap<int, colourParam> library{{0, entry("x", Qt::red)}, {3, entry("x", Qt::red, 20)}};
        library[5] = entry("x", Qt::red, 20);
        library[5].fill.type = 2;
        QCOMPARE(findColourIndex(library, entry("x", Qt::red, 20)), 3);
        colourParam withFill = entry("x", Qt::red, 20);
        withFill.fill.type = 2;
        QCOMPARE(findColourIndex(library, withFill), 5);
        // Other fields are not compared.
        colourParam otherPower = entry("x", Qt::red);
        otherPower.mark.POWER_MIN = 3;
        QCOMPARE(findColourIndex(library, otherPower), 0);
        QCOMPARE(findColourIndex(library, entry("y", Qt::red)), -1);
        QCOMPARE(findColourIndex(library, entry("x", Qt::blue)), -1);
    }
};

VELTRANE_TEST(tst_ColourMatching)
#include "tst_ColourMatching.moc"
