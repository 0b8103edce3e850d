#pragma once

#include <QWidget>

namespace Ui {
class AgedMachineWidget;
}

// The form of a machine aging (burn-in) run: aging time, remaining time and
// mark count, with start and stop. A passive form: nothing creates it yet
// and its buttons drive nothing.
class AgedMachineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AgedMachineWidget(QWidget *parent = nullptr);
    ~AgedMachineWidget() override;

private:
    Ui::AgedMachineWidget *ui;
};
