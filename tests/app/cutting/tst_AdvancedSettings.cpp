/*
 * Drives the advanced dialog and the defaults editor through their buttons and checks what reaches
 * the signal, the fields and the files. The two windows share state only through the defaults
 * file: the editor writes it on OK and the dialog reads it when the restore button is clicked. The
 * data folder is emptied before each case, so a file found later was written by that case. Message
 * boxes are answered by a Prompt::Answers object that must exist before the click, and its list of
 * requests shows what the user was told.
 */
#include "CommonPropertyBar/AdvParamFile.h"
#include "CommonPropertyBar/AdvancedMarkParWidget.h"
#include "CommonPropertyBar/AdvancedSettingWidget.h"
#include "AppTranslation.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

QStringList texts(const QList<NumberField *> &fields)
{
    QStringList out;
    for (const NumberField *field : fields)
        out << field->text();
    return out;
}

// A missing button fails the test but returns only from this helper; the calling slot goes on with
// its next line.
void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

} // namespace

// The advanced dialog and the defaults editor over a fresh data folder: the
// seed copy, the map OK hands out, defaults saved and restored, and values
// refused before anything is handed out or saved.
class TestAdvancedSettings : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard locations to a separate test folder, so emptying the data
    // folder in init does not touch the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test also runs this after a failed row, so a row in French cannot change how the next one
    // reads numbers.
    void cleanup() { applyLanguageLocale(0); }

    void init()
    {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // The whole tree goes, not just the known files. editorFirstSaveCreatesFolder relies on
        // this, as the defaults folder must not exist when it starts.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
    }

    void constructionRewritesSeedOnly()
    {
        const QStringList initial = AdvParamFile::dialogInitialTexts();
        {
            AdvancedSettingWidget dialog;
            QCOMPARE(dialog.penField()->text(), QStringLiteral("1"));
            QCOMPARE(texts(dialog.fields()), initial);
        }
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::seedFilePath()), initial);

        // Every construction writes the seed again; the defaults stay as saved.
        AdvParamFile::writeTexts(AdvParamFile::seedFilePath(), QStringList(AdvParamFile::FieldCount, "9"));
        QDir().mkpath(AdvParamFile::defaultsFolder());
        // The seed file holds 9 and the defaults file 800, so the two outcomes can be told apart:
        // the first must return to the starting texts and the second must stay as it is.
        const QStringList saved(AdvParamFile::FieldCount, QStringLiteral("800"));
        AdvParamFile::writeTexts(AdvParamFile::defaultsFilePath(), saved);
        AdvancedSettingWidget again;
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::seedFilePath()), initial);
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::defaultsFilePath()), saved);
    }

    void okHandsOutTenValues()
    {
        AdvancedSettingWidget dialog;
        dialog.fields()[7]->setText("25");   // mark delay
        dialog.fields()[10]->setText("150"); // laser-off delay
        QMap<MarkParam, double> received;
        int emitted = 0;
        // The signal hands over a pointer, so the map is copied while the slot runs and nothing
        // here depends on how long the original lives.
        connect(&dialog, &AdvancedSettingWidget::sendMarkParam, this, [&](QMap<MarkParam, double> *map) {
            received = *map;
            ++emitted;
        });
        click(&dialog, "OKBtn");
        QCOMPARE(emitted, 1);
        const QMap<MarkParam, double> expected{
            {MarkSpeedParam, 1000}, {JumpSpeedParam, 5000}, {PowerParam, 50}, {FrequencyParam, 20},
            {PulseWidthParam, 10}, {JumpDelayParam, 180}, {DotDelayParam, 10}, {MarkDelayParam, 25},
            {LaserOnDelayParam, 30}, {LaserOffDelayParam, 150}};
        QCOMPARE(received, expected);
    }

    void updateLineEditFillsEightFields()
    {
        AdvancedSettingWidget dialog;
        // The list does not follow the order of the fields. Its eight values go to fields 0, 2, 3,
        // 4, 9, 10, 7 and 8, so 60 becomes the power, 100 and 200 the laser delays, and 5 and 15
        // the mark and corner delays. Jump speed, jump delay and dot delay are not in it and keep
        // 5000, 180 and 10.
        dialog.updateLineEdit({1200, 60, 30, 2, 100, 200, 5, 15}, 3);
        QCOMPARE(dialog.penField()->text(), QStringLiteral("3"));
        QCOMPARE(texts(dialog.fields()),
                 (QStringList{"1200", "5000", "60", "30", "2", "180", "10", "5", "15", "100", "200"}));

        // Too few values: nothing is read past the list's end, nothing changes.
        dialog.updateLineEdit({1, 2, 3}, 9);
        // The pen still shows 3 and not 9, so a short list is turned down as a whole, pen
        // included.
        QCOMPARE(dialog.penField()->text(), QStringLiteral("3"));
    }

    void editorFirstSaveCreatesFolder()
    {
        const QString folder = AdvParamFile::defaultsFolder();
        QVERIFY(!QDir(folder).exists());
        QWidget parent;
        // The parent on the stack owns the editor and deletes it when the case ends.
        auto *editor = new AdvancedMarkParWidget(&parent);
        // ignoreMessage fails the test if the message never comes, so this line also checks that
        // the save itself reported creating the folder.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("已创建配置目录：") + folder));
        click(editor, "OKBtn");
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::defaultsFilePath()),
                 (QStringList{"1000", "5000", "50", "20", "10", "180", "100", "0", "10", "30", "140"}));
    }

    // Saved as plain numbers whatever the language, shown again in it.
    void typedValuesComeBackOnRestore_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The editor saves the number, not the typed text, so "12." is stored as "12". That
        // differs from writeTexts, which keeps a text as it is given.
        QTest::newRow("trailing point") << 0 << 0 << "12." << "12" << "12";
        QTest::newRow("plain") << 0 << 0 << "800" << "800" << "800";
        // French reads "25,5" as 25.5. The file gets the '.' form and the dialog shows the comma
        // again.
        QTest::newRow("french comma") << 4 << 3 << "25,5" << "25.5" << "25,5";
        QTest::newRow("laser-on ahead") << 0 << 9 << "-20" << "-20" << "-20";
    }

    void typedValuesComeBackOnRestore()
    {
        QFETCH(int, language);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        applyLanguageLocale(language);
        // Built before the editor saves, so the new value can reach this dialog only through the
        // restore button.
        AdvancedSettingWidget dialog;
        {
            AdvancedMarkParWidget editor;
            editor.fields()[field]->setText(typed);
            Prompt::Answers none({});
            click(&editor, "OKBtn");
            QCOMPARE(none.requests().size(), 0);
        }
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::defaultsFilePath()).at(field), stored);
        // Guards the check after the click: had the field shown the expected text already,
        // restoring would prove nothing.
        QVERIFY(dialog.fields()[field]->text() != shown);
        click(&dialog, "recoveryBtn");
        QCOMPARE(dialog.fields()[field]->text(), shown);
    }

    // A text the field refuses is named on OK; the editor stays open and
    // the file is not written.
    void editorRefusesAndSavesNothing_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << 3 << "";
        QTest::newRow("letters") << 0 << "abc";
        QTest::newRow("speed zero") << 0 << "0";
        QTest::newRow("power past 100") << 2 << "101";
        QTest::newRow("three places") << 5 << "1.234";
        QTest::newRow("negative off delay") << 10 << "-1";
    }

    void editorRefusesAndSavesNothing()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QWidget parent;
        auto *editor = new AdvancedMarkParWidget(&parent);
        // With this attribute a closed editor is hidden and then deleted. The QPointer below turns
        // null on deletion, so the last check covers both stages without touching a dead object.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        editor->fields()[field]->setText(typed);
        QPointer<AdvancedMarkParWidget> alive(editor);
        Prompt::Answers boxes({QMessageBox::Ok});
        click(editor, "OKBtn");
        QCOMPARE(boxes.requests().size(), 1);
        const QString said = boxes.requests().first().text;
        QVERIFY2(said.contains(AdvParamFile::rule(field).caption), qPrintable(said));
        QVERIFY2(said.contains(AdvParamFile::rule(field).rangeText()), qPrintable(said));
        // This holds as proof because init emptied the folder and nothing in this case wrote the
        // file beforehand.
        QVERIFY(!QFile::exists(AdvParamFile::defaultsFilePath()));
        QVERIFY(alive && alive->isVisible());
    }

    // OK hands nothing out while a field holds what it would refuse: typed
    // text, or a value the layer window set past its range.
    void okRefusesBeforeHandingOut_data()
    {
        QTest::addColumn<int>("field"); // -1: the pen
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("set"); // when nothing is typed
        QTest::newRow("typed letters") << 0 << "x" << 0.0;
        QTest::newRow("typed empty") << 7 << "" << 0.0;
        QTest::newRow("typed corner delay past") << 8 << "1000000" << 0.0;
        QTest::newRow("typed pen past the rows") << -1 << "300" << 0.0;
        QTest::newRow("set power past 100") << 2 << QString() << 150.0;
        QTest::newRow("set pulse width fraction") << 4 << QString() << 2.5;
    }

    void okRefusesBeforeHandingOut()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(double, set);
        AdvancedSettingWidget dialog;
        NumberField *target = field < 0 ? dialog.penField() : dialog.fields()[field];
        // A null text marks the rows where nothing is typed and the value arrives through
        // updateLineEdit. The test is isNull and not isEmpty because an empty text that was typed
        // has to take the other branch.
        if (typed.isNull()) {
            // As the layer window fills it: eight values and the pen.
            QList<double> list{1200, 60, 30, 2, 100, 200, 5, 15};
            // Power sits at position 1 of the layer window's list and pulse width at position 3,
            // so the row with field 2 replaces 60 by 150 and the row with field 4 replaces 2 by
            // 2.5.
            list[field == 2 ? 1 : 3] = set;
            dialog.updateLineEdit(list, 3);
        } else {
            target->setText(typed);
        }
        int emitted = 0;
        connect(&dialog, &AdvancedSettingWidget::sendMarkParam, this, [&emitted] { ++emitted; });
        Prompt::Answers boxes({QMessageBox::Ok});
        click(&dialog, "OKBtn");
        QCOMPARE(emitted, 0);
        QCOMPARE(boxes.requests().size(), 1);
        QVERIFY2(boxes.requests().first().text.contains(target->rule().caption),
                 qPrintable(boxes.requests().first().text));
    }

    // A saved value a field would refuse is named and nothing is restored;
    // so is a missing file.
    void restoreNamesRefusedValues_data()
    {
        QTest::addColumn<int>("field"); // -1: no file
        QTest::addColumn<QString>("stored");
        QTest::newRow("out of range") << 2 << "150";
        QTest::newRow("letters") << 0 << "fast";
        QTest::newRow("empty") << 10 << "";
        QTest::newRow("no file") << -1 << "";
    }

    void restoreNamesRefusedValues()
    {
        QFETCH(int, field);
        QFETCH(QString, stored);
        if (field >= 0) {
            QDir().mkpath(AdvParamFile::defaultsFolder());
            QStringList saved(AdvParamFile::FieldCount, QStringLiteral("800"));
            // Power ends at 100, so the filler 800 would be refused there and add a second cause.
            // Fields 2 and 4 get 80 instead, before the row's own text goes in.
            saved[2] = QStringLiteral("80");
            saved[4] = QStringLiteral("80");
            saved[field] = stored;
            QVERIFY(AdvParamFile::writeTexts(AdvParamFile::defaultsFilePath(), saved));
        }
        AdvancedSettingWidget dialog;
        const QStringList before = texts(dialog.fields());
        Prompt::Answers boxes({QMessageBox::Ok});
        click(&dialog, "recoveryBtn");
        QCOMPARE(boxes.requests().size(), 1);
        const QString said = boxes.requests().first().text;
        QVERIFY2(said.contains(field < 0 ? AdvParamFile::defaultsFilePath() : AdvParamFile::rule(field).caption),
                 qPrintable(said));
        // Restoring is all or nothing: the speed stays at 1000 even where the file holds an
        // acceptable 800 for it.
        QCOMPARE(texts(dialog.fields()), before);
    }

    void editorCloseWritesNothing()
    {
        AdvancedMarkParWidget editor;
        // A changed but acceptable speed, so the missing file is due to the close button and not
        // to a refused value.
        editor.fields()[0]->setText("42");
        click(&editor, "CloseBtn");
        QVERIFY(!QFile::exists(AdvParamFile::defaultsFilePath()));
    }
};

VELTRANE_TEST(TestAdvancedSettings)
#include "tst_AdvancedSettings.moc"
