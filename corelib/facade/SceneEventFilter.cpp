/*
 * Hands touch begin, update and end events to the target and consumes them, provided the target is
 * a QGraphicsView. Other events, or a null or different target, take QObject's default path.
 */
#include "SceneEventFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>

SceneEventFilter::SceneEventFilter(QObject *target, QObject *parent) : QObject(parent), m_target(target) {}

bool SceneEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (qobject_cast<QGraphicsView *>(m_target)) {
            QCoreApplication::sendEvent(m_target, event);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
