/*
 * Drives the preset row of MaterialMatrixProcessWidget as an operator would, through its combo
 * box, buttons and prompts, and then checks the field values, the listed entries and the files on
 * disk. The helpers reach child widgets by object name, so those names are part of what the tests
 * depend on. All tests use the one folder that MaterialPresetFile::folder() returns, and init()
 * clears it before each run. Files prepared by hand must be written before a page is created, and
 * prompt answers must be in place before the click that asks for them.
 */
#include "ExchangeFixture.h"
#include "GeneralWidget/GeneralSettingWidget.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

const QString kCutTest = QStringLiteral("CO₂ - Cut test");

// Searches all descendants and returns null unless both the type and the object name match. Most
// callers use the result without a check, so both have to be exact.
template<typename T>
T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

QComboBox *presets(QWidget *page)
{
    return child<QComboBox>(page, "comboBox_preinstall");
}

// User presets start at index 7: the empty entry is 0, a separator is 1, the four built-ins are 2
// to 5 and a second separator is 6. Another built-in would shift this start and the fixed indexes
// in rowLayout.
QStringList userEntries(QWidget *page)
{
    QComboBox *combo = presets(page);
    QStringList texts;
    for (int i = 7; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void choose(QWidget *page, const QString &text)
{
    QComboBox *combo = presets(page);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    // The combo box signals a change only when the index really changes, so choosing the entry
    // that is already current applies nothing. Tests that want a preset applied again select
    // another entry first.
    combo->setCurrentIndex(index);
}

// The save button, then the name prompt answered with text.
void saveAs(QWidget *page, const QString &text, QString *proposed = nullptr)
{
    child<QPushButton>(page, "SavePreinstallBtn")->click();
    const QList<GeneralSettingWidget *> prompts = page->findChildren<GeneralSettingWidget *>();
    QVERIFY(!prompts.isEmpty());
    // Prompts from earlier saves may still be children of the page, so the last one found is taken
    // as the one this click opened.
    GeneralSettingWidget *prompt = prompts.last();
    auto *line = prompt->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // The proposed name has to be read before the next line replaces it.
    if (proposed)
        *proposed = line->text();
    line->setText(text);
    prompt->on_OKBtn_clicked();
}

QString rowPresetPath(const QString &fileName)
{
    return MaterialPresetFile::folder() + QLatin1Char('/') + fileName;
}

// Writes raw bytes without going through MaterialPresetFile::write, so a test can make files that
// lack a stored name or hold bad indexes. The folder is created here because init() removes it.
// QFile closes and flushes when the function returns, before a page reads the file.
void rowWritePreset(const QString &fileName, const QByteArray &text)
{
    QDir().mkpath(MaterialPresetFile::folder());
    QFile file(rowPresetPath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

double value(QWidget *page, const char *name)
{
    return child<NumberField>(page, name)->value();
}

} // namespace

// Each test builds its own page, so only the fixture and the preset folder could carry state from
// one test to the next.
class TestPresetRow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so the rows of
    // one test cannot see each other's files.
    void init()
    {
        ExchangeFixture &fixture = ExchangeFixture::instance();
        fixture.reset();
        // Every source kind, so the parameter lists can grow.
        fixture.quarvel->setGlobaDevParam({{QStringLiteral("$LATY"), 0xF07}});
        // Two removals are needed because the path can hold either kind of entry: normally a
        // folder, but a plain file after unwritableFolder(). Each call clears one kind, and
        // afterwards nothing exists at the path.
        QDir(MaterialPresetFile::folder()).removeRecursively();
        QFile::remove(MaterialPresetFile::folder());
    }

    void rowLayout()
    {
        rowWritePreset("b.ini", "[%General]\nDisplayName=zeta\n");
        rowWritePreset("a.ini", "[%General]\nDisplayName=alpha\n");
        // This file has no stored name, so its entry shows the base name, which ends at the first
        // dot: "B 2".
        rowWritePreset("B 2.0.ini", "[Vertical]\nNum=3\n");
        MaterialMatrixProcessWidget page;
        QComboBox *combo = presets(&page);
        QVERIFY(combo->isEnabled());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0), QString());
        QCOMPARE(combo->itemText(2), kCutTest);
        QCOMPARE(combo->itemText(3), QStringLiteral("CO₂ - Engrave test"));
        QCOMPARE(combo->itemText(4), QStringLiteral("Diode - Cut test"));
        QCOMPARE(combo->itemText(5), QStringLiteral("Diode - Engrave test"));
        // The item flags are reachable only through the standard item model that QComboBox uses by
        // default.
        auto *model = qobject_cast<QStandardItemModel *>(combo->model());
        for (int separator : {1, 6}) {
            QVERIFY(combo->itemText(separator).startsWith("-----"));
            // The test passes only if both flags are off. A separator that was merely disabled but
            // still selectable would fail.
            QVERIFY(!(model->item(separator)->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable)));
        }
        QVERIFY(model->item(2)->flags() & Qt::ItemIsSelectable);
        // Base-name order: "B 2", "a", "b".
        QCOMPARE(userEntries(&page), (QStringList{"B 2", "alpha", "zeta"}));
    }

    // Only the vertical range and the engrave mode vary between the built-ins, the rest is checked
    // as common to all four. In each row the maximum is ten times the minimum, for example 300 to
    // 3000.
    void builtIns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("vMin");
        QTest::addColumn<double>("vMax");
        QTest::addColumn<bool>("engrave");
        QTest::newRow("co2 cut") << kCutTest << 300.0 << 3000.0 << false;
        QTest::newRow("co2 engrave") << "CO₂ - Engrave test" << 3000.0 << 30000.0 << true;
        QTest::newRow("diode cut") << "Diode - Cut test" << 120.0 << 1200.0 << false;
        QTest::newRow("diode engrave") << "Diode - Engrave test" << 1200.0 << 12000.0 << true;
    }
    void builtIns()
    {
        QFETCH(QString, name);
        QFETCH(double, vMin);
        QFETCH(double, vMax);
        QFETCH(bool, engrave);
        MaterialMatrixProcessWidget page;
        // The page is first moved away from the values the built-ins set, such as 3 rows instead
        // of 10 and a width of 8 instead of 5. Otherwise the checks below could pass on values the
        // page already had. Both boxes start checked, so the edge box has to be switched off by
        // the preset.
        child<NumberField>(&page, "spinBox_vNum")->setValue(3);
        child<NumberField>(&page, "doubleSpinBox_hWidth")->setValue(8);
        child<QComboBox>(&page, "comboBox_vParameter")->setCurrentIndex(2);
        child<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
        child<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);
        choose(&page, name);

        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 10.0);
        QCOMPARE(child<NumberField>(&page, "spinBox_hNum")->value(), 10.0);
        QCOMPARE(value(&page, "doubleSpinBox_vHeight"), 5.0);
        QCOMPARE(value(&page, "doubleSpinBox_hWidth"), 5.0);
        // Compared by the text shown, speed for the vertical axis and power for the horizontal
        // one, so the check does not depend on their positions in the lists.
        QCOMPARE(child<QComboBox>(&page, "comboBox_vParameter")->currentText(), QStringLiteral("速度"));
        QCOMPARE(child<QComboBox>(&page, "comboBox_hParameter")->currentText(), QStringLiteral("功率"));
        QCOMPARE(value(&page, "doubleSpinBox_vMinValue"), vMin);
        QCOMPARE(value(&page, "doubleSpinBox_vMaxValue"), vMax);
        QCOMPARE(value(&page, "doubleSpinBox_hMinValue"), 10.0);
        QCOMPARE(value(&page, "doubleSpinBox_hMaxValue"), 100.0);
        QVERIFY(child<QCheckBox>(&page, "checkBox_EnableText")->isChecked());
        QVERIFY(!child<QCheckBox>(&page, "checkBox_EnableEdge")->isChecked());
        CuttingSettingsWidget *cutting = page.cuttingSettings();
        QCOMPARE(cutting->isFillMode(CuttingSettingsWidget::MaterialTarget), engrave);
        QCOMPARE(cutting->getPassTimes(CuttingSettingsWidget::MaterialTarget), 1);
        // Floating-point QCOMPARE allows a relative error, which shrinks to nothing at zero, so
        // only an exact 0.0 passes here.
        QCOMPARE(cutting->getIncisionOffset(CuttingSettingsWidget::MaterialTarget), 0.0);
        // Fill spacing is checked for the engrave rows alone, as the cut rows are not in fill
        // mode.
        if (engrave) {
            auto *spacing = child<NumberField>(cutting, "FillSpaceLineEdit");
            QVERIFY(spacing);
            QCOMPARE(spacing->value(), 0.04);
        }
    }

    // Saved, changed, chosen again: the file's values come back, and a new
    // page lists the preset.
    void saveAndApply()
    {
        MaterialMatrixProcessWidget page;
        child<NumberField>(&page, "spinBox_vNum")->setValue(4);
        child<QComboBox>(&page, "comboBox_vParameter")->setCurrentIndex(1);
        child<NumberField>(&page, "doubleSpinBox_vMinValue")->setValue(20);
        child<NumberField>(&page, "doubleSpinBox_hXCenter")->setValue(-12);
        child<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);
        saveAs(&page, "a:b");

        QCOMPARE(presets(&page)->currentText(), QStringLiteral("a:b"));
        QFile file(rowPresetPath("a-b.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[%General]\nDisplayName=a:b\n"), qPrintable(text));
        // EnableText is matched without its value because this test never sets that box, while the
        // edge box was checked above.
        QVERIFY2(text.contains("[General]\nEnableEdge=true\nEnableText="), qPrintable(text));
        QVERIFY2(text.contains("[Vertical]\n") && text.contains("[Horizontal]\n"), qPrintable(text));
        QVERIFY2(text.contains("Line\\PassTimes="), qPrintable(text));
        // One stored name, 14 page values (six for each axis and two flags) and 38 further keys
        // make 53. The exact count catches a key that is lost or added, so a change to what is
        // saved has to be matched here.
        QCOMPARE(QSettings(file.fileName(), QSettings::IniFormat).allKeys().size(), 1 + 14 + 38);

        // The detour through a built-in makes the next choice a real change of index and moves the
        // fields off the saved values: the row count goes from 4 to 10 and has to come back as 4.
        choose(&page, kCutTest);
        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 10.0);
        choose(&page, "a:b");
        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 4.0);
        QCOMPARE(child<QComboBox>(&page, "comboBox_vParameter")->currentIndex(), 1);
        QCOMPARE(value(&page, "doubleSpinBox_vMinValue"), 20.0);
        QCOMPARE(value(&page, "doubleSpinBox_hXCenter"), -12.0);
        QVERIFY(child<QCheckBox>(&page, "checkBox_EnableEdge")->isChecked());

        // The same display name again overwrites its file.
        saveAs(&page, "a:b");
        QCOMPARE(userEntries(&page), QStringList{"a:b"});
        QCOMPARE(QDir(MaterialPresetFile::folder()).entryList(QDir::Files), QStringList{"a-b.ini"});

        // A second page stands in for a restart: it can know the preset only from the folder.
        MaterialMatrixProcessWidget restarted;
        QCOMPARE(userEntries(&restarted), QStringList{"a:b"});
    }

    // "a:b" and "a-b" share one file: the first stays unless the operator
    // agrees to replace it, and then only the new entry is listed.
    void savesSharingAFile_data()
    {
        // The stem of "a:b" is "a-b", and "a-b" is its own stem, so both names lead to a-b.ini.
        // The answer decides which name the file stores and which single entry is listed.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("kept") << int(QMessageBox::No) << "a:b" << QStringList{"a:b"};
        QTest::newRow("replaced") << int(QMessageBox::Yes) << "a-b" << QStringList{"a-b"};
    }
    void savesSharingAFile()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(QStringList, listed);
        MaterialMatrixProcessWidget page;
        saveAs(&page, "a:b");
        // The 9 marks the second save. The first save was made with the page's initial number, so
        // finding 9 in the file means that it was replaced.
        child<NumberField>(&page, "spinBox_vNum")->setValue(9);
        {
            // The answer has to exist before the save, which asks during the call. The request
            // count then shows that exactly one question was put, and its text has to name the
            // preset that would be lost.
            Prompt::Answers answers({answer});
            saveAs(&page, "a-b");
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().kind, Prompt::Kind::Message);
            QVERIFY2(answers.requests().first().text.contains("a:b"), qPrintable(answers.requests().first().text));
        }
        QSettings file(rowPresetPath("a-b.ini"), QSettings::IniFormat);
        QCOMPARE(file.value("General/DisplayName").toString(), stored);
        // Both sides are booleans: for "kept" neither the number nor the name is the new one,
        // false equals false, and for "replaced" both are. A file with the new name but the old
        // number, or the reverse, fails.
        QCOMPARE(file.value("Vertical/Num").toInt() == 9, stored == "a-b");
        QCOMPARE(userEntries(&page), listed);
        QCOMPARE(presets(&page)->currentText(), listed.first());
    }

    void nameProposalsAndBlankNames()
    {
        MaterialMatrixProcessWidget page;
        QString proposed;
        choose(&page, kCutTest);
        // With a preset chosen, the prompt proposes its name plus a suffix meaning copy. The
        // answer is blanks only, which must leave neither a file nor an entry.
        saveAs(&page, "   ", &proposed);
        QCOMPARE(proposed, kCutTest + "(副本)");
        QVERIFY(QDir(MaterialPresetFile::folder()).isEmpty());
        QCOMPARE(userEntries(&page), QStringList());

        // A built-in name is written, but the built-in entry stays the one
        // chosen and applied.
        child<NumberField>(&page, "spinBox_vNum")->setValue(2);
        // Back on the empty entry there is no name to build on, so the next prompt has to propose
        // an empty text.
        presets(&page)->setCurrentIndex(0);
        saveAs(&page, kCutTest, &proposed);
        QCOMPARE(proposed, QString());
        QVERIFY(QFileInfo::exists(rowPresetPath(kCutTest + ".ini")));
        QCOMPARE(presets(&page)->currentIndex(), 2);
        // The file was saved with the number on the page, not with the built-in's. Reading 10
        // shows that the built-in was applied and not the file of the same name.
        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 10.0);
        QCOMPARE(userEntries(&page), QStringList());
    }

    // A vertical index outside the list becomes 1 and a horizontal one becomes 0. When both are
    // valid but equal, as with 2 and 2, the vertical axis keeps its parameter and the horizontal
    // one moves to 0, without a warning.
    void indexCorrection_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("vExpected");
        QTest::addColumn<int>("hExpected");
        QTest::addColumn<bool>("warned");
        QTest::newRow("vertical beyond list") << 7 << 0 << 1 << 0 << true;
        QTest::newRow("both the same") << 2 << 2 << 2 << 0 << false;
        QTest::newRow("both beyond") << -1 << 9 << 1 << 0 << true;
    }
    void indexCorrection()
    {
        QFETCH(int, v);
        QFETCH(int, h);
        QFETCH(int, vExpected);
        QFETCH(int, hExpected);
        QFETCH(bool, warned);
        // The stored range of 1.5 to 2 differs from the 10 to 100 that power starts with, so the
        // final checks can tell which of the two the page shows.
        rowWritePreset("p.ini", QStringLiteral("[%General]\nDisplayName=p\n[Vertical]\nParameterIndex=%1\nMinValue=1.5\n"
                                            "MaxValue=2\n[Horizontal]\nParameterIndex=%2\n")
                                 .arg(v)
                                 .arg(h)
                                 .toUtf8());
        MaterialMatrixProcessWidget page;
        // Expected warnings must be registered before the preset is chosen, and QtTest fails the
        // test if one does not arrive. This pattern has no anchor, so it would match the
        // horizontal warning as well.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("参数索引 -?\\d+ 无效，自动修正"));
        // True only for the row with -1 and 9, where both indexes are bad and a second warning is
        // expected.
        if (v < 0 && h > 3)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("水平参数索引 9 无效，自动修正"));
        choose(&page, "p");
        // At most speed to pulse width: 7 and 9 lie beyond any source's list.
        QVERIFY(child<QComboBox>(&page, "comboBox_vParameter")->count() <= 6);
        QCOMPARE(child<QComboBox>(&page, "comboBox_vParameter")->currentIndex(), vExpected);
        QCOMPARE(child<QComboBox>(&page, "comboBox_hParameter")->currentIndex(), hExpected);
        if (warned) {
            // Power set up anew, with its own range values.
            QCOMPARE(value(&page, "doubleSpinBox_vMinValue"), 10.0);
            QCOMPARE(value(&page, "doubleSpinBox_vMaxValue"), 100.0);
        } else {
            // With usable indexes the range from the file stays, even though the horizontal axis
            // was moved.
            QCOMPARE(value(&page, "doubleSpinBox_vMinValue"), 1.5);
        }
    }

    // A file without a stored name is listed, but the lookup cannot find
    // it: the entry goes, the file stays, and the page keeps its values.
    void entryWithoutFile()
    {
        // The entry text is derived from the file name, with the dashes of the time turned into
        // colons. findByDisplayName compares stored names only, so choosing this entry finds no
        // path.
        rowWritePreset("steel (Mar 5, 09-07-31).ini", "[Vertical]\nNum=2\n");
        MaterialMatrixProcessWidget page;
        const QString name = QStringLiteral("steel (Mar 5, 09:07:31)");
        QCOMPARE(userEntries(&page), QStringList{name});
        // The file holds 2 and the page 7, so a 7 at the end shows that nothing was read from the
        // file.
        child<NumberField>(&page, "spinBox_vNum")->setValue(7);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("预设文件不存在，移除项："));
        choose(&page, name);
        QCOMPARE(userEntries(&page), QStringList());
        QCOMPARE(presets(&page)->currentIndex(), 0);
        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 7.0);
        QVERIFY(QFileInfo::exists(rowPresetPath("steel (Mar 5, 09-07-31).ini")));
    }

    // With the vertical axis on parameter 1, which is power, returning to the empty entry sets
    // both ends of the range to 100. This differs from the 10 to 100 that a corrected index gives.
    void emptyEntryOnPower()
    {
        MaterialMatrixProcessWidget page;
        choose(&page, kCutTest);
        child<QComboBox>(&page, "comboBox_vParameter")->setCurrentIndex(1);
        presets(&page)->setCurrentIndex(0);
        QCOMPARE(value(&page, "doubleSpinBox_vMinValue"), 100.0);
        QCOMPARE(value(&page, "doubleSpinBox_vMaxValue"), 100.0);
    }

    void deleteAsks()
    {
        MaterialMatrixProcessWidget page;
        child<NumberField>(&page, "spinBox_vNum")->setValue(6);
        saveAs(&page, "gone");
        {
            // Each answer lives in its own block, so the refusal cannot serve the second click and
            // each request count covers one click.
            Prompt::Answers no({QVariant::fromValue(QMessageBox::No)});
            child<QPushButton>(&page, "DeletePresetBtn")->click();
            QCOMPARE(no.requests().size(), 1);
            QCOMPARE(no.requests().first().text, QStringLiteral("您确定要删除预设 gone 吗？"));
        }
        QVERIFY(QFileInfo::exists(rowPresetPath("gone.ini")));
        // The preset was saved with 6. Keeping 8 after the deletion shows that falling back to the
        // empty entry does not load old values into this field.
        child<NumberField>(&page, "spinBox_vNum")->setValue(8);
        {
            Prompt::Answers yes({QVariant::fromValue(QMessageBox::Yes)});
            child<QPushButton>(&page, "DeletePresetBtn")->click();
            QCOMPARE(yes.requests().size(), 1);
        }
        QVERIFY(!QFileInfo::exists(rowPresetPath("gone.ini")));
        QCOMPARE(userEntries(&page), QStringList());
        QCOMPARE(presets(&page)->currentIndex(), 0);
        QCOMPARE(child<NumberField>(&page, "spinBox_vNum")->value(), 8.0);

        // Built-ins and the empty entry are never deleted.
        choose(&page, kCutTest);
        // No answers are supplied because no question is expected: the click on a built-in has to
        // end before any prompt.
        Prompt::Answers none({});
        child<QPushButton>(&page, "DeletePresetBtn")->click();
        QCOMPARE(none.requests().size(), 0);
    }

    // A preset that cannot be written is reported and not listed.
    void unwritableFolder()
    {
        // The parent folder must exist so that a plain file can be created where the preset folder
        // belongs. While that file stands there, the folder cannot be made and the save has to
        // fail. init() removes the file before the next test.
        QDir().mkpath(QFileInfo(MaterialPresetFile::folder()).path());
        QFile blocker(MaterialPresetFile::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MaterialMatrixProcessWidget page;
        Prompt::Answers ok({QVariant::fromValue(QMessageBox::Ok)});
        saveAs(&page, "x");
        // One failed save gives one message, not one for each step that went wrong.
        QCOMPARE(ok.requests().size(), 1);
        QCOMPARE(ok.requests().first().title, QStringLiteral("错误"));
        // The file and why: its folder is a file.
        const QString text = ok.requests().first().text;
        // The message has to open with the path that was tried and, in the next check, close with
        // the reason, so the operator learns both which file failed and why.
        QVERIFY2(text.startsWith(QStringLiteral("无法保存文件 ") + MaterialPresetFile::folder() + "/x"),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("文件夹 %1 不存在").arg(MaterialPresetFile::folder())), qPrintable(text));
        // The entry may be added only after a successful write. Otherwise the list would offer a
        // preset with no file behind it.
        QCOMPARE(userEntries(&page), QStringList());
        QCOMPARE(presets(&page)->currentIndex(), 0);
    }
};

VELTRANE_TEST(TestPresetRow)
#include "tst_PresetRow.moc"
