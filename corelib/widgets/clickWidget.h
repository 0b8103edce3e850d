#pragma once

#include <QWidget>

// A plain widget that reports every mouse press.
class clickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit clickWidget(QWidget *parent = nullptr) : QWidget(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
