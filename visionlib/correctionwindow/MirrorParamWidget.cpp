#include "correctionwindow/MirrorParamWidget.h"

#include "correctionwindow/PatternPicture.h"
#include "widgets/VisionPrompt.h"

#include "ui_MirrorParamWidget.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

MirrorParamWidget::MirrorParamWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MirrorParamWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("设置振镜参数"));
    ui->lineEdit->setValidator(new QRegularExpressionValidator(PatternPicture::sizePattern(), ui->lineEdit));
}

MirrorParamWidget::~MirrorParamWidget()
{
    delete ui;
}

void MirrorParamWidget::setMirrorParams(bool xy, bool x, bool y)
{
    const QSignalBlocker blockXY(ui->checkBox_XY);
    const QSignalBlocker blockX(ui->checkBox_X);
    const QSignalBlocker blockY(ui->checkBox_Y);
    ui->checkBox_XY->setChecked(xy);
    ui->checkBox_X->setChecked(x);
    ui->checkBox_Y->setChecked(y);
}

QPair<int, int> MirrorParamWidget::directionCoefficients() const
{
    return {ui->checkBox_X->isChecked() ? -1 : 1, ui->checkBox_Y->isChecked() ? -1 : 1};
}

bool MirrorParamWidget::isXYSwapped() const
{
    return ui->checkBox_XY->isChecked();
}

void MirrorParamWidget::showPatternPicture()
{
    PatternPicture::showOn(ui->label);
}

void MirrorParamWidget::on_MarkTestBtn_clicked()
{
    bool ok = false;
    const int size = ui->lineEdit->text().toInt(&ok, 10);
    if (!ok) {
        VisionPrompt::message(this, tr("场镜大小格式有误"));
        return;
    }
    emit sendMarkTestImg(size);
}

void MirrorParamWidget::on_OKBtn_clicked()
{
    close();
}

void MirrorParamWidget::on_checkBox_XY_stateChanged(int state)
{
    emit sendXY(state == Qt::Checked);
}

void MirrorParamWidget::on_checkBox_X_stateChanged(int state)
{
    emit sendX(state == Qt::Checked);
}

void MirrorParamWidget::on_checkBox_Y_stateChanged(int state)
{
    emit sendY(state == Qt::Checked);
}
