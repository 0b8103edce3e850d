/*
 * Carries a sub-type and a text under one event type registered for the process.
 */
#include "SimpleCustomEvent.h"

SimpleCustomEvent::SimpleCustomEvent(int subType, const QString &text)
    : QEvent(eventType()), m_subType(subType), m_text(text)
{
}

QEvent::Type SimpleCustomEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
