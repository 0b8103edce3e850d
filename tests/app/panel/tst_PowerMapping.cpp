#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/PowerMapping.h"
#include "ObjectRegistry.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "TestRegistry.h"

namespace {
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
        QTest::newRow("below the first point") << identity << -5.0 << 0;
        QTest::newRow("half at 15 rounds up") << half << 15.0 << 8;
        QTest::newRow("half at 15.9") << half << 15.9 << 8; // 5 + 0.59 * 5 = 7.95
        QTest::newRow("inner point") << half << 30.0 << 15;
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

        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM01"), QStringLiteral("5"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM21"), QStringLiteral("7"));
        dialog.reloadFromDevice();
        QCOMPARE(dialog.getOriginalPower(1, 10), 5);
        QCOMPARE(dialog.getOriginalPower(0, 10), 7);
        QCOMPARE(dialog.getOriginalPower(2, 10), 7);
    }

    void reloadKeepsMissingAndBadPoints()
    {
        PowerMapping dialog;
        for (int k = 0; k <= 10; ++k)
            CommonApi::GlobaDevParam.insert(QStringLiteral("$PM%1").arg(k, 2, 10, QLatin1Char('0')),
                                            QString::number(k * 5));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$PM03"), QStringLiteral("250"));
        dialog.reloadFromDevice();
        QCOMPARE(dialog.redMap().value(20), 10.0);
        QCOMPARE(dialog.redMap().value(30), 30.0); // out of range: the file's value stays
        QCOMPARE(dialog.blueMap(), tableOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("RedLight/100")).toDouble(), 50.0);
    }

    void okSendsElevenLines()
    {
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        setEdits(dialog, {"0", "10", "20", "30", "40", "48.5", "60%", "", "80", "90", "100"});
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QList<QByteArray> expected{"$PM00=0", "$PM01=10", "$PM02=20", "$PM03=30", "$PM04=40", "$PM05=48.5",
                                         "$PM06=60", "$PM07=0",  "$PM08=80", "$PM09=90", "$PM10=100"};
        QTRY_COMPARE(fixture().simulator.commandLines(), expected);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$PM05")), QVariant(QStringLiteral("48.5")));
        QCOMPARE(CommonApi::GlobaDevParam.size(), 11);
        QCOMPARE(dialog.redMap().value(50), 48.5);
        const QSettings file(PowerMapping::filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("RedLight/70")).toDouble(), 0.0);
    }

    void blueTableUsesItsCodes()
    {
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::BlueLight);
        dialog.on_OKBtn_clicked();
        QTRY_COMPARE(fixture().simulator.commandLines().size(), 11);
        QCOMPARE(fixture().simulator.commandLines().first(), QByteArray("$PM20=0"));
        QCOMPARE(fixture().simulator.commandLines().last(), QByteArray("$PM30=100"));
    }

    void outOfRangeEditIsRefused()
    {
        QVERIFY(fixture().connectNetwork());
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        dialog.setResult(QDialog::Rejected);
        setEdits(dialog, {"0", "10", "20", "101"});
        QString shown;
        answerNextModal("QMessageBox", [&](QWidget *box) {
            shown = qobject_cast<QMessageBox *>(box)->text();
            qobject_cast<QMessageBox *>(box)->buttons().first()->click();
        });
        dialog.on_OKBtn_clicked();
        QCOMPARE(shown, QStringLiteral("比例必须在0~100之间！"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.redMap().value(30), 30.0);
        QTest::qWait(50);
        QVERIFY(fixture().simulator.commandLines().isEmpty());
    }

    void linkDownStoresWithoutSending()
    {
        PowerMapping dialog;
        QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.reject(); }, Qt::QueuedConnection);
        dialog.showDialog(PowerMapping::RedLight);
        setEdits(dialog, {"1", "11"});
        dialog.on_OKBtn_clicked();
        QCOMPARE(dialog.redMap().value(10), 11.0);
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());
    }

    void panelReloadsAfterAFullDump()
    {
        static PowerMapping *registered = [] {
            auto *dialog = new PowerMapping;
            ObjectRegistry::registerObject(dialog, QStringLiteral("PowerMapping"));
            return dialog;
        }();
        ConnectDevicesWidget panel;
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // The simulator's dump holds "$PM05" = 15 and "$PM25" = 75.
        QCOMPARE(registered->redMap().value(50), 15.0);
        QCOMPARE(registered->blueMap().value(50), 75.0);
    }

private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestPowerMapping)
#include "tst_PowerMapping.moc"
