#pragma once

#include <QDialog>

namespace Ui {
class MessageDialog;
}

// The vision library's modal message box: a centred text, "确认" and an
// optional "取消". It has no result code (every way out closes it as
// rejected); callers that need a decision listen to confirmBtnClicked.
class MessageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MessageDialog(QWidget *parent = nullptr, bool withCancel = false, const QString &message = QString());
    ~MessageDialog() override;

signals:
    void confirmBtnClicked();

private:
    Ui::MessageDialog *ui;
};
