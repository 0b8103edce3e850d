#pragma once

#include "NumberRule.h"
#include "PulseFreqRow.h"

#include <QDialog>

namespace Ui {
class PluseFreqSetDialog;
}

// Adds (mode 0) or modifies (mode 1) one row of the pulse-width table.
class PluseFreqSetDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { Add = 0, Modify = 1 };

    explicit PluseFreqSetDialog(int mode, QWidget *parent = nullptr);
    ~PluseFreqSetDialog() override;

    void setData(const PulseFreqRow &row);
    PulseFreqRow getData() const;

    // The information box both table windows use for their hints.
    static void showTip(QWidget *parent, const QString &text);

    // What each field takes: the room its value has in the controller's
    // packed row.
    static NumberRule widthRule();
    static NumberRule currentFreqRule();
    static NumberRule maxFreqRule();
    // Empty when the maximum can be stored as it is (whole tens of kHz).
    static QString maxFreqRefusal(double kHz);

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    void initValidators();

    Ui::PluseFreqSetDialog *ui;
    int m_mode;
    // The modified row's number, as setData gave it.
    int m_number = -1;
};
