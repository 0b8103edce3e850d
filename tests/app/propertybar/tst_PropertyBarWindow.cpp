/*
 * Runs the property bar inside a real main window and checks when it appears, where it sits and
 * how wide it is. Each test builds its own `Window`, adds an object through it and waits for the
 * bar to react before looking at pages, handle and geometry. Two helpers serve the tests: one
 * sends mouse events to the resize handle, the other lists controls that are cut off or overlap.
 * Whether the bar is collapsed lives in a global switch and in a settings file, so the config
 * folder is removed before the first test and after each one.
 */
#include "PropertyBarFixture.h"

#include "Device/ConfigSettings.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "SidePanelGeometry.h"
#include "TopCommonWindows/ShortcutToolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QStackedWidget>
#include "TestWait.h"
#include <QTextEdit>
#include <QToolButton>

#include "TestRegistry.h"

using PropertyBarFixture::Window;

namespace {
// A left-button event on the handle at a global x position.
void sendToHandle(QWidget *handle, QEvent::Type type, int globalX)
{
    // The position is given on the screen because the handle moves along with the bar. The local
    // point is worked out anew for each event from where the handle is now.
    const QPointF global(globalX, handle->mapToGlobal(QPoint(2, 10)).y());
    const QPointF local = handle->mapFromGlobal(global);
    // `buttons` names what is still held after the event, so a release carries no button there
    // while press and move carry the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
}

// The controls of the shown page that are cut off or lie on one another.
QStringList layoutFaults(QWidget *page)
{
    // Returns one text per fault and an empty list for a sound layout, so a failing test can print
    // all of them at once.
    QStringList faults;
    QList<QWidget *> shown;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || w->width() <= 0)
            continue;
        // Only controls that show something themselves are collected. Plain containers would be
        // reported as lying over their own contents.
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w))
            shown << w;
    }
    for (QWidget *w : shown) {
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        const bool hasText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
        // Only labels and buttons with a text are measured: the width against the minimum hint,
        // the height against one line of the font.
        if (hasText && (w->width() < w->minimumSizeHint().width() || w->height() < w->fontMetrics().height()))
            faults << w->objectName() + QStringLiteral(" cut off");
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown.at(i);
            QWidget *b = shown.at(j);
            // A control inside another one covers it by design, such as the line edit of an
            // editable combo box.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Controls may have different parents, so both rectangles are mapped to the page
            // before they are compared. Touching is no overlap: one at x 0 with width 10 and the
            // next at x 10 do not intersect.
            const QRect ra(a->mapTo(page, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(page, QPoint(0, 0)), b->size());
            if (ra.intersects(rb))
                faults << a->objectName() + QStringLiteral(" over ") + b->objectName();
        }
    }
    return faults;
}
} // namespace

// The bar in the main window: shown for the kinds it edits, anchored to the
// view's right edge, resized by its handle and hidden with the selection.
class TestPropertyBarWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode makes `QStandardPaths` answer with test locations in place of the user's own,
        // so it is switched on before the config folder is looked up and deleted.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }
    // Runs after each data row too, so a collapsed state stored by one row is not read by the next
    // window.
    void cleanup() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    void selectingATextShowsTheBarAtTheRightEdge_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("expanded") << true;
        QTest::newRow("collapsed") << false;
    }
    void selectingATextShowsTheBarAtTheRightEdge()
    {
        QFETCH(bool, expanded);
        Window w;
        w.show();
        // With no stored settings the window starts expanded, so one click collapses it. The check
        // that follows makes sure that the global switch went along.
        if (!expanded)
            w.ui().HideBtn->click();
        QCOMPARE(SystemSwitches::autoPopupPrivateWidget, expanded);
        ObjPrivatePropertyBar *bar = w.bar();
        QVERIFY(!bar->isVisible());

        QVERIFY(w.addText());
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(w.window->privatePanelShown());
        QCOMPARE(w.ui().stackedWidget->currentIndex(), 0);
        QCOMPARE(w.ui().ObjTypeLabel->text(), QStringLiteral("文本属性"));
        QCOMPARE(bar->parentWidget(), static_cast<QWidget *>(w.window->canvasView()));
        const int viewWidth = w.window->canvasView()->width();
        // The bar is a child of the view, so its position counts from the view's corner: view
        // width less bar width less the gap.
        QCOMPARE(bar->pos(), QPoint(viewWidth - bar->width() - SidePanelGeometry::anchorGap, SidePanelGeometry::anchorTop));
        QWidget *handle = w.window->privateBarHandle();
        QCOMPARE(handle->isVisible(), expanded);
        // The handle's right edge meets the bar's left edge. This is checked for the collapsed bar
        // as well, where the handle is placed but hidden.
        QCOMPARE(handle->x() + handle->width(), bar->x());
        QCOMPARE(w.ui().stackedWidget->isVisible(), expanded);

        if (expanded) {
            const QStringList faults = layoutFaults(w.ui().page);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
            const QImage shot = bar->grab().toImage();
            // A grab is measured in device pixels, so this equality expects a device pixel ratio
            // of 1.
            QCOMPARE(shot.size(), bar->size());
            // Pictures are saved only if this variable names a folder; otherwise the run leaves
            // none behind.
            const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
            if (!dir.isEmpty()) {
                shot.save(dir + QStringLiteral("/propertybar-text.png"));
                w.window->grab().save(dir + QStringLiteral("/propertybar-window.png"));
            }
        }

        // A rectangle has no page: bar and handle go.
        QVERIFY(w.addRectangle());
        QVERIFY(!bar->isVisible());
        QVERIFY(!handle->isVisible());
        QVERIFY(!w.window->privatePanelShown());
    }

    void codePageHasNoOverlaps_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::newRow("2D code") << int(QRCodeShapeId);
        QTest::newRow("barcode") << int(BarcodeShapeId);
    }
    void codePageHasNoOverlaps()
    {
        QFETCH(int, shapeId);
        Window w;
        w.show();
        QVERIFY(w.addCode(shapeId, QStringLiteral("12345")));
        QTRY_VERIFY(w.bar()->isVisible());
        // 2D codes and barcodes share one page, so both rows expect the same index and examine the
        // same widget.
        QCOMPARE(w.ui().stackedWidget->currentIndex(), 3);
        const QStringList faults = layoutFaults(w.ui().page_7);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty())
            w.bar()->grab().save(dir + QStringLiteral("/propertybar-code-%1.png").arg(shapeId));
    }

    void aRefusedKindLeavesThePanelAsItWas()
    {
        Window w;
        w.show();
        QVERIFY(w.addText());
        QTRY_VERIFY(w.bar()->isVisible());
        // A 3D model (19) is one of the kinds asked about, but has no page.
        QVERIFY(!w.bar()->showPageForType(Model3DShapeId));
        // The refusal must come before anything changes: the bar stays visible and still shows the
        // text page.
        QVERIFY(w.bar()->isVisible());
        QCOMPARE(w.ui().stackedWidget->currentIndex(), 0);
    }

    void draggingTheHandleWidensTheBar_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected"); // -1: the start width + 50; -2: half the view
        QTest::newRow("50 px left") << -50 << -1;
        QTest::newRow("far left stops at half the view") << -3000 << -2;
        QTest::newRow("far right stops at 100") << 3000 << 100;
    }
    void draggingTheHandleWidensTheBar()
    {
        QFETCH(int, dx);
        QFETCH(int, expected);
        Window w;
        w.show();
        QVERIFY(w.addText());
        QTRY_VERIFY(w.bar()->isVisible());
        ObjPrivatePropertyBar *bar = w.bar();
        QWidget *handle = w.window->privateBarHandle();
        const int viewWidth = w.window->canvasView()->width();
        const int start = bar->width();
        // The start width and the view's width are known only at run time, so the negative markers
        // are turned into real widths here.
        if (expected == -1)
            expected = start + 50;
        else if (expected == -2)
            expected = viewWidth / 2;
        // Guards the first row: if 50 pixels more already reached half the view, that row would be
        // testing the limit and not the drag.
        QVERIFY(start + 50 < viewWidth / 2);

        const int x0 = handle->mapToGlobal(QPoint(2, 0)).x();
        sendToHandle(handle, QEvent::MouseButtonPress, x0);
        // The bar is anchored on the right, so moving left widens it: -50 gives the start width
        // plus 50. The width is checked before the release because it follows the mouse during the
        // drag.
        sendToHandle(handle, QEvent::MouseMove, x0 + dx);
        QCOMPARE(bar->width(), expected);
        QCOMPARE(bar->x(), viewWidth - expected - SidePanelGeometry::anchorGap);
        QCOMPARE(handle->x() + handle->width(), bar->x());
        sendToHandle(handle, QEvent::MouseButtonRelease, x0 + dx);
        QCOMPARE(bar->expandedWidth(), expected);
        // A repaint keeps the width the user chose.
        w.window->repaint();
        QCOMPARE(bar->width(), expected);
    }

    void rescalingKeepsAHiddenPanelHidden()
    {
        Window w;
        w.show();
        // The switch has to be on here; otherwise the bar might stay hidden for being collapsed,
        // and the test would prove nothing about rescaling.
        QVERIFY(SystemSwitches::autoPopupPrivateWidget);
        w.bar()->applyScale(1.2);
        QVERIFY(!w.bar()->isVisible());
        QVERIFY(!w.window->privateBarHandle()->isVisible());
    }

    void deletingTheLastObjectHidesTheBar()
    {
        Window w;
        w.show();
        QVERIFY(w.addText());
        QTRY_VERIFY(w.bar()->isVisible());
        w.window->shortcutToolbar()->deleteSelected();
        // The selection is awaited first, so a failure tells whether the deletion or the hiding of
        // the bar did not happen.
        QTRY_VERIFY(w.facade()->selectedItems().isEmpty());
        QTRY_VERIFY(!w.bar()->isVisible());
        QVERIFY(!w.window->privateBarHandle()->isVisible());
    }

    void resizingTheWindowKeepsTheBarAnchored()
    {
        Window w;
        w.show();
        QVERIFY(w.addText());
        QTRY_VERIFY(w.bar()->isVisible());
        w.window->resize(1300, 900);
        QTRY_COMPARE(w.bar()->x(), w.window->canvasView()->width() - w.bar()->width() - SidePanelGeometry::anchorGap);
    }

    // Collapsing keeps the width and is stored: the next start opens
    // collapsed, without its handle.
    void collapseIsRememberedAcrossStarts()
    {
        {
            // The inner block destroys the first window before the settings file is read and a
            // second window starts from it.
            Window w;
            w.show();
            QVERIFY(w.addText());
            QTRY_VERIFY(w.bar()->isVisible());
            w.bar()->setFixedWidth(300);
            w.ui().HideBtn->click();
            QVERIFY(!SystemSwitches::autoPopupPrivateWidget);
            QVERIFY(w.ui().stackedWidget->isHidden());
            QCOMPARE(w.bar()->expandedWidth(), 300);
            // A width set while the bar is collapsed does not count: opening it again brings back
            // the 300 remembered at the collapse, not 250.
            w.bar()->setFixedWidth(250);
            w.ui().HideBtn->click();
            QCOMPARE(w.bar()->width(), 300);
            QVERIFY(!w.ui().stackedWidget->isHidden());
            w.bar()->updateObjPrivateBarWidth(350);
            QCOMPARE(w.bar()->expandedWidth(), 350);
            // This third click leaves the bar collapsed, which is the state the file and the next
            // window are checked for.
            w.ui().HideBtn->click();
        }
        ConfigSettings stored(TolvicWidget::systemSettingsPath());
        QCOMPARE(stored.value(QStringLiteral("System"), QStringLiteral("autoPopupPrivateWidget")).toBool(), false);

        Window again;
        again.show();
        QVERIFY(!SystemSwitches::autoPopupPrivateWidget);
        // Only the collapsed state is carried over. The 350 of the first window is gone, and 0
        // means that no width has been remembered yet.
        QCOMPARE(again.bar()->expandedWidth(), 0);
        QVERIFY(again.addText());
        QTRY_VERIFY(again.bar()->isVisible());
        QVERIFY(again.ui().stackedWidget->isHidden());
        QVERIFY(!again.window->privateBarHandle()->isVisible());
    }

    void shortcutBarRefreshReloadsTheTextList()
    {
        Window w;
        QGraphicsItem *item = w.addText(QStringLiteral("AB"));
        QVERIFY(item);
        s_textParam *p = w.facade()->getTextParam(item);
        // The parameters are changed behind the bar's back, so the list must not show two entries
        // yet. That makes the count of 2 after the signal proof of the reload.
        p->varTextData.textList = {{{0, QStringLiteral("AB")}}, {{0, QStringLiteral("CD")}}};
        p->text = QStringLiteral("ABCD");
        QVERIFY(w.bar()->textVarWidget()->listWidget()->count() != 2);
        emit w.window->shortcutToolbar()->sendVariableList();
        QCOMPARE(w.bar()->textVarWidget()->listWidget()->count(), 2);
        QCOMPARE(w.ui().textEdit->toPlainText(), QStringLiteral("ABCD"));
    }
};

VELTRANE_TEST(TestPropertyBarWindow)
#include "tst_PropertyBarWindow.moc"
