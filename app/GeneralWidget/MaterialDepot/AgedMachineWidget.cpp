/*
 * Builds its controls through the Ui object, which it owns and deletes itself.
 */
#include "GeneralWidget/MaterialDepot/AgedMachineWidget.h"

#include "ui_AgedMachineWidget.h"

AgedMachineWidget::AgedMachineWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AgedMachineWidget)
{
    ui->setupUi(this);
}

AgedMachineWidget::~AgedMachineWidget()
{
    delete ui;
}
