/*
 * A modal window for choosing a colour channel and a binarisation threshold, with a preview sent
 * out as a signal. The slider and the number field show one threshold: both lead to
 * thresholdValue, and each settled change goes through updatePreview, which extracts the checked
 * channel and emits its binary picture. OK emits the chosen pair and Cancel emits a refusal, then
 * the window closes. buildForm has to run first, since the rest of the constructor sets values on
 * the widgets it creates and relies on the slots it connects.
 */
#include "widgets/AdvancedWidget.h"

#include "NumberField.h"
#include "preprocess/ChannelThreshold.h"
#include "widgets/VisionPrompt.h"
#include "widgets/VisionStyles.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
const char *tipIcon = ":/image/icon_sources/tip1.png";
const char *tipIconHovered = ":/image/icon_sources/tip2.png";

QString outlinedButtonStyle()
{
    return QStringLiteral(
        "QPushButton{border:1px solid #158cc5;border-radius:3px;color:#158cc5;background-color:white;}"
        "QPushButton:hover{color:white;background-color:#158cc5;}"
        "QPushButton:pressed{color:white;background-color:#106c96;}");
}
} // namespace

AdvancedWidget::AdvancedWidget(QWidget *parent, cv::Mat image, int channel, int threshold)
    : QWidget(parent)
{
    buildForm();
    // The dialog flag makes this a window of its own even with a parent; a plain child QWidget
    // would be drawn inside the parent.
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // A deep copy: assigning a Mat shares its pixels, and later drawing by the caller would show
    // in the preview.
    inputImage = image.clone();

    qDebug() << "index" << channel;
    channelIndex = channel;
    // The check guards the array index. With an unknown channel button 0 stays checked, while
    // channelIndex keeps the value passed in until a channel is chosen.
    if (ChannelThreshold::isValidChannel(channel))
        channelButtons[channel]->setChecked(true);
    else
        qWarning() << "无效的通道索引：" << channel;

    thresholdValue = threshold;
    // The slots are connected by now, so a value other than 128 runs the slider's slot, which
    // fills the number field. The slider limits the value to 0 to 255 and the slot stores that:
    // 300 ends as 255 in thresholdValue too.
    graySlider->setValue(threshold);

    setWindowTitle(tr("高级"));
    label_BinaryThreshold->setToolTip(tr(
        "【通道选择说明】\n1. R通道（红色）：提取图像中的红色分量，适用于识别红色目标/背景分离；\n2. G通道（绿色）：提取图像中的绿色分量，适用于识别绿色目标/背景分离；\n3. B通道（蓝色）：提取图像中的蓝色分量，适用于识别蓝色目标/背景分离；\n4. H通道（色调）：HSV颜色空间的色调分量，代表颜色种类（0-179），不受亮度影响，适合颜色精准匹配；\n5. S通道（饱和度）：HSV颜色空间的饱和度分量（0-255），值越高颜色越鲜艳，适合区分纯色/淡色目标；\n6. V通道（明度）：HSV颜色空间的明度分量（0-255），代表亮度，适合明暗对比强烈的目标识别；\n\n【二值化阈值作用】\n阈值范围：0-255，对选中通道的像素值进行二值化处理：\n- 像素值 ≥ 阈值 → 设为255（白色）；\n- 像素值 ＜ 阈值 → 设为0（黑色）；\n\n【视觉识别】\n1. 降噪：过滤通道内无关的低/高亮度像素，突出目标轮廓；\n2. 增强对比度：将目标与背景转化为黑白二值，提升模板匹配的准确率；\n3. 简化计算：二值图像数据量小，可略微提升识别速度；\n4. 适配场景：不同通道+阈值组合可适配不同光照/背景的识别场景（如H通道阈值适配颜色识别，V通道阈值适配明暗识别）。"));
}

bool AdvancedWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The tip icon lights up while hovered.
    if (watched == label_BinaryThreshold) {
        if (event->type() == QEvent::Enter)
            label_BinaryThreshold->setPixmap(QPixmap(QLatin1String(tipIconHovered)));
        else if (event->type() == QEvent::Leave)
            label_BinaryThreshold->setPixmap(QPixmap(QLatin1String(tipIcon)));
    }
    // The event is passed on, so the label still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void AdvancedWidget::buildForm()
{
    // The background rule below selects the widget by this name and would match nothing without
    // it.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AdvancedWidget"));
    resize(310, 272);
    setStyleSheet(QStringLiteral("QWidget#AdvancedWidget{background-color:white;}") + VisionStyles::slider()
                  + VisionStyles::lineEdit());
    // A plain QWidget paints its style-sheet background only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("通道"), this));

    // Grid order: R H / G S / B V, indices as the window stores them.
    static const char *names[6] = {"RedRBtn", "GreenRBtn", "BlueRBtn", "HueRBtn", "SaturationRBtn", "ValueRBtn"};
    const QString texts[6] = {tr("R（红色）"), tr("G（绿色）"), tr("B（蓝色）"),
                              tr("H（色调）"), tr("S（饱和度）"), tr("V（明度）")};
    auto *grid = new QGridLayout;
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        channelButtons[i] = new QRadioButton(texts[i], this);
        channelButtons[i]->setObjectName(QLatin1String(names[i]));
        // The group makes the buttons exclusive, so checking one clears the one before.
        group->addButton(channelButtons[i]);
        // Fills column by column: index 4, the S channel, lands in row 1, column 1.
        grid->addWidget(channelButtons[i], i % 3, i / 3);
    }
    channelButtons[0]->setChecked(true);
    layout->addLayout(grid);

    layout->addWidget(new QLabel(tr("二值化阈值"), this));
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    graySlider = new QSlider(Qt::Horizontal, this);
    graySlider->setObjectName(QStringLiteral("graySlider"));
    graySlider->setRange(0, 255);
    // Set before the slots are connected, so neither start value triggers a preview.
    graySlider->setValue(128);
    // The threshold the channel's pixels are compared with, stored with the
    // template model: a byte.
    lineEdit_gray = new NumberField(NumberRule::closed(tr("二值化阈值"), QString(), 0, 255, 0), this);
    lineEdit_gray->setValue(128);
    lineEdit_gray->setObjectName(QStringLiteral("lineEdit_gray"));
    lineEdit_gray->setMinimumHeight(25);
    lineEdit_gray->setMaximumWidth(55);
    label_BinaryThreshold = new QLabel(this);
    label_BinaryThreshold->setObjectName(QStringLiteral("label_BinaryThreshold"));
    label_BinaryThreshold->setMaximumSize(18, 18);
    label_BinaryThreshold->setScaledContents(true);
    label_BinaryThreshold->setPixmap(QPixmap(QLatin1String(tipIcon)));
    label_BinaryThreshold->installEventFilter(this);
    row->addWidget(graySlider);
    row->addWidget(lineEdit_gray);
    row->addWidget(label_BinaryThreshold);
    layout->addLayout(row);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setMinimumSize(80, 31);
    ok->setStyleSheet(VisionStyles::button());
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancleBtn"));
    cancel->setMinimumSize(80, 31);
    cancel->setStyleSheet(outlinedButtonStyle());
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Pairs slots named on_<object name>_<signal> with the children found at this moment. It must
    // stay after the last widget is created and named, and renaming an object cuts its slot off,
    // "CancleBtn" included.
    QMetaObject::connectSlotsByName(this);
}

int AdvancedWidget::checkedChannel() const
{
    for (int i = 0; i < 6; ++i) {
        if (channelButtons[i]->isChecked())
            return i;
    }
    return -1;
}

void AdvancedWidget::updatePreview()
{
    if (inputImage.empty())
        return;
    // The checked button, not channelIndex, decides: an unknown stored
    // channel still previews as R, the button the form starts with.
    const int channel = checkedChannel();
    const cv::Mat plane = ChannelThreshold::extractChannel(inputImage, channel);
    // With no plane to show nothing is emitted, so the receiver keeps its last picture.
    if (plane.empty())
        return;
    channelName = ChannelThreshold::channelName(channel);
    emit ReturnShowMat(ChannelThreshold::binary(plane, thresholdValue));
    qDebug().noquote() << tr("通道: %1, 阈值: %2").arg(channelName).arg(thresholdValue);
}

void AdvancedWidget::chooseChannel(int channel)
{
    // Stored before the image check, so OK returns the chosen channel even when there is no
    // picture to preview.
    channelIndex = channel;
    if (inputImage.empty()) {
        VisionPrompt::message(this, tr("还未截取模版图像"));
        return;
    }
    updatePreview();
}

void AdvancedWidget::setThreshold(int value)
{
    thresholdValue = ChannelThreshold::clampThreshold(value);
    // Without the blocker the slider's slot would preview once and the call below a second time.
    // As that slot does not run, the number field is set here by hand.
    const QSignalBlocker blocker(graySlider);
    graySlider->setValue(thresholdValue);
    lineEdit_gray->setValue(thresholdValue);
    updatePreview();
}

void AdvancedWidget::on_graySlider_valueChanged(int value)
{
    // During a drag just the field follows; thresholdValue keeps the old number until the release.
    lineEdit_gray->setValue(value);
    // A drag previews once, when it is released.
    if (graySlider->isSliderDown())
        return;
    // Reached by changes without a held handle, such as arrow keys or the wheel, which have no
    // release to wait for.
    thresholdValue = value;
    updatePreview();
}

void AdvancedWidget::on_graySlider_sliderReleased()
{
    // The release itself brings no new valueChanged, so the final position is taken over here.
    setThreshold(graySlider->value());
}

void AdvancedWidget::on_lineEdit_gray_valueCommitted(double value)
{
    setThreshold(int(value));
}

void AdvancedWidget::on_OKBtn_clicked()
{
    // What is typed is the threshold confirmed: a refused text keeps the
    // dialog open.
    if (!NumberField::commitPending(this))
        return;
    // Emitted before closing, so the receiver has the result by the time the window goes away.
    emit ReturnResult(true, channelIndex, thresholdValue);
    close();
}

void AdvancedWidget::on_CancleBtn_clicked()
{
    // The receiver has to go by the false: the zeros are placeholders, though 0 is also a valid
    // channel and threshold. Previews already sent are not taken back here.
    emit ReturnResult(false, 0, 0);
    close();
}
