/*
 * Returns fixed Qt style-sheet strings for setStyleSheet, with #158cc5 as the blue that button and
 * slider share.
 */
#include "widgets/VisionStyles.h"

namespace VisionStyles {

QString button()
{
    // A pressed button is usually hovered too, and of two equally specific rules the later wins,
    // so the pressed rule has to follow the hover rule.
    return QStringLiteral(
        "QPushButton{border:none;border-radius:3px;color:white;background-color:#158cc5;}"
        "QPushButton:hover{background-color:#02b5ec;}"
        "QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{color:#999999;background-color:#cccccc;}");
}

QString lineEdit()
{
    return QStringLiteral("QLineEdit{border:1px solid gray;border-radius:3px;padding-left:10px;}");
}

QString slider()
{
    return QStringLiteral(
        "QSlider::groove:horizontal{height:8px;border:1px solid #999999;background:#fcfcfc;margin:2px 0;"
        "border-radius:3px;}"
        "QSlider::handle:horizontal{width:8px;background:white;border:3px solid #158cc5;margin:-3px -1px;"
        "border-radius:7px 6px;}"
        "QSlider::sub-page:horizontal{background:#158cc5;border-radius:4px;margin:2px 0;}");
}

} // namespace VisionStyles
