/*
 * Drives the fill dialog, the array dialog and the marking panel's layer box from a real main
 * window, then reads the result back through the facade. Most cases share one window to save time;
 * those that need their own build a PositionBarWindow locally. Boxes that would wait for an
 * operator are answered by Prompt::Answers, and windows that block in their own event loop are
 * handled by timers started beforehand. Marking mode, image mode and device parameters are
 * process-wide, so cases that change them hold a SwitchesGuard. Stored fills are in scene units,
 * 50 to the millimetre.
 */
#include "PositionBarFixture.h"
#include "SharedWindow.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "facade/ArrayPreviewGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSignalSpy>
#include "NumberField.h"
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "PoolHold.h"
#include "WorkPool.h"
#include "TestRegistry.h"

namespace {
// Switches kept process-wide, put back after each case.
struct SwitchesGuard
{
    // The members copy the globals when the guard is made, so it has to be declared before the
    // first change to them.
    QString mode = SystemSwitches::mode;
    int imageMode = SystemSwitches::currentImgMode;
    QVariantMap params = CommonApi::GlobaDevParam;
    // Runs on early returns too, which matters because a failed QCOMPARE or QVERIFY leaves the
    // test function at once.
    ~SwitchesGuard()
    {
        SystemSwitches::mode = mode;
        SystemSwitches::currentImgMode = imageMode;
        CommonApi::GlobaDevParam = params;
    }
};

// A fine hatch on writeManySquares' drawing, made to its end.
#define BigFillSpacing "0.005"

// The progress box on screen, whichever window it is over.
QProgressDialog *progressBox()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Hidden boxes are passed over: a progress dialog can exist as an object before it is
        // shown or after it has closed.
        if (auto *box = qobject_cast<QProgressDialog *>(top); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// A drawing of 2,500 squares of 0.3 mm, 0.5 mm apart.
bool writeManySquares(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The size in millimetres equals the view box, so one drawing unit is one millimetre.
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25mm\" height=\"25mm\" "
                      "viewBox=\"0 0 25 25\">";
    // 50 columns by 50 rows at a 0.5 mm pitch. Square 2499 starts at (24.5, 24.5) and ends at
    // 24.8, still inside the 25 mm sheet.
    for (int i = 0; i < 2500; ++i)
        text += "<path d=\"M" + QByteArray::number((i % 50) * 0.5) + ' ' + QByteArray::number((i / 50) * 0.5)
            + "h0.3v0.3h-0.3z\"/>";
    text += "</svg>";
    // A short or failed write gives false, so the case stops there and does not go on with half a
    // drawing.
    return file.write(text) == text.size();
}

// Spacing and indent are in scene units: 5 means 0.1 mm. Fields not named here keep the defaults
// of fillParam, and the hatch is switched on.
fillParam storedFill(float dist, double angle, double indent, int index)
{
    fillParam f;
    f.enableFill = true;
    f.type = 1;
    f.dist = dist;
    f.angle = angle;
    f.indent = indent;
    f.index = index;
    return f;
}
} // namespace

// The fill and array dialogs, opened from the real main window.
class TestFillAndArrayDialogs : public QObject
{
    Q_OBJECT
private:
    // The fill dialog is owned by the top bar and reused between openings, so a case that leaves
    // it open hands it on open to the next user of the window.
    static FillWidget *fill(PositionBarWindow &w) { return w.topBar()->fillWidget(); }
    template <typename T = QLineEdit>
    static T *in(QWidget *dialog, const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }

    // A value typed into a field and committed as Return commits it.
    static bool typed(NumberField *field, const QString &text)
    {
        // The text alone changes nothing in the dialog; the commit applies the rule of the field.
        // False means that it was refused, which normally brings up a prompt that the caller must
        // have an answer ready for.
        field->setText(text);
        return field->commit();
    }

    // The cases that take the window as a new one holds it share one.
    SharedWindow<PositionBarWindow> m_shared{{"menuOpensTheFillDialog",
                                              "markingModeForcesTheAngle",
                                              "expandedWidthImageLosesItsOutlineAtOnce",
                                              "refusedSpacingWritesNothing",
                                              "outlineBoxTurnsTheFillOff",
                                              "okChangesOnlyWhatTheOperatorChanged",
                                              "codeOnAnOutlineLayerMarksWithItsOwnParameters",
                                              "menuOpensTheArrayDialogAndClosingRejects",
                                              "bigArrayCellClickedMovesAndSaves",
                                              "arrayOffsetsFollowTheSelectedCells",
                                              "arrayOffsetWithoutACellIsRefused",
                                              "typedCountsReachThePreviewAtAPause",
                                              "saveTakesTheTypedCountsAndRefusesTooMany",
                                              "saveWithoutSelectionAcceptsAndWritesNothing",
                                              "guideNeedsTheController",
                                              "arrayNumbersRefusedOutOfRange"}};

private slots:
    // From here on QStandardPaths gives test locations instead of the user's own. It has to come
    // before the first window, which loads its stored settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // The shared window gets its turn first, then the settings folder is removed, so each case
        // begins without files left by the one before.
        m_shared.init();
        resetPositionBarFiles();
    }
    void cleanup() { m_shared.cleanup(); }
    // The window goes away here, before the application object is torn down.
    void cleanupTestCase() { m_shared.reset(); }

    void menuOpensTheFillDialog()
    {
        PositionBarWindow &w = m_shared.get();
        w.window.resize(1600, 900);
        QGraphicsItem *item = w.addRect(10, 4);
        // Stored as 5 units spacing, 30 degrees, 10 units indent and mode 1; the texts checked
        // below are these values in millimetres.
        w.facade()->setFillParam(item, storedFill(5, 30, 10, 1), true, 1);
        w.select(item);
        QVERIFY(w.action("FillAction")->isEnabled());
        w.action("FillAction")->trigger();
        QVERIFY(fill(w)->isVisible());
        // Other parts of the program reach the dialog by this registered name, so the bar and the
        // registry must hold the same object.
        QCOMPARE(fill(w), ObjectRegistry::find<FillWidget>(QStringLiteral("FillWidget")));
        QCOMPARE(in<QComboBox>(fill(w), "FillModeComboBox")->count(), 5);
        QCOMPARE(in(fill(w), "FillSpaceLineEdit")->text(), QStringLiteral("0.100"));
        QCOMPARE(in(fill(w), "IndentationLineEdit")->text(), QStringLiteral("0.20"));
        QCOMPARE(in(fill(w), "AngleLineEdit")->text(), QStringLiteral("30"));
        keepPicture(fill(w), QStringLiteral("fill-dialog.png"));
        keepPicture(&w.window, QStringLiteral("main-window-bars.png"));
        // OK with a typed spacing stores scene units.
        in(fill(w), "FillSpaceLineEdit")->setText(QStringLiteral("0.05"));
        in<QPushButton>(fill(w), "OKBtn")->click();
        QVERIFY(!fill(w)->isVisible());
        // The facade gives a list of fills for an object; value(0) yields a default record when
        // the list is empty, and the checks below would then fail without a crash.
        const fillParam written = w.facade()->getFillParam(item).value(0);
        // 0.05 mm x 50 = 2.5 units. The indent and mode were not touched and stay at 10 and 1.
        QCOMPARE(written.dist, 2.5f);
        QCOMPARE(written.indent, 10.0);
        QCOMPARE(written.index, 1);
        QVERIFY(written.enableFill && !written.enableOutline);
        QCOMPARE(written.speed, 1000.0);
    }

    void imageInDottedModeIsOfferedTwoFills()
    {
        // Declared before the window, so it is destroyed after it and the switches stay as the
        // case set them for as long as the window lives.
        SwitchesGuard guard;
        SystemSwitches::currentImgMode = 1;
        PositionBarWindow w;
        QTemporaryDir folder;
        QGraphicsItem *image = w.addImage(folder.path());
        QVERIFY(image);
        // Mode 2 is not in the list of two that a dotted image is offered, so the dialog falls
        // back to the first entry.
        w.facade()->setFillParam(image, storedFill(5, 0, 0, 2), true, 1);
        w.topBar()->setFill();
        auto *modes = in<QComboBox>(fill(w), "FillModeComboBox");
        QCOMPARE(modes->count(), 2);
        QCOMPARE(modes->currentIndex(), 0);
        in<QPushButton>(fill(w), "OKBtn")->click();
        // OK writes the fallback although nobody touched the box: the object cannot keep a mode
        // that it is not offered.
        QCOMPARE(w.facade()->getFillParam(image).value(0).index, 0);
    }

    void markingModeForcesTheAngle_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("m301");
        QTest::addColumn<QString>("angle");
        // The stored angle is 45 in each row. With the roller mode the bit decides between 90 and
        // 0, and the plane mode lets 45 through.
        QTest::newRow("roller, bit set") << "滚轴标刻" << 2 << "90";
        QTest::newRow("roller, bit clear") << "滚轴标刻" << 1 << "0";
        QTest::newRow("plane") << "平面标刻" << 2 << "45";
    }
    void markingModeForcesTheAngle()
    {
        QFETCH(QString, mode);
        QFETCH(int, m301);
        QFETCH(QString, angle);
        SwitchesGuard guard;
        PositionBarWindow &w = m_shared.get();
        // The window loads the stored switches; the case's mode comes after.
        SystemSwitches::mode = mode;
        // The parameter map is global and the guard puts the whole of it back, including the
        // absence of this key.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M301"), m301);
        QGraphicsItem *item = w.addRect(10, 4);
        {
            // Written without a selection change, as the marking panel does.
            const QSignalBlocker quiet(w.facade());
            w.facade()->setFillParam(item, storedFill(5, 45, 0, 0), true, 1);
        }
        // The marking panel asks for a refresh by the registered name.
        QVERIFY(QMetaObject::invokeMethod(ObjectRegistry::findObject(QStringLiteral("FillWidget")),
                                          "updateFillParam"));
        // The blocked signals kept the dialog from hearing of the new fill, so the right text here
        // shows that the call by name did the refresh.
        QCOMPARE(in(fill(w), "AngleLineEdit")->text(), angle);
    }

    void refusedSpacingWritesNothing_data()
    {
        QTest::addColumn<QString>("spacing");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
    }
    void refusedSpacingWritesNothing()
    {
        QFETCH(QString, spacing);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        w.facade()->setFillParam(item, storedFill(5, 0, 0, 0), true, 1);
        w.topBar()->setFill();
        in(fill(w), "FillSpaceLineEdit")->setText(spacing);
        // The answer has to be in place before the click, because the refusal box opens and is
        // answered inside it.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        in<QPushButton>(fill(w), "OKBtn")->click();
        // Exactly one box: a second would mean that the same mistake was reported twice.
        QCOMPARE(answers.requests().size(), 1);
        // The field's caption and range.
        QVERIFY2(answers.requests().first().text.contains(QStringLiteral("间距"))
                     && answers.requests().first().text.contains(QStringLiteral("> 0 … 1000 mm")),
                 qPrintable(answers.requests().first().text));
        // The dialog stays open on the refused text so that it can be corrected, and the object
        // keeps its 5 units.
        QVERIFY(fill(w)->isVisible());
        QCOMPARE(w.facade()->getFillParam(item).value(0).dist, 5.0f);
        // The window is shared, so the dialog is closed by hand before the next case.
        fill(w)->close();
    }

    void outlineBoxTurnsTheFillOff()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        w.facade()->setFillParam(item, storedFill(5, 0, 0, 0), true, 1);
        w.topBar()->setFill();
        auto *fillBox = in<QCheckBox>(fill(w), "EnableFillCheckBox");
        auto *outlineBox = in<QCheckBox>(fill(w), "OutLineCheckBox");
        // The two boxes exclude each other: ticking the outline clears the fill, and clearing the
        // outline ticks the fill again.
        outlineBox->setChecked(true);
        QVERIFY(!fillBox->isChecked());
        outlineBox->setChecked(false);
        QVERIFY(fillBox->isChecked());
        outlineBox->setChecked(true);
        in<QPushButton>(fill(w), "OKBtn")->click();
        // Both switches are read from the object, not from the boxes, to show that the pair
        // reached the stored record.
        const fillParam written = w.facade()->getFillParam(item).value(0);
        QVERIFY(!written.enableFill);
        QVERIFY(written.enableOutline);
        // A selection change shows the object's own choice: outline only.
        w.select(item);
        QVERIFY(!fillBox->isChecked() && outlineBox->isChecked());
    }

    // The dialog opens on the object's own fill and outline choice, and OK
    // changes only what the operator changed: a new spacing leaves the
    // switches, the exact angle and indent, the type and the custom values
    // the dialog has no control for as the object has them; a clicked box
    // changes the pair the exclusive way.
    void okChangesOnlyWhatTheOperatorChanged_data()
    {
        QTest::addColumn<bool>("ownFill");
        QTest::addColumn<bool>("ownOutline");
        QTest::addColumn<QString>("clicked"); // the box the operator clicks, if any
        QTest::addColumn<bool>("writtenFill");
        QTest::addColumn<bool>("writtenOutline");
        // The first four rows leave the boxes alone, so all four combinations must come back as
        // stored, including both on and both off, which clicking cannot produce.
        QTest::newRow("outline only") << false << true << QString() << false << true;
        QTest::newRow("hatch only") << true << false << QString() << true << false;
        QTest::newRow("hatch and outline") << true << true << QString() << true << true;
        QTest::newRow("neither") << false << false << QString() << false << false;
        // Ticking the fill clears the outline, so false and true turn into true and false.
        QTest::newRow("outline only, fill clicked") << false << true << "EnableFillCheckBox" << true << false;
        // A click on a ticked outline box clears it and leaves the fill on. From both on, this
        // gives the hatch alone.
        QTest::newRow("hatch and outline, outline clicked") << true << true << "OutLineCheckBox" << true << false;
        QTest::newRow("neither, outline clicked") << false << false << "OutLineCheckBox" << false << true;
    }
    void okChangesOnlyWhatTheOperatorChanged()
    {
        QFETCH(bool, ownFill);
        QFETCH(bool, ownOutline);
        QFETCH(QString, clicked);
        QFETCH(bool, writtenFill);
        QFETCH(bool, writtenOutline);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        // A value the edit shows rounded: 12.345 units of indent show as
        // 0.25 mm. The angle is whole, as the hatch turns by whole degrees
        // and the dialog names any other held angle before it writes.
        fillParam own = storedFill(5, 33, 12.345, 2);
        // The switches are set directly on the record, which allows pairs that the exclusive boxes
        // would not let an operator make.
        own.enableFill = ownFill;
        own.enableOutline = ownOutline;
        // storedFill sets type 1; a 0 here would reveal a dialog that writes a type of its own.
        own.type = 0;
        own.useCustom = true;
        own.speed = 1234;
        own.power = 55;
        own.fillLayer = QStringLiteral("3");
        w.facade()->setFillParam(item, own, true, 1);
        // The selection is announced again after the fill was stored, so the dialog opens on this
        // record and not on the one from addRect.
        w.select(item);
        w.action("FillAction")->trigger();
        QVERIFY(fill(w)->isVisible());
        auto *fillBox = in<QCheckBox>(fill(w), "EnableFillCheckBox");
        auto *outlineBox = in<QCheckBox>(fill(w), "OutLineCheckBox");
        QCOMPARE(fillBox->isChecked(), ownFill);
        QCOMPARE(outlineBox->isChecked(), ownOutline);
        // Pictures are kept of the untouched openings alone; spaces in the row name become hyphens
        // for the file name.
        if (clicked.isEmpty())
            keepPicture(fill(w),
                        QStringLiteral("fill-dialog-%1.png")
                            .arg(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-')));

        // Space toggles the box through its own key handling, so the reactions to an operator's
        // click run as well, which setChecked might not trigger.
        if (!clicked.isEmpty())
            QTest::keyClick(in<QCheckBox>(fill(w), qPrintable(clicked)), Qt::Key_Space);
        QLineEdit *spacing = in(fill(w), "FillSpaceLineEdit");
        spacing->setFocus();
        // Select all first, so the typed digits replace the shown text and are not added to it.
        QTest::keyClick(spacing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spacing, QStringLiteral("0.2"));
        QCOMPARE(spacing->text(), QStringLiteral("0.2"));
        QTest::mouseClick(in<QPushButton>(fill(w), "OKBtn"), Qt::LeftButton);
        QVERIFY(!fill(w)->isVisible());

        const fillParam written = w.facade()->getFillParam(item).value(0);
        // 0.2 mm x 50 = 10 units, the one value the operator typed.
        QCOMPARE(written.dist, 10.0f);
        QCOMPARE(written.enableFill, writtenFill);
        QCOMPARE(written.enableOutline, writtenOutline);
        QCOMPARE(written.angle, own.angle);
        // The edit showed 0.25, which would read back as 12.5. Getting 12.345 shows that the
        // untouched text was not parsed.
        QCOMPARE(written.indent, own.indent);
        QCOMPARE(written.index, own.index);
        QCOMPARE(written.type, own.type);
        QCOMPARE(written.useCustom, own.useCustom);
        QCOMPARE(written.speed, own.speed);
        QCOMPARE(written.power, own.power);
        QCOMPARE(written.fillLayer, own.fillLayer);
        // What the object marks follows: its outline switch, and a hatch only
        // where the fill is on.
        QCOMPARE(w.record(item).fill.enableOutline, writtenOutline);
        // The list of hatch points must be empty exactly when the fill is off, so one comparison
        // covers both directions.
        QCOMPARE(w.facade()->getItemFillPoints(item).isEmpty(), !writtenFill);
    }

    void codeOnAnOutlineLayerMarksWithItsOwnParameters_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("useLayer");
        // Layer 258 belongs to outlines and has no parameters to lend, so OK turns the layer's
        // parameters off; layer 3 turns them on.
        QTest::newRow("layer 258") << 258 << false;
        QTest::newRow("layer 3") << 3 << true;
    }
    void codeOnAnOutlineLayerMarksWithItsOwnParameters()
    {
        QFETCH(int, layer);
        QFETCH(bool, useLayer);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *code = w.addQRCode();
        QVERIFY(code);
        QCOMPARE(w.record(code).id, int(QRCodeShapeId));
        w.facade()->setIndexLayer(code, layer);
        // The flag starts as the opposite of what is expected, so the check passes only when OK
        // really sets it.
        w.facade()->setUseLayer(code, !useLayer);
        w.topBar()->setFill();
        in<QPushButton>(fill(w), "OKBtn")->click();
        QCOMPARE(w.record(code).useLayer, useLayer);
        // OK decides whose parameters count but must leave the object on its layer.
        QCOMPARE(w.record(code).layer.toInt(), layer);
    }

    void expandedWidthImageLosesItsOutlineAtOnce()
    {
        SwitchesGuard guard;
        PositionBarWindow &w = m_shared.get();
        // Set after the shared window was fetched, since a newly built window loads the stored
        // switches and would overwrite them.
        SystemSwitches::mode = QStringLiteral("扩幅标刻");
        SystemSwitches::currentImgMode = 2;
        QTemporaryDir folder;
        QGraphicsItem *image = w.addImage(folder.path());
        // Each value differs from the usual defaults, so a record rebuilt from scratch would be
        // noticed in the checks below.
        fillParam stored = storedFill(7, 30, 20, 3);
        stored.enableOutline = true;
        w.facade()->setFillParam(image, stored, true, 1);
        w.topBar()->setFill();
        // Read before any button is pressed: opening the dialog has already removed the outline,
        // and nothing else in the record has changed.
        const fillParam written = w.facade()->getFillParam(image).value(0);
        QVERIFY(!written.enableOutline);
        QCOMPARE(written.dist, 7.0f);
        QCOMPARE(written.angle, 30.0);
        QCOMPARE(written.indent, 20.0);
        QCOMPARE(written.index, 3);
        QVERIFY(fill(w)->isVisible());
        QVERIFY(!in<QCheckBox>(fill(w), "OutLineCheckBox")->isVisible());
        fill(w)->close();
        // The box is hidden by the mode at the time of opening, not for good. Back in plane mode
        // the same image shows it again.
        SystemSwitches::mode = QStringLiteral("平面标刻");
        w.topBar()->setFill();
        QVERIFY(in<QCheckBox>(fill(w), "OutLineCheckBox")->isVisible());
        fill(w)->close();
    }

    // A fill made from the Fill dialog on a drawing of many paths, or on a
    // text, filled a character at a time: the progress box shows, Cancel
    // or Escape leaves the object, its file and the project as they were,
    // and a fill run to its end holds the very hatch the object makes for
    // itself; the dialog stays open on the typed values after a cancel.
    void bigFillShowsProgressAndCancelsOrWrites_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("spacing");
        // The cancel rows use a finer spacing than the rows run to the end: 0.001 mm is 0.05
        // units, against 0.25 units for the finished drawing.
        QTest::newRow("drawing, Cancel button") << "drawing" << QStringLiteral("button") << QStringLiteral("0.001");
        QTest::newRow("drawing, Escape") << "drawing" << QStringLiteral("escape") << QStringLiteral("0.001");
        QTest::newRow("drawing, to its end") << "drawing" << QStringLiteral("end") << QStringLiteral(BigFillSpacing);
        QTest::newRow("text, Cancel button") << "text" << QStringLiteral("button") << QStringLiteral("0.001");
        QTest::newRow("text, to its end") << "text" << QStringLiteral("end") << QStringLiteral("0.02");
    }
    void bigFillShowsProgressAndCancelsOrWrites()
    {
        QFETCH(QString, what);
        QFETCH(QString, how);
        QFETCH(QString, spacing);
        PositionBarWindow w;
        w.window.resize(1600, 900);
        w.window.show();
        // The window must really be on screen before keys and clicks are sent, or focus may not
        // reach the edit.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTemporaryDir folder;
        const QString drawing = folder.filePath(QStringLiteral("many-squares.svg"));
        QVERIFY(writeManySquares(drawing));
        // The object, and a twin that makes its fill for itself.
        const auto place = [&]() -> QGraphicsItem * {
            // The adding calls are used without a result, so the new item is taken from the
            // signal. The spy lives for one placement, which makes its first entry the right one.
            QSignalSpy added(w.facade(), &Quarvel::itemAdded);
            if (what == QLatin1String("drawing"))
                w.facade()->addShapeToScene(drawing);
            else
                w.facade()->addTextToScene(QStringLiteral("Veltrane fills every letter 0123456789"));
            QGraphicsItem *placed = added.isEmpty() ? nullptr : added.first().first().value<QGraphicsItem *>();
            if (placed && what == QLatin1String("text")) {
                // Letters of some centimetres, each filled on its own.
                s_textParam *param = w.facade()->getTextParam(placed);
                // The record is changed through the pointer and handed back; the setter makes the
                // text take the new size.
                param->size = 3000;
                w.facade()->setTextParam(placed, param);
            }
            return placed;
        };
        // Both objects are placed by the same calls, so the same fill must give the same points on
        // each.
        QGraphicsItem *twin = place();
        QGraphicsItem *item = place();
        QVERIFY(item && twin && item != twin);
        // Placing may leave either object selected. Clearing first makes item the sole object that
        // the dialog works on.
        w.selectNothing();
        w.select(item);
        // A coarse hatch of 25 units, or 0.5 mm, is the state a cancel has to return to.
        w.facade()->setFillParam(item, storedFill(25, 0, 0, 1), true, 1);
        const QList<QPointF> ownPoints = w.facade()->getItemFillPoints(item);
        QVERIFY(!ownPoints.isEmpty());
        const QString project = folder.filePath(QStringLiteral("filled.pvkx"));
        // Saving gives the file to compare with and clears the modified mark, so any later change
        // to the project can be seen.
        QVERIFY(w.facade()->saveProject(project, {item}));
        QFile saved(project);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray savedBytes = saved.readAll();
        saved.close();
        QVERIFY(!w.facade()->isProjectModified());
        // Taken after all preparation, so only steps added by the dialog would show.
        const int undoSteps = w.undoStack()->count();

        w.action("FillAction")->trigger();
        QVERIFY(fill(w)->isVisible());
        QLineEdit *field = in(fill(w), "FillSpaceLineEdit");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, spacing);

        // The fill waits for the pool until the box is seen: how fast the
        // machine makes it no longer decides whether the box shows. A cancel
        // is then heard before it starts.
        PoolHold hold(workPool());
        QVERIFY(hold.holding());
        bool shown = false;
        QString label;
        // Without this limit a box that failed to appear would leave the pool held and the click
        // below waiting for ever. After 20 seconds the pool is released and the case fails on
        // shown instead.
        const QDeadlineTimer giveUp(20000);
        QTimer watch;
        watch.setInterval(10);
        // The click on OK does not return while the fill is being made, so the box can be reached
        // only from a timer that its event loop serves.
        connect(&watch, &QTimer::timeout, this, [&] {
            QProgressDialog *box = progressBox();
            // Keeps polling while there is no box and time is left; once a box has been handled,
            // later ticks do nothing.
            if (shown || (!box && !giveUp.hasExpired()))
                return;
            if (box) {
                // Set before the click or key is sent, because handling that event may let the
                // timer fire again.
                shown = true;
                label = box->labelText();
                if (how == QLatin1String("button"))
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
                else if (how == QLatin1String("escape"))
                    QTest::keyClick(box, Qt::Key_Escape);
            }
            // Released last, so a cancel is already in when the held work is allowed to start.
            hold.release();
        });
        watch.start();
        // No answers are queued, as no prompt is expected; the count is checked further down.
        Prompt::Answers answers(QList<QVariant>{});
        // The click returns once the fill is made and written, or cancelled.
        QTest::mouseClick(in<QPushButton>(fill(w), "OKBtn"), Qt::LeftButton);
        watch.stop();
        QVERIFY(shown);
        QCOMPARE(label, QStringLiteral("正在生成填充…"));
        QVERIFY(!progressBox());
        QCOMPARE(answers.requests().size(), 0);
        // Holds for finished fills as well as cancelled ones: the fill dialog adds nothing to the
        // undo stack.
        QCOMPARE(w.undoStack()->count(), undoSteps);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file on disk stays the same in both outcomes, since a new fill changes the open
        // project and not its saved copy.
        QCOMPARE(saved.readAll(), savedBytes);
        saved.close();

        if (how != QLatin1String("end")) {
            QVERIFY(fill(w)->isVisible());
            QCOMPARE(field->text(), spacing);
            // A cancel must leave the record and the hatch together as they were; a new spacing
            // over old points would mark something other than what is shown.
            QCOMPARE(w.facade()->getFillParam(item).value(0).dist, 25.0f);
            QCOMPARE(w.facade()->getItemFillPoints(item), ownPoints);
            QVERIFY(!w.facade()->isProjectModified());
            fill(w)->close();
            return;
        }
        QVERIFY(!fill(w)->isVisible());
        const fillParam written = w.facade()->getFillParam(item).value(0);
        // 0.005 mm gives 0.25 units for the drawing and 0.02 mm gives 1 unit for the text.
        QCOMPARE(written.dist, float(spacing.toDouble() * 50));
        QVERIFY(w.facade()->isProjectModified());
        const QList<QPointF> points = w.facade()->getItemFillPoints(item);
        // The spacing shrank by 100 times for the drawing and 25 times for the text, so ten times
        // the points is a cautious lower bound that a half-made fill would hardly reach.
        QVERIFY(points.size() > 10 * ownPoints.size());
        w.facade()->setFillParam(twin, written, true, 1);
        // The twin got the finished record directly through the facade. Equal lists mean that the
        // dialog's way of working in pieces loses, repeats and reorders nothing.
        QCOMPARE(points, w.facade()->getItemFillPoints(twin));
    }

    // A layer chosen in the marking panel's layer box for a group writes its
    // fill into every member: the fills are made behind the same progress
    // box. Cancel leaves the members, the box, the file and the project as
    // they were; run to its end, each member holds the hatch it makes for
    // itself.
    void layerBoxFillsAGroupBehindTheProgressBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("spacing");
        // A layer file of its own per row: the settings files the process
        // has read are kept in memory.
        QTest::addColumn<QString>("layerName");
        QTest::newRow("Cancel button") << QStringLiteral("button") << 0.0005 << QStringLiteral("Fine");
        QTest::newRow("to its end") << QStringLiteral("end") << 0.01 << QStringLiteral("Finer");
    }
    void layerBoxFillsAGroupBehindTheProgressBox()
    {
        QFETCH(QString, how);
        QFETCH(double, spacing);
        QFETCH(QString, layerName);
        const QString layerFile = LayerFiles::folder() + QLatin1Char('/') + layerName + QStringLiteral(".ini");
        // Removes the layer on every way out, failed checks included; a file left behind would add
        // an entry to the layer box of later windows.
        const auto removeLayer = qScopeGuard([layerFile] { QFile::remove(layerFile); });
        {
            QDir().mkpath(LayerFiles::folder());
            // The inner block matters: QSettings writes its file at the latest when it is
            // destroyed, and the window below has to find it complete.
            QSettings layer(layerFile, QSettings::IniFormat);
            layer.setValue(QStringLiteral("Parameter/Note"), layerName);
            layer.setValue(QStringLiteral("Parameter/Type"), 1);
            layer.setValue(QStringLiteral("Parameter/EnableFill"), true);
            layer.setValue(QStringLiteral("Parameter/FillSpace"), spacing);
        }
        // Built after the layer file exists, so that the layer box can list the new name.
        PositionBarWindow w;
        w.window.resize(1600, 900);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTemporaryDir folder;
        const QString drawing = folder.filePath(QStringLiteral("many-squares.svg"));
        QVERIFY(writeManySquares(drawing));
        const auto place = [&]() -> QGraphicsItem * {
            QSignalSpy added(w.facade(), &Quarvel::itemAdded);
            w.facade()->addShapeToScene(drawing);
            return added.isEmpty() ? nullptr : added.first().first().value<QGraphicsItem *>();
        };
        // The twin stays outside the group and serves as the reference for the finished hatch.
        QGraphicsItem *twin = place();
        const QList<QGraphicsItem *> members{place(), place()};
        QVERIFY(twin && members.at(0) && members.at(1));
        for (QGraphicsItem *member : members)
            w.facade()->setFillParam(member, storedFill(25, 0, 0, 1), true, 1);
        const QList<QPointF> ownPoints = w.facade()->getItemFillPoints(members.first());
        const QString project = folder.filePath(QStringLiteral("group.pvkx"));
        // The saved file holds the twin and both members, before they are grouped.
        QVERIFY(w.facade()->saveProject(project, {twin, members.at(0), members.at(1)}));
        QFile saved(project);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray savedBytes = saved.readAll();
        saved.close();
        w.selectNothing();
        // The members are selected together and then joined. The signal is emitted by hand so that
        // the panel takes notice of the group.
        w.facade()->setSelecteds(members, true);
        w.facade()->sceneItemToGroup(false);
        emit w.facade()->itemSelected();
        // Grouping may itself mark the project as modified. The state is therefore recorded after
        // it and compared later, where a plain check for false could be wrong.
        const bool modifiedBefore = w.facade()->isProjectModified();
        const int undoSteps = w.undoStack()->count();

        auto *layers = w.window.findChild<MarkSettingsWidget *>()->findChild<QComboBox *>(QStringLiteral("comboBox_2"));
        QVERIFY(layers && layers->isEnabled());
        const QString shownBefore = layers->currentText();
        const int fine = layers->findText(layerName);
        // The keys below only go downwards, so the wanted layer has to come after the current one.
        QVERIFY(fine > layers->currentIndex());
        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            QProgressDialog *box = progressBox();
            if (!box || shown)
                return;
            // The flag stops a second click should the box still be visible at the next tick. In
            // the row run to its end the box is just noted.
            shown = true;
            if (how == QLatin1String("button"))
                QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watch.start();
        // An empty queue again: neither outcome should ask the operator anything.
        Prompt::Answers answers(QList<QVariant>{});
        // Keys walk the closed box down to the layer; the last one returns
        // once the fills are written, or cancelled.
        layers->setFocus();
        // One Down key per entry, so from index 2 to index 5 it takes three. The start is read
        // once, before the first key moves the box.
        for (int i = layers->currentIndex(); i < fine; ++i)
            QTest::keyClick(layers, Qt::Key_Down);
        watch.stop();
        // The pool is not held here, so a fast machine may finish before a tick sees the box. Only
        // the cancel row depends on having met it.
        QVERIFY(shown || how == QLatin1String("end"));
        QVERIFY(!progressBox());
        QCOMPARE(answers.requests().size(), 0);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), savedBytes);
        saved.close();

        if (how != QLatin1String("end")) {
            // After a cancel the box has to go back as well, or it would name a layer whose fill
            // the members do not have.
            QCOMPARE(layers->currentText(), shownBefore);
            for (QGraphicsItem *member : members) {
                QCOMPARE(w.facade()->getFillParam(member).value(0).dist, 25.0f);
                QCOMPARE(w.facade()->getItemFillPoints(member), ownPoints);
                // The members were also not switched to the layer's parameters, so nothing of the
                // choice was half applied.
                QVERIFY(!w.facade()->getItemPropety(member).useLayer);
            }
            QCOMPARE(w.facade()->isProjectModified(), modifiedBefore);
            QCOMPARE(w.undoStack()->count(), undoSteps);
            return;
        }
        QCOMPARE(layers->currentText(), layerName);
        const fillParam written = w.facade()->getFillParam(members.first()).value(0);
        // 0.01 mm x 50 = 0.5 units, a value float holds exactly, so the comparison as double is
        // fair.
        QCOMPARE(double(written.dist), spacing * 50);
        w.facade()->setFillParam(twin, written, true, 1);
        const QList<QPointF> twinPoints = w.facade()->getItemFillPoints(twin);
        // From 25 units down to 0.5 is 50 times finer, well above the factor of ten asked for.
        QVERIFY(twinPoints.size() > 10 * ownPoints.size());
        for (QGraphicsItem *member : members) {
            QCOMPARE(w.facade()->getFillParam(member).value(0).dist, written.dist);
            // Each member is compared with the twin's list, so a fill given to the first member
            // alone would be caught.
            QCOMPARE(w.facade()->getItemFillPoints(member), twinPoints);
        }
    }

    void menuOpensTheArrayDialogAndClosingRejects()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        const fillParam before = storedFill(5, 10, 0, 0);
        w.facade()->setFillParam(item, before, true, 1);
        // QPointer turns null when the dialog is deleted, which is how the case can tell
        // afterwards that it did not merely close.
        QPointer<ItemArrayDialog> seen;
        int result = -1;
        // Triggering the action blocks until the dialog closes. The timer is started first and
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            seen = w.topBar()->findChild<ItemArrayDialog *>();
            if (!seen)
                return;
            keepPicture(seen, QStringLiteral("array-dialog.png"));
            QVERIFY(seen->isVisible());
            auto *view = qobject_cast<QGraphicsView *>(in<QScrollArea>(seen, "scrollArea")->widget());
            QVERIFY(view);
            // It opens on the array's cell, not on an empty corner.
            const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
            const ArrayPreviewGrid *grid = w.facade()->getArrayGrid(item);
            QVERIFY(grid && grid->holds(0, 0));
            QVERIFY(shown.contains(grid->cellRect(0, 0).center()));
            // Stores the result code in a local that outlives the dialog; the check after
            // trigger() can no longer ask the dialog itself.
            QObject::connect(seen, &QDialog::finished, [&](int r) { result = r; });
            seen->close();
        });
        w.action("Arrayaction")->trigger();
        // 0 is QDialog::Rejected. The -1 it started with would mean that the dialog was not found
        // or did not finish.
        QCOMPARE(result, 0);
        // The dialog went with its use.
        QVERIFY(!seen);
        QVERIFY(!w.topBar()->findChild<ItemArrayDialog *>());
        // Closing without saving leaves the object a single cell.
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 1);
    }

    // On a 50,000-copy array the dialog opens from the menu with the whole
    // grid in its preview; a click picks the cell under the pointer, the
    // offset typed moves that cell alone, and Save writes it for that cell
    // as one undo step.
    void bigArrayCellClickedMovesAndSaves()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        s_arrayParam array = w.facade()->getItemArrayParam(item);
        // 250 x 200 makes the 50,000 copies. The offset lists are emptied so that no cell starts
        // out shifted.
        array.cols = 250;
        array.rows = 200;
        array.xOffsets.clear();
        array.yOffsets.clear();
        w.facade()->setItemArrayParam(item, array);
        const int steps = w.undoStack()->count();
        // Starts as a failure and is cleared only at the end of the steps, so a timer that finds
        // no dialog is reported too.
        QString failed = QStringLiteral("no dialog");
        QPair<int, int> moved;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = w.topBar()->findChild<ItemArrayDialog *>();
            if (!dialog)
                return;
            // A step that goes wrong closes the dialog and says which.
            const auto fail = [&](const char *why) {
                failed = QLatin1String(why);
                dialog->reject();
            };
            auto *view = qobject_cast<QGraphicsView *>(in<QScrollArea>(dialog, "scrollArea")->widget());
            const ArrayPreviewGrid *grid = w.facade()->getArrayGrid(item);
            if (!view || !grid || !QTest::qWaitForWindowExposed(dialog))
                return fail("no preview shown");
            // The scene must hold one item for the whole grid; an item per copy would mean 50,000
            // of them.
            if (grid->columns() != 250 || grid->rows() != 200 || view->scene()->items().size() != 1)
                return fail("the preview is not one grid of 250 x 200");
            // The middle one of the cells in view, away from the grid's edges.
            const QList<QPair<int, int>> inView =
                grid->cellsIn(view->mapToScene(view->viewport()->rect()).boundingRect());
            // Nine cells are asked for so that the middle one has neighbours in view and a click
            // on it is unambiguous.
            if (inView.size() < 9)
                return fail("the preview opened on fewer than nine cells");
            const QPair<int, int> cell = inView.at(inView.size() / 2);
            // Column and row must be above zero because the checks further on read the cell one
            // row up.
            if (cell.first == 0 || cell.second == 0)
                return fail("the preview opened on the grid's edge");
            // The scene position is turned into viewport pixels, and the click goes to the
            // viewport, which is where a graphics view gets its mouse events.
            const QPoint at = view->mapFromScene(grid->cellRect(cell.first, cell.second).center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            if (grid->selectedCells() != QList<QPair<int, int>>{cell})
                return fail("the click did not select the cell under it");
            keepPicture(dialog, QStringLiteral("array-dialog-50000.png"));
            auto *offsetX = in<NumberField>(dialog, "offsetXLineEdit");
            const QPointF before = grid->cellPos(cell.first, cell.second);
            QTest::keyClick(offsetX, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(offsetX, QStringLiteral("1.5"));
            QTest::keyClick(offsetX, Qt::Key_Return);
            // 1.5 mm x 50 = 75 units, to the right alone. The cell one row up must still sit on
            // the regular grid of 400 units per column and row, counted from the first cell.
            if (grid->cellPos(cell.first, cell.second) != before + QPointF(75, 0)
                || grid->cellPos(cell.first, cell.second - 1)
                       != grid->cellPos(0, 0) + QPointF(cell.first * 400, (cell.second - 1) * 400))
                return fail("the offset did not move the selected cell alone");
            // Cleared before Save, as the dialog closes in that click and trigger() then returns.
            failed.clear();
            moved = cell;
            QTest::mouseClick(in<QPushButton>(dialog, "SaveBtn"), Qt::LeftButton);
        });
        w.action("Arrayaction")->trigger();
        // The lambda cannot fail the case from inside the dialog's loop, so its reason is carried
        // out here.
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!w.topBar()->findChild<ItemArrayDialog *>());
        const s_arrayParam saved = w.facade()->getItemArrayParam(item);
        QCOMPARE(saved.cols, 250);
        QCOMPARE(saved.rows, 200);
        const auto [c, r] = moved;
        // The saved tables are in millimetres, column first: 1.5 and not the 75 units by which the
        // preview moved. The three zeros after it cover the cell above, the cell to the right and
        // the other axis.
        QCOMPARE(saved.xOffsets.value(c).value(r), 1.5);
        QCOMPARE(saved.xOffsets.value(c).value(r - 1), 0.0);
        // value() gives an empty list and then 0.0 past the last column, so this also holds for a
        // cell at the right edge.
        QCOMPARE(saved.xOffsets.value(c + 1).value(r), 0.0);
        QCOMPARE(saved.yOffsets.value(c).value(r), 0.0);
        QVERIFY(w.undoStack()->count() > steps);
        // One undo is enough to bring the cell back to zero, so the offset was part of a single
        // step.
        w.undoStack()->undo();
        QCOMPARE(w.facade()->getItemArrayParam(item).xOffsets.value(c).value(r), 0.0);
    }

    void arrayOffsetsFollowTheSelectedCells()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        // Made directly and not through the menu, so nothing blocks and the dialog can be driven
        // line by line. The preview comes from CreateItemArray and is given back with
        // DeleteItemArray at the end.
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        auto *columns = in<NumberField>(&dialog, "spinBox_ArrayCol");
        auto *rows = in<NumberField>(&dialog, "spinBox_ArrayRow");
        auto *offsetX = in<NumberField>(&dialog, "offsetXLineEdit");
        auto *offsetY = in<NumberField>(&dialog, "offsetYLineEdit");

        // A single cell has no offsets to edit: the field says so.
        {
            // The block limits the queued answer to this one refusal and keeps its count apart
            // from the next.
            Prompt::Answers boxes({QMessageBox::Ok});
            QVERIFY(!typed(offsetX, QStringLiteral("3")));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(offsetX->text(), QStringLiteral("0.00"));

        QVERIFY(typed(columns, QStringLiteral("2")));
        QVERIFY(typed(rows, QStringLiteral("2")));
        QCOMPARE(dialog.xOffsets(), (ArrayOffsets::Table{{0, 0}, {0, 0}}));
        // Cells are column then row, so this picks both rows of the second column and the offset
        // lands in both.
        dialog.ArrayItemClicked({{1, 0}, {1, 1}});
        QVERIFY(typed(offsetX, QStringLiteral("-2.5")));
        QCOMPARE(dialog.xOffsets(), (ArrayOffsets::Table{{0, 0}, {-2.5, -2.5}}));
        // An unreadable text is refused and writes nothing.
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            QVERIFY(!typed(offsetY, QStringLiteral("-")));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(dialog.yOffsets(), (ArrayOffsets::Table{{0, 0}, {0, 0}}));

        // Two more columns are appended with zero offsets, and the values typed before the change
        // stay in their cells.
        QVERIFY(typed(columns, QStringLiteral("4")));
        QCOMPARE(dialog.xOffsets(), (ArrayOffsets::Table{{0, 0}, {-2.5, -2.5}, {0, 0}, {0, 0}}));

        // With nothing picked there is no offset to show, so both fields go back to 0.00.
        dialog.ArrayItemClicked({});
        QCOMPARE(offsetX->text(), QStringLiteral("0.00"));
        QCOMPARE(offsetY->text(), QStringLiteral("0.00"));
        // The last cell of the list decides what is shown: {2, 0} has no offset. The same pair in
        // reverse ends on {1, 1} and shows -2.50.
        dialog.ArrayItemClicked({{1, 1}, {2, 0}});
        QCOMPARE(offsetX->text(), QStringLiteral("0.00"));
        dialog.ArrayItemClicked({{2, 0}, {1, 1}});
        QCOMPARE(offsetX->text(), QStringLiteral("-2.50"));

        // Created just before Save, so the signals of the earlier edits are not counted.
        QSignalSpy selected(w.facade(), &Quarvel::itemSelected);
        const int steps = w.undoStack()->count();
        in<QPushButton>(&dialog, "SaveBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(selected.count(), 1);
        // The counts and the offsets go in together as one undo step.
        QCOMPARE(w.undoStack()->count(), steps + 1);
        const s_arrayParam saved = w.facade()->getItemArrayParam(item);
        QCOMPARE(saved.cols, 4);
        QCOMPARE(saved.rows, 2);
        // The cells are saved with their column: index 1 holds both rows that were typed.
        QCOMPARE(saved.xOffsets.value(1), (QList<double>{-2.5, -2.5}));
        w.facade()->DeleteItemArray(item);
    }

    // An offset typed where no cell would take it (a single cell, none
    // picked in the preview, or a picked cell the grid no longer holds) is
    // refused on screen naming the field and the cause; no table changes,
    // the field shows the offset in force, and Save writes no offset.
    void arrayOffsetWithoutACellIsRefused_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<ArrayOffsets::Cell>>("picked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cause");
        // Even with its only cell picked, a grid of one refuses an offset, and the message gives
        // that as the cause and not a missing selection.
        QTest::newRow("single cell") << 1 << QList<ArrayOffsets::Cell>{{0, 0}} << "offsetXLineEdit" << "只有一个单元格";
        QTest::newRow("none picked") << 3 << QList<ArrayOffsets::Cell>{} << "offsetYLineEdit" << "没有选中";
        // Two columns have the indexes 0 and 1, so the picked column 2 no longer exists.
        QTest::newRow("picked beyond the grid") << 2 << QList<ArrayOffsets::Cell>{{2, 0}} << "offsetXLineEdit"
                                                << "没有选中";
        // {-1, -1} ends the list, so {1, 0} after it does not count although it is a real cell.
        QTest::newRow("only the end marker") << 2 << QList<ArrayOffsets::Cell>{{-1, -1}, {1, 0}} << "offsetYLineEdit"
                                             << "没有选中";
    }
    void arrayOffsetWithoutACellIsRefused()
    {
        QFETCH(int, columns);
        QFETCH(QList<ArrayOffsets::Cell>, picked);
        QFETCH(QString, field);
        QFETCH(QString, cause);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        QVERIFY(typed(in<NumberField>(&dialog, "spinBox_ArrayCol"), QString::number(columns)));
        dialog.ArrayItemClicked(picked);
        auto *offset = in<NumberField>(&dialog, qPrintable(field));
        const QString before = offset->text();
        const ArrayOffsets::Table x = dialog.xOffsets();
        const ArrayOffsets::Table y = dialog.yOffsets();
        // Makes sure 2.5 is not already in the table; otherwise finding none afterwards would
        // prove nothing.
        QVERIFY(std::all_of(x.cbegin(), x.cend(), [](const QList<double> &c) { return !c.contains(2.5); }));
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            QVERIFY(!typed(offset, QStringLiteral("2.5")));
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            // The caption is read from the rule of the field, so the check follows a renamed
            // field; the cause is the text of the row.
            QVERIFY2(said.contains(offset->rule().caption) && said.contains(cause), qPrintable(said));
        }
        QCOMPARE(offset->text(), before);
        QCOMPARE(dialog.xOffsets(), x);
        QCOMPARE(dialog.yOffsets(), y);
        // Save still succeeds: the refused text was replaced by the offset in force and does not
        // block the rest of the dialog.
        in<QPushButton>(&dialog, "SaveBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const s_arrayParam saved = w.facade()->getItemArrayParam(item);
        QCOMPARE(saved.cols, columns);
        for (const ArrayOffsets::Table &table : {saved.xOffsets, saved.yOffsets}) {
            for (const QList<double> &column : table)
                QVERIFY(!column.contains(2.5));
        }
        w.facade()->DeleteItemArray(item);
    }

    // Counts typed key by key: each field holds its keys at once and the
    // preview is not laid out per key nor per commit; it lays the grid out
    // at the pause after the last one, and Save writes the array as one
    // step that undo takes back whole.
    void typedCountsReachThePreviewAtAPause()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *columns = in<NumberField>(&dialog, "spinBox_ArrayCol");
        auto *rows = in<NumberField>(&dialog, "spinBox_ArrayRow");
        // Columns first, then rows: typing the second field before the pause has passed is what
        // keeps the first count from being laid out.
        for (const auto &[field, typed] : {std::pair{columns, "25"}, std::pair{rows, "12"}}) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QLatin1String(typed));
            QCOMPARE(field->text(), QLatin1String(typed));
            // The preview still has its single column right after the last key, and Return alone
            // does not lay it out either.
            QCOMPARE(w.facade()->getArrayGrid(item)->columns(), 1);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(field->value(), QString::fromLatin1(typed).toDouble());
        }
        // Return commits the field and leaves the dialog open.
        QVERIFY(dialog.isVisible());
        // The keys of the rows held back the committed columns: the grid of
        // 25 by 1 was never laid out on the way.
        QCOMPARE(w.facade()->getArrayGrid(item)->columns(), 1);
        // The tables follow the commit at once, while the preview still shows one column, so
        // offsets can be held for cells not yet drawn.
        QCOMPARE(dialog.xOffsets().size(), 25);
        // QTRY_COMPARE keeps the event loop running until the pause has passed and the grid is
        // rebuilt.
        QTRY_COMPARE(w.facade()->getArrayGrid(item)->columns(), 25);
        QCOMPARE(w.facade()->getArrayGrid(item)->rows(), 12);

        const int steps = w.undoStack()->count();
        in<QPushButton>(&dialog, "SaveBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(w.undoStack()->count(), steps + 1);
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 25);
        QCOMPARE(w.facade()->getItemArrayParam(item).rows, 12);
        // One undo takes both counts back to 1.
        w.undoStack()->undo();
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 1);
        QCOMPARE(w.facade()->getItemArrayParam(item).rows, 1);
        w.facade()->DeleteItemArray(item);
    }

    // Save pressed straight after the keys, nothing committed and before
    // any pause, saves the counts as typed; a grid past a million copies is
    // refused on screen and changes nothing.
    void saveTakesTheTypedCountsAndRefusesTooMany()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        auto *columns = in<NumberField>(&dialog, "spinBox_ArrayCol");
        auto *rows = in<NumberField>(&dialog, "spinBox_ArrayRow");
        // The fields are filled by keys without a commit, so Save itself has to take in what was
        // typed.
        QTest::keyClick(columns, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(columns, QStringLiteral("2000"));
        QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rows, QStringLiteral("600"));
        const int steps = w.undoStack()->count();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            in<QPushButton>(&dialog, "SaveBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            // 2000 x 600 = 1,200,000 copies. The message must give the product, with or without
            // grouping, since neither typed number is too large by itself.
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("1,200,000"))
                         || answers.requests().first().text.contains(QStringLiteral("1200000")),
                     qPrintable(answers.requests().first().text));
        }
        // The refusal keeps the dialog from being accepted; the checks that follow show no undo
        // step and an unchanged object.
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QCOMPARE(w.undoStack()->count(), steps);
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 1);
        // Neither the preview nor the offset tables took the refused grid.
        QCOMPARE(w.facade()->getArrayGrid(item)->columns(), 1);
        // Multiplied as qint64 because the sizes can be large. A product below 1,200,000 means the
        // tables were not grown to the refused grid.
        QVERIFY(qint64(dialog.xOffsets().size()) * dialog.xOffsets().value(0).size() < 2000 * 600);

        // Correcting the rows is enough: 2000 x 3 = 6,000 copies are accepted, with the columns
        // still as typed before.
        QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rows, QStringLiteral("3"));
        in<QPushButton>(&dialog, "SaveBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 2000);
        QCOMPARE(w.facade()->getItemArrayParam(item).rows, 3);
        w.facade()->DeleteItemArray(item);
    }

    void saveWithoutSelectionAcceptsAndWritesNothing()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        QVERIFY(typed(in<NumberField>(&dialog, "spinBox_ArrayCol"), QStringLiteral("3")));
        // The selection is dropped after the dialog was built for the item, so at Save there is
        // nothing to write to.
        w.selectNothing();
        // Started after the selection was cleared, so the one signal counted is the one from Save.
        QSignalSpy selected(w.facade(), &Quarvel::itemSelected);
        in<QPushButton>(&dialog, "SaveBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(selected.count(), 1);
        // The three columns typed in the dialog did not reach the object, although the dialog was
        // made for it.
        QCOMPARE(w.facade()->getItemArrayParam(item).cols, 1);
        w.facade()->DeleteItemArray(item);
    }

    // The guide button traces the chosen cells with the pointer: without a
    // controller it says so and nothing is generated.
    void guideNeedsTheController()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        QVERIFY(typed(in<NumberField>(&dialog, "spinBox_ArrayCol"), QStringLiteral("2")));
        dialog.ArrayItemClicked({{1, 0}});
        // Listening starts before the click, so data generated at once would be noticed too.
        QSignalSpy generated(w.facade(), &Quarvel::genPDataFinish);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            in<QPushButton>(&dialog, "RLGuideBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("走边框失败"));
            QCOMPARE(answers.requests().first().text, QStringLiteral("请先连接设备"));
        }
        // wait() gives false when the time runs out without a signal, which is the wanted outcome:
        // 300 ms pass and nothing was generated.
        QVERIFY(!generated.wait(300));
        w.facade()->DeleteItemArray(item);
    }

    // Counts and distances outside what the dialog takes are refused on
    // screen; the preview keeps what it had, and Save writes the values in
    // force.
    void arrayNumbersRefusedOutOfRange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Counts are whole numbers from 1 upwards, so 0 and 2.5 are refused. Distances may be
        // negative, as the last row shows, but not as large as 1e9.
        QTest::newRow("no column") << "spinBox_ArrayCol" << "0" << false;
        QTest::newRow("too many rows") << "spinBox_ArrayRow" << "10000" << false;
        QTest::newRow("half a column") << "spinBox_ArrayCol" << "2.5" << false;
        QTest::newRow("three columns") << "spinBox_ArrayCol" << "3" << true;
        QTest::newRow("distance 1e9") << "CenterColLineEdit" << "1e9" << false;
        QTest::newRow("distance negative") << "CenterRowLineEdit" << "-12.5" << true;
    }
    void arrayNumbersRefusedOutOfRange()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(4, 4);
        ItemArrayDialog dialog(item, w.facade()->CreateItemArray(item), &w.window);
        auto *edit = in<NumberField>(&dialog, qPrintable(field));
        // What the object held before the typing is what a refused field must still save.
        const s_arrayParam before = w.facade()->getItemArrayParam(item);
        // One answer is queued for every row; the accepted rows leave it unused, which the count
        // of 0 confirms.
        Prompt::Answers boxes({QMessageBox::Ok});
        QCOMPARE(typed(edit, text), accepted);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
        in<QPushButton>(&dialog, "SaveBtn")->click();
        const s_arrayParam saved = w.facade()->getItemArrayParam(item);
        // Only the field the row typed into is checked, against the typed number when it was taken
        // and the former value when it was not.
        if (field == QLatin1String("spinBox_ArrayCol"))
            QCOMPARE(saved.cols, accepted ? text.toInt() : before.cols);
        if (field == QLatin1String("spinBox_ArrayRow"))
            QCOMPARE(saved.rows, before.rows);
        if (field == QLatin1String("CenterColLineEdit"))
            QCOMPARE(saved.colMargin, before.colMargin);
        if (field == QLatin1String("CenterRowLineEdit"))
            QCOMPARE(saved.rowMargin, accepted ? text.toDouble() : before.rowMargin);
        w.facade()->DeleteItemArray(item);
    }
};

VELTRANE_TEST(TestFillAndArrayDialogs)
#include "tst_FillAndArrayDialogs.moc"
