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

    // Shown by its owner and not hidden by it since: the work goes on, also
    // while the dialog is held back.
    bool isOpen() const { return m_open; }
    // Held back, the dialog stays off the screen while the window it stands
    // over is put away (a minimised 3D page), so it blocks no other window;
    // its owner still shows and hides it as the work goes. Released, it
    // comes back if it is still open.
    void setHeldBack(bool held);
    bool isHeldBack() const { return m_heldBack; }

    // Escape asks to cancel as closing does; hidden, the dialog would leave
    // the work running behind the operator's back.
    void reject() override;

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the dialog as it stands, unless it is held back.
    void present();

    QLabel *m_messageLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_percentLabel = nullptr;
    bool m_open = false;
    bool m_heldBack = false;
};
