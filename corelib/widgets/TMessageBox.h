#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QAbstractButton;
class QLabel;

// A frameless toast-style question box low on the screen; it ends with the
// standard-button value of the button clicked.
class TMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit TMessageBox(QWidget *parent = nullptr);
    TMessageBox(QWidget *parent, const QString &title, const QString &text,
                QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::Ok);

    QAbstractButton *clickedButton() const { return m_clicked; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QString text() const;
    // Ends the box unanswered; the result is then -1.
    void timeOut();

public slots:
    void onButtonClicked(QAbstractButton *button);
    void onTimeOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons,
               QDialogButtonBox::StandardButton defaultButton);
    void translateButtons();

    QWidget *m_titleBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_label = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QAbstractButton *m_clicked = nullptr;
    QDialogButtonBox::StandardButton m_defaultButton = QDialogButtonBox::Ok;
    int m_result = 0;
};
