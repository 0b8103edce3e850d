/*
 * Builds the fill dialog, loads it from the current selection and, on OK, writes the operator's
 * changes to the first selected object. Loading goes from the facade through FillRules into the
 * controls and ends by keeping a snapshot, m_given, of what they then hold. OK takes a second
 * snapshot and hands both to FillRules::written, which carries over the differences. Hatch
 * generation comes before that write, so a cancelled run changes nothing. updateComboBox has to
 * fill the mode box before a load, since the stored mode is matched against the entries in it. The
 * generating helpers take window and facade as arguments and do not depend on the dialog's state.
 */
#include "TopCommonWindows/FillWidget.h"

#include "Device/DeviceState.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/DialogButtons.h"
#include "TopCommonWindows/FillRules.h"
#include "TopCommonWindows/ImportProgress.h"
#include "facade/FillBatch.h"
#include "facade/Quarvel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

FillWidget::FillWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("填充"));
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    if (m_facade) {
        connect(m_facade, &Quarvel::itemSelected, this, [this] {
            // With nothing selected there is nothing to load, so the last values stay in the
            // controls.
            if (!m_facade->selectedItems().isEmpty())
                updateFillParam();
        });
    }
}

void FillWidget::buildForm()
{
    setObjectName(QStringLiteral("FillWidget"));
    resize(385, 332);
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(361, 251);
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(8);

    m_fillBox = new QCheckBox(tr("使能填充"), group);
    m_fillBox->setObjectName(QStringLiteral("EnableFillCheckBox"));
    // Set before the connections at the end of this method, so the start state does not run the
    // slots that switch the other box.
    m_fillBox->setChecked(true);
    m_outlineBox = new QCheckBox(tr("外框"), group);
    m_outlineBox->setObjectName(QStringLiteral("OutLineCheckBox"));
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(m_fillBox);
    boxes->addWidget(m_outlineBox);
    grid->addLayout(boxes, 0, 0, 1, 3);

    m_typeBox = new QComboBox(group);
    m_typeBox->setObjectName(QStringLiteral("FillTyoeComboBox"));
    m_typeBox->addItem(tr("线填充"));
    m_spacing = new NumberField(FillRules::spacingRule(), group);
    m_spacing->setObjectName(QStringLiteral("FillSpaceLineEdit"));
    // The start values here and below (0.1 mm, 0°, 10 mm) stand until updateFillParam loads an
    // object's own.
    m_spacing->setValue(0.1);
    m_angle = new NumberField(FillRules::angleRule(), group);
    m_angle->setObjectName(QStringLiteral("AngleLineEdit"));
    m_angle->setTrimZeros(true);
    m_angle->setValue(0);
    m_indent = new NumberField(FillRules::indentRule(), group);
    m_indent->setObjectName(QStringLiteral("IndentationLineEdit"));
    m_indent->setValue(10);
    // Left empty here, because the number of modes depends on the selected object; updateComboBox
    // fills it.
    m_modeBox = new QComboBox(group);
    m_modeBox->setObjectName(QStringLiteral("FillModeComboBox"));
    const struct
    {
        QString label;
        QWidget *control;
    } rows[] = {
        {tr("类型"), m_typeBox},  {tr("间距"), m_spacing},       {tr("角度"), m_angle},
        {tr("缩进"), m_indent},   {tr("填充方式"), m_modeBox},
    };
    // Row 0 holds the two switches. Labels go in column 0 and controls in column 2, with the empty
    // column 1 taking the spare width.
    int row = 1;
    for (const auto &r : rows) {
        auto *label = new QLabel(r.label, group);
        label->setMinimumHeight(31);
        r.control->setMinimumHeight(31);
        r.control->setMaximumHeight(31);
        r.control->setMinimumWidth(200);
        grid->addWidget(label, row, 0);
        grid->setColumnStretch(1, 1);
        grid->addWidget(r.control, row, 2);
        ++row;
    }
    outer->addWidget(group);

    m_ok = new QPushButton(tr("确认"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("CancleBtn"));
    outer->addLayout(dialogButtonRow(m_ok, m_cancel));

    // A QWidget subclass does not paint a style sheet background by itself; this attribute lets
    // the #FillWidget rule take effect.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#FillWidget{background-color:white;}"
        "QGroupBox{border:none;border-radius:10px;background-color:white;}"
        "QLineEdit,QComboBox{border:1px solid #c0c0c0;border-radius:3px;padding-left:10px;background:white;}"
        "QComboBox::drop-down{width:25px;border:none;}"
        "QComboBox::down-arrow{image:url(:/image/downArrow.png);width:18px;height:20px;}"
        "QCheckBox::indicator{width:15px;height:15px;}"
        "QCheckBox::indicator:unchecked{border:1px solid rgb(240,240,240);background:white;}"
        "QCheckBox::indicator:checked{width:18px;height:18px;background-color:#158cc5;"
        "image:url(:/image/Click.png);}"));

    connect(m_ok, &QPushButton::clicked, this, &FillWidget::on_OKBtn_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &FillWidget::on_CancleBtn_clicked);
    connect(m_fillBox, &QCheckBox::stateChanged, this, &FillWidget::on_EnableFillCheckBox_stateChanged);
    connect(m_outlineBox, &QCheckBox::stateChanged, this, &FillWidget::on_OutLineCheckBox_stateChanged);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, &FillWidget::on_FillTyoeComboBox_currentIndexChanged);
    connect(m_modeBox, &QComboBox::currentIndexChanged, this, &FillWidget::on_FillModeComboBox_currentIndexChanged);
}

QStringList FillWidget::modeTexts(int count) const
{
    // The position in this list is the stored mode index, so reordering it would change the
    // meaning of fills already stored. A count of 2 keeps the first two entries, 5 keeps them all.
    const QStringList all{tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")};
    return all.mid(0, count);
}

// A stored mode that is not offered falls back to the first: with 2 entries, a stored 3 selects 0.
// m_index is not set here but follows through the box's currentIndexChanged slot.
void FillWidget::selectMode(int stored)
{
    m_modeBox->setCurrentIndex(FillRules::shownModeIndex(stored, m_modeBox->count()));
}

void FillWidget::updateComboBox()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    // Clearing sends index -1 and the first added entry sends 0, so m_index passes through both
    // before selectMode settles it. m_given is not retaken here; updateFillParam has to follow, or
    // OK would compare against an outdated mode.
    m_modeBox->clear();
    m_modeBox->addItems(
        modeTexts(FillRules::offeredModeCount(selected.first().id, SystemSwitches::currentImgMode)));
    const QList<fillParam> fills = m_facade->getFillParam();
    // value(0) gives a default fillParam when the list is empty, where first() would not be
    // allowed.
    const fillParam first = fills.value(0);
    selectMode(first.index);
    qDebug() << "当前选中对象是否使能外框：" << first.enableOutline;
}

void FillWidget::showForSelection()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    if (selected.first().id == ImageShapeId && SystemSwitches::mode == QStringLiteral("扩幅标刻")) {
        // Expanded-width marking cannot outline an image: the fill is
        // written now with the outline off and everything else unchanged.
        fillParam param = m_facade->getFillParam(selected.firstKey()).value(0);
        param.enableOutline = false;
        // Written at once and not on OK, so Cancel does not bring the outline back. It comes
        // before updateFillParam below, which then reads the outline as off.
        m_facade->setFillParam(selected.firstKey(), param, true, 1);
        m_outlineBox->hide();
    } else {
        m_outlineBox->show();
    }
    // The window opens on what the object has now, whoever changed it last.
    updateFillParam();
}

void FillWidget::updateFillParam()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const fillParam first = m_facade->getFillParam().value(0);
    {
        // The boxes show the object's own choice, which may be both or
        // neither; the pair is exclusive only for what the operator clicks.
        const QSignalBlocker quietFill(m_fillBox);
        const QSignalBlocker quietOutline(m_outlineBox);
        m_fillBox->setChecked(first.enableFill);
        m_outlineBox->setChecked(first.enableOutline);
    }
    // The blocked signals kept the slots from running, so the members behind the boxes are set by
    // hand.
    m_enableFill = first.enableFill;
    m_enableOutline = first.enableOutline;
    // Scene units to millimetres: a stored 5 shows as 0.1.
    m_spacing->setValue(first.dist / FillRules::sceneUnitsPerMm);
    // In an axis mode the stored angle is not shown: with 滚轴标刻 and $M301 at 3, bit 2 is set and a
    // stored 30 shows as 90. OK then writes 90 even if the field is untouched, as written() starts
    // from the same forced angle.
    m_angle->setValue(FillRules::shownAngle(SystemSwitches::mode, CommonApi::GlobaDevParam, first.angle));
    m_indent->setValue(first.indent / FillRules::sceneUnitsPerMm);
    selectMode(first.index);
    // Taken last, once selectMode has updated m_index, and from the controls instead of the
    // object. Any rounding in the fields is then in both snapshots and does not count as a change.
    m_given = formValues();
}

// Used for both snapshots, since written() compares the numbers as text and a different format
// would look like an edit.
FillRules::FormValues FillWidget::formValues() const
{
    // The values in force, as plain numbers: the rules read them whatever
    // the language shows.
    return {m_enableFill,
            m_enableOutline,
            NumberRule::plainNumber(m_spacing->value()),
            NumberRule::plainNumber(m_angle->value()),
            NumberRule::plainNumber(m_indent->value()),
            m_index};
}

// True means the spacing was refused and the operator told. "0.1" becomes 5 scene units and
// passes; an empty text, "0" and "-1" give no stored spacing and are refused.
bool FillWidget::refusesSpacing(QWidget *parent, QLineEdit *field)
{
    if (FillRules::storedSpacing(field->text()))
        return false;
    Prompt::message(parent, QMessageBox::Information, tr("提示"), tr("填充线间距不能为 0 或负数！"), QMessageBox::Ok,
                    QMessageBox::NoButton, [](QMessageBox &box) {
                        box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
                        box.setMinimumSize(500, 100);
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                            ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;"
                                                             "border-radius: 4px;}QPushButton:hover{"
                                                             "background-color: #02b5ec;}"));
                        }
                    });
    field->setFocus();
    return true;
}

void FillWidget::on_OKBtn_clicked()
{
    // A value typed and refused keeps the dialog open on it; one held from
    // the object that the field would refuse is named before it is written.
    if (!NumberField::commitPending(this))
        return;
    for (NumberField *field : {m_spacing, m_angle, m_indent}) {
        // Hidden fields are skipped. The first visible one that fails, in the order spacing,
        // angle, indent, takes the focus and stops OK before anything is written.
        if (field->isVisible() && !field->checkHeld()) {
            field->setFocus();
            return;
        }
    }
    const auto selected = m_facade->selectedItems();
    // Without a selection there is nothing to write to.
    if (!selected.isEmpty()) {
        // The first key of the selection map; other selected objects are not written here.
        QGraphicsItem *item = selected.firstKey();
        // Only what the operator changed reaches the object: the rounding
        // of the edits, or a switch or custom value the dialog has no
        // control for, must not.
        const fillParam param = FillRules::written(m_facade->getFillParam(item).value(0), m_given, formValues(),
                                                   SystemSwitches::mode, CommonApi::GlobaDevParam, m_modeBox->count());
        // Stays null when the fill has no parts to generate, and is passed on to setFillParam like
        // that.
        std::shared_ptr<FillBatch> made;
        // Cancelled, the dialog stays on its values, for a coarser try.
        if (!makeFill(window(), m_facade, {item}, param, made))
            return;
        // Layers 258 and 259 switch the layer's parameters off for the code. A layer text that is
        // not a number reads as 0 and so counts as an ordinary layer. This runs only after
        // generation has succeeded, so cancelling leaves these settings alone too.
        if (selected.first().id == QRCodeShapeId) {
            const int layer = m_facade->getItemPropety(item).layer.toInt(nullptr, 10);
            const bool useLayer = FillRules::usesLayerParams(layer);
            qDebug() << (useLayer ? "设置对象使用图层参数" : "设置对象不使用图层参数");
            m_facade->setUseLayer(item, useLayer);
            m_facade->setIndexLayer(item, layer);
        }
        m_facade->setFillParam(item, param, 1, made);
    }
    close();
}

// True with made null means there was nothing to generate; true with made set means the batch is
// ready to be written. On false made is null as well, so the caller must go by the result and
// write nothing.
bool FillWidget::makeFill(QWidget *over, Quarvel *facade, const QList<QGraphicsItem *> &items,
                          const fillParam &param, std::shared_ptr<FillBatch> &made)
{
    made = facade->fillRequest(items, param, 1);
    if (made->partCount() == 0) {
        made.reset();
        return true;
    }
    if (makeFill(over, made))
        return true;
    made.reset();
    return false;
}

bool FillWidget::makeFill(QWidget *over, const std::shared_ptr<FillBatch> &batch)
{
    // A null or empty batch counts as done, without opening a progress window.
    if (!batch || batch->partCount() == 0)
        return true;
    // The batch is captured by value, so the job holds its own share of it while it runs.
    return ImportProgress::run(over, tr("填充"), tr("正在生成填充…"),
                               [batch](GenerationFeedback &feedback) { Quarvel::makeFill(*batch, &feedback); });
}

// Generates first and writes second, as OK does, but without the 2D code's layer settings. False
// means the object was left as it was.
bool FillWidget::writeFill(QWidget *over, Quarvel *facade, QGraphicsItem *item, const fillParam &param)
{
    std::shared_ptr<FillBatch> made;
    if (!makeFill(over, facade, {item}, param, made))
        return false;
    facade->setFillParam(item, param, 1, made);
    return true;
}

void FillWidget::on_CancleBtn_clicked()
{
    close();
}

// Setting the other box runs its slot, which sets this box to the state it already has; that sends
// no signal, so the exchange ends there. The members are also set directly because the other box
// may already be in the wanted state: with both off, ticking fill sends nothing from the outline
// box.
void FillWidget::on_EnableFillCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        m_enableFill = true;
        m_outlineBox->setChecked(false);
        m_enableOutline = false;
    } else if (state == Qt::Unchecked) {
        m_enableFill = false;
        m_enableOutline = true;
        m_outlineBox->setChecked(true);
    }
}

// The mirror of the fill slot. Unticking either box ticks the other, so a click leaves exactly one
// on, even when the object was loaded with both or neither.
void FillWidget::on_OutLineCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        m_enableOutline = true;
        m_fillBox->setChecked(false);
        m_enableFill = false;
    } else if (state == Qt::Unchecked) {
        m_enableFill = true;
        m_enableOutline = false;
        m_fillBox->setChecked(true);
    }
}

void FillWidget::on_FillTyoeComboBox_currentIndexChanged(int index)
{
    // formValues leaves the type out, so this choice does not reach the object on OK.
    m_type = index;
}

void FillWidget::on_FillModeComboBox_currentIndexChanged(int index)
{
    // Also receives the -1 sent when updateComboBox clears the box, not just the operator's
    // choices.
    m_index = index;
}
