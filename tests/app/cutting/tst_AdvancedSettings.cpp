#include "CommonPropertyBar/AdvParamFile.h"
#include "CommonPropertyBar/AdvancedMarkParWidget.h"
#include "CommonPropertyBar/AdvancedSettingWidget.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

QStringList texts(const QList<QLineEdit *> &fields)
{
    QStringList out;
    for (const QLineEdit *field : fields)
        out << field->text();
    return out;
}

void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

} // namespace

// The advanced dialog and the defaults editor over a fresh data folder: the
// seed copy, the map OK hands out, and defaults saved and restored as typed.
class TestAdvancedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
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
        dialog.updateLineEdit({1200, 60, 30, 2, 100, 200, 5, 15}, 3);
        QCOMPARE(dialog.penField()->text(), QStringLiteral("3"));
        QCOMPARE(texts(dialog.fields()),
                 (QStringList{"1200", "5000", "60", "30", "2", "180", "10", "5", "15", "100", "200"}));

        // Too few values: nothing is read past the list's end, nothing changes.
        dialog.updateLineEdit({1, 2, 3}, 9);
        QCOMPARE(dialog.penField()->text(), QStringLiteral("3"));
    }

    void editorFirstSaveCreatesFolder()
    {
        const QString folder = AdvParamFile::defaultsFolder();
        QVERIFY(!QDir(folder).exists());
        QWidget parent;
        auto *editor = new AdvancedMarkParWidget(&parent);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("已创建配置目录：") + folder));
        click(editor, "OKBtn");
        QCOMPARE(AdvParamFile::readTexts(AdvParamFile::defaultsFilePath()),
                 (QStringList{"1000", "5000", "50", "20", "10", "180", "100", "0", "10", "30", "140"}));
    }

    void typedTextsComeBackOnRestore_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("trailing point") << 0 << "12.";
        QTest::newRow("empty") << 3 << "";
        QTest::newRow("plain") << 0 << "800";
    }

    void typedTextsComeBackOnRestore()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        AdvancedSettingWidget dialog;
        {
            AdvancedMarkParWidget editor;
            editor.fields()[field]->setText(typed);
            click(&editor, "OKBtn");
        }
        QVERIFY(dialog.fields()[field]->text() != typed);
        click(&dialog, "recoveryBtn");
        QCOMPARE(dialog.fields()[field]->text(), typed);
    }

    void editorCloseWritesNothing()
    {
        AdvancedMarkParWidget editor;
        editor.fields()[0]->setText("42");
        click(&editor, "CloseBtn");
        QVERIFY(!QFile::exists(AdvParamFile::defaultsFilePath()));
    }
};

VELTRANE_TEST(TestAdvancedSettings)
#include "tst_AdvancedSettings.moc"
