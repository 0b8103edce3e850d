/*
 * Drives the export and import of material presets through the widgets: tests lay out preset ini
 * files, queue the replies to file dialogs and message boxes in a Prompt::Answers, click buttons,
 * then check the list, the files on disk and the recorded requests. Export goes from checked
 * entries to a pelk file that is parsed back as JSON. Import goes from a pelk file through the
 * page's import button to ini files and new entries in the page's combo box. The preset folder and
 * the remembered last folder are shared by the tests, so init resets both, and replies must be
 * queued before the click that needs them.
 */
#include "Device/ConfigSettings.h"
#include "ExchangeFixture.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

const QString kFilter = QStringLiteral("PELK 文件 (*.pelk)");

QString presetPath(const QString &fileName)
{
    return MaterialPresetFile::folder() + QLatin1Char('/') + fileName;
}

void writeFile(const QString &path, const QByteArray &text)
{
    // The file closes when this helper returns, so its content is on disk before a widget reads
    // it.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
}

void writePreset(const QString &fileName, const QByteArray &text)
{
    // mkpath also succeeds when the folder is already there, so tests can call this for one preset
    // after another.
    QDir().mkpath(MaterialPresetFile::folder());
    writeFile(presetPath(fileName), text);
}

QString storedLastFolder()
{
    // A missing key reads as an empty string, which is how the tests tell that no folder was
    // remembered.
    return ExchangeFixture::instance().settings->value("System", "MaterialTesting").toString();
}

QListWidget *list(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("listWidget_presets"));
}

QPushButton *button(QWidget *widget, const char *name)
{
    return widget->findChild<QPushButton *>(QLatin1String(name));
}

QStringList entries(QWidget *dialog)
{
    QStringList texts;
    for (int i = 0; i < list(dialog)->count(); ++i)
        texts << list(dialog)->item(i)->text();
    return texts;
}

QList<bool> checks(QWidget *dialog)
{
    QList<bool> states;
    for (int i = 0; i < list(dialog)->count(); ++i)
        states << (list(dialog)->item(i)->checkState() == Qt::Checked);
    return states;
}

// The combo box entries from index 7 on, in the order shown. The seven before them are the empty
// entry and the built-in ones, so a change in the number of built-ins must be matched by the start
// index here.
QStringList userEntries(MaterialMatrixProcessWidget *page)
{
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("comboBox_preinstall"));
    QStringList texts;
    for (int i = 7; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QJsonArray readArray(const QString &path)
{
    QFile file(path);
    // A missing file, broken JSON and a document that is not an array all give an empty array, so
    // callers check the size before they look at elements.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QString readDisplayName(const QString &fileName)
{
    // QSettings writes a group called "General" as [%General] in an ini file, because plain
    // [General] holds the keys without a group. That is why the presets in these tests spell the
    // section with a percent sign while the key here does not.
    return QSettings(presetPath(fileName), QSettings::IniFormat).value("General/DisplayName").toString();
}

int readVerticalNum(const QString &fileName)
{
    return QSettings(presetPath(fileName), QSettings::IniFormat).value("Vertical/Num").toInt();
}

// The page's import button answered with path; the import dialog it opens,
// if any.
ExportMaterialTestingWidget *openImport(MaterialMatrixProcessWidget *page, const QString &path)
{
    // The reply has to be queued before the click, because the click asks for the file while it is
    // being handled.
    Prompt::Answers answers({path});
    button(page, "ImportPresetBtn")->click();
    // The dialog is looked up among the page's children, so a null result means that the import
    // stopped before opening one.
    return page->findChild<ExportMaterialTestingWidget *>();
}

} // namespace

// Covers both modes of ExportMaterialTestingWidget, alone and as opened by
// MaterialMatrixProcessWidget, along with the merge of imported names into the page's list.
class TestExchangeDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so every row starts
    // with an empty preset folder and no remembered folder.
    void init()
    {
        ExchangeFixture &fixture = ExchangeFixture::instance();
        fixture.reset();
        fixture.settings->remove("System/MaterialTesting");
        QDir(MaterialPresetFile::folder()).removeRecursively();
        // unwritablePresetFolder leaves a plain file where the folder belongs. removeRecursively
        // does not delete a file, and mkpath would then fail, so the file is removed separately.
        QFile::remove(MaterialPresetFile::folder());
        QDir().mkpath(MaterialPresetFile::folder());
    }

    // The list follows the folder listing by base name, starts unchecked,
    // and the three check buttons drive the export button.
    void exportListAndChecks()
    {
        writePreset("b.ini", "[%General]\nDisplayName=zeta\n");
        writePreset("a.ini", "[%General]\nDisplayName=alpha\n");
        writePreset("steel 1.5mm.ini", "[Vertical]\nNum=3\n");
        ExportMaterialTestingWidget dialog;
        QVERIFY(!dialog.isImportMode());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("导出材料测试预设"));
        // The entries are base names rather than display names: "a" and "b", not "alpha" and
        // "zeta". The base name ends at the first dot, so "steel 1.5mm.ini" is listed as "steel
        // 1".
        QCOMPARE(entries(&dialog), (QStringList{"a", "b", "steel 1"}));
        // The shortened text could not lead back to the file, so the item carries the full path in
        // its user data.
        QCOMPARE(list(&dialog)->item(2)->data(Qt::UserRole).toString(), presetPath("steel 1.5mm.ini"));
        QCOMPARE(checks(&dialog), (QList<bool>{false, false, false}));
        QPushButton *exportBtn = button(&dialog, "ExportBtn");
        QVERIFY(!exportBtn->isEnabled());

        list(&dialog)->item(1)->setCheckState(Qt::Checked);
        QVERIFY(exportBtn->isEnabled());
        // Only "b" was checked, so inverting gives a and "steel 1" checked and b clear.
        button(&dialog, "InvertSelectionBtn")->click();
        QCOMPARE(checks(&dialog), (QList<bool>{true, false, true}));
        QVERIFY(exportBtn->isEnabled());
        button(&dialog, "SelectNothingBtn")->click();
        QCOMPARE(checks(&dialog), (QList<bool>{false, false, false}));
        QVERIFY(!exportBtn->isEnabled());
        button(&dialog, "CheckAllBtn")->click();
        QCOMPARE(checks(&dialog), (QList<bool>{true, true, true}));
        QVERIFY(exportBtn->isEnabled());
        // Inverting a fully checked list leaves nothing checked, which must disable the export
        // button just as SelectNothingBtn does.
        button(&dialog, "InvertSelectionBtn")->click();
        QVERIFY(!exportBtn->isEnabled());
    }

    // The suffix is recognised whatever its case: "x" gains ".pelk", while "x.PELK" is written
    // under exactly that name.
    void exportWrites_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("suffix added") << "x" << "x.pelk";
        QTest::newRow("capitals kept") << "x.PELK" << "x.PELK";
    }
    void exportWrites()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // The files sort as a-b, plain, skipped, so items 0 and 1 below are the first two and the
        // third stays unchecked. The display name "a:b" differs from its base name "a-b", which
        // shows which of the two is exported.
        writePreset("a-b.ini", "[%General]\nDisplayName=a:b\n[Vertical]\nNum=4\n");
        writePreset("plain.ini", "[Horizontal]\nNum=6\n");
        writePreset("skipped.ini", "[%General]\nDisplayName=skipped\n");
        QTemporaryDir target;
        ExportMaterialTestingWidget dialog;
        dialog.show();
        list(&dialog)->item(0)->setCheckState(Qt::Checked);
        list(&dialog)->item(1)->setCheckState(Qt::Checked);
        Prompt::Answers answers({target.filePath(chosen)});
        button(&dialog, "ExportBtn")->click();

        QCOMPARE(answers.requests().size(), 1);
        const Prompt::Request request = answers.requests().first();
        QCOMPARE(request.kind, Prompt::Kind::SaveFile);
        QCOMPARE(request.title, QStringLiteral("导出预设文件"));
        QCOMPARE(request.filter, kFilter);
        // init removed the remembered folder, so the file dialog starts at the application's local
        // data location.
        QCOMPARE(request.text, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        // Comparing the whole listing also shows that no second file was left beside the export.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{written});
        const QJsonArray presets = readArray(target.filePath(written));
        QCOMPARE(presets.size(), 2);
        QCOMPARE(presets.at(0)["name"].toString(), QStringLiteral("a:b"));
        QCOMPARE(presets.at(0)["vertical"]["Num"].toInt(), 4);
        // No stored name: the base name travels.
        QCOMPARE(presets.at(1)["name"].toString(), QStringLiteral("plain"));
        QCOMPARE(presets.at(1)["horizontal"]["Num"].toInt(), 6);
        // The folder of the chosen file is remembered, not the file itself.
        QCOMPARE(storedLastFolder(), QFileInfo(target.path()).absoluteFilePath());
        // A successful export closes the dialog; the failures tested below leave it open.
        QVERIFY(!dialog.isVisible());

        // The next dialog starts in that folder.
        ExportMaterialTestingWidget next;
        list(&next)->item(0)->setCheckState(Qt::Checked);
        // With no reply queued, the request is still recorded and the file dialog counts as
        // cancelled, so the starting folder can be read without writing anything.
        Prompt::Answers cancelled({});
        button(&next, "ExportBtn")->click();
        QCOMPARE(cancelled.requests().first().text, QFileInfo(target.path()).absoluteFilePath());
    }

    // Cancelling the file dialog or a target that cannot be written keeps
    // the dialog open and the last folder as it was.
    void exportFailures()
    {
        writePreset("a.ini", "[%General]\nDisplayName=a\n");
        QTemporaryDir parent;
        // A plain file named "file" makes "file/x.pelk" a target whose folder cannot exist,
        // whatever rights the user running the test has.
        writeFile(parent.filePath("file"), "x");
        ExportMaterialTestingWidget dialog;
        dialog.show();
        list(&dialog)->item(0)->setCheckState(Qt::Checked);
        {
            Prompt::Answers cancelled({});
            button(&dialog, "ExportBtn")->click();
            QCOMPARE(cancelled.requests().size(), 1);
        }
        QVERIFY(dialog.isVisible());
        {
            // Two replies are needed, in this order: the path for the save dialog, then Ok for the
            // error message that follows.
            Prompt::Answers answers({parent.filePath("file/x.pelk"), QVariant::fromValue(QMessageBox::Ok)});
            button(&dialog, "ExportBtn")->click();
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests().at(1).kind, Prompt::Kind::Message);
            QCOMPARE(answers.requests().at(1).title, QStringLiteral("错误"));
            // The two-argument form of arg fills both places in one pass, so a percent sign with a
            // digit in the first path is not taken for a place to fill.
            QCOMPARE(answers.requests().at(1).text,
                     QStringLiteral("无法保存文件 %1：文件夹 %2 不存在")
                         .arg(parent.filePath("file/x.pelk"), parent.filePath("file")));
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(storedLastFolder(), QString());

        // A checked file gone since the list was made exports nothing.
        QFile::remove(presetPath("a.ini"));
        Prompt::Answers none({});
        button(&dialog, "ExportBtn")->click();
        // No request at all means that the missing file is noticed before the save dialog would
        // open.
        QCOMPARE(none.requests().size(), 0);
    }

    void pageOpensExportDialog()
    {
        writePreset("a.ini", "[%General]\nDisplayName=a\n");
        MaterialMatrixProcessWidget page;
        button(&page, "ExportPresetBtn")->click();
        // The QPointer turns null when the dialog is destroyed, so the test can watch for that
        // without touching a dead object.
        QPointer<ExportMaterialTestingWidget> dialog = page.findChild<ExportMaterialTestingWidget *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isImportMode());
        QCOMPARE(entries(dialog), QStringList{"a"});
        button(dialog, "CancleBtn")->click();
        // QTRY_VERIFY runs the event loop while it waits, so a deletion deferred to that loop is
        // seen as well.
        QTRY_VERIFY(dialog.isNull());
    }

    // A wrong top-level type and an empty file share the format message, while a file that is not
    // there gets its own. The content "-" is a marker for this test: the file is then not created.
    void unreadableImports_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("object") << QByteArray(R"({"name":"a"})") << "文件格式不正确";
        QTest::newRow("empty file") << QByteArray() << "文件格式不正确";
        QTest::newRow("missing file") << QByteArray("-") << "无法打开文件";
    }
    void unreadableImports()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir source;
        const QString path = source.filePath("in.pelk");
        if (content != "-")
            writeFile(path, content);
        MaterialMatrixProcessWidget page;
        // The first reply picks the file and the second dismisses the error, so exactly two
        // requests are expected.
        Prompt::Answers answers({path, QVariant::fromValue(QMessageBox::Ok)});
        button(&page, "ImportPresetBtn")->click();
        QCOMPARE(answers.requests().size(), 2);
        QCOMPARE(answers.requests().at(0).kind, Prompt::Kind::OpenFile);
        QCOMPARE(answers.requests().at(0).title, QStringLiteral("选择导入文件"));
        QCOMPARE(answers.requests().at(0).filter, kFilter);
        QCOMPARE(answers.requests().at(1).title, QStringLiteral("错误"));
        // The reason, then the file.
        QCOMPARE(answers.requests().at(1).text, message + QLatin1Char('\n') + path);
        QVERIFY(!page.findChild<ExportMaterialTestingWidget *>());
        // A file that could not be read does not change the remembered folder.
        QCOMPARE(storedLastFolder(), QString());
    }

    // An empty array is valid input: the dialog opens in import mode with nothing to choose,
    // instead of reporting an error.
    void emptyArrayImportsNothing()
    {
        QTemporaryDir source;
        writeFile(source.filePath("in.pelk"), "[]");
        MaterialMatrixProcessWidget page;
        QPointer<ExportMaterialTestingWidget> dialog = openImport(&page, source.filePath("in.pelk"));
        QVERIFY(dialog);
        QVERIFY(dialog->isImportMode());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("导入材料测试预设"));
        // Both modes use the same button, still named ExportBtn; only its text changes for an
        // import.
        QCOMPARE(button(dialog, "ExportBtn")->text(), QStringLiteral("导入"));
        QCOMPARE(list(dialog)->count(), 0);
        button(dialog, "CheckAllBtn")->click();
        // Checking everything in an empty list checks nothing, so the button stays disabled.
        QVERIFY(!button(dialog, "ExportBtn")->isEnabled());
        // Closed without an import: the folder is not remembered.
        button(dialog, "CancleBtn")->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(storedLastFolder(), QString());
    }

    // Names that clash, hold a colon, climb out of the folder or are empty;
    // two presets of one name each keep their own values.
    void importWritesAndMerges()
    {
        // These two files make the imported "steel" and "zinc" clash. The page built below also
        // lists them as user entries from the start.
        writePreset("steel.ini", "[%General]\nDisplayName=steel\n");
        writePreset("zinc.ini", "[%General]\nDisplayName=zinc\n");
        const QJsonArray presets = {
            QJsonObject{{"name", "steel"}, {"vertical", QJsonObject{{"Num", 2}}}},
            QJsonObject{{"name", "a:b"}},
            QJsonObject{{"name", "../../x"}},
            QJsonObject{{"name", "a/b"}},
            QJsonObject{{"name", "..\\y"}},
            QJsonObject{{"name", ""}},
            3,
            QJsonObject{{"name", "twin"}, {"vertical", QJsonObject{{"Num", 5}}}},
            QJsonObject{{"name", "twin"}, {"vertical", QJsonObject{{"Num", 6}}}},
            QJsonObject{{"name", "zinc"}},
            QJsonObject{{"name", "left out"}},
        };
        QTemporaryDir source;
        writeFile(source.filePath("in.pelk"), QJsonDocument(presets).toJson());
        MaterialMatrixProcessWidget page;
        QPointer<ExportMaterialTestingWidget> dialog = openImport(&page, source.filePath("in.pelk"));
        QVERIFY(dialog);
        // A clash is resolved by adding the time to the name, so the clock is fixed to make the
        // resulting names predictable. It must be set before the import button is clicked.
        dialog->setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 7, 31)); });
        // The empty name and the bare number 3 both appear as "_", and the two "twin" entries stay
        // separate. The list shows the names as they stand in the file; time stamps are added only
        // on import.
        QCOMPARE(entries(dialog), (QStringList{"steel", "a:b", "../../x", "a/b", "..\\y", "_", "_", "twin", "twin",
                                               "zinc", "left out"}));
        QCOMPARE(storedLastFolder(), QString());
        button(dialog, "CheckAllBtn")->click();
        // Item 10 is "left out", the last of the eleven, so ten names are expected from the
        // import.
        list(dialog)->item(10)->setCheckState(Qt::Unchecked);
        QSignalSpy finished(dialog.data(), &ExportMaterialTestingWidget::importFinished);
        {
            Prompt::Answers none({});
            button(dialog, "ExportBtn")->click();
            QCOMPARE(none.requests().size(), 0);
        }
        QCOMPARE(finished.size(), 1);
        const QString stamp = QStringLiteral(" (Mar 5, 09:07:31)");
        // Names clash with files on disk and also with those written earlier in the same import:
        // the second "_" and the second "twin" get the stamp, the first ones do not. The names
        // come back in list order.
        QCOMPARE(finished.first().first().toStringList(),
                 (QStringList{"steel" + stamp, "a:b", "../../x", "a/b", "..\\y", "_", "_" + stamp, "twin",
                              "twin" + stamp, "zinc" + stamp}));
        QTRY_VERIFY(dialog.isNull());

        // The display name keeps the colons of the time, while the file name has a hyphen for
        // each, so 09:07:31 becomes 09-07-31.
        QCOMPARE(readDisplayName("steel (Mar 5, 09-07-31).ini"), "steel" + stamp);
        QCOMPARE(readVerticalNum("steel (Mar 5, 09-07-31).ini"), 2);
        QCOMPARE(readDisplayName("a-b.ini"), QStringLiteral("a:b"));
        QCOMPARE(readDisplayName(".._.._x.ini"), QStringLiteral("../../x"));
        QCOMPARE(readDisplayName("_.ini"), QStringLiteral("_"));
        // The first twin holds 5 and the second holds 6, which shows that the stamped file did not
        // replace the earlier one or copy its values.
        QCOMPARE(readVerticalNum("twin.ini"), 5);
        QCOMPARE(readVerticalNum("twin (Mar 5, 09-07-31).ini"), 6);
        // Everything landed directly in the preset folder.
        QStringList files = QDir(MaterialPresetFile::folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Sorting by character code gives a fixed order to compare with: a space comes before a
        // dot, so "_ (Mar 5, 09-07-31).ini" precedes "_.ini".
        std::sort(files.begin(), files.end());
        QCOMPARE(files,
                 (QStringList{".._.._x.ini", ".._y.ini", "_ (Mar 5, 09-07-31).ini", "_.ini", "a-b.ini", "a_b.ini",
                              "steel (Mar 5, 09-07-31).ini", "steel.ini", "twin (Mar 5, 09-07-31).ini", "twin.ini",
                              "zinc (Mar 5, 09-07-31).ini", "zinc.ini"}));
        QVERIFY(!QFileInfo::exists(MaterialPresetFile::folder() + "/../../x.ini"));

        QStringList expected = {"steel", "zinc", "steel" + stamp, "a:b", "../../x", "a/b", "..\\y", "_", "_" + stamp,
                                "twin", "twin" + stamp, "zinc" + stamp};
        std::sort(expected.begin(), expected.end());
        // The page has twelve user entries: the two it started with and the ten imported, sorted
        // together by display name.
        QCOMPARE(userEntries(&page), expected);
        // The folder is remembered only now, after presets were imported; opening the dialog alone
        // left it empty.
        QCOMPARE(storedLastFolder(), QFileInfo(source.path()).absoluteFilePath());

        // The same names again add no second entries.
        page.mergeImportedPresets(source.filePath("in.pelk"), {"zinc", "a:b"});
        QCOMPARE(userEntries(&page), expected);
    }

    // The merge sorts what saving appended; whatever entry is current (the
    // empty one, a built-in or a user preset), it stays current and the
    // form keeps the values the operator set: an import never overwrites
    // the form behind the operator's back.
    void mergeKeepsTheForm_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("empty entry") << QString();
        QTest::newRow("built-in") << QStringLiteral("CO₂ - Cut test");
        QTest::newRow("user preset") << QStringLiteral("mine");
    }
    void mergeKeepsTheForm()
    {
        QFETCH(QString, current);
        writePreset("mine.ini", "[%General]\nDisplayName=mine\n[Vertical]\nNum=4\nMinValue=700\nMaxValue=900\n"
                                "[Horizontal]\nParameterIndex=1\n");
        MaterialMatrixProcessWidget page;
        // Saving adds "later" after "mine", so the list is out of order until the merge sorts it.
        page.savePreset("later");
        auto *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_preinstall"));
        combo->setCurrentIndex(combo->findText(current));
        // findText gives -1 for a text that is not listed, and the combo box would then show an
        // empty text. This check catches that for the two named rows.
        QCOMPARE(combo->currentText(), current);
        // The form is edited after the entry is chosen, since choosing applies the preset. The
        // values 3, 500 and 1500 differ from the 4, 700 and 900 stored in "mine", so reloading
        // that preset during the merge would show.
        page.findChild<NumberField *>("spinBox_vNum")->setValue(3);
        page.findChild<NumberField *>("doubleSpinBox_vMinValue")->setValue(500);
        page.findChild<NumberField *>("doubleSpinBox_vMaxValue")->setValue(1500);

        QTemporaryDir source;
        Prompt::Answers none({});
        // Neither in.pelk nor preset files for these two names exist at this point: the merge
        // lists the names it is given, without asking anything.
        page.mergeImportedPresets(source.filePath("in.pelk"), {"imported", "a"});
        QCOMPARE(none.requests().size(), 0);
        QCOMPARE(userEntries(&page), (QStringList{"a", "imported", "later", "mine"}));
        QCOMPARE(combo->currentText(), current);
        QCOMPARE(page.findChild<NumberField *>("spinBox_vNum")->value(), 3.0);
        QCOMPARE(page.findChild<NumberField *>("doubleSpinBox_vMinValue")->value(), 500.0);
        QCOMPARE(page.findChild<NumberField *>("doubleSpinBox_vMaxValue")->value(), 1500.0);
        // An imported preset applies when the operator chooses it.
        writePreset("imported.ini", "[%General]\nDisplayName=imported\n[Vertical]\nNum=6\nMinValue=600\n"
                                    "MaxValue=3000\n[Horizontal]\nParameterIndex=1\n");
        // The file was written after the merge, so getting 6 and 3000 shows that the preset is
        // read when it is chosen and not when it is listed.
        combo->setCurrentIndex(combo->findText("imported"));
        QCOMPARE(page.findChild<NumberField *>("spinBox_vNum")->value(), 6.0);
        QCOMPARE(page.findChild<NumberField *>("doubleSpinBox_vMaxValue")->value(), 3000.0);
    }

    // A preset folder that cannot take files: the warning, no name reported
    // and nothing new listed.
    void unwritablePresetFolder()
    {
        QTemporaryDir source;
        writeFile(source.filePath("in.pelk"), R"([{"name":"a"},{"name":"b"}])");
        MaterialMatrixProcessWidget page;
        // The folder is replaced by a plain file only after the page is built, and before the
        // import button is used. init puts the folder back for the next test.
        QDir(MaterialPresetFile::folder()).removeRecursively();
        writeFile(MaterialPresetFile::folder(), "x");
        QPointer<ExportMaterialTestingWidget> dialog = openImport(&page, source.filePath("in.pelk"));
        QVERIFY(dialog);
        button(dialog, "CheckAllBtn")->click();
        QSignalSpy finished(dialog.data(), &ExportMaterialTestingWidget::importFinished);
        // One reply is enough, because the failures of both presets are gathered into a single
        // message.
        Prompt::Answers ok({QVariant::fromValue(QMessageBox::Ok)});
        button(dialog, "ExportBtn")->click();
        QCOMPARE(ok.requests().size(), 1);
        QCOMPARE(ok.requests().first().title, QStringLiteral("错误"));
        // One line per preset, each naming its file and why.
        const QStringList lines = ok.requests().first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("无法保存文件 ")) && line.contains(QStringLiteral("不存在")),
                     qPrintable(line));
        // The signal is sent even when nothing could be written, with an empty list of names.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toStringList(), QStringList());
        QCOMPARE(userEntries(&page), QStringList());
    }
};

VELTRANE_TEST(TestExchangeDialog)
#include "tst_ExchangeDialog.moc"
