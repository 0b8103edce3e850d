/*
 * Checks which tool buttons each kind of selection enables, and what becomes of an outline from
 * the dialog's preview to the object left on the canvas. Outlines are made in two ways: by calling
 * setOutLine on the bar, or through the dialog, whose OK hands the same four numbers on. Success
 * shows as one more item, which is then the selection; a refusal or a cancel must leave items and
 * selection as they were. The cases share one window and its dialog, so each sets the choices it
 * depends on and closes the dialog before it ends.
 */
#include "PositionBarFixture.h"
#include "SharedWindow.h"

#include "AppTranslation.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "TopCommonWindows/OutlineParamWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "TestRegistry.h"

#include <algorithm>

namespace {
// Collects the warnings written while it lives.
class Warnings
{
public:
    // The handler is installed while the members are still being built, and s_current is set only
    // afterwards, when m_lines can take text. A message in between finds a null pointer and is
    // dropped.
    Warnings() : m_previous(qInstallMessageHandler(&Warnings::handler)) { s_current = this; }
    ~Warnings()
    {
        // The previous handler comes back before the pointer is cleared. As s_current is shared by
        // the class, only one collector may live at a time: a second would take the messages of
        // the first and leave it with none.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    bool any() const { return !m_lines.isEmpty(); }

private:
    // Qt takes a plain function without any user data, hence the static pointer to the living
    // object. Messages are not passed on to the previous handler, so nothing is printed while the
    // collector lives.
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_current && type == QtWarningMsg)
            s_current->m_lines.append(message);
    }
    static inline Warnings *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_lines;
};

// One digit for each button in the order Fill, Array, Outline, Focus, 1 for enabled: 1101 means
// that only Outline is off. A failed comparison then shows all four states at once.
QString buttonStates(const TopPropertyBar *bar)
{
    QString s;
    for (auto b : {TopPropertyBar::Fill, TopPropertyBar::Array, TopPropertyBar::Outline, TopPropertyBar::Focus})
        s += bar->button(b)->isEnabled() ? '1' : '0';
    return s;
}
} // namespace

// The second tool bar and its outline dialog inside the real main window.
class TestTopPropertyBar : public QObject
{
    Q_OBJECT
private:
    // The cases that take the window as a new one holds it share one.
    SharedWindow<PositionBarWindow> m_shared{{"buttonsFollowTheSelection",
                                              "nothingSelectedLeavesBothBarsOff",
                                              "outlineLandsOnTheLayerOfItsSource",
                                              "cornerStyleIsTruncated",
                                              "outlineThatCannotBeBuiltAddsNothing",
                                              "scaledIconsAndUnboundedWidths",
                                              "outlineDialogPreviewsAndHandsOnItsValues",
                                              "outlineOffsetReadsTheLanguage",
                                              "cancelledOutlineLeavesTheCanvas",
                                              "inwardOffsetThatLeavesNothingIsRefused"}};

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each data row too, so the rows of one case do not build on each other's files.
    void init()
    {
        m_shared.init();
        resetPositionBarFiles();
    }
    void cleanup() { m_shared.cleanup(); }
    void cleanupTestCase() { m_shared.reset(); }

    // Walks one window through the kinds of selection in turn: nothing, a rectangle, a group, an
    // array, a QR code, text and an image. Each object is selected before the buttons are read,
    // because the bar works them out for the selection.
    void buttonsFollowTheSelection()
    {
        PositionBarWindow &w = m_shared.get();
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("0000"));
        QVERIFY(!w.topBar()->button(TopPropertyBar::Focus)->isVisible());
        QGraphicsItem *a = w.addRect(4, 4, -10);
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("1111"));
        QGraphicsItem *b = w.addRect(4, 4, 10);
        w.facade()->setSelecteds({a, b}, true);
        w.facade()->sceneItemToGroup(true);
        w.select(w.onlySelected());
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("0000"));

        QGraphicsItem *arrayed = w.addRect(4, 4, 30);
        // The parameters are a copy, so the changed column count has to be handed back to the
        // facade before it counts.
        s_arrayParam array = w.facade()->getItemArrayParam(arrayed);
        array.cols = 3;
        w.facade()->setItemArrayParam(arrayed, array);
        // Selected again so that the bar looks at the object anew; three columns are enough to
        // switch Outline off.
        w.select(arrayed);
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("1101"));

        QGraphicsItem *code = w.addQRCode();
        QVERIFY(code);
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("1101"));

        w.facade()->addTextToScene(QStringLiteral("AB"));
        QGraphicsItem *text = w.selectOnly(TextShapeId);
        QVERIFY(text);
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("1111"));
        // The same text in an SHX font cannot be outlined.
        w.facade()->getTextParam(text)->type = 0;
        w.select(text);
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("1101"));

        QTemporaryDir folder;
        QVERIFY(w.addImage(folder.path()));
        // An image turns the picture round: no Fill and no Array, but Outline and Focus.
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("0011"));
    }

    void nothingSelectedLeavesBothBarsOff()
    {
        PositionBarWindow &w = m_shared.get();
        w.addRect(4, 4);
        // Makes sure the bar was on beforehand, as the zeros below would prove nothing on a bar
        // that had never been enabled.
        QVERIFY(w.topBar()->button(TopPropertyBar::Fill)->isEnabled());
        {
            // Cleared without the facade's signal: the window's handler
            // must switch the bars off by itself.
            const QSignalBlocker quiet(w.facade());
            w.facade()->setSelected(nullptr, false);
        }
        w.window.onHidePrivateProperty();
        QCOMPARE(buttonStates(w.topBar()), QStringLiteral("0000"));
        QVERIFY(!w.positionBar()->findChild<QLineEdit *>("XpLineEdit")->isEnabled());
    }

    // One row for each source number, with the layer and the BLUE_LIGHT value that the outline
    // must carry.
    void outlineLandsOnTheLayerOfItsSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("light");
        QTest::newRow("source 2") << 2 << 258 << 1;
        QTest::newRow("source 0") << 0 << 259 << 0;
    }
    void outlineLandsOnTheLayerOfItsSource()
    {
        QFETCH(int, source);
        QFETCH(int, layer);
        QFETCH(int, light);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4, 0, 0, source);
        const int rows = w.rowCount();
        // Both values are taken inside the signal and checked after it: the outline must already
        // be the only selected object when sendOutObj is sent. The starting values null and -1
        // cannot pass for a result if the signal never comes.
        QGraphicsItem *selectedAtSignal = nullptr;
        int selectedCount = -1;
        // Gone with the case: the window outlives it.
        QObject listener;
        connect(w.topBar(), &TopPropertyBar::sendOutObj, &listener, [&] {
            selectedAtSignal = w.onlySelected();
            selectedCount = w.window.canvasView()->scene()->selectedItems().size();
        });
        w.topBar()->setOutLine({1.0, 0.0, 1.0, 0.0});
        QVERIFY(selectedAtSignal && selectedAtSignal != item);
        QCOMPARE(selectedCount, 1);
        QCOMPARE(w.record(selectedAtSignal).layer.toInt(), layer);
        QCOMPARE(w.facade()->getBaseParam(selectedAtSignal).BLUE_LIGHT, light);
        // The first number is the offset: 1 mm on both sides makes 12 of the width of 10.
        QCOMPARE(w.record(selectedAtSignal).width, 12.0);
        QCOMPARE(w.rowCount(), rows + 1);
    }

    // The corner style travels as a double but selects a kind, so 1.9 must count as 1 and not as
    // 2. That 0.0 gives other polygons shows that the number has an effect at all.
    void cornerStyleIsTruncated()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        const auto outlineWith = [&](double corner) {
            // Each outline becomes the selection, so the rectangle is selected again; otherwise
            // the next outline would be drawn round the last one.
            w.select(item);
            w.topBar()->setOutLine({2.0, corner, 1.0, 0.0});
            return w.facade()->getItemPolygons(w.onlySelected());
        };
        const auto rounded = outlineWith(1.0);
        QCOMPARE(outlineWith(1.9), rounded);
        QVERIFY(outlineWith(0.0) != rounded);
    }

    // A bare line stands for a shape without an outline. The refusal has to be complete, with no
    // signal, item, list row or undo step, and the line still selected; the only trace is a
    // warning.
    void outlineThatCannotBeBuiltAddsNothing()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *line = w.addLine();
        const int items = w.sceneItemCount();
        const int rows = w.rowCount();
        const int steps = w.undoStack()->count();
        QSignalSpy added(w.topBar(), &TopPropertyBar::sendOutObj);
        // Created just before the call, so a warning from setting up the case cannot satisfy the
        // check at the end.
        Warnings warnings;
        w.topBar()->setOutLine({1.0, 0.0, 1.0, 0.0});
        QCOMPARE(added.count(), 0);
        QCOMPARE(w.sceneItemCount(), items);
        QCOMPARE(w.rowCount(), rows);
        QCOMPARE(w.undoStack()->count(), steps);
        QCOMPARE(w.onlySelected(), line);
        QVERIFY(warnings.any());
    }

    void scaledIconsAndUnboundedWidths()
    {
        PositionBarWindow &w = m_shared.get();
        QToolButton *fill = w.topBar()->button(TopPropertyBar::Fill);
        // QWIDGETSIZE_MAX is Qt's value for no limit. It is checked again after scaling, which
        // must not pin the button to a fixed width.
        QCOMPARE(fill->maximumWidth(), QWIDGETSIZE_MAX);
        w.topBar()->applyScale(1.25);
        // 50 x 30 is 40 x 24 times 1.25.
        QCOMPARE(w.topBar()->iconSize(), QSize(50, 30));
        QCOMPARE(fill->maximumWidth(), QWIDGETSIZE_MAX);
        // The window is shared, so the scale goes back to 1.
        w.topBar()->applyScale(1.0);
    }

    void outlineDialogPreviewsAndHandsOnItsValues()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        // Counted before the dialog opens, so the preview is not part of the number.
        const int items = w.sceneItemCount();
        OutlineParamWidget *dialog = w.topBar()->outlineWidget();
        w.topBar()->button(TopPropertyBar::Outline)->click();
        QVERIFY(dialog->isVisible());
        keepPicture(dialog, QStringLiteral("outline-dialog.png"));
        keepPicture(w.positionBar(), QStringLiteral("position-bar.png"));
        QGraphicsItem *preview = dialog->previewItem();
        QVERIFY(preview);
        // The preview is a real item in the canvas scene, which is why it has to be gone again
        // before items are counted.
        QCOMPARE(preview->scene(), w.window.canvasView()->scene());
        // 1 mm outward all round, square corners.
        QCOMPARE(w.record(preview).width, 12.0);
        QCOMPARE(w.record(preview).height, 6.0);
        auto *border = dialog->findChild<QLineEdit *>("OffsetLineEdit");
        // The second offset belongs to the double outlines: its field opens with one of them and
        // closes again with the plain outward direction, which is also the state that OK hands on
        // below.
        QVERIFY(!border->isEnabled());
        dialog->findChild<QRadioButton *>("ExternalDoubleRB_2")->click();
        QVERIFY(border->isEnabled());
        dialog->findChild<QRadioButton *>("TurnOutRB")->click();
        QVERIFY(!border->isEnabled());

        QSignalSpy params(dialog, &OutlineParamWidget::sendOutLineParam);
        dialog->findChild<QPushButton *>("OKBtn")->click();
        QCOMPARE(params.count(), 1);
        // The order is the one setOutLine takes: the offset first, then the corner style.
        QCOMPARE(params.first().first().value<QList<double>>(), (QList<double>{1.0, 0.0, 1.0, 0.0}));
        QVERIFY(!dialog->isVisible());
        // With the preview gone, the one extra item counted below can only be the lasting outline.
        QVERIFY(!dialog->previewItem());
        // The lasting outline took the preview's place.
        QCOMPARE(w.sceneItemCount(), items + 1);
        QVERIFY(w.onlySelected() != item);
    }

    // The offset typed in the program's language reaches the preview as
    // typed: French "2,5" is two and a half, no key dropped on the way.
    void outlineOffsetReadsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Chinese") << 0 << "2.5";
        QTest::newRow("French comma") << 4 << "2,5";
        QTest::newRow("German comma") << 6 << "2,5";
    }
    // Here the language changes while the window and the dialog already exist, so the field has to
    // read the locale at the time of typing and not the one it was built with.
    void outlineOffsetReadsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        QVERIFY(item);
        OutlineParamWidget *dialog = w.topBar()->outlineWidget();
        w.topBar()->button(TopPropertyBar::Outline)->click();
        auto *offset = dialog->findChild<NumberField *>("IOBorderLineEdit");
        QVERIFY(offset);
        applyLanguageLocale(language);
        offset->setFocus();
        offset->selectAll();
        QTest::keyClicks(offset, typed);
        // Checked before Return, while the text is still just what the keys left: a comma refused
        // by the field would show up as 25.
        QCOMPARE(offset->text(), typed);
        // Return commits the offset but must not act as OK, since the preview is still looked at
        // below.
        QTest::keyClick(offset, Qt::Key_Return);
        // Goes back before the checks that follow, as a failed one leaves the function at once and
        // would leave the language behind.
        applyLanguageLocale(0);
        QCOMPARE(offset->value(), 2.5);
        QVERIFY(dialog->previewItem());
        // 10 mm and 2.5 mm on both sides make 15. Had the comma been lost, 25 mm would have made
        // 60.
        QCOMPARE(w.record(dialog->previewItem()).width, 15.0);
        dialog->findChild<QPushButton *>("CancelBtn")->click();
    }

    // An inward offset that leaves nothing of the shape adds nothing: OK
    // says why, naming the field and the offset, and the dialog stays open
    // on its values; one that leaves some of it adds the shrunk outline.
    // Each corner kind, inward and inner double, on a 10 x 4 mm rectangle.
    void inwardOffsetThatLeavesNothingIsRefused_data()
    {
        // The height of 4 decides: 5 mm from both sides leaves nothing, whereas 1 mm leaves 8 x 2.
        // The loops give twelve rows and the last one adds the limit, where 4 less twice 2 is
        // exactly 0.
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("added");
        for (const char *corner : {"AngleSquareRB", "RoundedAngleRB", "RightAngleRB"}) {
            for (const char *direction : {"TurnInRB", "InnerDoubleRB"}) {
                QTest::addRow("%s %s 5 mm", corner, direction) << corner << direction << "5" << false;
                QTest::addRow("%s %s 1 mm", corner, direction) << corner << direction << "1" << true;
            }
        }
        // Square corners shrink each side by the offset: 2 mm leaves a line
        // of no height.
        QTest::newRow("square corners in 2 mm") << "AngleSquareRB" << "TurnInRB" << "2" << false;
    }
    void inwardOffsetThatLeavesNothingIsRefused()
    {
        QFETCH(QString, corner);
        QFETCH(QString, direction);
        QFETCH(QString, offset);
        QFETCH(bool, added);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        const int items = w.sceneItemCount();
        OutlineParamWidget *dialog = w.topBar()->outlineWidget();
        w.topBar()->button(TopPropertyBar::Outline)->click();
        QVERIFY(dialog->isVisible());
        // Corner and direction are both clicked in each row, because the dialog is shared and may
        // still hold the choices of the row before.
        dialog->findChild<QRadioButton *>(corner)->click();
        dialog->findChild<QRadioButton *>(direction)->click();
        auto *field = dialog->findChild<NumberField *>("IOBorderLineEdit");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, offset);
        QTest::keyClick(field, Qt::Key_Return);
        // The field itself accepts the offset even when it is too large for the shape. The refusal
        // comes only with OK, which knows the object.
        QCOMPARE(field->value(), offset.toDouble());
        QSignalSpy params(dialog, &OutlineParamWidget::sendOutLineParam);
        // The answer is queued for each row, but a row that adds its outline must not use it: no
        // box may open there.
        Prompt::Answers boxes({QMessageBox::Ok});
        dialog->findChild<QPushButton *>("OKBtn")->click();
        if (added) {
            QCOMPARE(boxes.requests().size(), 0);
            QCOMPARE(params.count(), 1);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(w.sceneItemCount(), items + 1);
            QVERIFY(w.onlySelected() != item);
            // The rows that add an outline end here; what follows holds for the refused ones only.
            return;
        }
        QCOMPARE(boxes.requests().size(), 1);
        const QString said = boxes.requests().first().text;
        // The caption is taken from the field's own rule, so a renamed field does not break the
        // check. The offset must appear as typed with its unit, and the Chinese words say that
        // nothing is left.
        QVERIFY2(said.contains(field->rule().caption) && said.contains(offset + QStringLiteral(" mm"))
                     && said.contains(QStringLiteral("不剩")),
                 qPrintable(said));
        QCOMPARE(params.count(), 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->previewItem());
        // The refusal left the dialog open, so it is closed here before the items are counted and
        // the next row opens it again.
        dialog->findChild<QPushButton *>("CancelBtn")->click();
        QCOMPARE(w.sceneItemCount(), items);
        QCOMPARE(w.onlySelected(), item);
    }

    void cancelledOutlineLeavesTheCanvas_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("cancel") << false;
        QTest::newRow("close") << true;
    }
    void cancelledOutlineLeavesTheCanvas()
    {
        QFETCH(bool, byCloseButton);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        // Lists the top-level items, sorted by address because the scene's own order follows the
        // stacking. Equal lists then mean the very same objects, not just as many of them.
        const auto objects = [&w] {
            QList<QGraphicsItem *> top;
            for (QGraphicsItem *i : w.window.canvasView()->scene()->items())
                if (!i->parentItem())
                    top << i;
            std::sort(top.begin(), top.end());
            return top;
        };
        const QList<QGraphicsItem *> before = objects();
        OutlineParamWidget *dialog = w.topBar()->outlineWidget();
        w.topBar()->button(TopPropertyBar::Outline)->click();
        QLineEdit *offset = dialog->findChild<QLineEdit *>("IOBorderLineEdit");
        // Setting the text is not a commit, so the preview keeps the width of 12 from the 1 mm
        // offset until editingFinished is sent; 2.5 mm then makes it 15.
        offset->setText(QStringLiteral("2.5"));
        // The preview follows the offset once it is committed.
        QCOMPARE(w.record(dialog->previewItem()).width, 12.0);
        emit offset->editingFinished();
        QVERIFY(dialog->previewItem());
        QCOMPARE(w.record(dialog->previewItem()).width, 15.0);
        // Both ways out have to take the preview off the canvas, including the window's close,
        // which goes past the Cancel button.
        if (byCloseButton)
            dialog->close();
        else
            dialog->findChild<QPushButton *>("CancelBtn")->click();
        QCOMPARE(objects(), before);
        QCOMPARE(w.onlySelected(), item);
    }
};

VELTRANE_TEST(TestTopPropertyBar)
#include "tst_TopPropertyBar.moc"
