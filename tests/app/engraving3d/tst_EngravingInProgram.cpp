/*
 * Builds the real main window and follows the engraving page from its registration to its opening
 * by the 3DMark button. The page is looked up by its registered name, a laser type is set on the
 * window's device object, and the click must then show the page maximised with a source list that
 * matches. The mark config folder is removed before and after, so no run sees the settings of
 * another.
 */
#include "ObjectRegistry.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"
#include "stl3D/stl3DModelWidget.h"

#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include "TestWait.h"
#include <QToolButton>
#include <QWindow>

#include "TestRegistry.h"

// The engraving page as the main window builds and opens it.
class TestEngravingInProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes before the folder is asked for, so that locations taken from QStandardPaths are
        // the test ones and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void cleanupTestCase() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    void drawingBarOpensThePageMaximised()
    {
        TolvicWidget window;
        const QStringList names = ObjectRegistry::registeredNames();
        const int powerMapping = names.lastIndexOf(QStringLiteral("PowerMapping"));
        QVERIFY(powerMapping >= 0);
        QCOMPARE(names.value(powerMapping + 1), QStringLiteral("Stl3dModel"));
        auto *page = ObjectRegistry::find<stl3DModelWidget>(QStringLiteral("Stl3dModel"));
        QCOMPARE(page, window.engravingPage());
        QCOMPARE(page->parent(), &window);
        // A parent normally embeds a widget; the window flag keeps the page separate while the
        // main window still owns and deletes it.
        QVERIFY(page->isWindow());
        QVERIFY(page->isHidden());

        // The device connected after the page was built offers UV only.
        window.quarvel()->setGlobaDevParam({{QStringLiteral("$LATY"), 0x004}});
        QToolButton *threeD = nullptr;
        for (QToolButton *button : window.findChildren<QToolButton *>()) {
            if (button->text() == QLatin1String("3DMark"))
                threeD = button;
        }
        QVERIFY(threeD);
        threeD->click();

        QVERIFY(page->isVisible());
        QVERIFY(page->isMaximized());
        // A window of its own, which minimises without the main window.
        QCOMPARE(page->windowHandle()->type(), Qt::Window);
        QVERIFY(page->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(page->windowModality(), Qt::ApplicationModal);
        auto *sources = page->findChild<QComboBox *>(QStringLiteral("comboBox_LayserSource"));
        // The laser type was set after the page was built, so a list filled only at construction
        // would not know it.
        QCOMPARE(sources->count(), 1);
        QCOMPARE(sources->itemText(0), QStringLiteral("UV(紫外)"));
        page->close();
    }
};

VELTRANE_TEST(TestEngravingInProgram)
#include "tst_EngravingInProgram.moc"
