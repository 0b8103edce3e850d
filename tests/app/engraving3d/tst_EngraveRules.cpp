/*
 * Checks the engraving page's value rules by direct calls, without building a widget: laser
 * sources, numbers read from text, model scale, move steps, view groups and the panel's anchor. Qt
 * Test runs a slot once per row added by the slot of the same name ending in _data, and QFETCH
 * reads that row's columns by name. Lists and optional results are turned to text first, so a
 * mismatch prints both sides. The cases share no state.
 */
#include "stl3D/LaserParamRanges.h"
#include "stl3D/LaserSourceList.h"
#include "stl3D/ModelScaleRules.h"
#include "stl3D/Quick3DViewRules.h"

#include "TestWait.h"

#include <limits>

#include "TestRegistry.h"

using OptInt = std::optional<int>;
using OptDouble = std::optional<double>;
// Test columns carry values through Qt's meta-type system, so the optional types are declared to
// it. The macro specialises a Qt template and has to stand at global scope.
Q_DECLARE_METATYPE(OptInt)
Q_DECLARE_METATYPE(OptDouble)

namespace {

// "text=data" per entry, "-" for an entry without data, so one comparison
// shows order, texts and data together.
QStringList describe(const QList<LaserSourceEntry> &entries)
{
    QStringList out;
    for (const LaserSourceEntry &e : entries)
        out << e.text + QLatin1Char('=') + (e.data.isValid() ? e.data.toString() : QStringLiteral("-"));
    return out;
}

// Optional results as text, so a failing case prints both sides.
template<typename T>
QString show(const std::optional<T> &value)
{
    // Seventeen significant digits tell any two different doubles apart, so comparing the texts is
    // as strict as comparing the values.
    return value ? QString::number(double(*value), 'g', 17) : QStringLiteral("nothing");
}

} // namespace

class TestEngraveRules : public QObject
{
    Q_OBJECT

private slots:
    void laserSources_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("expected");
        // Kinds 0 and 1 carry data 1 and come first; 7 and 2 carry data 0 and follow, with 7 still
        // before 2 as in the input.
        QTest::newRow("infrared kinds first, device order within a pass")
            << QList<int>{7, 2, 0, 1} << QStringList{"MOPA=1", "光纤=1", "UV1(紫外)=0", "蓝光=0"};
        QTest::newRow("every known kind")
            << QList<int>{0, 1, 2, 3, 4, 5, 7}
            << QStringList{"光纤=1", "MOPA=1", "UV(紫外)=1", "蓝光=0", "CO2(二氧化碳)=0", "外部光源=0",
                           "UV1(紫外)=0"};
        // The two-source fallback depends on the input being empty, not the result: codes that are
        // all unknown give no entries at all.
        QTest::newRow("unknown kinds only leave the list empty") << QList<int>{6, 8, -1} << QStringList{};
        QTest::newRow("unknown kinds are skipped") << QList<int>{9, 4, 6} << QStringList{"UV(紫外)=1"};
        QTest::newRow("no device answer offers two sources without data")
            << QList<int>{} << QStringList{"光纤=-", "蓝光=-"};
    }
    void laserSources()
    {
        QFETCH(QList<int>, types);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(LaserSourceList::entries(types)), expected);
    }

    void sliderValueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptInt>("expected");
        QTest::newRow("whole number") << "30" << OptInt(30);
        QTest::newRow("fraction truncates") << "45.7" << OptInt(45);
        QTest::newRow("negative truncates toward zero") << "-3.9" << OptInt(-3);
        QTest::newRow("surrounding blanks") << " 12 " << OptInt(12);
        // Held at the largest int, since converting an out-of-range double to int is undefined in
        // C++.
        QTest::newRow("beyond int is held") << "1e12" << OptInt(std::numeric_limits<int>::max());
        QTest::newRow("below int is held") << "-1e12" << OptInt(std::numeric_limits<int>::min());
        QTest::newRow("letters") << "abc" << OptInt();
        QTest::newRow("empty") << "" << OptInt();
        QTest::newRow("decimal comma") << "1,5" << OptInt();
        // Qt's own number parsing accepts "inf" and "nan", so a successful parse alone is not
        // enough to give a value.
        QTest::newRow("infinity") << "inf" << OptInt();
        QTest::newRow("not a number") << "nan" << OptInt();
    }
    void sliderValueFromText()
    {
        QFETCH(QString, text);
        QFETCH(OptInt, expected);
        QCOMPARE(show(LaserParamRanges::sliderValueFromText(text)), show(expected));
    }

    void scaleForSize_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("sizeAtUnitScale");
        QTest::addColumn<OptDouble>("expected");
        QTest::newRow("double the X size") << 20.0 << 10.0 << OptDouble(2.0);
        QTest::newRow("half") << 1.0 << 2.0 << OptDouble(0.5);
        QTest::newRow("size zero") << 0.0 << 5.0 << OptDouble(0.0);
        // The factor is wanted size over size at scale one, so an axis without extent would divide
        // by zero and gives nothing. A wanted size of zero is valid and gives 0.
        QTest::newRow("flat model axis") << 5.0 << 0.0 << OptDouble();
        QTest::newRow("negative extent") << 5.0 << -1.0 << OptDouble();
        QTest::newRow("non-finite wish") << qQNaN() << 5.0 << OptDouble();
    }
    void scaleForSize()
    {
        QFETCH(double, wanted);
        QFETCH(double, sizeAtUnitScale);
        QFETCH(OptDouble, expected);
        QCOMPARE(show(ModelScaleRules::scaleForSize(wanted, sizeAtUnitScale)), show(expected));
    }

    // Repeated presses of the panel's Move button with one step text.
    void moveSteps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("whole step") << "10" << QList<int>{10, 20, 30};
        // The next press starts from the truncated sum, so the fraction is lost each time: 0 + 2.5
        // gives 2, 2 + 2.5 = 4.5 gives 4, then 6 and 8. Untruncated sums would reach 10.
        QTest::newRow("each sum truncates") << "2.5" << QList<int>{2, 4, 6, 8};
        QTest::newRow("negative sums truncate toward zero") << "-2.5" << QList<int>{-2, -4, -6};
        QTest::newRow("half a step never moves") << "0.5" << QList<int>{0, 0, 0};
        QTest::newRow("huge step is held at the end of int")
            << "3e9" << QList<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }
    void moveSteps()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, offsets);
        int offset = 0;
        for (int expected : offsets) {
            const OptInt next = Quick3DViewRules::addStep(offset, step);
            QCOMPARE(show(next), show(OptInt(expected)));
            offset = next.value_or(offset);
        }
    }

    void unusableStepMovesNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("not a number") << "nan";
    }
    void unusableStepMovesNothing()
    {
        QFETCH(QString, step);
        // Starting from 7 tells "nothing" apart from an unchanged offset: an unusable step must
        // not come back as 7.
        QCOMPARE(show(Quick3DViewRules::addStep(7, step)), show(OptInt()));
    }

    void axisGroups_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        // Opposite views share a group, and 0 stands for a code outside 1 to 6.
        QTest::newRow("none below") << 0 << 0;
        QTest::newRow("back") << 1 << 1;
        QTest::newRow("front") << 2 << 1;
        QTest::newRow("left") << 3 << 2;
        QTest::newRow("right") << 4 << 2;
        QTest::newRow("top") << 5 << 3;
        QTest::newRow("bottom") << 6 << 3;
        QTest::newRow("none above") << 7 << 0;
        QTest::newRow("negative") << -5 << 0;
    }
    void axisGroups()
    {
        QFETCH(int, code);
        QFETCH(int, group);
        QCOMPARE(Quick3DViewRules::axisGroup(code), group);
    }

    void movePanelAnchor_data()
    {
        QTest::addColumn<QPoint>("barTopLeft");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<QPoint>("anchor");
        // The anchor is x + width / 2 - 211 and y + 40: here 100 + 211 - 211 = 100 and 50 + 40 =
        // 90. Width 421 has the integer half 210, which gives -1.
        QTest::newRow("designed width lines up left edges") << QPoint(100, 50) << 422 << QPoint(100, 90);
        QTest::newRow("odd width halves down") << QPoint(0, 0) << 421 << QPoint(-1, 40);
        QTest::newRow("wider bar") << QPoint(-300, -20) << 600 << QPoint(-211, 20);
    }
    void movePanelAnchor()
    {
        QFETCH(QPoint, barTopLeft);
        QFETCH(int, barWidth);
        QFETCH(QPoint, anchor);
        QCOMPARE(Quick3DViewRules::movePanelAnchor(barTopLeft, barWidth), anchor);
    }
};

VELTRANE_TEST(TestEngraveRules)
#include "tst_EngraveRules.moc"
