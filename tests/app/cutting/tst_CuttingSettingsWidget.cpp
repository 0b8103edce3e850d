#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include "CuttingFixture.h"
#include "TestRegistry.h"

using CuttingFixture::child;

namespace {

QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

const char *const kSourceCombos[] = {"comboBox_MaterialSource", "comboBox_WordSource", "comboBox_EdgeSource"};
const char *const kOffsetBoxes[] = {"doubleSpinBox_IncisionOffset", "doubleSpinBox_wordIncisionOffset",
                                    "doubleSpinBox_EdgeIncisionOffset"};
const char *const kOffsetLabels[] = {"label_6", "label_17", "label_28"};
// Frequency and pulse rows of each target: label, box.
const char *const kFrequencyRows[3][2] = {{"label_40", "doubleSpinBox_frequence"},
                                          {"label_42", "doubleSpinBox_wordFrequence"},
                                          {"label_44", "doubleSpinBox_edgeFrequence"}};
const char *const kPulseRows[3][2] = {{"label_41", "doubleSpinBox_pulse"},
                                      {"label_43", "doubleSpinBox_wordPulse"},
                                      {"label_45", "doubleSpinBox_edgePulse"}};

QComboBox *source(CuttingSettingsWidget &w, int target) { return child<QComboBox>(&w, kSourceCombos[target]); }

void selectText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

} // namespace

// The cutting settings editor: sources from the machine, rows that follow
// the source, the kerf direction label, presets, getters and OK.
class TestCuttingSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CuttingFixture::facade(); }
    void init() { CuttingFixture::clearDeviceMap(); }

    void sourcesFollowTheMachine_data()
    {
        QTest::addColumn<int>("laserTypes"); // -1: no device map
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("every kind") << CuttingFixture::EveryKind
                                    << QStringList{"光纤", "MOPA", "UV(紫外)", "蓝光", "CO₂(二氧化碳)", "外部光源",
                                                   "UV1(紫外)"}
                                    << false;
        // Listed in "$LATY" bit order blue first; infrared still leads.
        QTest::newRow("blue and UV") << 0x104 << QStringList{"UV(紫外)", "蓝光"} << false;
        QTest::newRow("no device map") << -1 << QStringList{"光纤", "蓝光"} << false;
        QTest::newRow("no known bit") << 0x008 << QStringList{"光纤", "蓝光"} << true;
    }

    void sourcesFollowTheMachine()
    {
        QFETCH(int, laserTypes);
        QFETCH(QStringList, items);
        QFETCH(bool, fallback);
        if (laserTypes >= 0)
            CuttingFixture::setLaserTypes(laserTypes);
        if (fallback)
            QTest::ignoreMessage(QtDebugMsg, "当前光源为空");
        CuttingSettingsWidget dialog;
        for (int target = 0; target < 3; ++target)
            QCOMPARE(itemTexts(source(dialog, target)), items);
        QCOMPARE(source(dialog, 0)->currentIndex(), 0);
    }

    void rowsFollowTheSelectedSource_data()
    {
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("fibre") << "光纤" << true << false;
        QTest::newRow("MOPA") << "MOPA" << true << true;
        QTest::newRow("UV") << "UV(紫外)" << true << false;
        QTest::newRow("CO2") << "CO₂(二氧化碳)" << false << false;
        QTest::newRow("blue") << "蓝光" << false << false;
    }

    void rowsFollowTheSelectedSource()
    {
        QFETCH(QString, sourceText);
        QFETCH(bool, frequency);
        QFETCH(bool, pulse);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        selectText(source(dialog, 1), sourceText);
        // setEditTarget does not re-evaluate, so each page shows what the
        // text target's source decided.
        for (int page = 0; page < 3; ++page) {
            dialog.setEditTarget(page);
            for (const char *name : kFrequencyRows[page])
                QVERIFY2(child<QWidget>(&dialog, name)->isVisible() == frequency, name);
            for (const char *name : kPulseRows[page])
                QVERIFY2(child<QWidget>(&dialog, name)->isVisible() == pulse, name);
        }
    }

    void noDeviceMapShowsFrequencyOnly()
    {
        CuttingSettingsWidget dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(child<QWidget>(&dialog, "label_40")->isVisible());
        QVERIFY(child<QWidget>(&dialog, "doubleSpinBox_frequence")->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "label_41")->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "doubleSpinBox_pulse")->isVisible());
    }

    void lightChannelBySource_data()
    {
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("typeId");
        QTest::newRow("fibre") << "光纤" << 1 << 1;
        QTest::newRow("MOPA") << "MOPA" << 1 << 2;
        QTest::newRow("UV") << "UV(紫外)" << 1 << 4;
        QTest::newRow("blue") << "蓝光" << 0 << 0;
        QTest::newRow("CO2") << "CO₂(二氧化碳)" << 0 << 3;
        QTest::newRow("external") << "外部光源" << 0 << 5;
        QTest::newRow("UV1") << "UV1(紫外)" << 0 << 7;
    }

    void lightChannelBySource()
    {
        QFETCH(QString, sourceText);
        QFETCH(int, channel);
        QFETCH(int, typeId);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        for (int target = 0; target < 3; ++target) {
            selectText(source(dialog, target), sourceText);
            QCOMPARE(dialog.getLightChannel(target), channel);
            QCOMPARE(dialog.getSourceType(target), typeId);
        }
        QCOMPARE(dialog.getLightChannel(5), 1);
        QCOMPARE(dialog.getSourceType(-1), 1);
    }

    void offsetLabelShowsDirection_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("material") << 0;
        QTest::newRow("text") << 1;
        QTest::newRow("edge") << 2;
    }

    void offsetLabelShowsDirection()
    {
        QFETCH(int, target);
        CuttingSettingsWidget dialog;
        auto *box = child<QDoubleSpinBox>(&dialog, kOffsetBoxes[target]);
        auto *label = child<QLabel>(&dialog, kOffsetLabels[target]);
        const int other = (target + 1) % 3;
        auto *otherBox = child<QDoubleSpinBox>(&dialog, kOffsetBoxes[other]);
        otherBox->setValue(-0.05);

        box->setValue(0.025);
        QCOMPARE(label->text(), QStringLiteral("向外"));
        box->setValue(-0.025);
        QCOMPARE(label->text(), QStringLiteral("向内"));
        box->setValue(0.025);
        box->stepDown();
        QCOMPARE(label->text(), QStringLiteral("(关)"));
        QCOMPARE(box->value(), 0.0);
        QCOMPARE(dialog.getIncisionOffset(target), 0.0);
        QCOMPARE(otherBox->value(), -0.05);
        QCOMPARE(child<QLabel>(&dialog, kOffsetLabels[other])->text(), QStringLiteral("向内"));
    }

    void fillPresetSetsMaterialAndText()
    {
        CuttingSettingsWidget dialog;
        child<QSpinBox>(&dialog, "spinBox_EdgeLinePassTimes")->setValue(7);
        child<QDoubleSpinBox>(&dialog, "doubleSpinBox_EdgeIncisionOffset")->setValue(0.5);
        child<QComboBox>(&dialog, "comboBox_wordType")->setCurrentIndex(0);
        child<QLineEdit>(&dialog, "FillAngleLineEdit")->setText("45");
        dialog.applyFillPreset(0, 0.04, 0, 0, 1);
        for (const char *name : {"FillSpaceLineEdit", "wordFillSpaceLineEdit"})
            QCOMPARE(child<QLineEdit>(&dialog, name)->text(), QStringLiteral("0.040"));
        for (const char *name : {"IndentationLineEdit", "wordIndentationLineEdit"})
            QCOMPARE(child<QLineEdit>(&dialog, name)->text(), QStringLiteral("0.000"));
        QVERIFY(dialog.isFillMode(0));
        QVERIFY(dialog.isFillMode(1));
        QVERIFY(!dialog.isFillMode(2));
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget_word")->currentIndex(), 1);
        QCOMPARE(dialog.getPassTimes(2), 1);
        QCOMPARE(dialog.getIncisionOffset(2), 0.0);
        // The angle is no part of a preset.
        QCOMPARE(child<QLineEdit>(&dialog, "FillAngleLineEdit")->text(), QStringLiteral("45"));
    }

    void linePresetPutsEveryTargetInLineMode()
    {
        CuttingSettingsWidget dialog;
        dialog.applyFillPreset(0, 0.1, 0.2, 2, 4);
        dialog.applyLinePreset(1, 0);
        for (int target = 0; target < 3; ++target) {
            QVERIFY(!dialog.isFillMode(target));
            QCOMPARE(dialog.getPassTimes(target), 1);
            QCOMPARE(dialog.getIncisionOffset(target), 0.0);
        }
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>(&dialog, "FillSpaceLineEdit")->text(), QStringLiteral("0.040"));
        QCOMPARE(dialog.getFillSettings(0).fillMode, 0);
    }

    void fillTextsParseAsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("blanks around") << "  0.25 " << 0.25;
        QTest::newRow("comma decimal") << "0,5" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void fillTextsParseAsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        CuttingSettingsWidget dialog;
        child<QLineEdit>(&dialog, "FillSpaceLineEdit")->setText(text);
        child<QLineEdit>(&dialog, "FillAngleLineEdit")->setText(text);
        QCOMPARE(dialog.getFillSpace(0), value);
        QCOMPARE(dialog.getFillSettings(0).angle, value);
        QCOMPARE(dialog.getFillSpace(2), 0.04);
    }

    void passTimesFollowEachModeStack()
    {
        CuttingSettingsWidget dialog;
        child<QSpinBox>(&dialog, "spinBox_linePassTimes")->setValue(3);
        child<QSpinBox>(&dialog, "spinBox_fillTimes")->setValue(4);
        child<QSpinBox>(&dialog, "spinBox_wordLinePassTimes")->setValue(5);
        child<QSpinBox>(&dialog, "spinBox_wordFillTimes")->setValue(6);
        child<QComboBox>(&dialog, "comboBox_type")->setCurrentIndex(0);
        child<QComboBox>(&dialog, "comboBox_wordType")->setCurrentIndex(1);
        QCOMPARE(dialog.getPassTimes(0), 3);
        QCOMPARE(dialog.getPassTimes(1), 6);
        // Any target but 0 reads the text fill page.
        QCOMPARE(dialog.getFillSettings(2).fillPasses, 6);
        QCOMPARE(dialog.getFillSettings(0).fillPasses, 4);
    }

    void okNotifiesOnlyForTheMaterial_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("notified");
        QTest::newRow("material") << 0 << 1;
        QTest::newRow("text") << 1 << 0;
        QTest::newRow("edge") << 2 << 0;
        QTest::newRow("outside") << 3 << 0;
    }

    void okNotifiesOnlyForTheMaterial()
    {
        QFETCH(int, target);
        QFETCH(int, notified);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(target);
        QSignalSpy updated(&dialog, &CuttingSettingsWidget::materialSourceUpdated);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        child<QPushButton>(&dialog, "OKBtn")->click();
        QCOMPARE(updated.count(), notified);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A frequency the edited source cannot take is refused where it is
    // typed: OK names the field and its range, and the dialog stays open
    // with the value for the operator to mend. Sources that show no
    // frequency keep what the box holds.
    void okRefusesAFrequencyTheSourceCannotTake_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("material, fibre, 5000 kHz") << 0 << "光纤" << "5000" << true;
        QTest::newRow("material, fibre, 2001 kHz") << 0 << "光纤" << "2001" << true;
        QTest::newRow("material, fibre, 2000 kHz") << 0 << "光纤" << "2000" << false;
        QTest::newRow("text, UV, 3000 kHz") << 1 << "UV(紫外)" << "3000" << true;
        QTest::newRow("edge, MOPA, 4000 kHz") << 2 << "MOPA" << "4000" << true;
        QTest::newRow("material, CO₂, 5000 kHz") << 0 << "CO₂(二氧化碳)" << "5000" << false;
    }
    void okRefusesAFrequencyTheSourceCannotTake()
    {
        QFETCH(int, target);
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(target);
        selectText(::source(dialog, target), source);
        auto *box = child<QDoubleSpinBox>(&dialog, kFrequencyRows[target][1]);
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->value(), typed.toDouble());
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(accepted.count(), refused ? 0 : 1);
        QCOMPARE(answers.requests().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(answers.requests().first().text, QStringLiteral("频率(kHz) 应在 1 ~ 2000 之间"));
            QCOMPARE(box->value(), typed.toDouble());
        }
    }

    // Each page at the dialog's own size: every row fits above the buttons.
    // VELTRANE_GRAB_DIR=<dir> keeps the pictures.
    void pagesFitTheDialog()
    {
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        selectText(source(dialog, 0), QStringLiteral("MOPA"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString grabDir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        auto *ok = child<QPushButton>(&dialog, "OKBtn");
        for (int target = 0; target < 3; ++target) {
            dialog.setEditTarget(target);
            auto *stack = child<QStackedWidget>(&dialog, "stackedWidget_2");
            QWidget *page = stack->currentWidget();
            for (QWidget *control : page->findChildren<QWidget *>()) {
                // The spin boxes' own line edits and the like belong to Qt.
                if (!control->isVisible() || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QRect box(control->mapTo(&dialog, QPoint(0, 0)), control->size());
                QVERIFY2(box.bottom() < ok->y(), qPrintable(control->objectName()));
                QVERIFY2(box.height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
            }
            if (!grabDir.isEmpty())
                dialog.grab().save(grabDir + QStringLiteral("/cutting-settings-%1.png").arg(target));
        }
    }

    void constructionDefaults()
    {
        CuttingSettingsWidget dialog;
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("切割设置编辑器"));
        QVERIFY(dialog.isFillMode(0));
        QVERIFY(!dialog.isFillMode(1));
        QCOMPARE(dialog.getSpeed(0), 1000.0);
        QCOMPARE(dialog.getPower(1), 25.0);
        QCOMPARE(dialog.getFrequency(2), 30.0);
        QCOMPARE(dialog.getPulse(0), 200.0);
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_EdgeType")->count(), 1);
        QCOMPARE(child<QComboBox>(&dialog, "FillModeComboBox")->count(), 5);
        QCOMPARE(child<QSpinBox>(&dialog, "spinBox_fillTimes_3")->value(), 0);
        // The arrows are styled from the first construction on.
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "doubleSpinBox_power")->property("upIcon").toString(),
                 QStringLiteral("normal"));
    }
};

VELTRANE_TEST(TestCuttingSettingsWidget)
#include "tst_CuttingSettingsWidget.moc"
