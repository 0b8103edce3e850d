/*
 * Sends made-up double clicks, wheel turns and drags to a widget through QApplication::sendEvent,
 * which returns after the widget has handled them, so a test can read the new state on its next
 * line.
 */
#pragma once

#include "correctionwindow/ImageViewer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

// Mouse input delivered straight to the viewer, at exact positions.
inline void doubleClick(QWidget *widget, const QPointF &at)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The angle is vertical, in eighths of a degree: 120 is one notch of a common wheel, and a
// negative value turns it the other way.
inline void wheel(QWidget *widget, const QPointF &at, int angle)
{
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

inline void drag(QWidget *widget, const QPointF &from, const QPointF &to, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // No button causes a move, so the held one goes only into the buttons state.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline QImage filledImage(int width, int height, QColor colour = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
