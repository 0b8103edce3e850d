#include "PluseFreqSetDialog.h"
#include "ui_PluseFreqSetDialog.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

PluseFreqSetDialog::PluseFreqSetDialog(int mode, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PluseFreqSetDialog)
    , m_mode(mode)
{
    ui->setupUi(this);
    setWindowTitle(mode == Modify ? tr("修改参数") : tr("添加参数"));
    ui->label_numberTitle->setVisible(mode == Modify);
    ui->label_number->setVisible(mode == Modify);
    initValidators();
    ui->lineEdit_pluse->setPlaceholderText(QStringLiteral("[1,500]"));
    ui->lineEdit_curFreq->setPlaceholderText(QStringLiteral("[50,1800]"));
    ui->lineEdit_maxFreq->setPlaceholderText(QStringLiteral("[500,8000]"));
}

PluseFreqSetDialog::~PluseFreqSetDialog()
{
    delete ui;
}

void PluseFreqSetDialog::initValidators()
{
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]\\d*$")), this);
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        edit->setValidator(digits);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void PluseFreqSetDialog::setData(const PulseFreqRow &row)
{
    if (m_mode != Modify)
        return;
    ui->label_number->setText(QString::number(row.number));
    ui->lineEdit_pluse->setText(QString::number(row.pulseWidth));
    ui->lineEdit_curFreq->setText(row.currentFreq);
    ui->lineEdit_maxFreq->setText(row.maxFreq);
}

PulseFreqRow PluseFreqSetDialog::getData() const
{
    PulseFreqRow row;
    row.number = m_mode == Modify ? ui->label_number->text().toInt() : -1;
    row.pulseWidth = ui->lineEdit_pluse->text().toInt();
    row.currentFreq = ui->lineEdit_curFreq->text();
    row.maxFreq = ui->lineEdit_maxFreq->text();
    return row;
}

void PluseFreqSetDialog::on_btn_ok_clicked()
{
    const QString width = ui->lineEdit_pluse->text();
    const QString current = ui->lineEdit_curFreq->text();
    const QString maximum = ui->lineEdit_maxFreq->text();
    QString tip;
    if (width.isEmpty())
        tip = tr("请输入脉宽值");
    else if (width.toInt() == 0)
        tip = tr("脉宽不能为0");
    else if (current.isEmpty())
        tip = tr("请输入降功率频率");
    else if (maximum.isEmpty())
        tip = tr("请输入最大频率");
    else if (maximum.toInt() < current.toInt())
        tip = tr("降功率频率不能大于最大频率");
    // The controller keeps each row in one 32-bit value; larger values would
    // run into the neighbouring field.
    else if (width.toInt() > PulseFreqRow::MaxPulseWidth)
        tip = tr("脉宽不能大于%1").arg(PulseFreqRow::MaxPulseWidth);
    else if (current.toInt() > PulseFreqRow::MaxCurrentFreq)
        tip = tr("降功率频率不能大于%1").arg(PulseFreqRow::MaxCurrentFreq);
    else if (maximum.toInt() > PulseFreqRow::MaxMaxFreq)
        tip = tr("最大频率不能大于%1").arg(PulseFreqRow::MaxMaxFreq);
    if (!tip.isEmpty()) {
        showTip(this, tip);
        return;
    }
    accept();
}

void PluseFreqSetDialog::on_btn_cancel_clicked()
{
    reject();
}

void PluseFreqSetDialog::showTip(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(tr("提示"));
    box.setText(text);
    box.setMinimumSize(300, 100);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.exec();
}
