#include "TopCommonWindows/ObjectPropertyWidget.h"

#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"
#include "ScreenScaleManager.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/PositionRules.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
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
    buildForm();
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));

    auto *sizeValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]{1,2})?)$|^(?:\\.[0-9]{1,2})$")), this);
    m_width->setValidator(sizeValidator);
    m_height->setValidator(sizeValidator);

    m_anchor = SystemSwitches::azimuth;
    m_strideLabel->hide();
    m_stride->hide();
    if (m_facade) {
        connect(m_facade, &Quarvel::itemSelected, this, &ObjectPropertyWidget::onSelectionChanged);
        connect(m_facade, &Quarvel::itemEdited, this, &ObjectPropertyWidget::onItemEdited);
    }
    refreshEditState();

    m_angle->setDecimals(3);
    m_angle->setKeyboardTracking(false);
    if (auto *inner = m_angle->findChild<QLineEdit *>())
        connect(inner, &QLineEdit::textEdited, this, &ObjectPropertyWidget::on_AngleSpinBoxTextEdited);
    else
        qWarning() << "找不到 QDoubleSpinBox 内部的 QLineEdit！";

    ScreenScaleManager::instance()->registerWidget(this);
}

ObjectPropertyWidget::~ObjectPropertyWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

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
        auto *e = new QLineEdit(this);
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
        QLineEdit *edits[2];
        for (int r = 0; r < 2; ++r) {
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
        m_anchorGrid->addWidget(button, (anchor - 1) / 3, (anchor - 1) % 3);
        connect(button, &QRadioButton::clicked, this, [this, anchor] { chooseAnchor(anchor); });
        m_anchorButtons.append(button);
    }
    m_anchorButtons.at(4)->setChecked(true);
    row->addLayout(m_anchorGrid);

    row->addWidget(label("label_9", tr("旋转")));
    m_angle = new QDoubleSpinBox(this);
    m_angle->setObjectName(QStringLiteral("AngleDoubleSpinBox"));
    m_angle->setMinimumWidth(121);
    m_angle->setMaximumWidth(121);
    m_angle->setMinimumHeight(25);
    m_angle->setRange(-360, 360);
    m_angle->setSingleStep(1);
    m_angle->setWrapping(false);
    row->addWidget(m_angle);

    m_strideLabel = label("label_10", tr("步进深度："));
    m_stride = new QLineEdit(tr("0"), this);
    m_stride->setObjectName(QStringLiteral("lineEdit_stride"));
    row->addWidget(m_strideLabel);
    row->addWidget(m_stride);
    row->addStretch();

    setStyleSheet(QStringLiteral("QRadioButton::indicator:checked{background-color:#158cc5;border:none;"
                                 "border-radius:5px 4px;}"));

    connect(m_x, &QLineEdit::textChanged, this, &ObjectPropertyWidget::on_XpLineEdit_textChanged);
    connect(m_y, &QLineEdit::textChanged, this, &ObjectPropertyWidget::on_YpLineEdit_textChanged);
    connect(m_width, &QLineEdit::editingFinished, this, &ObjectPropertyWidget::on_WidthlineEdit_editingFinished);
    connect(m_height, &QLineEdit::editingFinished, this, &ObjectPropertyWidget::on_HeightLineEdit_editingFinished);
    connect(m_lock, &QCheckBox::stateChanged, this, &ObjectPropertyWidget::on_LockCheckBox_stateChanged);
    connect(m_angle, &QDoubleSpinBox::textChanged, this, &ObjectPropertyWidget::on_AngleDoubleSpinBox_textChanged);
    connect(m_stride, &QLineEdit::textChanged, this, &ObjectPropertyWidget::on_lineEdit_stride_textChanged);
}

void ObjectPropertyWidget::onSelectionChanged()
{
    if (!m_facade->selectedItems().isEmpty())
        refreshObjFields();
    refreshEditState();
}

void ObjectPropertyWidget::onItemEdited(QGraphicsItem *item)
{
    // A text or code that took new parameters has a new size; the fields
    // show it unless the operator is typing into one of them.
    if (m_updating || !m_facade || !m_facade->selectedItems().contains(item))
        return;
    for (QWidget *field : {static_cast<QWidget *>(m_x), static_cast<QWidget *>(m_y),
                           static_cast<QWidget *>(m_width), static_cast<QWidget *>(m_height)}) {
        if (field->hasFocus())
            return;
    }
    refreshObjFields();
}

void ObjectPropertyWidget::refreshObjFields()
{
    m_updating = true;
    const auto selected = m_facade->selectedItems();
    if (!selected.isEmpty()) {
        const s_itemPropety &p = selected.first();
        const QPointF shown = p.pos + PositionRules::anchorOffset(m_anchor, p.width, p.height);
        {
            const QSignalBlocker bx(m_x);
            const QSignalBlocker by(m_y);
            m_x->setText(QString::number(PositionRules::shownCoordinate(shown.x()), 'f', 3));
            m_y->setText(QString::number(PositionRules::shownCoordinate(shown.y()), 'f', 3));
        }
        showSize(p.width, p.height);
        // Left unblocked: a changed lock is written to the first object.
        m_lock->setChecked(p.lock);
        showAngle(p.angle, false);
    }
    m_updating = false;
}

void ObjectPropertyWidget::updateObjPostion()
{
    m_updating = true;
    const auto selected = m_facade->selectedItems();
    if (!selected.isEmpty()) {
        const s_itemPropety p = m_facade->getItemPropety(selected.firstKey());
        QPointF shown = p.pos;
        const QMap<int, QPointF> offsets = PositionRules::anchorOffsetMap(p.width, p.height);
        if (offsets.contains(m_anchor))
            shown += offsets.value(m_anchor);
        {
            const QSignalBlocker bx(m_x);
            const QSignalBlocker by(m_y);
            m_x->setText(QString::number(shown.x(), 'f', 3));
            m_y->setText(QString::number(shown.y(), 'f', 3));
        }
        qDebug() << "重新设置对象坐标位置";
        qDebug() << "重新设置的对象" << selected.firstKey();
        showSize(p.width, p.height);
        m_lock->setChecked(p.lock);
        showAngle(p.angle, true);
    }
    m_updating = false;
}

void ObjectPropertyWidget::updateObjproperties(const QMap<QGraphicsItem *, s_itemPropety> &items)
{
    m_updating = true;
    if (!items.isEmpty()) {
        const s_itemPropety &p = items.first();
        showSize(p.width, p.height);
        m_x->setText(QString::number(p.pos.x(), 'g', 6));
        m_y->setText(QString::number(p.pos.y(), 'g', 6));
        m_lock->setChecked(p.lock);
        showAngle(p.angle, false);
    }
    m_updating = false;
}

void ObjectPropertyWidget::showSize(double width, double height)
{
    const QSignalBlocker bw(m_width);
    const QSignalBlocker bh(m_height);
    m_width->setText(QString::number(width, 'g', 6));
    m_height->setText(QString::number(height, 'g', 6));
}

void ObjectPropertyWidget::showAngle(double angle, bool evenWhileEditing)
{
    // A value the user is typing stays until the spin box loses the focus.
    if (!evenWhileEditing && m_angle->hasFocus())
        return;
    if (!evenWhileEditing && qFuzzyCompare(m_angle->value() + 1, angle + 1))
        return;
    const QSignalBlocker block(m_angle);
    m_angle->setValue(angle);
}

void ObjectPropertyWidget::refreshEditState()
{
    const bool on = m_facade && !m_facade->selectedItems().isEmpty();
    QList<QWidget *> controls{m_x, m_y, m_lock, m_width, m_height, m_angle};
    for (QRadioButton *button : std::as_const(m_anchorButtons))
        controls.append(button);
    for (QWidget *control : std::as_const(controls))
        control->setEnabled(on);
    if (!on) {
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        const QSignalBlocker bw(m_width);
        const QSignalBlocker bh(m_height);
        const QSignalBlocker ba(m_angle);
        m_x->clear();
        m_y->clear();
        m_width->clear();
        m_height->clear();
        m_angle->setValue(0);
    }
    if (m_anchor >= 1 && m_anchor <= 9)
        m_anchorButtons.at(m_anchor - 1)->setChecked(true);
}

void ObjectPropertyWidget::chooseAnchor(int anchor)
{
    m_anchor = anchor;
    SystemSwitches::azimuth = anchor;
    refreshObjFields();
    if (m_settings) {
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("azimuth"), anchor);
        m_settings->sync();
    }
}

void ObjectPropertyWidget::on_XpLineEdit_textChanged(const QString &text)
{
    moveAlong(true, text);
}

void ObjectPropertyWidget::on_YpLineEdit_textChanged(const QString &text)
{
    moveAlong(false, text);
}

void ObjectPropertyWidget::moveAlong(bool alongX, const QString &text)
{
    if (m_updating)
        return;
    const std::optional<double> value = PositionRules::readNumber(text);
    if (!value)
        return;
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const s_itemPropety &p = selected.first();
    const QPointF offset = PositionRules::anchorOffset(m_anchor, p.width, p.height);
    // Compared with where the object is now, not with what the field last
    // showed: the moves typed since then are not shown back, so 0 typed
    // after 12 would otherwise count as no move when the object came from 0.
    const QPointF now = p.pos + offset;
    if (!PositionRules::isMove(*value, alongX ? now.x() : now.y()))
        return;
    if (alongX) {
        const double centre = *value - offset.x();
        qDebug() << "--- [X Set] ---";
        qDebug() << "User Input:" << *value << " -> New Center:" << centre;
        qDebug() << "preservedCenterY:" << p.pos.y();
        const QSignalBlocker block(m_facade);
        m_facade->setItemXY(centre, p.pos.y(), true, false);
    } else {
        const double centre = *value - offset.y();
        qDebug() << "--- [Y Set] ---";
        qDebug() << "User Input:" << *value << " -> New Center:" << centre;
        const QSignalBlocker block(m_facade);
        m_facade->setItemXY(p.pos.x(), centre, false, true);
    }
}

void ObjectPropertyWidget::on_WidthlineEdit_editingFinished()
{
    resizeTo(true);
}

void ObjectPropertyWidget::on_HeightLineEdit_editingFinished()
{
    resizeTo(false);
}

void ObjectPropertyWidget::resizeTo(bool width)
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const s_itemPropety &p = selected.first();
    // The lock the facade reports decides, not the check box.
    const auto change = PositionRules::sizeChange(width ? PositionRules::Edited::Width
                                                        : PositionRules::Edited::Height,
                                                  (width ? m_width : m_height)->text(), p.width, p.height, p.lock);
    if (!change) {
        if (p.lock)
            qDebug() << "锁定比例的尺寸无法计算" << p.width << p.height;
        return;
    }
    const QSignalBlocker bw(m_width);
    const QSignalBlocker bh(m_height);
    if (change->width >= 0)
        m_width->setText(QString::number(change->width, 'g', 6));
    if (change->height >= 0)
        m_height->setText(QString::number(change->height, 'g', 6));
    m_facade->setItemWH(change->width, change->height);
}

void ObjectPropertyWidget::on_LockCheckBox_stateChanged(int state)
{
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const bool on = state == Qt::Checked;
    if (selected.first().id == groupShape) {
        for (QGraphicsItem *leaf : m_facade->getGroupSingleItems(selected.firstKey()))
            m_facade->setItemWHLock(leaf, on);
    } else {
        m_facade->setItemWHLock(selected.firstKey(), on);
    }
}

void ObjectPropertyWidget::on_AngleDoubleSpinBox_textChanged(const QString &text)
{
    rotate(text, false);
}

void ObjectPropertyWidget::on_AngleSpinBoxTextEdited(const QString &text)
{
    rotate(text, true);
}

void ObjectPropertyWidget::rotate(const QString &text, bool quiet)
{
    if (m_updating)
        return;
    const std::optional<double> angle = PositionRules::readNumber(text);
    if (!angle || m_facade->selectedItems().isEmpty())
        return;
    if (quiet) {
        const QSignalBlocker block(m_facade);
        m_facade->setItemRotate(*angle);
    } else {
        m_facade->setItemRotate(*angle);
    }
}

void ObjectPropertyWidget::on_lineEdit_stride_textChanged(const QString &text)
{
    bool ok = false;
    const float stride = text.toFloat(&ok);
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
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->font().pointSizeF() > 0) {
            QFont font = w->font();
            font.setPointSize(std::max(8, int(scale * w->property("baseFontSize").toDouble())));
            w->setFont(font);
        }
        if (qobject_cast<QLineEdit *>(w) && !qobject_cast<QDoubleSpinBox *>(w->parentWidget())) {
            w->setMinimumHeight(std::max(15, w->minimumHeight()));
            w->setMinimumWidth(std::max(50, w->minimumWidth()));
        }
    }
    m_anchorGrid->setContentsMargins(int(9 * scale), 0, int(9 * scale), 0);
    applyScaledStyleSheets();
}

void ObjectPropertyWidget::applyScaledStyleSheets()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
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
    m_angle->setStyleSheet(
        QStringLiteral("QDoubleSpinBox::indicator{width: %1px;height:%2px;}"
                       "QDoubleSpinBox::up-button{subcontrol-position:right;image: url(:/image/ArrowAdd2.svg);"
                       "width: %1px;height:%2px;}"
                       "QDoubleSpinBox::down-button{subcontrol-position:left;image: url(:/image/ArrowDel2.svg);"
                       "width: %1px;height:%2px;}"
                       "QDoubleSpinBox{border:1px solid #C0C0C0; border-radius:%3px;padding-left:%3px;"
                       "background-color: rgb(255, 255, 255);}")
            .arg(r(28 * fw))
            .arg(r(28 * fh))
            .arg(r(6 * fw)));
    const int indicator = r(14 * fm);
    for (QRadioButton *button : std::as_const(m_anchorButtons))
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator {    width: %1px;    height: %1px;}"
                                             "QRadioButton::indicator:checked {    background-color: #158cc5;"
                                             "    border: none;    border-radius: %2px;}")
                                  .arg(indicator)
                                  .arg(indicator / 2));
}
