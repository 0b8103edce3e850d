#pragma once

#include <QWidget>

class NumberField;
class QPushButton;

// A theoretical and a measured length and their ratio. OK reads both as
// typed, in the program's language, and reports a usable pair (both above
// 0); a length it cannot read is named in a box. The caller reads the
// ratio, corrects its own field and closes the dialog. The dialog sends
// nothing to the controller.
class CalMirrorRotia : public QWidget
{
    Q_OBJECT
public:
    // theory: a plain decimal number ("80", "12.5").
    explicit CalMirrorRotia(QString theory, QWidget *parent = nullptr);

    void setTitle(QString title);
    // Theoretical over actual; 1.0 until OK accepted both lengths.
    double getRatio() const { return m_ratio; }

signals:
    // OK with both lengths read and above 0.
    void signalClose();

public slots:
    void on_pushButton_accept_clicked();
    void on_pushButton_reject_clicked();

private:
    void buildForm();

    NumberField *m_theory = nullptr;
    NumberField *m_actual = nullptr;
    double m_ratio = 1.0;
};
