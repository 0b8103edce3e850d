#pragma once

#include <QObject>

// Touch events that reach the scene go straight to the view, whose gesture
// handling zooms and pans the canvas.
class SceneEventFilter : public QObject
{
    Q_OBJECT
public:
    SceneEventFilter(QObject *target, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_target;
};
