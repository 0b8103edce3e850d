/*
 * Renders one scene twice, with Qt's drop-shadow effect on the panel and with a PanelShadow beside
 * it, and compares the two grabs pixel by pixel. A second test keeps one shadow alive and checks
 * its geometry, visibility and stacking after each change to the panel, up to the panel's
 * deletion. Both start from Scene, whose child widgets belong to its parent member and go with it.
 */
#include "GeneralWidget/PanelShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>
#include "TestWait.h"

#include "TestRegistry.h"

// The floating panel's shadow: drawn by a sibling under the panel, it must
// look as the drop-shadow effect on the panel did and stay with the panel.
class TestPanelShadow : public QObject
{
    Q_OBJECT
private:
    static const QColor colour() { return QColor(38, 78, 119, 127); }

    // A canvas-like parent with a white panel floating on it.
    struct Scene
    {
        QWidget parent;
        QWidget *below = nullptr;
        QWidget *panel = nullptr;
        Scene()
        {
            parent.resize(700, 500);
            parent.setStyleSheet(QStringLiteral("QWidget#parent { background: rgb(230, 233, 240); }"));
            parent.setObjectName(QStringLiteral("parent"));
            parent.setAttribute(Qt::WA_StyledBackground);
            below = new QLabel(QStringLiteral("under the panel's rim"), &parent);
            // The label spans x 150 to 349 and y 40 to 69, so a panel at (300, 60) with a blur of
            // 80 shades it and covers its corner. That puts text under the shadow, not just plain
            // background.
            below->setGeometry(150, 40, 200, 30);
            panel = new QWidget(&parent);
            panel->setObjectName(QStringLiteral("panel"));
            panel->setStyleSheet(QStringLiteral("QWidget#panel { background: white; }"));
            panel->setAttribute(Qt::WA_StyledBackground);
            auto *layout = new QVBoxLayout(panel);
            layout->addWidget(new QLabel(QStringLiteral("Type"), panel));
            panel->setGeometry(300, 60, 240, 380);
        }
    };

private slots:
    void looksAsTheEffectOnThePanel_data()
    {
        QTest::addColumn<int>("blur");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("the bar's blur") << 80 << QRect(300, 60, 240, 380);
        // Runs past the right of the 700 wide parent (620 + 240 = 860) and starts above its top,
        // so the shadow is compared where it is cut off.
        QTest::newRow("near the edge") << 80 << QRect(620, -10, 240, 380);
        QTest::newRow("small blur") << 6 << QRect(100, 100, 50, 20);
    }
    void looksAsTheEffectOnThePanel()
    {
        QFETCH(int, blur);
        QFETCH(QRect, geometry);
        Scene withEffect;
        withEffect.panel->setGeometry(geometry);
        auto *effect = new QGraphicsDropShadowEffect;
        effect->setOffset(0, 0);
        effect->setColor(colour());
        effect->setBlurRadius(blur);
        withEffect.panel->setGraphicsEffect(effect);

        Scene withShadow;
        withShadow.panel->setGeometry(geometry);
        new PanelShadow(withShadow.panel, colour(), blur);

        const QImage expected = withEffect.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage actual = withShadow.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                const QRgb a = actual.pixel(x, y);
                const QRgb e = expected.pixel(x, y);
                // Keeps the largest difference in a single channel: (200, 210, 220) against (201,
                // 210, 218) gives 2, which fails. One level is allowed for rounding.
                worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(e)),
                                         qMax(qAbs(qGreen(a) - qGreen(e)), qAbs(qBlue(a) - qBlue(e)))));
            }
        }
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("pixels differ by up to %1").arg(worst)));
        // And there is a shadow to see: the rim is darker than the parent.
        const QPoint rim = geometry.topLeft() + QPoint(-qMin(4, blur), geometry.height() / 2);
        // pixel() needs a point inside the image. In the first row the rim is (300 - 4, 60 + 190)
        // = (296, 250); the reference point (5, 495) lies beyond the blur in all three rows.
        if (withShadow.parent.rect().contains(rim))
            QVERIFY(qGray(actual.pixel(rim)) < qGray(actual.pixel(5, 495)));
    }

    void staysWithThePanel()
    {
        Scene scene;
        auto *shadow = new PanelShadow(scene.panel, colour(), 80);
        scene.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));
        // Reads the panel at each call, so the same check follows it: (300, 60, 240, 380) gives
        // (220, -20, 400, 540).
        const auto expectedGeometry = [&] { return scene.panel->geometry().adjusted(-80, -80, 80, 80); };
        QCOMPARE(shadow->geometry(), expectedGeometry());
        QVERIFY(shadow->isVisible());
        // The shadow covers 80 pixels around the panel and would otherwise take the clicks meant
        // for widgets there.
        QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));

        scene.panel->move(120, 30);
        QCOMPARE(shadow->geometry(), expectedGeometry());
        scene.panel->setFixedWidth(320);
        QCOMPARE(shadow->geometry(), expectedGeometry());

        scene.panel->hide();
        QVERIFY(!shadow->isVisible());
        scene.panel->show();
        QVERIFY(shadow->isVisible());

        // Raised over a later sibling, the panel takes its shadow along, just
        // under itself and over the rest.
        auto *later = new QLabel(QStringLiteral("later"), &scene.parent);
        later->setGeometry(100, 20, 300, 300);
        later->show();
        scene.panel->raise();
        // Qt keeps child widgets in stacking order, bottom first, and raise() moves one to the
        // end.
        const QObjectList order = scene.parent.children();
        QCOMPARE(order.indexOf(shadow), order.indexOf(scene.panel) - 1);
        QVERIFY(order.indexOf(later) < order.indexOf(shadow));

        // Gone with its panel.
        QPointer<PanelShadow> watched(shadow);
        delete scene.panel;
        scene.panel = nullptr;
        // Retries while events run, so a shadow removed by deferred deletion passes too.
        QTRY_VERIFY(watched.isNull());
    }
};

VELTRANE_TEST(TestPanelShadow)
#include "tst_PanelShadow.moc"
