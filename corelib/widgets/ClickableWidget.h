#pragma once

#include <QFrame>
#include <QPointer>

// A frame that closes its target widget when pressed.
class ClickableWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget *parent = nullptr) : QFrame(parent) {}
    void setTarget(QWidget *target) { m_target = target; }
    QWidget *target() const { return m_target; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<QWidget> m_target;
};
