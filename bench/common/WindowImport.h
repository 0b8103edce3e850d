#pragma once

// A file imported in the real main window, as the operator's file import
// does it, timed from the call to the canvas painting what was placed,
// with the longest time the user-interface thread left a 1 ms timer
// waiting meanwhile and whether the progress box showed.

#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <functional>

struct WindowImportFigures
{
    bool placed = false;
    double canvasMs = 0;  // from the call to the first paint showing the item
    double stallMs = 0;   // the longest gap between two ticks of a 1 ms timer
    bool progressShown = false;
    double cancelledMs = -1; // cancelled runs: from the cancel to the call's return
};

namespace WindowImport {

inline void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// place: the import under test (through the draw tool bar, or the
// facade's placement on the user-interface thread as it once was).
// cancelAfterMs >= 0: the progress box's Cancel is pressed that long after
// it shows.
inline WindowImportFigures run(TolvicWidget &window, const std::function<void()> &place, int cancelAfterMs = -1)
{
    WindowImportFigures figures;
    Quarvel *facade = window.quarvel();
    QWidget *viewport = window.canvasView()->viewport();
    QElapsedTimer clock;
    clock.start();
    qint64 startedAt = 0;

    qint64 last = -1;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });

    QGraphicsItem *item = nullptr;
    const QMetaObject::Connection added =
        QObject::connect(facade, &Quarvel::itemAdded, [&item](QGraphicsItem *one) { item = one; });
    qint64 shownAt = -1;
    qint64 cancelledAt = -1;
    QTimer progressPoll;
    progressPoll.setInterval(5);
    QObject::connect(&progressPoll, &QTimer::timeout, [&] {
        for (QProgressDialog *box : window.findChildren<QProgressDialog *>()) {
            if (!box->isVisible())
                continue;
            figures.progressShown = true;
            if (shownAt < 0)
                shownAt = clock.nsecsElapsed();
            if (cancelAfterMs >= 0 && cancelledAt < 0 && clock.nsecsElapsed() - shownAt >= cancelAfterMs * 1000000LL) {
                cancelledAt = clock.nsecsElapsed();
                box->cancel();
            }
        }
    });

    struct PaintSeen : QObject
    {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                seen();
            return false;
        }
    } paints;
    qint64 paintedAt = -1;
    paints.seen = [&] {
        if (item && paintedAt < 0)
            QTimer::singleShot(0, &paints, [&] {
                if (paintedAt < 0)
                    paintedAt = clock.nsecsElapsed();
            });
    };
    viewport->installEventFilter(&paints);

    ticker.start();
    progressPoll.start();
    // The ticker's first tick sets its mark; a stall is measured from there.
    settle(20);
    startedAt = clock.nsecsElapsed();
    place();
    const qint64 returnedAt = clock.nsecsElapsed();
    if (item) {
        viewport->update();
        QElapsedTimer limit;
        limit.start();
        while (paintedAt < 0 && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ticker.stop();
    progressPoll.stop();
    viewport->removeEventFilter(&paints);
    QObject::disconnect(added);

    figures.placed = item != nullptr;
    figures.canvasMs = ((item ? paintedAt : returnedAt) - startedAt) / 1e6;
    figures.stallMs = longest / 1e6;
    if (cancelledAt >= 0)
        figures.cancelledMs = (returnedAt - cancelledAt) / 1e6;
    if (item)
        facade->removeSceneItem(item);
    settle(200);
    return figures;
}

} // namespace WindowImport
