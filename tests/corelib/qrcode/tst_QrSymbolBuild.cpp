/*
 * Checks how QrSymbolBuild turns a code record into modules, and modules into drawing paths. The
 * first tests pass text or records to gs1Convert, gs1ZintInput and encode and compare strings,
 * symbol sizes and refusals. The later ones hand a QrModuleGrid to walk together with a style
 * number and measure the subpaths that come back. That grid comes from encode where a real symbol
 * is wanted, and from gridOf where a few chosen modules are enough. Each test builds its own grid
 * and settings, so none depends on another having run.
 */
#include "codes/QrSymbolBuild.h"

#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

namespace {
// Character 29 is the ASCII group separator, which GS1 uses to end a field of variable length.
const QString GS(QChar(29));

qrCodeParam record(int type, const QString &text, int version = 1, int level = 0)
{
    qrCodeParam p;
    p.type = type;
    p.text = text;
    p.version = version;
    p.level = level;
    return p;
}

QrModuleGrid gridOf(int columns, int rows, const QList<QPoint> &dark)
{
    // Modules are stored row by row, so the bit for (x, y) is y * columns + x: in a 21-wide grid,
    // (3, 2) is bit 45. Points must lie inside the grid. Bits not listed stay light, because
    // resize fills with false.
    QrModuleGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.dark.resize(qsizetype(columns) * rows);
    for (const QPoint &p : dark)
        grid.dark.setBit(qsizetype(p.y()) * columns + p.x());
    return grid;
}

QrSymbolBuild::WalkSettings style(int s, double size = 0)
{
    // A size of 0 makes walk work in module units, one unit per module; any other size is the
    // width and height of the whole symbol.
    QrSymbolBuild::WalkSettings w;
    w.style = s;
    w.width = size;
    w.height = size;
    return w;
}

int darkCount(const QrModuleGrid &grid)
{
    return int(grid.dark.count(true));
}
} // namespace

// Qt Test runs a slot once per row that its _data partner adds, and QFETCH finds the columns by
// name, so the names and types in both must match.
class TestQrSymbolBuild : public QObject
{
    Q_OBJECT

private slots:
    void gs1Conversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fixed-length AIs need no GS")
            << "(01)09501101530003(17)260101(10)AB12" << "01095011015300031726010110AB12";
        // Looking only at the first two digits of an AI would miss this case: 3103 gets a
        // separator after 000123 although its value has six digits.
        QTest::newRow("whole AI compared: 3103 is variable")
            << "(01)09501101530003(3103)000123(10)X" << QStringLiteral("01095011015300033103000123") + GS + "10X";
        QTest::newRow("trailing GS removed") << "(01)09501101530003(10)AB" << "010950110153000310AB";
        QTest::newRow("GS already present") << "0109501101530003" + GS + "10AB"
                                            << "0109501101530003" + GS + "10AB";
        // Text with neither brackets nor separators gets one GS, placed six characters from the
        // end, or at the very front when there are six characters or fewer.
        QTest::newRow("GS before the last six") << "ABCDEFGH123456" << "ABCDEFGH" + GS + "123456";
        QTest::newRow("exactly six") << "123456" << GS + "123456";
        QTest::newRow("shorter than six") << "1234" << GS + "1234";
    }
    void gs1Conversion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QrSymbolBuild::gs1Convert(text), expected);
    }

    void gs1GroupsForZint()
    {
        QCOMPARE(QrSymbolBuild::gs1ZintInput(QStringLiteral("(01)09501101530003(3103)000123(10)AB")),
                 QByteArray("[01]09501101530003[3103]000123[10]AB"));
        // Without brackets there are no groups to hand over, so the result is empty rather than a
        // guess at where the AIs begin.
        QVERIFY(QrSymbolBuild::gs1ZintInput(QStringLiteral("0109501101530003")).isEmpty());
        QVERIFY(QrSymbolBuild::gs1ZintInput(QStringLiteral("12")).isEmpty());
    }

    void symbolSizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("QR version 1") << 0 << "hello" << 1 << 21 << 21;
        // A QR side is 17 + 4 * version modules, so 29 means version 3. The requested version 1 is
        // a minimum that longer text may exceed.
        QTest::newRow("QR grows to version 3") << 0 << QString(40, QLatin1Char('q')) << 1 << 29 << 29;
        // M1 is the smallest Micro QR symbol and holds at most five digits, which this text just
        // fills.
        QTest::newRow("Micro QR M1, version ignored") << 2 << "12345" << 7 << 11 << 11;
        QTest::newRow("Data Matrix smallest square") << 1 << "hello" << 1 << 12 << 12;
        // For Data Matrix the version picks the shape: 1 gives a square here, 2 a rectangle that
        // is wider than high.
        QTest::newRow("Data Matrix first rectangle") << 1 << "12" << 2 << 18 << 8;
        QTest::newRow("unknown type: one light module") << 5 << "hello" << 1 << 1 << 1;
    }
    void symbolSizes()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(int, version);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const QrModuleGrid grid = QrSymbolBuild::encode(record(type, text, version));
        QVERIFY2(!grid.refused(), qPrintable(grid.error));
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.rows, rows);
        // Types 0 to 2 must draw something. A higher type is not refused but yields a single light
        // module, so its dark count is 0.
        QCOMPARE(darkCount(grid) == 0, type > 2);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<int>("level");
        QTest::newRow("QR beyond version 40") << 0 << QString(3000, QLatin1Char('x')) << false << 0;
        // M4 takes 35 digits at most, so 36 is the first length that fits no Micro QR symbol.
        QTest::newRow("Micro QR beyond M4") << 2 << QString(36, QLatin1Char('7')) << false << 0;
        QTest::newRow("QR level out of range") << 0 << "hello" << false << 9;
        // gs1Convert accepts both of these GS1 texts and adds a separator, yet encode must still
        // refuse them.
        QTest::newRow("GS1 without (01)") << 1 << "ABCDEFGH123456" << true << 0;
        QTest::newRow("GS1 shorter than six") << 1 << "1234" << true << 0;
        QTest::newRow("Data Matrix beyond 144x144") << 1 << QString(4000, QLatin1Char('x')) << false << 0;
    }
    void refusals()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, gs1);
        QFETCH(int, level);
        qrCodeParam p = record(type, text, 1, level);
        p.bGS1 = gs1;
        const QrModuleGrid grid = QrSymbolBuild::encode(p);
        QVERIFY(grid.refused());
        // A refused grid has no modules, so code that loops over its columns and rows does
        // nothing.
        QCOMPARE(grid.columns * grid.rows, 0);
    }

    // The traced outline covers exactly the wanted modules: dark ones, or in
    // reverse the light ones and a one-module border with the dark as holes.
    void outlineCoversWantedModules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reverse");
        QTest::newRow("QR") << 0 << false;
        QTest::newRow("QR reverse") << 0 << true;
        QTest::newRow("Data Matrix reverse") << 1 << true;
    }
    void outlineCoversWantedModules()
    {
        QFETCH(int, type);
        QFETCH(bool, reverse);
        const QrModuleGrid grid = QrSymbolBuild::encode(record(type, QStringLiteral("hello 2D")));
        QrSymbolBuild::WalkSettings w = style(1);
        w.reverse = reverse;
        QPainterPath outline = QrSymbolBuild::walk(grid, w);
        // With the odd-even rule an outline nested in another becomes a hole. Light modules
        // enclosed by dark ones depend on this to count as outside.
        outline.setFillRule(Qt::OddEvenFill);
        const int border = reverse ? 1 : 0;
        // The size is left at 0, so the outline is in module units. A 21-module QR spans 0 to 21,
        // and in reverse -1 to 22.
        QCOMPARE(outline.boundingRect(),
                 QRectF(-border, -border, grid.columns + 2 * border, grid.rows + 2 * border));
        for (int r = -border; r < grid.rows + border; ++r) {
            for (int c = -border; c < grid.columns + border; ++c) {
                // Probing the middle of a module keeps clear of its edges, where contains could go
                // either way.
                const bool inside = outline.contains(QPointF(c + 0.5, r + 0.5));
                // The loop also visits the border at -1 and at columns or rows, so isDark has to
                // answer false outside the grid; in reverse those modules then count as wanted.
                QVERIFY2(inside == (grid.isDark(c, r) != reverse), qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
            }
        }
    }

    void cornerTouchDropsTheCorner()
    {
        const QrModuleGrid grid = gridOf(2, 2, {{0, 0}, {1, 1}});
        QPainterPath outline = QrSymbolBuild::walk(grid, style(1));
        QVERIFY(!outline.isEmpty());
        // The two dark modules meet only at (1, 1). No subpath may have that point as a vertex,
        // while both module centres must still be covered.
        for (const QPolygonF &polygon : outline.toSubpathPolygons())
            QVERIFY(!polygon.contains(QPointF(1, 1)));
        outline.setFillRule(Qt::OddEvenFill);
        QVERIFY(outline.contains(QPointF(0.5, 0.5)));
        QVERIFY(outline.contains(QPointF(1.5, 1.5)));
        QVERIFY(!outline.contains(QPointF(1.5, 0.5)));
    }

    void dotsSitOnModuleMultiples()
    {
        const QrModuleGrid grid = QrSymbolBuild::encode(record(0, QStringLiteral("hello")));
        // The text "hello" gives a 21-module symbol, so one module is about 47.62 units wide.
        const double mw = 1000.0 / 21;
        const QList<QPolygonF> dots = QrSymbolBuild::walk(grid, style(3, 1000)).toSubpathPolygons();
        QCOMPARE(dots.size(), darkCount(grid));
        for (const QPolygonF &dot : dots) {
            const QRectF r = dot.boundingRect();
            QCOMPARE(r.size(), QSizeF(1, 1));
            // Each dot is a 1 x 1 square whose top left corner, not its centre, sits on the
            // module's corner: column 3 starts at about 142.86. Dividing by the module width must
            // therefore give a whole number.
            const double c = r.left() / mw;
            const double row = r.top() / mw;
            QVERIFY(std::abs(c - std::round(c)) < 1e-9 && std::abs(row - std::round(row)) < 1e-9);
            QVERIFY(grid.isDark(int(std::round(c)), int(std::round(row))));
        }
    }

    void insetClampsToHalfAModule()
    {
        const QrModuleGrid grid = gridOf(21, 21, {{3, 2}});
        QrSymbolBuild::WalkSettings w = style(6, 1000);
        w.indent = 30; // more than half of a 47.6-unit module
        const QList<QPolygonF> squares = QrSymbolBuild::walk(grid, w).toSubpathPolygons();
        QCOMPARE(squares.size(), 1);
        const double mw = 1000.0 / 21;
        // Half a module less 0.1 is the largest inset, about 23.71 here. The square keeps a side
        // of 47.62 - 2 * 23.71 = 0.2, where the full inset of 30 would turn it inside out.
        const double d = mw * 0.5 - 0.1;
        const QRectF r = squares.first().boundingRect();
        QVERIFY(std::abs(r.left() - (3 * mw + d)) < 1e-9);
        QVERIFY(std::abs(r.top() - (2 * mw + d)) < 1e-9);
        QVERIFY(std::abs(r.width() - 0.2) < 1e-9);
    }

    void hexagonRingsShrinkByTheLineDistance_data()
    {
        QTest::addColumn<float>("dist");
        QTest::addColumn<QList<double>>("widths");
        // Each ring is four line distances narrower than the one before, here 20. The next after
        // 7.6 would be negative, so the rings stop at three.
        QTest::newRow("dist 5") << 5.0f << QList<double>{47.6, 27.6, 7.6};
        // Rings that never shrink would never end.
        QTest::newRow("dist 0") << 0.0f << QList<double>{47.6};
    }
    void hexagonRingsShrinkByTheLineDistance()
    {
        QFETCH(float, dist);
        QFETCH(QList<double>, widths);
        QrSymbolBuild::WalkSettings w = style(2, 47.6);
        w.dist = dist;
        const QList<QPolygonF> rings = QrSymbolBuild::walk(gridOf(1, 1, {{0, 0}}), w).toSubpathPolygons();
        QCOMPARE(rings.size(), widths.size());
        for (qsizetype i = 0; i < rings.size(); ++i) {
            QVERIFY2(std::abs(rings.at(i).boundingRect().width() - widths.at(i)) < 1e-3, qPrintable(QString::number(i)));
            // The rings are centred on x = 0, not on the middle of the module at 23.8.
            QCOMPARE(rings.at(i).boundingRect().center().x(), 0.0);
        }
    }

    void columnHatchAlternatesDirection_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<bool>>("ascending");
        QTest::newRow("plain") << false << QList<bool>{true, false, true};
        // The border column -1 runs like an odd column.
        QTest::newRow("reverse") << true << QList<bool>{false, true, false, true, false};
    }
    void columnHatchAlternatesDirection()
    {
        QFETCH(bool, reverse);
        QFETCH(QList<bool>, ascending);
        // Dark every other row, so that in reverse each column has light runs.
        const QrModuleGrid grid = gridOf(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});
        // Rows 0 and 1 are dark and row 2 is light. At size 300 each module is 100 units wide.
        QrSymbolBuild::WalkSettings w = style(1, 300);
        w.columnHatch = true;
        w.reverse = reverse;
        w.dist = 8;
        QList<QrSymbolBuild::Column> columns;
        QrSymbolBuild::walk(grid, w, &columns);
        // In reverse the border adds a column on either side, -1 and 3, which makes five entries
        // instead of three.
        QCOMPARE(columns.size(), ascending.size());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QCOMPARE(columns.at(i).ascending, ascending.at(i));
            QVERIFY(!columns.at(i).paths.isEmpty());
        }
        if (!reverse) {
            // Two dark modules of a column merge, narrowed by a quarter line
            // distance on each side.
            QCOMPARE(columns.first().paths.size(), 1);
            // A quarter of the distance 8 is 2, so the 100-wide column runs from 2 to 98, and the
            // two merged rows give the height of 200.
            QCOMPARE(columns.first().paths.first().boundingRect(), QRectF(2, 0, 96, 200));
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
VELTRANE_TEST(TestQrSymbolBuild)
#include "tst_QrSymbolBuild.moc"
