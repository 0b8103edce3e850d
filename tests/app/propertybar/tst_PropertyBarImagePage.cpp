/*
 * Checks how the property bar's page for a selected picture fills its fields from the stored
 * records and writes edits back to them, on a real main window without mocks. A test adds a
 * generated picture, sets its record, fill or base parameters through the facade, selects it so
 * that the page reads them, then edits the page's widgets and reads the facade again. Cases named
 * in the list of shared ones take turns on one window; the others start on a fresh one. The
 * marking mode, the current image mode and the device parameters are process-wide, so a guard
 * object in each test puts them back.
 */
#include "PropertyBarFixture.h"

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/DeviceState.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/PropertyBarRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include "TestWait.h"
#include <QTimer>
#include <QUndoStack>

#include "TestRegistry.h"

using PropertyBarFixture::typeAndCommit;
using PropertyBarFixture::SharedRows;
using PropertyBarFixture::Window;

namespace {
// The fields of an image record the page shows or writes.
QVariantList imageFields(const s_imageParam &p)
{
    // Packed in one list so that a single QCOMPARE covers the ten fields. The DPI is not among
    // them: it lives in the base parameters and has to be compared on its own.
    return {p.bReversal,         p.bKeepTransparency, p.constrast,  p.brightness, p.imgMode,
            p.BLAMINATION,       p.LAMINATION_SIZE,   p.STEP_DEEP,  p.STEP_ANGLE, p.LAMINATION_TIMES};
}

QVariantList fillFields(const fillParam &f)
{
    return {f.enableFill, f.enableOutline, f.type, f.dist, f.angle, f.indent, f.index};
}

// Restores the process-wide switches a test changes.
struct ModeGuard
{
    // Writes fixed values instead of saved ones, and empties the device parameters altogether. The
    // tests declare the guard before their window, so a window of the test's own is destroyed
    // first and still sees the changed mode while it closes. Being a destructor, it also runs when
    // a failed QCOMPARE returns early.
    ~ModeGuard()
    {
        SystemSwitches::mode = QStringLiteral("平面标刻");
        SystemSwitches::currentImgMode = 0;
        CommonApi::GlobaDevParam.clear();
    }
};

// Drags the selected picture's bottom right corner handle on the canvas,
// as the operator does, to `scale` times its distance from the top left
// corner, which stays; false when no handle showed there.
bool dragCorner(Window &w, QGraphicsItem *item, double scale)
{
    QGraphicsView *view = w.window->canvasView();
    QWidget *viewport = view->viewport();
    // The corners are taken in scene coordinates and mapped to viewport pixels, as mouse events
    // need them.
    const QRectF box = item->sceneBoundingRect();
    const QPoint from = view->mapFromScene(box.bottomRight());
    const QPoint fixed = view->mapFromScene(box.topLeft());
    // With the top left corner at (100, 100), the handle at (140, 120) and a scale of 0.5, the
    // target is (100, 100) + (40, 20) * 0.5 = (120, 110).
    const QPoint to = fixed + (from - fixed) * scale;
    // The handles show once the event loop has seen the selection.
    if (!TestWait::until([view, from] { return !view->items(from).isEmpty(); }))
        return false;
    // Painted, a handle takes its size on screen, whatever the zoom.
    viewport->repaint();
    // sendEvent delivers at once, so one event has been handled before the next is made. `held`
    // gives the buttons down after the event: none while hovering, and none again on release.
    const auto send = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Over the handle first: the pointer takes it rather than the canvas.
    send(QEvent::MouseMove, from, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The drag passes through the midpoint, so the item gets a move on the way before the final
    // one.
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    // True says only that a handle was found and the events were sent; whether the size changed is
    // left to the caller to check.
    return true;
}

// A window with one image on its canvas, the image selected and shown.
struct ImageWindow : Window
{
    // Builds a main window and a font root of its own. addImage() already selects the picture, but
    // tests select it again after changing its record so that the page reads the new values.
    explicit ImageWindow(bool withContours = true)
    {
        image = addImage(withContours);
    }
    // Takes the shared window, which m_rows builds on first use and restores in cleanup(). The
    // destructor leaves that window and its fonts path alone, since ownWindow is null here.
    explicit ImageWindow(SharedRows &rows, bool withContours = true)
        : Window(rows)
    {
        image = addImage(withContours);
    }
    s_imageParam record() const { return facade()->getImgParam(image); }
    fillParam fill() const { return facade()->getItemPropety(image).fill; }
    // Reads the record, changes the copy and writes it back, so fields the callback leaves alone
    // keep their values. It goes straight to the facade and past the page's range checks, which
    // lets a test store values the page would not take.
    void edit(const std::function<void(s_imageParam &)> &change)
    {
        s_imageParam p = record();
        change(p);
        facade()->setImgParam(image, p);
    }
    void setFill(const std::function<void(fillParam &)> &change)
    {
        fillParam f = fill();
        change(f);
        facade()->setFillParam(image, f, true, 1);
    }

    // Stays null when adding the picture did not announce exactly one new item; not owned here.
    QGraphicsItem *image = nullptr;
};

} // namespace

// The image and colour-image pages on the real main window and facade,
// with images made from small generated pictures.
class TestPropertyBarImagePage : public QObject
{
    Q_OBJECT
    SharedRows m_rows {{
        "sliderEdits",
        "layerFields",
        "scanDirection",
        "rotaryModesDitherOneWay",
        "markingModeChangeSetsTheOutline",
        "resolution",
        "imageToVector"}};

private slots:
    // Runs before each data row, not just once per function. A function whose name is not in
    // m_rows' list gets the shared window dropped here, so that a window it builds is the only one
    // the registry can find. Renaming a sharing case without changing the list quietly gives each
    // of its rows a new window.
    void init() { m_rows.begin(); }
    // Passes on whether the row failed, so that the shared window can be restored accordingly.
    void cleanup() { m_rows.end(); }
    void cleanupTestCase() { m_rows.drop(); }

    void showingFillsThePageAndWritesNothing()
    {
        ModeGuard guard;
        ImageWindow w;
        QVERIFY(w.image);
        // Values the page cannot show exactly must survive showing it.
        w.edit([](s_imageParam &p) {
            // Picked so that a write back from the widgets would show: contrast 1.005 lands on
            // slider position 100, and storing that position again would give 1.0.
            p.bReversal = true;
            p.bKeepTransparency = false;
            p.constrast = 1.005;
            p.brightness = -20;
            p.imgMode = 3;
            p.LAMINATION_SIZE = 64;
            p.STEP_ANGLE = 45;
            p.LAMINATION_TIMES = 3;
        });
        w.setFill([](fillParam &f) {
            f.angle = 90.0;
            f.index = 4;
        });
        MARK_PARAM mark = w.facade()->getBaseParam(w.image);
        mark.DPI = 450;
        w.facade()->setBaseParam(w.image, mark);
        // Differs from the record's mode 3, so the Floyd entry expected below can come only from
        // the record, not from the switch.
        SystemSwitches::currentImgMode = 2;
        const QVariantList before = imageFields(w.record());
        const QVariantList fillBefore = fillFields(w.fill());

        w.show();
        w.select(w.image);

        QCOMPARE(w.ui().stackedWidget->currentIndex(), 2);
        QVERIFY(w.ui().page_4->isEnabled());
        const QImage shot = w.bar()->grab().toImage();
        QVERIFY(!shot.isNull());
        // The grab is kept on disk only when the environment variable names a folder; otherwise it
        // just has to be a non-null image.
        if (const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR"); !dir.isEmpty())
            shot.save(dir + QStringLiteral("/propertybar-image.png"));
        QVERIFY(w.ui().checkBox->isChecked());
        QVERIFY(!w.ui().checkBox_bKeepTransparency->isChecked());
        QCOMPARE(w.ui().alphaSlider->value(), 100);
        // Brightness is shown shifted by 100: -20 stands at position 80.
        QCOMPARE(w.ui().deltaSlider->value(), 80);
        QCOMPARE(w.ui().deltaLineEdit->text(), QStringLiteral("80"));
        QCOMPARE(w.ui().ImgModeComboBox->count(), 5);
        QCOMPARE(w.ui().ImgModeComboBox->currentText(), QStringLiteral("网点(Floyd)"));
        QCOMPARE(w.ui().ImgModeComboBox->itemText(1), QStringLiteral("网点(Atkinson)"));
        QCOMPARE(w.ui().comboBox_layeringCount->currentText(), QStringLiteral("64"));
        QCOMPARE(w.ui().DPILineEdit->text(), QStringLiteral("450"));
        QCOMPARE(w.ui().lineEdit_StepAngle->text(), QStringLiteral("45"));
        QCOMPARE(w.ui().lineEdit_LaMination_Times->text(), QStringLiteral("3"));
        QCOMPARE(w.ui().AngleComboBox->currentText(), QStringLiteral("横向扫描"));
        QCOMPARE(w.ui().FillModeComboBox->count(), 5);
        QCOMPARE(w.ui().FillModeComboBox->currentIndex(), 4);

        // Taken after showing, selecting and painting: none of these may have touched the record,
        // the fill or the DPI.
        QCOMPARE(imageFields(w.record()), before);
        QCOMPARE(fillFields(w.fill()), fillBefore);
        QCOMPARE(w.facade()->getBaseParam(w.image).DPI, 450.0);
    }

    void sliderEdits_data()
    {
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("storedContrast");
        QTest::addColumn<int>("storedBrightness");
        // The image starts at contrast 1.0 and brightness 0. A position
        // outside the slider is refused, never moved to its end.
        QTest::newRow("contrast above the range") << true << "250" << "100" << 1.0 << 0;
        // The contrast is the position divided by 100, so 150 is stored as 1.5 and the top
        // position 200 as 2.0. Positions are whole numbers, which is why 1.5 itself is refused two
        // rows below.
        QTest::newRow("contrast inside") << true << "150" << "150" << 1.5 << 0;
        QTest::newRow("contrast top") << true << "200" << "200" << 2.0 << 0;
        QTest::newRow("contrast decimal") << true << "1.5" << "100" << 1.0 << 0;
        QTest::newRow("brightness below the range") << false << "-30" << "100" << 1.0 << 0;
        // The brightness is the position minus 100: 0 is a valid entry and is stored as -100, the
        // lowest value.
        QTest::newRow("brightness low end") << false << "0" << "0" << 1.0 << -100;
        QTest::newRow("brightness letters") << false << "abc" << "100" << 1.0 << 0;
    }
    void sliderEdits()
    {
        QFETCH(bool, contrast);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, storedContrast);
        QFETCH(int, storedBrightness);
        ModeGuard guard;
        ImageWindow w(m_rows);
        w.select(w.image);
        NumberField *edit = contrast ? w.ui().alphaLineEdit : w.ui().deltaLineEdit;
        // An accepted entry stays as typed, while a refused one goes back to 100, where both
        // fields start. The test reads refusal from that difference, so a refused row must not
        // type 100 itself.
        const bool refused = typed != shown;
        QCOMPARE(typeAndCommit(edit, typed).size(), refused ? 1 : 0);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(w.record().constrast, storedContrast);
        QCOMPARE(w.record().brightness, storedBrightness);
    }

    void dragWritesOnRelease()
    {
        ModeGuard guard;
        ImageWindow w;
        w.select(w.image);
        QSlider *slider = w.ui().deltaSlider;
        QCOMPARE(slider->value(), 100);
        // Holds the handle as a mouse press would. While it is down the text follows each step,
        // but the record must stay at 0; letting go at position 150 stores 150 - 100 = 50 in one
        // write.
        slider->setSliderDown(true);
        for (int v = 101; v <= 150; ++v) {
            slider->setValue(v);
            QCOMPARE(w.ui().deltaLineEdit->text(), QString::number(v));
        }
        QCOMPARE(w.record().brightness, 0);
        slider->setSliderDown(false);
        QCOMPARE(w.record().brightness, 50);
    }

    void imageModeDecidesTheFillModes()
    {
        ModeGuard guard;
        ImageWindow w;
        w.select(w.image);
        QSignalSpy modeChanged(w.bar(), &ObjPrivatePropertyBar::sendModeChanged);

        w.ui().ImgModeComboBox->setCurrentIndex(2);
        QCOMPARE(w.ui().ImgModeComboBox->currentText(), QStringLiteral("黑白"));
        QCOMPARE(w.record().imgMode, 2);
        QCOMPARE(SystemSwitches::currentImgMode, 2);
        QCOMPARE(w.ui().FillModeComboBox->count(), 5);
        QCOMPARE(modeChanged.count(), 1);
        // takeFirst() empties the spy again, so the count of 1 checked after the next change
        // covers that change alone. The argument is true for grey scale and false for the black
        // and white mode.
        QCOMPARE(modeChanged.takeFirst().first().toBool(), false);

        // Index 3 exists only in the list of five. Grey scale offers two entries, so the change
        // below has to replace the stored index and not just the shown one.
        w.ui().FillModeComboBox->setCurrentIndex(3);
        QCOMPARE(w.fill().index, 3);

        // Grey scale cannot use the optimised fill: the first mode is stored.
        w.ui().ImgModeComboBox->setCurrentIndex(0);
        QCOMPARE(w.record().imgMode, 0);
        QCOMPARE(w.ui().FillModeComboBox->count(), 2);
        QCOMPARE(w.ui().FillModeComboBox->currentIndex(), 0);
        QCOMPARE(w.fill().index, 0);
        QCOMPARE(modeChanged.count(), 1);
        QCOMPARE(modeChanged.takeFirst().first().toBool(), true);
        // The marking panel shows the grey image's power range.
        const MARK_PARAM mark = w.facade()->getBaseParam(w.image);
        QCOMPARE(w.window->markSettings()->powerEdit()->text(),
                 QStringLiteral("%1-%2").arg(int(mark.POWER_MIN)).arg(int(mark.POWER_MAX)));
    }

    void layerFields_data()
    {
        // `stored` equal to 7 marks a refused row, because the test starts its fields at 7. Rows
        // for passes and angle leave the lift's two values empty, as they do not depend on them.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("pulsesPerTurn");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shownAgain");
        // Step depth in millimetres, stored as Z-axis pulses; without the
        // lift's pulse size (lead $M201, pulses per turn $M207) no depth
        // can be reached, and that is said rather than storing 0.
        QTest::newRow("depth") << "depth" << "0.5" << "5" << "1000" << 100 << "0.5";
        // With either value at 0 the conversion has no result: the entry is refused, the 7 pulses
        // stay stored, and the field shows 0 when the image is selected again. In the row above,
        // 0.5 mm over a lead of 5 mm is a tenth of a turn, or 100 of 1000 pulses.
        QTest::newRow("depth, no pulses per turn") << "depth" << "0.5" << "5" << "0" << 7 << "0";
        QTest::newRow("depth, no lead") << "depth" << "0.5" << "0" << "1000" << 7 << "0";
        // The field falls back to the stored depth: 7 pulses of 1000 per turn with a lead of 5 mm
        // are 7 / 1000 * 5 = 0.035 mm.
        QTest::newRow("depth negative") << "depth" << "-0.5" << "5" << "1000" << 7 << "0.035";
        QTest::newRow("depth letters") << "depth" << "x" << "5" << "1000" << 7 << "0.035";
        // Passes per layer: at least one; refused below, never raised.
        QTest::newRow("passes") << "passes" << "4" << "" << "" << 4 << "4";
        QTest::newRow("passes zero") << "passes" << "0" << "" << "" << 7 << "7";
        QTest::newRow("passes negative") << "passes" << "-3" << "" << "" << 7 << "7";
        QTest::newRow("passes decimal") << "passes" << "2.5" << "" << "" << 7 << "7";
        QTest::newRow("angle") << "angle" << "15" << "" << "" << 15 << "15";
        QTest::newRow("angle decimal") << "angle" << "1.5" << "" << "" << 7 << "7";
    }
    void layerFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, lead);
        QFETCH(QString, pulsesPerTurn);
        QFETCH(int, stored);
        QFETCH(QString, shownAgain);
        ModeGuard guard;
        // In place before the image is selected, as the page needs both to turn pulses into
        // millimetres. The guard clears them after the row, so the next one does not inherit this
        // lift.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M201"), lead);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M207"), pulsesPerTurn);
        ImageWindow w(m_rows);
        w.edit([](s_imageParam &p) {
            p.BLAMINATION = true;
            // Two layers: the lift drops once a pass, each depth typed here
            // well within its travel.
            p.LAMINATION_SIZE = 2;
            p.STEP_DEEP = 7;
            p.STEP_ANGLE = 7;
            p.LAMINATION_TIMES = 7;
        });
        w.select(w.image);
        // A pointer to member lets one body check three fields; the depth is the default, and the
        // other two names replace both the widget and the member.
        int s_imageParam::*member = &s_imageParam::STEP_DEEP;
        NumberField *edit = w.ui().lineEdit_StepNumber;
        if (field != QLatin1String("depth")) {
            edit = field == QLatin1String("passes") ? w.ui().lineEdit_LaMination_Times : w.ui().lineEdit_StepAngle;
            member = field == QLatin1String("passes") ? &s_imageParam::LAMINATION_TIMES : &s_imageParam::STEP_ANGLE;
        }
        // Every record starts at 7: a row that keeps it was refused.
        const bool accepted = stored != 7;
        QCOMPARE(typeAndCommit(edit, typed).size(), accepted ? 0 : 1);
        QCOMPARE(w.record().*member, stored);
        // Clearing the selection and selecting again makes the page fill itself from the record,
        // so the text compared is what was stored and not what was typed.
        w.select(nullptr);
        w.select(w.image);
        QCOMPARE(edit->text(), shownAgain);
    }

    void scanDirection_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("90") << 90.0 << "横向扫描";
        // Only 90 counts as horizontal here; an angle just beside it already shows as vertical.
        QTest::newRow("89.9") << 89.9 << "竖向扫描";
        QTest::newRow("0") << 0.0 << "竖向扫描";
    }
    void scanDirection()
    {
        QFETCH(double, angle);
        QFETCH(QString, shown);
        ModeGuard guard;
        ImageWindow w(m_rows);
        w.setFill([angle](fillParam &f) { f.angle = angle; });
        w.select(w.image);
        QCOMPARE(w.ui().AngleComboBox->currentText(), shown);
        // The box knows two directions, so 89.9 cannot be shown exactly; selecting must still
        // leave it stored as it is.
        QCOMPARE(w.fill().angle, angle);
    }

    void layeringTurnsTheImageGrey()
    {
        ModeGuard guard;
        ImageWindow w;
        w.show();
        w.select(w.image);
        // Starts from a dithered mode, so the change to grey scale that layering forces can be
        // seen in the record.
        w.ui().ImgModeComboBox->setCurrentIndex(3);
        QCOMPARE(w.record().imgMode, 3);
        const QList<QWidget *> rows{w.ui().label_89,     w.ui().comboBox_layeringCount,   w.ui().label_11,
                                    w.ui().lineEdit_StepNumber, w.ui().label_26,       w.ui().lineEdit_StepAngle,
                                    w.ui().label_32,     w.ui().lineEdit_LaMination_Times};
        // isVisibleTo() asks whether the row would show within the bar, so the result does not
        // hang on whether the bar itself is on screen.
        for (QWidget *row : rows)
            QVERIFY2(!row->isVisibleTo(w.bar()), qPrintable(row->objectName()));

        w.ui().EnableLayeringCheckBox->setChecked(true);
        QVERIFY(w.record().BLAMINATION);
        // Ticking the box reaches three places that must agree: the record, the process-wide
        // switch and the mode box, whose change also cuts the fill modes to two.
        QCOMPARE(w.record().imgMode, 0);
        QCOMPARE(SystemSwitches::currentImgMode, 0);
        QCOMPARE(w.ui().ImgModeComboBox->currentIndex(), 0);
        QCOMPARE(w.ui().FillModeComboBox->count(), 2);
        QCOMPARE(w.ui().EnableLayeringCheckBox->text(), QStringLiteral("启用"));
        for (QWidget *row : rows)
            QVERIFY2(row->isVisibleTo(w.bar()), qPrintable(row->objectName()));
        QVERIFY(w.ui().comboBox_layeringCount->isEnabled());

        w.ui().comboBox_layeringCount->setCurrentText(QStringLiteral("32"));
        QCOMPARE(w.record().LAMINATION_SIZE, 32);

        w.ui().EnableLayeringCheckBox->setChecked(false);
        QVERIFY(!w.record().BLAMINATION);
        QCOMPARE(w.ui().EnableLayeringCheckBox->text(), QStringLiteral("禁用"));
        for (QWidget *row : rows)
            QVERIFY2(!row->isVisibleTo(w.bar()), qPrintable(row->objectName()));
    }

    void rotaryModesDitherOneWay_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("roller") << "滚轴标刻";
        QTest::newRow("gripper") << "夹爪标刻";
        QTest::newRow("expanded width") << "扩幅标刻";
    }
    void rotaryModesDitherOneWay()
    {
        QFETCH(QString, mode);
        ModeGuard guard;
        ImageWindow w(m_rows);
        w.edit([](s_imageParam &p) { p.imgMode = 3; });
        // Set after the picture was added and stored with mode 3, so the selection below is what
        // meets the new mode. Unlike in flat marking, selecting does write here: the record goes
        // from 3 to 1, while the switch holds 0.
        SystemSwitches::mode = mode;
        w.select(w.image);
        QCOMPARE(w.ui().ImgModeComboBox->count(), 1);
        QCOMPARE(w.ui().ImgModeComboBox->currentText(), QStringLiteral("网点(jarvis)"));
        QCOMPARE(w.record().imgMode, 1);
        QCOMPARE(SystemSwitches::currentImgMode, 0);
    }

    void markingModeChangeSetsTheOutline_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("outline");
        QTest::newRow("expanded width") << "扩幅标刻" << false;
        QTest::newRow("roller") << "滚轴标刻" << true;
        QTest::newRow("flat") << "平面标刻" << true;
    }
    void markingModeChangeSetsTheOutline()
    {
        QFETCH(QString, mode);
        QFETCH(bool, outline);
        ModeGuard guard;
        ImageWindow w(m_rows);
        // Flips the outline away from what a new picture has, and sets an angle and an index to
        // look for afterwards, since the mode change may touch nothing in the fill but the
        // outline.
        w.setFill([](fillParam &f) {
            f.enableOutline = !f.enableOutline;
            f.angle = 90.0;
            f.index = 1;
        });
        w.select(w.image);
        // The marking panel's mode change, as the main window wires it.
        SystemSwitches::mode = mode;
        emit w.window->markSettings()->SendHideImgFrame();
        emit w.window->markSettings()->SendUpdateImgModeCb();
        QCOMPARE(w.fill().enableOutline, outline);
        QCOMPARE(w.fill().angle, 90.0);
        QCOMPARE(w.fill().index, 1);
        QCOMPARE(w.ui().ImgModeComboBox->count(), mode == QStringLiteral("平面标刻") ? 5 : 1);

        // The page's own fill writes keep the outline.
        w.ui().AngleComboBox->setCurrentIndex(0);
        // Holds for the expanded width row too, where the mode change above had just left the
        // outline off. Entry 0 is the vertical direction and stores angle 0.
        QVERIFY(w.fill().enableOutline);
        QCOMPARE(w.fill().angle, 0.0);
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // No resolution at all leaves the bitmap without pixels: refused.
        QTest::newRow("emptied") << "" << 300.0;
        QTest::newRow("zero") << "0" << 300.0;
        QTest::newRow("a point") << "." << 300.0;
        QTest::newRow("past the top") << "10000.5" << 300.0;
        QTest::newRow("600") << "600" << 600.0;
        QTest::newRow("decimal") << "254.5" << 254.5;
    }
    void resolution()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        ModeGuard guard;
        ImageWindow w(m_rows);
        w.select(w.image);
        QCOMPARE(w.facade()->getBaseParam(w.image).DPI, 300.0);
        // 300 is the DPI a new picture has, so a row expecting 300 counts as refused and must
        // raise one box. A row typing 300 as a valid value would break this rule.
        QCOMPARE(typeAndCommit(w.ui().DPILineEdit, typed).size(), stored == 300.0 ? 1 : 0);
        QCOMPARE(w.facade()->getBaseParam(w.image).DPI, stored);
    }

    // The DPI field starts at the least DPI whose dots still mark two across
    // the picture's shorter side, so its range follows the picture's size
    // however that changes: a drag on the canvas and its undo. A DPI too
    // low for the size now is refused as it is typed, not named later by
    // Start, and the least DPI of the new size is taken.
    void dpiRangeFollowsTheSize_data()
    {
        QTest::addColumn<double>("scale"); // of the corner's drag
        QTest::newRow("dragged smaller") << 0.5;
        QTest::newRow("dragged larger") << 2.0;
    }
    void dpiRangeFollowsTheSize()
    {
        QFETCH(double, scale);
        ModeGuard guard;
        // This function is not in the list of sharing cases, so init() dropped the window and each
        // row runs on a newly built one.
        ImageWindow w(m_rows);
        w.show();
        // Sides of 20 and 10 make the height the shorter one, which sets the least DPI. Halving
        // the picture must raise that bound, and doubling it must lower it.
        w.facade()->setItemWH(w.image, 20, 10);
        w.select(w.image);
        NumberField *dpi = w.ui().DPILineEdit;
        // Works the bound out afresh from the size and mode the facade holds now, independently of
        // the field, so the comparisons catch a field that kept an old range.
        const auto leastNow = [&w] {
            const s_itemPropety shown = w.facade()->getItemPropety(w.image);
            return PropertyBarRules::dpi(qMin(shown.width, shown.height), w.record().imgMode).low;
        };
        const double before = leastNow();
        QCOMPARE(dpi->rule().low, before);
        QVERIFY(dragCorner(w, w.image, scale));
        const double after = leastNow();
        // Without this a drag that changed nothing would pass, as the field's old range would
        // still match.
        QVERIFY2(scale < 1 ? after > before : after < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        QCOMPARE(dpi->rule().low, after);
        const double held = w.facade()->getBaseParam(w.image).DPI;
        // A hundredth under the bound must be refused with the range named in the box and the
        // stored DPI kept; the bound itself must then be accepted.
        const QList<Prompt::Request> refused = typeAndCommit(dpi, NumberRule::plainNumber(after - 0.01));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().text.contains(dpi->rule().rangeText()), qPrintable(refused.first().text));
        QCOMPARE(w.facade()->getBaseParam(w.image).DPI, held);
        QVERIFY(typeAndCommit(dpi, NumberRule::plainNumber(after)).isEmpty());
        QCOMPARE(w.facade()->getBaseParam(w.image).DPI, after);
        // Undone with its keys, the drag takes the range back with the size.
        w.window->activateWindow();
        // One undo has to bring the size back, although a DPI was committed after the drag. The
        // keys go to the main window, not to the field.
        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(leastNow(), before);
        QCOMPARE(dpi->rule().low, before);
    }

    void imageToVector_data()
    {
        QTest::addColumn<bool>("contours");
        QTest::newRow("black square") << true;
        QTest::newRow("blank picture") << false;
    }
    void imageToVector()
    {
        QFETCH(bool, contours);
        ModeGuard guard;
        ImageWindow w(m_rows, contours);
        w.select(w.image);
        auto *stack = qobject_cast<QUndoStack *>(ObjectRegistry::findObject(QStringLiteral("QUndoStack")));
        QVERIFY(stack);
        // Counted after the picture was added, so only what the button does shows up in the
        // differences.
        const int steps = stack->count();
        const int items = w.facade()->allGraphicsItems().size();
        const int rows = w.window->objListWidget()->listWidget()->count();
        QSignalSpy added(w.facade(), &Quarvel::itemAdded);
        QString told;
        // Answers the box telling that nothing was found; dropped with the
        // test when no box came.
        QObject answerer;
        // Must be queued before the click: a modal box keeps click() from returning, and the timer
        // then fires inside the box's own event loop. Queued afterwards, it would never get to run
        // and the test would hang.
        QTimer::singleShot(0, &answerer, [&told] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });

        w.ui().pushButton->click();

        QCOMPARE(added.count(), contours ? 1 : 0);
        QCOMPARE(w.facade()->allGraphicsItems().size(), items + (contours ? 1 : 0));
        QCOMPARE(w.window->objListWidget()->listWidget()->count(), rows + (contours ? 1 : 0));
        QCOMPARE(told.isEmpty(), contours);
        if (!contours)
            return;
        // The conversion is a single undo step: undoing it removes the new item and leaves the
        // picture itself in place.
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(w.facade()->allGraphicsItems().size(), items);
        QVERIFY(w.facade()->getItemPropety(w.image).id == ImageShapeId);
    }

    void colourImageHandOver_data()
    {
        QTest::addColumn<bool>("colourImage");
        QTest::newRow("colour image") << true;
        QTest::newRow("image") << false;
    }
    void colourImageHandOver()
    {
        QFETCH(bool, colourImage);
        ModeGuard guard;
        // The colour page's field starts as built: a window of its own.
        Window w;
        QGraphicsItem *item = colourImage ? w.addColourImage() : w.addImage();
        QVERIFY(item);
        auto *colours = qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
        QVERIFY(colours);
        // Remembered because a plain image must leave the degree as it was and the colours widget
        // hidden.
        const double before = colours->blendingDegree();
        QCOMPARE(w.ui().lineEdit_ColorBlendingDegree->text(), QStringLiteral("4"));
        // Typed and not yet committed: the button takes it.
        w.ui().lineEdit_ColorBlendingDegree->setFocus();
        w.ui().lineEdit_ColorBlendingDegree->selectAll();
        QTest::keyClicks(w.ui().lineEdit_ColorBlendingDegree, QStringLiteral("7.5"));

        w.ui().configurationBtn->click();

        QCOMPARE(colours->blendingDegree(), colourImage ? 7.5 : before);
        QCOMPARE(colours->isVisible(), colourImage);
        // Extraction may still be running when click() returns; the test waits for it to end
        // before it hides the widget and the window is destroyed.
        QTRY_VERIFY(!colours->isExtracting());
        colours->hide();
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output has to be included below, after its
// definition, for the test to link.
VELTRANE_TEST(TestPropertyBarImagePage)
#include "tst_PropertyBarImagePage.moc"
