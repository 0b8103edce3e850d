#include "TolvicWidget.h"

TolvicWidget::TolvicWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Veltrane"));
    resize(1280, 800);
}
