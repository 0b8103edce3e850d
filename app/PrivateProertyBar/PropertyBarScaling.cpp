/*
 * Turns a screen ratio into widget sizes and style sheets. The style functions only build strings
 * from their arguments, with sliderStyle taking its numbers from sliderMetrics. scaleChildren
 * works on live widgets: the first call stores design sizes as dynamic properties, and every call
 * computes from those stored values, so repeated scaling does not add up for ordinary child
 * widgets. Fonts are set before heights because the height floor is measured from the scaled font.
 * The caller keeps the designRecorded flag and must hand in the same one for the same root.
 */
#include "PrivateProertyBar/PropertyBarScaling.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace PropertyBarScaling {

namespace {
// Odd values move up by one, so 3 gives 4 and 4 stays 4; a negative odd value moves towards zero,
// -1 to 0.
int evenUp(int value)
{
    return value % 2 != 0 ? value + 1 : value;
}

// Fonts stop shrinking at 8 points while heights keep scaling: a caption
// or switch is never made lower than its text.
int textLineHeight(const QWidget *w)
{
    // Returns the height of a single line, whatever the caption's length. Zero means no floor: the
    // widget is neither a label nor a button, or has no text.
    const auto *label = qobject_cast<const QLabel *>(w);
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
        return w->fontMetrics().height();
    return 0;
}

// Keys of the dynamic properties that hold design values. A widget may already carry baseFontSize
// before the first scaling, and that value is then kept as its design size.
const char BaseMinHeight[] = "baseMinHeight";
const char BaseMinWidth[] = "baseMinWidth";
const char BaseFontSize[] = "baseFontSize";
} // namespace

int scaledPointSize(double factor, double basePointSize)
{
    // The fraction is dropped before the floor applies: 12 points at 0.8 gives 9, and at 0.5 gives
    // 6, raised to 8.
    return std::max(8, int(factor * basePointSize));
}

// Heights follow the screen height and the border follows its width. At 1920 by 1080: D 12, E 4, G
// 7, F 2, H 10.
SliderMetrics sliderMetrics(const QSize &available)
{
    const double w = available.width() / 1920.0;
    const double h = available.height() / 1080.0;
    SliderMetrics m;
    m.D = evenUp(int(h * 12));
    m.E = evenUp((m.D - 6) / 2);
    // The 3 is half of the fixed 6 pixel groove in sliderStyle, so a handle reaching E beyond the
    // groove on both sides has G as half its height. Change one and the other must follow.
    m.G = m.E + 3;
    m.F = evenUp(int(w * 2));
    // The style's width excludes the border, so H plus two borders makes twice G: 10 + 2 + 2 = 14,
    // the same as the height 6 + 4 + 4. Width and height agree, and radius G makes the handle a
    // circle.
    m.H = 2 * (m.G - m.F);
    return m;
}

QString checkBoxStyle(double factor)
{
    // The switch pictures keep their two to one shape, 40 by 20 pixels at factor 1 and 30 by 15 at
    // 0.75.
    return QStringLiteral("QCheckBox { spacing: 10px; }"
                          "QCheckBox::indicator:unchecked {   image: url(:/image/switch_off.png);   border: 0px solid gray;"
                          "   border-color: rgb(240,240,240);   width: %1px; height: %2px; border-radius: 3px;}"
                          "QCheckBox::indicator:checked {   image: url(:/image/switch_on.png);   border: 0px solid gray;"
                          "   width: %1px; height: %2px;}")
        .arg(int(factor * 40))
        .arg(int(factor * 20));
}

QString popupListStyle(double v)
{
    const int pad = int(v * 6);
    // Each arg call fills the lowest numbered marker left, so the calls must stay in marker order.
    // At v = 1 the padding is 6, the font 13, the row height 25 and the indent 16 pixels.
    return QStringLiteral("QListView {   border: 1px solid rgb(230, 230, 230);   border-radius: 4px;"
                          "   background: rgb(255, 255, 255);   outline: none;   padding-top: %1px;"
                          "   padding-left: %2px;   padding-bottom: %3px;}"
                          "QListView::item {    font-family: Microsoft YaHei;    font-size: %4px;    min-width: 64px;"
                          "    min-height: %5px;    border-radius: 3px;    background: rgb(255, 255, 255);"
                          "    color: rgb(0, 0, 0);    padding-left: %6px;}"
                          "QListView::item:selected {   background: #158cc5;   color: #ffffff;"
                          "   border-bottom: 2px solid #ffffff;}")
        .arg(pad)
        .arg(pad)
        .arg(pad)
        .arg(int(v * 13))
        .arg(int(v * 25))
        .arg(int(v * 16));
}

QString sliderStyle(const SliderMetrics &m)
{
    // A marker used twice, such as the handle margin, is filled in both places by one call. The
    // margins are negative so that the handle stands out above and below the groove.
    return QStringLiteral("QSlider::groove:horizontal {    height: %1px;    background: qlineargradient(x1:0, y1:0, "
                          "x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);    border-radius: %6px;}"
                          "QSlider::handle:horizontal {    background: #ffffff;    border: %5px solid #158cc5;"
                          "    width: %2px;    margin-top: -%3px;    margin-bottom: -%3px;    margin-left: 0px;"
                          "    margin-right: 0px;    border-radius: %4px;}"
                          "QSlider::sub-page:horizontal {    background: #158cc5;    border-radius: %6px;}"
                          "QSlider::add-page:horizontal {    background: #e0e0e0;    border-radius: %6px;}"
                          "QSlider::handle:horizontal:disabled {    border-color: #b0b0b0;}"
                          "QSlider::sub-page:horizontal:disabled {    background: #c8c8c8;}")
        .arg(6)
        .arg(m.H)
        .arg(m.E)
        .arg(m.G)
        .arg(m.F)
        .arg(3);
}

QString pageTitleStyle(double v)
{
    const int pad = int(v * 10);
    return QStringLiteral("QLabel {   background-color: rgb(255, 255, 255);   padding-left: %1px;"
                          "   padding-bottom: %2px;}")
        .arg(pad)
        .arg(pad);
}

void scaleChildren(QWidget *root, double factor, bool &designRecorded)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    const QString hideButton = QStringLiteral("HideBtn");
    if (!designRecorded) {
        for (QWidget *w : widgets) {
            if (w->objectName() == hideButton)
                continue;
            // Must be read before the loops below run: setFixedHeight overwrites the minimum
            // height, and a later reading would take a scaled size for the design size.
            w->setProperty(BaseMinHeight, w->minimumHeight());
            w->setProperty(BaseMinWidth, w->minimumWidth());
            const QVariant base = w->property(BaseFontSize);
            if (base.isValid()) {
                if (base.toDouble() > 0) {
                    QFont font = w->font();
                    // A font sized in pixels reports no point size and would be skipped by the
                    // next loop. Setting the preset size in points here brings such a widget into
                    // the scaling.
                    font.setPointSizeF(factor * base.toDouble());
                    w->setFont(font);
                }
            } else if (w->font().pointSizeF() > 0) {
                w->setProperty(BaseFontSize, w->font().pointSizeF());
            }
        }
        designRecorded = true;
    }

    for (QWidget *w : widgets) {
        if (w->font().pointSizeF() <= 0)
            continue;
        QFont font = w->font();
        font.setPointSize(scaledPointSize(factor, w->property(BaseFontSize).toDouble()));
        w->setFont(font);
    }

    const QString boxStyle = checkBoxStyle(factor);
    for (QCheckBox *box : root->findChildren<QCheckBox *>()) {
        // A check box with customStyle set to true keeps its own style sheet.
        if (!box->property("customStyle").toBool())
            box->setStyleSheet(boxStyle);
    }

    const QString textEdit = QStringLiteral("textEdit");
    const QString elements = QStringLiteral("TextElementsWidget");
    for (QWidget *w : widgets) {
        // Skips width as well as height for both names. The text edit's height is set by the bar
        // when the variable text switch changes.
        if (w->objectName() == hideButton || w->objectName() == textEdit)
            continue;
        if (w->isWindow()) {
            // A window of the bar's (the text elements editor, its tables)
            // takes its minimum from its layout, which follows its pages as
            // they are polished and laid out; an explicit minimum would
            // override it and cut the widest page (the date page's row of
            // boxes is wide in some languages). The editor is scaled from its
            // current size, not from a design size.
            if (w->objectName() == elements) {
                QSize size(int(w->width() * factor), int(w->height() * factor));
                if (w->layout())
                    size = size.expandedTo(w->layout()->totalMinimumSize());
                w->resize(size);
            }
            continue;
        }
        const int baseHeight = w->property(BaseMinHeight).toInt();
        // Zero means the design set no minimum, and the layout stays free to choose the height.
        // Otherwise the height is fixed at the larger of the two: a design height of 20 at 0.5
        // gives 10, but a caption whose line needs 14 gets 14.
        if (baseHeight > 0) {
            const int height = std::max(int(baseHeight * factor), textLineHeight(w));
            w->setMinimumHeight(height);
            w->setFixedHeight(height);
        }
        // Widths get only a minimum, so widgets can still grow with the layout.
        const int baseWidth = w->property(BaseMinWidth).toInt();
        if (baseWidth > 0)
            w->setMinimumWidth(int(baseWidth * factor));
    }
}

} // namespace PropertyBarScaling
