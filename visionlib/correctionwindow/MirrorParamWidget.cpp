#include "correctionwindow/MirrorParamWidget.h"

#include "NumberField.h"
#include "correctionwindow/PatternPicture.h"
#include "widgets/VisionPrompt.h"

#include "ui_MirrorParamWidget.h"

#include <QSignalBlocker>

MirrorParamWidget::MirrorParamWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MirrorParamWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("设置振镜参数"));
    // The test figure's size in the field, as the controller takes a field
    // size; whole millimetres, as the figure is built from them.
    ui->lineEdit->setRule(NumberRule::aboveLow(tr("标刻图形大小"), QStringLiteral("mm"), 0, 2000, 0));
    ui->lineEdit->setValue(100);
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
    // What is typed is what is marked: committed first, and a refused text
    // (named in a message) marks nothing.
    if (!NumberField::commitPending(this) || !ui->lineEdit->checkHeld())
        return;
    emit sendMarkTestImg(int(ui->lineEdit->value()));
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
