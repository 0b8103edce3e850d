#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// A theoretical and a measured length and their ratio. OK reports a usable
// pair; the caller reads the ratio, corrects its own field and closes the
// dialog. The dialog sends nothing to the controller.
class CalMirrorRotia : public QWidget
{
    Q_OBJECT
public:
    explicit CalMirrorRotia(QString theory, QWidget *parent = nullptr);

    void setTitle(QString title);
    // Theoretical over actual; 1.0 until both lengths were non-zero.
    double getRatio() const { return m_ratio; }

signals:
    // OK with both lengths non-zero.
    void signalClose();

public slots:
    void on_pushButton_accept_clicked();
    void on_pushButton_reject_clicked();
    void on_line_theory_textChanged(const QString &text);
    void on_line_actual_textChanged(const QString &text);

private:
    void buildForm();
    void recompute();

    QLineEdit *m_theory = nullptr;
    QLineEdit *m_actual = nullptr;
    double m_ratio = 1.0;
};
