/*
 * Puts a few on/off options of the device into an application-modal dialog. The constructor builds
 * the widgets, binds the slots by object name and fills the controls from the device parameters.
 * From then on each slot passes its control, a parameter code and the new state to
 * DeviceParamFields. The codes and bit numbers stand both in showSettings and in the slots, so a
 * change to one needs the same change in the other.
 */
#include "OtherDevInfomation.h"

#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DevicePageStyle.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {

// The object name is the key by which connectSlotsByName finds the matching slot. The box has no
// parent yet; the layout gives it one when it is added.
QCheckBox *checkBox(const QString &objectName)
{
    auto *box = new QCheckBox;
    box->setObjectName(objectName);
    return box;
}

} // namespace

OtherDevInfomation::OtherDevInfomation(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Looks the children up by object name, so it must follow buildForm: "cbbeep" is tied to
    // on_cbbeep_clicked. A renamed box would lose its slot without a build error.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    showSettings();
    DeviceParamFields::sendLogin();
}

void OtherDevInfomation::buildForm()
{
    setObjectName(QStringLiteral("OtherDevInfomation"));
    setWindowTitle(tr("其他设备"));
    resize(621, 374);
    setStyleSheet(QStringLiteral("QWidget{background:#ffffff;font-size:13px;}") + DevicePageStyle::checkBoxes());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setColumnStretch(0, 1);

    m_door = checkBox(QStringLiteral("cbsSafedoor"));
    m_beep = checkBox(QStringLiteral("cbbeep"));
    m_fan = checkBox(QStringLiteral("cbsSafefan"));
    m_lighting = checkBox(QStringLiteral("cblighting"));
    m_testLight = checkBox(QStringLiteral("cblightopen"));
    m_level = new QSlider(Qt::Horizontal);
    m_level->setObjectName(QStringLiteral("horizontalSlider"));
    m_level->setRange(0, 255);

    // The row numbers are grid rows; 2 and 3 hold no widget. Rows from 5 on are hidden in the loop
    // below, so a visible option needs a smaller number.
    const struct
    {
        int row;
        QString name;
        QString caption;
        QCheckBox *box;
    } rows[] = {
        {0, tr("安全门"), tr("使能"), m_door},     {1, tr("蜂鸣器"), tr("使能"), m_beep},
        {4, tr("风扇"), tr("使能"), m_fan},        {5, tr("补光灯"), tr("使能"), m_lighting},
        {6, tr("测试灯光"), tr("开启"), m_testLight},
    };
    for (const auto &row : rows) {
        auto *name = new QLabel(row.name);
        auto *caption = new QLabel(row.caption);
        grid->addWidget(name, row.row, 0);
        grid->addWidget(caption, row.row, 3);
        grid->addWidget(row.box, row.row, 4);
        // Lighting is set on the vision configuration page.
        if (row.row >= 5) {
            name->hide();
            caption->hide();
            row.box->hide();
        }
    }
    // Shares row 5 with the lighting box, and is hidden like it.
    grid->addWidget(m_level, 5, 1);
    m_level->hide();
    grid->setRowStretch(7, 1);
}

void OtherDevInfomation::showSettings()
{
    DeviceParamFields::showBit(m_lighting, QStringLiteral("LT00"), 0);
    DeviceParamFields::showBit(m_testLight, QStringLiteral("VL"), 0);
    qDebug() << "enable" << int(DeviceParamFields::bitSet(QStringLiteral("LT00"), 0));
    qDebug() << "open" << int(DeviceParamFields::bitSet(QStringLiteral("VL"), 0));
    DeviceParamFields::showBit(m_fan, QStringLiteral("FAN00"), 0);
    {
        const QSignalBlocker blocker(m_level);
        // Clamped as qint64 before the cast to int, so a huge value cannot wrap into the range:
        // 300 shows as 255, -5 as 0.
        m_level->setValue(int(std::clamp<qint64>(DeviceParamFields::intParam(QStringLiteral("LT01")), 0, 255)));
    }
    DeviceParamFields::showBit(m_beep, QStringLiteral("FUN3"), 0);
    DeviceParamFields::showBit(m_door, QStringLiteral("FUN3"), 1);
}

// clicked comes from the operator and not from setChecked, so filling the page does not end up
// here.
void OtherDevInfomation::on_cbsSafedoor_clicked(bool checked)
{
    DeviceParamFields::commitBit(m_door, QStringLiteral("FUN3"), 1, checked);
}

void OtherDevInfomation::on_cbbeep_clicked(bool checked)
{
    DeviceParamFields::commitBit(m_beep, QStringLiteral("FUN3"), 0, checked);
}

void OtherDevInfomation::on_cbsSafefan_clicked(bool checked)
{
    DeviceParamFields::commitBit(m_fan, QStringLiteral("FAN00"), 0, checked);
}

void OtherDevInfomation::on_cblighting_clicked(bool checked)
{
    DeviceParamFields::commitBit(m_lighting, QStringLiteral("LT00"), 0, checked);
}

void OtherDevInfomation::on_cblightopen_clicked(bool checked)
{
    DeviceParamFields::commitSwitch(m_testLight, QStringLiteral("VL"), checked);
}

// Runs once, when the handle is let go: a drag from 10 to 200 passes on 200 alone.
void OtherDevInfomation::on_horizontalSlider_sliderReleased()
{
    DeviceParamFields::commitSlider(m_level, QStringLiteral("LT01"), m_level->value());
}
