#include "widgets/AdvancedWidget.h"

#include "preprocess/ChannelThreshold.h"
#include "widgets/VisionPrompt.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>

AdvancedWidget::AdvancedWidget(QWidget *parent, cv::Mat image, int channel, int threshold)
    : QWidget(parent)
{
    buildForm();
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    inputImage = image.clone();

    qDebug() << "index" << channel;
    channelIndex = channel;
    if (ChannelThreshold::isValidChannel(channel))
        channelButtons[channel]->setChecked(true);
    else
        qWarning() << "无效的通道索引：" << channel;

    thresholdValue = threshold;
    graySlider->setValue(threshold);

    setWindowTitle(tr("高级"));
    lineEdit_gray->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[1-9]\\d*$|^0$")), lineEdit_gray));
}

void AdvancedWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AdvancedWidget"));
    resize(310, 272);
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
        group->addButton(channelButtons[i]);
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
    graySlider->setValue(128);
    lineEdit_gray = new QLineEdit(QStringLiteral("128"), this);
    lineEdit_gray->setObjectName(QStringLiteral("lineEdit_gray"));
    lineEdit_gray->setMinimumHeight(25);
    lineEdit_gray->setMaximumWidth(55);
    row->addWidget(graySlider);
    row->addWidget(lineEdit_gray);
    layout->addLayout(row);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setMinimumSize(80, 31);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancleBtn"));
    cancel->setMinimumSize(80, 31);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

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
    if (plane.empty())
        return;
    channelName = ChannelThreshold::channelName(channel);
    emit ReturnShowMat(ChannelThreshold::binary(plane, thresholdValue));
    qDebug().noquote() << tr("通道: %1, 阈值: %2").arg(channelName).arg(thresholdValue);
}

void AdvancedWidget::chooseChannel(int channel)
{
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
    const QSignalBlocker blocker(graySlider);
    graySlider->setValue(thresholdValue);
    lineEdit_gray->setText(QString::number(thresholdValue));
    updatePreview();
}

void AdvancedWidget::on_graySlider_valueChanged(int value)
{
    lineEdit_gray->setText(QString::number(value));
    // A drag previews once, when it is released.
    if (graySlider->isSliderDown())
        return;
    thresholdValue = value;
    updatePreview();
}

void AdvancedWidget::on_graySlider_sliderReleased()
{
    setThreshold(graySlider->value());
}

void AdvancedWidget::on_lineEdit_gray_textChanged(const QString &arg1)
{
    bool ok = false;
    const int value = arg1.toInt(&ok);
    if (!ok) {
        const QSignalBlocker blocker(lineEdit_gray);
        lineEdit_gray->setText(QString::number(thresholdValue));
        return;
    }
    // The slider limits the value and writes it back into the field.
    if (graySlider->value() != ChannelThreshold::clampThreshold(value))
        graySlider->setValue(value);
    else if (value != graySlider->value())
        lineEdit_gray->setText(QString::number(graySlider->value()));
}

void AdvancedWidget::on_lineEdit_gray_editingFinished()
{
    bool ok = false;
    const int value = lineEdit_gray->text().toInt(&ok);
    if (ok)
        setThreshold(value);
    else
        lineEdit_gray->setText(QString::number(thresholdValue));
}

void AdvancedWidget::on_OKBtn_clicked()
{
    emit ReturnResult(true, channelIndex, thresholdValue);
    close();
}

void AdvancedWidget::on_CancleBtn_clicked()
{
    emit ReturnResult(false, 0, 0);
    close();
}
