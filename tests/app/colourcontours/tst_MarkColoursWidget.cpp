/*
 * Drives the contour colouring page through its window, its calls and its worker thread. A canvas
 * supplies a picture item, the page traces its contours in the background, then either matches
 * their colours to the library or restores the indexes saved on the item, and fills the list, the
 * records and the scenes. Tests about timing use a gated page whose tracing waits at a semaphore,
 * so closing, cancelling, deleting the item or destroying the page happens while a tracing is
 * surely under way. Results come back through the event loop, so the tests spin it before they
 * check.
 */
#include "GeneralWidget/Prompt.h"
#include "MarkColours/CustomTextItem.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include "TestWait.h"
#include <QThread>
#include <QThreadPool>

#include "../colourlibrary/KeepPicture.h"
#include "PageFixture.h"
#include "TestRegistry.h"

using namespace PageTest;

namespace {

QComboBox *contourList(QWidget &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("contourComboBox"));
}

// Gives each row as text@index, for example 轮廓2@1: the shown number, then the contour index kept
// in the item's user data. The two drift apart once a contour is deleted.
QStringList rows(QWidget &page)
{
    QStringList texts;
    QComboBox *list = contourList(page);
    for (int i = 0; i < list->count(); ++i)
        texts << QStringLiteral("%1@%2").arg(list->itemText(i)).arg(list->itemData(i, Qt::UserRole).toInt());
    return texts;
}

} // namespace

class tst_MarkColoursWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareTestCase(); }

    // Runs before each test function and data row, so each starts from the same library, whatever
    // the one before it wrote.
    void init() { writeLibrary(standardLibrary()); }

    // "高级" opens the library editor on the page; every control of the
    // page works.
    void advancedOpensTheEditorAndEveryControlIsEnabled()
    {
        MarkColoursWidget page;
        auto *advanced = page.findChild<QAbstractButton *>(QStringLiteral("AdvanceBtn"));
        QVERIFY(advanced && advanced->isEnabled());
        // The editor does not exist until the click, and is then made as a child of the page,
        // where findChildren sees it.
        QVERIFY(page.findChildren<MarkColoursAdvanceWidget *>().isEmpty());
        advanced->click();
        QCOMPARE(page.findChildren<MarkColoursAdvanceWidget *>().size(), 1);
        for (const char *name : {"ClearColourBtn", "checkBox_deleteContour", "SetNumberingColorBtn",
                                 "checkBox_showOnlySelected", "doubleSpinBox_highlightWidth", "btn_highlightColor",
                                 "btn_ok", "RecoloringBtn", "checkBox_showLabel", "checkBox_showCurrentLabel",
                                 "checkBox_setColorNumber"}) {
            QWidget *control = page.findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control && control->isEnabled(), name);
        }
    }

    void opensNumbersAndColoursTheContours()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("three"));
        QVERIFY(item);
        MarkColoursWidget page;
        page.resize(1100, 520);
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(page.isVisible());
        // wait() is satisfied by a signal that arrives while it runs, not by an earlier one, so
        // the colouring must still be pending when openOn returns.
        QVERIFY(coloured.wait(20000));

        QCOMPARE(rows(page), (QStringList{"轮廓1@0", "轮廓2@1", "轮廓3@2"}));
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 0}, {1, 1}, {2, 2}}));
        QCOMPARE(fillOf(page, 1), QColor(0, 200, 0));
        QVERIFY(!page.progressDialog()->isVisible());
        // Positions relative to the image centre in millimetres: the red
        // square's box is (20, 20)-(60, 60) give or take the tracing's edge.
        const QPointF red = page.contourPositions().value(0);
        // The expected centre is (-1.2, -0.4): (40 - 100) / 50 and (40 - 60) / 50, at 50 pixels
        // per millimetre. The tolerance of 0.05 mm is 2.5 pixels.
        QVERIFY2(std::abs(red.x() - (40 - 100) / 50.0) < 0.05 && std::abs(red.y() - (40 - 60) / 50.0) < 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(red.x()).arg(red.y())));
        // Labels show display numbers inside their contours.
        for (int i = 0; i < 3; ++i) {
            const ContourRecord &r = page.contourRecords().at(i);
            QCOMPARE(r.labelItem->toPlainText(), QString::number(i + 1));
            QVERIFY(page.contourPaths().at(i).contains(r.labelItem->sceneBoundingRect().center()));
        }
        // The original view holds the bare picture; contours and labels must not be added to its
        // scene.
        QCOMPARE(page.originalScene()->items().size(), 1);
        QVERIFY(qgraphicsitem_cast<QGraphicsPixmapItem *>(page.originalScene()->items().first()));

        const QImage shot = page.grab().toImage();
        shot.save(QStringLiteral(TEST_SHOT_DIR "/colourcontours-page.png"));
        keepPicture(&page, QStringLiteral("colourcontours-page"));
        // The right view shows the contours filled in their entries' colours.
        QWidget *right = page.findChild<QWidget *>(QStringLiteral("selectedGraphicsView"));
        const QImage view = right->grab().toImage();
        // Every second pixel in both directions is sampled, so 50 hits stand for about 200 pixels.
        // The colour must match exactly, so blended edge pixels do not count.
        int greenish = 0;
        for (int y = 0; y < view.height(); y += 2)
            for (int x = 0; x < view.width(); x += 2)
                greenish += QColor(view.pixel(x, y)) == QColor(0, 200, 0);
        QVERIFY(greenish > 50);
    }

    void savedIndexesAreRestoredWithoutColouring()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("saved"));
        QVERIFY(item);
        QCOMPARE(c.facade->getCIMGContours(item, true).size(), 3);
        // One value per contour: -2 marks it deleted, 5 is a library key, and -1 leaves it without
        // a colour, as the checks below show.
        c.facade->setCIMGParam(item, {-2, 5, -1});
        MarkColoursWidget page;
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(!page.progressDialog()->isVisible());

        // The shown numbers close up after the deleted contour while the stored indexes stay:
        // contour 1 is now shown as 1, contour 2 as 2.
        QCOMPARE(rows(page), (QStringList{"轮廓1@1", "轮廓2@2"}));
        const ContourRecord &gone = page.contourRecords().at(0);
        QVERIFY(gone.deleted);
        QCOMPARE(gone.labelItem->toPlainText(), QStringLiteral("0"));
        // A deleted contour keeps its record, label and path, but the items belong to no scene, so
        // nothing of it is drawn.
        QVERIFY(!gone.labelItem->scene());
        QVERIFY(!gone.pathItem->scene());
        QCOMPARE(page.contourRecords().at(1).labelItem->toPlainText(), QStringLiteral("1"));
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, -2}, {1, 5}, {2, -1}}));
        QCOMPARE(fillOf(page, 1), QColor(150, 0, 150));
        QVERIFY(!fillOf(page, 2).isValid());
        // Lets queued calls run first, so a colouring that was merely delayed would be counted
        // too.
        QCoreApplication::processEvents();
        QCOMPARE(coloured.count(), 0);
    }

    void surplusSavedValuesLandPastTheLastItem()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("surplus"));
        QVERIFY(item);
        QCOMPARE(c.facade->getCIMGContours(item, true).size(), 3);
        c.facade->setCIMGParam(item, {0, 1, 2, 5, 1});
        MarkColoursWidget page;
        QVERIFY(openOn(page, c, item));
        // With three contours, the surplus values 5 and 1 share key 3, one past the last contour,
        // and the later value 1 is what remains.
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 1}}));
    }

    void reopeningDropsContoursAndKeepsSettings()
    {
        Canvas c;
        QGraphicsItem *first = c.addPicture(threeSquares(), QStringLiteral("first"));
        QGraphicsItem *second = c.addPicture(picture({{QRect(60, 30, 50, 50), QColor(0, 0, 220)}}), QStringLiteral("second"));
        QVERIFY(first && second);
        MarkColoursWidget page;
        page.setBlendingDegree(6.5);
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, first));
        QVERIFY(coloured.wait(20000));
        QCOMPARE(contourList(page)->count(), 3);

        // startOn returns without waiting for the tracing, which lets the next lines see the page
        // between the two pictures. With openOn the emptied state would already be over.
        startOn(page, c, second);
        // The old contours are gone at once, before the new ones come.
        QCOMPARE(contourList(page)->count(), 0);
        QVERIFY(page.contourRecords().isEmpty());
        QVERIFY(page.contourColourIndex().isEmpty());
        QVERIFY(coloured.wait(20000));
        QCOMPARE(rows(page), QStringList{"轮廓1@0"});
        // The single blue square matches library entry 2. Nothing of the first picture's three
        // assignments may be left in the map.
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 2}}));
        QCOMPARE(page.blendingDegree(), 6.5);
        QCOMPARE(page.colourParams().size(), 4);
    }

    void nullImageKeepsTheOldContent()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("null"));
        MarkColoursWidget page;
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(coloured.wait(20000));
        // Supplies the reply to the message box in advance, so the call below does not wait for an
        // operator, and records what was asked.
        Prompt::Answers answers({int(QMessageBox::Ok)});
        page.showOriginalImage(QImage());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
        QCOMPARE(answers.requests().first().text, QStringLiteral("图像为空，无法显示"));
        QCOMPARE(contourList(page)->count(), 3);
        QCOMPARE(page.originalScene()->items().size(), 1);
    }

    void silentRegenerationShowsNothingAndReturnsWhenDone()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("silent"));
        QVERIFY(item);
        // With nothing selected, the item reaches the page just through the calls below.
        c.view->scene()->clearSelection();
        MarkColoursWidget page;
        QSignalSpy finished(&page, &MarkColoursWidget::silentRegenerationFinished);
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        // The marking road reaches the page by name through the registry.
        QVERIFY(QMetaObject::invokeMethod(&page, "setCurrentImageItem", Q_ARG(QGraphicsItem *, item)));
        QVERIFY(QMetaObject::invokeMethod(&page, "regenerateContoursSilently", Q_ARG(QGraphicsItem *, item)));
        // The count is checked without waiting: the call must not return before the regeneration
        // is done and its signal sent.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(contourList(page)->count(), 3);
        QVERIFY(!page.isVisible());
        QVERIFY(!page.progressDialog()->isVisible());
        QVERIFY(!page.isExtracting());
        QCOMPARE(coloured.count(), 0);
        // Filled with the picture item beforehand, so a call that returned nothing would show up:
        // the list would still hold one object, the item itself.
        QList<QGraphicsItem *> objects{item};
        QVERIFY(QMetaObject::invokeMethod(&page, "getColourObjects", Q_RETURN_ARG(QList<QGraphicsItem *>, objects),
                                          Q_ARG(QGraphicsItem *, item)));
        // One object per contour, none of them on the canvas.
        QCOMPARE(objects.size(), 3);
        for (QGraphicsItem *object : std::as_const(objects))
            QVERIFY(object != item && !object->scene());
        // A null item does nothing.
        page.regenerateContoursSilently(nullptr);
        // Still one: for a null item no finished signal is sent, so a caller must not wait for it.
        QCOMPARE(finished.count(), 1);
    }

    // The marking road waits for a silent regeneration, the window does
    // not: the tracing runs behind a progress box whose Cancel ends it, with
    // nothing made and the earlier objects still listed.
    void silentRegenerationCanBeCancelled()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("cancelled"));
        QVERIFY(item);
        Gate gate;
        gate.openOnCancel = true;
        GatedPage page(&gate);
        page.setCurrentImageItem(item);
        // One permit lets the first tracing through, which makes the three earlier objects. None
        // is left for the second tracing, so it waits at the gate until the cancel opens it.
        gate.open.release();
        QVERIFY(page.regenerateContoursSilently(item));
        const QList<QGraphicsItem *> earlier = page.getColourObjects(item);
        QCOMPARE(earlier.size(), 3);

        // Made after the first regeneration, so the count below belongs to the cancelled one
        // alone.
        QSignalSpy finished(&page, &MarkColoursWidget::silentRegenerationFinished);
        // Ticks of the user-interface thread while the tracing waits at the
        // gate; the box's Cancel is clicked as the operator would.
        int ticks = 0;
        bool boxSeen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &page, [&] {
            ++ticks;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *found = qobject_cast<QProgressDialog *>(w);
                if (!found || !found->isVisible() || boxSeen)
                    continue;
                // Set before the click, so later ticks pass over the box and Cancel is pressed
                // once.
                boxSeen = true;
                QCOMPARE(found->windowTitle(), QStringLiteral("彩色图像"));
                QCOMPARE(found->labelText(), QStringLiteral("正在提取彩色图像轮廓…"));
                QTest::mouseClick(found->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        watch.start(20);
        // Blocks this test until the cancel, yet the timer above must fire meanwhile, so the call
        // has to keep the event loop running. It returns false because nothing was made.
        QVERIFY(!page.regenerateContoursSilently(item));
        watch.stop();
        QVERIFY(boxSeen);
        QVERIFY(ticks > 1);
        QCOMPARE(gate.cancelledOnOpening.load(), 1);
        // The finished signal is sent after a cancel as well; success is told by the return value,
        // not by the signal.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!page.isExtracting());
        // Compares the pointers, so the earlier objects must be the same ones, not equal
        // replacements.
        QCOMPARE(page.getColourObjects(item), earlier);
    }

    void closingWaitsForTheExtraction()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("closing"));
        Gate gate;
        {
            // The inner block destroys the page before the last check, while the gate lives on to
            // be read.
            GatedPage page(&gate);
            startOn(page, c, item);
            // Waits until the worker stands at the gate. Without this the close could come before
            // the tracing has begun, and the result would depend on timing.
            QVERIFY(gate.entered.tryAcquire(1, 10000));
            {
                Prompt::Answers answers({int(QMessageBox::Ok)});
                QVERIFY(!page.close());
                QCOMPARE(answers.requests().size(), 1);
                QCOMPARE(answers.requests().first().text, QStringLiteral("正在提取轮廓，请等待完成后再关闭窗口!"));
            }
            QVERIFY(page.isVisible());
            gate.open.release();
            // The worker's result is handled on this thread, so the event loop must turn; a plain
            // sleep would never see the extraction end.
            QTRY_VERIFY_WITH_TIMEOUT(!page.isExtracting(), 20000);
            QCOMPARE(contourList(page)->count(), 3);

            // With no tracing under way the page closes without a prompt, and takes its thread and
            // worker with it.
            QVERIFY(page.close());
            QVERIFY(!page.hasContourThread());
            QCOMPARE(gate.workersAlive.load(), 0);

            // The next opening makes a new thread and worker.
            gate.open.release();
            // The permit had to be given beforehand, because openOn returns after the tracing and
            // nobody could open the gate while it waits.
            QVERIFY(openOn(page, c, item));
            QVERIFY(page.hasContourThread());
            QCOMPARE(gate.workersAlive.load(), 1);
            // A second child here would be the thread of the first opening, left behind by the
            // close.
            QCOMPARE(page.findChildren<QThread *>().size(), 1);
        }
        // This time the page was destroyed without being closed first, so its destructor must end
        // the worker too.
        QCOMPARE(gate.workersAlive.load(), 0);
    }

    // The program ends while a picture is traced: the canvas and its items
    // may go before the page or after it. The page cancels the tracing and
    // waits for its worker, which reaches for nothing of either.
    void endingTheProgramDuringExtraction_data()
    {
        QTest::addColumn<bool>("canvasFirst");
        QTest::newRow("page first") << false;
        QTest::newRow("canvas first") << true;
    }
    void endingTheProgramDuringExtraction()
    {
        QFETCH(bool, canvasFirst);
        // Held by pointer so that the two rows can destroy canvas and page in either order.
        auto c = std::make_unique<Canvas>();
        QGraphicsItem *item = c->addPicture(threeSquares(), QStringLiteral("ending"));
        QVERIFY(item);
        Gate gate;
        // Nobody releases a permit in this test. The gate opens when the page cancels; otherwise
        // the worker would stay blocked while the page waits for it.
        gate.openOnCancel = true;
        auto page = std::make_unique<GatedPage>(&gate);
        startOn(*page, *c, item);
        QVERIFY(gate.entered.tryAcquire(1, 10000));
        QVERIFY(page->isExtracting());
        // A QPointer turns null when its object is destroyed, so it can show after the page is
        // gone whether the thread went too.
        QPointer<QThread> thread = page->findChild<QThread *>();
        QVERIFY(thread);

        if (canvasFirst)
            c.reset();
        page.reset();
        // Waited for, not left behind: the worker saw the cancel and is gone
        // with its thread.
        QCOMPARE(gate.cancelledOnOpening.load(), 1);
        QCOMPARE(gate.workersAlive.load(), 0);
        QVERIFY(thread.isNull());
        // Destroys the canvas in the page-first row, after the page; in the other row it is
        // already empty and this does nothing.
        c.reset();
    }

    // The colour image is deleted while its picture is traced: the answer
    // finds it gone and the page shows nothing of it, reads nothing of it
    // and can be closed.
    void imageDeletedDuringExtraction()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("deleted"));
        QGraphicsItem *other = c.addPicture(threeSquares(), QStringLiteral("other"));
        QVERIFY(item && other);
        Gate gate;
        GatedPage page(&gate);
        startOn(page, c, item);
        QVERIFY(gate.entered.tryAcquire(1, 10000));
        delete item;
        // The permit comes after the delete, so the result surely arrives when the item no longer
        // exists.
        gate.open.release();
        QTRY_VERIFY_WITH_TIMEOUT(!page.isExtracting(), 20000);
        QCOMPARE(contourList(page)->count(), 0);
        QVERIFY(page.contourRecords().isEmpty());
        // The progress box may hide a little after the extraction ends, hence the retry.
        QTRY_VERIFY(!page.progressDialog()->isVisible());
        QVERIFY(page.close());
        QVERIFY(!page.hasContourThread());

        // The page still serves the next image.
        gate.open.release();
        // The earlier close removed the thread, so this opening also needs a new one. Three
        // contours show that the deleted item left nothing in the way.
        QVERIFY(openOn(page, c, other));
        QCOMPARE(contourList(page)->count(), 3);
    }

    // A worker that ignores the quit request is left to finish; its result
    // changes nothing and it frees itself.
    void stuckWorkerIsLeftToFinish()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("stuck"));
        Gate gate;
        GatedPage page(&gate);
        startOn(page, c, item);
        QVERIFY(gate.entered.tryAcquire(1, 10000));
        QPointer<QThread> thread = page.findChild<QThread *>();
        QVERIFY(thread);

        // The worker is still held at the gate here, so this must give up waiting and return
        // instead of blocking until the tracing ends.
        page.releaseContourThread();
        QVERIFY(!page.hasContourThread());
        QVERIFY(!page.isExtracting());
        QVERIFY(thread);
        QVERIFY(thread->isRunning());
        // Qt aborts the program when a running QThread is destroyed. As a child it would go with
        // the page, so it has to be detached and free itself later.
        QCOMPARE(thread->parent(), nullptr);

        gate.open.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 20000);
        QTRY_COMPARE(gate.workersAlive.load(), 0);
        // Delivers a result that may still be queued from the abandoned worker, so the empty list
        // shows that it was ignored, not merely late.
        QCoreApplication::processEvents();
        QCOMPARE(contourList(page)->count(), 0);
        QVERIFY(page.contourRecords().isEmpty());
    }
};

VELTRANE_TEST(tst_MarkColoursWidget)
#include "tst_MarkColoursWidget.moc"
