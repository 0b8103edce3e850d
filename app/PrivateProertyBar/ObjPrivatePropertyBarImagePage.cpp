/*
 * Runs the image page of the object property bar, plus the button that opens the colour image's
 * settings. Data goes round in a loop: showImgText reads the selected image's parameters into the
 * controls with their signals blocked, and the slots write a user's change back through the
 * facade, for most image values by way of editImage. Fill angle and fill mode take a separate path
 * through FillWidget, which can be cancelled, and then the page is shown again. The image mode is
 * also kept in SystemSwitches::currentImgMode, which decides how many fill modes are offered, so
 * it has to be set before that list is refilled.
 */
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include "AppMessageBox.h"
#include "Device/DeviceState.h"
#include "Device/LiftPulses.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarRules.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/FillWidget.h"
#include "canvas/items/ItemRecords.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <vector>

namespace {
// The grey level under which the image's pixels become contours.
constexpr int VectorThreshold = 128;
} // namespace

// Ties each slider to its number field and gives the layering fields their checks. It needs the
// built controls and must run once, since a second run would connect every lambda again and apply
// each change twice.
void ObjPrivatePropertyBar::setupImagePage()
{
    // The lambdas below copy this struct or its pointers. held points at a member of the bar
    // rather than at a local, so the copies stay valid after the loop and share one flag per
    // slider.
    struct Pair
    {
        QSlider *slider;
        NumberField *edit;
        bool *held;
    };
    for (const Pair &pair : {Pair{ui.alphaSlider, ui.alphaLineEdit, &m_alphaHeld},
                             Pair{ui.deltaSlider, ui.deltaLineEdit, &m_deltaHeld}}) {
        pair.slider->setRange(0, ImagePageRules::sliderMaximum);
        // While the slider is held, valueChanged updates just the number; the image is written
        // once, on release. A drag from 100 to 140 thus makes one write instead of up to forty,
        // while a key press or a typed value applies at once.
        connect(pair.slider, &QSlider::sliderPressed, this, [held = pair.held] { *held = true; });
        connect(pair.slider, &QSlider::sliderReleased, this, [this, held = pair.held] {
            *held = false;
            applyImageParams();
        });
        connect(pair.slider, &QSlider::valueChanged, this, [this, pair](int value) {
            pair.edit->setValue(value);
            if (!*pair.held)
                applyImageParams();
        });
        // A committed position moves the slider, which applies it.
        connect(pair.edit, &NumberField::valueCommitted, pair.slider,
                [slider = pair.slider](double position) { slider->setValue(int(position)); });
    }

    // The step must land on a pulse of the lift, and the layers' whole
    // descent stay within its travel, whichever of its values is typed:
    // the step, the passes, or the layer count (its list's handler).
    ui.lineEdit_StepNumber->setCheck([this](double depth) {
        // An empty text means no objection. A depth off the pulse grid is reported first, and the
        // descent is tested only for a depth the lift can reach.
        const QString offGrid = LiftPulses::depthOffGrid(PropertyBarRules::layerStepDepth(), depth,
                                                         ImagePageRules::millimetresPerPulse(CommonApi::GlobaDevParam));
        return offGrid.isEmpty() ? layerDescentRefusal(std::nullopt, depth, std::nullopt) : offGrid;
    });
    ui.lineEdit_LaMination_Times->setCheck(
        [this](double passes) { return layerDescentRefusal(std::nullopt, std::nullopt, int(passes)); });
}

// Returns why the layers would descend too far, or an empty text when nothing speaks against them,
// which includes no selected image and layering switched off. Callers pass the one value being
// changed and nullopt for the others, which then come from the image: typing 3 passes tests 3
// against the stored layer count and the stored step.
QString ObjPrivatePropertyBar::layerDescentRefusal(std::optional<int> layers, std::optional<double> stepMm,
                                                   std::optional<int> passes) const
{
    QGraphicsItem *item = firstSelectedImage();
    if (!item)
        return {};
    const s_imageParam p = m_facade->getImgParam(item);
    if (!p.BLAMINATION)
        return {};
    const double mmPerPulse = ImagePageRules::millimetresPerPulse(CommonApi::GlobaDevParam);
    // The same count goes to reliefLayerCount below, so a proposed count is not judged by the
    // layers of the stored one.
    const int count = layers.value_or(p.LAMINATION_SIZE);
    // STEP_DEEP is in pulses while the check takes millimetres: 40 pulses of 0.0025 mm make a step
    // of 0.1 mm.
    return PropertyBarRules::layerDescentRefusal(count, m_facade->reliefLayerCount(item, count),
                                                 stepMm.value_or(p.STEP_DEEP * mmPerPulse),
                                                 passes.value_or(p.LAMINATION_TIMES), CommonApi::GlobaDevParam);
}

// Null stands both for an empty selection and for a first selected object of another kind, so
// callers need just one test.
QGraphicsItem *ObjPrivatePropertyBar::firstSelectedImage() const
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    return shapeId == ImageShapeId ? item : nullptr;
}

// Reads the whole parameter record, lets edit change it and writes it back, so fields that edit
// leaves alone keep their values. Without a selected image edit is not called and the result is
// false. The call is finished before this returns, which is why callers may capture locals by
// reference.
bool ObjPrivatePropertyBar::editImage(const std::function<void(s_imageParam &)> &edit)
{
    QGraphicsItem *item = firstSelectedImage();
    if (!item)
        return false;
    s_imageParam param = m_facade->getImgParam(item);
    edit(param);
    m_facade->setImgParam(item, param);
    return true;
}

// Either slider writes both values, each taken from its slider's position. A stored contrast finer
// than one slider step therefore takes the position's value even when just the brightness was
// moved.
void ObjPrivatePropertyBar::applyImageParams()
{
    editImage([this](s_imageParam &p) {
        p.constrast = ImagePageRules::contrastOf(ui.alphaSlider->value());
        p.brightness = ImagePageRules::brightnessOf(ui.deltaSlider->value());
        qInfo() << "应用图像参数 - 对比度:" << p.constrast << " 明亮度:" << p.brightness;
    });
}

// Signals are blocked because clearing and filling the list moves its current index, and the slot
// would write that passing index into the image's fill. The stored choice is lost here, so the
// caller must select an entry afterwards.
void ObjPrivatePropertyBar::refillFillModes()
{
    const QSignalBlocker blocker(ui.FillModeComboBox);
    ui.FillModeComboBox->clear();
    const int count = ImagePageRules::offeredFillModes(SystemSwitches::currentImgMode);
    for (const QString &name : ImagePageRules::fillModeNames(count))
        ui.FillModeComboBox->addItem(tr(name.toUtf8().constData()));
}

// Selects the stored fill mode in a freshly filled list. With five entries, a stored 3 is selected
// with signals on, so the slot writes the fill. A stored 7 or -1 falls back to entry 0 with
// signals blocked, followed by one explicit write, because a list already on entry 0 would emit
// nothing.
void ObjPrivatePropertyBar::showFillMode(int stored)
{
    if (stored >= 0 && stored < ui.FillModeComboBox->count()) {
        ui.FillModeComboBox->setCurrentIndex(stored);
        return;
    }
    {
        const QSignalBlocker blocker(ui.FillModeComboBox);
        ui.FillModeComboBox->setCurrentIndex(0);
    }
    applyImageFillParam();
}

void ObjPrivatePropertyBar::setLayeringRowsVisible(bool visible)
{
    ui.label_89->setVisible(visible);
    ui.comboBox_layeringCount->setVisible(visible);
    setLayeringStepRowsVisible(visible);
}

void ObjPrivatePropertyBar::setLayeringStepRowsVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui.label_11, ui.lineEdit_StepNumber, ui.label_26,
                                                        ui.lineEdit_StepAngle, ui.label_32,
                                                        ui.lineEdit_LaMination_Times})
        w->setVisible(visible);
}

// Fills the page from the first selected object and does nothing unless that is an image. It
// writes to the object in two cases: when the stored fill mode is not offered, and when a rotary
// mode demands another image mode.
void ObjPrivatePropertyBar::showImgText()
{
    const double mmPerPulse = ImagePageRules::millimetresPerPulse(CommonApi::GlobaDevParam);
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    if (!item || shapeId != ImageShapeId)
        return;
    s_imageParam p = m_facade->getImgParam(item);

    // Showing fills the controls without their handlers: the object keeps
    // its values exactly (a contrast of 1.005 is not rounded to 1.00).
    const QList<QWidget *> filled{ui.checkBox,
                                  ui.checkBox_bKeepTransparency,
                                  ui.alphaLineEdit,
                                  ui.deltaLineEdit,
                                  ui.alphaSlider,
                                  ui.deltaSlider,
                                  ui.EnableLayeringCheckBox,
                                  ui.layeringCountLineEdit,
                                  ui.comboBox_layeringCount,
                                  ui.DPILineEdit,
                                  ui.lineEdit_StepNumber,
                                  ui.lineEdit_StepAngle,
                                  ui.lineEdit_LaMination_Times,
                                  ui.AngleComboBox,
                                  ui.FillModeComboBox,
                                  ui.ImgModeComboBox};
    {
        // The blockers last until the inner block ends, and then the controls signal again. Any
        // control filled in this block must be in the list above, or filling it would run its slot
        // and write to the image.
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(filled.size());
        for (QWidget *w : filled)
            blockers.emplace_back(w);

        ui.checkBox->setChecked(p.bReversal);
        ui.checkBox_bKeepTransparency->setChecked(p.bKeepTransparency);
        // The blocked sliders cannot pass their positions on, so fields and sliders are set
        // separately.
        ui.alphaLineEdit->setValue(p.constrast * 100);
        ui.deltaLineEdit->setValue(p.brightness + ImagePageRules::neutralBrightness);
        ui.alphaSlider->setValue(ImagePageRules::contrastPosition(p.constrast));
        ui.deltaSlider->setValue(ImagePageRules::brightnessPosition(p.brightness));

        ui.EnableLayeringCheckBox->setChecked(p.BLAMINATION);
        // The slot that normally changes this caption is blocked, so the caption and the visible
        // rows are set here as well.
        ui.EnableLayeringCheckBox->setText(p.BLAMINATION ? tr("启用") : tr("禁用"));
        setLayeringRowsVisible(p.BLAMINATION);
        ui.layeringCountLineEdit->setText(QString::number(p.LAMINATION_SIZE));
        const int countEntry = ui.comboBox_layeringCount->findText(QString::number(p.LAMINATION_SIZE));
        if (countEntry >= 0)
            ui.comboBox_layeringCount->setCurrentIndex(countEntry);

        // The rule comes before the value, so the field no longer holds the previous picture's
        // limits when the new DPI arrives.
        updateDpiRule(item);
        ui.DPILineEdit->setValue(m_facade->getItemPropety(item).markParam.DPI);
        ui.lineEdit_StepNumber->setValue(p.STEP_DEEP * mmPerPulse);
        ui.lineEdit_StepAngle->setValue(p.STEP_ANGLE);
        ui.lineEdit_LaMination_Times->setValue(p.LAMINATION_TIMES);

        // A rotary mode has its own list of names that imgMode does not index, so the selection
        // stays on the first entry, where filling an empty list puts it.
        const bool rotary = ImagePageRules::isRotaryMode(SystemSwitches::mode);
        ui.ImgModeComboBox->clear();
        for (const QString &name : ImagePageRules::imageModeNames(rotary))
            ui.ImgModeComboBox->addItem(tr(name.toUtf8().constData()));
        if (!rotary)
            ui.ImgModeComboBox->setCurrentIndex(p.imgMode);
    }

    // The offered fill modes follow the mode last chosen on the page.
    refillFillModes();
    const QList<fillParam> fills = m_facade->getFillParam();
    if (!fills.isEmpty()) {
        const int stored = fills.first().index;
        // Counts the entries just refilled, so this test has to follow refillFillModes.
        const bool offered = stored >= 0 && stored < ui.FillModeComboBox->count();
        {
            const QSignalBlocker angleBlocker(ui.AngleComboBox);
            const QSignalBlocker modeBlocker(ui.FillModeComboBox);
            ui.AngleComboBox->setCurrentIndex(ImagePageRules::angleEntry(fills.first().angle));
            ui.FillModeComboBox->setCurrentIndex(offered ? stored : 0);
        }
        // A fill mode the image cannot use is replaced by the first one.
        if (!offered)
            applyImageFillParam();
    }

    // Rotary marking dithers one way only; the object is told so.
    if (ImagePageRules::isRotaryMode(SystemSwitches::mode) && p.imgMode != ImagePageRules::rotaryImageMode) {
        // Written just when the mode differs, so showing the same image again stores nothing.
        p.imgMode = ImagePageRules::rotaryImageMode;
        m_facade->setImgParam(item, p);
    }
}

// Both the angle list and the fill mode list end here, so their two values are written together on
// top of the item's existing fill. An index of -1 means an empty list, and nothing is written.
// Showing the page again after a cancel does not come back here through the lists, because
// showImgText blocks their signals.
void ObjPrivatePropertyBar::applyImageFillParam()
{
    QGraphicsItem *item = firstSelectedImage();
    const int mode = ui.FillModeComboBox->currentIndex();
    if (!item || mode < 0)
        return;
    const fillParam fill = ImagePageRules::pageFill(m_facade->getItemPropety(item).fill,
                                                    ui.AngleComboBox->currentIndex(), mode);
    // Cancelled, the page shows the image's values again.
    if (!FillWidget::writeFill(window(), m_facade, item, fill))
        showImgText();
}

// Rewrites the image's fill to suit the current marking mode, starting from the item's own fill
// and the first fill of the selection. The list stays empty without an image, so one test covers
// both cases.
void ObjPrivatePropertyBar::onHideImgFrame()
{
    QGraphicsItem *item = firstSelectedImage();
    const QList<fillParam> fills = item ? m_facade->getFillParam() : QList<fillParam>();
    if (fills.isEmpty())
        return;
    const fillParam fill =
        ImagePageRules::markModeFill(m_facade->getItemPropety(item).fill, fills.first(),
                                     ImagePageRules::isExpandedWidthMode(SystemSwitches::mode));
    FillWidget::writeFill(window(), m_facade, item, fill);
}

void ObjPrivatePropertyBar::onUpdateImgMode()
{
    showImgText();
}

// A partial state is neither yes nor no, so the stored flag is left alone.
void ObjPrivatePropertyBar::on_checkBox_stateChanged(int arg1)
{
    if (arg1 == Qt::PartiallyChecked)
        return;
    editImage([arg1](s_imageParam &p) { p.bReversal = arg1 == Qt::Checked; });
}

void ObjPrivatePropertyBar::on_checkBox_bKeepTransparency_stateChanged(int arg1)
{
    if (arg1 == Qt::PartiallyChecked)
        return;
    editImage([arg1](s_imageParam &p) { p.bKeepTransparency = arg1 == Qt::Checked; });
}

// The shorter side counts: a picture of 40 by 25 is judged by 25. The mode is read back from the
// image, so a new mode must be stored before this is called.
void ObjPrivatePropertyBar::updateDpiRule(QGraphicsItem *item)
{
    // The least DPI that marks the picture depends on its size and mode.
    const s_itemPropety record = m_facade->getItemPropety(item);
    ui.DPILineEdit->setRule(
        PropertyBarRules::dpi(qMin(record.width, record.height), m_facade->getImgParam(item).imgMode));
}

// Renews the limits and leaves the number in the field as it is.
void ObjPrivatePropertyBar::refreshDpiRule()
{
    if (QGraphicsItem *item = firstSelectedImage())
        updateDpiRule(item);
}

// The order matters: the mode is stored first because updateDpiRule reads it from the image, and
// currentImgMode is set before refillFillModes, which sizes the list by it. Clearing a list gives
// index -1, which is ignored. Without a selected image the shared mode stays unchanged too.
void ObjPrivatePropertyBar::on_ImgModeComboBox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const bool written = editImage([index](s_imageParam &p) { p.imgMode = index; });
    if (!written)
        return;
    // The write above succeeded, so the first selected object is known to be an image.
    if (QGraphicsItem *item = firstSelected())
        updateDpiRule(item);
    SystemSwitches::currentImgMode = index;
    // The signal carries true for entry 0 and false for the others: choosing entry 2 sends false.
    emit sendModeChanged(index == 0);
    qInfo() << "图像模式" << SystemSwitches::currentImgMode;
    refillFillModes();
    const QList<fillParam> fills = m_facade->getFillParam();
    // An image without a stored fill starts on the first fill mode.
    showFillMode(fills.isEmpty() ? 0 : fills.first().index);
}

// DPI belongs to the marking parameters rather than the image parameters, so this goes through
// setBaseParam and not editImage. The record is read first so that its other fields survive.
void ObjPrivatePropertyBar::on_DPILineEdit_valueCommitted(double dpi)
{
    QGraphicsItem *item = firstSelected();
    if (!item)
        return;
    MARK_PARAM param = m_facade->getItemPropety(item).markParam;
    param.DPI = dpi;
    m_facade->setBaseParam(item, param);
}

void ObjPrivatePropertyBar::on_AngleComboBox_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    applyImageFillParam();
}

void ObjPrivatePropertyBar::on_FillModeComboBox_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    applyImageFillParam();
}

// The image is tested up front, so without one neither the caption nor the rows change.
void ObjPrivatePropertyBar::on_EnableLayeringCheckBox_stateChanged(int arg1)
{
    if (arg1 == Qt::PartiallyChecked || !firstSelectedImage())
        return;
    const bool on = arg1 == Qt::Checked;
    editImage([on](s_imageParam &p) { p.BLAMINATION = on; });
    ui.EnableLayeringCheckBox->setText(on ? tr("启用") : tr("禁用"));
    emit sendModeChanged(on);
    setLayeringRowsVisible(on);
    if (on) {
        // Layered relief engraving works on grey levels.
        on_ImgModeComboBox_currentIndexChanged(0);
        // The slot is called directly above because a list already on entry 0 emits no change.
        // Coming from entry 2, this line runs the slot a second time with the same 0.
        ui.ImgModeComboBox->setCurrentIndex(0);
    }
    EnableControl();
}

// Text that gives no layer count leaves the stored one as it was. Setting the text from code does
// not emit textEdited; the list's slot calls this directly once its own check has passed.
void ObjPrivatePropertyBar::on_layeringCountLineEdit_textEdited(const QString &arg1)
{
    if (const std::optional<int> count = ImagePageRules::layerCount(arg1))
        editImage([&](s_imageParam &p) { p.LAMINATION_SIZE = *count; });
}

// Tests the chosen count before storing it. If the image holds 8 layers and 16 would descend too
// far, the list goes back to 8, the reason is shown and nothing is written.
void ObjPrivatePropertyBar::on_comboBox_layeringCount_currentTextChanged(const QString &arg1)
{
    QGraphicsItem *item = firstSelectedImage();
    const std::optional<int> count = ImagePageRules::layerCount(arg1);
    const QString refusal = item && count ? layerDescentRefusal(*count, std::nullopt, std::nullopt) : QString();
    if (!refusal.isEmpty()) {
        // The list shows the count the picture keeps.
        {
            // Without the blocker, going back to the held count would run this slot again from
            // within itself.
            const QSignalBlocker blocker(ui.comboBox_layeringCount);
            const int held = ui.comboBox_layeringCount->findText(QString::number(m_facade->getImgParam(item).LAMINATION_SIZE));
            if (held >= 0)
                ui.comboBox_layeringCount->setCurrentIndex(held);
        }
        qWarning().noquote() << "分层数被拒绝：" << refusal;
        Prompt::message(this, QMessageBox::Warning, tr("警告"), refusal, QMessageBox::Ok);
        return;
    }
    on_layeringCountLineEdit_textEdited(arg1);
}

// Turns the depth into whole pulses before storing it: 0.1 mm at 0.0025 mm per pulse is kept as
// 40. The image is looked up before the pulses are judged, so no message appears when there is
// nothing to change.
void ObjPrivatePropertyBar::on_lineEdit_StepNumber_valueCommitted(double depth)
{
    const double mmPerPulse = ImagePageRules::millimetresPerPulse(CommonApi::GlobaDevParam);
    const std::optional<int> pulses = ImagePageRules::stepPulses(depth, mmPerPulse);
    QGraphicsItem *item = firstSelectedImage();
    if (!item)
        return;
    if (!pulses) {
        // Without the lift's pulse size no depth can be reached: the layers
        // would all be marked at one height.
        ui.lineEdit_StepNumber->setValue(m_facade->getImgParam(item).STEP_DEEP * mmPerPulse);
        Prompt::message(this, QMessageBox::Warning, tr("警告"),
                        tr("步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，"
                           "请先连接设备。")
                            .arg(QLocale().toString(depth)),
                        QMessageBox::Ok);
        return;
    }
    editImage([&](s_imageParam &p) { p.STEP_DEEP = *pulses; });
}

// The cast drops a fraction, so 22.5 would be stored as 22.
void ObjPrivatePropertyBar::on_lineEdit_StepAngle_valueCommitted(double angle)
{
    editImage([&](s_imageParam &p) { p.STEP_ANGLE = int(angle); });
}

// Uses the same cast as the check in setupImagePage, so the number of passes that was tested is
// the one stored.
void ObjPrivatePropertyBar::on_lineEdit_LaMination_Times_valueCommitted(double times)
{
    editImage([&](s_imageParam &p) { p.LAMINATION_TIMES = int(times); });
}

// Adds the contours of the selected image as a new object; a false result is reported to the user
// as a picture without contours.
void ObjPrivatePropertyBar::on_pushButton_clicked()
{
    QGraphicsItem *item = firstSelectedImage();
    if (!item)
        return;
    // The outline lies on the picture as the canvas shows it. Adding
    // announces the new object itself (object list, undo step); a second
    // announcement would list it twice.
    if (!m_facade->addImageOutline(item, VectorThreshold))
        AppMessageBox::information(this, tr("提示"), tr("图片中没有可转换的轮廓"));
}

// Opens the colour settings for a selected colour image. The widget is looked up by name, and the
// cast gives null for an object of another type, so the click then does nothing.
void ObjPrivatePropertyBar::on_configurationBtn_clicked()
{
    auto *colours = qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    if (!colours || !item || shapeId != ColorImageShapeId)
        return;
    // What is still typed in the blending field counts, or nothing opens.
    if (!ui.lineEdit_ColorBlendingDegree->commit())
        return;
    // Read after the commit, so it is the number just typed and not the one before it.
    const double degree = ui.lineEdit_ColorBlendingDegree->value();
    const QImage image = m_facade->getCQImage(item);
    // The widget receives the item and the blending degree before it is asked to show the picture.
    colours->setCurrentImageItem(item);
    colours->setBlendingDegree(degree);
    colours->showOriginalImage(image);
}
