#include "CommonPropertyBar/AdvParamFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

// The defaults file: stored texts come back exactly as typed, the map of
// numbered values, and the input rules of the fields.
class TestAdvParamFile : public QObject
{
    Q_OBJECT

private slots:
    void textsRoundTripUnconverted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("AdvParam.ini");
        QStringList texts = AdvParamFile::editorInitialTexts();
        texts[0] = "12.";
        texts[2] = "";
        texts[3] = "12.5";
        QVERIFY(AdvParamFile::writeTexts(path, texts));
        QCOMPARE(AdvParamFile::readTexts(path), texts);

        // One group, exactly the eleven keys, in the spelling peers read.
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.childGroups(), QStringList{"Parameter"});
        settings.beginGroup("Parameter");
        QStringList keys = settings.childKeys();
        keys.sort();
        QStringList expected{"MARK_SPEED", "JumpSpeed", "Power", "frequency", "PulseWidth",
                             "JumpDelay", "HittingTime", "SprayCodeDelay", "CornerLight",
                             "OpenLight", "CloseLight"};
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(settings.value("MARK_SPEED").toString(), QStringLiteral("12."));

        // A second save replaces every value.
        const QStringList other(AdvParamFile::FieldCount, QStringLiteral("7"));
        QVERIFY(AdvParamFile::writeTexts(path, other));
        QCOMPARE(AdvParamFile::readTexts(path), other);
    }

    void missingFileGivesEmptyTexts()
    {
        QTemporaryDir dir;
        QCOMPARE(AdvParamFile::readTexts(dir.filePath("none.ini")),
                 QStringList(AdvParamFile::FieldCount, QString()));
    }

    void initialTextsDifferOnlyInDotDelay()
    {
        const QStringList editor = AdvParamFile::editorInitialTexts();
        const QStringList dialog = AdvParamFile::dialogInitialTexts();
        QCOMPARE(editor, (QStringList{"1000", "5000", "50", "20", "10", "180", "100", "0", "10", "30", "140"}));
        QCOMPARE(dialog, (QStringList{"1000", "5000", "50", "20", "10", "180", "10", "0", "10", "30", "140"}));
    }

    void markParamsSkipCornerDelay()
    {
        QStringList texts = AdvParamFile::dialogInitialTexts();
        texts[7] = "25";  // mark delay
        texts[8] = "999"; // corner delay: not numbered
        texts[10] = ".";  // not a number
        const QMap<MarkParam, double> map = AdvParamFile::markParamsFromTexts(texts);
        const QMap<MarkParam, double> expected{
            {MarkSpeedParam, 1000}, {JumpSpeedParam, 5000}, {PowerParam, 50},
            {FrequencyParam, 20}, {PulseWidthParam, 10}, {JumpDelayParam, 180},
            {DotDelayParam, 10}, {MarkDelayParam, 25}, {LaserOnDelayParam, 30},
            {LaserOffDelayParam, 0}};
        QCOMPARE(map, expected);
    }

    void inputRules_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString dec = AdvParamFile::decimalPattern();
        const QString integer = AdvParamFile::integerPattern();
        QTest::newRow("decimal whole") << dec << "1000" << true;
        QTest::newRow("decimal two places") << dec << "12.55" << true;
        QTest::newRow("decimal no leading digit") << dec << ".5" << true;
        QTest::newRow("decimal three places") << dec << "1.234" << false;
        QTest::newRow("decimal sign") << dec << "-1" << false;
        QTest::newRow("decimal exponent") << dec << "1e3" << false;
        QTest::newRow("decimal separator") << dec << "1,000" << false;
        QTest::newRow("integer zero") << integer << "0" << true;
        QTest::newRow("integer plain") << integer << "12" << true;
        QTest::newRow("integer leading zero") << integer << "012" << false;
    }

    void inputRules()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(QRegularExpression(pattern).match(text).hasMatch(), accepted);
    }
};

VELTRANE_TEST(TestAdvParamFile)
#include "tst_AdvParamFile.moc"
