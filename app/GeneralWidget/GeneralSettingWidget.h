#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The common naming dialog: a prompt, one line of text, OK and Cancel. Enter
// in the line acts as OK. Not deleted on close; it lives with its parent.
class GeneralSettingWidget : public QWidget
{
    Q_OBJECT
public:
    GeneralSettingWidget(const QString &title, const QString &prompt, QWidget *parent = nullptr);

    void setContent(const QString &content);

signals:
    void sendContent(QString content);

public slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    QLabel *m_label = nullptr;
    QLineEdit *m_lineEdit = nullptr;
};
