#include "PluseFreqSetDialog.h"
#include "ui_PluseFreqSetDialog.h"

#include "GeneralWidget/Prompt.h"

#include <QMessageBox>
#include <QPushButton>

#include <cmath>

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

NumberRule PluseFreqSetDialog::widthRule()
{
    return NumberRule::aboveLow(tr("脉宽"), QStringLiteral("ns"), 0, PulseFreqRow::MaxPulseWidth, 0);
}

NumberRule PluseFreqSetDialog::currentFreqRule()
{
    return NumberRule::closed(tr("降功率频率"), QStringLiteral("kHz"), 0, PulseFreqRow::MaxCurrentFreq, 0);
}

NumberRule PluseFreqSetDialog::maxFreqRule()
{
    // The controller keeps the maximum in tens of kHz: the largest that fits.
    return NumberRule::closed(tr("最大频率"), QStringLiteral("kHz"), 0, PulseFreqRow::MaxMaxFreq / 10 * 10, 0);
}

QString PluseFreqSetDialog::maxFreqRefusal(double kHz)
{
    // A maximum between two tens would reach the controller as the lower one.
    if (std::fmod(kHz, 10.0) != 0.0)
        return tr("最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。").arg(kHz);
    return {};
}

void PluseFreqSetDialog::initValidators()
{
    // Each field reads what is typed only when OK is pressed (or the field
    // is left), in the program's language; nothing is filtered as keys
    // arrive.
    const struct
    {
        NumberField *field;
        NumberRule rule;
    } fields[] = {{ui->lineEdit_pluse, widthRule()},
                  {ui->lineEdit_curFreq, currentFreqRule()},
                  {ui->lineEdit_maxFreq, maxFreqRule()}};
    for (const auto &f : fields) {
        f.field->setRule(f.rule);
        f.field->clearValue();
        f.field->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    ui->lineEdit_maxFreq->setCheck(&PluseFreqSetDialog::maxFreqRefusal);
}

void PluseFreqSetDialog::setData(const PulseFreqRow &row)
{
    if (m_mode != Modify)
        return;
    m_number = row.number;
    ui->label_number->setText(QString::number(row.number));
    ui->lineEdit_pluse->setValue(row.pulseWidth);
    // A frequency the table holds as text ("连续模式") is no number to edit:
    // the field starts empty and OK asks for one.
    const auto show = [](NumberField *field, const QString &text) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(value))
            field->setValue(value);
        else
            field->clearValue();
    };
    show(ui->lineEdit_curFreq, row.currentFreq);
    show(ui->lineEdit_maxFreq, row.maxFreq);
}

PulseFreqRow PluseFreqSetDialog::getData() const
{
    PulseFreqRow row;
    row.number = m_mode == Modify ? m_number : -1;
    row.pulseWidth = int(ui->lineEdit_pluse->value());
    row.currentFreq = NumberRule::plainNumber(ui->lineEdit_curFreq->value());
    row.maxFreq = NumberRule::plainNumber(ui->lineEdit_maxFreq->value());
    return row;
}

void PluseFreqSetDialog::on_btn_ok_clicked()
{
    // Typed text first: a refused one has been named in a box of its own.
    if (!NumberField::commitPending(this))
        return;
    QString tip;
    if (!ui->lineEdit_pluse->hasValue())
        tip = tr("请输入脉宽值");
    else if (!ui->lineEdit_curFreq->hasValue())
        tip = tr("请输入降功率频率");
    else if (!ui->lineEdit_maxFreq->hasValue())
        tip = tr("请输入最大频率");
    else if (ui->lineEdit_maxFreq->value() < ui->lineEdit_curFreq->value())
        tip = tr("降功率频率不能大于最大频率");
    if (!tip.isEmpty()) {
        showTip(this, tip);
        return;
    }
    // A row shown from the controller may hold a value its field refuses.
    for (NumberField *field : {ui->lineEdit_pluse, ui->lineEdit_curFreq, ui->lineEdit_maxFreq}) {
        if (!field->checkHeld())
            return;
    }
    if (const QString why = maxFreqRefusal(ui->lineEdit_maxFreq->value()); !why.isEmpty()) {
        showTip(this, why);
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
    Prompt::message(parent, QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, QMessageBox::Ok,
                    [](QMessageBox &box) {
                        box.setMinimumSize(300, 100);
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                            ok->setStyleSheet(QStringLiteral(
                                "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                "QPushButton:hover{background-color: #02b5ec;}"));
                        }
                    });
}
