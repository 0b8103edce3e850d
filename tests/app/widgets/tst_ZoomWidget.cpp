/*
 * Clicks the zoom widget's buttons by object name and reads back the percent text, the factor and
 * the scaled style. A click moves the factor only while a Quarvel is registered, so the percent
 * test holds a Services and the test of a missing facade leaves it out. ZoomInBtn lowers the
 * percent and ZoomOutBtn raises it.
 */
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QGridLayout>
#include <QPushButton>
#include "TestWait.h"

#include "TestRegistry.h"

// The zoom widget over a facade of its own.
class TestZoomWidget : public QObject
{
    Q_OBJECT
private:
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QLatin1String(name));
    }

    // The registry keeps entries for the process; this one lives only as
    // long as each test, and lookups skip it once it is gone.
    struct Services
    {
        Quarvel quarvel;
        Services() { ObjectRegistry::registerObject(&quarvel, QStringLiteral("Quarvel")); }
    };

private slots:
    void zoomButtonsKeepThePercent_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("percent");
        QTest::newRow("start") << QStringList() << "100%";
        // The expected texts fit a step of 1.2: 1 / 1.2^5 is about 0.402, shown as 40%; one step
        // down gives 83%, two steps up give 144%.
        QTest::newRow("five out") << QStringList(5, "ZoomInBtn") << "40%";
        QTest::newRow("one out") << QStringList{"ZoomInBtn"} << "83%";
        QTest::newRow("two in") << QStringList{"ZoomOutBtn", "ZoomOutBtn"} << "144%";
        QTest::newRow("restore") << QStringList{"ZoomOutBtn", "ZoomInBtn", "ZoomInBtn", "RestoreBtn"} << "100%";
    }
    void zoomButtonsKeepThePercent()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, percent);
        // Built before the widget and so destroyed after it, which keeps the facade alive for the
        // widget's whole life.
        Services services;
        ZoomInAndOutWidget zoom(nullptr);
        for (const QString &name : clicks)
            button(&zoom, name.toLatin1().constData())->click();
        QCOMPARE(zoom.percentText(), percent);
    }

    void zoomWithoutFacadeLeavesTheFactor()
    {
        ZoomInAndOutWidget zoom(nullptr);
        button(&zoom, "ZoomOutBtn")->click();
        QCOMPARE(zoom.zoomFactor(), 1.0);
        QCOMPARE(zoom.percentText(), QStringLiteral("100%"));
    }

    void zoomScales()
    {
        ZoomInAndOutWidget zoom(nullptr);
        zoom.applyScale(1.25);
        for (const char *name : {"ZoomInBtn", "ZoomOutBtn", "RestoreBtn"}) {
            QCOMPARE(button(&zoom, name)->minimumSize(), QSize(35, 35));
            QCOMPARE(button(&zoom, name)->maximumSize(), QSize(35, 35));
        }
        const QMargins margins = zoom.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->contentsMargins();
        QCOMPARE(margins, QMargins(7, 7, 7, 10));
        const QString style = zoom.styleSheet();
        QVERIFY(style.contains(QLatin1String("border-radius: 22px;}")));
        QVERIFY(style.contains(QLatin1String("font-size: 20px;")));
        QVERIFY(style.contains(QLatin1String("icon-size: 30px 15px;")));
        QVERIFY(style.contains(QLatin1String("border-radius: 17px;}")));
        QVERIFY(style.contains(QLatin1String("icon-size: 22px 22px;")));
        // The fragments above check single values; this ties the applied sheet to styleFor for the
        // same factor, so the two must change together.
        QCOMPARE(style, ZoomInAndOutWidget::styleFor(1.25));

        // The first show takes the base size; later shows keep the size.
        zoom.show();
        // The size may settle after show() returns, so this runs the event loop until minimum and
        // maximum agree, which means the size is fixed.
        QTRY_VERIFY(zoom.minimumSize() == zoom.maximumSize());
        const QSize settled = zoom.size();
        zoom.hide();
        zoom.show();
        // Lets a resize queued by the second show() happen before the comparison.
        QCoreApplication::processEvents();
        QCOMPARE(zoom.size(), settled);
    }
};

VELTRANE_TEST(TestZoomWidget)
#include "tst_ZoomWidget.moc"
