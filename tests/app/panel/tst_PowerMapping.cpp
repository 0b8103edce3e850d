/*
 * Checks the dialog that holds a power table for the red and the blue light: eleven points from 0
 * to 100 %, each with a ratio. The tables live in an ini file, can be overwritten by the values
 * the controller reports, and go out as "$PM" lines when OK is pressed, red as 00 to 10 and blue
 * as 20 to 30. Most tests load a table into the fields, press OK and compare the simulator's
 * lines, the stored table and the file. init() resets the shared fixture and deletes the file, so
 * each test starts from identity tables.
 */
#include "ExchangeFixture.h"

#include "AppTranslation.h"

#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/PowerMapping.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Puts the values at 0, 10, 20 and so on, so a full table takes eleven of them.
PowerMapping::Table tableOf(std::initializer_list<double> values)
{
    PowerMapping::Table table;
    int point = 0;
    for (double v : values) {
        table.insert(point, v);
        point += 10;
    }
    return table;
}

// Field i belongs to the point i * 10. Fields beyond the given texts keep what they hold.
void setEdits(PowerMapping &dialog, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(i))->setText(texts.at(i));
}
} // namespace

class TestPowerMapping : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fixture().reset();
        // Must happen before a dialog is built, as the dialog takes its tables from this file.
        QFile::remove(PowerMapping::filePath());
    }

    void convert_data()
    {
        QTest::addColumn<PowerMapping::Table>("table");
        QTest::addColumn<double>("power");
        QTest::addColumn<int>("result");
        const auto identity = tableOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        const auto half = tableOf({0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
        QTest::newRow("identity at 0") << identity << 0.0 << 0;
        // Power outside the table is held at the nearest end: -5 gives the value at 0, and 150
        // further down gives the value at 100.
        QTest::newRow("below the first point") << identity << -5.0 << 0;
        // Between two points the result is interpolated and rounded: 5 + 0.5 * 5 = 7.5 becomes 8.
        QTest::newRow("half at 15 rounds up") << half << 15.0 << 8;
        QTest::newRow("half at 15.9") << half << 15.9 << 8; // 5 + 0.59 * 5 = 7.95
        QTest::newRow("inner point") << half << 30.0 << 15;
        // At the two ends the value is cut, not rounded: 99.7 gives 99 here and 2.9 gives 2 in the
        // next row.
        QTest::newRow("last value truncated") << tableOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99.7}) << 100.0 << 99;
        QTest::newRow("first value truncated") << tableOf({2.9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}) << 0.0 << 2;
        QTest::newRow("above the last point") << identity << 150.0 << 100;
    }
    void convert()
    {
        QFETCH(PowerMapping::Table, table);
        QFETCH(double, power);
        QFETCH(int, result);
        QCOMPARE(PowerMapping::convert(table, power), result);
    }

    void sourceSelectsTheTable()
    {
        PowerMapping dialog;
        // A fresh file gives identity tables, written at once.
        QCOMPARE(dialog.redMap(), tableOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("BlueLight/100")).toDouble(), 100.0);

        // Both codes stand for the 10 % point, the first in the red table and the second in the
        // blue one.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM01"), QStringLiteral("5"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM21"), QStringLiteral("7"));
        dialog.reloadFromDevice();
        // Source 1 reads the red table; 0 and 2 both read the blue one.
        QCOMPARE(dialog.getOriginalPower(1, 10), 5);
        QCOMPARE(dialog.getOriginalPower(0, 10), 7);
        QCOMPARE(dialog.getOriginalPower(2, 10), 7);
    }

    void reloadKeepsMissingAndBadPoints()
    {
        PowerMapping dialog;
        // Fills $PM00 to $PM10 with 0, 5, ... 50; the padding to two digits turns 3 into "03".
        for (int k = 0; k <= 10; ++k)
            CommonApi::GlobaDevParam.insert(QStringLiteral("$PM%1").arg(k, 2, 10, QLatin1Char('0')),
                                            QString::number(k * 5));
        // Replaces the 15 the loop gave the 30 % point with a ratio above 100.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM03"), QStringLiteral("250"));
        dialog.reloadFromDevice();
        QCOMPARE(dialog.redMap().value(20), 10.0);
        QCOMPARE(dialog.redMap().value(30), 30.0); // out of range: the file's value stays
        // No blue code was reported, so the blue table keeps its identity values.
        QCOMPARE(dialog.blueMap(), tableOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
        // The reload also writes the file: k = 10 gave the 100 % point 50.
        QCOMPARE(file.value(QStringLiteral("RedLight/100")).toDouble(), 50.0);
    }

    void okSendsElevenLines()
    {
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        // Queued ahead of showDialog(), so it runs once events are processed and closes the
        // dialog. The fields stay filled with the red table for the steps below.
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        setEdits(dialog, {"0", "10", "20", "30", "40", "48.5", "60", "70.25", "80", "90", "100"});
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // One line for each point in rising order, with decimals only where they were entered.
        const QList<QByteArray> expected{"$PM00=0", "$PM01=10", "$PM02=20",    "$PM03=30", "$PM04=40", "$PM05=48.5",
                                         "$PM06=60", "$PM07=70.25", "$PM08=80", "$PM09=90", "$PM10=100"};
        QTRY_COMPARE(fixture().simulator.commandLines(), expected);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$PM05")), QVariant(QStringLiteral("48.5")));
        // Eleven entries and no more: the blue table's codes were not touched.
        QCOMPARE(CommonApi::GlobaDevParam.size(), 11);
        QCOMPARE(dialog.redMap().value(50), 48.5);
        const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("RedLight/70")).toDouble(), 70.25);
    }

    // One point typed as the operator types it, in the program's language:
    // read exactly and sent as a plain number, or named in a box with the
    // range while nothing is stored or sent.
    void typedRatio_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent"); // empty: refused
        QTest::newRow("chinese") << 0 << "12.5" << QByteArray("$PM03=12.5");
        // The comma is a decimal sign in French only, while the point is read in both languages;
        // what is sent has a point either way.
        QTest::newRow("french comma") << 4 << "12,5" << QByteArray("$PM03=12.5");
        QTest::newRow("french point") << 4 << "12.5" << QByteArray("$PM03=12.5");
        QTest::newRow("low end") << 0 << "0" << QByteArray("$PM03=0");
        // Both ends of the range are allowed; 101 and -1 below are the first whole numbers outside
        // it.
        QTest::newRow("high end") << 0 << "100" << QByteArray("$PM03=100");
        QTest::newRow("two decimals") << 0 << "33.25" << QByteArray("$PM03=33.25");
        QTest::newRow("above") << 0 << "101" << QByteArray();
        QTest::newRow("below") << 0 << "-1" << QByteArray();
        QTest::newRow("a comma in chinese") << 0 << "12,5" << QByteArray();
        // Two decimals are the limit: 33.25 passes above, 12.345 is refused rather than rounded.
        QTest::newRow("three decimals") << 0 << "12.345" << QByteArray();
        QTest::newRow("percent sign") << 0 << "60%" << QByteArray();
        QTest::newRow("empty") << 0 << "" << QByteArray();
        QTest::newRow("not a number") << 0 << "abc" << QByteArray();
        // A general number parser would read this as 10; the field takes plain digits only.
        QTest::newRow("exponent") << 0 << "1e1" << QByteArray();
    }
    void typedRatio()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        // Sets a known result, so that Accepted below can come only from the OK click.
        dialog.setResult(QDialog::Rejected);
        applyLanguageLocale(language);
        // Restores Chinese on each way out, a failed check included, so the language does not leak
        // into later tests.
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        auto *edit = dialog.findChild<NumberField *>(QStringLiteral("lineEdit_3"));
        // Cleared first, so that the row which types nothing really leaves an empty field.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        // The field shows whatever was typed, even "abc"; the refusal comes at OK.
        QCOMPARE(edit->text(), typed);
        // Has to exist before the click: it answers the box and records its text.
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        if (sent.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            // lineEdit_3 is the 30 % point. Caption and range are taken from the rule itself, so
            // rewording them does not break this check.
            QVERIFY2(said.contains(PowerMapping::ratioRule(30).caption)
                         && said.contains(PowerMapping::ratioRule(30).rangeText()),
                     qPrintable(said));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.redMap().value(30), 30.0);
            const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("RedLight/30")).toDouble(), 30.0);
            QCOMPARE(fixture().sentLines(), QList<QByteArray>{});
            return;
        }
        QCOMPARE(boxes.requests().size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK sends the whole table even when one point changed; index 3 is the 30 % point.
        QTRY_COMPARE(fixture().simulator.commandLines().size(), 11);
        QCOMPARE(fixture().simulator.commandLines().at(3), sent);
    }

    void blueTableUsesItsCodes()
    {
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::BlueLight);
        dialog.on_OKBtn_clicked();
        QTRY_COMPARE(fixture().simulator.commandLines().size(), 11);
        // The same eleven points, with the code number raised by 20.
        QCOMPARE(fixture().simulator.commandLines().first(), QByteArray("$PM20=0"));
        QCOMPARE(fixture().simulator.commandLines().last(), QByteArray("$PM30=100"));
    }

    // A ratio held from the file that lies outside 0 … 100 % is named at
    // OK, not sent and not replaced.
    void heldRatioOutsideIsNamed()
    {
        {
            // The block ends before the dialog is built, since QSettings writes its pending values
            // when destroyed.
            QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
            for (int point = 0; point <= 100; point += 10)
                file.setValue(QStringLiteral("RedLight/%1").arg(point), point);
            file.setValue(QStringLiteral("RedLight/40"), 250);
        }
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        dialog.setResult(QDialog::Rejected);
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        dialog.on_OKBtn_clicked();
        QCOMPARE(boxes.requests().size(), 1);
        QVERIFY2(boxes.requests().first().text.contains(PowerMapping::ratioRule(40).caption),
                 qPrintable(boxes.requests().first().text));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Still 250: the refused value is neither cut to 100 nor put back to 40.
        QCOMPARE(dialog.redMap().value(40), 250.0);
        QCOMPARE(fixture().sentLines(), QList<QByteArray>{});
    }

    void linkDownStoresWithoutSending()
    {
        // No connection is made here, which is the whole difference from okSendsElevenLines().
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        setEdits(dialog, {"1", "11"});
        dialog.on_OKBtn_clicked();
        QCOMPARE(dialog.redMap().value(10), 11.0);
        // The values count as the device's only when they are sent, so this map stays empty.
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());
    }

    void panelReloadsAfterAFullDump()
    {
        // Static and not deleted, so the registered name stays valid for the rest of the program
        // and is registered once.
        static PowerMapping *registered = [] {
            auto *dialog = new PowerMapping;
            ObjectRegistry::registerObject(dialog, QStringLiteral("PowerMapping"));
            return dialog;
        }();
        // Built before the connection, so that it is there when the dump arrives.
        ConnectDevicesWidget panel;
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // The simulator's dump holds "$PM05" = 15 and "$PM25" = 75.
        QCOMPARE(registered->redMap().value(50), 15.0);
        // Neither 15 nor 75 is the identity value 50, so both tables must have come from the dump.
        QCOMPARE(registered->blueMap().value(50), 75.0);
    }

private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestPowerMapping)
#include "tst_PowerMapping.moc"
