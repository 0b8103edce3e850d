/*
 * Runs the cutting layer page against a small folder of ini files, one per layer, and checks that
 * table, editors and files agree. Each case rewrites the folder before it builds a page, because
 * the page fills its table when it is constructed. Selecting a row loads the layer into the
 * editors, and an accepted edit goes straight to the file and the row. File contents are read back
 * separately from the page, so a wrong write cannot hide behind a correct display. Cases that open
 * the modal editor queue their clicks before opening it.
 */
#include "GeneralWidget/CuttingLayerWidget/CuttingLayerWidget.h"

#include "AppTranslation.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include "TestWait.h"
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <limits>

#include "CuttingFixture.h"
#include "TestRegistry.h"

using CuttingFixture::child;

namespace {

// The name is used as given, with no ".ini" added, which lets the fixture create a file without
// that suffix.
QString layerPath(const QString &fileName)
{
    return LayerFiles::folder() + QLatin1Char('/') + fileName;
}

// QSettings merges, so keys already in the file and not named here stay.
void writeLayer(const QString &fileName, const QVariantMap &keys)
{
    QSettings file(layerPath(fileName), QSettings::IniFormat);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        file.setValue(QStringLiteral("Parameter/") + it.key(), it.value());
    file.sync();
}

QVariantMap readLayer(const QString &fileName)
{
    QSettings file(layerPath(fileName), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Parameter"));
    QVariantMap keys;
    for (const QString &key : file.allKeys())
        keys.insert(key, file.value(key));
    return keys;
}

// Comparing bytes also catches a file rewritten with equal values. A file that cannot be opened
// gives an empty array.
QByteArray fileBytes(const QString &fileName)
{
    QFile file(layerPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Duplicate numbers, a name without ".ini", a file with missing keys and the
// defaults file that shares the folder.
void writeFixture()
{
    // Earlier cases edit and delete layers or add dozens more, so the folder is cleared and not
    // just written over.
    QDir(LayerFiles::folder()).removeRecursively();
    QDir().mkpath(LayerFiles::folder());
    // The complete layer, with ten keys. Several cases count on that number, and on the power of
    // 12.75, which shows rounding and is no whole percent.
    writeLayer("L1.ini", {{"SerialNumber", 1}, {"Color", "#102030"}, {"CodingSpeed", 3600.0},
                          {"PowerSpeed", 12.75}, {"NumberMachining", 2}, {"Source", 2}, {"Type", 1},
                          {"PulseWidth", 150}, {"Frequence", 40.0}, {"LightDelay", 7}});
    // Holds a speed and a pass count beyond the editors' rules and a source id the combo does not
    // know, to show that such values are displayed and kept.
    writeLayer("L0.ini", {{"SerialNumber", 0}, {"Color", "#ffffff"}, {"CodingSpeed", 900000.0},
                          {"PowerSpeed", 50.0}, {"NumberMachining", 1200}, {"Source", 9}});
    writeLayer("A5.ini", {{"SerialNumber", 5}, {"CodingSpeed", 100.0}});
    writeLayer("B5.ini", {{"SerialNumber", 5}, {"CodingSpeed", 200.0}});
    // The table drops the suffix from names, so this layer looks like the others although
    // plain.ini does not exist.
    writeLayer("plain", {{"SerialNumber", 3}});
    writeLayer("Missing.ini", {{"SerialNumber", 4}});
    writeLayer("AdvParam.ini", {{"MARK_SPEED", "1000"}});
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

int rowOf(QTableWidget *table, const QString &name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

// The page under test with its controls looked up by object name. The widget must stay the first
// member: members are initialised in the order they are declared, and the lookups below need it
// built.
struct Page
{
    CuttingLayerWidget widget;
    QTableWidget *table = child<QTableWidget>(&widget, "tableWidget");
    QComboBox *source = child<QComboBox>(&widget, "comboBox_source");
    NumberField *speed = child<NumberField>(&widget, "doubleSpinBox_speed");
    NumberField *passes = child<NumberField>(&widget, "spinBox_markTimes");
    NumberField *power = child<NumberField>(&widget, "doubleSpinBox_power");
    NumberField *pulse = child<NumberField>(&widget, "spinBox_pulse");
    NumberField *frequence = child<NumberField>(&widget, "doubleSpinBox_frequence");

    // A missing name fails the test but returns only from here, so the caller carries on with the
    // old selection.
    void select(const QString &name)
    {
        const int row = rowOf(table, name);
        QVERIFY2(row >= 0, qPrintable(name));
        table->selectRow(row);
    }
    void click(const char *button) { child<QPushButton>(&widget, button)->click(); }
    // Source, speed, passes, power, pulse width and frequency, in that order. The source is given
    // by the id stored in the combo entry, not by its position, which need not be the same.
    QVariantList editorValues() const
    {
        return {source->currentData().toInt(), speed->value(),        int(passes->value()),
                power->value(),                int(pulse->value()), frequence->value()};
    }
    // Typed with keys and committed with Return, as the operator does; the
    // boxes it raised.
    QList<Prompt::Request> type(NumberField *field, const QString &text)
    {
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        field->setFocus();
        field->selectAll();
        // Delete clears the field by itself. The row with an empty text needs this, since
        // keyClicks then sends nothing.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        return boxes.requests();
    }
};

// Counts the wheel events that reach it.
class WheelCounter : public QObject
{
public:
    int wheels = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++wheels;
        // Returning false lets the event go on, so counting does not change what the window does
        // with it.
        return false;
    }
};

// Counts the pixels in the rectangle that satisfy the test and returns the last of them, or an
// invalid colour if there is none. QRect's right and bottom are the last pixels inside it, hence
// the <= in both loops.
QColor pixelShare(const QImage &image, const QRect &rect, const std::function<bool(QColor)> &wanted, int *count)
{
    *count = 0;
    QColor last;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (wanted(c)) {
                ++*count;
                last = c;
            }
        }
    }
    return last;
}

} // namespace

// The layer table over a fixture folder: rows, editors that write straight
// into the layer files, copy and paste, the cutting editor on a double click,
// the wheel guard and the colours it paints.
class TestCuttingLayerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Creates the facade and registers it before any page is built. It stays for the whole
        // run, while the device map is set again for each case.
        CuttingFixture::facade();
    }
    void init()
    {
        // EveryKind is 0x007 plus 0xF00, the seven kind bits together. It is set before a page
        // exists, so the source combo is not limited by what an earlier case left behind.
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        writeFixture();
    }

    void rowsByNumber()
    {
        Page page;
        QTableWidget *t = page.table;
        // Seven files give five rows: A5 and B5 share number 5 and take one row, and AdvParam.ini
        // is not a layer.
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(rowTexts(t, 0), (QStringList{"L0", "0", "线条", "900,000 / 50", "1,200", "红外调Q"}));
        // The cell shows whole numbers, so 12.75 appears as 13 while the file keeps the fraction.
        QCOMPARE(rowTexts(t, 1), (QStringList{"L1", "1", "填充", "3,600 / 13", "2", "红外MOPA"}));
        // Without keys the table shows 0 for speed and power, whereas the editors fall back to
        // 3600 and 25 for such a layer.
        QCOMPARE(rowTexts(t, 2), (QStringList{"plain", "3", "线条", "0 / 0", "1", "红外调Q"}));
        QCOMPARE(rowTexts(t, 3), (QStringList{"Missing", "4", "线条", "0 / 0", "1", "红外调Q"}));
        // Of two files with one number the later by name holds the row.
        QCOMPARE(rowTexts(t, 4).mid(0, 4), (QStringList{"B5", "5", "线条", "200 / 0"}));
        QCOMPARE(t->item(1, 1)->background().color(), QColor("#102030"));
        // This layer has no Color key, and black is the fallback.
        QCOMPARE(t->item(2, 1)->background().color(), QColor(Qt::black));
        QCOMPARE(t->rowHeight(0), 22);
        QVERIFY(!child<QGroupBox>(&page.widget, "groupBox")->isEnabled());
    }

    void missingFolderKeepsRowsEmptyFolderHasNone()
    {
        Page page;
        QDir(LayerFiles::folder()).removeRecursively();
        // A folder that is gone is reported and leaves the five old rows in place; a folder that
        // exists but is empty clears the table.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^路径不存在: "));
        page.widget.loadLayerDataToTable();
        QCOMPARE(page.table->rowCount(), 5);
        QDir().mkpath(LayerFiles::folder());
        page.widget.loadLayerDataToTable();
        QCOMPARE(page.table->rowCount(), 0);
        // The marking defaults share the folder but are no layer.
        writeLayer("AdvParam.ini", {{"MARK_SPEED", "1000"}});
        page.widget.loadLayerDataToTable();
        QCOMPARE(page.table->rowCount(), 0);
    }

    void selectionFillsEditorsWithDefaults_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QVariantList>("editors");
        // The order is that of Page::editorValues: source id, speed, passes, power, pulse width,
        // frequency.
        QTest::newRow("full file") << "L1" << QVariantList{2, 3600.0, 2, 12.75, 150, 40.0};
        QTest::newRow("no keys but the number") << "Missing" << QVariantList{1, 3600.0, 1, 25.0, 100, 30.0};
        // Unknown source id 9 keeps the entry before; the first row selected
        // leaves the combo on its first entry (blue, id 0). Values past the
        // fields' rules are shown as the file holds them, not clamped.
        QTest::newRow("unknown source") << "L0" << QVariantList{0, 900000.0, 1200, 50.0, 100, 30.0};
    }

    void selectionFillsEditorsWithDefaults()
    {
        QFETCH(QString, layer);
        QFETCH(QVariantList, editors);
        Page page;
        page.select(layer);
        QCOMPARE(page.editorValues(), editors);
        QVERIFY(child<QGroupBox>(&page.widget, "groupBox")->isEnabled());
        // The editors are enabled only while a row is selected, so an edit has a layer to go to.
        page.table->clearSelection();
        QVERIFY(!child<QGroupBox>(&page.widget, "groupBox")->isEnabled());
    }

    void editWritesTheSixKeys()
    {
        Page page;
        page.select("Missing");
        const QVariantMap before = readLayer("Missing.ini");
        QVERIFY(page.type(page.power, QStringLiteral("40")).isEmpty());
        const QVariantMap after = readLayer("Missing.ini");
        // One edit writes all six editor values, not just the power. The file starts with
        // SerialNumber alone and so ends with seven keys.
        QCOMPARE(after.size(), before.size() + 6);
        QCOMPARE(after.value("Source").toInt(), 1);
        QCOMPARE(after.value("CodingSpeed").toDouble(), 3600.0);
        QCOMPARE(after.value("NumberMachining").toInt(), 1);
        QCOMPARE(after.value("PowerSpeed").toDouble(), 40.0);
        QCOMPARE(after.value("PulseWidth").toInt(), 100);
        QCOMPARE(after.value("Frequence").toDouble(), 30.0);
        const int row = rowOf(page.table, "Missing");
        QCOMPARE(rowTexts(page.table, row),
                 (QStringList{"Missing", "4", "线条", "3,600 / 40", "1", "红外调Q"}));
        // The mode column is no editor's.
        page.source->setCurrentIndex(page.source->findData(3));
        // A new source reaches the file as soon as the combo changes, with no Return needed.
        QCOMPARE(readLayer("Missing.ini").value("Source").toInt(), 3);
        QCOMPARE(page.table->item(row, 5)->text(), QStringLiteral("CO₂(二氧化碳)"));
    }

    // A typed value reaches the layer file only once its field accepts it,
    // read in the program's language; a refusal names the field and its
    // range and leaves the file as it was. A value the file held past a
    // rule is written back as it is when another field changes.
    void typedValuesReachTheFileOnlyWhenAccepted_data()
    {
        QTest::addColumn<int>("language"); // 0 Chinese, 4 French
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored"); // NaN: refused, the file unchanged
        // NaN cannot be mistaken for a value a field might store, so it marks the rows that expect
        // a refusal.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("power French comma") << 4 << "doubleSpinBox_power" << "12,5" << "PowerSpeed" << 12.5;
        QTest::newRow("power Chinese") << 0 << "doubleSpinBox_power" << "100" << "PowerSpeed" << 100.0;
        QTest::newRow("power past 100") << 0 << "doubleSpinBox_power" << "150" << "PowerSpeed" << refused;
        QTest::newRow("speed French") << 4 << "doubleSpinBox_speed" << "1200,5" << "CodingSpeed" << 1200.5;
        QTest::newRow("speed 0") << 0 << "doubleSpinBox_speed" << "0" << "CodingSpeed" << refused;
        QTest::newRow("speed empty") << 0 << "doubleSpinBox_speed" << "" << "CodingSpeed" << refused;
        QTest::newRow("passes") << 0 << "spinBox_markTimes" << "3" << "NumberMachining" << 3.0;
        // French reads this as 1.5, so the refusal concerns the fraction and not the comma.
        QTest::newRow("passes fraction") << 4 << "spinBox_markTimes" << "1,5" << "NumberMachining" << refused;
        QTest::newRow("pulse") << 0 << "spinBox_pulse" << "250" << "PulseWidth" << 250.0;
        QTest::newRow("pulse not a number") << 0 << "spinBox_pulse" << "abc" << "PulseWidth" << refused;
        QTest::newRow("frequency not a number") << 0 << "doubleSpinBox_frequence" << "1e3" << "Frequence" << refused;
    }
    void typedValuesReachTheFileOnlyWhenAccepted()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(double, stored);
        Page page;
        page.select("L0"); // speed 900000 and 1200 passes, past the rules
        const QByteArray before = fileBytes("L0.ini");
        auto *edit = child<NumberField>(&page.widget, qPrintable(field));
        // The language changes after the page is built and the layer selected, so the field has to
        // read the text in the language in force when it is typed.
        applyLanguageLocale(language);
        const QList<Prompt::Request> boxes = page.type(edit, typed);
        // Put back before the checks, because a failing one leaves the slot at once and this class
        // has no cleanup to do it.
        applyLanguageLocale(0);
        // NaN is unequal even to itself, so only isnan can recognise the mark.
        if (std::isnan(stored)) {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().text.contains(edit->rule().caption), qPrintable(boxes.first().text));
            QVERIFY2(boxes.first().text.contains(edit->rule().rangeText()), qPrintable(boxes.first().text));
            QCOMPARE(fileBytes("L0.ini"), before);
            return;
        }
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
        const QVariantMap after = readLayer("L0.ini");
        QCOMPARE(after.value(key).toDouble(), stored);
        // The key just typed is left out of this check. For example, a new power must leave the
        // speed at 900000 and the passes at 1200, although both lie outside their rules.
        if (key != QLatin1String("CodingSpeed"))
            QCOMPARE(after.value("CodingSpeed").toDouble(), 900000.0);
        if (key != QLatin1String("NumberMachining"))
            QCOMPARE(after.value("NumberMachining").toInt(), 1200);
    }

    void copyAndPasteKeepNumberAndColour()
    {
        Page page;
        page.select("L1");
        page.click("copyBtn");
        page.select("Missing");
        page.click("pasteBtn");
        const QVariantMap pasted = readLayer("Missing.ini");
        QCOMPARE(pasted.value("SerialNumber").toInt(), 4);
        // The target had no colour and gets none: the colour of L1 is not part of the copy, just
        // as the number stays 4.
        QVERIFY(!pasted.contains("Color"));
        // The copy covers more than the six editors show. LightDelay has no editor on this page
        // but is carried over too.
        QCOMPARE(pasted.value("LightDelay").toInt(), 7);
        QCOMPARE(pasted.value("PowerSpeed").toDouble(), 12.75);
        // Pasting changes the file, so the editors and the row must be loaded again to match it.
        QCOMPARE(page.editorValues(), (QVariantList{2, 3600.0, 2, 12.75, 150, 40.0}));
        QCOMPARE(rowTexts(page.table, rowOf(page.table, "Missing")),
                 (QStringList{"Missing", "4", "填充", "3,600 / 13", "2", "红外MOPA"}));
        // Pasting back onto the source layer keeps its number and colour.
        page.select("L1");
        page.click("pasteBtn");
        QCOMPARE(readLayer("L1.ini").value("SerialNumber").toInt(), 1);
        QCOMPARE(readLayer("L1.ini").value("Color").toString(), QStringLiteral("#102030"));
    }

    void copyOfEmptyLayerLeavesNothingToPaste()
    {
        Page page;
        page.select("Missing"); // holds only its number: none of the copy keys
        QTest::ignoreMessage(QtDebugMsg, "复制失败：未读取到参数");
        page.click("copyBtn");
        page.select("L1");
        // Both messages are required, since ignoreMessage fails the test when one does not come.
        // They show that copy and paste each stopped for the expected reason.
        QTest::ignoreMessage(QtDebugMsg, "没有可粘贴的数据");
        page.click("pasteBtn");
        // Ten keys is what the fixture wrote, so the paste added none.
        QCOMPARE(readLayer("L1.ini").size(), 10);
    }

    void nameWithoutIniIsReportedMissing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("warning");
        QTest::newRow("edit") << "edit" << "文件不存在，无法保存:";
        QTest::newRow("double click") << "double click" << "图层文件不存在:";
        QTest::newRow("paste") << "paste" << "目标文件不存在:";
    }

    void nameWithoutIniIsReportedMissing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, warning);
        Page page;
        page.select("L1");
        // Gives the paste row something to paste; otherwise it would stop for want of data before
        // it looked for the target file.
        page.click("copyBtn");
        const QByteArray before = fileBytes("plain");
        page.select("plain");
        // The page builds the path from the name in the table plus ".ini", and for this layer no
        // such file exists.
        const QString expectedPath = LayerFiles::folder() + QStringLiteral("/plain.ini");
        // The quotes belong to the expected text, because qWarning puts them around a streamed
        // QString.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning + QStringLiteral(" \"") + expectedPath + "\""));
        if (operation == "edit")
            page.type(page.speed, QStringLiteral("500"));
        else if (operation == "paste")
            page.click("pasteBtn");
        else
            page.widget.onTableDoubleClicked(page.table->model()->index(rowOf(page.table, "plain"), 2));
        QCOMPARE(fileBytes("plain"), before);
        // The missing file must not be created by the attempt, as that would leave two files for
        // one layer.
        QVERIFY(!QFile::exists(expectedPath));
    }

    void vanishedFileGivesDefaultsThenRefusesEdits()
    {
        Page page;
        // Removed after the page has filled its table, so the row is still there to be selected.
        QVERIFY(QFile::remove(layerPath("L1.ini")));
        page.select("L1");
        // These are the same fallbacks that a file without keys gives, so a vanished file cannot
        // be recognised from the editors.
        QCOMPARE(page.editorValues(), (QVariantList{1, 3600.0, 1, 25.0, 100, 30.0}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^文件不存在，无法保存: .*/L1\\.ini\"$"));
        page.type(page.pulse, QStringLiteral("200"));
        QVERIFY(!QFile::exists(layerPath("L1.ini")));
    }

    void deleteRemovesRowAndFile()
    {
        Page page;
        page.select("L1");
        page.click("deleteBtn");
        QVERIFY(!QFile::exists(layerPath("L1.ini")));
        QCOMPARE(rowOf(page.table, "L1"), -1);
        // No row is selected after the deletion, which turns the editors off.
        QVERIFY(!child<QGroupBox>(&page.widget, "groupBox")->isEnabled());
        // A row without its file goes without touching anything else.
        page.select("plain");
        page.click("deleteBtn");
        // Deleting looks for plain.ini, so the file named plain stays although its row is gone.
        QVERIFY(QFile::exists(layerPath("plain")));
        // Five rows at the start, less L1 and plain.
        QCOMPARE(page.table->rowCount(), 3);
    }

    void movesChangeOnlyTheTable()
    {
        Page page;
        // The move buttons work on the current row, so setting the current cell is enough.
        page.table->setCurrentCell(0, 0);
        page.click("upBtn"); // first row: nothing
        QCOMPARE(page.table->item(0, 0)->text(), QStringLiteral("L0"));
        page.click("downBtn");
        QCOMPARE(page.table->item(0, 0)->text(), QStringLiteral("L1"));
        QCOMPARE(page.table->item(1, 0)->text(), QStringLiteral("L0"));
        // The current row follows the layer that was moved, so a further click would move the same
        // one.
        QCOMPARE(page.table->currentRow(), 1);
        QCOMPARE(page.table->item(1, 3)->foreground().color(), QColor(Qt::white));
        // L1 has the dark colour #102030, and its number must stay white after its cells have
        // changed rows.
        QCOMPARE(page.table->item(0, 1)->foreground().color(), QColor(Qt::white)); // dark layer colour
        page.table->setCurrentCell(4, 0);
        page.click("downBtn"); // last row: nothing
        QCOMPARE(page.table->item(4, 0)->text(), QStringLiteral("B5"));
        // Loading sorts by SerialNumber again, and L0 returns to the top because the move wrote
        // nothing to the files.
        page.widget.loadLayerDataToTable();
        QCOMPARE(page.table->item(0, 0)->text(), QStringLiteral("L0"));
    }

    void wheelAtTheEndIsConsumed_data()
    {
        QTest::addColumn<int>("extraLayers");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("reachingParent");
        // A delta of 120 is one notch of a usual wheel, and a negative one scrolls down. All three
        // rows start where the bar cannot move further that way.
        QTest::newRow("not scrollable, down") << 0 << false << -120 << 0;
        QTest::newRow("top, up") << 40 << false << 120 << 0;
        QTest::newRow("bottom, down") << 40 << true << -120 << 0;
    }

    void wheelAtTheEndIsConsumed()
    {
        QFETCH(int, extraLayers);
        QFETCH(bool, atBottom);
        QFETCH(int, delta);
        QFETCH(int, reachingParent);
        for (int i = 0; i < extraLayers; ++i)
            writeLayer(QStringLiteral("X%1.ini").arg(i), {{"SerialNumber", 10 + i}});
        QWidget outer;
        auto *layout = new QVBoxLayout(&outer);
        auto *page = new CuttingLayerWidget;
        // The layout gives the page to the outer widget, which deletes it at the end.
        layout->addWidget(page);
        outer.resize(444, 487);
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));
        WheelCounter counter;
        outer.installEventFilter(&counter);
        auto *table = child<QTableWidget>(page, "tableWidget");
        QScrollBar *bar = table->verticalScrollBar();
        // Checks the setup first: at this size the five fixture rows fit without scrolling, and
        // forty more do not. Without this the rows could pass for the wrong reason.
        QCOMPARE(bar->maximum() > 0, extraLayers > 0);
        bar->setValue(atBottom ? bar->maximum() : bar->minimum());

        const QPoint at = table->viewport()->rect().center();
        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // QApplication passes a wheel event that nobody accepts on to the parent widgets. The
        // counter on the outer widget therefore sees it only if the table let it through.
        QApplication::sendEvent(table->viewport(), &wheel);
        QCOMPARE(counter.wheels, reachingParent);
        QCOMPARE(bar->value(), atBottom ? bar->maximum() : bar->minimum());
    }

    // The other side of the wheel guard: away from the ends the table must still scroll, so
    // swallowing all wheel events would fail here. The bar starts at 0 and one notch down must
    // move it.
    void wheelInsideTheRangeScrolls()
    {
        for (int i = 0; i < 40; ++i)
            writeLayer(QStringLiteral("X%1.ini").arg(i), {{"SerialNumber", 10 + i}});
        CuttingLayerWidget page;
        page.resize(444, 487);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *table = child<QTableWidget>(&page, "tableWidget");
        const QPoint at = table->viewport()->rect().center();
        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
        QVERIFY(table->verticalScrollBar()->value() > 0);
    }

    void doubleClickRunsTheEditor_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("rejected") << false;
    }

    void doubleClickRunsTheEditor()
    {
        QFETCH(bool, accept);
        Page page;
        const QByteArray before = fileBytes("L1.ini");
        bool seen = false;
        // onTableDoubleClicked does not return until the dialog closes, so the clicks are queued
        // first. The timer fires inside the dialog's own event loop, when it is the active modal
        // widget.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<CuttingSettingsWidget *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            // Key set D arrived: the file's speed and passes.
            QCOMPARE(dialog->getSpeed(0), 3600.0);
            QCOMPARE(dialog->getPassTimes(0), 2);
            child<NumberField>(dialog, "doubleSpinBox_speed")->setValue(4800);
            // The file's 12.75 % is refused on OK (a job marks whole percent).
            child<NumberField>(dialog, "doubleSpinBox_power")->setValue(13);
            child<QPushButton>(dialog, accept ? "OKBtn" : "CancleBtn")->click();
        });
        page.widget.onTableDoubleClicked(page.table->model()->index(rowOf(page.table, "L1"), 0));
        // Without this the case could pass with no dialog at all, since the checks inside the
        // timer would never have run.
        QVERIFY(seen);
        if (!accept) {
            QCOMPARE(fileBytes("L1.ini"), before);
            return;
        }
        const QVariantMap after = readLayer("L1.ini");
        QCOMPARE(after.value("CodingSpeed").toDouble(), 4800.0);
        // L1 had no FillSpace. The value comes from the editor, which on OK writes its whole set
        // of keys and not just those the file held.
        QCOMPARE(after.value("FillSpace").toDouble(), 0.04);
        QCOMPARE(after.value("NumberMachining").toInt(), 2);
        QCOMPARE(after.value("SerialNumber").toInt(), 1);
        QCOMPARE(after.value("LightDelay").toInt(), 7);
        QCOMPARE(after.size(), 18); // the editor's 15, and SerialNumber, Color, LightDelay kept
        QCOMPARE(page.table->item(rowOf(page.table, "L1"), 3)->text(), QStringLiteral("4,800 / 13"));
    }

    // The layer's 12.75 % shows as the file holds it, but a job marks whole
    // percent: OK names the step and keeps the editor open, and the file is
    // written only once the operator has given a whole percent.
    void editorRefusesAHeldFractionOfPower()
    {
        Page page;
        const QByteArray before = fileBytes("L1.ini");
        QStringList said;
        bool openAfterRefusal = false;
        bool fileKept = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<CuttingSettingsWidget *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            {
                // The answers last for the first click only. The second OK, after the power is
                // corrected, is expected to raise no box.
                Prompt::Answers answers({int(QMessageBox::Ok)});
                child<QPushButton>(dialog, "OKBtn")->click();
                for (const Prompt::Request &request : answers.requests())
                    said << request.text;
            }
            // Both results are stored now and checked after the dialog has closed, because
            // visibility and file will have changed by then.
            openAfterRefusal = dialog->isVisible();
            fileKept = fileBytes("L1.ini") == before;
            // Selecting everything makes the typed 12 replace the held 12.75 instead of being
            // added to it.
            QTest::keyClick(child<NumberField>(dialog, "doubleSpinBox_power"), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(child<NumberField>(dialog, "doubleSpinBox_power"), QStringLiteral("12"));
            child<QPushButton>(dialog, "OKBtn")->click();
        });
        page.widget.onTableDoubleClicked(page.table->model()->index(rowOf(page.table, "L1"), 0));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("功率以 1% 为单位")) && said.first().contains(QStringLiteral("12.75")),
                 qPrintable(said.first()));
        QVERIFY(openAfterRefusal);
        QVERIFY(fileKept);
        QCOMPARE(readLayer("L1.ini").value("PowerSpeed").toDouble(), 12.0);
    }

    void paintedColours()
    {
        Page page;
        page.widget.resize(444, 487);
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        page.select("plain");
        // Lets the repaint caused by the selection finish before the picture is taken.
        QApplication::processEvents();
        const QImage image = page.table->viewport()->grab().toImage();
        const QString grabDir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        // The pictures are saved for viewing only when the environment variable names a folder;
        // the checks below do not depend on them.
        if (!grabDir.isEmpty()) {
            image.save(grabDir + QStringLiteral("/cutting-layer-table.png"));
            page.widget.grab().save(grabDir + QStringLiteral("/cutting-layer-page.png"));
        }
        const auto cell = [&](const QString &layer, int column) {
            // Two pixels are cut off on each side so that grid lines and cell borders are not
            // counted as text.
            return page.table->visualItemRect(page.table->item(rowOf(page.table, layer), column)).adjusted(2, 2, -2, -2);
        };
        // Lightness runs from 0 to 255. The gap between 80 and 200 leaves out the blended pixels
        // at the edges of the digits.
        const auto light = [](QColor c) { return c.lightness() > 200; };
        const auto dark = [](QColor c) { return c.lightness() < 80; };
        int count = 0;
        // Dark layer (16, 32, 48): white digits on it.
        pixelShare(image, cell("L1", 1), light, &count);
        // More than three pixels are asked for, so a stray one does not pass as text.
        QVERIFY2(count > 3, "no white digits on a dark layer colour");
        // White layer: black digits.
        pixelShare(image, cell("L0", 1), dark, &count);
        QVERIFY2(count > 3, "no black digits on a white layer colour");
        // Selected row: the highlight shows through and the name is white.
        const QRect selected = cell("plain", 0);
        // Sampled close to the left edge, at half height, to get the background and not a letter.
        const QColor background = image.pixelColor(selected.left() + 1, selected.center().y());
        QVERIFY2(background != QColor(Qt::white), qPrintable(background.name()));
        QColor highlight = page.table->palette().color(QPalette::Highlight);
        // The hue may differ by less than 20. A nearly grey highlight, with a saturation under 30,
        // has no useful hue and passes without that comparison.
        QVERIFY2(qAbs(background.hue() - highlight.hue()) < 20 || highlight.saturation() < 30,
                 qPrintable(background.name() + " vs " + highlight.name()));
        // Measured against the sampled background, not a fixed limit, because the highlight colour
        // depends on the palette in use.
        pixelShare(image, selected, [&](QColor c) { return c.lightness() > background.lightness() + 40; }, &count);
        QVERIFY2(count > 3, "no white text on the selected row");
        // The unselected name cell of the next row has dark text.
        pixelShare(image, cell("Missing", 0), dark, &count);
        QVERIFY(count > 3);
    }
};

VELTRANE_TEST(TestCuttingLayerWidget)
#include "tst_CuttingLayerWidget.moc"
