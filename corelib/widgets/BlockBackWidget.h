#pragma once

#include <QWidget>

// Swallows the Back key, so a mobile back gesture does not close the page.
class BlockBackWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BlockBackWidget(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
