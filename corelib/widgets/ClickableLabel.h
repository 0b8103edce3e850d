#pragma once

#include <QLabel>
#include <QTimer>

// A label that reports clicks, and a burst of more than five clicks each
// within 800 ms of the one before.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void continuousClick();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QTimer m_timer;
    int m_clicks = 0;
};
