/*
 * Gives combo box popups a rounded list look and switches spin box arrows between two images at
 * the ends of the range. Combo boxes are set up once per call. For spin boxes, a shared template
 * names the boxes below a root and connects them, and from then on each value change recomputes
 * two string properties on the box. Style sheet selectors choose the arrow image from those
 * properties, so a changed property has to be followed by a repolish to become visible.
 */
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QSpinBox>
#include <QStyle>

namespace {

// Both strings must match the values tested in spinBoxArrowRules(); with another spelling no
// selector would apply.
const QString kNormal = QStringLiteral("normal");
const QString kDisabled = QStringLiteral("disabled");

// Sets the two arrow properties; true when either one changed.
bool setArrowState(QWidget *box, bool canGoUp, bool canGoDown)
{
    // A property that was never set reads as an empty string, which differs from both states, so
    // the first call for a box reports a change and leads to its first repolish.
    bool changed = false;
    const auto apply = [&](const char *name, const QString &wanted) {
        if (box->property(name).toString() != wanted) {
            box->setProperty(name, wanted);
            changed = true;
        }
    };
    apply("upIcon", canGoUp ? kNormal : kDisabled);
    apply("downIcon", canGoDown ? kNormal : kDisabled);
    return changed;
}

// Attribute selectors are evaluated at polish time only.
void repolish(QWidget *box)
{
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->update();
}

// Value selects the valueChanged overload, int or double. Root is the connection's context, so
// updates end when either root or the box is destroyed. Only value changes are followed: after a
// new minimum or maximum that leaves the value as it was, the update function has to be called
// directly.
template<typename Box, typename Value, typename Update>
void initBoxes(QWidget *root, const QString &namePattern, Update update)
{
    int counter = 0;
    const QList<Box *> boxes = root->findChildren<Box *>();
    for (Box *box : boxes) {
        // The counter moves only for unnamed boxes: for unnamed, named, unnamed the result is
        // spinBox_0, the kept name, spinBox_1.
        if (box->objectName().isEmpty())
            box->setObjectName(namePattern.arg(counter++));
        update(box);
        QObject::connect(box, qOverload<Value>(&Box::valueChanged), root,
                         [box, update](Value) { update(box); });
    }
}

} // namespace

namespace FormStyling {

const char *comboPopupStyleSheet()
{
    return "QListView {   border: 1px solid rgb(230, 230, 230);   border-radius: 4px;   "
           "background: rgb(255, 255, 255);   outline: none;   padding-top: 6px;   "
           "padding-left: 6px;   padding-bottom: 6px;}"
           "QListView::item {    font-family: Microsoft YaHei;    font-size: 14px;    "
           "min-width: 64px;    min-height: 32px;    border-radius: 3px;    "
           "background: rgb(255, 255, 255);    color: rgb(0, 0, 0);    padding-left: 16px;}"
           "QListView::item:selected {   background: #158cc5;   color: #ffffff;   "
           "border-bottom:2px solid #ffffff;}";
}

const char *spinBoxArrowRules()
{
    return "QSpinBox[upIcon=\"normal\"]::up-button, QDoubleSpinBox[upIcon=\"normal\"]::up-button "
           "{ image: url(:/image/upArrow_black.png); }\n"
           "QSpinBox[upIcon=\"disabled\"]::up-button, QDoubleSpinBox[upIcon=\"disabled\"]::up-button "
           "{ image: url(:/image/upArrow_gray.png); }\n"
           "QSpinBox[downIcon=\"normal\"]::down-button, QDoubleSpinBox[downIcon=\"normal\"]::down-button "
           "{ image: url(:/image/downArrow_black.png); }\n"
           "QSpinBox[downIcon=\"disabled\"]::down-button, QDoubleSpinBox[downIcon=\"disabled\"]::down-button "
           "{ image: url(:/image/downArrow_gray.png); }\n";
}

} // namespace FormStyling

void styleComboBoxPopups(QWidget *root)
{
    if (!root)
        return;
    const QList<QComboBox *> combos = root->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        auto *view = new QListView(combo);
        view->setTextElideMode(Qt::ElideNone);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        combo->setMaxVisibleItems(6);
        // Moves the list into the combo box's popup container, so from here on its parentWidget()
        // is that container and no longer the combo. The window flags below rely on this order.
        combo->setView(view);
        combo->view()->setStyleSheet(QString::fromLatin1(FormStyling::comboPopupStyleSheet()));
        // The popup container: transparent and frameless, so only the
        // rounded white list shows.
        if (QWidget *popup = combo->view()->parentWidget()) {
            popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint
                                  | Qt::NoDropShadowWindowHint);
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setStyleSheet(
                QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
        }
    }
}

void initSpinBoxButtonIcons(QWidget *root)
{
    if (!root)
        return;
    initBoxes<QSpinBox, int>(root, QStringLiteral("spinBox_%1"), &updateSpinBoxBtnIcon);
    initBoxes<QDoubleSpinBox, double>(root, QStringLiteral("doubleSpinBox_%1"), &updateDoubleSpinBoxBtnIcon);
}

void updateSpinBoxBtnIcon(QSpinBox *box)
{
    if (!box)
        return;
    // With a range of 0 to 10 and value 10, up becomes "disabled" and down "normal"; when minimum
    // equals maximum, both are disabled.
    if (setArrowState(box, box->value() < box->maximum(), box->minimum() < box->value()))
        repolish(box);
}

void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box)
{
    if (!box)
        return;
    if (setArrowState(box, box->value() < box->maximum(), box->minimum() < box->value()))
        repolish(box);
}
