#pragma once

#include "QuarvelGlobal.h"

#include <QWidget>

// The square where the two rulers of the canvas view meet.
class QtCornerBox : public QWidget
{
    Q_OBJECT
public:
    explicit QtCornerBox(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};
