#pragma once

#include <QStackedWidget>

// A stack as high as its current page wants to be.
class ResizableStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit ResizableStackedWidget(QWidget *parent = nullptr) : QStackedWidget(parent) {}

protected:
    void resizeEvent(QResizeEvent *event) override;
};
