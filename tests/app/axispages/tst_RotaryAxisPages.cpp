/*
 * Checks the gripper and roller pages: how fields are filled from the parameter map, what is sent
 * when a field is finished, and how a test run is put together. The gripper tests also follow the
 * orientation box into the drawing scene, where it sets the rotary work area. Sent lines pile up
 * until clearSent(), so tests clear them after building a page, whose opening may already send
 * something. Where a refusal is possible, a Prompt::Answers object is set up before the action, so
 * the message box is answered and counted.
 */
#include "AxisPagesFixture.h"

#include "AppTranslation.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/RollerAxis.h"
#include "GeneralWidget/Prompt.h"
#include "SystemSwitches.h"
#include "canvas/scene/DrawScene.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

namespace {
// Stands for typing and leaving the field. setText() emits no editingFinished, and the pages act
// on that signal.
void commitField(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
} // namespace

// The gripper and roller pages: the axis pattern with their own codes, and
// the rotary work area their orientation sets.
class TestRotaryAxisPages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        pages().reset();
        pages().scene();
        // Clears the rotary size between rows, so that rotate mode 0 in the flat marking row shows
        // the page left the canvas alone, not what an earlier row had set.
        pages().exchange.quarvel->setRotateSceneSize(0, 0);
    }

    void gripperOrientationSetsTheWorkArea_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("openingMode"); // 0: canvas left alone
        QTest::addColumn<int>("lyingMode");
        // Under gripper marking the upright position gives rotate mode 1 and the lying one mode 2.
        // Under flat marking the orientation is still sent, but the scene stays at 0.
        QTest::newRow("gripper marking") << "夹爪标刻" << 1 << 2;
        QTest::newRow("flat marking") << "平面标刻" << 0 << 0;
    }
    void gripperOrientationSetsTheWorkArea()
    {
        QFETCH(QString, mode);
        QFETCH(int, openingMode);
        QFETCH(int, lyingMode);
        QVERIFY(pages().connect());
        SystemSwitches::mode = mode;
        SystemSwitches::diameter = 66.0;
        CommonApi::GlobaDevParam = {{"$M401", "2"}};
        GrabPlateWidget page;
        auto *towards = page.findChild<QComboBox *>("cboxTowards");
        QCOMPARE(towards->currentText(), QStringLiteral("竖着放"));
        // Opening the page already sends the orientation it read from the map.
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$M401=2"});
        QCOMPARE(pages().scene()->rotateMode(), openingMode);
        // The rotary size is the circumference: 66 times pi, about 207.35. It is compared with a
        // small tolerance because it is a floating-point product.
        if (openingMode)
            QVERIFY(qAbs(pages().scene()->rotateSize() - 66 * M_PI) < 1e-9);

        towards->setCurrentIndex(towards->findText("横着放"));
        // The list still holds the line from opening, since nothing was cleared in between.
        // Upright is 2 and lying is 0.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$M401=2", "$M401=0"}));
        QCOMPARE(pages().scene()->rotateMode(), lyingMode);
    }

    void gripperRunCarriesTheDiameter()
    {
        QVERIFY(pages().connect());
        SystemSwitches::mode = QStringLiteral("夹爪标刻");
        GrabPlateWidget page;
        pages().clearSent();
        // The diameter is no parameter: committing it sends nothing.
        auto *diameter = page.findChild<QLineEdit *>("diameterLD");
        QCOMPARE(diameter->text(), QStringLiteral("66"));
        commitField(diameter, QStringLiteral("66"));
        QVERIFY(pages().sentLines().isEmpty());
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());

        page.findChild<QCheckBox *>("test_checkBox")->click();
        page.findChild<QPushButton *>("startBtn")->click();
        page.close();
        // Ticking the test box sends $DM=2. The run line holds 2 for the gripper, the diameter 66
        // and the distance 10, which the page offers by itself. Closing sends $DM=2 again under
        // gripper marking.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$DM=2", "$RS=2,66,10", "$DM=2"}));
    }

    void gripperRows()
    {
        CommonApi::GlobaDevParam = {{"$M402", "5"}, {"$M404", "5"}, {"$M416", "7"}};
        GrabPlateWidget page;
        QCOMPARE(page.field("M402")->text(), QStringLiteral("5"));
        // The same 5 is shown in two ways: M402 as a whole number, M404 with four decimals.
        QCOMPARE(page.field("M404")->text(), QStringLiteral("5.0000"));
        QCOMPARE(page.field("M416")->text(), QStringLiteral("7"));
        QVERIFY(!page.field("M415"));
        // These rows exist but are hidden, unlike M415, which has no field. isHidden() is asked
        // because the page is never shown, so isVisible() would be false for the visible rows as
        // well.
        for (const char *code : {"M403", "M405", "M406", "M411", "M412", "M413"})
            QVERIFY2(page.field(code)->isHidden(), code);
    }

    void rollerOpensEmpty()
    {
        QVERIFY(pages().connect());
        RollerAxis page;
        for (QLineEdit *edit : page.findChildren<QLineEdit *>()) {
            // The distance field is left out because it opens with a value of its own.
            if (edit->objectName() != QLatin1String("moveDistanceLD"))
                QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        }
        QVERIFY(!page.findChild<QCheckBox *>("direction_M301")->isChecked());
        QCOMPARE(page.findChild<QComboBox *>("cboxTowards")->currentText(), QStringLiteral("横着放"));
        // Opening with an empty map leaves one entry behind, $M301 with an empty string, yet sends
        // nothing although the link is up.
        QCOMPARE(CommonApi::GlobaDevParam, (QVariantMap{{"$M301", QString()}}));
        QVERIFY(pages().sentLines().isEmpty());
    }

    // The lead goes out as typed when it is a length above 0; anything
    // else is named on screen and not sent.
    void rollerSendsAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // 12. reads as the number 12, so $M303=12 goes out without the point.
        QTest::newRow("trailing point") << "12." << true;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("lone minus") << "-" << false;
        QTest::newRow("lone point") << "." << false;
    }
    void rollerSendsAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QVERIFY(pages().connect());
        RollerAxis page;
        pages().clearSent();
        auto *lead = page.field("M303");
        lead->clear();
        QTest::keyClicks(lead, text);
        // Shows that the field let the keys through unchanged, so the refusal comes later, when
        // the field is finished.
        QCOMPARE(lead->text(), text);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        emit lead->editingFinished();
        // Sent as the plain number the text reads as.
        QCOMPARE(pages().sentLines(),
                 accepted ? QList<QByteArray>{"$M303=" + QByteArray::number(text.toDouble())} : QList<QByteArray>{});
        // A refused text raises exactly one box, an accepted one none.
        QCOMPARE(answers.requests().size(), accepted ? 0 : 1);
    }

    // Nothing typed is filtered; a text that is no number is refused when
    // the field is finished.
    void rollerKeepsWhatIsTyped()
    {
        QVERIFY(pages().connect());
        RollerAxis page;
        pages().clearSent();
        auto *lead = page.field("M303");
        lead->clear();
        QTest::keyClicks(lead, QStringLiteral("1.1234567a"));
        QCOMPARE(lead->text(), QStringLiteral("1.1234567a"));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        emit lead->editingFinished();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(pages().sentLines(), QList<QByteArray>{});
    }

    void rollerPulsesRowByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("VK-A") << "VK-A1" << true;
        // A model text that names both kinds hides the row, so finding the first name in it is not
        // enough.
        QTest::newRow("VK-A and VK-B") << "VK-A/VK-B" << false;
        QTest::newRow("other") << "VK-C" << false;
    }
    void rollerPulsesRowByModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, shown);
        // Set before the page is built, since the page decides on the row while it is being built.
        ConnectedDevice.DevModel = model;
        RollerAxis page;
        QCOMPARE(!page.field("M302")->isHidden(), shown);
        QCOMPARE(!page.findChild<QWidget *>("label_M302")->isHidden(), shown);
    }

    void rollerTestRun()
    {
        QVERIFY(pages().connect());
        RollerAxis page;
        pages().clearSent();
        commitField(page.findChild<QLineEdit *>("moveDistanceLD"), QStringLiteral("10"));
        page.findChild<QCheckBox *>("test_checkBox")->click();
        page.findChild<QPushButton *>("startBtn")->click();
        page.findChild<QPushButton *>("stopBtn")->click();
        // The roller run has axis number 1 and 0 in the place of the diameter. Stop goes out as
        // the single byte 0x18, not as a line that starts with a dollar sign.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$DM=1", "$RS=1,0,10", "\x18"}));
    }

    // The test run's distance and the gripper's diameter are read as typed
    // in the program's language and sent as plain numbers; a text either
    // refuses is named in a box and the axis does not move.
    void runReadsWhatWasTyped_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("run"); // empty: refused
        QTest::newRow("distance") << 0 << "moveDistanceLD" << "12.5" << QByteArray("$RS=2,66,12.5");
        // Language 4 uses the decimal comma: 12,5 is read as 12.5 and sent with a point, as the
        // device line separates its values by commas.
        QTest::newRow("distance, french comma") << 4 << "moveDistanceLD" << "12,5" << QByteArray("$RS=2,66,12.5");
        // A distance may be negative and runs the axis backwards, while a diameter has to be above
        // 0.
        QTest::newRow("distance backwards") << 0 << "moveDistanceLD" << "-3" << QByteArray("$RS=2,66,-3");
        QTest::newRow("distance not a number") << 0 << "moveDistanceLD" << "abc" << QByteArray();
        QTest::newRow("distance empty") << 0 << "moveDistanceLD" << "" << QByteArray();
        QTest::newRow("distance with an exponent") << 0 << "moveDistanceLD" << "1e9" << QByteArray();
        QTest::newRow("distance beyond the run") << 0 << "moveDistanceLD" << "2000000" << QByteArray();
        QTest::newRow("diameter, french comma") << 4 << "diameterLD" << "80,5" << QByteArray("$RS=2,80.5,10");
        QTest::newRow("diameter 0") << 0 << "diameterLD" << "0" << QByteArray();
        QTest::newRow("diameter not a number") << 0 << "diameterLD" << "x66" << QByteArray();
    }
    void runReadsWhatWasTyped()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, run);
        QVERIFY(pages().connect());
        SystemSwitches::mode = QStringLiteral("夹爪标刻");
        GrabPlateWidget page;
        page.findChild<QCheckBox *>("test_checkBox")->click();
        // Drops what opening the page and ticking the test box have sent.
        pages().clearSent();
        applyLanguageLocale(language);
        // The locale outlives the test, and a failed QCOMPARE returns early, so a scope guard sets
        // it back on either way out.
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        auto *edit = page.findChild<QLineEdit *>(field);
        edit->selectAll();
        // Empties the field before typing. The row with an empty distance depends on it, because
        // keyClicks() with an empty text presses no key.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        page.findChild<QPushButton *>("startBtn")->click();
        QCOMPARE(answers.requests().size(), run.isEmpty() ? 1 : 0);
        QList<QByteArray> sent = pages().sentLines();
        // Just the run lines are compared, so other lines sent on start do not matter here.
        sent.removeIf([](const QByteArray &line) { return !line.startsWith("$RS"); });
        QCOMPARE(sent, run.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{run});
    }

    void rollerMaxSpeedRangesTheMarkingPanel()
    {
        QVERIFY(pages().connect());
        SystemSwitches::mode = QStringLiteral("滚轴标刻");
        CommonApi::GlobaDevParam = {{"$M309", "20"}};
        RollerAxis page;
        connect(&page, &AxisPage::SendMotorMaxSpeedValue, &pages().panel, &MarkingPanelProbe::onUpdateMotorRange);
        commitField(page.field("M309"), QStringLiteral("50"));
        // The panel read the new maximum, not the one before.
        QCOMPARE(pages().panel.speedMaximum, 5000);
    }
};

VELTRANE_TEST(TestRotaryAxisPages)
#include "tst_RotaryAxisPages.moc"
