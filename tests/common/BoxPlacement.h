#pragma once

#include <QApplication>
#include <QScreen>
#include "TestWait.h"
#include <QTimer>
#include <QWidget>

#include <functional>

// A window placed right of and below the screen's centre, clear of its
// corner, for checking that a prompt opens over the window it belongs to.
// A box with no window opens at the screen's corner or centre, both outside
// it. The caller's parent for the prompt is one of:
//   "own window"                  a widget in the window, which is active;
//   "own window, another active"  the same, another window being active;
//   "hidden window"               a widget in a window never shown;
//   "none"                        no parent.
struct BoxPlacement
{
    QWidget window;
    QWidget other;
    QWidget hidden;
    QWidget *field = new QWidget(&window);
    QWidget *hiddenField = new QWidget(&hidden);

    static QStringList parentKinds()
    {
        return {QStringLiteral("own window"), QStringLiteral("own window, another active"),
                QStringLiteral("hidden window"), QStringLiteral("none")};
    }

    // Shows the windows for kind and returns the parent to give the prompt.
    QWidget *arrange(const QString &kind)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(QRect(screen.center() + QPoint(40, 20),
                                 QSize(screen.width() / 2 - 60, screen.height() / 2 - 40)));
        other.setGeometry(QRect(screen.topLeft() + QPoint(10, 10), QSize(200, 150)));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        if (kind == QLatin1String("own window, another active")) {
            other.show();
            other.activateWindow();
            if (!QTest::qWaitForWindowActive(&other))
                return nullptr;
        }
        if (kind.startsWith(QLatin1String("own window")))
            return field;
        return kind == QLatin1String("hidden window") ? hiddenField : nullptr;
    }

    // Runs ask, which opens a modal prompt; reads where the prompt came up
    // and closes it with Escape. Invalid when no prompt opened.
    static QRect openedFrame(const std::function<void()> &ask)
    {
        QRect frame;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            watch.stop();
            frame = box->frameGeometry();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        watch.start();
        ask();
        return frame;
    }

    // Empty when the prompt's centre lies in the window, else what is wrong.
    QString misplaced(const QRect &frame) const
    {
        if (!frame.isValid())
            return QStringLiteral("no prompt opened");
        const QRect w = window.frameGeometry();
        if (w.contains(frame.center()))
            return {};
        return QStringLiteral("prompt centre (%1, %2) outside the window (%3, %4) %5x%6")
            .arg(frame.center().x())
            .arg(frame.center().y())
            .arg(w.x())
            .arg(w.y())
            .arg(w.width())
            .arg(w.height());
    }
};
