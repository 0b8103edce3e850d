#pragma once

#include <QString>

// Look shared by the device pages: a tick on blue for checked boxes (the
// tick image alone is white), blue push buttons.
namespace DevicePageStyle {
inline QString checkBoxes()
{
    return QStringLiteral(
        "QCheckBox::indicator{width:14px;height:14px;border:1px solid #8c8c8c;border-radius:3px;background:#ffffff;}"
        "QCheckBox::indicator:checked{border-color:#158cc5;background:#158cc5;image:url(:/image/Click.png);}");
}
inline QString comboBoxes()
{
    return QStringLiteral(
        "QComboBox{border:1px solid #c8c8c8;border-radius:3px;padding-left:10px;min-height:24px;background:#ffffff;}"
        "QComboBox::drop-down{width:25px;border:none;background:#ffffff;}"
        "QComboBox::down-arrow{image:url(:/image/downArrow.png);width:18px;height:20px;}"
        "QComboBox:disabled{color:#919191;}");
}
inline QString pushButtons()
{
    return QStringLiteral(
        "QPushButton{color:#ffffff;background:#158cc5;border:none;border-radius:4px;min-height:28px;padding:0 12px;}"
        "QPushButton:hover{background:#02b5ec;}QPushButton:pressed{background:#106c96;}"
        "QPushButton:disabled{background:#919191;}");
}
} // namespace DevicePageStyle
