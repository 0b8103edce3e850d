/*
 * Checks the material test preview from two sides: the numbers MatrixPreviewLayout computes, and
 * the graphics items MarerialCutPreviewWindow builds from the same settings. A typical test fills
 * a MaterialPreviewSettings, passes it to updatePreview and then measures the resulting items
 * through the facade, which reports millimetres that the helpers turn into scene units. Expected
 * positions rest on a scene whose middle is (25000, 25000), with y growing downwards and cell 0 at
 * the bottom left. Several tests also write process-wide state, such as the reversal switch and
 * the device maps, so they depend on the fixture being reset before they run.
 */
#include "MaterialTestFixture.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MatrixPreviewLayout.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include "TestWait.h"
#include <QWheelEvent>

#include "TestRegistry.h"

namespace {

// Gives a plain speed-against-power matrix. The titles are more than captions: the tests below
// show that the title text decides which parameter an axis varies, how its labels are formatted
// and which parameter lines are dropped, so changing a string here changes the expected results.
// Rows, columns, cell size and the show flags stay at their defaults unless a test sets them.
MaterialPreviewSettings speedByPower()
{
    MaterialPreviewSettings s;
    s.vTitle = QStringLiteral("速度 (毫米/秒)");
    s.vMin = 600;
    s.vMax = 3000;
    s.hTitle = QStringLiteral("功率 (%)");
    s.hMin = 10;
    s.hMax = 100;
    return s;
}

Quarvel *previewFacade()
{
    return MaterialTestFixture::instance().exchange.quarvel;
}

// The outline's size in scene units, as the facade reports it in mm.
QSizeF outlineSize(QGraphicsItem *item)
{
    const s_itemPropety p = previewFacade()->getItemPropety(item);
    // 50 scene units make a millimetre, so a 5 mm cell measures 250.
    return {p.width * 50, p.height * 50};
}

// Treats pos() as the centre of the outline and builds the rectangle round it. pos() is relative
// to a parent item, so the result is in scene coordinates only for items without one.
QRectF outlineRect(QGraphicsItem *item)
{
    const QSizeF size = outlineSize(item);
    return {item->pos().x() - size.width() / 2, item->pos().y() - size.height() / 2, size.width(), size.height()};
}

// Layers come back as strings, so the tests compare with "260" and not with a number.
QString layerOf(QGraphicsItem *item)
{
    return previewFacade()->getItemPropety(item).layer;
}

// Share of dark and light pixels of a picture.
struct Tones
{
    double dark = 0;
    double light = 0;
};

// Counts pixels by grey value and divides by the area. Greys from 80 to 175, such as smoothed
// edges, fall in neither group, so the two shares need not add up to 1. For an empty image the
// division gives NaN, which fails the greater-than checks in pictures().
Tones tonesOf(const QImage &image)
{
    qint64 dark = 0;
    qint64 light = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // The comparison adds 1 when true and 0 when false.
            dark += grey < 80;
            light += grey > 175;
        }
    }
    // One factor is made a double first, so the product is not computed in int.
    const double all = double(image.width()) * image.height();
    return {dark / all, light / all};
}

} // namespace

// The preview window: where it puts the cells, labels, titles and border,
// and how it shows them.
class TestPreviewWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row. Rows
    // therefore start without the switches and device entries that an earlier row set, which
    // fieldSquare() and reversedScheme() count on.
    void init() { MaterialTestFixture::instance().reset(); }

    // Cells are numbered along a row from the left, starting with the bottom row: index = row *
    // columns + column.
    void cellCentres_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPointF>("centre");
        // 10 x 10 of 5 mm with 1.5 mm gaps: a 63.5 mm grid, 3175 units.
        QTest::newRow("bottom left") << 10 << 10 << 5.0 << 5.0 << 0 << QPointF(23537.5, 26462.5);
        // Nine columns on from cell 0 at a pitch of 6.5 mm, or 325 units: 23537.5 + 9 * 325 =
        // 26462.5.
        QTest::newRow("bottom right") << 10 << 10 << 5.0 << 5.0 << 9 << QPointF(26462.5, 26462.5);
        // Index 10 starts the second row from the bottom, one pitch higher, and higher means a
        // smaller y: 26462.5 - 325 = 26137.5.
        QTest::newRow("second row") << 10 << 10 << 5.0 << 5.0 << 10 << QPointF(23537.5, 26137.5);
        QTest::newRow("top right") << 10 << 10 << 5.0 << 5.0 << 99 << QPointF(26462.5, 23537.5);
        // With one row and one column no gap counts, so the cell sits on the middle of the scene
        // whatever its proportions.
        QTest::newRow("single cell centred") << 1 << 1 << 30.0 << 10.0 << 0 << QPointF(25000, 25000);
        // 3 x 2 of 10 by 4 mm: grid 21.5 by 15 mm.
        QTest::newRow("wide cells, last") << 3 << 2 << 10.0 << 4.0 << 5 << QPointF(25287.5, 24725);
    }

    void cellCentres()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, cell);
        QFETCH(QPointF, centre);
        MaterialPreviewSettings s = speedByPower();
        s.rows = rows;
        s.columns = columns;
        s.cellWidth = width;
        s.cellHeight = height;
        // The layout is checked by itself before the window, so a failure here points to the
        // arithmetic and a later one to the building of the items.
        QCOMPARE(MatrixPreviewLayout(s).cellCentre(cell), centre);

        MarerialCutPreviewWindow window;
        window.updatePreview(s);
        // Has to pass before at(cell) is used, because QCOMPARE leaves the function on failure and
        // at() needs a valid index.
        QCOMPARE(window.cellItems().size(), rows * columns);
        QCOMPARE(window.cellItems().at(cell)->pos(), centre);
        QCOMPARE(outlineSize(window.cellItems().at(cell)), QSizeF(width * 50, height * 50));
    }

    // The rows follow 32 points per millimetre, held between 40 and 800: 5 mm gives 160, while 1
    // mm would give 32 and is raised to 40, and 30 mm would give 960 and is cut to 800.
    void fontSizes_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("points");
        QTest::newRow("1 mm, the floor") << 1.0 << 40;
        QTest::newRow("1.25 mm exactly 40") << 1.25 << 40;
        QTest::newRow("5 mm") << 5.0 << 160;
        // 5.015625 is 5 + 1/64, which a double holds exactly, so the product is exactly 160.5 and
        // the row really tests the rounding of a half.
        QTest::newRow("half rounds up") << 5.015625 << 161;
        QTest::newRow("25 mm exactly 800") << 25.0 << 800;
        QTest::newRow("30 mm, capped") << 30.0 << 800;
    }

    void fontSizes()
    {
        QFETCH(double, mm);
        QFETCH(int, points);
        QCOMPARE(MatrixPreviewLayout::fontSizeFor(mm), points);
    }

    // A parameter that an axis varies gets no line, since it has no single value for the whole
    // matrix. The others keep a fixed order: passes, power, speed, frequency, pulse.
    void parameterLines_data()
    {
        QTest::addColumn<QString>("vTitle");
        QTest::addColumn<QString>("hTitle");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("speed and power on the axes")
            << "速度 (毫米/秒)" << "功率 (%)" << 2
            << QStringList{"Passes: 2", "Frequency: 30 kHz", "Pulse: 200 ns"};
        QTest::newRow("no passes line for 0") << "速度 (毫米/秒)" << "功率 (%)" << 0
                                              << QStringList{"Frequency: 30 kHz", "Pulse: 200 ns"};
        // Passes is 1 here, yet it has no line because it is on the horizontal axis. Power and
        // speed are on neither axis, so both appear, the speed with grouped thousands.
        QTest::newRow("interval and passes on the axes")
            << "间隔 (毫米)" << "通过次数" << 1
            << QStringList{"Power: 30%", "Speed: 1,000 毫米/秒", "Frequency: 30 kHz", "Pulse: 200 ns"};
        QTest::newRow("frequency and pulse on the axes") << "频率 (kHz)" << "Q脉冲宽度 (ns)" << 1
                                                         << QStringList{"Passes: 1", "Power: 30%",
                                                                        "Speed: 1,000 毫米/秒"};
    }

    void parameterLines()
    {
        QFETCH(QString, vTitle);
        QFETCH(QString, hTitle);
        QFETCH(int, passes);
        QFETCH(QStringList, lines);
        MaterialPreviewSettings s;
        s.vTitle = vTitle;
        s.hTitle = hTitle;
        s.passes = passes;
        s.power = 30;
        s.speed = 1000;
        s.frequency = 30;
        s.pulse = 200;
        QCOMPARE(MatrixPreviewLayout(s).parameterLines(), lines);
    }

    // Ten labels spread evenly from minimum to maximum, so the step is (maximum - minimum) / 9.
    // For speed from 600 to 3000 that is 266.67, giving 600, 867, 1,133 and so on, each rounded
    // from the unrounded value and not from the label before it.
    void axisLabels_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QStringList>("labels");
        // Each label reads as the value its cells are marked with: as many
        // digits as the ends are given with, at least the usual ones.
        QTest::newRow("power") << "功率 (%)" << 10.0 << 100.0
                               << QStringList{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
        QTest::newRow("interval") << "间隔 (毫米)" << 0.01 << 0.1
                                  << QStringList{"0.010", "0.020", "0.030", "0.040", "0.050",
                                                 "0.060", "0.070", "0.080", "0.090", "0.100"};
        QTest::newRow("speed groups thousands") << "速度 (毫米/秒)" << 600.0 << 3000.0
                                                << QStringList{"600", "867", "1,133", "1,400", "1,667",
                                                               "1,933", "2,200", "2,467", "2,733", "3,000"};
        // Whole numbers are usual for speed, but ends given in hundredths bring two decimals to
        // the labels in between as well: 100.25 + 11.11 reads 111.36.
        QTest::newRow("speed given in hundredths")
            << "速度 (毫米/秒)" << 100.25 << 200.25
            << QStringList{"100.25", "111.36", "122.47", "133.58", "144.69",
                           "155.81", "166.92", "178.03", "189.14", "200.25"};
        // The step is 0.5, so every second value is a half. 2.5 must read 3 and 4.5 must read 5;
        // rounding halves to even would give 2 and 4.
        QTest::newRow("passes, halves away from zero") << "通过次数" << 1.0 << 5.5
                                                       << QStringList{"1", "2", "2", "3", "3", "4", "4", "5", "5", "6"};
        // The step is 0.111, so the sixth value is 1.556 and reads 1.6; no label reads 1.5.
        QTest::newRow("unknown title, one decimal") << "x" << 1.0 << 2.0
                                                    << QStringList{"1.0", "1.1", "1.2", "1.3", "1.4",
                                                                   "1.6", "1.7", "1.8", "1.9", "2.0"};
    }

    // The same values label the columns left to right and the rows bottom
    // to top.
    void axisLabels()
    {
        QFETCH(QString, title);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QStringList, labels);
        MaterialPreviewSettings s;
        // Both axes get the same title and range so that one list of labels serves for both. Rows
        // and columns are left at their defaults, which have to be ten each for the lists to fit.
        s.hTitle = s.vTitle = title;
        s.hMin = s.vMin = minimum;
        s.hMax = s.vMax = maximum;
        const MatrixPreviewLayout layout(s);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(layout.columnLabel(i), labels[i]);
            // rowLabel() counts from the top, unlike the cell indexes: row label 0 carries the
            // maximum and row label 9 the minimum.
            QCOMPARE(layout.rowLabel(9 - i), labels[i]);
        }
    }

    // In a 2 x 2 grid cell 0 is bottom left, 1 bottom right and 3 top right. Cells 0 and 1 differ
    // only in column, 1 and 3 only in row, so the three spacings show which axis supplied the
    // value.
    void intervalSpacing_data()
    {
        QTest::addColumn<QString>("vTitle");
        QTest::addColumn<QString>("hTitle");
        QTest::addColumn<bool>("fillCells");
        QTest::addColumn<QList<double>>("spacings"); // cells 0, 1, 3 of a 2 x 2 grid; -1 no fill
        QTest::newRow("rows vary the spacing") << "间隔 (毫米)" << "功率 (%)" << true
                                               << QList<double>{0.01, 0.01, 0.1};
        QTest::newRow("columns vary the spacing") << "功率 (%)" << "间隔 (毫米)" << true
                                                  << QList<double>{0.02, 0.2, 0.2};
        // The columns would give 0.02 and 0.2; the expected 0.01 and 0.1 come from the vertical
        // range alone.
        QTest::newRow("both: the row decides") << "间隔 (毫米)" << "间隔 (毫米)" << true
                                               << QList<double>{0.01, 0.01, 0.1};
        QTest::newRow("no axis: the fill's own") << "速度 (毫米/秒)" << "功率 (%)" << true
                                                 << QList<double>{0.05, 0.05, 0.05};
        QTest::newRow("line mode: no fill") << "间隔 (毫米)" << "功率 (%)" << false << QList<double>{-1, -1, -1};
    }

    void intervalSpacing()
    {
        QFETCH(QString, vTitle);
        QFETCH(QString, hTitle);
        QFETCH(bool, fillCells);
        QFETCH(QList<double>, spacings);
        MaterialPreviewSettings s;
        s.rows = s.columns = 2;
        s.vTitle = vTitle;
        s.vMin = 0.01;
        s.vMax = 0.1;
        s.hTitle = hTitle;
        s.hMin = 0.02;
        s.hMax = 0.2;
        s.fillCells = fillCells;
        CuttingFillSettings fill;
        // Differs from every end of the two axis ranges, so a cell that shows 0.05 can only have
        // taken the fill's own spacing.
        fill.spacing = 0.05;
        fill.angle = 45;
        fill.indentation = 0.1;
        fill.fillMode = 2;
        MarerialCutPreviewWindow window;
        // Given to the window before updatePreview(), so the settings are there when the cells are
        // built.
        window.setCellFillSettings(fill);
        window.updatePreview(s);
        const int cells[] = {0, 1, 3};
        for (int i = 0; i < 3; ++i) {
            // value(0) returns a default-constructed fillParam if there is no entry, so a cell
            // without fill data does not stop the test with an out-of-range access.
            const fillParam first = previewFacade()->getFillParam(window.cellItems().at(cells[i])).value(0);
            if (spacings[i] < 0) {
                QVERIFY(!first.enableFill);
                continue;
            }
            // Spacing is given in millimetres but kept on the item in scene units: 0.1 mm becomes
            // 5. A small tolerance absorbs the floating-point error of the interpolation and
            // scaling.
            QVERIFY2(qAbs(first.dist - spacings[i] * 50) < 1e-4, qPrintable(QString::number(first.dist)));
            QVERIFY(first.enableFill);
            QVERIFY(first.enableOutline);
            QCOMPARE(first.angle, 45.0);
            // The indentation is scaled like the spacing, 0.1 mm to 5 units, while the angle and
            // the fill mode pass through unchanged.
            QCOMPARE(first.indent, 5.0);
            QCOMPARE(first.index, 2);
        }
    }

    // Column labels, horizontal title, row labels, vertical title, lines,
    // headline: in that order, each anchored as the layout says.
    void textItemsInOrderAndAnchored()
    {
        MaterialPreviewSettings s = speedByPower();
        s.rows = 3;
        s.columns = 4;
        s.showText = true;
        s.headline = QStringLiteral("Oak 3 mm");
        MarerialCutPreviewWindow window;
        window.updatePreview(s);
        const MatrixPreviewLayout layout(s);
        const QList<QGraphicsItem *> texts = window.textItems();
        const int lines = layout.parameterLines().size();
        QCOMPARE(lines, 3);
        // With 4 columns, 3 rows and 3 parameter lines this is 13 items: 0 to 3 column labels, 4
        // horizontal title, 5 to 7 row labels, 8 vertical title, 9 to 11 lines, 12 headline. The
        // fixed indexes below rely on this count and order.
        QCOMPARE(texts.size(), 4 + 1 + 3 + 1 + lines + 1);
        const double cw = layout.cellW();
        const double ch = layout.cellH();
        // One scene unit, or 0.02 mm.
        const double tolerance = 1.0;
        const auto near = [tolerance](double a, double b) { return qAbs(a - b) <= tolerance; };

        for (int c = 0; c < 4; ++c) {
            const QRectF r = outlineRect(texts[c]);
            QVERIFY2(r.height() > r.width(), "column labels read upwards");
            const QRectF cell = outlineRect(window.cellItems().at(c));
            QVERIFY2(near(r.right(), cell.right()), qPrintable(QString::number(c)));
            // Labels start below the grid by 25 units plus a fifth of the cell height; for a 5 mm
            // cell that is 25 + 50 = 75 units, or 1.5 mm.
            QVERIFY(near(r.top(), layout.bottom() + 25 + 0.2 * ch));
        }
        const QRectF hTitle = outlineRect(texts[4]);
        QVERIFY(hTitle.width() > hTitle.height());
        QVERIFY(near(hTitle.center().x(), 25000));
        QVERIFY(hTitle.top() > outlineRect(texts[0]).bottom());

        for (int i = 0; i < 3; ++i) {
            const QRectF r = outlineRect(texts[5 + i]);
            QVERIFY(near(r.right(), layout.left() - 0.2 * cw));
            // Top row first: its bottom edge on that row's bottom edge.
            const QRectF row = outlineRect(window.cellItems().at((2 - i) * 4));
            QVERIFY2(near(r.bottom(), row.bottom()), qPrintable(QString::number(i)));
        }
        const QRectF vTitle = outlineRect(texts[8]);
        QVERIFY(vTitle.height() > vTitle.width());
        QVERIFY(near(vTitle.center().y(), 25000));
        QVERIFY(vTitle.right() < outlineRect(texts[5]).left());

        // Going through the lines and then the headline, each centre must lie above the one
        // before. Starting at the top of the grid also makes the first line lie above the cells.
        double previous = layout.top();
        for (int i = 0; i < lines + 1; ++i) {
            const QRectF r = outlineRect(texts[9 + i]);
            QVERIFY(near(r.center().x(), 25000));
            QVERIFY2(r.center().y() < previous, qPrintable(QString::number(i)));
            previous = r.center().y();
        }
        // The smaller cell side sets the distance, so a wide flat cell does not push the lines far
        // away from the grid.
        QVERIFY(near(outlineRect(texts[9]).center().y(), layout.top() - 1.5 * qMin(cw, ch)));
    }

    // A headline of spaces counts as none. The second updatePreview() on the same window also
    // shows that a rebuild replaces the earlier texts, since the count would grow otherwise.
    void blankHeadlineMakesNoItem()
    {
        MaterialPreviewSettings s = speedByPower();
        s.showText = true;
        MarerialCutPreviewWindow window;
        window.updatePreview(s);
        const int without = window.textItems().size();
        s.headline = QStringLiteral("   ");
        window.updatePreview(s);
        QCOMPARE(window.textItems().size(), without);
        // The list must not hold a null placeholder for the absent headline either, because other
        // tests read every entry as an item.
        QVERIFY(!window.textItems().contains(nullptr));
    }

    void offsetMovesMatrixNotCrossOrField()
    {
        MaterialPreviewSettings s = speedByPower();
        s.showText = true;
        s.showEdge = true;
        MarerialCutPreviewWindow plain;
        plain.updatePreview(s);
        s.offsetX = 10;
        s.offsetY = -5;
        MarerialCutPreviewWindow moved;
        moved.updatePreview(s);

        // Both windows list their items in the same order, so equal indexes are the same element
        // before and after the move. The size check keeps the loop within the second list.
        QList<QGraphicsItem *> before = plain.cellItems() + plain.textItems();
        QList<QGraphicsItem *> after = moved.cellItems() + moved.textItems();
        before << plain.borderItem();
        after << moved.borderItem();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after[i]->pos() - before[i]->pos(), QPointF(500, -250));
        // At 50 units per millimetre, 10 and -5 mm shift the matrix by 500 and -250, so a negative
        // y offset moves it up. The cross and the field range stay on the middle of the scene.
        QCOMPARE(moved.crossItem()->pos(), QPointF(25000, 25000));
        QCOMPARE(moved.fieldRangeItem()->pos(), QPointF(25000, 25000));
    }

    // 4 mm round the cells' and texts' outlines.
    void borderEnclosesCellsAndTexts_data()
    {
        QTest::addColumn<bool>("showText");
        QTest::newRow("cells only") << false;
        QTest::newRow("with texts") << true;
    }

    void borderEnclosesCellsAndTexts()
    {
        QFETCH(bool, showText);
        MaterialPreviewSettings s = speedByPower();
        s.showText = showText;
        s.showEdge = true;
        MarerialCutPreviewWindow window;
        window.updatePreview(s);
        // Starts as a null rectangle, which QRectF ignores in a union, so the origin does not
        // stretch the result.
        QRectF content;
        for (QGraphicsItem *item : window.cellItems() + window.textItems())
            content |= outlineRect(item);
        const QRectF border = outlineRect(window.borderItem());
        // 4 mm on each side is 200 units.
        const QRectF expected = content.adjusted(-200, -200, 200, 200);
        QVERIFY2(qAbs(border.left() - expected.left()) < 1 && qAbs(border.right() - expected.right()) < 1
                     && qAbs(border.top() - expected.top()) < 1 && qAbs(border.bottom() - expected.bottom()) < 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(border.left()).arg(border.top()).arg(border.width()).arg(border.height())));
        // A border built in the plain scheme lies below items at height 0; built in the reversed
        // scheme it gets 10, as reversedScheme() checks.
        QCOMPARE(window.borderItem()->zValue(), -1.0);
        QVERIFY(!previewFacade()->getFillParam(window.borderItem()).value(0).enableFill);
    }

    // The lens entry picks the code that is looked up, "$FM01" for 0 or no entry and "$FM11" for
    // 1, and the size found there loses its fraction: 175.9 becomes 175.
    void fieldSquare_data()
    {
        QTest::addColumn<QVariant>("fm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("millimetres");
        QTest::newRow("lens 2, cut to whole mm") << QVariant(1) << "$FM11" << "175.9" << 175.0;
        QTest::newRow("lens 1") << QVariant(0) << "$FM01" << "110" << 110.0;
        QTest::newRow("no lens entry reads lens 1") << QVariant() << "$FM01" << "300" << 300.0;
        // Lens 2 is selected but only the lens 1 size is present. The expected 150 shows that the
        // window then uses a fixed default and does not borrow the 300 of the other lens.
        QTest::newRow("size missing") << QVariant(1) << "$FM01" << "300" << 150.0;
    }

    void fieldSquare()
    {
        QFETCH(QVariant, fm);
        QFETCH(QString, code);
        QFETCH(QString, size);
        QFETCH(double, millimetres);
        // An invalid QVariant stands for a missing entry, so nothing is inserted and the map must
        // hold no "fm" from before.
        if (fm.isValid())
            DeviceStatusMap.insert(QStringLiteral("fm"), fm);
        CommonApi::GlobaDevParam.insert(code, size);
        MarerialCutPreviewWindow window;
        window.updatePreview(speedByPower());
        QCOMPARE(outlineSize(window.fieldRangeItem()), QSizeF(millimetres * 50, millimetres * 50));
        QCOMPARE(layerOf(window.fieldRangeItem()), QStringLiteral("261"));
        // Reading the map left no empty entry behind.
        QCOMPARE(CommonApi::GlobaDevParam.size(), 1);
    }

    void reversedScheme()
    {
        MaterialPreviewSettings s = speedByPower();
        s.showText = true;
        s.showEdge = true;
        MarerialCutPreviewWindow window;
        window.updatePreview(s);
        QCOMPARE(window.scene()->backgroundBrush().color(), QColor(Qt::white));
        QCOMPARE(layerOf(window.crossItem()), QStringLiteral("258"));

        // Toggling recolours the items already built, with no new updatePreview(): cells, texts,
        // border and field range go to layer 260, while the cross stays on 258.
        childNamed<QCheckBox>(&window, "checkBox_reversal")->setChecked(true);
        QVERIFY(SystemSwitches::MaterialPreviewReversed);
        QCOMPARE(window.scene()->backgroundBrush().color(), QColor(Qt::black));
        for (QGraphicsItem *item : window.cellItems() + window.textItems())
            QCOMPARE(layerOf(item), QStringLiteral("260"));
        QCOMPARE(layerOf(window.borderItem()), QStringLiteral("260"));
        QCOMPARE(layerOf(window.fieldRangeItem()), QStringLiteral("260"));
        QCOMPARE(layerOf(window.crossItem()), QStringLiteral("258"));
        // The border keeps the height of its build.
        QCOMPARE(window.borderItem()->zValue(), -1.0);
        ConfigSettings *settings = MaterialTestFixture::instance().exchange.settings;
        // The switch is also written to the settings at once, as the check on the value false at
        // the end confirms for the way back.
        QCOMPARE(settings->value(QStringLiteral("System"), QStringLiteral("MaterialPreviewReversed")).toBool(), true);

        // A window opened now starts reversed, and so does its next build.
        MarerialCutPreviewWindow next;
        QVERIFY(childNamed<QCheckBox>(&next, "checkBox_reversal")->isChecked());
        next.updatePreview(s);
        QCOMPARE(next.scene()->backgroundBrush().color(), QColor(Qt::black));
        QCOMPARE(next.borderItem()->zValue(), 10.0);
        QCOMPARE(layerOf(next.cellItems().first()), QStringLiteral("260"));

        // Clearing the box takes the cells of a window built reversed to layer 261, the one that
        // its reversed build never used.
        childNamed<QCheckBox>(&next, "checkBox_reversal")->setChecked(false);
        QCOMPARE(layerOf(next.cellItems().first()), QStringLiteral("261"));
        QCOMPARE(next.scene()->backgroundBrush().color(), QColor(Qt::white));
        QCOMPARE(settings->value(QStringLiteral("System"), QStringLiteral("MaterialPreviewReversed")).toBool(), false);
    }

    void wheelAndDoubleClickRestoreTheFit()
    {
        MarerialCutPreviewWindow window;
        // The view needs its real size before the fit can be recorded, so the window is shown and
        // exposed before updatePreview().
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.updatePreview(speedByPower());
        QGraphicsView *view = window.view();
        const QTransform fitted = view->transform();
        const QPointF centre = view->mapToScene(view->viewport()->rect().center());

        // Off centre on purpose, since a zoom about the middle would pass at the middle. In a
        // viewport 600 pixels wide this point is 100 pixels from the centre and would drift by 44
        // pixels at a zoom of 1.44.
        const QPoint at(view->viewport()->width() / 3, view->viewport()->height() / 3);
        const QPointF under = view->mapToScene(at);
        for (int turn = 0; turn < 2; ++turn) {
            // An angle delta of 120 is one notch of an ordinary wheel. Each notch scales by 1.2,
            // so two give 1.44.
            QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QVERIFY(QCoreApplication::sendEvent(view->viewport(), &wheel));
            QVERIFY(wheel.isAccepted());
        }
        QVERIFY(qFuzzyCompare(view->transform().m11(), fitted.m11() * 1.44));
        // The point under the cursor stayed there (to a pixel).
        const QPointF stayed = view->mapFromScene(under);
        QVERIFY2(qAbs(stayed.x() - at.x()) <= 1.5 && qAbs(stayed.y() - at.y()) <= 1.5,
                 qPrintable(QStringLiteral("%1,%2").arg(stayed.x()).arg(stayed.y())));

        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(view->transform(), fitted);
        const QPointF back = view->mapToScene(view->viewport()->rect().center());
        // m11() is the number of pixels per scene unit, so 2 / m11 is a distance of two pixels
        // expressed in scene units.
        QVERIFY2(QLineF(back, centre).length() < 2 / fitted.m11(),
                 qPrintable(QStringLiteral("%1,%2").arg(back.x()).arg(back.y())));
    }

    // Offscreen, as the operator sees it: black on white, or white on black.
    void pictures_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("plain") << false;
        QTest::newRow("reversed") << true;
    }

    void pictures()
    {
        QFETCH(bool, reversed);
        // Set before the window is constructed, because a window takes its starting scheme from
        // this switch.
        SystemSwitches::MaterialPreviewReversed = reversed;
        MaterialPreviewSettings s = speedByPower();
        s.showText = true;
        s.showEdge = true;
        s.fillCells = true;
        s.headline = QStringLiteral("Material test");
        MarerialCutPreviewWindow window;
        CuttingFillSettings fill;
        fill.spacing = 0.2;
        window.setCellFillSettings(fill);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.updatePreview(s);
        const QImage image = window.view()->viewport()->grab().toImage();
        // Called before the tones are checked, so it also runs when that check fails.
        keepPicture(&window, reversed ? QStringLiteral("materialtest-preview-reversed")
                                      : QStringLiteral("materialtest-preview"));
        const Tones tones = tonesOf(image);
        // Reversal swaps the roles of the tones. The background must cover more than half of the
        // picture and the drawing more than 2 percent, so a blank view or one in the wrong scheme
        // fails.
        const double background = reversed ? tones.dark : tones.light;
        const double ink = reversed ? tones.light : tones.dark;
        QVERIFY2(background > 0.5 && ink > 0.02,
                 qPrintable(QStringLiteral("dark %1 light %2").arg(tones.dark).arg(tones.light)));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
VELTRANE_TEST(TestPreviewWindow)
#include "tst_PreviewWindow.moc"
