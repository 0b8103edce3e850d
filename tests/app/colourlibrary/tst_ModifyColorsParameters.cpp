#include "GeneralWidget/Prompt.h"
#include "MarkColours/ModifyColorsParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "CompareRecords.h"
#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {

// Values unlike the defaults in every field, so a field the dialog should
// leave alone shows when it does not.
MARK_PARAM givenMark()
{
    MARK_PARAM m;
    m.SPEED = 1000;
    m.POWER_MIN = 42;
    m.POWER_MAX = 91;
    m.REPEAT = 3;
    m.DDELAY = 400;
    m.DPI = 600;
    m.LASER_POWER = 77;
    m.BLUE_LIGHT = 2;
    m.FREQ = 55;
    m.PLUSE = 100;
    m.MSPEED = 12;
    return m;
}

fillParam givenFill()
{
    fillParam f;
    f.enableFill = true;
    f.enableOutline = true;
    f.type = 0;
    f.dist = 0.04f;
    f.angle = 90;
    f.indent = 0.25;
    f.index = 3;
    f.enbaleindentOutline = true;
    f.useCustom = true;
    f.speed = 11;
    f.power = 22;
    f.freq = 33;
    f.pulse = 44;
    f.fillLayer = QStringLiteral("9");
    return f;
}

QLineEdit *edit(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

void confirm(QWidget &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
}

} // namespace

// The entry dialog: what each page shows, how typed texts read back and
// which answer, if any, it gives.
class TestModifyColorsParameters : public QObject
{
    Q_OBJECT
private slots:
    void markPageEditsOnlyItsFields()
    {
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::MarkPage, 7, givenMark(), givenFill());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("修改标刻参数"));
        QCOMPARE(dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QCOMPARE(edit(dialog, "lineEdit_speed")->text(), QStringLiteral("1000"));
        keepPicture(&dialog, QStringLiteral("colour-entry-marking"));
        QCOMPARE(edit(dialog, "lineEdit_power")->text(), QStringLiteral("42"));
        QCOMPARE(edit(dialog, "lineEdit_frequence")->text(), QStringLiteral("55"));
        QCOMPARE(edit(dialog, "lineEdit_pluse")->text(), QStringLiteral("100"));
        QCOMPARE(edit(dialog, "lineEdit_markTimes")->text(), QStringLiteral("3"));

        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("1500"));
        confirm(dialog);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(fills.count(), 0);
        QVERIFY(!dialog.isVisible());
        MARK_PARAM expected = givenMark();
        expected.SPEED = 1500;
        compareMark(marks.first().at(0).value<MARK_PARAM>(), expected);
        QCOMPARE(marks.first().at(1).toInt(), 7);
    }

    void fillPageKeepsWhatItDoesNotShow()
    {
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 3, givenMark(), givenFill());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("修改填充参数"));
        dialog.show();
        keepPicture(&dialog, QStringLiteral("colour-entry-fill"));
        QCOMPARE(dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        QCOMPARE(edit(dialog, "FillSpaceLineEdit")->text(), QStringLiteral("0.04"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("FillModeComboBox"))->currentText(),
                 QStringLiteral("优化双向填充"));

        dialog.findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->setChecked(false);
        // The marking page is filled too but not read back.
        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("1"));
        confirm(dialog);
        QCOMPARE(marks.count(), 0);
        QCOMPARE(fills.count(), 1);
        fillParam expected = givenFill();
        expected.enableFill = false;
        compareFill(fills.first().at(0).value<fillParam>(), expected);
        QCOMPARE(fills.first().at(1).toInt(), 3);
    }

    void shownText_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<float>("dist");
        QTest::addColumn<QString>("speedText");
        QTest::addColumn<QString>("distText");
        QTest::newRow("whole numbers") << 1000.0 << 1.0f << "1000" << "1";
        QTest::newRow("six digits at most") << 1234567.0 << 0.1f << "1.23457e+06" << "0.1";
        QTest::newRow("small") << 0.5 << 0.04f << "0.5" << "0.04";
        QTest::newRow("negative") << -2.25 << 1e-5f << "-2.25" << "1e-05";
    }
    void shownText()
    {
        QFETCH(double, speed);
        QFETCH(float, dist);
        QFETCH(QString, speedText);
        QFETCH(QString, distText);
        MARK_PARAM mark;
        mark.SPEED = speed;
        fillParam fill;
        fill.dist = dist;
        ModifyColorsParameters dialog;
        dialog.setParams(ModifyColorsParameters::MarkPage, 0, mark, fill);
        QCOMPARE(edit(dialog, "lineEdit_speed")->text(), speedText);
        QCOMPARE(edit(dialog, "FillSpaceLineEdit")->text(), distText);
    }

    void shownTextConfirmsAsRounded()
    {
        MARK_PARAM mark;
        mark.SPEED = 1234567;
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        dialog.setParams(ModifyColorsParameters::MarkPage, 0, mark, fillParam());
        confirm(dialog);
        QCOMPARE(marks.first().at(0).value<MARK_PARAM>().SPEED, 1.23457e6);
    }

    void typedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << 12.5;
        QTest::newRow("blanks around") << "  7 " << 7.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("decimal comma") << "1,5" << 0.0;
        QTest::newRow("not a number") << "nan" << 0.0;
        QTest::newRow("infinite") << "inf" << 0.0;
        QTest::newRow("beyond double") << "1e400" << 0.0;
    }
    void typedText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::MarkPage, 0, givenMark(), givenFill());
        edit(dialog, "lineEdit_power")->setText(text);
        confirm(dialog);
        QCOMPARE(marks.first().at(0).value<MARK_PARAM>().POWER_MIN, value);

        // The spacing has a rule of its own (below).
        dialog.setParams(ModifyColorsParameters::FillPage, 0, givenMark(), givenFill());
        edit(dialog, "AngleLineEdit")->setText(text);
        confirm(dialog);
        QCOMPARE(fills.first().at(0).value<fillParam>().angle, value);
    }

    // The spacing of a hatch is refused as the fill dialog refuses it: one
    // that is not above 0 (or no number a float holds) gives no answer, says
    // so in the fill dialog's words and keeps the dialog open on the field.
    // With the hatch off it is kept as typed.
    void spacingNotAboveZeroIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hatch");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<float>("dist");
        QTest::newRow("plain") << "12.5" << true << true << 12.5f;
        QTest::newRow("blanks around") << "  7 " << true << true << 7.0f;
        QTest::newRow("exponent") << "1e-2" << true << true << 0.01f;
        QTest::newRow("zero") << "0" << true << false << 0.0f;
        QTest::newRow("negative") << "-3" << true << false << 0.0f;
        QTest::newRow("letters") << "abc" << true << false << 0.0f;
        QTest::newRow("empty") << "" << true << false << 0.0f;
        QTest::newRow("decimal comma") << "1,5" << true << false << 0.0f;
        QTest::newRow("not a number") << "nan" << true << false << 0.0f;
        QTest::newRow("infinite") << "inf" << true << false << 0.0f;
        QTest::newRow("beyond float") << "1e39" << true << false << 0.0f;
        QTest::newRow("beyond double") << "1e400" << true << false << 0.0f;
        QTest::newRow("zero, hatch off") << "0" << false << true << 0.0f;
    }
    void spacingNotAboveZeroIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, hatch);
        QFETCH(bool, taken);
        QFETCH(float, dist);
        ModifyColorsParameters dialog;
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 0, givenMark(), givenFill());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->setChecked(hatch);
        edit(dialog, "FillSpaceLineEdit")->setText(text);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        confirm(dialog);
        if (taken) {
            QVERIFY(answers.requests().isEmpty());
            QCOMPARE(fills.count(), 1);
            QCOMPARE(fills.first().at(0).value<fillParam>().dist, dist);
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        QCOMPARE(answers.requests().first().text, QStringLiteral("填充线间距不能为 0 或负数！"));
        QCOMPARE(fills.count(), 0);
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(edit(dialog, "FillSpaceLineEdit")->hasFocus());
    }

    void choicesOutsideTheBoxes()
    {
        fillParam fill = givenFill();
        fill.type = 1;
        fill.index = 7;
        ModifyColorsParameters dialog;
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 0, givenMark(), fill);
        auto *type = dialog.findChild<QComboBox *>(QStringLiteral("FillTyoeComboBox"));
        auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("FillModeComboBox"));
        QCOMPARE(type->count(), 1);
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(mode->count(), 5);
        QCOMPARE(mode->currentIndex(), -1);
        confirm(dialog);
        QCOMPARE(fills.first().at(0).value<fillParam>().type, -1);
        QCOMPARE(fills.first().at(0).value<fillParam>().index, -1);
    }

    void leavingWithoutConfirmingAnswersNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("cancelButton");
        QTest::newRow("mark page, cancel") << 0 << true;
        QTest::newRow("mark page, close button") << 0 << false;
        QTest::newRow("fill page, cancel") << 1 << true;
        QTest::newRow("fill page, close button") << 1 << false;
    }
    void leavingWithoutConfirmingAnswersNothing()
    {
        QFETCH(int, page);
        QFETCH(bool, cancelButton);
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(page, 0, givenMark(), givenFill());
        dialog.show();
        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("5"));
        if (cancelButton)
            dialog.findChild<QPushButton *>(QStringLiteral("CancleBtn"))->click();
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(marks.count() + fills.count(), 0);
    }
};

VELTRANE_TEST(TestModifyColorsParameters)
#include "tst_ModifyColorsParameters.moc"
