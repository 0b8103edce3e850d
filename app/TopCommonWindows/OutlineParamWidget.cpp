/*
 * Runs a modal dialog that turns an offset distance, a corner style, a direction and a border
 * distance into an outline preview on the canvas. The radio button slots and the two number fields
 * each store one value and then call refreshPreview, which replaces the shown item through the
 * facade. The dialog owns the preview: it takes the item off the scene before deleting it, and a
 * null m_preview means that no outline is shown. OK checks the values, removes the preview and
 * emits the four numbers; Cancel and closing emit nothing. Without a facade the form still opens,
 * but no preview is made.
 */
#include "TopCommonWindows/OutlineParamWidget.h"

#include "NumberField.h"

#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/DialogButtons.h"
#include "TopCommonWindows/OutlineLayers.h"
#include "facade/Quarvel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include "NumberField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

OutlineParamWidget::OutlineParamWidget(QWidget *parent)
    : QWidget(parent)
{
    // The form has to exist before initWidget, which writes into its controls. The facade lookup
    // also comes first, because initWidget already asks for a preview; the lookup may give null,
    // so m_facade is checked before it is used.
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    setWindowTitle(tr("轮廓"));
    // Qt::Dialog makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog);
    initWidget();
    // With the two inward choices hidden, the window shows only outward and outer double; the
    // codes 0 and 2 still have their handlers.
    m_turnIn->hide();
    m_innerDouble->hide();
}

// A preview still shown belongs to the scene, which may already be gone.
OutlineParamWidget::~OutlineParamWidget() = default;

void OutlineParamWidget::buildForm()
{
    // The style sheet below selects the white background by this object name, so the two must
    // change together.
    setObjectName(QStringLiteral("OutlineParamWidget"));
    resize(455, 209);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    const auto radio = [this](const char *name, const QString &text) {
        auto *b = new QRadioButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto *corners = new QHBoxLayout;
    corners->setContentsMargins(40, 0, 0, 0);
    m_square = radio("AngleSquareRB", tr("方角"));
    m_rounded = radio("RoundedAngleRB", tr("圆角"));
    m_rightAngle = radio("RightAngleRB", tr("直角"));
    for (QRadioButton *b : {m_square, m_rounded, m_rightAngle})
        corners->addWidget(b);
    grid->addLayout(corners, 0, 0);

    auto *directions = new QHBoxLayout;
    directions->setContentsMargins(40, 0, 0, 0);
    m_turnIn = radio("TurnInRB", tr("向内"));
    m_turnOut = radio("TurnOutRB", tr("向外"));
    m_outerDouble = radio("ExternalDoubleRB_2", tr("外双"));
    m_innerDouble = radio("InnerDoubleRB", tr("内双"));
    for (QRadioButton *b : {m_turnIn, m_turnOut, m_outerDouble, m_innerDouble})
        directions->addWidget(b);
    grid->addLayout(directions, 1, 0);

    // Radio buttons with the same parent exclude one another by default. All seven are children of
    // this widget, so without two groups choosing a corner would clear the direction.
    auto *cornerGroup = new QButtonGroup(this);
    for (QRadioButton *b : {m_square, m_rounded, m_rightAngle})
        cornerGroup->addButton(b);
    auto *directionGroup = new QButtonGroup(this);
    for (QRadioButton *b : {m_turnIn, m_turnOut, m_outerDouble, m_innerDouble})
        directionGroup->addButton(b);
    m_square->setChecked(true);
    m_turnOut->setChecked(true);

    auto *edits = new QGridLayout;
    edits->setObjectName(QStringLiteral("gridLayout"));
    // An outline is drawn around the object: an offset of 0 would lie on it.
    m_offsetEdit = new NumberField(
        NumberRule::aboveLow(tr("边框偏移大小"), tr("mm"), 0, maximumDistance, 3), this);
    m_offsetEdit->setObjectName(QStringLiteral("IOBorderLineEdit"));
    // Unlike the offset, this range includes 0, which is also the starting value. Mind the object
    // names when looking the fields up: OffsetLineEdit is this border distance, IOBorderLineEdit
    // is the offset.
    m_borderEdit = new NumberField(NumberRule::closed(tr("内外框距离"), tr("mm"), 0, maximumDistance, 3), this);
    m_borderEdit->setObjectName(QStringLiteral("OffsetLineEdit"));
    for (NumberField *e : {m_offsetEdit, m_borderEdit}) {
        e->setTrimZeros(true);
        e->setMinimumHeight(31);
        e->setMaximumHeight(31);
    }
    const auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    edits->addWidget(label("label_2", tr("边框偏移大小")), 0, 0);
    edits->addWidget(m_offsetEdit, 0, 1);
    edits->addWidget(label("label_3", tr("mm")), 0, 2);
    edits->addWidget(label("label", tr("内外框距离")), 1, 0);
    edits->addWidget(m_borderEdit, 1, 1);
    edits->addWidget(label("label_4", tr("mm")), 1, 2);
    edits->setColumnStretch(0, 4);
    edits->setColumnStretch(1, 12);
    edits->setColumnStretch(2, 1);
    grid->addLayout(edits, 2, 0);

    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    QHBoxLayout *buttons = dialogButtonRow(m_ok, m_cancel);
    buttons->setObjectName(QStringLiteral("horizontalLayout_6"));
    grid->addLayout(buttons, 3, 0);

    setStyleSheet(QStringLiteral(
        "QWidget#OutlineParamWidget{background-color:white;}"
        "QLineEdit{border:1px solid #c0c0c0;border-radius:3px;padding-left:6px;}"
        "QLineEdit:disabled{background-color:#f0f0f0;color:#808080;}"
        "QRadioButton::indicator{width:14px;height:14px;}"
        "QRadioButton::indicator:unchecked{border:1px solid #c0c0c0;border-radius:7px;background:white;}"
        "QRadioButton::indicator:checked{border:4px solid #158cc5;border-radius:7px;background:white;"
        "width:6px;height:6px;}"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);

    // The clicked signal comes from a user's click, not from setChecked, so code that checks a
    // button must also set the value or call the slot. The slot names follow Qt's on_name_signal
    // pattern and match the object names: adding connectSlotsByName would make each slot run twice
    // per click.
    connect(m_square, &QRadioButton::clicked, this, &OutlineParamWidget::on_AngleSquareRB_clicked);
    connect(m_rounded, &QRadioButton::clicked, this, &OutlineParamWidget::on_RoundedAngleRB_clicked);
    connect(m_rightAngle, &QRadioButton::clicked, this, &OutlineParamWidget::on_RightAngleRB_clicked);
    connect(m_turnIn, &QRadioButton::clicked, this, &OutlineParamWidget::on_TurnInRB_clicked);
    connect(m_turnOut, &QRadioButton::clicked, this, &OutlineParamWidget::on_TurnOutRB_clicked);
    connect(m_innerDouble, &QRadioButton::clicked, this, &OutlineParamWidget::on_InnerDoubleRB_clicked);
    connect(m_outerDouble, &QRadioButton::clicked, this, &OutlineParamWidget::on_ExternalDoubleRB_2_clicked);
    // The value is stored first, since refreshPreview reads the members and not the fields.
    connect(m_offsetEdit, &NumberField::valueCommitted, this, [this](double value) {
        m_distance = value;
        refreshPreview();
    });
    connect(m_borderEdit, &NumberField::valueCommitted, this, [this](double value) {
        m_borderDistance = value;
        refreshPreview();
    });
    connect(m_ok, &QPushButton::clicked, this, &OutlineParamWidget::on_OKBtn_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &OutlineParamWidget::on_CancelBtn_clicked);
}

void OutlineParamWidget::initWidget()
{
    // A preview left from an earlier use goes first.
    dropPreview();
    // The members are set before the slot call below, because that call already builds a preview
    // from them.
    m_distance = 1.0;
    m_corner = 0;
    m_direction = 0;
    m_borderDistance = 0.0;
    m_square->setChecked(true);
    m_turnOut->setChecked(true);
    // Checking the button emits no clicked signal, so the slot is called by hand. It replaces the
    // direction 0 set above with 1, outward.
    on_TurnOutRB_clicked();
    m_offsetEdit->setValue(m_distance);
    m_borderEdit->setValue(m_borderDistance);
    m_borderEdit->setEnabled(false);
    if (m_facade && !m_facade->selectedItems().isEmpty()) {
        qDebug() << "offset:" << m_distance;
        refreshPreview();
    }
}

// Builds a new preview from the values in force and then discards the old one. With no facade or
// an empty selection it returns early and leaves the present preview as it is.
void OutlineParamWidget::refreshPreview()
{
    if (!m_facade)
        return;
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *previous = m_preview;
    // The old preview is passed in, so it must stay alive until this call returns. The result has
    // to be a different item or null, because the old one is deleted below. On null the old
    // preview still goes and none is shown.
    m_preview = m_facade->setItemOffset(selected.firstKey(), previous, m_distance, m_corner, m_direction,
                                        m_borderDistance);
    // Off the scene, the old preview is held by nothing else.
    if (previous) {
        m_facade->removeSceneItem(previous);
        delete previous;
    }
    // The light is read from the same map entry whose key was outlined, so the layer follows the
    // source object.
    if (m_preview)
        OutlineLayers::assign(*m_facade, m_preview, selected.first().markParam.BLUE_LIGHT);
}

// Can be called repeatedly: the pointer is cleared after deletion, so OK and Cancel may drop the
// preview and the close event that follows finds nothing to do.
void OutlineParamWidget::dropPreview()
{
    if (!m_preview)
        return;
    if (m_facade)
        m_facade->removeSceneItem(m_preview);
    delete m_preview;
    m_preview = nullptr;
}

// Corner codes handed to the facade and to the receiver of the signal: 0 square, 1 rounded, 2
// right angle.
void OutlineParamWidget::on_AngleSquareRB_clicked()
{
    m_corner = 0;
    refreshPreview();
}

void OutlineParamWidget::on_RoundedAngleRB_clicked()
{
    m_corner = 1;
    refreshPreview();
}

void OutlineParamWidget::on_RightAngleRB_clicked()
{
    m_corner = 2;
    refreshPreview();
}

// Direction codes: 0 inward, 1 outward, 2 inner double, 3 outer double. The OK slot tests 0 and 2
// to recognise an inward offset.
void OutlineParamWidget::on_TurnInRB_clicked()
{
    m_direction = 0;
    refreshPreview();
}

void OutlineParamWidget::on_TurnOutRB_clicked()
{
    m_direction = 1;
    // This only locks the field. m_borderDistance keeps its last value and is still passed on with
    // the direction.
    m_borderEdit->setEnabled(false);
    refreshPreview();
}

void OutlineParamWidget::on_InnerDoubleRB_clicked()
{
    m_direction = 2;
    refreshPreview();
}

void OutlineParamWidget::on_ExternalDoubleRB_2_clicked()
{
    m_direction = 3;
    m_borderEdit->setEnabled(true);
    refreshPreview();
}

// Ends in one of three ways: a selection without a preview gives a message and keeps the window
// open, a preview is handed on as four numbers, and an empty selection without a preview just
// closes the window.
void OutlineParamWidget::on_OKBtn_clicked()
{
    // A refused value keeps the window open on the value in force.
    if (!NumberField::commitPending(this))
        return;
    m_params.clear();
    if (!m_preview && m_facade && !m_facade->selectedItems().isEmpty()) {
        // No outline came of the values in force: said, and the window stays
        // open for other ones. Inward, it is the offset that left nothing
        // of the shape.
        const bool inward = m_direction == 0 || m_direction == 2;
        const QString why = inward
            ? tr("%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。")
                  .arg(m_offsetEdit->rule().caption, m_offsetEdit->rule().format(m_distance, true))
            : tr("无法为所选对象生成轮廓。");
        qWarning().noquote() << "轮廓未生成：" << why;
        Prompt::message(this, QMessageBox::Warning, tr("提示"), why, QMessageBox::Ok);
        return;
    }
    if (m_preview) {
        qDebug() << "删除对象";
        // The preview goes before the signal is emitted, so a directly connected receiver does not
        // meet the temporary outline on the scene.
        dropPreview();
        // The receiver reads these by position: distance, corner, direction, border distance. The
        // untouched defaults give 1, 0, 1, 0.
        m_params << m_distance << double(m_corner) << double(m_direction) << m_borderDistance;
        qDebug() << "偏移" << m_distance << "偏移类型" << m_corner << "方向" << m_direction << "外边框距离"
                 << m_borderDistance;
        emit sendOutLineParam(m_params);
    } else {
        qDebug() << "对象为空";
    }
    close();
}

void OutlineParamWidget::on_CancelBtn_clicked()
{
    dropPreview();
    close();
}

// Closing from the window frame does not pass through Cancel, so the preview is dropped here as
// well.
void OutlineParamWidget::closeEvent(QCloseEvent *event)
{
    dropPreview();
    QWidget::closeEvent(event);
}
