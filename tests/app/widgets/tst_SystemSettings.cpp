/*
 * Drives SystemSettingWidget through its boxes, HideMode and its slots, then checks that the
 * static SystemSwitches, the boxes, the settings file and the drawn scene agree. A test first
 * builds Services, which registers a facade and a settings object by name, then sets switches or
 * the device model, and builds the widget last: the grid test shows that construction already
 * carries a switch to its box, the file and the canvas. The switches and ConnectedDevice outlive a
 * test, so cleanup() and ~Services() put them back.
 */
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/SystemSettingWidget.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

// The system settings window over a facade and a settings file of its own.
class TestSystemSettings : public QObject
{
    Q_OBJECT
private:
    struct Services
    {
        // Declared before settings, whose initialiser asks it for a path; members die in reverse
        // order, so the folder also outlasts the settings object.
        QTemporaryDir dir;
        Quarvel quarvel;
        QGraphicsView *view = nullptr;
        ConfigSettings settings{dir.filePath(QStringLiteral("SystemSeting.ini"))};
        Services()
        {
            view = quarvel.CreateGraphicsView();
            ObjectRegistry::registerObject(&quarvel, QStringLiteral("Quarvel"));
            ObjectRegistry::registerObject(&settings, QStringLiteral("ConfigSettings"));
        }
        ~Services()
        {
            delete view;
            // A default dev_info drops the model name a test has set, which the next test would
            // otherwise inherit.
            ConnectedDevice = dev_info();
        }
        bool stored(const char *key) { return settings.value(QStringLiteral("System"), QLatin1String(key)).toBool(); }
        QImage canvas()
        {
            QImage image(200, 200, QImage::Format_RGB32);
            // A new QImage has undefined pixels; the white fill lets two renders of an unchanged
            // scene compare equal where nothing is painted.
            image.fill(Qt::white);
            QPainter painter(&image);
            view->scene()->render(&painter);
            return image;
        }
    };

    static QCheckBox *box(QWidget *w, const char *name) { return w->findChild<QCheckBox *>(QLatin1String(name)); }

    static void setSwitches(bool value)
    {
        // cleanup() relies on this list: a switch left out of it would carry its value into the
        // next test.
        SystemSwitches::autoUpdate = SystemSwitches::autoSend = SystemSwitches::autoSendNoMark =
            SystemSwitches::RLContinuousMode = SystemSwitches::preSingleLineMode = SystemSwitches::redOutline =
                SystemSwitches::Grid = SystemSwitches::CrossLine = value;
    }

private slots:
    // Qt Test calls this after each test function and data row, also after a failed check.
    void cleanup() { setSwitches(false); }

    void vkAAlwaysSendsAutomatically_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("hide rows") << false;
        QTest::newRow("show rows") << true;
    }
    void vkAAlwaysSendsAutomatically()
    {
        QFETCH(bool, show);
        Services services;
        setSwitches(false);
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        SystemSettingWidget settings;
        // isVisible() is false for a child of a window not shown, so the "show rows" case needs
        // this before its visibility checks.
        settings.show();
        QVERIFY(!services.stored("autoSend"));
        // Attached after construction, so the count covers HideMode alone.
        QSignalSpy update(&settings, &SystemSettingWidget::sendUpdateSignal);
        settings.HideMode(show);
        QVERIFY(SystemSwitches::autoSend);
        QVERIFY(services.stored("autoSend"));
        QVERIFY(box(&settings, "autoSendCB")->isChecked());
        // One announcement: HideMode's own, not the box handler's as well.
        QCOMPARE(update.size(), 1);
        QCOMPARE(box(&settings, "autoSendCB")->isVisible(), show);
        QCOMPARE(box(&settings, "Not_AutoMarkCB")->isVisible(), show);
    }

    void otherModelsKeepTheSwitch()
    {
        Services services;
        setSwitches(false);
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        SystemSettingWidget settings;
        QSignalSpy update(&settings, &SystemSettingWidget::sendUpdateSignal);
        settings.HideMode(true);
        QVERIFY(!SystemSwitches::autoSend);
        QVERIFY(!box(&settings, "autoSendCB")->isChecked());
        QCOMPARE(update.size(), 0);
    }

    void storedGridReachesTheCanvas()
    {
        Services services;
        const QImage plain = services.canvas();
        SystemSwitches::Grid = true;
        SystemSettingWidget settings;
        QVERIFY(box(&settings, "gridCheckBox")->isChecked());
        QVERIFY(services.stored("Grid"));
        const QImage withGrid = services.canvas();
        QVERIFY(withGrid != plain);
        QSignalSpy guides(&settings, &SystemSettingWidget::sendGridGuideSignal);
        // The box was checked, so this is one real state change: a single guide signal, with
        // switch, file and canvas cleared before setChecked returns.
        box(&settings, "gridCheckBox")->setChecked(false);
        QCOMPARE(guides.size(), 1);
        QVERIFY(!SystemSwitches::Grid);
        QVERIFY(!services.stored("Grid"));
        QCOMPARE(services.canvas(), plain);
    }

    void partialStateKeepsOrClears_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("key");
        // The value that the switch named by key must hold once its slot has received 1: five rows
        // keep true, three turn false.
        QTest::addColumn<bool>("after");
        QTest::newRow("Grid") << QByteArray("on_gridCheckBox_stateChanged") << QByteArray("Grid") << true;
        QTest::newRow("CrossLine") << QByteArray("on_CrossLineCheckBox_stateChanged") << QByteArray("CrossLine") << true;
        QTest::newRow("autoSend") << QByteArray("on_autoSendCB_stateChanged") << QByteArray("autoSend") << true;
        QTest::newRow("autoSendNoMark") << QByteArray("on_Not_AutoMarkCB_stateChanged")
                                        << QByteArray("autoSendNoMark") << true;
        QTest::newRow("RLContinuousMode") << QByteArray("on_RLcontinuousmodeCB_stateChanged")
                                          << QByteArray("RLContinuousMode") << true;
        QTest::newRow("autoUpdate") << QByteArray("on_autoUpdateCB_stateChanged") << QByteArray("autoUpdate") << false;
        QTest::newRow("preSingleLineMode") << QByteArray("on_preSingleLineModeBtn_stateChanged")
                                           << QByteArray("preSingleLineMode") << false;
        QTest::newRow("redOutline") << QByteArray("on_redOutLineCB_stateChanged") << QByteArray("redOutline") << false;
    }
    void partialStateKeepsOrClears()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, key);
        QFETCH(bool, after);
        Services services;
        setSwitches(true);
        SystemSettingWidget settings;
        // 1 is Qt::PartiallyChecked, between Unchecked (0) and Checked (2). Calling the slot by
        // name bypasses the box; invokeMethod returns false when no such slot exists, so a renamed
        // one fails here.
        QVERIFY(QMetaObject::invokeMethod(&settings, slot.constData(), Q_ARG(int, 1)));
        const bool values[] = {SystemSwitches::Grid, SystemSwitches::CrossLine, SystemSwitches::autoSend,
                               SystemSwitches::autoSendNoMark, SystemSwitches::RLContinuousMode,
                               SystemSwitches::autoUpdate, SystemSwitches::preSingleLineMode,
                               SystemSwitches::redOutline};
        // Parallel to values: both arrays need the same order, and the loop bound of 8 must grow
        // with them.
        const char *keys[] = {"Grid", "CrossLine", "autoSend", "autoSendNoMark", "RLContinuousMode",
                              "autoUpdate", "preSingleLineMode", "redOutline"};
        for (int i = 0; i < 8; ++i) {
            // In the autoUpdate row only i = 5 expects false; the other seven must still be true,
            // which catches a slot that changes a neighbour's switch.
            const bool expected = (key == keys[i]) ? after : true;
            QVERIFY2(values[i] == expected, keys[i]);
        }
        QCOMPARE(services.stored(key.constData()), after);
    }
};

VELTRANE_TEST(TestSystemSettings)
#include "tst_SystemSettings.moc"
