/*
 * Runs the layer window against real INI files in the test folder and checks table, editor and
 * files against each other. A test usually writes layer files, builds the window, which scans the
 * folder while it is built, selects a row to load the editor, changes fields and presses Save. A
 * file's serial number is its row from 0 to 255; rows without a file show default values. Prompts
 * are answered by a Prompt::Answers made before the action, and signal spies are connected before
 * it too. init() resets both the folder and the global ConnectedDevice, since either would carry
 * over into the next test.
 */
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include "NumberField.h"
#include <QStackedWidget>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QScopeGuard>
#include "TestWait.h"

#include "../colourlibrary/KeepPicture.h"
#include "LayerFixture.h"
#include "TestRegistry.h"

using namespace LayerFixture;

// The layer window over a temporary layer folder: the table and its scan,
// saving, the device-model layouts, renaming and the editor's live fields.
class TestMaterialParWidget : public QObject
{
    Q_OBJECT
private:
    // Created once in initTestCase() and owned by this test object through its parent. It stays
    // registered while the tests build and destroy their windows.
    Quarvel *m_quarvel = nullptr;

    // Widgets are found by object name, so renaming one in the window makes these lookups return
    // null.
    static QTableWidget *table(MaterialParWidget &w) { return w.findChild<QTableWidget *>("tableWidget"); }
    static QLineEdit *nameEdit(MaterialParWidget &w) { return w.findChild<QLineEdit *>("MaterialNameLineEdit"); }
    // A value typed into one of the layer's fields and committed as Return
    // commits it.
    static bool typed(MaterialParWidget &w, const char *field, const QString &text)
    {
        // A missing field gives false, so the caller's QVERIFY reports it instead of the test
        // crashing.
        auto *edit = w.findChild<NumberField *>(QLatin1String(field));
        if (!edit)
            return false;
        edit->setText(text);
        // The result of the commit is passed on, so QVERIFY(typed(...)) also checks that the field
        // took the value.
        return edit->commit();
    }
    // Reads columns 0 to 5: serial number, name, type, passes, power and source. Column 6 is left
    // out; the layout test shows that it stretches over the remaining width.
    static QStringList rowTexts(MaterialParWidget &w, int row)
    {
        QStringList texts;
        for (int column = 0; column < 6; ++column)
            texts << table(w)->item(row, column)->text();
        return texts;
    }
    // A layer's colour is the background of its number cell in column 0.
    static QColor cellColor(MaterialParWidget &w, int row) { return table(w)->item(row, 0)->background().color(); }

private slots:
    void initTestCase()
    {
        // Has to come before the first init(), because resetFolders() deletes everything under the
        // data root and test mode moves that root away from the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        m_quarvel = new Quarvel(this);
        ObjectRegistry::registerObject(m_quarvel, QStringLiteral("Quarvel"));
    }
    void init()
    {
        resetFolders();
        // ConnectedDevice is global and deviceModelChoosesTheLayout() changes its model; without
        // this reset later tests would run with that layout.
        ConnectedDevice = dev_info();
    }

    // Building the window is enough to write AdvParam.ini into the data root, with no show or
    // save. This is why filesOutsideLayerFolder() passes over that name.
    void buildingWritesSeedCopy()
    {
        const QString seed = dataRoot() + QStringLiteral("/AdvParam.ini");
        // Checked before the window exists, so the file read below must come from its
        // construction.
        QVERIFY(!QFile::exists(seed));
        MaterialParWidget window;
        QSettings file(seed, QSettings::IniFormat);
        QCOMPARE(file.value("Parameter/MARK_SPEED").toString(), QStringLiteral("1000"));
        QCOMPARE(file.value("Parameter/HittingTime").toString(), QStringLiteral("10"));
    }

    void emptyFolderGivesDefaultRows()
    {
        MaterialParWidget window;
        QCOMPARE(table(window)->rowCount(), 256);
        QCOMPARE(rowTexts(window, 0), (QStringList{"0", "0 Default", "线条", "1", "60.00", "红外调Q"}));
        QCOMPARE(rowTexts(window, 255), (QStringList{"255", "255 Default", "线条", "1", "60.00", "红外调Q"}));
        // The source cell shows a name but carries the number behind it in SourceRole; here 1 goes
        // with "红外调Q".
        QCOMPARE(table(window)->item(7, 5)->data(MaterialParWidget::SourceRole).toInt(), 1);
        QCOMPARE(cellColor(window, 0), QColor(Qt::black));
        QCOMPARE(cellColor(window, 1), QColor(0, 0, 255));
        QCOMPARE(cellColor(window, 2), QColor(255, 0, 0));
        QCOMPARE(cellColor(window, 15), QColor(125, 125, 255));
        // Row 16 is black again, like row 0.
        QCOMPARE(cellColor(window, 16), QColor(Qt::black));
        // Bright default colours keep their white text.
        QCOMPARE(table(window)->item(5, 0)->foreground().color(), QColor(Qt::white));
        // An unknown name gives 0, which is also the index of the first row, so the result alone
        // cannot tell "not found" from "row 0".
        QCOMPARE(window.findLayerRow("nope"), 0);
        QCOMPARE(window.findLayerRow("9 Default"), 9);
        // The index given to layerNameAt() is the row plus 2: 2 is row 0 and 257 is row 255. The
        // indices just outside that range, 1 and 258, give an empty name.
        QCOMPARE(window.layerNameAt(2), QStringLiteral("0 Default"));
        QCOMPARE(window.layerNameAt(257), QStringLiteral("255 Default"));
        for (int index : {1, 258, 259, 0, -5})
            QVERIFY2(window.layerNameAt(index).isEmpty(), qPrintable(QString::number(index)));
        // 262 is one leading entry, the 256 rows and five fixed colours at the end.
        QCOMPARE(window.layerColors().size(), 262);
        // The colour list is shifted by 1, not by 2 as layerNameAt() is, so index 2 here is row 1,
        // which is blue.
        QCOMPARE(window.layerColors().at(2), QColor(0, 0, 255));
    }

    // Compares painted pixels, not item data, because a style or a selection could cover a
    // background that is set correctly on the item.
    void shownWindowShowsTheRowColours()
    {
        writeKeys("Dark.ini", {{"SerialNumber", 3}, {"Color", "#ff102030"}});
        MaterialParWidget window;
        window.show();
        // Without this wait the picture could be taken before the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        shot.save(QStringLiteral(TEST_SHOT_DIR "/layer_window.png"));
        QTableWidget *t = table(window);
        auto pixel = [&](int row) {
            // visualItemRect() answers in viewport coordinates, while the picture covers the whole
            // window, so the point has to be mapped before it is used.
            const QRect cell = t->visualItemRect(t->item(row, 0));
            // Near the left edge, clear of the centred number.
            const QPoint at = t->viewport()->mapTo(&window, cell.topLeft() + QPoint(4, cell.height() / 2));
            // The image is in device pixels. At a ratio of 2 the point (4, 15) lies at (8, 30) in
            // it.
            return shot.pixelColor(at * shot.devicePixelRatio());
        };
        QCOMPARE(pixel(1), QColor(0, 0, 255));
        QCOMPARE(pixel(2), QColor(255, 0, 0));
        // #ff102030 is opaque with red 0x10 = 16, green 0x20 = 32 and blue 0x30 = 48. The rows
        // around it keep their default colours.
        QCOMPARE(pixel(3), QColor(16, 32, 48));
        QCOMPARE(pixel(4), QColor(255, 0, 255));
        QCOMPARE(t->item(3, 1)->text(), QStringLiteral("Dark"));
    }

    void scanPlacesFilesOnTheirRows()
    {
        // Shares serial number 5 with b.ini. It sets Type 1, which b.ini lacks, so a value carried
        // over from the losing file would show up in the row.
        writeKeys("a.ini", {{"SerialNumber", 5}, {"NumberMachining", 3}, {"PowerSpeed", 42.7}, {"Source", 4},
                            {"Type", 1}, {"Color", "#ff102030"}});
        writeKeys("b.ini", {{"SerialNumber", 5}, {"NumberMachining", 7}, {"PowerSpeed", 80}, {"Source", 6},
                            {"Color", "#ffffffff"}});
        // Has no serial number at all. It must not be read as a layer of row 0, which the check of
        // that row's name below confirms.
        writeKeys("AdvParam.ini", {{"Speed", 3}});
        writeKeys("far.ini", {{"SerialNumber", 300}});
        writeKeys("below.ini", {{"SerialNumber", -1}});
        // Leaves out passes and power. A file's missing numbers show as 0 and 0.00, not as the 1
        // and 60.00 of a row without a file.
        writeKeys("plain", {{"SerialNumber", 9}, {"Source", 3}, {"Color", "#ff102030"}});
        MaterialParWidget window;
        // b.ini comes later in the listing and wins row 5; source 6 has no name of its own.
        QCOMPARE(rowTexts(window, 5), (QStringList{"5", "b", "线条", "7", "80.00", "红外调Q"}));
        QCOMPARE(cellColor(window, 5), QColor(Qt::white));
        QCOMPARE(table(window)->item(5, 0)->foreground().color(), QColor(Qt::black));
        // A file without ".ini" still names its row; dark colours get white text.
        QCOMPARE(rowTexts(window, 9), (QStringList{"9", "plain", "线条", "0", "0.00", "CO₂(二氧化碳)"}));
        QCOMPARE(table(window)->item(9, 0)->foreground().color(), QColor(Qt::white));
        QCOMPARE(table(window)->item(9, 5)->data(MaterialParWidget::SourceRole).toInt(), 3);
        // Files without a serial number in 0..255 name no row.
        QCOMPARE(rowTexts(window, 0).at(1), QStringLiteral("0 Default"));
        // 0 means "not found" here; the check above has already shown that row 0 still bears its
        // default name.
        QCOMPARE(window.findLayerRow("AdvParam"), 0);
        QCOMPARE(window.findLayerRow("far"), 0);
        // Row 9 plus the offset of 2 gives index 11.
        QCOMPARE(window.layerNameAt(11), QStringLiteral("plain"));
    }

    // The table shows the power and pass count a file holds, in the locale
    // of the program's language: a power of 12.5 was read as a whole number
    // and shown as 0, a pass count of 2.5 as 0. A value with more digits
    // than the column's two keeps them.
    void tableShowsTheValuesTheFileHolds_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QVariant>("power");  // as the file holds it
        QTest::addColumn<QVariant>("passes");
        QTest::addColumn<QString>("powerShown");
        QTest::addColumn<QString>("passesShown");
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("12.5 %") << chinese << QVariant(12.5) << QVariant(3) << "12.50" << "3";
        // The same power as in the row above, with the decimal comma of the French locale.
        QTest::newRow("12.5 %, French") << french << QVariant(12.5) << QVariant(3) << "12,50" << "3";
        // Three decimals are kept because two would show 33.33, a value the file does not hold.
        QTest::newRow("33.333 %") << chinese << QVariant(33.333) << QVariant(1) << "33.333" << "1";
        QTest::newRow("2.5 passes, German") << german << QVariant(60) << QVariant(2.5) << "60,00" << "2,5";
        // French would normally group the digits; the pass count has to appear without separators
        // and without an exponent.
        QTest::newRow("1000000 passes, French") << french << QVariant(100) << QVariant(1000000) << "100,00"
                                                << "1000000";
    }
    void tableShowsTheValuesTheFileHolds()
    {
        QFETCH(QLocale, locale);
        QFETCH(QVariant, power);
        QFETCH(QVariant, passes);
        QFETCH(QString, powerShown);
        QFETCH(QString, passesShown);
        // Set before the window is built, since the cells are formatted during the scan in its
        // constructor.
        QLocale::setDefault(locale);
        // A failing QCOMPARE returns from the function at once. The guard still puts the C locale
        // back, so one failure does not change the number format for the tests after it.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        writeKeys("Held.ini", {{"SerialNumber", 4}, {"NumberMachining", passes}, {"PowerSpeed", power}, {"Source", 1}});
        MaterialParWidget window;
        QCOMPARE(table(window)->item(4, 1)->text(), QStringLiteral("Held"));
        QCOMPARE(table(window)->item(4, 3)->text(), passesShown);
        QCOMPARE(table(window)->item(4, 4)->text(), powerShown);
        // The default rows speak the same locale.
        QCOMPARE(table(window)->item(5, 4)->text(), locale.toString(60.0, 'f', 2));
        // The tag is wrapped in a QByteArray so that the text is compared; two plain char pointers
        // would compare as addresses. One picture is enough, so the other rows skip it.
        if (QByteArray(QTest::currentDataTag()) == "12.5 %, French") {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab().save(QStringLiteral(TEST_SHOT_DIR "/layer_table_held_power_fr.png"));
        }
    }

    // The last two rows fix the limit: grey 128 still takes black text, while one step less red
    // turns the text white.
    void textColourFollowsBrightness_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark blue-grey") << QColor(16, 32, 48) << QColor(Qt::white);
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("just bright enough") << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("just too dark") << QColor(127, 128, 128) << QColor(Qt::white);
    }
    void textColourFollowsBrightness()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(LayerFiles::textColorFor(background), text);
    }

    // Follows one layer through a whole save: live table cells, order of signals, the file's text,
    // the colour list, and then a second save under a new name.
    void saveWritesTheLayerFileAndCloses()
    {
        MaterialParWidget window;
        window.show();
        table(window)->setCurrentCell(2, 0);
        QCOMPARE(window.currentRow(), 2);
        QVERIFY(typed(window, "PowerSpinBox", "75"));
        QVERIFY(typed(window, "CodingSpeedSpinBox", "2500"));
        QVERIFY(typed(window, "PulseWidthLineEdit", "12"));
        QComboBox *source = window.findChild<QComboBox *>("comboBox_source");
        // The entry is looked up by its source number, not its position, so the order of the list
        // may change. Number 2 is shown as MOPA.
        source->setCurrentIndex(source->findData(2));
        window.findChild<QComboBox *>("comboBox_type")->setCurrentIndex(1);
        // The blanks around the name are trimmed on Save, which gives Steel.ini.
        nameEdit(window)->setText("  Steel  ");
        // Live edits reach the table before anything is written.
        QCOMPARE(rowTexts(window, 2).mid(2), (QStringList{"填充", "1", "75.00", "MOPA"}));

        // The three lambdas append to one list, so it records the order between different signals,
        // which separate spies could not show.
        QStringList order;
        connect(&window, &MaterialParWidget::sendFileName, this, [&order](const QString &n) { order << "file:" + n; });
        connect(&window, &MaterialParWidget::paramsSaved, this, [&order] { order << "saved"; });
        connect(&window, &MaterialParWidget::updateMaterialDepotWidget, this, [&order] { order << "depot"; });
        window.findChild<QPushButton *>("SaveBtn")->click();

        // The file name is announced before the save, and the depot update comes twice. Receivers
        // rely on the file being written by then, so a change in this order is a change for them.
        QCOMPARE(order, (QStringList{"file:Steel", "saved", "depot", "depot"}));
        QVERIFY(!window.isVisible());
        // The whole file is compared with data/saved_layer.ini, so a new, missing or reordered key
        // fails too. After an intended change of format the file is rewritten with
        // VELTRANE_TEST_GENERATE=1.
        const QString golden = compareGolden("saved_layer", textLines(layerPath("Steel.ini")));
        QVERIFY2(golden.isEmpty(), qPrintable(golden));
        QCOMPARE(rowTexts(window, 2).at(1), QStringLiteral("Steel"));
        const QList<QColor> colors = window.layerColors();
        QCOMPARE(colors.size(), 262);
        QCOMPARE(colors.at(0), QColor(Qt::black));
        // Row 2 stands at index 3, behind the leading black entry.
        QCOMPARE(colors.at(3), QColor(255, 0, 0));
        // Indices 257 to 261, after the last row at 256, hold the five fixed colours.
        QCOMPARE(colors.mid(257), (QList<QColor>{Qt::red, Qt::blue, Qt::white, Qt::black, QColor("#c0f3c4")}));

        // Saving under another name moves the layer: the old file goes.
        window.show();
        table(window)->setCurrentCell(2, 0);
        nameEdit(window)->setText("Brass");
        window.findChild<QPushButton *>("SaveBtn")->click();
        QVERIFY(!QFile::exists(layerPath("Steel.ini")));
        // The serial number moves along with the layer, so Brass is still on row 2 after a new
        // scan.
        QCOMPARE(key("Brass.ini", "SerialNumber").toInt(), 2);
    }

    // An empty "written" column means that Save must refuse the name. In the other rows separators
    // and the colon become underscores, so "../x" is saved as ".._x.ini" inside the folder.
    void saveRefusesNamesOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("parent") << "../x" << ".._x.ini";
        QTest::newRow("separator") << "a/b" << "a_b.ini";
        QTest::newRow("backslash") << "a\\b" << "a_b.ini";
        QTest::newRow("drive") << "C:x" << "C_x.ini";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("blank") << "   " << "";
    }
    void saveRefusesNamesOutsideTheFolder()
    {
        // This local hides the helper typed() within the function, so the name field is filled
        // with setText() directly.
        QFETCH(QString, typed);
        QFETCH(QString, written);
        MaterialParWidget window;
        window.show();
        table(window)->setCurrentCell(4, 0);
        nameEdit(window)->setText(typed);
        // One reply is ready in both cases; the number of requests afterwards tells whether the
        // window asked at all.
        Prompt::Answers answers({QMessageBox::Ok});
        QSignalSpy saved(&window, &MaterialParWidget::paramsSaved);
        window.findChild<QPushButton *>("SaveBtn")->click();
        // Checked for both outcomes, since neither an accepted nor a refused name may lead out of
        // the folder.
        QCOMPARE(filesOutsideLayerFolder(), QStringList());
        if (written.isEmpty()) {
            // A refusal means one message, no signal, a window that stays open and an empty
            // folder.
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(saved.size(), 0);
            QVERIFY(window.isVisible());
            QCOMPARE(LayerFiles::listFiles(), QStringList());
        } else {
            QCOMPARE(answers.requests().size(), 0);
            QCOMPARE(LayerFiles::listFiles(), QStringList{written});
        }
    }

    // The spacing of a fill layer's hatch is refused on Save as the fill
    // dialog refuses it, on the page that shows it, and nothing is written;
    // a line layer, or a hatch switched off, does not use it.
    void saveRefusesAHatchSpacingOfZero_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hatch");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<bool>("saved");
        QTest::newRow("fill layer, 0") << 1 << true << "0" << false;
        QTest::newRow("fill layer, 0.000") << 1 << true << "0.000" << false;
        QTest::newRow("fill layer, negative") << 1 << true << "-0.05" << false;
        QTest::newRow("fill layer, no number") << 1 << true << "abc" << false;
        QTest::newRow("fill layer, 0.05") << 1 << true << "0.05" << true;
        // Typed, 0 is refused as leaving the field refuses it, whatever the
        // layer uses.
        QTest::newRow("fill layer with the hatch off, 0") << 1 << false << "0" << false;
        QTest::newRow("line layer, 0") << 0 << true << "0" << false;
    }
    void saveRefusesAHatchSpacingOfZero()
    {
        QFETCH(int, type);
        QFETCH(bool, hatch);
        QFETCH(QString, spacing);
        QFETCH(bool, saved);
        MaterialParWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        table(window)->setCurrentCell(3, 0);
        // Index 0 is a line layer and 1 a fill layer.
        window.findChild<QComboBox *>("comboBox_type")->setCurrentIndex(type);
        window.findChild<QCheckBox *>("EnableFillCheckBox")->setChecked(hatch);
        // With the hatch off the outline is switched on, the same pairing that
        // fillChecksStayPaired() checks for clicks.
        if (!hatch)
            window.findChild<QCheckBox *>("OutLineCheckBox")->setChecked(true);
        auto *field = window.findChild<QLineEdit *>("FillSpaceLineEdit");
        // The text is set without committing the field, so Save itself has to look at what was
        // typed and cannot count on an earlier check.
        field->setText(spacing);
        nameEdit(window)->setText("Hatched");
        Prompt::Answers answers({QMessageBox::Ok});
        QSignalSpy written(&window, &MaterialParWidget::paramsSaved);
        window.findChild<QPushButton *>("SaveBtn")->click();
        if (saved) {
            // An accepted spacing saves without a question. The return keeps this case out of the
            // refusal checks below.
            QVERIFY(answers.requests().isEmpty());
            QCOMPARE(written.size(), 1);
            QCOMPARE(LayerFiles::listFiles(), QStringList{"Hatched.ini"});
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        // The field named, with its range.
        QVERIFY2(answers.requests().first().text.startsWith(QStringLiteral("间距："))
                     && answers.requests().first().text.contains(QStringLiteral("> 0 … 1000 mm")),
                 qPrintable(answers.requests().first().text));
        QCOMPARE(written.size(), 0);
        QCOMPARE(LayerFiles::listFiles(), QStringList());
        QVERIFY(window.isVisible());
        // The fill page is shown, its spacing field taking the keys.
        QVERIFY(field->isVisible());
        // The focus may arrive through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(field->hasFocus());
        keepPicture(&window, QStringLiteral("layer-spacing-refused"));
    }

    // A layer file holding a value its field refuses (a speed of 0, a
    // missing pulse width read as 0) is named when the layer is saved, the
    // field shown; nothing is written and the file keeps its values.
    void saveNamesAHeldValueTheFieldRefuses_data()
    {
        // wholeLayer() fills in the values not given, so the one under test is the sole reason for
        // a refusal.
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<QString>("named");
        QTest::newRow("speed 0") << wholeLayer({{"SerialNumber", 5}, {"CodingSpeed", 0}})
                                 << QStringLiteral("打标速度(mm/s)：当前的值 0");
        QTest::newRow("power 150") << wholeLayer({{"SerialNumber", 5}, {"PowerSpeed", 150}})
                                   << QStringLiteral("功率(%)：当前的值 150");
        // Between two whole percent: shown as 13, marked at 12.
        QTest::newRow("power 12.5") << wholeLayer({{"SerialNumber", 5}, {"PowerSpeed", 12.5}})
                                    << QStringLiteral("功率(%)：当前的值 12.5 不是整数");
        // Written out in full, because wholeLayer() would add the pulse width that has to be
        // missing here.
        QTest::newRow("no pulse width") << QVariantMap{{"SerialNumber", 5}, {"NumberMachining", 1},
                                                       {"CodingSpeed", 1000}, {"PowerSpeed", 60},
                                                       {"Frequence", 30}}
                                        << QStringLiteral("脉宽(ns)：当前的值 0");
    }
    void saveNamesAHeldValueTheFieldRefuses()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(QString, named);
        writeKeys("Held.ini", keys);
        // Taken before the window is built, so the comparison at the end covers loading and
        // showing the layer as well as the refused save.
        const QStringList before = textLines(layerPath("Held.ini"));
        MaterialParWidget window;
        window.show();
        table(window)->setCurrentCell(5, 0);
        // Makes sure that the editor has loaded Held.ini; otherwise the refusal could concern the
        // values of a default row.
        QCOMPARE(window.currentFileName(), QStringLiteral("Held"));
        Prompt::Answers answers({QMessageBox::Ok});
        QSignalSpy saved(&window, &MaterialParWidget::paramsSaved);
        window.findChild<QPushButton *>("SaveBtn")->click();
        QCOMPARE(answers.requests().size(), 1);
        // The message has to begin with the field's label and the value held, so the operator
        // knows which entry to change.
        QVERIFY2(answers.requests().first().text.startsWith(named), qPrintable(answers.requests().first().text));
        QCOMPARE(saved.size(), 0);
        QVERIFY(window.isVisible());
        QCOMPARE(textLines(layerPath("Held.ini")), before);
    }

    void failedSaveKeepsTheOldFileAndTheWindow()
    {
        // A complete layer, so no field refuses its value and the save gets as far as writing the
        // file.
        writeKeys("Old.ini", wholeLayer({{"SerialNumber", 4}, {"CodingSpeed", 321}}));
        // A folder where the new layer file should go cannot be written.
        QDir().mkpath(layerPath("Blocked.ini"));
        MaterialParWidget window;
        window.show();
        table(window)->setCurrentCell(4, 0);
        // Saving under a new name writes the new file and removes the old one, and here the first
        // of these steps fails.
        nameEdit(window)->setText("Blocked");
        Prompt::Answers answers({QMessageBox::Ok});
        QSignalSpy saved(&window, &MaterialParWidget::paramsSaved);
        window.findChild<QPushButton *>("SaveBtn")->click();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text,
                 QStringLiteral("图层参数保存失败：无法保存文件 %1：同名的文件夹已存在").arg(layerPath("Blocked.ini")));
        QCOMPARE(saved.size(), 0);
        QVERIFY(window.isVisible());
        // The old file must not be removed until the new one has been written, or a failed save
        // would lose the layer.
        QCOMPARE(key("Old.ini", "CodingSpeed").toInt(), 321);
    }

    void deviceModelChoosesTheLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("passesShown");
        QTest::addColumn<QList<int>>("widths");
        // Five widths, since column 3 is hidden for this model. VK-B lists six, with the pass
        // count as the fourth.
        QTest::newRow("VK-A") << "VK-A100" << false << QList<int>{100, 220, 80, 120, 130};
        QTest::newRow("VK-B") << "VK-B20" << true << QList<int>{80, 180, 80, 120, 80, 90};
        // A model name containing both texts gets the VK-A layout, so the order of the two checks
        // in the window matters.
        QTest::newRow("both") << "VK-B/VK-A" << false << QList<int>{100, 220, 80, 120, 130};
    }
    void deviceModelChoosesTheLayout()
    {
        QFETCH(QString, model);
        QFETCH(bool, passesShown);
        QFETCH(QList<int>, widths);
        // Set before the window is built, so its construction already sees the model; init() has
        // cleared it before this row.
        ConnectedDevice.DevModel = model;
        MaterialParWidget window;
        window.show();
        // The page button is used before the layout is updated. Whatever the click did, the update
        // has to end on page 0 with the button reading "通用".
        window.findChild<QPushButton *>("GeneralBtn")->click();
        window.updateDeviceModelLayout();
        QCOMPARE(window.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(window.findChild<QPushButton *>("GeneralBtn")->text(), QStringLiteral("通用"));
        QCOMPARE(window.findChild<QLabel *>("label_2")->isVisible(), passesShown);
        QCOMPARE(window.findChild<NumberField *>("NumberMachiningSpinBox")->isVisible(), passesShown);
        QCOMPARE(table(window)->isColumnHidden(3), !passesShown);
        QList<int> shown;
        for (int column = 0; column < 6; ++column) {
            // A hidden column reports a width of 0 and would not match the expected list, so it is
            // skipped.
            if (!table(window)->isColumnHidden(column))
                shown << table(window)->columnWidth(column);
        }
        QCOMPARE(shown, widths);
        QCOMPARE(table(window)->horizontalHeader()->sectionResizeMode(6), QHeaderView::Stretch);
    }

    // Each row gives a name typed over "Old" on row 3, and then the message, cell text, folder
    // contents and signal expected from it. Taken.ini on row 1 is there to provoke a clash.
    void rename_data()
    {
        QTest::addColumn<bool>("saved");       // the row's layer has a file
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");      // message shown, empty for none
        QTest::addColumn<QString>("rowName");  // name cell afterwards
        QTest::addColumn<QStringList>("files"); // the layer folder afterwards
        QTest::addColumn<bool>("announced");
        QTest::newRow("empty") << true << "  " << "图层名称不能为空！" << "Old" << QStringList{"Old.ini", "Taken.ini"}
                               << false;
        QTest::newRow("taken") << true << "Taken" << "图层名称 \"Taken\" 已存在，请更换名称！" << "Old"
                               << QStringList{"Old.ini", "Taken.ini"} << false;
        // A layer without a file changes its name in the table alone: no file appears and no
        // rename is announced until a save creates one.
        QTest::newRow("never saved") << false << "Fresh" << "" << "Fresh" << QStringList{"Taken.ini"} << false;
        QTest::newRow("success") << true << " New " << "" << "New" << QStringList{"New.ini", "Taken.ini"} << true;
        QTest::newRow("parent path") << true << "../x" << "" << ".._x" << QStringList{".._x.ini", "Taken.ini"}
                                     << true;
        // The expected files are in case-sensitive order, so "Taken.ini" comes before "a_b.ini".
        QTest::newRow("separator") << true << "a/b" << "" << "a_b" << QStringList{"Taken.ini", "a_b.ini"} << true;
        QTest::newRow("dot dot") << true << ".." << "图层名称无效，请更换名称！" << "Old"
                                 << QStringList{"Old.ini", "Taken.ini"} << false;
    }
    void rename()
    {
        QFETCH(bool, saved);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QFETCH(QString, rowName);
        QFETCH(QStringList, files);
        QFETCH(bool, announced);
        writeKeys("Taken.ini", {{"SerialNumber", 1}});
        if (saved)
            writeKeys("Old.ini", {{"SerialNumber", 3}});
        MaterialParWidget window;
        window.show();
        // Without a file the row would be called "3 Default". The cell is set to "Old" before the
        // row is selected, so both kinds of layer start with the same name in the editor.
        if (!saved)
            table(window)->item(3, 1)->setText("Old");
        table(window)->setCurrentCell(3, 0);
        QCOMPARE(nameEdit(window)->text(), QStringLiteral("Old"));

        Prompt::Answers answers({QMessageBox::Ok});
        QSignalSpy renamed(&window, &MaterialParWidget::sendNewLaserName);
        nameEdit(window)->setText(typed);
        // setText() does not emit editingFinished, and the rename hangs on that signal, so the
        // test emits it as leaving the field would.
        emit nameEdit(window)->editingFinished();

        QCOMPARE(answers.requests().size(), tip.isEmpty() ? 0 : 1);
        if (!tip.isEmpty())
            QCOMPARE(answers.requests().at(0).text, tip);
        QCOMPARE(table(window)->item(3, 1)->text(), rowName);
        // After a refusal the name field goes back to the old name, so it agrees with the table
        // again. After a success it shows the cleaned name, not the typed one: "a/b" becomes
        // "a_b".
        QCOMPARE(nameEdit(window)->text(), rowName);
        QCOMPARE(LayerFiles::listFiles(), files);
        QCOMPARE(filesOutsideLayerFolder(), QStringList());
        // The signal carries the old and the new name and is sent when a file was really renamed.
        QCOMPARE(renamed.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(renamed.at(0), (QVariantList{"Old", rowName}));
        if (!saved) {
            // The next save creates the file under the new name.
            window.findChild<QPushButton *>("SaveBtn")->click();
            // The file gets the serial number 3 from its row, although no file had held it before.
            QCOMPARE(key(rowName + ".ini", "SerialNumber").toInt(), 3);
        }
    }

    // The sign chooses the text: above zero is outward, below zero inward, and zero itself is off.
    void incisionOffsetLabel_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("outward") << 0.025 << "向外";
        QTest::newRow("inward") << -0.025 << "向内";
        QTest::newRow("off") << 0.0 << "(关)";
    }
    void incisionOffsetLabel()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        MaterialParWidget window;
        // First commits a value with another sign, so the second commit is a real change. For
        // 0.025 this is -0.025; for 0, whose negative is 0 again, it is 1. Otherwise a label that
        // already had the right text could pass without an update.
        QVERIFY(typed(window, "doubleSpinBox_IncisionOffset", QString::number(value == 0 ? 1.0 : -value)));
        QVERIFY(typed(window, "doubleSpinBox_IncisionOffset", QString::number(value)));
        QCOMPARE(window.findChild<QLabel *>("label_11")->text(), text);
    }

    void selectingRowsLoadsTheEditor()
    {
        // FillAngle is left out on purpose, to tell a key missing from a file from a row that has
        // no file.
        writeKeys("NoAngle.ini", {{"SerialNumber", 6}, {"CodingSpeed", 1234}, {"Source", 7}, {"FillSpace", 0.05}});
        MaterialParWidget window;
        window.show();
        auto *angle = window.findChild<QLineEdit *>("FillAngleLineEdit");
        table(window)->setCurrentCell(6, 0);
        // A file without the key gives 0, while row 8, which has no file, gives 90 further down.
        QCOMPARE(angle->text(), QStringLiteral("0"));
        // The spacing is shown with three decimals, so 0.05 from the file reads 0.050.
        QCOMPARE(window.findChild<QLineEdit *>("FillSpaceLineEdit")->text(), QStringLiteral("0.050"));
        QCOMPARE(window.findChild<NumberField *>("CodingSpeedSpinBox")->value(), 1234.0);
        QCOMPARE(window.findChild<QComboBox *>("comboBox_source")->currentText(), QStringLiteral("UV1(紫外)"));
        QCOMPARE(window.currentFileName(), QStringLiteral("NoAngle"));

        // Row 8 has no file, so the editor takes its source from the cell's SourceRole. The role
        // has to be set before the row is selected, because selecting it loads the editor.
        table(window)->item(8, 5)->setData(MaterialParWidget::SourceRole, 4);
        table(window)->setCurrentCell(8, 0);
        QCOMPARE(angle->text(), QStringLiteral("90"));
        QCOMPARE(window.findChild<NumberField *>("CodingSpeedSpinBox")->value(), 1000.0);
        QCOMPARE(window.findChild<QComboBox *>("comboBox_source")->currentText(), QStringLiteral("UV(紫外)"));
        QCOMPARE(window.findChild<QLineEdit *>("SerialNumberLineEdit")->text(), QStringLiteral("8"));
        QCOMPARE(nameEdit(window)->text(), QStringLiteral("8 Default"));

        // Layers are asked for by the file name without its suffix.
        window.showSelectedLaser("NoAngle");
        QCOMPARE(window.currentRow(), 6);
        // "默认" selects row 0 here, where no file uses that row. In the next test a file does, and
        // the same name leads to row 1.
        window.showSelectedLaser("默认");
        QCOMPARE(window.currentRow(), 0);
    }

    // After a restart the window opens on a saved layer as the marking panel
    // opens it: the editor shows the highlighted layer's own values, and a
    // Save from there writes them back unchanged. Edits the operator chose
    // to discard when closing are not offered again.
    void openingShowsTheHighlightedLayer_data()
    {
        // Steel45 on row 0 and Brass on row 3 are saved layers. A name that no row has falls back
        // to row 0, and "默认" goes to row 1, the first row without a file.
        QTest::addColumn<QString>("asked"); // the marking panel's current layer
        QTest::addColumn<bool>("editThenClose");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<double>>("shown"); // passes, speed, power
        const QList<double> steel{2, 800, 45};
        QTest::newRow("its name") << "Steel45" << false << 0 << steel;
        QTest::newRow("a name no row has") << "Gone" << false << 0 << steel;
        QTest::newRow("another saved layer") << "Brass" << false << 3 << QList<double>{3, 1500, 70};
        QTest::newRow("reopened after unsaved edits") << "Steel45" << true << 0 << steel;
        QTest::newRow("the default layer") << "默认" << false << 1 << QList<double>{1, 1000, 60};
    }
    void openingShowsTheHighlightedLayer()
    {
        QFETCH(QString, asked);
        QFETCH(bool, editThenClose);
        QFETCH(int, row);
        QFETCH(QList<double>, shown);
        writeKeys("Steel45.ini",
                  {{"SerialNumber", 0},
                   {"PulseWidth", 200},
                   {"NumberMachining", 2},
                   {"CodingSpeed", 800},
                   {"PowerSpeed", 45},
                   {"Frequence", 30},
                   {"Source", 1}});
        writeKeys("Brass.ini",
                  {{"SerialNumber", 3},
                   {"PulseWidth", 200},
                   {"NumberMachining", 3},
                   {"CodingSpeed", 1500},
                   {"PowerSpeed", 70},
                   {"Frequence", 30},
                   {"Source", 1}});
        MaterialParWidget window;
        auto *passes = window.findChild<NumberField *>("NumberMachiningSpinBox");
        auto *speed = window.findChild<NumberField *>("CodingSpeedSpinBox");
        auto *power = window.findChild<NumberField *>("PowerSpinBox");
        // Repeats the calls in the order used on opening: scan, layout, show, then select. The
        // selection comes last because it needs the scanned rows.
        const auto open = [&] {
            // As the marking panel's settings button does.
            window.InitTablePenName();
            window.updateDeviceModelLayout();
            window.show();
            window.showSelectedLaser(asked);
        };
        open();
        if (editThenClose) {
            // Both edits are left unsaved. The table already shows 99.00, so the reopening has to
            // remove them from the table as well as from the editor.
            QVERIFY(typed(window, "PowerSpinBox", "99"));
            QVERIFY(typed(window, "CodingSpeedSpinBox", "123"));
            QCOMPARE(table(window)->item(0, 4)->text(), QStringLiteral("99.00"));
            Prompt::Answers discard({QMessageBox::Discard});
            QVERIFY(window.close());
            // Closing with unsaved edits asks exactly once, and Discard lets the window close.
            QCOMPARE(discard.requests().size(), 1);
            open();
        }
        // The table's highlighted row and the window's own idea of its current row are compared
        // separately; if they differed, Save would write one layer's values while another was
        // highlighted.
        QCOMPARE(table(window)->currentRow(), row);
        QCOMPARE(window.currentRow(), row);
        QCOMPARE((QList<double>{passes->value(), speed->value(), power->value()}), shown);
        // The table row and the editor tell the same.
        QCOMPARE(table(window)->item(row, 3)->text(), QString::number(shown[0]));
        QCOMPARE(table(window)->item(row, 4)->text(), QString::number(shown[2], 'f', 2));

        // Saves without any edit, so what was shown must come back from the file unchanged. For
        // the default layer this writes the start values of row 1 as a new file.
        window.findChild<QPushButton *>("SaveBtn")->click();
        const QString saved = LayerFiles::pathFor(window.currentFileName());
        const LayerParameters written = LayerFiles::read(saved);
        QCOMPARE((QList<double>{double(written.numberMachining), written.codingSpeed, written.powerSpeed}), shown);
        // The serial number is checked too, since the right values on the wrong row would
        // overwrite another layer at the next scan.
        QCOMPARE(written.serialNumber, row);
        if (row == 0)
            QCOMPARE(saved, LayerFiles::pathFor("Steel45"));
    }

    // The edits of every row visited wait for Save, which writes them all,
    // the shown row first; a rescan keeps them, and a value a left row's
    // field refuses stops the Save on that row, which is shown. Save names
    // the rows whose fill changed.
    void editsOfEveryRowWaitForSave_data()
    {
        // Visits are separated by ";". "1:PowerSpinBox=51" selects row 1 and commits 51 in its
        // power field. In the first data row, row 1 is visited twice, 51 and then speed 700, and
        // its file must end as 1/700/51/0, with both edits joined.
        QTest::addColumn<QString>("visits"); // "row:field=value,...;..."
        QTest::addColumn<bool>("rescan");    // the folder read again before Save
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("files"); // each file's passes/speed/power/type after
        QTest::addColumn<QList<int>>("fillChanged");
        // The contents at the start: one pass, speed 1000, the power of each file, and type 0,
        // which is what a missing Type key reads as.
        const QString a = QStringLiteral("1/1000/11/0");
        const QString b = QStringLiteral("1/1000/12/0");
        const QString c = QStringLiteral("1/1000/150/0");
        QTest::newRow("three rows, saved on the last")
            << "1:PowerSpinBox=51;2:PowerSpinBox=52;1:CodingSpeedSpinBox=700" << false << true
            << QStringList{"1/700/51/0", "1/1000/52/0", c} << QList<int>{};
        QTest::newRow("read again before Save") << "1:PowerSpinBox=51;2:NumberMachiningSpinBox=3" << true << true
                                                << QStringList{"1/1000/51/0", "3/1000/12/0", c} << QList<int>{};
        // Row 1 goes to 51 and back to its 11, and row 2 is set to the 12 it already holds, so all
        // files end as they began.
        QTest::newRow("a row back at its values is no edit") << "1:PowerSpinBox=51;2:PowerSpinBox=12;1:PowerSpinBox=11"
                                                             << false << true << QStringList{a, b, c} << QList<int>{};
        // Row 2 turns from line to fill, so its number is in the list that layersSaved carries.
        // Changes of power or speed alone leave that list empty.
        QTest::newRow("a fill layer now") << "2:comboBox_type=1;1:PowerSpinBox=51" << false << true
                                          << QStringList{"1/1000/51/0", "1/1000/12/1", c} << QList<int>{2};
        // Row 3's file holds a power its field refuses: the shown row is
        // written, row 3 is shown and named, nothing of it written.
        QTest::newRow("a left row's held value refused") << "3:CodingSpeedSpinBox=700;1:PowerSpinBox=51" << false
                                                         << false << QStringList{"1/1000/51/0", b, c} << QList<int>{};
    }
    void editsOfEveryRowWaitForSave()
    {
        QFETCH(QString, visits);
        QFETCH(bool, rescan);
        QFETCH(bool, saved);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, fillChanged);
        writeKeys("A.ini", wholeLayer({{"SerialNumber", 1}, {"PowerSpeed", 11}}));
        writeKeys("B.ini", wholeLayer({{"SerialNumber", 2}, {"PowerSpeed", 12}}));
        // Holds a power of 150, which its field refuses. Save still succeeds as long as row 3 has
        // not been edited, so rows left alone are not checked.
        writeKeys("C.ini", wholeLayer({{"SerialNumber", 3}, {"PowerSpeed", 150}}));
        MaterialParWidget window;
        window.InitTablePenName();
        window.show();
        // Connected before the edits, so an early announcement would be counted too.
        QSignalSpy announced(&window, &MaterialParWidget::layersSaved);
        for (const QString &visit : visits.split(QLatin1Char(';'))) {
            const int row = visit.section(QLatin1Char(':'), 0, 0).toInt();
            // Changing the row must not ask about or drop the edits of the row being left; they
            // are kept for Save.
            table(window)->setCurrentCell(row, 0);
            QCOMPARE(window.currentRow(), row);
            for (const QString &change : visit.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
                const QString field = change.section(QLatin1Char('='), 0, 0);
                const QString value = change.section(QLatin1Char('='), 1);
                // The type is a combo box and takes an index; the other fields are number fields
                // and go through typed(), which commits them.
                if (field == QLatin1String("comboBox_type"))
                    window.findChild<QComboBox *>(field)->setCurrentIndex(value.toInt());
                else
                    QVERIFY(typed(window, qPrintable(field), value));
            }
        }
        // A second scan reads the old values from the files again. The waiting edits have to be
        // laid over them, or the table and the later Save would lose them.
        if (rescan)
            window.InitTablePenName();
        // Each edited row's cells show its edits, also after a rescan.
        QCOMPARE(table(window)->item(1, 4)->text(),
                 QString::number(files.at(0).section(QLatin1Char('/'), 2, 2).toDouble(), 'f', 2));

        Prompt::Answers answers({QMessageBox::Ok});
        window.findChild<QPushButton *>("SaveBtn")->click();
        // The window closes after a complete save and stays open when one row is refused, even
        // though the shown row has already been written.
        QCOMPARE(window.isVisible(), !saved);
        QCOMPARE(announced.size(), saved ? 1 : 0);
        // The signal's argument is the list of rows whose fill changed, not of all rows saved.
        if (saved)
            QCOMPARE(announced.first().first().value<QList<int>>(), fillChanged);
        else {
            // Row 1 was shown when Save was pressed; the window has moved to row 3, whose value it
            // names.
            QCOMPARE(window.currentRow(), 3);
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("150")),
                     qPrintable(answers.requests().first().text));
        }
        const QStringList names{"A.ini", "B.ini", "C.ini"};
        for (int i = 0; i < names.size(); ++i) {
            // Rebuilt from the files as passes/speed/power/type, the form used in the data rows.
            // Files that should not be written are compared as well.
            const QString now = QStringLiteral("%1/%2/%3/%4")
                                    .arg(key(names.at(i), "NumberMachining").toDouble())
                                    .arg(key(names.at(i), "CodingSpeed").toDouble())
                                    .arg(key(names.at(i), "PowerSpeed").toDouble())
                                    .arg(key(names.at(i), "Type").toInt());
            QCOMPARE(now, files.at(i));
        }
    }

    // Exactly one of the two boxes is checked after each step tested: switching one off switches
    // the other on, whichever was clicked.
    void fillChecksStayPaired()
    {
        MaterialParWidget window;
        window.show();
        window.findChild<QPushButton *>("GeneralBtn")->click();
        // The fill type is chosen before the page button is used again; page 2, checked below,
        // holds the two boxes.
        window.findChild<QComboBox *>("comboBox_type")->setCurrentIndex(1);
        auto *fill = window.findChild<QCheckBox *>("EnableFillCheckBox");
        auto *outline = window.findChild<QCheckBox *>("OutLineCheckBox");
        window.findChild<QPushButton *>("GeneralBtn")->click();
        window.findChild<QPushButton *>("GeneralBtn")->click();
        QCOMPARE(window.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 2);
        fill->click();
        QVERIFY(!fill->isChecked() && outline->isChecked());
        outline->click();
        QVERIFY(fill->isChecked() && !outline->isChecked());
        // Off and on again: the first click hands over to the outline and the second takes it
        // back, so the pair ends as it began.
        fill->click();
        fill->click();
        QVERIFY(fill->isChecked() && !outline->isChecked());
    }

    void clickIntoAComboOpensItsList()
    {
        MaterialParWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *type = window.findChild<QComboBox *>("comboBox_type");
        // The combo has a line edit that takes the mouse clicks but no typing, so a click on the
        // text needs handling of its own to open the list.
        QVERIFY(type->lineEdit()->isReadOnly());
        QTest::mouseClick(type->lineEdit(), Qt::LeftButton);
        // The list is still closed directly after the click and opens later from the event loop,
        // hence the repeated check on the next line.
        QVERIFY(!type->view()->isVisible());
        QTRY_VERIFY(type->view()->isVisible());
        // Closes the popup before the window is destroyed, so it cannot hold the mouse in a later
        // test.
        type->hidePopup();
    }

    // A colour picked by double click goes straight into the layer file and the colour list,
    // without Save.
    void colourChangeReachesFileAndFacade()
    {
        writeKeys("Red.ini", {{"SerialNumber", 2}, {"Color", "#ffff0000"}});
        MaterialParWidget window;
        {
            // The block ends the life of these answers before the cancelled case sets up its own.
            Prompt::Answers answers({QColor(16, 32, 48)});
            // Column 0 is the number cell, where the colour is shown and chosen.
            emit table(window)->cellDoubleClicked(2, 0);
            QCOMPARE(answers.requests().at(0).title, QStringLiteral("选择笔号颜色"));
        }
        QCOMPARE(key("Red.ini", "Color").toString(), QStringLiteral("#ff102030"));
        // Row 2 is at index 3 of the colour list. #ff102030 in the file is the same colour, 16,
        // 32, 48.
        QCOMPARE(window.layerColors().at(3), QColor(16, 32, 48));
        {
            // An empty list of replies stands for a cancelled dialog, which must leave the cell's
            // colour as it was.
            Prompt::Answers cancelled({});
            emit table(window)->cellDoubleClicked(2, 0);
        }
        QCOMPARE(cellColor(window, 2), QColor(16, 32, 48));
    }
};

// As the class is defined in this .cpp file, its .moc has to be included after it, or its slots
// could not be found and run.
VELTRANE_TEST(TestMaterialParWidget)
#include "tst_MaterialParWidget.moc"
