/*
 * Shows position, size, aspect lock and rotation of the first selected object and writes the
 * operator's edits back through the facade. The facade's selection and edit signals lead to
 * refreshObjFields, which fills the fields; a committed field goes to moveAlong, resizeTo or
 * rotate, which check the current selection before they write. m_updating is raised during a fill,
 * so that the handlers testing it do not take the fill for an edit. The anchor, shared through
 * SystemSwitches::azimuth, decides which point of the object X and Y describe.
 */
#include "TopCommonWindows/ObjectPropertyWidget.h"

#include "Device/ConfigSettings.h"
#include "NumberField.h"
#include "ObjectRegistry.h"
#include "ScreenScaleManager.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/PositionRules.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {
const int groupShape = GroupShapeId;
} // namespace

ObjectPropertyWidget::ObjectPropertyWidget(QWidget *parent)
    : QWidget(parent)
{
    // Has to come first: the rest of the constructor, refreshEditState included, uses the widgets
    // made here.
    buildForm();
    // Either lookup may come back empty. Without a facade the controls stay disabled, which keeps
    // the operator away from handlers that use m_facade untested; without settings the anchor
    // choice is not stored.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));

    // Must be set before refreshEditState, which checks the button that belongs to it.
    m_anchor = SystemSwitches::azimuth;
    m_strideLabel->hide();
    m_stride->hide();
    if (m_facade) {
        connect(m_facade, &Quarvel::itemSelected, this, &ObjectPropertyWidget::onSelectionChanged);
        connect(m_facade, &Quarvel::itemEdited, this, &ObjectPropertyWidget::onItemEdited);
    }
    // No selection signal has arrived yet, so the enabled state is worked out once by hand.
    refreshEditState();

    ScreenScaleManager::instance()->registerWidget(this);
}

// Undoes the registration made at the end of the constructor while the child widgets still exist;
// the QWidget destructor deletes them afterwards.
ObjectPropertyWidget::~ObjectPropertyWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// Builds the bar from left to right: position, lock, size, anchors, angle, stride. The signals of
// the fields and the lock are connected last, after rules and starting values are set, so the
// set-up does not reach an edit handler.
void ObjectPropertyWidget::buildForm()
{
    setObjectName(QStringLiteral("ObjectPropertyWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(667, 74);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_8"));
    row->setContentsMargins(6, 2, 6, 2);

    const auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setMinimumHeight(15);
        return l;
    };
    const auto edit = [this](const char *name) {
        // Made without a rule; the position and size fields get theirs further down, once they all
        // exist.
        auto *e = new NumberField(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(61);
        e->setMaximumWidth(61);
        e->setMinimumHeight(20);
        return e;
    };

    // Two captioned edits above each other, each followed by its unit.
    const auto fieldPair = [&](const char *const names[6], const QString &first, const QString &second) {
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        const QString captions[2] = {first, second};
        NumberField *edits[2];
        for (int r = 0; r < 2; ++r) {
            // The names come as caption, edit, caption, edit, unit, unit: row 0 takes entries 0, 1
            // and 4, row 1 takes 2, 3 and 5.
            edits[r] = edit(names[2 * r + 1]);
            grid->addWidget(label(names[2 * r], captions[r]), r, 0);
            grid->addWidget(edits[r], r, 1);
            grid->addWidget(label(names[4 + r], tr("mm")), r, 2);
        }
        row->addLayout(grid);
        return std::pair{edits[0], edits[1]};
    };
    static const char *const positionNames[6] = {"label", "XpLineEdit", "label_2", "YpLineEdit", "label_3",
                                                 "label_4"};
    std::tie(m_x, m_y) = fieldPair(positionNames, tr("X位置"), tr("Y位置"));

    m_lock = new QCheckBox(this);
    m_lock->setObjectName(QStringLiteral("LockCheckBox"));
    m_lock->setToolTip(tr("锁定宽高比"));
    row->addWidget(m_lock);

    static const char *const sizeNames[6] = {"label_5", "WidthlineEdit", "label_6", "HeightLineEdit", "label_7",
                                             "label_8"};
    std::tie(m_width, m_height) = fieldPair(sizeNames, tr("宽度"), tr("高度"));

    m_anchorGrid = new QGridLayout;
    m_anchorGrid->setObjectName(QStringLiteral("gridLayout"));
    m_anchorGrid->setContentsMargins(5, 0, 5, 0);
    m_anchorGrid->setSpacing(1);
    for (int anchor = 1; anchor <= 9; ++anchor) {
        auto *button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("radioButton_%1").arg(anchor));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(18, 14);
        // Anchors count from 1 to 9 row by row: anchor 6 gives row 5 / 3 = 1 and column 5 % 3 = 2.
        m_anchorGrid->addWidget(button, (anchor - 1) / 3, (anchor - 1) % 3);
        // Bound to clicked, which setChecked does not emit, so showing the current anchor does not
        // store it again.
        connect(button, &QRadioButton::clicked, this, [this, anchor] { chooseAnchor(anchor); });
        m_anchorButtons.append(button);
    }
    // Index 4 is anchor 5, the middle one. It stays checked if m_anchor turns out to lie outside 1
    // to 9.
    m_anchorButtons.at(4)->setChecked(true);
    row->addLayout(m_anchorGrid);

    row->addWidget(label("label_9", tr("旋转")));
    m_angle = new NumberField(NumberRule::closed(tr("旋转"), QStringLiteral("°"), -360, 360, 3), this);
    m_angle->setObjectName(QStringLiteral("AngleLineEdit"));
    m_angle->setMinimumWidth(121);
    m_angle->setMaximumWidth(121);
    m_angle->setMinimumHeight(25);
    m_angle->setValue(0);
    row->addWidget(m_angle);

    // Captions as the bar shows them; sizes as the canvas keeps them.
    m_x->setRule(NumberRule::closed(tr("X位置"), tr("mm"), -maximumCoordinate, maximumCoordinate, 3));
    m_y->setRule(NumberRule::closed(tr("Y位置"), tr("mm"), -maximumCoordinate, maximumCoordinate, 3));
    // Sizes of 0.02 mm and less are display rounding of a flat object.
    m_width->setRule(NumberRule::aboveLow(tr("宽度"), tr("mm"), 0.02, maximumSize, 2));
    m_height->setRule(NumberRule::aboveLow(tr("高度"), tr("mm"), 0.02, maximumSize, 2));
    m_width->setTrimZeros(true);
    m_height->setTrimZeros(true);

    m_strideLabel = label("label_10", tr("步进深度："));
    m_stride = new QLineEdit(tr("0"), this);
    m_stride->setObjectName(QStringLiteral("lineEdit_stride"));
    row->addWidget(m_strideLabel);
    row->addWidget(m_stride);
    row->addStretch();

    // The sheets applyScaledStyleSheets later sets on the buttons themselves win over this one
    // where both set the same property.
    setStyleSheet(QStringLiteral("QRadioButton::indicator:checked{background-color:#158cc5;border:none;"
                                 "border-radius:5px 4px;}"));

    connect(m_x, &NumberField::valueCommitted, this, [this](double value) { moveAlong(true, value); });
    connect(m_y, &NumberField::valueCommitted, this, [this](double value) { moveAlong(false, value); });
    connect(m_width, &NumberField::valueCommitted, this, [this](double value) { resizeTo(true, value); });
    connect(m_height, &NumberField::valueCommitted, this, [this](double value) { resizeTo(false, value); });
    connect(m_lock, &QCheckBox::stateChanged, this, &ObjectPropertyWidget::on_LockCheckBox_stateChanged);
    connect(m_angle, &NumberField::valueCommitted, this, [this](double value) { rotate(value); });
    // A plain line edit has no commit step here: the slot runs at every change of the text, each
    // keystroke included.
    connect(m_stride, &QLineEdit::textChanged, this, &ObjectPropertyWidget::on_lineEdit_stride_textChanged);
}

void ObjectPropertyWidget::onSelectionChanged()
{
    // An empty selection has nothing to show; refreshEditState then clears and disables the
    // controls.
    if (!m_facade->selectedItems().isEmpty())
        refreshObjFields();
    refreshEditState();
}

// An edit signalled during a fill is dropped, as a nested refresh would lower m_updating before
// the outer one is done. When several objects are selected, the fields are refilled from the first
// one, even if another was edited.
void ObjectPropertyWidget::onItemEdited(QGraphicsItem *item)
{
    // A text or code that took new parameters has a new size; the fields
    // show it, each unless the operator is typing into it.
    if (m_updating || !m_facade || !m_facade->selectedItems().contains(item))
        return;
    refreshObjFields();
}

void ObjectPropertyWidget::refreshObjFields()
{
    // While this is up, moveAlong, rotate and onItemEdited return at once. It has to be lowered on
    // every path, or position and angle edits would stay ignored.
    m_updating = true;
    const auto selected = m_facade->selectedItems();
    if (!selected.isEmpty()) {
        // p refers into the local map, so selected has to outlive its last use below.
        const s_itemPropety &p = selected.first();
        // p.pos is the centre, the same point moveAlong hands back to the facade. Adding the
        // anchor's offset gives the point the operator sees.
        const QPointF shown = p.pos + PositionRules::anchorOffset(m_anchor, p.width, p.height);
        if (!m_x->isPending())
            m_x->setValue(PositionRules::shownCoordinate(shown.x()));
        if (!m_y->isPending())
            m_y->setValue(PositionRules::shownCoordinate(shown.y()));
        showSize(p.width, p.height);
        // Left unblocked: a changed lock is written to the first object.
        m_lock->setChecked(p.lock);
        showAngle(p.angle, false);
    }
    m_updating = false;
}

// A more forceful refill than refreshObjFields: X, Y and the angle are replaced even while the
// operator is typing, and only the sizes still wait for pending input. The values come from
// getItemPropety instead of the selection map.
void ObjectPropertyWidget::updateObjPostion()
{
    m_updating = true;
    const auto selected = m_facade->selectedItems();
    if (!selected.isEmpty()) {
        const s_itemPropety p = m_facade->getItemPropety(selected.firstKey());
        QPointF shown = p.pos;
        const QMap<int, QPointF> offsets = PositionRules::anchorOffsetMap(p.width, p.height);
        // An anchor without an entry in the map leaves the centre itself as the shown position.
        if (offsets.contains(m_anchor))
            shown += offsets.value(m_anchor);
        m_x->setValue(shown.x());
        m_y->setValue(shown.y());
        qDebug() << "重新设置对象坐标位置";
        qDebug() << "重新设置的对象" << selected.firstKey();
        showSize(p.width, p.height);
        m_lock->setChecked(p.lock);
        showAngle(p.angle, true);
    }
    m_updating = false;
}

// Takes the values from the map it is given, not from the facade. Only the first entry counts, and
// an empty map leaves the fields as they are.
void ObjectPropertyWidget::updateObjproperties(const QMap<QGraphicsItem *, s_itemPropety> &items)
{
    m_updating = true;
    if (!items.isEmpty()) {
        const s_itemPropety &p = items.first();
        showSize(p.width, p.height);
        m_x->setValue(p.pos.x());
        m_y->setValue(p.pos.y());
        m_lock->setChecked(p.lock);
        showAngle(p.angle, false);
    }
    m_updating = false;
}

// Each side is tested by itself, so a refresh that arrives while the width is being typed still
// updates the height.
void ObjectPropertyWidget::showSize(double width, double height)
{
    if (!m_width->isPending())
        m_width->setValue(width);
    if (!m_height->isPending())
        m_height->setValue(height);
}

void ObjectPropertyWidget::showAngle(double angle, bool evenWhileEditing)
{
    // A value the operator is typing stays until it is committed.
    if (!evenWhileEditing && m_angle->isPending())
        return;
    m_angle->setValue(angle);
}

void ObjectPropertyWidget::refreshEditState()
{
    // The null test has to stand first, because the constructor calls this even when no facade was
    // found.
    const bool on = m_facade && !m_facade->selectedItems().isEmpty();
    // The stride edit is left out on purpose of this list's effect: its enabled state does not
    // depend on the selection.
    QList<QWidget *> controls{m_x, m_y, m_lock, m_width, m_height, m_angle};
    for (QRadioButton *button : std::as_const(m_anchorButtons))
        controls.append(button);
    for (QWidget *control : std::as_const(controls))
        control->setEnabled(on);
    if (!on) {
        m_x->clearValue();
        m_y->clearValue();
        m_width->clearValue();
        m_height->clearValue();
        m_angle->setValue(0);
        // No object to hold a ratio: the box shows none, and clearing it
        // writes to nobody.
        const QSignalBlocker quiet(m_lock);
        m_lock->setChecked(false);
    }
    // Done with or without a selection, so the chosen anchor stays visible on disabled buttons.
    // The range test protects at(), which takes indexes 0 to 8, from an unsuitable azimuth value.
    if (m_anchor >= 1 && m_anchor <= 9)
        m_anchorButtons.at(m_anchor - 1)->setChecked(true);
}

// Changes which point of the object X and Y describe, not where the object is. m_anchor has to be
// set before refreshObjFields, which reads it, and azimuth is what a bar built later starts from.
void ObjectPropertyWidget::chooseAnchor(int anchor)
{
    m_anchor = anchor;
    SystemSwitches::azimuth = anchor;
    refreshObjFields();
    // Without settings the choice lives on only in SystemSwitches::azimuth.
    if (m_settings) {
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("azimuth"), anchor);
        m_settings->sync();
    }
}

// Turns the typed anchor coordinate into the centre that setItemXY takes. Only one axis changes;
// the other is passed with the object's present centre.
void ObjectPropertyWidget::moveAlong(bool alongX, double value)
{
    if (m_updating)
        return;
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const s_itemPropety &p = selected.first();
    const QPointF offset = PositionRules::anchorOffset(m_anchor, p.width, p.height);
    // Compared with where the object is now, not with what the field last
    // showed.
    const QPointF now = p.pos + offset;
    // A value that isMove does not count as a move ends here and causes no write.
    if (!PositionRules::isMove(value, alongX ? now.x() : now.y()))
        return;
    // One undo step, and the project's modified mark: the facade's signals
    // reach the title and the other bars as for any edit.
    if (alongX) {
        // Reverses the sum used for display: with an offset of -5 and the centre at 20 the field
        // shows 15, and typing 25 gives 25 - (-5) = 30 as the new centre.
        const double centre = value - offset.x();
        qDebug() << "--- [X Set] ---";
        qDebug() << "User Input:" << value << " -> New Center:" << centre;
        m_facade->setItemXY(centre, p.pos.y(), true, false);
    } else {
        const double centre = value - offset.y();
        qDebug() << "--- [Y Set] ---";
        qDebug() << "User Input:" << value << " -> New Center:" << centre;
        m_facade->setItemXY(p.pos.x(), centre, false, true);
    }
}

// Lets sizeChange work out both sides from the one typed, the present size and the lock. A
// negative side in the result is one to leave alone: its field is not touched, and the negative
// number goes on to setItemWH as it is.
void ObjectPropertyWidget::resizeTo(bool width, double size)
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const s_itemPropety &p = selected.first();
    // The lock the facade reports decides, not the check box.
    const auto change = PositionRules::sizeChange(width ? PositionRules::Edited::Width
                                                        : PositionRules::Edited::Height,
                                                  NumberRule::plainNumber(size), p.width, p.height, p.lock);
    // No result means nothing is written; the sizes are logged only when the lock is on.
    if (!change) {
        if (p.lock)
            qDebug() << "锁定比例的尺寸无法计算" << p.width << p.height;
        return;
    }
    // Both fields are set from the result, so a side derived from the other one is shown too.
    if (change->width >= 0)
        m_width->setValue(change->width);
    if (change->height >= 0)
        m_height->setValue(change->height);
    m_facade->setItemWH(change->width, change->height);
}

// Runs for a click, but also when a refresh changes the box. Qt emits stateChanged only on a real
// change, so refreshing with an equal lock writes nothing.
void ObjectPropertyWidget::on_LockCheckBox_stateChanged(int state)
{
    // Leaves out Qt::PartiallyChecked, the one other state.
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const bool on = state == Qt::Checked;
    // For a group the lock is written to each item getGroupSingleItems returns, not to the group
    // itself. Other objects take it directly.
    if (selected.first().id == groupShape) {
        for (QGraphicsItem *leaf : m_facade->getGroupSingleItems(selected.firstKey()))
            m_facade->setItemWHLock(leaf, on);
    } else {
        m_facade->setItemWHLock(selected.firstKey(), on);
    }
}

// Unlike moveAlong, this does not compare with the present angle: committing the same angle again
// still calls setItemRotate.
void ObjectPropertyWidget::rotate(double angle)
{
    if (m_updating || m_facade->selectedItems().isEmpty())
        return;
    m_facade->setItemRotate(angle);
}

void ObjectPropertyWidget::on_lineEdit_stride_textChanged(const QString &text)
{
    bool ok = false;
    const float stride = text.toFloat(&ok);
    // Text that is no number, such as an empty edit or a lone minus sign on the way to -2, emits
    // nothing.
    if (ok)
        emit changedStrideSignal(stride);
}

void ObjectPropertyWidget::applyScale(double scale)
{
    m_scale = scale;
    // Each bar records its own design sizes: a bar built later would
    // otherwise scale from nothing.
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        IResizable::recordBaseSizes(this);
    }
    IResizable::applyBaseSizes(this, scale);
    // findChildren searches the whole tree below the bar, so captions, edits and buttons are all
    // reached.
    for (QWidget *w : findChildren<QWidget *>()) {
        // Qt reports -1 here for a font sized in pixels; such a font is left as it is.
        if (w->font().pointSizeF() > 0) {
            QFont font = w->font();
            // Starts from the baseFontSize property and not from the present size, so repeated
            // calls do not add up. A base of 9 at scale 0.5 gives int(4.5) = 4, which is raised to
            // 8; a missing property counts as 0 and gives 8 too.
            font.setPointSize(std::max(8, int(scale * w->property("baseFontSize").toDouble())));
            w->setFont(font);
        }
        if (qobject_cast<QLineEdit *>(w)) {
            // Has to follow applyBaseSizes: a small scale may not leave a line edit with a minimum
            // below 50 by 15, while larger minimums stay.
            w->setMinimumHeight(std::max(15, w->minimumHeight()));
            w->setMinimumWidth(std::max(50, w->minimumWidth()));
        }
    }
    // A layout is no widget, so the loop above does not reach it. At scale 1.5 the side margins
    // become int(13.5) = 13.
    m_anchorGrid->setContentsMargins(int(9 * scale), 0, int(9 * scale), 0);
    applyScaledStyleSheets();
}

// Takes its factors from the primary screen, not from m_scale. Each call replaces the sheets set
// by the one before.
void ObjectPropertyWidget::applyScaledStyleSheets()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out space such as a taskbar: 1040 usable rows of 1080 give fh =
    // 0.963.
    const QRect available = screen->availableGeometry();
    const double fw = available.width() / 1920.0;
    const double fh = available.height() / 1080.0;
    const double fm = std::min(fw, fh);
    const auto r = [](double v) { return int(std::lround(v)); };
    m_lock->setStyleSheet(
        QStringLiteral("QCheckBox::indicator {width: %1px;  height: %2px; image: url(:/image/ico_link.png);}"
                       "QCheckBox::indicator:unchecked {image: url(:/image/ico_unlink.png);}"
                       "QCheckBox::indicator:checked {image: url(:/image/ico_link.png);}"
                       "QCheckBox:hover{border: 1px solid #def7ff;border-radius: 3px;border-color: #d2f3ff;"
                       "background-color: #def7ff;}")
            .arg(r(24 * fw) + 1)
            .arg(r(18 * fh)));
    // Both places marked %1 take the same number, so corner radius and left padding stay equal, 6
    // px at fw = 1.
    m_angle->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #C0C0C0; border-radius:%1px;padding-left:%1px;"
                                          "background-color: rgb(255, 255, 255);}")
                               .arg(r(6 * fw)));
    // One size for both directions keeps the indicator square, and the smaller factor suits the
    // tighter one. With fm = 0.963, 13.48 rounds to 13 and the radius is 13 / 2 = 6, which makes
    // the checked mark nearly round.
    const int indicator = r(14 * fm);
    for (QRadioButton *button : std::as_const(m_anchorButtons))
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator {    width: %1px;    height: %1px;}"
                                             "QRadioButton::indicator:checked {    background-color: #158cc5;"
                                             "    border: none;    border-radius: %2px;}")
                                  .arg(indicator)
                                  .arg(indicator / 2));
}
