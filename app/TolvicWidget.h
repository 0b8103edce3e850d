#pragma once

#include <QWidget>

// The main window. It hosts the canvas, the work panel and the tool bars.
class TolvicWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TolvicWidget(QWidget *parent = nullptr);
};
