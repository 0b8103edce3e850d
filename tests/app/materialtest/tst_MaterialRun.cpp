/*
 * Drives the material test page through its buttons and checks what follows: the lines that reach
 * the controller, the signals the page emits, the run flags and the progress box. The device
 * values, run flags and facade are shared by the whole process, so init() resets them before a
 * test, and the test then connects under a model name and changes device values before it builds
 * its page. As "VK-A" the page announces a run with a line ending in "=0,0" and asks the facade
 * for the data after a delay. As "VK-B" it emits its item list instead, and a MarkingPanel takes
 * that up where the test wires one.
 */
#include "MaterialTestFixture.h"

#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/ComNetwork.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "MarkingFlags.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include "TestWait.h"
#include <QTimer>

#include <QScopeGuard>

#include <memory>

#include "PoolHold.h"
#include "WorkPool.h"
#include "TestRegistry.h"

// Lets a QVariant hold the list, which is how a QSignalSpy keeps the argument and how
// value<QList<QGraphicsItem *>>() takes it out again. It has to stand outside the unnamed
// namespace and ahead of the first use.
Q_DECLARE_METATYPE(QList<QGraphicsItem *>)

namespace {

MaterialTestFixture &fixture()
{
    return MaterialTestFixture::instance();
}

// Uses QAbstractButton::click(), which needs no shown window or mouse event but does nothing on a
// disabled button. A wrong button name ends the whole run through the qFatal in childNamed().
void click(QWidget &page, const char *button)
{
    childNamed<QPushButton>(&page, button)->click();
}

// Finds the button by its visible caption, so a changed caption gives null here. The callers use
// the result directly and rely on the caption being present.
QPushButton *cancelButtonOf(LaserProgressDialog *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("取消"))
            return button;
    }
    return nullptr;
}

// The controller's device values a "VK-B" run needs: every laser source,
// lens scales for every source of the first lens, and the field width.
void useDevice(const QString &fieldMm, bool scales = true)
{
    // The map is built from nothing rather than added to, so values a test put in earlier do not
    // survive. That is how a call with scales set to false takes away the scales connectAs()
    // reported, and why it has to come after connectAs().
    QVariantMap params{{QStringLiteral("$LATY"), 0xF07}, {QStringLiteral("$130"), fieldMm}};
    if (scales) {
        // The codes are padded to two digits, so 7 becomes "$CF07" and 12 becomes "$CF12".
        for (int code = 7; code <= 12; ++code)
            params.insert(QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')), QStringLiteral("1"));
    }
    CommonApi::GlobaDevParam = params;
    // The values live in two places, the CommonApi map and the facade, and both are set so that a
    // check reading either one sees the same device.
    fixture().exchange.quarvel->setGlobaDevParam(params);
}

// The marking panel a "VK-B" run goes through, wired to the page as the
// main window wires them.
struct MarkingPanel
{
    MarkSettingsWidget panel;

    // Page and panel live on one thread, so these connections are direct: the panel's slot, with
    // the questions it asks, has finished by the time the click on the page returns. Tests declare
    // the panel after the page, so it is destroyed first and takes its connections with it.
    explicit MarkingPanel(MaterialMatrixProcessWidget &page)
    {
        QObject::connect(&page, &MaterialMatrixProcessWidget::SendMarkSignal, &panel,
                         &MarkSettingsWidget::onMaterialMark);
        QObject::connect(&page, &MaterialMatrixProcessWidget::SendFrameSignal, &panel,
                         &MarkSettingsWidget::onMaterialFrame);
    }
};

// A hidden box counts as none, so null means that the operator sees no progress box at this
// moment, not that no such dialog exists.
QProgressDialog *progressBox()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QProgressDialog *>(top); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Lines the controller got after the opening ones the test did not ask for.
QList<QByteArray> runLines()
{
    QList<QByteArray> lines = fixture().exchange.sentLines();
    // This drops every "?" wherever it stands in the list, so the expected lists in the tests name
    // only the lines a run is meant to send, in their order.
    lines.removeAll("?");
    return lines;
}

} // namespace

// Border and marking runs against the controller simulator.
class TestMaterialRun : public QObject
{
    Q_OBJECT
private slots:
    // The run-time registration goes with the Q_DECLARE_METATYPE above and is done once, before
    // the first spy on a signal that carries the list.
    void initTestCase() { qRegisterMetaType<QList<QGraphicsItem *>>(); }
    // Qt Test calls this before each test function and again before each of its data rows, so a
    // row cannot inherit the flags or the open link of the one before.
    void init() { fixture().reset(); }

    void refusedWithoutDevice_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("border, link down") << false << "Idle" << "BorderBtn" << "走边框失败";
        QTest::newRow("start, link down") << false << "Idle" << "StartBtn" << "开始失败";
        QTest::newRow("border, alarm") << true << "Alarm" << "BorderBtn" << "走边框失败";
        QTest::newRow("start, alarm") << true << "Alarm" << "StartBtn" << "开始失败";
    }

    // A refusal has to happen before anything changes: one notice is shown, and afterwards the
    // page holds no cells, no pending request and no started run, and no line has gone out.
    void refusedWithoutDevice()
    {
        QFETCH(bool, linkUp);
        QFETCH(QString, status);
        QFETCH(QString, button);
        QFETCH(QString, title);
        // The model is set directly instead of through connectAs(), which would also open the link
        // and set the status to "Idle", the very two things these rows vary.
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        if (linkUp)
            QVERIFY(fixture().exchange.connectCommandLink());
        DeviceStatusMap.insert(QStringLiteral("status"), status);
        // The flag starts as the opposite of what a successful click leaves: true for Start, which
        // clears it, and false for Border, which sets it. If it is unchanged after the click, the
        // refusal came before the flag was touched.
        MarkingFlags::materialTestFrameActive = button == QLatin1String("StartBtn");
        MaterialMatrixProcessWidget page;
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        {
            // The answer must be in place before the click, because the box is asked and answered
            // while the click is still running.
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            click(page, qPrintable(button));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, title);
            QCOMPARE(answers.requests().first().text, QStringLiteral("请先连接设备"));
            // A notice: acknowledged with OK, not answered with Yes.
            QCOMPARE(answers.requests().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(MarkingFlags::materialTestFrameActive, button == QLatin1String("StartBtn"));
        QVERIFY(!page.markRunStarted());
        QVERIFY(page.cellItems().isEmpty());
        QVERIFY(!page.generationPending());
        QVERIFY(page.progressDialog()->isHidden());
        QCOMPARE(ControllerSession::pendingRequest, 0);
        QVERIFY(marks.isEmpty());
        QCOMPARE(runLines(), QList<QByteArray>());
    }

    // The test job is checked as Start checks one, before anything goes
    // out on either family: a lens mapping that collapses it is refused, a
    // matrix wider than the field is the operator's choice.
    void checkedLikeStart_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("goesOn");
        // Two models, two buttons and two faults give eight refused rows. They share their
        // expectations, because the check must work the same way on either family and for either
        // button.
        for (const char *model : {"VK-A", "VK-B"}) {
            for (const char *button : {"BorderBtn", "StartBtn"}) {
                QTest::addRow("%s %s, no lens scale", model, button)
                    << model << button << "lens" << int(QMessageBox::Ok) << "警告" << false;
                QTest::addRow("%s %s, wider than the field, not going on", model, button)
                    << model << button << "field" << int(QMessageBox::No) << "超出打标范围" << false;
            }
        }
        // The only row that goes on. Its expectations, the line "$SM=0,0" and pending request 2,
        // are those of a "VK-A" marking run, so another model or button here would need its own.
        QTest::newRow("VK-A StartBtn, wider than the field, going on")
            << "VK-A" << "StartBtn" << "field" << int(QMessageBox::Yes) << "超出打标范围" << true;
    }
    void checkedLikeStart()
    {
        QFETCH(QString, model);
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(bool, goesOn);
        QVERIFY(fixture().connectAs(model));
        if (fault == QLatin1String("lens")) {
            // connectAs() has just reported these six scales. Taking them out again leaves a
            // connected, idle device whose only fault is the lens.
            for (int code = 7; code <= 12; ++code)
                CommonApi::GlobaDevParam.remove(QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')));
        } else {
            // A 20 mm field: the matrix reaches far past it.
            CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), QStringLiteral("20"));
        }
        // The facade is given the changed values too, and before the page is built, so page and
        // facade agree on the fault under test.
        fixture().exchange.quarvel->setGlobaDevParam(CommonApi::GlobaDevParam);
        MaterialMatrixProcessWidget page;
        QSignalSpy frames(&page, &MaterialMatrixProcessWidget::SendFrameSignal);
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            click(page, qPrintable(button));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, title);
        }
        // After Yes the announcing line is already out while the data request still waits for its
        // delay, which is why generationPending() is true straight after the click.
        if (goesOn) {
            QVERIFY(page.generationPending());
            QCOMPARE(runLines(), QList<QByteArray>{"$SM=0,0"});
            QCOMPARE(ControllerSession::pendingRequest, 2);
            return;
        }
        QVERIFY(!page.generationPending());
        QVERIFY(frames.isEmpty());
        QVERIFY(marks.isEmpty());
        QVERIFY(!MarkingFlags::materialTestFrameActive);
        QVERIFY(page.progressDialog()->isHidden());
        QCOMPARE(ControllerSession::pendingRequest, 0);
        QCOMPARE(runLines(), QList<QByteArray>());
    }

    // A material frequency the source cannot take (one an older editor kept)
    // is refused at Start on either family, naming the field and its range,
    // before anything goes out; one at the edge of the range is marked.
    void startRefusesAFrequencyTheSourceCannotTake_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<bool>("refused");
        // The rows close in on the limit: 2001 is refused and 2000 is taken, so the upper bound
        // itself belongs to the range.
        QTest::newRow("VK-A, 5000 kHz") << "VK-A" << 5000.0 << true;
        QTest::newRow("VK-B, 5000 kHz") << "VK-B" << 5000.0 << true;
        QTest::newRow("VK-B, 2001 kHz") << "VK-B" << 2001.0 << true;
        QTest::newRow("VK-A, 2000 kHz") << "VK-A" << 2000.0 << false;
    }
    void startRefusesAFrequencyTheSourceCannotTake()
    {
        QFETCH(QString, model);
        QFETCH(double, frequency);
        QFETCH(bool, refused);
        QVERIFY(fixture().connectAs(model));
        MaterialMatrixProcessWidget page;
        // The accepted range goes with the laser source, so the test first makes sure the page
        // opened with the one these numbers are meant for.
        QCOMPARE(childNamed<QComboBox>(&page, "comboBox_MaterialSource")->currentText(), QStringLiteral("光纤"));
        // Held as an older editor or a preset kept it, not typed.
        auto *field = childNamed<NumberField>(&page, "doubleSpinBox_frequence");
        field->setValue(frequency);
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        // One OK is queued for all rows, but only the refused ones may use it. The accepted row
        // checks that no box was asked for.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(childNamed<QPushButton>(&page, "StartBtn"), Qt::LeftButton);
        if (!refused) {
            QCOMPARE(answers.requests().size(), 0);
            QVERIFY(page.generationPending());
            // Read back from the built cell, not from the field, which shows that the edge value
            // reached the marking parameters unchanged.
            QCOMPARE(fixture().exchange.quarvel->getBaseParam(page.cellItems().first()).FREQ, frequency);
            QCOMPARE(runLines(), QList<QByteArray>{"$SM=0,0"});
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        const QString text = answers.requests().first().text;
        // The expected range comes from the field's own rule, so the message must agree with what
        // the editor enforces, and a changed limit needs no change here.
        QVERIFY2(text.contains(QStringLiteral("频率(kHz)")) && text.contains(field->rule().rangeText())
                     && text.contains(QString::number(frequency)),
                 qPrintable(text));
        QVERIFY(!page.generationPending());
        QVERIFY(marks.isEmpty());
        QVERIFY(page.progressDialog()->isHidden());
        QCOMPARE(ControllerSession::pendingRequest, 0);
        QCOMPARE(runLines(), QList<QByteArray>());
    }

    // A job marks power in whole percent: steps of a power axis that fall
    // between two (10 … 100 % in 5 steps gives 32.5 %) are refused at Start
    // naming the axis, the step and its power, and nothing is sent. Before,
    // the grid was built and the job checks refused it naming a cell's
    // object number. Steps on whole percent are marked at exactly those.
    void powerStepsBetweenWholePercentAreRefused_data()
    {
        QTest::addColumn<bool>("vertical"); // power on the rows
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("refused"); // empty: started
        // A step k of n counted from 0 has the power 10 + 90 * k / (n - 1). With 5 steps the
        // distance is 22.5, so the second step is 32.5 and is the first to be refused.
        QTest::newRow("columns, 5 steps")
            << false << "5"
            << "水平/列：功率从 10% 到 100% 分 5 步，第 2 步为 32.5%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。";
        // With 9 steps the distance is 90 / 8 = 11.25, which puts the second step at 21.25. This
        // row also shows that the message names the row axis and keeps both decimals.
        QTest::newRow("rows, 9 steps")
            << true << "9"
            << "垂直/行：功率从 10% 到 100% 分 9 步，第 2 步为 21.25%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。";
        // With 4 steps the distance is 30, giving 10, 40, 70 and 100, all whole.
        QTest::newRow("columns, 4 steps") << false << "4" << QString();
        // With 11 steps the distance is 9, giving 10, 19, 28 and so on up to 100.
        QTest::newRow("rows, 11 steps") << true << "11" << QString();
    }
    void powerStepsBetweenWholePercentAreRefused()
    {
        QFETCH(bool, vertical);
        QFETCH(QString, count);
        QFETCH(QString, refused);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        if (vertical)
            childNamed<QComboBox>(&page, "comboBox_vParameter")->setCurrentIndex(1);
        const QString axis = vertical ? QStringLiteral("v") : QStringLiteral("h");
        // The expected texts and powers rest on the page's initial settings: power on the tested
        // axis, from 10 to 100. Checking them here makes a changed default fail at this point and
        // not as a puzzling message text further down.
        QCOMPARE(childNamed<QComboBox>(&page, qPrintable(QStringLiteral("comboBox_%1Parameter").arg(axis)))->currentText(),
                 QStringLiteral("功率"));
        auto *steps = childNamed<NumberField>(&page, qPrintable(QStringLiteral("spinBox_%1Num").arg(axis)));
        QCOMPARE(childNamed<NumberField>(&page, qPrintable(QStringLiteral("doubleSpinBox_%1MinValue").arg(axis)))->value(),
                 10.0);
        QCOMPARE(childNamed<NumberField>(&page, qPrintable(QStringLiteral("doubleSpinBox_%1MaxValue").arg(axis)))->value(),
                 100.0);
        // The count is typed the way an operator would do it: select the old number so that it is
        // replaced, type, and commit with Return. The value is then read back, so a field that
        // turned the text down fails here.
        steps->setFocus();
        steps->selectAll();
        QTest::keyClicks(steps, count);
        QTest::keyClick(steps, Qt::Key_Return);
        QCOMPARE(steps->value(), count.toDouble());
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(childNamed<QPushButton>(&page, "StartBtn"), Qt::LeftButton);
        if (refused.isEmpty()) {
            QCOMPARE(answers.requests().size(), 0);
            QVERIFY(page.generationPending());
            // Every cell at its step's whole percent.
            QSet<double> powers;
            for (QGraphicsItem *cell : page.cellItems())
                powers.insert(fixture().exchange.quarvel->getBaseParam(cell).POWER_MIN);
            QSet<double> want;
            for (int k = 0; k < count.toInt(); ++k)
                want.insert(10 + 90.0 * k / (count.toInt() - 1));
            // The comparison of doubles is exact on purpose. The wanted powers are whole numbers,
            // which a double holds exactly, so a cell at 39.999 in place of 40 would fail.
            QCOMPARE(powers, want);
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, refused + QStringLiteral("\n未发送任何数据。"));
        QVERIFY(!page.generationPending());
        QVERIFY(marks.isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
        QCOMPARE(runLines(), QList<QByteArray>());
    }

    // Each column label marked beside the grid reads as the value the
    // column's cells are marked with: a step between two of the label's
    // digits is marked at the label's value, and ends typed with more
    // digits give their labels those digits. Before, 100 … 200 mm/s in 4
    // steps was labelled "133" and marked at 133.333…, and a typed 100.5
    // was labelled "101".
    void labelsReadAsTheCellsMarkedValues_data()
    {
        QTest::addColumn<QString>("parameter"); // on the columns
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("labels");
        // The steps are 100, 133.33, 166.67 and 200, so one label rounds down and one rounds up.
        QTest::newRow("speed in thirds") << "速度" << "100" << "200" << "4"
                                         << QStringList{"100", "133", "167", "200"};
        // The longer of the two typed ends sets the digits: 200.25 has two decimals, so 100.5 is
        // labelled "100.50".
        QTest::newRow("speed with fractions typed") << "速度" << "100.5" << "200.25" << "2"
                                                    << QStringList{"100.50", "200.25"};
        // The distance is 2400 / 9 = 266.67, so the second label is 866.67 rounded to 867 and the
        // third is 1133.33, written with a group separator as "1,133".
        QTest::newRow("speed over a thousand")
            << "速度" << "600" << "3000" << "10"
            << QStringList{"600", "867", "1,133", "1,400", "1,667", "1,933", "2,200", "2,467", "2,733", "3,000"};
        QTest::newRow("frequency in sixths") << "频率" << "20" << "30" << "7"
                                             << QStringList{"20", "22", "23", "25", "27", "28", "30"};
        // The middle step is 20.5 + 4.75 = 25.25. With one decimal this lies exactly between two
        // labels and must become 25.3, not the even 25.2.
        QTest::newRow("frequency given in tenths, halves away from zero")
            << "频率" << "20.5" << "30" << "3" << QStringList{"20.5", "25.3", "30.0"};
        // The steps 1, 1.5, 2, 2.5, 3, 3.5 and 4 round to labels that repeat. Neighbouring columns
        // may therefore carry the same label and be marked with the same number of passes.
        QTest::newRow("passes in halves") << "通过次数" << "1" << "4" << "7"
                                          << QStringList{"1", "2", "2", "3", "3", "4", "4"};
    }
    void labelsReadAsTheCellsMarkedValues()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, count);
        QFETCH(QStringList, labels);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        auto *axis = childNamed<QComboBox>(&page, "comboBox_hParameter");
        QVERIFY2(axis->findText(parameter) >= 0, qPrintable(parameter));
        axis->setCurrentIndex(axis->findText(parameter));
        // A build without this option holds no text items, so there would be no labels marked
        // beside the grid.
        childNamed<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
        const QList<QPair<const char *, QString>> typed{
            {"doubleSpinBox_hMinValue", minimum}, {"doubleSpinBox_hMaxValue", maximum}, {"spinBox_hNum", count}};
        // Each field is committed and read back before the next is touched, so a value that was
        // cut short or refused is reported for the field it was typed into.
        for (const auto &[name, text] : typed) {
            auto *field = childNamed<NumberField>(&page, name);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(field->value(), text.toDouble());
        }
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(childNamed<QPushButton>(&page, "StartBtn"), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 0);
        QVERIFY(page.generationPending());

        auto *built = page.findChild<MarerialCutPreviewWindow *>();
        QVERIFY(built);
        const int columns = count.toInt();
        // The list starts with the column labels. Whatever follows them is left out, since only
        // the columns' parameter is under test.
        QCOMPARE(built->axisLabels().mid(0, columns), labels);
        // Picks the marking value that belongs to the parameter on the columns. Passes are the
        // fallback, so a data row with a fourth parameter would need a branch of its own.
        const auto marked = [&parameter](const MARK_PARAM &p) {
            return parameter == QStringLiteral("速度") ? p.SPEED : parameter == QStringLiteral("频率") ? p.FREQ : p.REPEAT;
        };
        const QList<QGraphicsItem *> cells = page.cellItems();
        QCOMPARE(cells.size() % columns, 0);
        // The cells are listed row by row, so the remainder gives the column: with 4 columns, cell
        // 5 is in column 1 and must match the second label.
        for (int k = 0; k < cells.size(); ++k) {
            const double value = marked(fixture().exchange.quarvel->getBaseParam(cells.at(k)));
            const QString label = labels.at(k % columns);
            // The label is read back with the English locale because of its group separator,
            // "1,133" being 1133. The exact comparison is the point: a cell marked at 133.333
            // under the label "133" fails.
            QVERIFY2(QLocale(QLocale::English).toDouble(label) == value,
                     qPrintable(QStringLiteral("cell %1 marked at %2, labelled %3").arg(k).arg(value, 0, 'g', 17).arg(label)));
        }
    }

    // Follows a "VK-A" border run in its order: flag, pending request and line come with the
    // click, and the preview data is asked for only after a delay.
    void vkABorderAnnouncesThenGenerates()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        QSignalSpy previews(fixture().exchange.quarvel, &Quarvel::genPDataFinish);
        QSignalSpy frames(&page, &MaterialMatrixProcessWidget::SendFrameSignal);
        QElapsedTimer clock;
        // The clock starts before the click, so the time measured includes the whole delay between
        // the announcing line and the finished preview data, which must be at least 300 ms.
        clock.start();
        click(page, "BorderBtn");
        QVERIFY(MarkingFlags::materialTestFrameActive);
        QCOMPARE(ControllerSession::pendingRequest, 1);
        QVERIFY(page.generationPending());
        QCOMPARE(page.cellItems().size(), 100);
        QVERIFY(previews.wait(5000));
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(runLines(), QList<QByteArray>{"$SF=0,0"});
        // On this family the page asks the facade for the data itself, so the item list must not
        // also go out by signal.
        QVERIFY(frames.isEmpty());
        // A border shows no progress.
        QVERIFY(page.progressDialog()->isHidden());
    }

    void vkAStartShowsProgressUntilSent_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("visibleAfter");
        QTest::newRow("data handed over") << "发送激光数据" << false;
        QTest::newRow("sending failed") << "数据发送失败" << true;
    }

    void vkAStartShowsProgressUntilSent()
    {
        QFETCH(QString, title);
        QFETCH(bool, visibleAfter);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        // Set as if a border run had been going on, so that Start has something to clear.
        MarkingFlags::materialTestFrameActive = true;
        MaterialMatrixProcessWidget page;
        QSignalSpy marks(fixture().exchange.quarvel, &Quarvel::genMDataFinish);
        QSignalSpy progress(fixture().exchange.quarvel, &Quarvel::genMDataProgress);
        click(page, "StartBtn");
        QVERIFY(!MarkingFlags::materialTestFrameActive);
        QVERIFY(page.markRunStarted());
        QCOMPARE(ControllerSession::pendingRequest, 2);
        LaserProgressDialog *dialog = page.progressDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("正在生成数据"));
        // While data is being generated the box offers no Cancel. The button appears only with the
        // later titles, as the end of this test checks.
        QVERIFY(cancelButtonOf(dialog)->isHidden());
        QVERIFY(marks.wait(10000));
        QCOMPARE(runLines(), QList<QByteArray>{"$SM=0,0"});
        // A quick generation may finish without reporting progress, and then there is no
        // percentage to compare with.
        if (!progress.isEmpty())
            QCOMPARE(dialog->percentText(), QString::number(progress.last().first().toInt()) + QLatin1Char('%'));
        QVERIFY(dialog->isVisible());

        // The test calls this itself in place of the sending side. The title decides what happens:
        // handing the data over closes the box, and a failure keeps it open for the operator.
        page.showProgressTitle(title);
        QCOMPARE(dialog->isVisible(), visibleAfter);
        QCOMPARE(dialog->windowTitle(), title);
        // isHidden() tells whether the button itself was hidden, not whether it can be seen. It is
        // therefore false in both rows, even in the one where the whole dialog is already closed.
        QVERIFY(!cancelButtonOf(dialog)->isHidden());
    }

    void progressCancelEndsTheTransfer()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        MaterialMatrixProcessWidget page;
        click(page, "StartBtn");
        // The failure title brings up the Cancel button and keeps the box open, which the click
        // below depends on.
        page.showProgressTitle(QStringLiteral("数据发送失败"));
        // Set by hand after Start, so that the clearing seen at the end can only come from Cancel.
        MarkingFlags::materialTestFrameActive = true;
        cancelButtonOf(page.progressDialog())->click();
        QVERIFY(page.progressDialog()->isHidden());
        QVERIFY(!MarkingFlags::materialTestFrameActive);
    }

    // Texts, cells, border; the dialog goes when the type-2 file is through.
    void vkBStartHandsTheItemsOver()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        QVERIFY(fixture().exchange.connectNetwork());
        useDevice(QStringLiteral("110"));
        SystemSwitches::autoSend = true;
        // reset() does not touch this switch. The guard puts it back even when a failed check
        // leaves the function early, so later tests do not run with it on.
        const auto autoSendBack = qScopeGuard([] { SystemSwitches::autoSend = false; });
        MaterialMatrixProcessWidget page;
        MarkingPanel panel(page);
        childNamed<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
        childNamed<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        click(page, "StartBtn");
        QCOMPARE(marks.size(), 1);
        const auto items = marks.first().first().value<QList<QGraphicsItem *>>();
        // The order matters as well as the content: texts first, then cells, and the border last.
        QList<QGraphicsItem *> expected = page.textItems() + page.cellItems();
        expected << page.borderItem();
        QVERIFY(!page.textItems().isEmpty());
        QCOMPARE(items, expected);
        // The items were handed over within the click, so there is no delayed request as on the
        // other family.
        QVERIFY(!page.generationPending());
        QVERIFY(page.progressDialog()->isVisible());

        // A preview file leaves the dialog up; the mark file ends it.
        QSignalSpy finished(fixture().exchange.link, &ComNetwork::sendFinish);
        // Used below to check that the box shows the last percentage the link reported.
        QSignalSpy percent(fixture().exchange.link, &ComNetwork::updateProgress);
        QVERIFY(fixture().exchange.link->sendFile(PreviewDataB, QByteArray(200000, 'p')));
        QVERIFY(finished.wait(5000));
        QVERIFY(page.progressDialog()->isVisible());
        QVERIFY(!percent.isEmpty());
        QCOMPARE(page.progressDialog()->percentText(), QString::number(percent.last().first().toInt()) + QLatin1Char('%'));
        QVERIFY(fixture().exchange.link->sendFile(MarkDataB, QByteArray(512, 'm')));
        QTRY_VERIFY_WITH_TIMEOUT(page.progressDialog()->isHidden(), 5000);
        // The marking panel starts the marking once the mark file is through.
        QCOMPARE(runLines(), QList<QByteArray>{"$SM"});
    }

    // The progress box lives as long as the run it stands for. A start the
    // marking panel refuses (the operator answers No to its question about
    // the field, or acknowledges that the lens has no scales), or one that
    // hands nothing over, never shows it; a run that does start shows it
    // until it ends, here by its generation failing.
    void progressBoxLivesWithTheRun_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field"); // "$130", mm
        QTest::addColumn<bool>("scales");
        QTest::addColumn<QList<QVariant>>("answers");
        QTest::addColumn<QString>("asked"); // the title of the panel's box, if any
        QTest::addColumn<bool>("runs");
        const QVariant yes = QVariant::fromValue(QMessageBox::Yes);
        const QVariant no = QVariant::fromValue(QMessageBox::No);
        const QVariant ok = QVariant::fromValue(QMessageBox::Ok);
        // A 5 mm field is too small for the matrix, which brings up the question. The 110 mm of
        // the rows further down holds it and nothing is asked.
        QTest::newRow("beyond the field, No") << "VK-B"
                                              << "5" << true << QList<QVariant>{no} << "超出打标范围" << false;
        QTest::newRow("beyond the field, Yes") << "VK-B"
                                               << "5" << true << QList<QVariant>{yes} << "超出打标范围" << true;
        QTest::newRow("within the field") << "VK-B"
                                          << "110" << true << QList<QVariant>{} << QString() << true;
        QTest::newRow("lens without scales") << "VK-B"
                                             << "110" << false << QList<QVariant>{ok} << "警告" << false;
        // No family means that nobody takes the items: nothing is asked and no data is requested,
        // so the box must not appear either.
        QTest::newRow("controller of no known family") << "X-200"
                                                       << "110" << true << QList<QVariant>{} << QString() << false;
    }
    void progressBoxLivesWithTheRun()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(bool, scales);
        QFETCH(QList<QVariant>, answers);
        QFETCH(QString, asked);
        QFETCH(bool, runs);
        QVERIFY(fixture().connectAs(model));
        useDevice(field, scales);
        SystemSwitches::autoSend = true;
        const auto autoSendBack = qScopeGuard([] { SystemSwitches::autoSend = false; });
        Quarvel *quarvel = fixture().exchange.quarvel;
        MaterialMatrixProcessWidget page;
        MarkingPanel panel(page);
        page.show();
        LaserProgressDialog *dialog = page.progressDialog();
        // What an earlier run left in the box is not shown again.
        dialog->setPercentText(QStringLiteral("100%"));
        // Taken before the click, because the panel asks for data while the click is still
        // running. Any rise in the count shows that a run began.
        const quint64 requestsBefore = quarvel->generationRequests();
        QSignalSpy generated(quarvel, &Quarvel::genPDataFinish);

        Prompt::Answers prompts(answers);
        click(page, "StartBtn");
        QCOMPARE(prompts.requests().size(), asked.isEmpty() ? 0 : 1);
        if (!asked.isEmpty())
            QCOMPARE(prompts.requests().first().title, asked);
        QCOMPARE(quarvel->generationRequests() > requestsBefore, runs);
        QCOMPARE(dialog->isVisible(), runs);
        // Even a run that began has sent no line yet, since on this family "$SM" follows only
        // after the mark file has gone through.
        QCOMPARE(runLines(), QList<QByteArray>());
        if (!runs)
            return;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("正在生成数据"));
        QVERIFY(dialog->percentText() != QStringLiteral("100%"));
        // The facade's requests each end in a finish or a failure; a failure
        // ends the run, and the box with it.
        QTRY_VERIFY_WITH_TIMEOUT(!generated.isEmpty(), 10000);
        QVERIFY(dialog->isVisible());
        // The failure is emitted by hand, so the end of the run does not depend on making a real
        // generation fail. The preview data finished just above must have left the box open.
        emit quarvel->genMDataFailed(QStringLiteral("the data could not be generated"));
        QVERIFY(dialog->isHidden());
    }

    void vkBBorderRunList_data()
    {
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("edge");
        QTest::newRow("cells only") << false << false;
        QTest::newRow("with border") << false << true;
        QTest::newRow("with text") << true << false;
    }

    void vkBBorderRunList()
    {
        QFETCH(bool, text);
        QFETCH(bool, edge);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        MaterialMatrixProcessWidget page;
        childNamed<QCheckBox>(&page, "checkBox_EnableText")->setChecked(text);
        childNamed<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(edge);
        QSignalSpy frames(&page, &MaterialMatrixProcessWidget::SendFrameSignal);
        click(page, "BorderBtn");
        QCOMPARE(frames.size(), 1);
        const auto items = frames.first().first().value<QList<QGraphicsItem *>>();
        // The matrix has 100 cells, so the row with the border expects 101 items. The number of
        // texts is taken from the page because it depends on the axes.
        QCOMPARE(items.size(), 100 + page.textItems().size() + (edge ? 1 : 0));
        QCOMPARE(page.textItems().isEmpty(), !text);
        // Checked in both directions: without the option the border item must not slip into the
        // run list.
        QCOMPARE(items.contains(page.borderItem()), edge);
        QVERIFY(MarkingFlags::materialTestFrameActive);
        QVERIFY(page.progressDialog()->isHidden());
    }

    // Pause, stop, pause: hold, cancel byte, resume; the flag outlives pages.
    void pauseStopPause()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        auto page = std::make_unique<MaterialMatrixProcessWidget>();
        auto *pause = childNamed<QPushButton>(page.get(), "PauseBtn");
        click(*page, "PauseBtn");
        QVERIFY(MarkingFlags::materialTestPaused);
        QCOMPARE(pause->text(), QStringLiteral("恢复"));
        click(*page, "StopBtn");
        // Stop leaves the pause flag and the caption alone, so the next click on the button still
        // counts as a resume and sends "~", not another "!".
        QVERIFY(MarkingFlags::materialTestPaused);
        QCOMPARE(pause->text(), QStringLiteral("恢复"));
        click(*page, "PauseBtn");
        QVERIFY(!MarkingFlags::materialTestPaused);
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QCOMPARE(runLines(), (QList<QByteArray>{"!", "\x18", "~"}));

        click(*page, "PauseBtn");
        // The new page is built before the old one is destroyed, and the flag has to survive both.
        // The button is looked up again because the old one went with its page.
        page = std::make_unique<MaterialMatrixProcessWidget>();
        QCOMPARE(childNamed<QPushButton>(page.get(), "PauseBtn")->text(), QStringLiteral("暂停"));
        // The new page's caption offers a pause, but the click goes by the flag, which is still
        // set, and so sends "~".
        click(*page, "PauseBtn");
        QCOMPARE(runLines(), (QList<QByteArray>{"!", "\x18", "~", "!", "~"}));
    }

    void tipMarkAfterBorderStartsTheRun()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        QSignalSpy marks(fixture().exchange.quarvel, &Quarvel::genMDataFinish);
        click(page, "BorderBtn");
        // Stands for the operator pressing the mark button in the tip dialog while the border is
        // running. The page must end the border with the cancel byte before it announces the
        // marking, as the expected lines show.
        emit fixture().tip->markSignal();
        QVERIFY(!MarkingFlags::materialTestFrameActive);
        QVERIFY(page.markRunStarted());
        QVERIFY(page.progressDialog()->isVisible());
        QVERIFY(marks.wait(10000));
        QCOMPARE(runLines(), (QList<QByteArray>{"$SF=0,0", "\x18", "$SM=0,0"}));
        // Without a border run the mark button is not the page's.
        emit fixture().tip->markSignal();
        QCOMPARE(runLines(), (QList<QByteArray>{"$SF=0,0", "\x18", "$SM=0,0"}));
    }

    // The tip dialog's closing signal has to end the border state too. Otherwise a later press of
    // its mark button would still be taken for this page's.
    void tipEndClearsTheBorderFlag()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        MaterialMatrixProcessWidget page;
        click(page, "BorderBtn");
        QVERIFY(MarkingFlags::materialTestFrameActive);
        emit fixture().tip->confirmBtnClicked();
        QVERIFY(!MarkingFlags::materialTestFrameActive);
    }

    // Only the latest request goes out: a start within the delay replaces
    // the one before, whose items it has destroyed.
    void twoQuickStartsGenerateOnce()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        Quarvel *quarvel = fixture().exchange.quarvel;
        QSignalSpy marks(quarvel, &Quarvel::genMDataFinish);
        QSignalSpy failed(quarvel, &Quarvel::genMDataFailed);
        click(page, "StartBtn");
        // The second click comes while the first request is still waiting. Each click announces
        // itself to the controller, but only the second build is generated, which is why two lines
        // and one result are expected below.
        click(page, "StartBtn");
        QVERIFY(marks.wait(10000));
        QVERIFY(!page.generationPending());
        // Requests run in order: once this one is answered, a second mark
        // request made before it would have been answered too.
        QSignalSpy previews(quarvel, &Quarvel::genPDataFinish);
        // An empty preview request serves as a marker at the end of the facade's queue.
        quarvel->genPreviewData(s_genDataParam(), {}, false);
        QVERIFY(previews.wait(5000));
        // Failures are counted as well, so a second request that was made but failed would still
        // be noticed.
        QCOMPARE(marks.size() + failed.size(), 1);
        QCOMPARE(runLines(), (QList<QByteArray>{"$SM=0,0", "$SM=0,0"}));
    }

    // Under the sanitizers: rebuilding while the facade generates from the
    // last items, and closing the page in the middle of a run.
    void startDuringGeneration()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        MaterialMatrixProcessWidget page;
        childNamed<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
        childNamed<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);
        QSignalSpy progress(fixture().exchange.quarvel, &Quarvel::genMDataProgress);
        QSignalSpy marks(fixture().exchange.quarvel, &Quarvel::genMDataFinish);
        click(page, "StartBtn");
        // Once nothing is pending, the facade has been given the first request. The next click
        // then destroys the first items while their data may still be in the making.
        QTRY_VERIFY_WITH_TIMEOUT(!page.generationPending(), 5000);
        click(page, "StartBtn");
        // Both requests must finish: the second does not cancel the first once the facade has it.
        QTRY_COMPARE_WITH_TIMEOUT(marks.size(), 2, 20000);
    }

    void closingMidRun_data()
    {
        QTest::addColumn<bool>("waitForRequest");
        QTest::newRow("before the request") << false;
        QTest::newRow("while generating") << true;
    }

    void closingMidRun()
    {
        QFETCH(bool, waitForRequest);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-A")));
        Quarvel *quarvel = fixture().exchange.quarvel;
        QSignalSpy marks(quarvel, &Quarvel::genMDataFinish);
        // Made on the heap because WA_DeleteOnClose makes the page delete itself; a page on the
        // stack would be destroyed twice.
        auto *page = new MaterialMatrixProcessWidget;
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->show();
        click(*page, "BorderBtn");
        // Start follows Border within the delay, so the border's waiting request is replaced and
        // only the marking request remains.
        click(*page, "StartBtn");
        if (waitForRequest)
            QTRY_VERIFY_WITH_TIMEOUT(!page->generationPending(), 5000);
        QPointer<MaterialMatrixProcessWidget> guard(page);
        QVERIFY(page->close());
        // The page deletes itself through the event loop after close() returns, so the check has
        // to keep events running until the guard turns null.
        QTRY_VERIFY(guard.isNull());
        // Whatever was requested ends; a dropped request never starts.
        QSignalSpy previews(quarvel, &Quarvel::genPDataFinish);
        quarvel->genPreviewData(s_genDataParam(), {}, false);
        QVERIFY(previews.wait(10000));
        // A request already with the facade still finishes after its page is gone, while one that
        // was waiting dies with the page.
        QCOMPARE(marks.size(), waitForRequest ? 1 : 0);
    }

    // The cells' hatches of a build are made on a worker behind the fill's
    // progress box, whichever button builds: Cancel leaves the page as it
    // was (the last build, no new window, nothing sent), and a build run to
    // its end holds the very hatch a cell makes for itself.
    void fineCellHatchBehindTheProgressBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<bool>("cancel");
        // 100 cells of 30 mm at 0.001 mm: three million lines, made behind
        // a held pool, so that the box is certain to show before them.
        QTest::newRow("Preview, Cancel") << "PreviewBtn" << "0.001" << true;
        QTest::newRow("Border, Cancel") << "BorderBtn" << "0.001" << true;
        QTest::newRow("Start, Cancel") << "StartBtn" << "0.001" << true;
        // At 0.05 mm a 30 mm cell takes 30 / 0.05 = 600 lines, so the 100 cells are done quickly
        // enough to be run to the end and compared.
        QTest::newRow("Preview, to its end") << "PreviewBtn" << "0.05" << false;
    }
    void fineCellHatchBehindTheProgressBox()
    {
        QFETCH(QString, button);
        QFETCH(QString, spacing);
        QFETCH(bool, cancel);
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        // Wide enough for a matrix of 30 mm cells, since a question about the field would use up
        // an answer and stop the run before the hatches.
        useDevice(QStringLiteral("400"));
        MaterialMatrixProcessWidget page;
        MarkingPanel panel(page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char *side : {"doubleSpinBox_vHeight", "doubleSpinBox_hWidth"})
            childNamed<NumberField>(&page, side)->setValue(30);
        // A build in line mode first: the one a cancel must leave.
        QVERIFY(page.buildTestItems());
        // The window, its cells and one cell's points are kept as the state to compare with after
        // the click.
        MarerialCutPreviewWindow *build = page.buildWindow();
        const QList<QGraphicsItem *> cells = page.cellItems();
        QCOMPARE(cells.size(), 100);
        const QList<QPointF> cellPoints = fixture().exchange.quarvel->getItemFillPoints(cells.first());

        CuttingSettingsWidget *editor = page.cuttingSettings();
        childNamed<QComboBox>(editor, "comboBox_type")->setCurrentIndex(1);
        childNamed<QCheckBox>(editor, "EnableFillCheckBox")->setChecked(true);
        childNamed<NumberField>(editor, "FillSpaceLineEdit")->setValue(spacing.toDouble());
        // Read back from the editor, because a fill that was not taken over would leave no hatches
        // to make and no box to show.
        QVERIFY(editor->getFillSettings(CuttingSettingsWidget::MaterialTarget).enabled);
        QCOMPARE(editor->getFillSettings(CuttingSettingsWidget::MaterialTarget).spacing, spacing.toDouble());

        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        QSignalSpy frames(&page, &MaterialMatrixProcessWidget::SendFrameSignal);
        // The hatches wait for the pool until the box is seen: how fast the
        // machine makes them no longer decides whether it shows. A cancel
        // is then heard before they start.
        PoolHold hold(workPool());
        // The pool has to be held before the click; otherwise the hatches could be finished before
        // the box shows.
        QVERIFY(hold.holding());
        bool shown = false;
        QString label;
        // If the box never appears, the pool is released after 20 seconds all the same. The click
        // then returns and the test fails at the check of "shown" instead of hanging.
        const QDeadlineTimer giveUp(20000);
        QTimer watch;
        watch.setInterval(10);
        // The click below does not return until the build is over, so the box can be answered only
        // from a timer that fires inside it.
        connect(&watch, &QTimer::timeout, this, [&] {
            QProgressDialog *box = progressBox();
            if (shown || (!box && !giveUp.hasExpired()))
                return;
            if (box) {
                shown = true;
                label = box->labelText();
                // Cancel is pressed before the pool is released, so it is heard before a single
                // hatch has started.
                if (cancel)
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
            }
            hold.release();
        });
        watch.start();
        // No answers are queued, since a fine hatch is expected to raise no question at all.
        Prompt::Answers answers(QList<QVariant>{});
        // The click returns once the hatches are made, or cancelled.
        QTest::mouseClick(childNamed<QPushButton>(&page, qPrintable(button)), Qt::LeftButton);
        watch.stop();
        QVERIFY(shown);
        QCOMPARE(label, QStringLiteral("正在生成填充…"));
        QVERIFY(!progressBox());
        QCOMPARE(answers.requests().size(), 0);
        // Only direct children count, so the list holds the page's own preview windows: the
        // earlier build and perhaps a new one.
        QList<MarerialCutPreviewWindow *> windows =
            page.findChildren<MarerialCutPreviewWindow *>(Qt::FindDirectChildrenOnly);
        // This holds for the completed preview as well: it opens a window of its own and leaves
        // the last build and its cells in place.
        QCOMPARE(page.buildWindow(), build);
        QCOMPARE(page.cellItems(), cells);
        QCOMPARE(fixture().exchange.quarvel->getItemFillPoints(cells.first()), cellPoints);
        if (cancel) {
            QCOMPARE(windows, QList<MarerialCutPreviewWindow *>{build});
            QVERIFY(marks.isEmpty());
            QVERIFY(frames.isEmpty());
            QVERIFY(!page.markRunStarted());
            QVERIFY(!page.generationPending());
            QVERIFY(page.progressDialog()->isHidden());
            QCOMPARE(runLines(), QList<QByteArray>());
            return;
        }
        windows.removeAll(build);
        QCOMPARE(windows.size(), 1);
        MarerialCutPreviewWindow *preview = windows.first();
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->cellItems().size(), 100);
        // The line-mode build's first cell, filled on this thread as the
        // preview's was set, is the twin of the preview's first cell.
        Quarvel *facade = fixture().exchange.quarvel;
        // value(0) gives a default fillParam when the list is empty, so a cell without a fill
        // fails the next check instead of reading past the end.
        const fillParam made = facade->getFillParam(preview->cellItems().first()).value(0);
        QVERIFY(made.enableFill);
        // The facade keeps the distance at 50 times the millimetres entered, so 0.05 becomes 2.5,
        // and it is compared as a float because that is what the field holds.
        QCOMPARE(made.dist, float(spacing.toDouble() * 50));
        // This changes a cell of the earlier build, so it must come after the checks that the
        // build was left as it was.
        facade->setFillParam(cells.first(), made, true, 1);
        const QList<QPointF> points = facade->getItemFillPoints(preview->cellItems().first());
        // Two empty lists would compare equal, so the hatch must first prove to be a real one.
        QVERIFY(points.size() > 1000);
        QCOMPARE(points, facade->getItemFillPoints(cells.first()));
        preview->close();
    }

    // Closing the page by its own button must clear the border flag, because the flag outlives the
    // page and would otherwise make the next one believe that a border is still running.
    void closingAfterBorderClearsTheFlag()
    {
        QVERIFY(fixture().connectAs(QStringLiteral("VK-B")));
        auto *page = new MaterialMatrixProcessWidget;
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->show();
        click(*page, "BorderBtn");
        QVERIFY(MarkingFlags::materialTestFrameActive);
        click(*page, "CloseBtn");
        QVERIFY(!MarkingFlags::materialTestFrameActive);
    }
};

VELTRANE_TEST(TestMaterialRun)
#include "tst_MaterialRun.moc"
