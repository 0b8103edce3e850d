/*
 * Checks how a scale factor follows from the available screen size and how it reaches registered
 * widgets. The manager calls applyScale on registration and on each screen change; the panel notes
 * the factor and resizes its label from the sizes recorded on the first call. The manager is a
 * singleton, so a panel must be unregistered before it leaves the stack.
 */
#include "IResizable.h"
#include "ScreenScaleManager.h"

#include <QLabel>
#include "TestWait.h"
#include <QVBoxLayout>

#include "TestRegistry.h"

namespace {
class ScaledPanel : public QWidget, public IResizable
{
public:
    ScaledPanel()
    {
        child = new QLabel(QStringLiteral("x"), this);
        child->setMinimumWidth(100);
        child->setMaximumHeight(40);
        QFont font = child->font();
        font.setPointSizeF(10);
        child->setFont(font);
    }
    void applyScale(double factor) override
    {
        factors << factor;
        // The design sizes are recorded once, before the first scaling. Recording them on every
        // call would compound the factors: after 1.5 the width of 100 is 150, and 0.6 would then
        // give 90 instead of 60.
        if (!recorded) {
            recordBaseSizes(this);
            recorded = true;
        }
        applyBaseSizes(this, factor);
    }
    QLabel *child;
    QList<double> factors;
    bool recorded = false;
};
} // namespace

class TestScreenScale : public QObject
{
    Q_OBJECT
private slots:
    void factor_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("1920x1040") << QSize(1920, 1040) << 1040.0 / 1080.0;
        QTest::newRow("3840x2100 clamps to 1.5") << QSize(3840, 2100) << 1.5;
        // The width gives 1024 / 1920 = 0.533 and the height 728 / 1080 = 0.674. The smaller ratio
        // counts, and it is raised to the lower limit.
        QTest::newRow("1024x728 clamps to 0.6") << QSize(1024, 728) << 0.6;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0;
    }

    void factor()
    {
        QFETCH(QSize, available);
        QFETCH(double, factor);
        QCOMPARE(ScreenScaleManager::scaleFactorFor(available), factor);
    }

    void factorRoundsTo0963()
    {
        // 1040 / 1080 = 0.96296, which is 963 thousandths when rounded.
        QCOMPARE(qRound(ScreenScaleManager::scaleFactorFor(QSize(1920, 1040)) * 1000), 963);
    }

    void registerAppliesAtOnceAndIgnoresNull()
    {
        ScreenScaleManager *manager = ScreenScaleManager::instance();
        manager->registerWidget(nullptr);
        ScaledPanel panel;
        manager->registerWidget(&panel);
        QCOMPARE(panel.factors, QList<double>{manager->scaleFactor()});
        manager->onScreenChanged(); // same factor: still applied
        QCOMPARE(panel.factors.size(), 2);
        manager->unregisterWidget(&panel);
        // Unregistering twice must do no harm, and the screen change after it must no longer reach
        // the panel.
        manager->unregisterWidget(&panel);
        manager->onScreenChanged();
        QCOMPARE(panel.factors.size(), 2);
    }

    void designSizesScale()
    {
        ScaledPanel panel;
        panel.applyScale(1.0);
        panel.applyScale(1.5);
        QCOMPARE(panel.child->minimumWidth(), 150);
        QCOMPARE(panel.child->maximumHeight(), 60);
        // The maximum width was never set, so it stays at Qt's "no limit" value instead of being
        // multiplied by 1.5.
        QCOMPARE(panel.child->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(panel.child->font().pointSizeF(), 15.0);
        panel.applyScale(0.6); // from the design size, not from the last one
        QCOMPARE(panel.child->minimumWidth(), 60);
        QCOMPARE(panel.child->font().pointSizeF(), 6.0);
    }
};

VELTRANE_TEST(TestScreenScale)
#include "tst_ScreenScale.moc"
