#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// A small modal "working" dialog with a busy bar, a percent text and a cancel
// button. Closing its window asks to cancel instead of closing: the owner
// hides it when the work has ended.
class LaserProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LaserProgressDialog(QWidget *parent = nullptr);

    void showWithTitle(const QString &title, bool cancelVisible);
    // The work has failed: the title and the reason in place of the busy
    // bar and the percentage, with the button that closes the dialog. The
    // next showWithTitle shows the work's state again.
    void showFailure(const QString &title, const QString &reason);
    void setPercentText(const QString &text);
    void setCancelVisible(bool visible);
    void hideAndReset();

    QString percentText() const;
    // What the dialog says: the work's state, or a failure's reason.
    QString messageText() const;

    // Escape asks to cancel as closing does; hidden, the dialog would leave
    // the work running behind the operator's back.
    void reject() override;

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_percentLabel = nullptr;
};
