// Showing a selected object's marking parameters in the panel. Everything
// is filled with the controls' signals blocked, so showing writes nothing
// into the objects.

#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/RangeSlider.h"
#include "MarkingFlags.h"
#include "NumberField.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <memory>
#include <vector>

// Only an image with imgMode 0 and no BLAMINATION gets two handles, for its lowest and highest
// power; anything else shows the lowest alone. The controls are not blocked in here: showRecord()
// holds the blockers while it calls this.
void MarkSettingsWidget::showPower(int shapeId, double pmin, double pmax, const s_imageParam &image)
{
    // The slider takes whole percent, the field the full value: 45.7 puts the handle at 45 while
    // the field is given 45.7.
    const int lower = int(pmin);
    const int upper = int(pmax);
    if (shapeId == ImageShapeId && image.imgMode == 0 && !image.BLAMINATION) {
        m_powerSlider->setOptions(RangeSlider::DoubleHandles);
        m_powerEdit->setPairMode(true);
        m_powerEdit->setPair(pmin, pmax);
        // Opened to 100 first, because a lower value is kept at or below the upper one. With an
        // old upper value of 30 and a new pair of 40 and 70, the lower handle would otherwise be
        // held at 30.
        m_powerSlider->setUpperValueOnly(100);
        m_powerSlider->setLowerValueOnly(lower);
        m_powerSlider->setUpperValueOnly(upper);
        return;
    }
    // One handle; setOptions puts the upper value at the maximum.
    m_powerSlider->setOptions(RangeSlider::LowerHandle);
    m_powerEdit->setPairMode(false);
    m_powerEdit->setValue(pmin);
    m_powerSlider->setLowerValueOnly(lower);
    // An image keeps the upper value at the maximum; other shapes carry their own POWER_MAX on it,
    // although there is one handle.
    if (shapeId != ImageShapeId)
        m_powerSlider->setUpperValueOnly(upper);
}

// motorRounded decides how the motor speed becomes hundredths for the slider: 0.29 gives 29 when
// rounded and 28 when cut. The field gets the unchanged value either way.
void MarkSettingsWidget::showRecord(const s_itemPropety &record, const s_imageParam &image, bool motorRounded)
{
    // The blockers live in the vector until the function returns, so they also cover the
    // showPower() call at the end. A control filled below has to be in this list, or showing it
    // could run its handler and write into the selection.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject *control : std::initializer_list<QObject *>{
             ui.frequencyLineEdit, ui.SpeedEdit, ui.pluseLineEdit, ui.MotorSpeedLineEdit, ui.MarkNumberLineEdit,
             m_powerEdit, ui.frequencySlider, ui.SpeedSlider, ui.pluseSlider, ui.MotorSpeedSlider,
             ui.MarkNumberSlider, m_powerSlider})
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    // The values as the object holds them, also outside a field's range (a
    // project from elsewhere): a job names them before it marks.
    const MARK_PARAM &param = record.markParam;
    ui.frequencyLineEdit->setValue(param.FREQ);
    ui.SpeedEdit->setValue(param.SPEED);
    ui.pluseLineEdit->setValue(param.PLUSE);
    ui.MotorSpeedLineEdit->setValue(param.MSPEED);
    // On this model the count belongs to the whole job and lives in MarkingFlags, where
    // onMarkCountCommitted() puts it, so the object's REPEAT is not shown.
    const bool boardCount = DeviceModel::isVkA();
    const int count = boardCount ? MarkingFlags::markCount : int(param.REPEAT);
    ui.MarkNumberLineEdit->setValue(boardCount ? double(count) : param.REPEAT);
    ui.frequencySlider->setValue(int(param.FREQ));
    ui.SpeedSlider->setValue(int(param.SPEED));
    ui.pluseSlider->setValue(int(param.PLUSE));
    // Cut, not rounded, where a selection is shown: 0.29 shows as 28.
    ui.MotorSpeedSlider->setValue(motorRounded ? MarkModeRules::roundHalfAway(param.MSPEED * 100)
                                               : int(param.MSPEED * 100));
    if (boardCount)
        qInfo() << "对象被选中，标刻总次数：" << count;
    ui.MarkNumberSlider->setValue(count);
    showPower(record.id, param.POWER_MIN, param.POWER_MAX, image);
}

// For a group the values come from the first selected single item of the object list, or from the
// group's own record when there is no list or no such item. Without an entry the editors keep what
// they show, but the laser source names and SingleBlueLight() are still dealt with.
void MarkSettingsWidget::showObjMarkParam()
{
    Entry entry;
    if (firstEntry(entry)) {
        ObjListWidget *list = objList();
        s_itemPropety shown = entry.record;
        if (entry.isGroup() && list) {
            if (QGraphicsItem *current = list->getFirstSelectedSingleItem())
                shown = m_quarvel->getItemPropety(current);
        }
        setUseLayersBox(shown.useLayer);
        // A layered object's file is not read here: the editors below show
        // the object's own values, and reading it would write into the
        // selection.
        setLayerComboText(layerNameOf(shown));

        // A nonzero BLUE_LIGHT selects the red button and zero the blue one. A single object uses
        // its own value, a temporary group asks the object list, and another group takes the value
        // of the record shown.
        bool red = true;
        if (!entry.isGroup()) {
            red = entry.record.markParam.BLUE_LIGHT != 0;
        } else if (entry.isTemporaryGroup()) {
            // The object list may show its topmost row's object first.
            const int light = list ? list->getLightSource() : shown.markParam.BLUE_LIGHT;
            red = light != 0;
            qInfo() << (red ? "标刻界面红光被设置" : "标刻界面蓝光被设置");
        } else {
            red = shown.markParam.BLUE_LIGHT != 0;
            qInfo() << "标刻界面群组对象更新";
        }
        {
            // Both buttons are blocked, since checking one can uncheck the other and make it
            // signal as well.
            const QSignalBlocker redBlocker(ui.redLightBtn);
            const QSignalBlocker blueBlocker(ui.blueLightBtn);
            (red ? ui.redLightBtn : ui.blueLightBtn)->setChecked(true);
        }
        {
            const QSignalBlocker yes(ui.YesWorkRBtn);
            const QSignalBlocker no(ui.NoWorkRBtn);
            (shown.print ? ui.YesWorkRBtn : ui.NoWorkRBtn)->setChecked(true);
        }
        const s_imageParam image = m_quarvel->getImgParam(entry.item);
        if (shown.id == ImageShapeId && image.imgMode == 0)
            qInfo() << "imgParam.mode" << image.imgMode;
        showRecord(shown, image, false);
    }
    if (m_quarvel)
        setLaserSourceNames(m_quarvel->getLaserSources());
    SingleBlueLight();
}

// Shows one given item rather than the selection. For a group it switches to the first selected
// single item of the object list and reads both the record and the image parameters from there, so
// that the power handles fit the values shown.
void MarkSettingsWidget::refreshUIForItem(QGraphicsItem *item)
{
    if (!item || !m_quarvel)
        return;
    QGraphicsItem *shownItem = item;
    s_itemPropety shown = m_quarvel->getItemPropety(item);
    if (shown.id == GroupShapeId) {
        if (ObjListWidget *list = objList()) {
            if (QGraphicsItem *current = list->getFirstSelectedSingleItem())
                shownItem = current;
            shown = m_quarvel->getItemPropety(shownItem);
        }
    }
    const s_imageParam image = m_quarvel->getImgParam(shownItem);
    setUseLayersBox(shown.useLayer);
    setLayerComboText(layerNameOf(shown));
    {
        const QSignalBlocker redBlocker(ui.redLightBtn);
        const QSignalBlocker blueBlocker(ui.blueLightBtn);
        (shown.markParam.BLUE_LIGHT != 0 ? ui.redLightBtn : ui.blueLightBtn)->setChecked(true);
    }
    {
        const QSignalBlocker yes(ui.YesWorkRBtn);
        const QSignalBlocker no(ui.NoWorkRBtn);
        (shown.print ? ui.YesWorkRBtn : ui.NoWorkRBtn)->setChecked(true);
    }
    showRecord(shown, image, true);
    setLaserSourceNames(m_quarvel->getLaserSources());
    SingleBlueLight();
}

// A greyscale image gets two handles unless flag and BLAMINATION are both set. For other shapes,
// with powers of 20 and 80, flag true puts the upper value at 80 and flag false at 100; an image
// of another mode gets 100 either way.
void MarkSettingsWidget::updatePowerSlider(bool flag)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    // Cut once for field and slider alike: 45.7 shows as 45 in both, unlike in showPower().
    const int lower = int(entry.record.markParam.POWER_MIN);
    const int upper = int(entry.record.markParam.POWER_MAX);
    const s_imageParam image = m_quarvel->getImgParam(entry.item);
    const bool greyscaleImage = entry.record.id == ImageShapeId && image.imgMode == 0;
    qInfo() << "imgParam.mode" << image.imgMode;
    // The signals stay connected: the shown values go back into the entry.
    auto twoHandles = [&] {
        m_powerSlider->setOptions(RangeSlider::DoubleHandles);
        m_powerEdit->setPairMode(true);
        m_powerEdit->setPair(lower, upper);
        m_powerSlider->setLowerValueOnly(lower);
        m_powerSlider->setUpperValueOnly(upper);
    };
    auto oneHandle = [&](bool blockUpper) {
        m_powerSlider->setOptions(RangeSlider::LowerHandle);
        m_powerEdit->setPairMode(false);
        m_powerEdit->setValue(lower);
        m_powerSlider->setLowerValueOnly(lower);
        const int top = entry.record.id == ImageShapeId || !flag ? 100 : upper;
        // A QSignalBlocker on a null pointer blocks nothing, so the same line serves both cases.
        const QSignalBlocker blocker(blockUpper ? m_powerSlider : nullptr);
        m_powerSlider->setUpperValueOnly(top);
    };
    if (greyscaleImage) {
        if (flag && image.BLAMINATION) {
            qInfo() << "imgParam.mode" << image.imgMode;
            m_powerSlider->setOptions(RangeSlider::LowerHandle);
            m_powerEdit->setPairMode(false);
            m_powerEdit->setValue(lower);
            m_powerSlider->setLowerValueOnly(lower);
        } else {
            twoHandles();
        }
        return;
    }
    // The condition that forces the upper value to 100 also blocks its signal, so a forced 100
    // does not reach onPowerUpperChanged().
    oneHandle(entry.record.id == ImageShapeId || !flag);
}
