/*
 * Binds four pairs of slider and number field to four public integers through one Row each, so the
 * same two functions serve all kernel sizes. The constructor fills the rows, sets ranges and
 * rules, and connects the signals last. A moved slider goes through sliderChanged, which clamps
 * and snaps the value and then writes slider, field and member. An accepted text goes through
 * textEdited, which writes slider and member. OK commits the pending texts first and then sends
 * the members.
 */
#include "correctionwindow/VisCorAdvanceParamWidget.h"

#include "NumberField.h"
#include "correctionwindow/CorrectionFieldRules.h"

#include "ui_VisCorAdvanceParamWidget.h"

#include <QDebug>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// Odd itself, so the lowest even slider position, 4, snaps down to exactly this value and not
// below it.
constexpr int Smallest = 3;
} // namespace

VisCorAdvanceParamWidget::VisCorAdvanceParamWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VisCorAdvanceParamWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("高级参数设置"));

    // Each row points at widgets made by setupUi and at a public member, so it can only be filled
    // after setupUi. The four maxima are odd, which sliderChanged relies on when it clamps.
    m_block = {ui->BlockSize_Slider, ui->lineEdit_BlockSize, &BlockSize, 51};
    m_blur = {ui->BlurSize_Slider, ui->lineEdit_BlurSize, &BlurSize, 21};
    m_open = {ui->morph_open_Slider, ui->lineEdit_morph_open, &morph_open, 31};
    m_close = {ui->morph_close_Slider, ui->lineEdit_morph_close, &morph_close, 11};
    const struct
    {
        const Row &row;
        int tick;
        QString caption;
    } setup[] = {{m_block, 4, tr("自适应阈值")},
                 {m_blur, 2, tr("高斯模糊")},
                 {m_open, 4, tr("开运算")},
                 {m_close, 1, tr("闭运算")}};
    for (const auto &entry : setup) {
        entry.row.slider->setRange(Smallest, entry.row.maximum);
        entry.row.slider->setValue(*entry.row.value);
        entry.row.slider->setTickPosition(QSlider::TicksBelow);
        entry.row.slider->setTickInterval(entry.tick);
        const NumberRule rule = CorrectionFieldRules::kernel(entry.caption, entry.row.maximum);
        entry.row.edit->setRule(rule);
        entry.row.edit->setCheck(CorrectionFieldRules::oddCheck(rule));
        entry.row.edit->setValue(*entry.row.value);
    }

    // Connected after the start values are in place, so filling the form does not run the slider
    // slots.
    connect(ui->BlockSize_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onBlockSizeSliderChanged);
    connect(ui->BlurSize_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onBlurSizeSliderChanged);
    connect(ui->morph_open_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onMorphOpenSliderChanged);
    connect(ui->morph_close_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onMorphCloseSliderChanged);
    connect(ui->lineEdit_BlockSize, &NumberField::valueCommitted, this,
            &VisCorAdvanceParamWidget::onBlockSizeTextEdited);
    connect(ui->lineEdit_BlurSize, &NumberField::valueCommitted, this, &VisCorAdvanceParamWidget::onBlurSizeTextEdited);
    connect(ui->lineEdit_morph_open, &NumberField::valueCommitted, this,
            &VisCorAdvanceParamWidget::onMorphOpenTextEdited);
    connect(ui->lineEdit_morph_close, &NumberField::valueCommitted, this,
            &VisCorAdvanceParamWidget::onMorphCloseTextEdited);
}

VisCorAdvanceParamWidget::~VisCorAdvanceParamWidget()
{
    delete ui;
}

int VisCorAdvanceParamWidget::makeOdd(int value)
{
    if (value % 2 != 0)
        return value;
    qDebug() << "调整为奇数:" << value - 1;
    return value - 1;
}

void VisCorAdvanceParamWidget::sliderChanged(const Row &row, int value)
{
    int v = std::max(value, Smallest);
    // The maximum is odd, so a clamped value needs no makeOdd. With m_block, 60 gives 51, 20 gives
    // 19 and 1 gives 3.
    if (v > row.maximum)
        v = row.maximum;
    else
        v = makeOdd(v);
    if (v != row.slider->value()) {
        // Without the blocker, moving the slider from 20 back to 19 would emit valueChanged and
        // run this function again from inside itself.
        const QSignalBlocker blocker(row.slider);
        row.slider->setValue(v);
    }
    row.edit->setValue(v);
    *row.value = v;
}

void VisCorAdvanceParamWidget::textEdited(const Row &row)
{
    // The field has accepted the size: odd, within the slider's range.
    const int v = int(row.edit->value());
    {
        // An unblocked setValue would emit valueChanged and lead into sliderChanged, which writes
        // the field that was just confirmed.
        const QSignalBlocker blocker(row.slider);
        row.slider->setValue(v);
    }
    *row.value = v;
}

void VisCorAdvanceParamWidget::onBlockSizeSliderChanged(int value)
{
    sliderChanged(m_block, value);
}
void VisCorAdvanceParamWidget::onBlurSizeSliderChanged(int value)
{
    sliderChanged(m_blur, value);
}
void VisCorAdvanceParamWidget::onMorphOpenSliderChanged(int value)
{
    sliderChanged(m_open, value);
}
void VisCorAdvanceParamWidget::onMorphCloseSliderChanged(int value)
{
    sliderChanged(m_close, value);
}
void VisCorAdvanceParamWidget::onBlockSizeTextEdited()
{
    textEdited(m_block);
}
void VisCorAdvanceParamWidget::onBlurSizeTextEdited()
{
    textEdited(m_blur);
}
void VisCorAdvanceParamWidget::onMorphOpenTextEdited()
{
    textEdited(m_open);
}
void VisCorAdvanceParamWidget::onMorphCloseTextEdited()
{
    textEdited(m_close);
}

void VisCorAdvanceParamWidget::on_OKBtn_clicked()
{
    // A size typed and not confirmed is taken now; a refused one keeps the
    // panel open and sends nothing.
    for (const Row *row : {&m_blur, &m_block, &m_open, &m_close}) {
        if (!row->edit->commit())
            return;
    }
    qDebug() << "BlockSize" << BlockSize;
    qDebug() << "BlurSize" << BlurSize;
    qDebug() << "morph_open" << morph_open;
    qDebug() << "morph_close" << morph_close;
    // All four arguments are ints, so the compiler does not notice a swap: the order must follow
    // the declaration of the signal.
    emit sendParam(BlockSize, BlurSize, morph_open, morph_close);
    close();
}
