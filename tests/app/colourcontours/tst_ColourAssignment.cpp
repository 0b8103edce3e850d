/*
 * Checks which library colour the page gives to each contour of a picture, on opening, on
 * reloading the library and on recolouring. The library is rewritten before each test; a test then
 * puts a picture on a Canvas, opens the page on it and reads contourColourIndex(), a map from
 * contour number to library index. Extraction and colouring end separately: openOn waits for the
 * first only, so a test that needs the colours also waits for colouringFinished. The spy or
 * connection for that signal is made before the opening or click that may emit it, so that an
 * early finish still counts.
 */
#include "GeneralWidget/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsPathItem>
#include <QRunnable>
#include <QStandardPaths>
#include "TestWait.h"
#include <QThreadPool>

#include "PageFixture.h"
#include "TestRegistry.h"

using namespace PageTest;

namespace {

// A one-thread pool held by a first task until released, so colouring tasks
// queue behind it in the order they were started.
class PoolPlug
{
public:
    PoolPlug()
    {
        // With one thread, whatever is started later has to wait until the first task gets its
        // permit from m_open.
        pool.setMaxThreadCount(1);
        pool.start([this] { m_open.acquire(); });
    }
    ~PoolPlug()
    {
        // The release has to come first: waitForDone would otherwise block for good on the first
        // task, for example when a failed check leaves the test before its own release.
        release();
        pool.waitForDone();
    }
    void release()
    {
        // The flag lets the destructor call this again after the test has, without adding a second
        // permit.
        if (!m_released)
            m_open.release();
        m_released = true;
    }

    QThreadPool pool;

private:
    // Members are destroyed in reverse order, so this semaphore goes before the pool. The first
    // task uses it, which is why the destructor drains the pool in its body.
    QSemaphore m_open;
    bool m_released = false;
};

} // namespace

class tst_ColourAssignment : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareTestCase(); }

    // Runs before each test function, so a test that removes or renumbers the library leaves
    // nothing behind for the next.
    void init() { writeLibrary(standardLibrary()); }

    void missingFileGivesAnEmptyLibrary()
    {
        // Has to happen before the page is built, as a new page already holds the library's
        // entries.
        QFile::remove(ColourParamList::defaultPath());
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("nolib"));
        MarkColoursWidget page;
        QVERIFY(page.colourParams().isEmpty());
        MARK_PARAM mark;
        fillParam fill;
        QVERIFY(!page.getParamByIndex(0, mark, fill));
        QCOMPARE(page.matchClosestPresetColor(Qt::red).name, QStringLiteral("未知颜色"));

        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(coloured.wait(20000));
        // Colouring still finishes and lists each contour; -1 means that no entry was matched, and
        // such a contour gets no fill.
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, -1}, {1, -1}, {2, -1}}));
        QVERIFY(!fillOf(page, 0).isValid());
        // The selectors answer again after the load.
        QComboBox *entries = page.findChild<QComboBox *>(QStringLiteral("comboBox_colourNum"));
        QVERIFY(!entries->signalsBlocked());
        QVERIFY(!page.findChild<QComboBox *>(QStringLiteral("contourComboBox"))->signalsBlocked());
    }

    void getParamByIndexCopiesOrRefuses()
    {
        MarkColoursWidget page;
        MARK_PARAM mark;
        // -7 and 33 are markers: they must survive the refused lookup of index 3, which the
        // library lacks.
        mark.SPEED = -7;
        fillParam fill;
        fill.angle = 33;
        QVERIFY(!page.getParamByIndex(3, mark, fill));
        QCOMPARE(mark.SPEED, -7.0);
        QCOMPARE(fill.angle, 33.0);
        QCOMPARE(page.colourParams().size(), 4);
        // Index 5 is the fourth entry, so the lookup goes by index and not by position.
        // writeLibrary saved its speed as 100 + 5 = 105.
        QVERIFY(page.getParamByIndex(5, mark, fill));
        QCOMPARE(mark.SPEED, 105.0);
    }

    void reloadFollowsRenumberedAndRematchesRecoloured()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("reload"));
        MarkColoursWidget page;
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(coloured.wait(20000));
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 0}, {1, 1}, {2, 2}}));

        // Red moves to 7 unchanged; entry 1 turns red-brown; a new green is 3.
        writeLibrary({{7, QStringLiteral("红"), QColor(220, 0, 0)},
                      {1, QStringLiteral("绿"), QColor(160, 40, 0)},
                      {2, QStringLiteral("蓝"), QColor(0, 0, 220)},
                      {3, QStringLiteral("新绿"), QColor(0, 190, 0)}});
        page.loadParamByIndex(ColourParamList::defaultPath(), false);
        // Checked without a wait, so the new indexes must be in place when the load returns.
        // Contour 0 follows its unchanged red from 0 to 7; contour 1 loses its green, as entry 1
        // is now (160, 40, 0), and goes to the nearer (0, 190, 0) at 3; contour 2 keeps 2.
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 7}, {1, 3}, {2, 2}}));
        QCOMPARE(fillOf(page, 0), QColor(220, 0, 0));
        QCOMPARE(fillOf(page, 1), QColor(0, 190, 0));
        QVERIFY(!page.findChild<QComboBox *>(QStringLiteral("comboBox_colourNum"))->signalsBlocked());
    }

    void recolouringWithEveryContourDeletedStartsNothing()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("alldeleted"));
        QCOMPARE(c.facade->getCIMGContours(item, true).size(), 3);
        // One value for each of the three contours; -2 marks a contour as deleted, so the selector
        // below lists none.
        c.facade->setCIMGParam(item, {-2, -2, -2});
        MarkColoursWidget page;
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("contourComboBox"))->count(), 0);

        // The answer is set up before the click, because the prompt is raised and answered inside
        // it.
        Prompt::Answers answers({int(QMessageBox::Yes)});
        page.on_RecoloringBtn_clicked();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("重新自动配色"));
        QVERIFY(!page.progressDialog()->isVisible());
        // Delivers anything still queued, so a late finish would show in the count. The spy
        // predates the opening, so zero covers that as well.
        QCoreApplication::processEvents();
        QCOMPARE(coloured.count(), 0);
        QVERIFY(page.contourColourIndex().isEmpty());
    }

    void recolouringAnswersNoOrNothingToColour()
    {
        MarkColoursWidget page;
        {
            Prompt::Answers answers({int(QMessageBox::Ok)});
            page.on_RecoloringBtn_clicked();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("当前没有可重新配色的轮廓"));
        }
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("recolour"));
        QCOMPARE(c.facade->getCIMGContours(item, true).size(), 3);
        // Blue for all three is wrong for the red and green squares on purpose: 2, 2, 2 shows that
        // the saved list is in use, 0, 1, 2 that the colours were matched anew.
        c.facade->setCIMGParam(item, {2, 2, 2});
        QVERIFY(openOn(page, c, item));
        {
            Prompt::Answers answers({int(QMessageBox::No)});
            page.on_RecoloringBtn_clicked();
        }
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 2}, {1, 2}, {2, 2}}));
        // Yes colours anew from the picture, however the list was saved.
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        Prompt::Answers answers({int(QMessageBox::Yes)});
        page.on_RecoloringBtn_clicked();
        QVERIFY(coloured.wait(20000));
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 0}, {1, 1}, {2, 2}}));
        QVERIFY(!page.progressDialog()->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(coloured.count(), 1);
    }

    // With no colour in the library nothing could be matched: the operator
    // is told, and the contours keep their colours.
    void recolouringWithAnEmptyLibrarySays()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(threeSquares(), QStringLiteral("emptylibrary"));
        QCOMPARE(c.facade->getCIMGContours(item, true).size(), 3);
        c.facade->setCIMGParam(item, {2, 2, 2});
        MarkColoursWidget page;
        QVERIFY(openOn(page, c, item));
        // The page was opened with the full library; loading a path without a file empties its
        // list but must leave the contours at 2.
        page.loadParamByIndex(QDir::temp().filePath(QStringLiteral("no-such-colour-library.ini")), false);
        QVERIFY(page.colourParams().isEmpty());
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        Prompt::Answers answers({int(QMessageBox::Ok)});
        page.on_RecoloringBtn_clicked();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("颜色库为空，请先在颜色库中添加颜色"));
        QCoreApplication::processEvents();
        QCOMPARE(coloured.count(), 0);
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 2}, {1, 2}, {2, 2}}));
    }

    // The tasks of the first opening are still queued when the page opens
    // on another picture; none of their results may reach the new contour.
    void resetMidRunAppliesNoneOfItsResults()
    {
        Canvas c;
        QGraphicsItem *three = c.addPicture(threeSquares(), QStringLiteral("midrun"));
        QGraphicsItem *blue = c.addPicture(picture({{QRect(20, 20, 40, 40), QColor(0, 0, 220)}}), QStringLiteral("blue"));
        MarkColoursWidget page;
        // Released and drained before the page goes, even on a failure.
        PoolPlug plug;
        // Set before the first opening, so that its colouring tasks queue behind the plug.
        page.setColourPool(&plug.pool);
        QList<QMap<int, int>> atCompletion;
        connect(&page, &MarkColoursWidget::colouringFinished, this,
                [&] { atCompletion << page.contourColourIndex(); });
        QVERIFY(openOn(page, c, three));
        QVERIFY(openOn(page, c, blue));
        QVERIFY(page.contourColourIndex().isEmpty());
        plug.release();
        QTRY_COMPARE_WITH_TIMEOUT(atCompletion.size(), 1, 20000);
        QCoreApplication::processEvents();
        // One completion, from the second opening alone. A late result of the first would show as
        // contour 0 with red's index 0, or as a contour 1 or 2 that the blue picture lacks.
        QCOMPARE(atCompletion, (QList<QMap<int, int>>{{{0, 2}}}));
        QCOMPARE(page.contourColourIndex(), (QMap<int, int>{{0, 2}}));
    }
};

VELTRANE_TEST(tst_ColourAssignment)
#include "tst_ColourAssignment.moc"
