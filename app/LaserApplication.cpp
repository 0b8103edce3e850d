/*
 * Turns the desktop's file-open events into project loads: event stores the path and queues
 * openPendingFile, which hands it to the widget given through setWidget. One path is held, so a
 * later event replaces one still waiting.
 */
#include "LaserApplication.h"

#include "TolvicWidget.h"

#include <QDebug>
#include <QFileOpenEvent>
#include <QTimer>

LaserApplication::LaserApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    qInfo() << "[LaserApplication] ctor, pid =" << applicationPid();
}

void LaserApplication::setWidget(TolvicWidget *w)
{
    qInfo() << "[LaserApplication] setWidget called, w =" << w;
    m_widget = w;
}

bool LaserApplication::event(QEvent *e)
{
    if (e->type() != QEvent::FileOpen)
        return QApplication::event(e);
    QString path = static_cast<QFileOpenEvent *>(e)->file();
    if (!path.isEmpty()) {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        m_pendingFile = path;
        qInfo() << "[LaserApplication] QFileOpenEvent:" << path;
        // Opened from the event loop, not from inside the event delivery.
        QTimer::singleShot(0, this, &LaserApplication::openPendingFile);
    }
    // The event counts as handled even with an empty path.
    return true;
}

void LaserApplication::openPendingFile()
{
    qInfo() << "[LaserApplication] openPendingFile called.";
    qInfo() << "m_widget =" << m_widget;
    qInfo() << "m_pendingFile =" << m_pendingFile;
    // Two events in quick succession queue two calls; the first opens the later path and clears
    // it, and the second stops here.
    if (m_pendingFile.isEmpty()) {
        qInfo() << "[LaserApplication] pending file is EMPTY, abort.";
        return;
    }
    // The path stays pending, for a later call to open.
    if (!m_widget) {
        qInfo() << "[LaserApplication] m_widget is NULL, abort.";
        return;
    }
    qInfo() << "[LaserApplication] Calling DoubleClickedPrj:" << m_pendingFile;
    const QString path = m_pendingFile;
    m_widget->DoubleClickedPrj(path);
    m_pendingFile.clear();
}
