/*
 * Turns custom events of sub-type 3 into the finishPhoto signal. A file-wide pointer to the last
 * instance made lets other code find the receiver through instance().
 */
#include "QtAndJavaNotity.h"

#include "SimpleCustomEvent.h"

#include <QDebug>

namespace {
QtAndJavaNotity *lastNotifier = nullptr;
}

QtAndJavaNotity::QtAndJavaNotity(QObject *parent) : QObject(parent)
{
    SimpleCustomEvent::eventType();
    lastNotifier = this;
}

QtAndJavaNotity::~QtAndJavaNotity()
{
    // An older instance must leave a newer one's entry alone.
    if (lastNotifier == this)
        lastNotifier = nullptr;
}

QtAndJavaNotity *QtAndJavaNotity::instance()
{
    return lastNotifier;
}

void QtAndJavaNotity::openCamera()
{
    qInfo() << "打开系统相机进来";
}

void QtAndJavaNotity::openAlbum()
{
    qInfo() << "打开系统相册进来";
}

void QtAndJavaNotity::openDocument()
{
    qInfo() << "打开文件管理器进来";
}

bool QtAndJavaNotity::event(QEvent *event)
{
    if (event->type() != SimpleCustomEvent::eventType())
        return QObject::event(event);
    // The cast below relies on the type check above. Other sub-types are consumed without a
    // signal.
    event->accept();
    const auto *custom = static_cast<SimpleCustomEvent *>(event);
    if (custom->subType() == 3) {
        qDebug() << "android file path == " << custom->text();
        emit finishPhoto(custom->text());
    }
    return true;
}
