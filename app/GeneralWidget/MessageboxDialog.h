#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A styled message box with one of four icons (0 success, 1 failure,
// 2 warning, 3 hint) and two buttons in mode 1 or only "确定" otherwise.
// Finishes with 1 for the confirm button, 2 for the other.
class MessageboxDialog : public QDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit MessageboxDialog(QWidget *parent = nullptr, int mode = 1, int kind = 3);

    void setTipText(const QString &text);

    int mode() const { return m_mode; }
    int kind() const { return m_kind; }

public slots:
    void on_ConfirmBtn_clicked();
    void on_CloseBtn_clicked();

private:
    int m_mode = 1;
    int m_kind = 3;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
