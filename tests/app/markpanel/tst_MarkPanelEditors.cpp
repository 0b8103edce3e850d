/*
 * Drives the mark panel of a real main window through its fields, sliders, buttons and layer box,
 * and checks what reaches the objects, the warning boxes and the marking flags. A case builds a
 * PanelWindow, adds objects through it, sets their stored values and selects them, then edits as
 * an operator would and reads the records back from the facade. Values set before the selection
 * are what the editors then show, so that order matters. Cases about layers write INI files first,
 * because the window reads the folder as it is built. Device state, SystemSwitches and
 * MarkingFlags outlive a single window, so cases reset or restore them.
 */
#include "MarkPanelFixture.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/PluseFrequencyMap.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/RangeSlider.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/FillRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>

#include "TestRegistry.h"

// The parameter editors, the layer selector and the display of a selected
// object, on the real main window's canvas.
class TestMarkPanelEditors : public QObject
{
    Q_OBJECT
private:
    // The cases that find the window as new share one; those that write
    // layer files for it to read as it is built build their own.
    SharedRows m_rows {{
        "twoHandlePowerRange",
        "heldParametersRefusedAtTheJob",
        "oneHandlePower",
        "mopaPulseSnapsToTheTable",
        "typedFrequencyTakenOrRefused",
        "emptiedFieldsWriteNothing",
        "markCountByModel",
        "groupGetsEveryEditor",
        "temporaryGroupShowsItsTopmostRow",
        "greyscaleImagePower",
        "motorSpeedShownCutOrRounded"}};
    // The rows of a table whose layer file the window reads as it is built
    // take turns on one of their own, each row writing the file anew.
    SharedRows m_layerRows;

    // Every leaf's stored records, to show that a display wrote nothing.
    static QString records(PanelWindow &w)
    {
        // A group has no line of its own here: it is replaced by its single items, so grouping or
        // ungrouping the same objects leaves the text the same. An object that is not a group
        // stands for itself.
        QString text;
        QList<QGraphicsItem *> leaves;
        for (QGraphicsItem *item : w.facade()->getGraphicsItems()) {
            const s_itemPropety record = w.facade()->getItemPropety(item);
            leaves += record.id == GroupShapeId ? w.facade()->getGroupSingleItems(item) : QList<QGraphicsItem *>{item};
        }
        for (QGraphicsItem *leaf : leaves) {
            const s_itemPropety r = w.facade()->getItemPropety(leaf);
            const MARK_PARAM &p = r.markParam;
            text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
                        .arg(r.layer)
                        .arg(r.useLayer)
                        .arg(r.print)
                        .arg(p.SPEED)
                        .arg(p.POWER_MIN)
                        .arg(p.POWER_MAX)
                        .arg(p.REPEAT)
                        .arg(p.BLUE_LIGHT)
                        .arg(p.FREQ)
                        .arg(p.PLUSE)
                        .arg(p.MSPEED)
                        .arg(r.fill.enableFill);
        }
        // By content: the canvas may restack on selection.
        QStringList lines = text.split('\n');
        // Each record ends in a newline, so the split leaves one empty entry that sorts to the
        // front. It is there in both texts being compared and makes no difference.
        lines.sort();
        return lines.join('\n');
    }

    // Brings a 64 by 64 grey picture in through the window's own import and gives it the image
    // mode under test. Returns nullptr when no new item turns up within five seconds, so callers
    // check the pointer before using it. The PNG lies in the caller's temporary folder and goes
    // when that folder does.
    static QGraphicsItem *addImage(PanelWindow &w, QTemporaryDir &folder, int imgMode, bool layered)
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QString png = folder.filePath("grey.png");
        image.save(png);
        // The count is taken before the import, since the wait ends as soon as there is one item
        // more. On a canvas that already holds items, a test for "not empty" would end at once and
        // pick an older one.
        const int before = int(w.facade()->getGraphicsItems().size());
        w.facade()->addImgToScene(png);
        if (!TestWait::until([&] { return w.facade()->getGraphicsItems().size() > before; }, 5000))
            return nullptr;
        QGraphicsItem *item = w.facade()->getGraphicsItems().last();
        // Read, changed and written back whole, so that the image parameters not named here keep
        // what the import gave them.
        s_imageParam param = w.facade()->getImgParam(item);
        param.imgMode = imgMode;
        param.BLAMINATION = layered;
        w.facade()->setImgParam(item, param);
        return item;
    }

    // Writes one layer file, its keys under the "Parameter" group. The name carries its extension,
    // as "Steel.ini". The QSettings object is destroyed on return, which flushes the file to disk,
    // so a window built afterwards reads it complete. Only the keys given are set: others already
    // in a file of that name stay.
    static void writeLayer(const QString &name, const QVariantMap &keys)
    {
        QDir().mkpath(LayerFiles::folder());
        QSettings file(LayerFiles::folder() + "/" + name, QSettings::IniFormat);
        // Written even when the caller passes no keys, so that an empty map still leaves a file
        // for the layer box to list.
        file.setValue("Parameter/Note", name);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            file.setValue("Parameter/" + it.key(), it.value());
    }

    static QStringList comboTexts(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Enters a text and confirms it without focus or key presses: setText does not emit
    // editingFinished, so the signal is emitted by hand. Cases that must see the state between
    // typing and Return use QTest key clicks instead.
    static void confirm(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

private slots:
    // Sends QStandardPaths to its test locations before a window is built, so that paths taken
    // from it do not lead to the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each data row as well as before each case without rows. Both row
    // sets are told, whichever of them the case uses, and the device state is reset before the
    // case builds its window.
    void init()
    {
        m_rows.begin();
        m_layerRows.begin();
        resetDeviceState();
    }
    // Runs even when a QCOMPARE has failed and left the case early, so the next row does not start
    // from a half-finished one's device state.
    void cleanup()
    {
        m_rows.end();
        m_layerRows.end();
        resetDeviceState();
    }

    // A greyscale image takes a power range, "lower-upper": typed, it stays
    // as typed and writes nothing until Return; accepted, the sliders and
    // the image take it; refused, a box names the field and the range and
    // the image keeps its values.
    void twoHandlePowerRange_data()
    {
        // For a refused row the last three columns repeat the image's starting values, 60 and 100.
        // The accepted row uses 20 and 80, both different from the start, so that an edit which
        // did nothing would fail.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("range") << "20-80" << true << "20-80" << 20 << 80;
        QTest::newRow("emptied") << "" << false << "60-100" << 60 << 100;
        QTest::newRow("no dash") << "70" << false << "60-100" << 60 << 100;
        QTest::newRow("upper above 100, not cut") << "60-150" << false << "60-100" << 60 << 100;
        QTest::newRow("no lower") << "-50" << false << "60-100" << 60 << 100;
        QTest::newRow("reversed") << "80-20" << false << "60-100" << 60 << 100;
    }
    void twoHandlePowerRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QTemporaryDir folder;
        PanelWindow w(m_rows);
        QGraphicsItem *image = addImage(w, folder, 0, false);
        QVERIFY(image);
        // Fixed before the selection, because selecting the image is what fills the field and
        // places the two handles.
        w.setParam(image, [](MARK_PARAM &p) {
            p.POWER_MIN = 60;
            p.POWER_MAX = 100;
        });
        w.select(image);
        NumberField *edit = w.panel()->powerEdit();
        QCOMPARE(edit->text(), QStringLiteral("60-100"));
        QCOMPARE(w.panel()->powerSlider()->options(), int(RangeSlider::DoubleHandles));
        edit->setFocus();
        // The old text is deleted by a key of its own, since the "emptied" row types nothing:
        // without the Delete, the field would still hold "60-100" when Return is pressed.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(w.param(image).POWER_MIN, 60.0);
        QCOMPARE(w.param(image).POWER_MAX, 100.0);
        // The answer is queued before Return because the box is raised while that key press is
        // handled. An accepted row must leave it unused, with no request recorded.
        Prompt::Answers boxes({QMessageBox::Ok});
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
        // The expected name is read from the label on the form, so the case holds whatever the
        // label's wording, as long as the box uses the same.
        if (!accepted)
            QVERIFY(boxes.requests().first().text.contains(w.form().label_8->text()));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(w.panel()->powerSlider()->lowerValue(), lower);
        QCOMPARE(w.panel()->powerSlider()->upperValue(), upper);
        QCOMPARE(w.param(image).POWER_MIN, double(lower));
        QCOMPARE(w.param(image).POWER_MAX, double(upper));
    }

    // One power: 150 is refused, not held at the slider's 100; a fraction
    // is refused, not rounded.
    void oneHandlePower()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        QCOMPARE(w.panel()->powerSlider()->upperValue(), 100);
        // Two answers for two refusals, 150 and 42.6. The number of boxes is compared before 42 is
        // entered; that value is in range and whole, so it needs none.
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        confirm(w.panel()->powerEdit(), QStringLiteral("150"));
        QCOMPARE(w.param(square).POWER_MIN, 60.0);
        QCOMPARE(w.panel()->powerSlider()->lowerValue(), 60);
        confirm(w.panel()->powerEdit(), QStringLiteral("42.6"));
        QCOMPARE(w.param(square).POWER_MIN, 60.0);
        QCOMPARE(w.panel()->powerEdit()->text(), QStringLiteral("60"));
        QCOMPARE(boxes.requests().size(), 2);
        confirm(w.panel()->powerEdit(), QStringLiteral("42"));
        QCOMPARE(w.param(square).POWER_MIN, 42.0);
        QCOMPARE(w.panel()->powerSlider()->lowerValue(), 42);
    }

    // The slider goes to the closest width in the table, and the object's frequency becomes that
    // width's reduced one. 120 is 20 away from 100 and 80 away from 200, so it gives 100 and 40.
    // 150 is 50 away from both; the larger wins, giving 200 and 25.
    void mopaPulseSnapsToTheTable_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("pulse");
        QTest::addColumn<double>("frequency");
        // Widths 100 (reduced 40, max 300) and 200 (reduced 25, max 150).
        QTest::newRow("150 ties to the larger") << 150 << 200 << 25.0;
        QTest::newRow("120 to 100") << 120 << 100 << 40.0;
    }
    void mopaPulseSnapsToTheTable()
    {
        QFETCH(int, slider);
        QFETCH(int, pulse);
        QFETCH(double, frequency);
        PanelWindow w(m_rows);
        // MOPA and blue lasers, and the table the controller holds.
        PulseFreqRow wide{1, 100, QStringLiteral("40"), QStringLiteral("300")};
        PulseFreqRow narrow{2, 200, QStringLiteral("25"), QStringLiteral("150")};
        // Each table row travels as one packed number. The values have to be in the device before
        // reloadFromDevice is called, and the table has to be loaded before the slider is moved,
        // or there would be no widths to snap to.
        w.useDevice({{"$LATY", "258"}, {"$MP00", "2"}, {"$MP01", QString::number(wide.packed())},
                     {"$MP02", QString::number(narrow.packed())}},
                    QStringLiteral("VK-B"));
        auto *table = ObjectRegistry::find<PluseFrequencyMap>(QStringLiteral("PluseFrequencyMap"));
        table->reloadFromDevice();
        QGraphicsItem *square = w.addSquare(0, 2);
        w.select(square);
        w.form().pluseSlider->setValue(slider);
        // The slider itself is moved to the snapped width, so slider, field and object agree: set
        // to 120, all three read 100.
        QCOMPARE(w.form().pluseSlider->value(), pulse);
        QCOMPARE(w.form().pluseLineEdit->text(), QString::number(pulse));
        QCOMPARE(w.param(square).PLUSE, double(pulse));
        QCOMPARE(w.param(square).FREQ, frequency);
        // The maximum belongs to the row reached, not to the slider position asked for: 150 for
        // width 200, 300 for width 100. Slider and typed field must have the same limit.
        const int maximum = pulse == 200 ? 150 : 300;
        QCOMPARE(w.form().frequencySlider->maximum(), maximum);
        // A typed frequency above the width's maximum is refused with the
        // width's range: the object keeps the one it had.
        NumberField *field = w.form().frequencyLineEdit;
        QCOMPARE(field->rule().high, double(maximum));
        field->setFocus();
        field->selectAll();
        // 900 lies above both rows' maximum, so one text serves both. The field shows it as typed
        // until Return; it is not cut while typing.
        QTest::keyClicks(field, QStringLiteral("900"));
        QCOMPARE(field->text(), QStringLiteral("900"));
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(boxes.requests().size(), 1);
            QVERIFY2(boxes.requests().first().text.contains(QString::number(maximum)),
                     qPrintable(boxes.requests().first().text));
        }
        QCOMPARE(w.param(square).FREQ, frequency);
        // A width the table lacks is refused, not moved to the closest.
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            confirm(w.form().pluseLineEdit, QStringLiteral("170"));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(w.param(square).PLUSE, double(pulse));
        // Shown again after an object of the other laser (whose range is
        // 1..2000), it keeps its row's range.
        QGraphicsItem *blue = w.addSquare(2000, 0);
        // Selecting the second square puts a different range on the shared slider and field.
        // Selecting the first again has to bring back the range of its own width, or a frequency
        // above the row's maximum could be entered.
        w.select(blue);
        QCOMPARE(w.form().frequencySlider->maximum(), 2000);
        w.select(square);
        QCOMPARE(w.form().frequencySlider->maximum(), maximum);
        QCOMPARE(field->rule().high, double(maximum));
        // The slider is held to the row: at its end it writes the maximum.
        QSlider *frequencySlider = w.form().frequencySlider;
        frequencySlider->setFocus();
        // The row's reduced frequency is no lower limit: Home goes down to 1, although the row
        // gives 25 or 40. Keys are used because they act on the slider as an operator does.
        QTest::keyClick(frequencySlider, Qt::Key_Home);
        QCOMPARE(field->text(), QStringLiteral("1"));
        QTest::keyClick(frequencySlider, Qt::Key_End);
        QCOMPARE(field->text(), QString::number(maximum));
        QCOMPARE(w.param(square).FREQ, double(maximum));
    }

    // The operator deletes the pulse table's last row: the slider offers
    // every width the table's ten bits hold, no wider, and what it shows
    // is what the object holds.
    void emptiedPulseTableOffersTenBitWidths()
    {
        PanelWindow w;
        const PulseFreqRow row{1, 200, QStringLiteral("25"), QStringLiteral("150")};
        w.useDevice({{"$LATY", "258"}, {"$MP00", "1"}, {"$MP01", QString::number(row.packed())}},
                    QStringLiteral("VK-B"));
        auto *table = ObjectRegistry::find<PluseFrequencyMap>(QStringLiteral("PluseFrequencyMap"));
        table->reloadFromDevice();
        QGraphicsItem *square = w.addSquare(0, 2);
        // The width is set to the table's only one, so the object starts in agreement with the
        // slider, whose range ends at 200 while that row exists.
        w.setParam(square, [](MARK_PARAM &p) { p.PLUSE = 200; });
        w.select(square);
        QSlider *slider = w.form().pluseSlider;
        QCOMPARE(slider->maximum(), 200);
        // The delete button works on the selected row, so the row is selected first. The case goes
        // through the table window's own widgets, found by object name, to take the path an
        // operator takes.
        table->findChild<QTableView *>(QStringLiteral("tableView"))->selectRow(0);
        QTest::mouseClick(table->findChild<QPushButton *>(QStringLiteral("deleteBtn")), Qt::LeftButton);
        QVERIFY(table->rows().isEmpty());
        // The square is not selected again: the panel has to follow the table's change by itself
        // while the object stays shown.
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), PulseFreqRow::MaxPulseWidth);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        // The largest number ten bits can hold is 1023. End and Home prove that both ends of the
        // range reach the object, not just the slider's display.
        QCOMPARE(w.form().pluseLineEdit->text(), QStringLiteral("1023"));
        QCOMPARE(w.param(square).PLUSE, 1023.0);
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(w.param(square).PLUSE, 1.0);
    }

    // A typed frequency reaches the object once confirmed, within what its
    // source takes; beyond, it is refused, never held at a limit.
    void typedFrequencyTakenOrRefused_data()
    {
        // The pulse column is the width the object holds before it is selected. For the MOPA rows
        // it decides the range, since the table loaded there has one row only, for width 200.
        QTest::addColumn<bool>("mopa");
        QTest::addColumn<int>("pulse");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fibre, seven digits") << false << 200 << "1000000" << false;
        QTest::newRow("fibre, the top") << false << 200 << "2000" << true;
        // Width 1 is not in the table, so the 150 of the row for 200 does not apply and the limit
        // is 2000: 2500 is refused and 1500 taken.
        QTest::newRow("MOPA at width 1, beyond 2000") << true << 1 << "2500" << false;
        QTest::newRow("MOPA at width 1, within") << true << 1 << "1500" << true;
        // Two decimals are the finest step: 30.55 is taken and stored as typed, while 30.555 is
        // refused rather than rounded to a value nobody entered.
        QTest::newRow("fraction") << false << 200 << "30.55" << true;
        QTest::newRow("third decimal") << false << 200 << "30.555" << false;
    }
    void typedFrequencyTakenOrRefused()
    {
        QFETCH(bool, mopa);
        QFETCH(int, pulse);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        PanelWindow w(m_rows);
        if (mopa) {
            const PulseFreqRow row{1, 200, QStringLiteral("25"), QStringLiteral("150")};
            w.useDevice({{"$LATY", "258"}, {"$MP00", "1"}, {"$MP01", QString::number(row.packed())}},
                        QStringLiteral("VK-B"));
            ObjectRegistry::find<PluseFrequencyMap>(QStringLiteral("PluseFrequencyMap"))->reloadFromDevice();
        }
        QGraphicsItem *square = w.addSquare(0, 1);
        w.setParam(square, [pulse](MARK_PARAM &p) { p.PLUSE = pulse; });
        w.select(square);
        QLineEdit *field = w.form().frequencyLineEdit;
        // Both the number held and the text shown are kept, because a refusal has to restore the
        // field as well as leave the object alone.
        const double own = w.param(square).FREQ;
        const QString shown = field->text();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(w.param(square).FREQ, own);
        Prompt::Answers boxes({QMessageBox::Ok});
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
        QCOMPARE(field->text(), accepted ? typed : shown);
        QCOMPARE(w.param(square).FREQ, accepted ? typed.toDouble() : own);
        // Confirming a frequency must not move the pulse width, even where that width is missing
        // from the table.
        QCOMPARE(w.param(square).PLUSE, double(pulse));
    }

    // A value the panel's fields would refuse, held by an object from a
    // project, a layer file or a library, stops the job with the object and
    // the field named; nothing is marked at it.
    void heldParametersRefusedAtTheJob_data()
    {
        // The field column says where the value goes. Two entries are not plain members:
        // "markCount" sets the board's count and leaves the object alone, and "MSPEED plane" sets
        // MSPEED but leaves the marking mode as it is.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("named"); // empty: the job may go
        QTest::newRow("speed 0") << "VK-B" << "SPEED" << 0.0 << true << QStringLiteral("速度(mm/s)：当前的值 0");
        QTest::newRow("power 150") << "VK-B" << "POWER_MIN" << 150.0 << true << QStringLiteral("功率%：当前的值 150");
        // The object is a square, yet 101 is refused: the range of the top power is checked for it
        // too. Only the whole-number rule is left to pictures, which is why 12.5 passes on a
        // square further down.
        QTest::newRow("greyscale top 101") << "VK-B" << "POWER_MAX" << 101.0 << true
                                           << QStringLiteral("功率%：当前的值 101");
        QTest::newRow("count 0") << "VK-B" << "REPEAT" << 0.0 << true << QStringLiteral("标刻次数：当前的值 0");
        // An object that is not to be marked is passed over, so the same count of 0 that stops the
        // job in the row before does not stop it here.
        QTest::newRow("count 0, not marked") << "VK-B" << "REPEAT" << 0.0 << false << QString();
        // Between two of the controller's steps: marked at the step below.
        QTest::newRow("power 12.5") << "VK-B" << "POWER_MIN" << 12.5 << true
                                    << QStringLiteral("功率%：当前的值 12.5 不是整数，只能按 1 的步长标刻（允许范围 0 … 100）");
        QTest::newRow("count 2.5") << "VK-B" << "REPEAT" << 2.5 << true
                                   << QStringLiteral("标刻次数：当前的值 2.5 不是整数");
        // Only a picture grades its grey up to the top power.
        QTest::newRow("greyscale top 12.5 of a square") << "VK-B" << "POWER_MAX" << 12.5 << true << QString();
        // On this model the count comes from MarkingFlags::markCount, so the bad value is put
        // there and the object's own REPEAT stays good.
        QTest::newRow("static board count 0") << "VK-A" << "markCount" << 0.0 << true
                                              << QStringLiteral("标刻次数：当前的值 0");
        QTest::newRow("every value in range") << "VK-B" << "SPEED" << 10000.0 << true << QString();
        // Roller marking runs the axis at the motor speed, up to the axis's
        // top speed (20 mm/s where the controller holds none): above it the
        // generator would mark at the top speed.
        QTest::newRow("roller speed 25 above the top") << "VK-B" << "MSPEED" << 25.0 << true
                                                       << QStringLiteral("电机速度：当前的值 25");
        QTest::newRow("roller speed 20 at the top") << "VK-B" << "MSPEED" << 20.0 << true << QString();
        QTest::newRow("motor speed 25 in plane marking") << "VK-B" << "MSPEED plane" << 25.0 << true << QString();
    }
    void heldParametersRefusedAtTheJob()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(bool, printed);
        QFETCH(QString, named);
        PanelWindow w(m_rows);
        w.useDevice({}, model);
        QGraphicsItem *square = w.addSquare(0);
        // "markCount" matches no branch, so the object keeps its values in that row. The prefix
        // test covers both MSPEED rows, which differ only in the mode set afterwards.
        w.setParam(square, [&field, value](MARK_PARAM &p) {
            if (field == QLatin1String("SPEED"))
                p.SPEED = value;
            else if (field == QLatin1String("POWER_MIN"))
                p.POWER_MIN = value;
            else if (field == QLatin1String("POWER_MAX"))
                p.POWER_MAX = value;
            else if (field == QLatin1String("REPEAT"))
                p.REPEAT = value;
            else if (field.startsWith(QLatin1String("MSPEED")))
                p.MSPEED = value;
        });
        const QString mode = SystemSwitches::mode;
        // An exact match, unlike the prefix test above: the "MSPEED plane" row must not switch to
        // roller marking, since it shows that 25 is no obstacle outside that mode.
        if (field == QLatin1String("MSPEED"))
            SystemSwitches::mode = MarkModeRules::nameOf(MarkModeRules::Roller);
        if (field == QLatin1String("markCount"))
            MarkingFlags::markCount = int(value);
        w.facade()->setPrint(square, printed);
        Prompt::Answers boxes({QMessageBox::Ok});
        // The check is called directly with the one object, so no job has to be started to see its
        // verdict.
        const bool refused = JobChecks(w.facade(), w.panel()).refusedForParameters({square});
        // Both shared values are put back before the first comparison. A failing QCOMPARE returns
        // at once, and roller mode or a count of 0 would otherwise carry over into later rows.
        MarkingFlags::markCount = 1;
        SystemSwitches::mode = mode;
        QCOMPARE(refused, !named.isEmpty());
        QCOMPARE(boxes.requests().size(), named.isEmpty() ? 0 : 1);
        if (!named.isEmpty()) {
            const QString said = boxes.requests().first().text;
            // Besides the field and its value, the box has to tell the operator that no data was
            // sent.
            QVERIFY2(said.contains(named) && said.contains(QStringLiteral("未发送任何数据")), qPrintable(said));
        }
    }

    // An emptied field is refused with a box of its own, so three fields give three boxes. The
    // frequency is first set to 45, so the value that must survive is one this case entered.
    void emptiedFieldsWriteNothing()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        confirm(w.form().frequencyLineEdit, QStringLiteral("45"));
        QCOMPARE(w.param(square).FREQ, 45.0);
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        confirm(w.form().frequencyLineEdit, QString());
        QCOMPARE(w.param(square).FREQ, 45.0);
        QCOMPARE(w.form().frequencyLineEdit->text(), QStringLiteral("45"));
        confirm(w.form().pluseLineEdit, QString());
        QCOMPARE(w.param(square).PLUSE, 200.0);
        confirm(w.form().SpeedEdit, QString());
        QVERIFY(w.param(square).SPEED > 0);
        QCOMPARE(boxes.requests().size(), 3);
    }

    // The same field writes to two places. On VK-A it sets the count shared by the whole board and
    // leaves the object's REPEAT at 1; on VK-B it sets the REPEAT of the selected object and
    // leaves the board's 7 alone.
    void markCountByModel()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.useDevice({}, QStringLiteral("VK-A"));
        w.select(square);
        confirm(w.form().MarkNumberLineEdit, QStringLiteral("7"));
        QCOMPARE(MarkingFlags::markCount, 7);
        // No count of 0: a job that marks nothing would be reported marked.
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            confirm(w.form().MarkNumberLineEdit, QStringLiteral("0"));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(MarkingFlags::markCount, 7);
        QCOMPARE(w.param(square).REPEAT, 1.0);

        // Another object shows the board's count, not its own.
        QGraphicsItem *other = w.addSquare(3000);
        // Given 3 so that the two sources can be told apart: the field must read 7 on the first
        // model and 3 on the second.
        w.setParam(other, [](MARK_PARAM &p) { p.REPEAT = 3; });
        w.select(other);
        QCOMPARE(w.form().MarkNumberLineEdit->text(), QStringLiteral("7"));
        QCOMPARE(w.form().MarkNumberSlider->value(), 7);

        w.useDevice({}, QStringLiteral("VK-B"));
        // The object is selected once more after the model has changed, so that the count field is
        // filled by the new model's rule.
        w.select(other);
        QCOMPARE(w.form().MarkNumberLineEdit->text(), QStringLiteral("3"));
        confirm(w.form().MarkNumberLineEdit, QStringLiteral("5"));
        QCOMPARE(w.param(other).REPEAT, 5.0);
        QCOMPARE(MarkingFlags::markCount, 7);
    }

    // One confirmation on a joint selection has to reach all three squares. The values are read
    // from each square rather than from the group, as those are the records that are marked. All
    // five entries are within range, so no answer is queued.
    void groupGetsEveryEditor()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        QGraphicsItem *c = w.addSquare(4000);
        w.selectTogether({a, b, c});
        confirm(w.form().SpeedEdit, QStringLiteral("2500"));
        confirm(w.form().frequencyLineEdit, QStringLiteral("55"));
        confirm(w.form().pluseLineEdit, QStringLiteral("300"));
        confirm(w.form().MarkNumberLineEdit, QStringLiteral("4"));
        confirm(w.panel()->powerEdit(), QStringLiteral("35"));
        for (QGraphicsItem *leaf : {a, b, c}) {
            const MARK_PARAM p = w.param(leaf);
            QCOMPARE(p.SPEED, 2500.0);
            QCOMPARE(p.FREQ, 55.0);
            QCOMPARE(p.PLUSE, 300.0);
            QCOMPARE(p.REPEAT, 4.0);
            QCOMPARE(p.POWER_MIN, 35.0);
        }
    }

    // The first entry of the layer box stands for a different layer number depending on the
    // object's BLUE_LIGHT: 259 for 0 and 258 for 1.
    void defaultLayerBySource_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<QString>("layer");
        QTest::newRow("source 0") << 0 << "259";
        QTest::newRow("source 1") << 1 << "258";
    }
    void defaultLayerBySource()
    {
        QFETCH(int, light);
        QFETCH(QString, layer);
        writeLayer("Steel.ini", {{"CodingSpeed", 3000}});
        PanelWindow w(m_layerRows);
        QGraphicsItem *square = w.addSquare(0, light);
        // Every value set here differs from the start value expected later, and so does the file's
        // speed of 3000. A record that kept its own values or Steel's would therefore be caught.
        w.setParam(square, [](MARK_PARAM &p) {
            p.SPEED = 123;
            p.POWER_MIN = 80;
            p.FREQ = 70;
            p.PLUSE = 500;
        });
        w.facade()->setIndexLayer(square, 5);
        w.select(square);
        // Steel is chosen first because a combo box signals nothing when it is set to the index it
        // already has. Going back to 0 is then a real change, and that change is what applies the
        // default layer.
        w.form().comboBox_2->setCurrentText(QStringLiteral("Steel"));
        w.form().comboBox_2->setCurrentIndex(0);
        const s_itemPropety record = w.facade()->getItemPropety(square);
        QCOMPARE(record.layer, layer);
        QVERIFY(!record.useLayer);
        QCOMPARE(record.markParam.FREQ, 30.0);
        QCOMPARE(record.markParam.POWER_MIN, 60.0);
        QCOMPARE(record.markParam.SPEED, 1000.0);
        QCOMPARE(record.markParam.PLUSE, 200.0);
        // The default layer resets speed, power, frequency and pulse width, but the laser source
        // stays the object's own.
        QCOMPARE(record.markParam.BLUE_LIGHT, light);
        QVERIFY(!w.form().checkBox_isUseLayers->isChecked());
    }

    void namedLayerFill_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("angle");
        // Type 0 switches the fill off even though the file says EnableFill, and its FillSpace of
        // 0.1 is not taken either: the distance comes out as 2.0.
        QTest::newRow("type 0") << QVariantMap{{"Type", 0}, {"EnableFill", true}, {"FillSpace", 0.1}} << false << true
                                << 2.0 << 90.0;
        // The stored distance is not the file's number: a FillSpace of 0.05 becomes 2.5, fifty
        // times as much. EnableFill is missing here and the fill is still on.
        QTest::newRow("spacing 0.05") << QVariantMap{{"Type", 1}, {"FillSpace", 0.05}, {"OutLine", false}} << true
                                      << false << 2.5 << 0.0;
        // With only the type given, fill and outline are both on and the distance is 2.0, so a
        // missing key never leaves a spacing of 0.
        QTest::newRow("no spacing") << QVariantMap{{"Type", 1}} << true << true << 2.0 << 0.0;
    }
    void namedLayerFill()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(bool, fill);
        QFETCH(bool, outline);
        QFETCH(double, distance);
        QFETCH(double, angle);
        writeLayer("Wood.ini", keys);
        PanelWindow w(m_layerRows);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        // On a box that is not editable, setCurrentText picks the entry with that text and changes
        // nothing if there is none. The window must therefore have listed the file already.
        w.form().comboBox_2->setCurrentText(QStringLiteral("Wood"));
        const s_itemPropety record = w.facade()->getItemPropety(square);
        QCOMPARE(record.fill.enableFill, fill);
        QCOMPARE(record.fill.enableOutline, outline);
        QCOMPARE(double(record.fill.dist), distance);
        QCOMPARE(record.fill.angle, angle);
        QVERIFY(record.useLayer);
        // A layer's number is its row in the material table plus 2, so row 0 is layer 2. The same
        // sum is used wherever a case assigns a named layer by hand.
        QCOMPARE(record.layer.toInt(), w.panel()->materialParWidget()->findLayerRow("Wood") + 2);
        QVERIFY(w.form().checkBox_isUseLayers->isChecked());
        // While an object uses a layer its values come from there, so the panel locks the editors.
        QVERIFY(!w.form().SpeedEdit->isEnabled());
        // The fill dialog shows what the layer wrote.
        auto *fillDialog = qobject_cast<QWidget *>(ObjectRegistry::findObject(QStringLiteral("FillWidget")));
        QVERIFY(fillDialog);
        QCOMPARE(fillDialog->findChild<QLineEdit *>(QStringLiteral("FillSpaceLineEdit"))->text(),
                 FillRules::spacingText(distance));
        QCOMPARE(fillDialog->findChild<QLineEdit *>(QStringLiteral("AngleLineEdit"))->text().toDouble(), angle);
    }

    // A layer file whose fill spacing no fill can take (written by hand or
    // by an older version) is refused on screen, naming the file and the
    // value: the object keeps its layer, fill and values, the box its layer
    // and the file its bytes. Before, the object kept its own spacing with
    // only a log line and took the rest of the layer.
    void layerWithoutAFillSpacingIsRefused_data()
    {
        // A QVariant, because the rows put numbers, words and a list into the file under the same
        // key.
        QTest::addColumn<QVariant>("spacing"); // as the file holds it
        QTest::addColumn<bool>("enabled");     // the layer's fill
        QTest::addColumn<QString>("shown");    // the value the box names; empty: applied
        QTest::newRow("0") << QVariant(0) << true << "0";
        QTest::newRow("-0.04") << QVariant(-0.04) << true << "-0.04";
        QTest::newRow("not a number") << QVariant("abc") << true << "abc";
        QTest::newRow("nan") << QVariant("nan") << true << "nan";
        // QSettings takes a bare comma in an INI value as a list separator, so 0,05 written by
        // hand reads as the list "0" and "05". The box has to show it joined again.
        QTest::newRow("decimal comma") << QVariant(QStringList{"0", "05"}) << true << "0,05";
        // Like the material library, a fill that is off asks no spacing.
        QTest::newRow("0, fill off") << QVariant(0) << false << QString();
    }
    void layerWithoutAFillSpacingIsRefused()
    {
        QFETCH(QVariant, spacing);
        QFETCH(bool, enabled);
        QFETCH(QString, shown);
        // Speed and power are good values that differ from the start values, so a layer applied in
        // part would show in the record even though its spacing was refused.
        writeLayer("Bare.ini", {{"Type", 1}, {"EnableFill", enabled}, {"FillSpace", spacing}, {"CodingSpeed", 3000},
                                {"PowerSpeed", 45}});
        QFile file(LayerFiles::folder() + QStringLiteral("/Bare.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read after the settings object has closed the file and before the window exists, so
        // later differences can only come from the window.
        const QByteArray bytes = file.readAll();
        file.close();
        PanelWindow w(m_layerRows);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        const s_itemPropety before = w.facade()->getItemPropety(square);
        const QString layerBefore = w.form().comboBox_2->currentText();
        Prompt::Answers boxes({QMessageBox::Ok});
        w.form().comboBox_2->setCurrentText(QStringLiteral("Bare"));
        const s_itemPropety after = w.facade()->getItemPropety(square);
        // The row with the fill off is the one that applies: no box, and the file's speed of 3000
        // arrives. The checks further down are for refusals only, so it ends here.
        if (shown.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 0);
            QVERIFY(after.useLayer);
            QCOMPARE(after.markParam.SPEED, 3000.0);
            return;
        }
        // Exactly one box: putting the layer box back to its former entry must not raise another
        // or apply a layer.
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().title, QStringLiteral("警告"));
        QCOMPARE(boxes.requests().first().text,
                 QStringLiteral("图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 > 0 … 1000 mm）\n"
                                "图层未应用，对象未做任何更改。")
                     .arg(QDir::toNativeSeparators(LayerFiles::pathFor(QStringLiteral("Bare"))), shown));
        QCOMPARE(w.form().comboBox_2->currentText(), layerBefore);
        QCOMPARE(after.layer, before.layer);
        QCOMPARE(after.useLayer, before.useLayer);
        QCOMPARE(after.fill.enableFill, before.fill.enableFill);
        QCOMPARE(after.fill.dist, before.fill.dist);
        QCOMPARE(after.markParam.SPEED, before.markParam.SPEED);
        QCOMPARE(after.markParam.POWER_MIN, before.markParam.POWER_MIN);
        QVERIFY(!w.form().checkBox_isUseLayers->isChecked());
        // The file was closed after the first reading, so it is opened anew and read from the
        // start. Refusing a layer must not repair or rewrite it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // A layer file lacking keys puts the start values into a group's
    // objects, never 0.
    void groupLayerWithMissingKeys()
    {
        // Apart from the note, the file holds its type only. Speed, frequency, power, pulse width
        // and count are all missing and must come out as 1000, 30, 60, 200 and 1 in both squares.
        writeLayer("Sparse.ini", {{"Type", 0}});
        PanelWindow w;
        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        w.useDevice({}, QStringLiteral("VK-B"));
        w.selectTogether({a, b});
        w.form().comboBox_2->setCurrentText(QStringLiteral("Sparse"));
        for (QGraphicsItem *leaf : {a, b}) {
            const s_itemPropety record = w.facade()->getItemPropety(leaf);
            QCOMPARE(record.markParam.SPEED, 1000.0);
            QCOMPARE(record.markParam.FREQ, 30.0);
            QCOMPARE(record.markParam.POWER_MIN, 60.0);
            QCOMPARE(record.markParam.PLUSE, 200.0);
            QCOMPARE(record.markParam.REPEAT, 1.0);
            QVERIFY(record.useLayer);
        }
    }

    // The list is built in two ways with different results. A new window also lists notes.txt,
    // while a refresh leaves out names that do not end in .ini. Only one ending is taken off, so
    // twice.ini.ini shows as twice.ini.
    void layerBoxFollowsTheFolder()
    {
        writeLayer("Alpha.ini", {});
        writeLayer("notes.txt", {});
        writeLayer("twice.ini.ini", {});
        PanelWindow w;
        QCOMPARE(comboTexts(w.form().comboBox_2), (QStringList{"默认", "Alpha", "notes.txt", "twice.ini"}));
        w.panel()->refreshLayerComboBox();
        QCOMPARE(comboTexts(w.form().comboBox_2), (QStringList{"默认", "Alpha", "twice.ini"}));

        // A rename changes the item in place and applies nothing.
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        const QString before = records(w);
        // Signals are blocked so that Alpha becomes the current entry without being applied to the
        // selected square. The records taken just before can then show whether the rename writes
        // anything.
        w.form().comboBox_2->blockSignals(true);
        w.form().comboBox_2->setCurrentIndex(1);
        w.form().comboBox_2->blockSignals(false);
        w.panel()->updateLayerName(QStringLiteral("Alpha"), QStringLiteral("Beta"));
        QCOMPARE(comboTexts(w.form().comboBox_2), (QStringList{"默认", "Beta", "twice.ini"}));
        // The renamed entry stays current at the same index; removing and adding it again could
        // have moved the selection and applied another layer.
        QCOMPARE(w.form().comboBox_2->currentIndex(), 1);
        QCOMPARE(records(w), before);

        // The table window names a new layer: listed and applied once.
        writeLayer("Gamma.ini", {{"CodingSpeed", 777}});
        // The file has to exist before its name is announced, because the new entry is applied to
        // the selected square straight away and its speed of 777 is read from there.
        w.panel()->updateLayerList(QStringLiteral("Gamma"));
        QCOMPARE(w.form().comboBox_2->currentText(), QStringLiteral("Gamma"));
        QCOMPARE(w.param(square).SPEED, 777.0);
    }

    // The button has to open the layer window on the layer the object uses. The name is checked
    // twice: as the argument of the panel's signal and as the file the window then shows.
    void settingsButtonOpensTheLayerWindow()
    {
        writeLayer("Copper.ini", {{"SerialNumber", 3}, {"CodingSpeed", 900}});
        PanelWindow w;
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        w.form().comboBox_2->setCurrentText(QStringLiteral("Copper"));
        QSignalSpy asked(w.panel(), &MarkSettingsWidget::updateMarkParWidget);
        w.form().AdvancedBtn->click();
        MaterialParWidget *layers = w.panel()->materialParWidget();
        QVERIFY(layers->isVisible());
        // Reached through the panel, but it must stand as a window of its own rather than be drawn
        // inside the panel.
        QVERIFY(layers->isWindow());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), QStringLiteral("Copper"));
        QCOMPARE(layers->currentFileName(), QStringLiteral("Copper"));
        // Leaves a picture to be looked at; whether saving worked is not checked. TEST_SHOT_DIR
        // must be a string literal, since it is joined to the file name by the compiler.
        layers->grab().save(QStringLiteral(TEST_SHOT_DIR "/markpanel-layers.png"));
        layers->hide();
    }

    // Selecting and refreshing must only read. The three squares cover what a display might write
    // back by mistake: fractions that a slider would round, a layer whose speed differs from the
    // object's own, and an object that is not to be marked.
    void showingWritesNothing()
    {
        writeLayer("Brass.ini", {{"CodingSpeed", 4321}, {"Source", 0}});
        PanelWindow w;
        QGraphicsItem *plain = w.addSquare(0, 1);
        QGraphicsItem *layered = w.addSquare(2000, 0);
        QGraphicsItem *third = w.addSquare(4000, 1);
        w.setParam(plain, [](MARK_PARAM &p) {
            p.SPEED = 1234.5;
            p.FREQ = 33.3;
            p.PLUSE = 150;
            p.POWER_MIN = 45;
            p.POWER_MAX = 90;
        });
        // Assigned through the facade and not through the layer box, so the square uses the layer
        // while its own values stay unlike the file's 4321. A display that copied the layer into
        // the object would change the record.
        w.facade()->setIndexLayer(layered, w.panel()->materialParWidget()->findLayerRow("Brass") + 2);
        w.facade()->setUseLayer(layered, true);
        w.facade()->setPrint(third, false);
        const QString before = records(w);
        for (QGraphicsItem *item : {plain, layered, third}) {
            w.select(item);
            w.panel()->showObjMarkParam();
            w.panel()->refreshUIForItem(item);
        }
        w.selectTogether({plain, third});
        w.panel()->showObjMarkParam();
        QCOMPARE(records(w), before);

        // What the editors show of the first object.
        w.select(plain);
        QCOMPARE(w.form().SpeedEdit->text(), QStringLiteral("1234.5"));
        QCOMPARE(w.form().frequencyLineEdit->text(), QStringLiteral("33.3"));
        QCOMPARE(w.panel()->powerEdit()->text(), QStringLiteral("45"));
        // The object's top power of 90 sits on the slider although the field shows the single
        // power 45: it is held, not lost, while only one handle is offered.
        QCOMPARE(w.panel()->powerSlider()->upperValue(), 90);
        QVERIFY(w.form().YesWorkRBtn->isChecked());
        w.select(third);
        QVERIFY(w.form().NoWorkRBtn->isChecked());
    }

    // The joint selection shows the values of one member. The squares are passed as b, then a, and
    // a is still the one shown, so the list decides and not the order of selection.
    void temporaryGroupShowsItsTopmostRow()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *a = w.addSquare(0, 0);
        QGraphicsItem *b = w.addSquare(2000, 1);
        w.setParam(a, [](MARK_PARAM &p) { p.SPEED = 111; });
        w.setParam(b, [](MARK_PARAM &p) { p.SPEED = 222; });
        w.selectTogether({b, a});
        QCOMPARE(w.list()->getFirstSelectedSingleItem(), a);
        QCOMPARE(w.form().SpeedEdit->text(), QStringLiteral("111"));
        QVERIFY(w.form().SpeedEdit->isEnabled());
    }

    // A range is offered only for mode 0 without BLAMINATION. The other rows show the lower power
    // alone and rest the upper handle at 100, although the image goes on holding 80.
    void greyscaleImagePower_data()
    {
        QTest::addColumn<int>("imgMode");
        QTest::addColumn<bool>("layered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("upper");
        QTest::newRow("greyscale") << 0 << false << "20-80" << 80;
        QTest::newRow("greyscale, layered") << 0 << true << "20" << 100;
        QTest::newRow("dithered") << 3 << false << "20" << 100;
    }
    void greyscaleImagePower()
    {
        QFETCH(int, imgMode);
        QFETCH(bool, layered);
        QFETCH(QString, shown);
        QFETCH(int, upper);
        QTemporaryDir folder;
        PanelWindow w(m_rows);
        QGraphicsItem *image = addImage(w, folder, imgMode, layered);
        QVERIFY(image);
        w.setParam(image, [](MARK_PARAM &p) {
            p.POWER_MIN = 20;
            p.POWER_MAX = 80;
        });
        w.select(image);
        QCOMPARE(w.panel()->powerEdit()->text(), shown);
        QCOMPARE(w.panel()->powerSlider()->lowerValue(), 20);
        QCOMPARE(w.panel()->powerSlider()->upperValue(), upper);
        QCOMPARE(w.param(image).POWER_MAX, 80.0);

        // The property bar's mode change derives the same view; the values
        // written back are those the image holds.
        w.panel()->updatePowerSlider(imgMode == 0);
        QCOMPARE(w.panel()->powerEdit()->text(), shown);
        QCOMPARE(w.panel()->powerSlider()->upperValue(), upper);
        QCOMPARE(w.param(image).POWER_MIN, 20.0);
        QCOMPARE(w.param(image).POWER_MAX, 80.0);
    }

    // The slider counts hundredths, and 0.29 times 100 is slightly below 29 in binary floating
    // point. showObjMarkParam cuts that to 28, refreshUIForItem rounds it to 29; the text reads
    // 0.29 and does not depend on the slider.
    void motorSpeedShownCutOrRounded()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.setParam(square, [](MARK_PARAM &p) { p.MSPEED = 0.29; });
        w.select(square);
        w.panel()->showObjMarkParam();
        QCOMPARE(w.form().MotorSpeedSlider->value(), 28);
        QCOMPARE(w.form().MotorSpeedLineEdit->text(), QStringLiteral("0.29"));
        w.panel()->refreshUIForItem(square);
        QCOMPARE(w.form().MotorSpeedSlider->value(), 29);
    }

    // Having a layer and using it are separate. Setting the layer's number only names it in the
    // box and leaves the speed editable; ticking the check box brings in the file's 2222 and locks
    // the field, and clearing it unlocks the field again.
    void useLayersSwitch()
    {
        writeLayer("Glass.ini", {{"SerialNumber", 4}, {"CodingSpeed", 2222}});
        PanelWindow w;
        QGraphicsItem *square = w.addSquare(0);
        w.facade()->setIndexLayer(square, w.panel()->materialParWidget()->findLayerRow("Glass") + 2);
        w.select(square);
        QCOMPARE(w.form().comboBox_2->currentText(), QStringLiteral("Glass"));
        QVERIFY(w.form().SpeedEdit->isEnabled());
        w.form().checkBox_isUseLayers->setChecked(true);
        QCOMPARE(w.form().checkBox_isUseLayers->text(), QStringLiteral("使用"));
        QVERIFY(w.facade()->getItemPropety(square).useLayer);
        QCOMPARE(w.form().SpeedEdit->text(), QStringLiteral("2222"));
        QVERIFY(!w.form().SpeedEdit->isEnabled());
        w.form().checkBox_isUseLayers->setChecked(false);
        QCOMPARE(w.form().checkBox_isUseLayers->text(), QStringLiteral("不使用"));
        QVERIFY(!w.facade()->getItemPropety(square).useLayer);
        QVERIFY(w.form().SpeedEdit->isEnabled());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it, as
// the last line does.
VELTRANE_TEST(TestMarkPanelEditors)
#include "tst_MarkPanelEditors.moc"
