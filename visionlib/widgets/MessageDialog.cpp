/*
 * Builds a message box from its form, with the caller's text and an optional cancel button.
 */
#include "widgets/MessageDialog.h"

#include "ui_MessageDialog.h"

MessageDialog::MessageDialog(QWidget *parent, bool withCancel, const QString &message)
    : QDialog(parent)
    , ui(new Ui::MessageDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("提示"));
    ui->confirmBtn->setText(tr("确认"));
    ui->closeBtn->setText(tr("取消"));
    ui->closeBtn->setVisible(withCancel);
    ui->tipLabel->setText(message);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->confirmBtn, &QPushButton::clicked, this, [this] {
        // Emitted before close(), so directly connected slots run while the box is still open.
        emit confirmBtnClicked();
        close();
    });
}

MessageDialog::~MessageDialog()
{
    delete ui;
}
