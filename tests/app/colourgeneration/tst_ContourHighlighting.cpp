/*
 * Checks how contours and their number labels look: the highlight and its settings, the label
 * colour, focus mode, the label modes, label size and place, and the colour dialog. A row chosen
 * in the combo box makes a contour current; the tests then read pen, stacking, colour and
 * visibility from the path and label items in the page's records. Prompts are answered in advance,
 * except in the one test that lets the real dialog open. The last test compares pixels grabbed
 * from the view, since item properties alone do not prove what is drawn on top.
 */
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ContourAppearance.h"
#include "MarkColours/ContourLabelRules.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QTimer>

#include "GenerationFixture.h"
#include "TestRegistry.h"

using namespace GenerationTest;

namespace {

// Gives one flag per record, deleted ones included, so a position in the list is a contour index
// and not a row.
QList<bool> labelsShown(const MarkColoursWidget &page)
{
    QList<bool> shown;
    for (const ContourRecord &r : page.contourRecords())
        shown << r.labelItem->isVisible();
    return shown;
}

// Comparing the whole list catches an outline that is wrongly shown as well as one that is wrongly
// hidden.
QList<bool> pathsShown(const MarkColoursWidget &page)
{
    QList<bool> shown;
    for (const ContourRecord &r : page.contourRecords())
        shown << r.pathItem->isVisible();
    return shown;
}

// The caller passes the stacking value because it depends on history: a contour that lost the
// highlight sits at FormerHighlightZ, one not yet selected at CreatedZ. A failed QCOMPARE leaves
// only this helper; the failure is recorded, but the calling test runs on.
void checkPlain(const MarkColoursWidget &page, int contour, double z)
{
    const QPen pen = pathOf(page, contour)->pen();
    QCOMPARE(pen.color(), QColor(Qt::gray));
    QCOMPARE(pen.widthF(), 1.5);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(pathOf(page, contour)->zValue(), z);
    QCOMPARE(labelOf(page, contour)->defaultTextColor(), page.labelColor());
    QCOMPARE(labelOf(page, contour)->zValue(), ContourAppearance::LabelZ);
}

// Takes the expected colour and width from the page, so it also holds after a test has changed
// these settings.
void checkHighlighted(const MarkColoursWidget &page, int contour)
{
    const QPen pen = pathOf(page, contour)->pen();
    QCOMPARE(pen.color(), page.highlightColor());
    QCOMPARE(pen.widthF(), page.highlightWidth());
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pathOf(page, contour)->zValue(), ContourAppearance::HighlightZ);
    QCOMPARE(labelOf(page, contour)->defaultTextColor(), page.highlightColor());
    QCOMPARE(page.currentHighlightIndex(), contour);
}

} // namespace

class tst_ContourHighlighting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareTestCase(); }
    void init() { writeFilledLibrary(); }

    void highlightMovesFromRowToRow()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        contourList(page)->setCurrentIndex(0);
        checkHighlighted(page, 0);
        contourList(page)->setCurrentIndex(2);
        checkHighlighted(page, 2);
        // Contour 0 has been highlighted and contour 1 has not, so they look alike but differ in
        // stacking.
        checkPlain(page, 0, ContourAppearance::FormerHighlightZ);
        checkPlain(page, 1, ContourAppearance::CreatedZ);
        // The fill keeps showing the entry.
        QCOMPARE(fillOf(page, 2), QColor(0, 0, 220));

        // A new width and colour reach the highlighted contour alone.
        child<QDoubleSpinBox>(page, "doubleSpinBox_highlightWidth")->setValue(3.2);
        QCOMPARE(pathOf(page, 2)->pen().widthF(), 3.2);
        {
            Prompt::Answers answers({QColor(Qt::cyan)});
            child<QPushButton>(page, "btn_highlightColor")->click();
            QCOMPARE(answers.requests().first().title, QStringLiteral("选择高亮颜色"));
            // The request carries the colour in use before the choice, here the initial red.
            QCOMPARE(answers.requests().first().text, QColor(Qt::red).name());
        }
        QCOMPARE(pathOf(page, 2)->pen().color(), QColor(Qt::cyan));
        QCOMPARE(labelOf(page, 2)->defaultTextColor(), QColor(Qt::cyan));
        checkPlain(page, 0, ContourAppearance::FormerHighlightZ);
        contourList(page)->setCurrentIndex(3);
        checkHighlighted(page, 3);
        // The width belongs to the page and not to the contour, so the next highlighted one takes
        // it over.
        QCOMPARE(pathOf(page, 3)->pen().widthF(), 3.2);
    }

    void newLabelColourSparesTheHighlightedLabel()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        contourList(page)->setCurrentIndex(1);
        {
            // An invalid colour stands for a cancelled dialog, after which the labels must stay
            // white.
            Prompt::Answers cancelled({QColor()});
            child<QPushButton>(page, "SetNumberingColorBtn")->click();
        }
        QCOMPARE(page.labelColor(), QColor(Qt::white));
        {
            Prompt::Answers answers({QColor(Qt::yellow)});
            child<QPushButton>(page, "SetNumberingColorBtn")->click();
            QCOMPARE(answers.requests().first().title, QStringLiteral("选择笔号颜色"));
            QCOMPARE(answers.requests().first().text, QColor(Qt::white).name());
        }
        QCOMPARE(page.labelColor(), QColor(Qt::yellow));
        // These are the contours without the highlight; contour 1 is checked on its own below.
        for (int i : {0, 2, 3})
            QCOMPARE(labelOf(page, i)->defaultTextColor(), QColor(Qt::yellow));
        QCOMPARE(labelOf(page, 1)->defaultTextColor(), page.highlightColor());
        // A changed entry repaints its label in the label colour, or the
        // highlight colour for the highlighted one.
        page.updateContourColor(2, 5, QColor());
        QCOMPARE(labelOf(page, 2)->defaultTextColor(), QColor(Qt::yellow));
        page.updateContourColor(1, 5, QColor());
        QCOMPARE(labelOf(page, 1)->defaultTextColor(), page.highlightColor());
    }

    void focusModeShowsTheCurrentContourAlone()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        // With contour 0 gone, row and contour differ by one: row 0 is contour 1 and row 2 is
        // contour 3.
        page.deleteContourAtIndex(0);
        // Removes the selection, so that focus mode has to pick a row by itself.
        contourList(page)->setCurrentIndex(-1);
        auto *focus = child<QCheckBox>(page, "checkBox_showOnlySelected");

        focus->setChecked(true);
        QVERIFY(page.focusMode());
        // Without a current row focus mode takes the first one, which belongs to contour 1.
        QCOMPARE(contourList(page)->currentIndex(), 0);
        checkHighlighted(page, 1);
        QCOMPARE(pathsShown(page), (QList<bool>{false, true, false, false}));
        QCOMPARE(labelsShown(page), (QList<bool>{false, true, false, false}));
        keepPicture(&page, QStringLiteral("colourgeneration-focus"));
        contourList(page)->setCurrentIndex(2);
        QCOMPARE(pathsShown(page), (QList<bool>{false, false, false, true}));
        // The label modes wait for focus mode to end: no number floats
        // where its contour is hidden.
        auto *allLabels = child<QCheckBox>(page, "checkBox_showLabel");
        // Off and on again, because setChecked only signals a real change; if the box took effect
        // now, all remaining labels would appear.
        allLabels->setChecked(false);
        allLabels->setChecked(true);
        QCOMPARE(labelsShown(page), (QList<bool>{false, false, false, true}));

        focus->setChecked(false);
        QVERIFY(!page.focusMode());
        // Leaving focus mode brings back every contour except the deleted one.
        QCOMPARE(pathsShown(page), (QList<bool>{false, true, true, true}));
        QCOMPARE(labelsShown(page), (QList<bool>{false, true, true, true}));
        // The contour chosen during focus mode stays the current one.
        checkHighlighted(page, 3);
        keepPicture(&page, QStringLiteral("colourgeneration-deleted-first"));

        // The newer form of the state signal does the same.
        page.on_checkBox_showOnlySelected_checkStateChanged(Qt::Checked);
        QCOMPARE(pathsShown(page), (QList<bool>{false, false, false, true}));
        page.on_checkBox_showOnlySelected_checkStateChanged(Qt::Unchecked);
        QCOMPARE(pathsShown(page), (QList<bool>{false, true, true, true}));
    }

    void labelModes()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        auto *all = child<QCheckBox>(page, "checkBox_showLabel");
        auto *current = child<QCheckBox>(page, "checkBox_showCurrentLabel");
        auto *colourButton = child<QPushButton>(page, "SetNumberingColorBtn");
        QVERIFY(all->isChecked());
        QVERIFY(colourButton->isVisibleTo(&page));
        QCOMPARE(labelsShown(page), (QList<bool>{true, true, true, true}));

        all->setChecked(false);
        QCOMPARE(labelsShown(page), (QList<bool>{false, false, false, false}));
        // With no label shown there is nothing to colour, so the button goes too.
        QVERIFY(!colourButton->isVisibleTo(&page));
        all->setChecked(true);

        contourList(page)->setCurrentIndex(2);
        current->setChecked(true);
        // The box for the current label takes precedence: contour 2 alone is numbered although the
        // box for all labels is still checked.
        QCOMPARE(labelsShown(page), (QList<bool>{false, false, true, false}));
        all->setChecked(false);
        QCOMPARE(labelsShown(page), (QList<bool>{false, false, true, false}));
        // One label is still visible, so its colour can still be set.
        QVERIFY(colourButton->isVisibleTo(&page));
        all->setChecked(true);
        QCOMPARE(labelsShown(page), (QList<bool>{false, false, true, false}));
        current->setChecked(false);
        // Once the box for the current label is cleared, the one for all labels decides again.
        QCOMPARE(labelsShown(page), (QList<bool>{true, true, true, true}));
    }

    // Sizes follow the visible part of the view; every label sits centred
    // on its contour moved by its offset.
    void labelSizesAndPlaces()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        auto *view = child<QGraphicsView>(page, "selectedGraphicsView");
        // Starts from the identity, so the scale is exactly one half whatever zoom the page had
        // chosen.
        view->resetTransform();
        view->scale(0.5, 0.5);
        page.updateAllLabelFontSizes();
        // Applies the size rule to the part of the scene now visible, so the expected value does
        // not depend on the size of the window.
        const int size = ContourLabelRules::pointSize(view->mapToScene(view->viewport()->rect()).boundingRect());
        QVERIFY(size >= 1);
        // Has to follow the font update, because a new font size changes a label's bounds and thus
        // where its corner must lie.
        page.updateAllLabelPositionsByForce();
        for (int i = 0; i < 4; ++i) {
            const ContourRecord &r = page.contourRecords().at(i);
            QCOMPARE(r.labelItem->font().pointSize(), size);
            QCOMPARE(r.labelItem->font().family(), QStringLiteral("Microsoft YaHei UI"));
            QVERIFY(r.labelItem->font().bold());
            const QPointF centre = r.pathItem->sceneBoundingRect().center() + r.labelOffset;
            // Compares the distance with a small tolerance, as mapping to the scene rounds in
            // floating point.
            QVERIFY2(QLineF(r.labelItem->sceneBoundingRect().center(), centre).length() < 1e-6,
                     qPrintable(QString::number(i)));
        }
    }

    // The real colour dialog, unanswered by a test, carries the page's own
    // button texts; cancelling it changes nothing.
    void realColourDialogIsDressedAndCancels()
    {
        OpenPage p(twoSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        QStringList texts;
        QString title;
        // Must be set up before the click, which does not return while the modal dialog is open;
        // the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, &page, [&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            // If another window or none is active, the title stays empty and the comparison after
            // the click fails.
            if (!dialog)
                return;
            title = dialog->windowTitle();
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
                for (QAbstractButton *button : buttons->buttons())
                    texts << button->text();
            }
            // Ends the dialog so that click() can return.
            dialog->reject();
        });
        child<QPushButton>(page, "SetNumberingColorBtn")->click();
        QCOMPARE(title, QStringLiteral("选择笔号颜色"));
        // The order of dialog buttons depends on the platform's style, so the texts are sorted
        // before comparing.
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
        QCOMPARE(page.labelColor(), QColor(Qt::white));
        QCOMPARE(labelOf(page, 1)->defaultTextColor(), QColor(Qt::white));
    }

    // On screen the highlighted contour's outline lies over its neighbours.
    void grabbedHighlightIsDrawnOnTop()
    {
        // Two squares side by side: their outlines meet at x = 60.
        OpenPage p(picture({{QRect(20, 20, 40, 60), QColor(0, 200, 0)}, {QRect(60, 20, 40, 60), QColor(0, 0, 220)}},
                           QSize(120, 100)),
                   QStringLiteral("touching"));
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Both outlines run along the shared edge. At equal z values the order of insertion would
        // decide which one shows, so it takes the raised highlight to guarantee red there.
        contourList(page)->setCurrentIndex(0);
        auto *view = child<QGraphicsView>(page, "selectedGraphicsView");
        // Lets pending repaints run before the view is grabbed.
        QCoreApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        page.grab().save(QStringLiteral(TEST_SHOT_DIR "/colourgeneration-highlight.png"));
        keepPicture(&page, QStringLiteral("colourgeneration-highlight"));

        // Down the shared edge, between the squares' top and bottom.
        int red = 0;
        int samples = 0;
        // Takes 21 samples from 30 to 70, staying clear of the corners at 20 and 80 where other
        // edges meet.
        for (double y = 30; y <= 70; y += 2) {
            // Maps the scene point through the view's current zoom to find its pixel in the
            // grabbed image.
            const QPoint at = view->mapFromScene(QPointF(60, y));
            ++samples;
            red += QColor(shot.pixel(at)) == QColor(Qt::red);
        }
        // Every sample must be red; a single pixel of the neighbour's outline on top is a failure,
        // and the message gives the count.
        QVERIFY2(red == samples, qPrintable(QStringLiteral("%1 of %2").arg(red).arg(samples)));
    }
};

VELTRANE_TEST(tst_ContourHighlighting)
#include "tst_ContourHighlighting.moc"
