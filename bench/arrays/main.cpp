// Times large arrays and a large drawing in the real main window, as an
// operator meets them. Keys and mouse events are posted from a second
// thread a human's pace apart, so they queue while the user-interface
// thread is busy, as they do from a real keyboard and mouse.
//
// Case "array": a text "AB" arrayed 40 x 50, "CDEFG" typed on, then the
// Array dialog opened from the tool bar, "100" typed into Columns and Rows,
// each committed with Return, and Save pressed (10,000 copies); then "250"
// and "200" (50,000 copies); then the dialog opened once more on the 50,000
// copies and closed. Per step: the slowest typed key and the slowest Return
// (from its posting to the end of its handling), the time from the last
// Return to the dialog's preview painting the new grid, the time from Save
// to the canvas painting every copy, the longest gap of the user-interface
// thread, and memory: resident now, peak, and above the program with the
// plain text.
//
// Case "dxf": a drawing of 100,000 entities imported through the draw tool
// bar's file import, then dragged on the canvas: the import's time, whether
// its progress showed, and per mouse move the time to the canvas painting
// the moved drawing.
//
// Case "parts": where the time of a 50,000-copy array goes, part by part.
//
// Case "preview": the Array dialog's preview of 50,000 copies alone.
//
// Case "fill": a fine hatch written on 50,000 copies.
//
// Case "drawfill": fine hatches on a drawing of 10,000 squares through the
// Fill dialog: before (made on the user-interface thread), after (behind
// the progress box) and cancelled.
//
// Case "fillcancel": the worker's stop after a cancel, without a window.
//
// Usage: bench_arrays [array] [parts] [preview] [fill] [dxf] [drawfill] [fillcancel] (default: array and dxf).

#include "NumberField.h"
#include "GenerationFeedback.h"
#include "PeakMemory.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/items/ItemRecords.h"
#include "canvas/items/ShapeFill.h"
#include "facade/FillBatch.h"
#include "facade/ArrayPreviewGrid.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template <typename Done> bool waitFor(Done done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The longest time the user-interface thread left a 1 ms timer waiting.
class StallWatch
{
public:
    explicit StallWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_last = -1;
        m_longest = 0;
        m_ticker.start();
    }
    double stop()
    {
        m_ticker.stop();
        return m_longest / 1e6;
    }

private:
    const QElapsedTimer &m_clock;
    QTimer m_ticker;
    qint64 m_last = -1;
    qint64 m_longest = 0;
};

// One posted event and the moment it was posted.
struct Posted
{
    QPointer<QObject> target;
    std::function<QEvent *()> make;
    int pauseAfterMs = 120;
};

// Posts events one by one from its own thread, noting when each left.
class Poster : public QThread
{
public:
    Poster(std::vector<Posted> events, const QElapsedTimer &clock)
        : m_events(std::move(events))
        , m_clock(clock)
    {
    }
    std::vector<qint64> postedAt;
    std::mutex lock;

protected:
    void run() override
    {
        for (const Posted &e : m_events) {
            {
                std::lock_guard<std::mutex> guard(lock);
                postedAt.push_back(m_clock.nsecsElapsed());
            }
            if (e.target)
                QCoreApplication::postEvent(e.target, e.make());
            QThread::msleep(e.pauseAfterMs);
        }
    }

private:
    std::vector<Posted> m_events;
    const QElapsedTimer &m_clock;
};

// When each key press reached its widget and when its handling ended (a
// zero timer fires once the event and what it queued at once are done).
class KeyWatch : public QObject
{
public:
    explicit KeyWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    std::vector<qint64> handledAt;
    std::vector<int> keyOf;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const size_t slot = handledAt.size();
            handledAt.push_back(-1);
            keyOf.push_back(static_cast<QKeyEvent *>(event)->key());
            QTimer::singleShot(0, this, [this, slot] { handledAt[slot] = m_clock.nsecsElapsed(); });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// The first paint of a widget at or after the moment shown() holds.
class PaintWatch : public QObject
{
public:
    PaintWatch(std::function<bool()> shown, const QElapsedTimer &clock)
        : m_shown(std::move(shown))
        , m_clock(clock)
    {
    }
    qint64 paintedAt = -1;
    void reset() { paintedAt = -1; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0 && m_shown()) {
            QTimer::singleShot(0, this, [this] {
                if (paintedAt < 0)
                    paintedAt = m_clock.nsecsElapsed();
            });
        }
        return false;
    }

private:
    std::function<bool()> m_shown;
    const QElapsedTimer &m_clock;
};

Posted key(QObject *target, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           int pauseAfterMs = 120)
{
    return Posted{target, [=] { return new QKeyEvent(QEvent::KeyPress, key, modifiers, text); }, pauseAfterMs};
}

Posted keyUp(QObject *target, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return Posted{target, [=] { return new QKeyEvent(QEvent::KeyRelease, key, modifiers, text); }, 0};
}

// Select-all, the digits, then Return to commit them, into a field.
void typeNumber(std::vector<Posted> &events, QObject *field, const QString &digits)
{
    events.push_back(key(field, Qt::Key_A, QString(), Qt::ControlModifier, 0));
    events.push_back(keyUp(field, Qt::Key_A, QString(), Qt::ControlModifier));
    for (const QChar c : digits) {
        events.push_back(key(field, Qt::Key_0 + (c.unicode() - u'0'), QString(c), Qt::NoModifier, 0));
        events.push_back(keyUp(field, Qt::Key_0 + (c.unicode() - u'0'), QString(c)));
        events.back().pauseAfterMs = 150;
    }
    events.push_back(key(field, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, 0));
    events.push_back(keyUp(field, Qt::Key_Return, QStringLiteral("\r")));
    events.back().pauseAfterMs = 150;
}

Posted click(QWidget *button, int pauseAfterMs)
{
    // Press and release in one posting: a button clicks on the release.
    return Posted{button,
                  [button] {
                      const QPointF at = QRectF(button->rect()).center();
                      QCoreApplication::postEvent(button,
                                                  new QMouseEvent(QEvent::MouseButtonPress, at, at,
                                                                  button->mapToGlobal(at), Qt::LeftButton,
                                                                  Qt::LeftButton, Qt::NoModifier));
                      return new QMouseEvent(QEvent::MouseButtonRelease, at, at, button->mapToGlobal(at),
                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                  },
                  pauseAfterMs};
}

QGraphicsItem *added(Quarvel *facade, const std::function<void()> &place)
{
    QGraphicsItem *item = nullptr;
    const QMetaObject::Connection c =
        QObject::connect(facade, &Quarvel::itemAdded, [&item](QGraphicsItem *one) { item = one; });
    place();
    QObject::disconnect(c);
    return item;
}

void select(TolvicWidget &window, QGraphicsItem *item)
{
    QGraphicsScene *scene = window.canvasView()->scene();
    scene->clearSelection();
    item->setSelected(true);
    emit window.quarvel()->itemSelected();
}

QString quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5));
    return QString::number(values.at(at), 'f', 1);
}

struct ArrayBench
{
    TolvicWidget &window;
    QGraphicsItem *item = nullptr;
    double plainMB = 0;

    // The Array dialog from the tool bar: counts typed, Save pressed.
    void grow(const QString &columns, const QString &rows)
    {
        Quarvel *facade = window.quarvel();
        auto *shape = static_cast<GraphicsItem *>(item);
        const int wantColumns = columns.toInt();
        const int wantRows = rows.toInt();
        QElapsedTimer clock;
        clock.start();
        StallWatch stalls(clock);
        KeyWatch keys(clock);
        PaintWatch canvas([&] { return shape->arrayCols == wantColumns && shape->arrayRows == wantRows; }, clock);
        window.canvasView()->viewport()->installEventFilter(&canvas);
        PaintWatch preview(
            [&] {
                const ArrayPreviewGrid *grid = facade->getArrayGrid(item);
                return grid && grid->columns() == wantColumns && grid->rows() == wantRows;
            },
            clock);
        std::unique_ptr<Poster> poster;
        qint64 openedAt = -1;
        qint64 savePostedAt = -1;
        bool typed = false;
        stalls.start();
        QTimer::singleShot(0, [&] {
            auto *dialog = window.findChild<ItemArrayDialog *>();
            if (!dialog)
                return;
            openedAt = clock.nsecsElapsed();
            auto *cols = dialog->findChild<NumberField *>(QStringLiteral("spinBox_ArrayCol"));
            auto *rowBox = dialog->findChild<NumberField *>(QStringLiteral("spinBox_ArrayRow"));
            auto *save = dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn"));
            cols->installEventFilter(&keys);
            rowBox->installEventFilter(&keys);
            if (auto *view = dialog->findChild<QGraphicsView *>())
                view->viewport()->installEventFilter(&preview);
            // The operator looks at the open dialog before typing.
            cols->setFocus();
            settle(300);
            std::vector<Posted> events;
            typeNumber(events, cols, columns);
            typeNumber(events, rowBox, rows);
            events.back().pauseAfterMs = 400;
            events.push_back(click(save, 0));
            poster = std::make_unique<Poster>(std::move(events), clock);
            QObject::connect(poster.get(), &QThread::finished, dialog, [&] { typed = true; });
            poster->start();
        });
        window.findChild<QAction *>(QStringLiteral("Arrayaction"))->trigger();
        if (poster) {
            poster->wait();
            savePostedAt = poster->postedAt.back();
        }
        const bool shown = waitFor([&] { return canvas.paintedAt >= 0; }, 600000);
        const double stall = stalls.stop();
        window.canvasView()->viewport()->removeEventFilter(&canvas);

        std::vector<double> latencies;
        std::vector<double> commits;
        qint64 lastReturnPostedAt = -1;
        if (poster) {
            // Key presses only: every second posting is a release, the last a click.
            std::vector<qint64> pressPosted;
            for (size_t i = 0; i + 1 < poster->postedAt.size(); i += 2)
                pressPosted.push_back(poster->postedAt.at(i));
            for (size_t i = 0; i < pressPosted.size() && i < keys.handledAt.size(); ++i) {
                const bool commit = keys.keyOf.at(i) == Qt::Key_Return;
                if (commit)
                    lastReturnPostedAt = pressPosted.at(i);
                if (keys.handledAt.at(i) >= 0)
                    (commit ? commits : latencies).push_back((keys.handledAt.at(i) - pressPosted.at(i)) / 1e6);
            }
        }
        std::printf("array  %s x %s = %d copies (dialog opened on %d x %d)\n", qPrintable(columns), qPrintable(rows),
                    wantColumns * wantRows, facade->getItemArrayParam(item).cols, facade->getItemArrayParam(item).rows);
        std::printf("       keys %zu: slowest %s ms, median %s ms (post to handled); Return %zu: slowest %s ms\n",
                    latencies.size(), qPrintable(quantile(latencies, 1.0)), qPrintable(quantile(latencies, 0.5)),
                    commits.size(), qPrintable(quantile(commits, 1.0)));
        std::printf("       last Return to the preview painting the grid %s ms (%d ms of it the typing pause)\n",
                    preview.paintedAt >= 0 && lastReturnPostedAt >= 0
                        ? qPrintable(QString::number((preview.paintedAt - lastReturnPostedAt) / 1e6, 'f', 1))
                        : "never",
                    ItemArrayDialog::CountPauseMs);
        std::printf(
            "       dialog opened %.1f ms after the button; Save to canvas showing every copy %s ms\n", openedAt / 1e6,
            shown && savePostedAt >= 0 ? qPrintable(QString::number((canvas.paintedAt - savePostedAt) / 1e6, 'f', 1))
                                       : "never");
        std::printf("       longest user-interface stall %.1f ms; resident %.0f MB (%.0f MB above the plain text), "
                    "peak %.0f MB\n",
                    stall, residentMB(), residentMB() - plainMB, peakMemoryMB());
        std::fflush(stdout);
        (void)typed;
    }

    // The dialog opened on the array as it is and closed again.
    void reopen()
    {
        QElapsedTimer clock;
        clock.start();
        StallWatch stalls(clock);
        qint64 paintedAt = -1;
        qint64 previewPaintedAt = -1;
        struct Painted : QObject
        {
            std::function<void()> seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    seen();
                return false;
            }
        } dialogPaint, previewPaint;
        dialogPaint.seen = [&] {
            if (paintedAt < 0)
                paintedAt = clock.nsecsElapsed();
        };
        previewPaint.seen = [&] {
            if (previewPaintedAt < 0)
                previewPaintedAt = clock.nsecsElapsed();
        };
        stalls.start();
        QTimer::singleShot(0, [&] {
            auto *dialog = window.findChild<ItemArrayDialog *>();
            if (!dialog)
                return;
            dialog->installEventFilter(&dialogPaint);
            if (auto *preview = dialog->findChild<QGraphicsView *>())
                preview->viewport()->installEventFilter(&previewPaint);
            QTimer *poll = new QTimer(dialog);
            poll->setInterval(5);
            QObject::connect(poll, &QTimer::timeout, dialog, [&, dialog] {
                if (paintedAt >= 0 && previewPaintedAt >= 0)
                    dialog->close();
            });
            poll->start();
        });
        const qint64 triggeredAt = clock.nsecsElapsed();
        window.findChild<QAction *>(QStringLiteral("Arrayaction"))->trigger();
        const double stall = stalls.stop();
        std::printf("reopen dialog painted %.1f ms, its preview %.1f ms after the button; longest stall %.1f ms; "
                    "peak %.0f MB\n",
                    paintedAt < 0 ? -1.0 : (paintedAt - triggeredAt) / 1e6,
                    previewPaintedAt < 0 ? -1.0 : (previewPaintedAt - triggeredAt) / 1e6, stall, peakMemoryMB());
        std::fflush(stdout);
    }
};

void typeText(TolvicWidget &window, QGraphicsItem *item, const QString &typed, const QString &final)
{
    Quarvel *facade = window.quarvel();
    QTextEdit *box = window.privatePropertyBar()->form().textEdit;
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QElapsedTimer clock;
    clock.start();
    PaintWatch canvas([&] { return facade->getTextParam(item)->text == final; }, clock);
    window.canvasView()->viewport()->installEventFilter(&canvas);
    std::vector<Posted> events;
    for (const QChar c : typed) {
        events.push_back(key(box, c.toUpper().unicode(), QString(c), Qt::NoModifier, 0));
        events.push_back(keyUp(box, c.toUpper().unicode(), QString(c)));
        events.back().pauseAfterMs = 120;
    }
    Poster poster(std::move(events), clock);
    poster.start();
    waitFor([&] { return poster.isFinished() && canvas.paintedAt >= 0; }, 600000);
    window.canvasView()->viewport()->removeEventFilter(&canvas);
    std::printf("text   \"%s\" typed on the 2,000 copies: canvas shows it %.1f ms after the last key\n",
                qPrintable(typed), (canvas.paintedAt - poster.postedAt.back()) / 1e6);
}

int arrays(TolvicWidget &window)
{
    Quarvel *facade = window.quarvel();
    QGraphicsItem *item = added(facade, [&] { facade->addTextToScene(QStringLiteral("AB")); });
    if (!item)
        return 1;
    s_textParam *p = facade->getTextParam(item);
    p->fontpath = DejaVu;
    facade->setTextParam(item, p);
    select(window, item);
    settle(500);
    ArrayBench bench{window, item, residentMB()};
    std::printf("plain  text \"AB\": resident %.0f MB\n", bench.plainMB);

    s_arrayParam array;
    array.cols = 40;
    array.rows = 50;
    array.colMargin = 8;
    array.rowMargin = 8;
    facade->setItemArrayParam(item, array);
    select(window, item);
    settle(500);
    typeText(window, item, QStringLiteral("cdefg"), QStringLiteral("ABcdefg"));
    settle(300);
    bench.grow(QStringLiteral("100"), QStringLiteral("100"));
    settle(300);
    bench.grow(QStringLiteral("250"), QStringLiteral("200"));
    settle(300);
    bench.reopen();
    return 0;
}

// Where the time of a large array goes: the preview made, laid out again
// for other counts, painted, and freed; the canvas painted.
int arrayParts(TolvicWidget &window)
{
    Quarvel *facade = window.quarvel();
    QGraphicsItem *item = added(facade, [&] { facade->addTextToScene(QStringLiteral("ABcdefg")); });
    if (!item)
        return 1;
    s_textParam *p = facade->getTextParam(item);
    p->fontpath = DejaVu;
    facade->setTextParam(item, p);
    s_arrayParam array;
    array.cols = 250;
    array.rows = 200;
    array.colMargin = 8;
    array.rowMargin = 8;
    QElapsedTimer t;
    t.start();
    facade->setItemArrayParam(item, array);
    const double applied = t.nsecsElapsed() / 1e6;
    select(window, item);
    settle(300);
    // What the dialog's Save sets off besides the array itself.
    t.restart();
    facade->setFillParam(item, facade->getItemPropety(item).fill, true, 1);
    const double refilled = t.nsecsElapsed() / 1e6;
    t.restart();
    emit facade->itemSelected();
    const double announced = t.nsecsElapsed() / 1e6;
    t.restart();
    settle(200);
    const double settled = t.nsecsElapsed() / 1e6 - 200;
    std::printf("parts  fill written again %.1f ms; selection announced %.1f ms; events after it %.1f ms\n", refilled,
                announced, settled);
    QGraphicsView *canvas = window.canvasView();
    t.restart();
    canvas->viewport()->repaint();
    const double canvasPaint = t.nsecsElapsed() / 1e6;
    canvas->fitInView(canvas->scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
    canvas->viewport()->repaint();
    t.restart();
    canvas->viewport()->repaint();
    const double canvasAllPaint = t.nsecsElapsed() / 1e6;
    std::printf("parts  250 x 200 applied %.1f ms; canvas repaint %.1f ms, with every copy in view %.1f ms\n", applied,
                canvasPaint, canvasAllPaint);

    t.restart();
    QGraphicsView *preview = facade->CreateItemArray(item);
    const double made = t.nsecsElapsed() / 1e6;
    preview->resize(700, 600);
    preview->show();
    settle(100);
    t.restart();
    preview->viewport()->repaint();
    const double previewPaint = t.nsecsElapsed() / 1e6;
    QList<double> relaid;
    QList<double> repainted;
    for (int rows : {2, 20, 200, 50}) {
        t.restart();
        facade->setItemArrayRows(item, rows);
        relaid << t.nsecsElapsed() / 1e6;
        t.restart();
        preview->viewport()->repaint();
        repainted << t.nsecsElapsed() / 1e6;
    }
    std::printf("       preview repainted after rows 2, 20, 200, 50: %.1f, %.1f, %.1f, %.1f ms\n", repainted.value(0),
                repainted.value(1), repainted.value(2), repainted.value(3));
    // The job of every copy: generated off the user-interface thread, with
    // its progress.
    {
        s_genDataParam param;
        param.mode = 0;
        param.cycle = 1;
        int lastProgress = -1;
        const QMetaObject::Connection progress =
            QObject::connect(facade, &Quarvel::genMDataProgress, [&lastProgress](int pct) { lastProgress = pct; });
        bool finished = false;
        QString failed;
        const QMetaObject::Connection done =
            QObject::connect(facade, &Quarvel::genMDataFinish, [&finished] { finished = true; });
        const QMetaObject::Connection refused =
            QObject::connect(facade, &Quarvel::genMDataFailed, [&finished, &failed](const QString &reason) {
                failed = reason;
                finished = true;
            });
        StallWatch stalls(t);
        t.restart();
        stalls.start();
        facade->genMarkData(param, {item}, true);
        waitFor([&] { return finished; }, 600000);
        const double generated = t.nsecsElapsed() / 1e6;
        const double stall = stalls.stop();
        QObject::disconnect(progress);
        QObject::disconnect(done);
        QObject::disconnect(refused);
        if (!failed.isEmpty())
            std::printf("       job of every copy refused: %s\n", qPrintable(failed));
        std::printf("       job of every copy: %lld bytes in %.1f ms (last progress %d%%), longest stall %.1f ms, "
                    "peak %.0f MB\n",
                    static_cast<long long>(facade->getMarkData().size()), generated, lastProgress, stall,
                    peakMemoryMB());
    }
    t.restart();
    facade->DeleteItemArray(item);
    delete preview;
    settle(50);
    const double freed = t.nsecsElapsed() / 1e6;
    std::printf("       preview made %.1f ms, painted %.1f ms; rows 2, 20, 200, 50: %.1f, %.1f, %.1f, %.1f ms; "
                "freed %.1f ms; peak %.0f MB\n",
                made, previewPaint, relaid.value(0), relaid.value(1), relaid.value(2), relaid.value(3), freed,
                peakMemoryMB());
    std::fflush(stdout);
    facade->removeSceneItem(item);
    return 0;
}

// The Array dialog's preview of a 50,000-copy text alone: made from
// scratch, laid out again for fewer and more rows, freed.
int arrayPreview(TolvicWidget &window)
{
    Quarvel *facade = window.quarvel();
    QGraphicsItem *item = added(facade, [&] { facade->addTextToScene(QStringLiteral("ABcdefg")); });
    if (!item)
        return 1;
    s_textParam *p = facade->getTextParam(item);
    p->fontpath = DejaVu;
    facade->setTextParam(item, p);
    select(window, item);
    settle(300);
    QElapsedTimer t;
    t.start();
    QGraphicsView *preview = facade->CreateItemArray(item);
    const double opened = t.nsecsElapsed() / 1e6;
    preview->resize(700, 600);
    preview->show();
    settle(100);
    QStringList relaid;
    for (const auto &[columns, rows] : {std::pair{250, 200}, std::pair{250, 2}, std::pair{250, 200}}) {
        t.restart();
        facade->setItemArrayCols(item, columns);
        facade->setItemArrayRows(item, rows);
        const double laid = t.nsecsElapsed() / 1e6;
        t.restart();
        preview->viewport()->repaint();
        relaid << QStringLiteral("%1 x %2 laid out %3 ms, painted %4 ms")
                      .arg(columns)
                      .arg(rows)
                      .arg(laid, 0, 'f', 1)
                      .arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
    }
    // A new distance moves every cell.
    t.restart();
    facade->setItemArrayColMagin(item, 9);
    const double moved = t.nsecsElapsed() / 1e6;
    t.restart();
    preview->viewport()->repaint();
    relaid << QStringLiteral("column distance changed %1 ms, painted %2 ms")
                  .arg(moved, 0, 'f', 1)
                  .arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
    t.restart();
    facade->DeleteItemArray(item);
    delete preview;
    settle(50);
    const double freed = t.nsecsElapsed() / 1e6 - 50;
    std::printf("preview opened on one cell %.1f ms; %s; freed %.1f ms; peak %.0f MB\n", opened,
                qPrintable(relaid.join(QStringLiteral("; "))), freed, peakMemoryMB());
    std::fflush(stdout);
    facade->removeSceneItem(item);
    return 0;
}

// A hatch of 0.05 mm written on a text arrayed 250 x 200 times, as the
// Fill dialog's OK writes it: the time the user-interface thread spends
// on it, and the canvas painted with every copy in view.
int arrayFill(TolvicWidget &window)
{
    Quarvel *facade = window.quarvel();
    QGraphicsItem *item = added(facade, [&] { facade->addTextToScene(QStringLiteral("ABcdefg")); });
    if (!item)
        return 1;
    s_textParam *p = facade->getTextParam(item);
    p->fontpath = DejaVu;
    facade->setTextParam(item, p);
    s_arrayParam array;
    array.cols = 250;
    array.rows = 200;
    array.colMargin = 8;
    array.rowMargin = 8;
    facade->setItemArrayParam(item, array);
    select(window, item);
    settle(300);
    fillParam fill = facade->getFillParam(item).value(0);
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = 2.5f; // 0.05 mm in scene units
    fill.angle = 0;
    QElapsedTimer t;
    t.start();
    facade->setFillParam(item, fill, true, 1);
    const double filled = t.nsecsElapsed() / 1e6;
    QGraphicsView *canvas = window.canvasView();
    canvas->fitInView(item->sceneBoundingRect(), Qt::KeepAspectRatio);
    t.restart();
    canvas->viewport()->repaint();
    const double painted = t.nsecsElapsed() / 1e6;
    std::printf("fill   hatch of 0.05 mm on 250 x 200 copies: %lld hatch points a cell, written %.1f ms, canvas with "
                "every copy painted %.1f ms; peak %.0f MB\n",
                static_cast<long long>(static_cast<GraphicsItem *>(item)->cellFillPoints.size()), filled, painted,
                peakMemoryMB());
    std::fflush(stdout);
    facade->removeSceneItem(item);
    return 0;
}

// A drawing of count entities in a square grid: lines, circles and closed
// five-point polylines in turn, each in a cell of 0.45 mm, so that 100,000
// of them cover 143 mm, about a large lens's field.
QByteArray drawing(int count)
{
    QByteArray text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const int side = int(std::ceil(std::sqrt(double(count))));
    const auto number = [](double v) { return QByteArray::number(v, 'f', 3); };
    constexpr double cell = 0.45;
    for (int i = 0; i < count; ++i) {
        const double x = (i % side) * cell;
        const double y = (i / side) * cell;
        switch (i % 3) {
        case 0:
            text += "0\nLINE\n8\n0\n10\n" + number(x) + "\n20\n" + number(y) + "\n30\n0\n11\n" + number(x + 0.3)
                + "\n21\n" + number(y + 0.3) + "\n31\n0\n";
            break;
        case 1:
            text += "0\nCIRCLE\n8\n0\n10\n" + number(x + 0.15) + "\n20\n" + number(y + 0.15) + "\n30\n0\n40\n0.12\n";
            break;
        default:
            text += "0\nLWPOLYLINE\n8\n0\n90\n5\n70\n1\n";
            for (const QPointF &v :
                 {QPointF(0, 0), QPointF(0.3, 0), QPointF(0.3, 0.2), QPointF(0.15, 0.3), QPointF(0, 0.2)})
                text += "10\n" + number(x + v.x()) + "\n20\n" + number(y + v.y()) + "\n";
            break;
        }
    }
    text += "0\nENDSEC\n0\nEOF\n";
    return text;
}

// One run of a fine hatch on a drawing: from the write to the canvas
// painted, the user-interface thread's longest stall meanwhile, whether the
// progress box showed and, cancelled, how long the return took after it.
struct FillRun
{
    double canvasMs = 0;
    double writeMs = 0; // the write's call alone, to its return
    double paintMs = 0; // the canvas's repaint after it
    double stallMs = 0;
    bool progressShown = false;
    double cancelledMs = -1;
    QList<QPointF> points;
};

// write: the fill's write under test. cancelAfterMs >= 0: the progress
// box's Cancel is pressed that long after it shows.
FillRun timedFill(TolvicWidget &window, QGraphicsItem *item, const std::function<void()> &write,
                  int cancelAfterMs = -1)
{
    FillRun run;
    QElapsedTimer clock;
    clock.start();
    StallWatch stalls(clock);
    qint64 shownAt = -1;
    qint64 cancelledAt = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QProgressDialog *box : window.findChildren<QProgressDialog *>()) {
            if (!box->isVisible())
                continue;
            run.progressShown = true;
            if (shownAt < 0)
                shownAt = clock.nsecsElapsed();
            if (cancelAfterMs >= 0 && cancelledAt < 0 && clock.nsecsElapsed() - shownAt >= cancelAfterMs * 1000000LL) {
                cancelledAt = clock.nsecsElapsed();
                box->cancel();
            }
        }
    });
    stalls.start();
    poll.start();
    settle(20);
    const qint64 startedAt = clock.nsecsElapsed();
    write();
    const qint64 returnedAt = clock.nsecsElapsed();
    window.canvasView()->viewport()->repaint();
    run.canvasMs = (clock.nsecsElapsed() - startedAt) / 1e6;
    run.writeMs = (returnedAt - startedAt) / 1e6;
    run.paintMs = run.canvasMs - run.writeMs;
    poll.stop();
    settle(20);
    run.stallMs = stalls.stop();
    if (cancelledAt >= 0)
        run.cancelledMs = (returnedAt - cancelledAt) / 1e6;
    run.points = window.quarvel()->getItemFillPoints(item);
    return run;
}

// A drawing of 10,000 squares of 0.3 mm, 0.5 mm apart, as a vector file.
QByteArray manySquares()
{
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50mm\" height=\"50mm\" "
                      "viewBox=\"0 0 50 50\">";
    for (int i = 0; i < 10000; ++i)
        text += "<path d=\"M" + QByteArray::number((i % 100) * 0.5) + ' ' + QByteArray::number((i / 100) * 0.5)
            + "h0.3v0.3h-0.3z\"/>";
    return text + "</svg>";
}

// Hatches of 0.05, 0.01 and 0.005 mm on a drawing of 10,000 squares,
// written through the Fill dialog's OK (made behind the progress box), then
// as the OK once wrote them (made on the user-interface thread, the same
// settings), then through the dialog again and cancelled 300 ms after the
// box shows.
int drawingFill(TolvicWidget &window)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("squares.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(manySquares()) < 0)
        return 1;
    file.close();
    Quarvel *facade = window.quarvel();
    QGraphicsItem *item = added(facade, [&] { facade->addShapeToScene(path); });
    if (!item)
        return 1;
    select(window, item);
    window.canvasView()->fitInView(item->sceneBoundingRect(), Qt::KeepAspectRatio);
    settle(300);
    FillWidget *dialog = window.topPropertyBar()->fillWidget();
    const fillParam plain = facade->getFillParam(item).value(0);
    for (const double mm : {0.05, 0.01, 0.005}) {
        const auto throughDialog = [&] {
            window.topPropertyBar()->setFill();
            dialog->findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("FillSpaceLineEdit"))->setText(QString::number(mm));
            dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        };
        facade->setFillParam(item, plain, true, 1);
        const FillRun after = timedFill(window, item, throughDialog);
        const fillParam written = facade->getFillParam(item).value(0);
        facade->setFillParam(item, plain, true, 1);
        const FillRun before = timedFill(window, item, [&] { facade->setFillParam(item, written, true, 1); });
        // The part of the new road that holds the user-interface thread:
        // the made fill taken in and the shape rebuilt round it.
        facade->setFillParam(item, plain, true, 1);
        const std::shared_ptr<FillBatch> made = facade->fillRequest({item}, written, 1);
        std::thread([made] { Quarvel::makeFill(*made, nullptr); }).join();
        QElapsedTimer applying;
        applying.start();
        facade->setFillParam(item, written, 1, made);
        const double applyMs = applying.nsecsElapsed() / 1e6;
        // Cancel pressed at several moments after the box shows: early in
        // the scan, in the merge of the lines, late in the fill.
        QString cancels;
        bool keptOut = true;
        for (const int pressAfter : {50, 150, 300, 600, 1000}) {
            facade->setFillParam(item, plain, true, 1);
            const FillRun cancelled = timedFill(window, item, throughDialog, pressAfter);
            cancels += cancelled.cancelledMs >= 0 ? QStringLiteral(" %1").arg(cancelled.cancelledMs, 0, 'f', 0)
                                                  : QStringLiteral(" -");
            keptOut = keptOut && (cancelled.cancelledMs < 0 || cancelled.points.isEmpty());
            if (dialog->isVisible())
                dialog->close();
        }
        dialog->close();
        // The old road holds the thread from the write to the paint; the new
        // one only while the made fill is taken in, and for the paint.
        std::printf("drawfill %.3f mm on 10,000 squares, %lld hatch points: before: to canvas %.0f ms, thread "
                    "held %.0f ms (written %.0f, painted %.0f); after: to canvas %.0f ms, thread held %.0f ms "
                    "(made fill taken in %.0f, painted %.0f), longest stall %.0f ms, progress %s, same marks %s; "
                    "cancelled 50/150/300/600/1000 ms after the box shows: back%s ms after Cancel (- ended "
                    "first), fill kept out %s\n",
                    mm, static_cast<long long>(before.points.size()), before.canvasMs, before.canvasMs,
                    before.writeMs, before.paintMs, after.canvasMs, applyMs + after.paintMs, applyMs,
                    after.paintMs, after.stallMs, after.progressShown ? "shown" : "not shown",
                    after.points == before.points ? "yes" : "NO", qPrintable(cancels), keptOut ? "yes" : "NO");
        std::fflush(stdout);
    }
    facade->removeSceneItem(item);
    return 0;
}

// The worker alone: a hatch of 10,000 squares made on a thread and
// cancelled at several moments; the time from the cancel to the worker's
// return, which the operator waits for after Cancel. Two-way lines at 30°
// (a merge of the lines and a rotation after the scan) and a bow (a merge
// line by line).
int fillCancel()
{
    QList<QPolygonF> squares;
    for (int i = 0; i < 10000; ++i) {
        const QPointF at((i % 100) * 25.0, (i / 100) * 25.0);
        squares << QPolygonF(QRectF(at, QSizeF(15, 15))) ;
    }
    for (const int method : {1, 2}) {
        fillParam hatch;
        hatch.enableFill = true;
        hatch.enableOutline = true;
        hatch.dist = 0.25f; // 0.005 mm
        hatch.angle = method == 1 ? 30 : 0;
        hatch.index = method;
        // The batch the Fill dialog hands its worker, of one shape's fill.
        const auto source = [&] {
            auto fill = std::make_shared<ShapeFill>();
            fill->polygons = squares;
            fill->params = {hatch};
            fill->areaUnits = 10000;
            FillBatch batch;
            batch.entries.append({nullptr, {fill}});
            return batch;
        };
        FillBatch whole = source();
        QElapsedTimer clock;
        clock.start();
        Quarvel::makeFill(whole, nullptr);
        const double wholeMs = clock.nsecsElapsed() / 1e6;
        QString stops;
        double longest = 0;
        for (const int after : {50, 150, 300, 600, 1000, 1500}) {
            FillBatch fill = source();
            GenerationFeedback feedback;
            std::atomic<qint64> endedAt{-1};
            clock.restart();
            std::thread worker([&] {
                Quarvel::makeFill(fill, &feedback);
                endedAt = clock.nsecsElapsed();
            });
            while (clock.elapsed() < after && endedAt < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const qint64 cancelledAt = clock.nsecsElapsed();
            feedback.cancel();
            worker.join();
            if (endedAt < cancelledAt) {
                // Ended before the cancel: how long it took, for a check.
                stops += QStringLiteral(" -(%1 ms)").arg(endedAt / 1e6, 0, 'f', 0);
                continue;
            }
            const double ms = (endedAt - cancelledAt) / 1e6;
            longest = std::max(longest, ms);
            stops += QStringLiteral(" %1").arg(ms, 0, 'f', 1);
        }
        std::printf("fillcancel %s on 10,000 squares, %lld hatch points made in %.0f ms; cancelled 50/150/300/600/"
                    "1000/1500 ms in: worker stopped%s ms after (- ended first), longest %.1f ms\n",
                    method == 1 ? "two-way at 30 degrees" : "bow", static_cast<long long>(whole.entries.first().parts.first()->fillPoints.size()),
                    wholeMs, qPrintable(stops), longest);
        std::fflush(stdout);
    }
    return 0;
}

int dxf(TolvicWidget &window)
{
    constexpr int entities = 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.dxf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(drawing(entities)) < 0)
        return 1;
    file.close();
    Quarvel *facade = window.quarvel();
    QGraphicsView *view = window.canvasView();
    settle(300);
    const double before = residentMB();

    QElapsedTimer clock;
    clock.start();
    StallWatch stalls(clock);
    QGraphicsItem *item = nullptr;
    const QMetaObject::Connection c =
        QObject::connect(facade, &Quarvel::itemAdded, [&item](QGraphicsItem *one) { item = one; });
    bool progressShown = false;
    QTimer progressPoll;
    progressPoll.setInterval(20);
    QObject::connect(&progressPoll, &QTimer::timeout, [&] {
        for (QProgressDialog *p : window.findChildren<QProgressDialog *>())
            progressShown = progressShown || p->isVisible();
    });
    progressPoll.start();
    stalls.start();
    PaintWatch placed([&] { return item != nullptr; }, clock);
    view->viewport()->installEventFilter(&placed);
    window.drawToolBar()->addFileToScene(path);
    waitFor([&] { return placed.paintedAt >= 0; }, 600000);
    view->viewport()->removeEventFilter(&placed);
    const double importStall = stalls.stop();
    progressPoll.stop();
    QObject::disconnect(c);
    if (!item) {
        std::printf("dxf    %d entities: nothing placed\n", entities);
        return 1;
    }
    std::printf("dxf    %d entities imported and shown in %.1f ms (progress %s); longest stall %.1f ms; "
                "%.0f MB more resident\n",
                entities, placed.paintedAt / 1e6, progressShown ? "shown" : "not shown", importStall,
                residentMB() - before);
    std::fflush(stdout);

    // Where the user-interface thread's time goes: placing a drawing read
    // beforehand, and painting it afresh (a new zoom) or again.
    {
        GenerationFeedback feedback;
        const DxfDrawing read = Quarvel::readDxfDrawing(path, &feedback);
        QElapsedTimer t;
        t.start();
        QGraphicsItem *second = added(facade, [&] { facade->addDxfToScene(path, read); });
        const double placedMs = t.nsecsElapsed() / 1e6;
        view->scale(1.01, 1.01);
        t.restart();
        view->viewport()->repaint();
        const double freshMs = t.nsecsElapsed() / 1e6;
        t.restart();
        view->viewport()->repaint();
        const double againMs = t.nsecsElapsed() / 1e6;
        std::printf("       placing the read drawing %.1f ms; canvas painted afresh %.1f ms, again %.1f ms\n", placedMs,
                    freshMs, againMs);
        if (second)
            facade->removeSceneItem(second);
        settle(200);
    }

    // The drawing dragged by its middle: a press, twenty moves, a release.
    select(window, item);
    settle(500);
    QWidget *viewport = view->viewport();
    const QPoint start = view->mapFromScene(item->sceneBoundingRect().center());
    std::vector<Posted> events;
    events.push_back(Posted{viewport,
                            [=] {
                                return new QMouseEvent(QEvent::MouseButtonPress, QPointF(start), QPointF(start),
                                                       QPointF(viewport->mapToGlobal(start)), Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier);
                            },
                            150});
    for (int i = 1; i <= 20; ++i) {
        const QPointF at = QPointF(start) + QPointF(4.0 * i, 3.0 * i);
        events.push_back(Posted{viewport,
                                [=] {
                                    return new QMouseEvent(QEvent::MouseMove, at, at,
                                                           QPointF(viewport->mapToGlobal(at.toPoint())), Qt::NoButton,
                                                           Qt::LeftButton, Qt::NoModifier);
                                },
                                60});
    }
    const QPointF end = QPointF(start) + QPointF(80, 60);
    events.push_back(Posted{viewport,
                            [=] {
                                return new QMouseEvent(QEvent::MouseButtonRelease, end, end,
                                                       QPointF(viewport->mapToGlobal(end.toPoint())), Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier);
                            },
                            0});
    clock.restart();
    std::vector<qint64> paints;
    struct Painted : QObject
    {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, this, seen);
            return false;
        }
    } painted;
    painted.seen = [&] { paints.push_back(clock.nsecsElapsed()); };
    viewport->installEventFilter(&painted);
    const QPointF itemBefore = item->scenePos();
    stalls.start();
    Poster poster(std::move(events), clock);
    poster.start();
    waitFor([&] { return poster.isFinished(); }, 600000);
    settle(1000);
    const double dragStall = stalls.stop();
    viewport->removeEventFilter(&painted);
    // Per move: the first paint after it, less its posting.
    std::vector<double> answers;
    for (size_t i = 1; i + 1 < poster.postedAt.size(); ++i) {
        const qint64 at = poster.postedAt.at(i);
        const auto next = std::lower_bound(paints.begin(), paints.end(), at);
        if (next != paints.end())
            answers.push_back((*next - at) / 1e6);
    }
    const QPointF moved = item->scenePos() - itemBefore;
    std::printf("       drag of 20 moves: first paint after a move %s ms slowest, %s ms median; moved by (%.0f, %.0f); "
                "longest stall %.1f ms; peak %.0f MB\n",
                qPrintable(quantile(answers, 1.0)), qPrintable(quantile(answers, 0.5)), moved.x(), moved.y(), dragStall,
                peakMemoryMB());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    if (!QFile::exists(DejaVu)) {
        std::printf("needs %s\n", qPrintable(DejaVu));
        return 1;
    }
    QStringList cases;
    for (int i = 1; i < argc; ++i)
        cases.append(QString::fromLocal8Bit(argv[i]));
    if (cases.isEmpty())
        cases = {QStringLiteral("array"), QStringLiteral("dxf")};

    TolvicWidget window;
    window.resize(1600, 1000);
    window.show();
    settle(500);
    int result = 0;
    for (const QString &name : std::as_const(cases)) {
        if (name == QLatin1String("array"))
            result |= arrays(window);
        else if (name == QLatin1String("fill"))
            result |= arrayFill(window);
        else if (name == QLatin1String("preview"))
            result |= arrayPreview(window);
        else if (name == QLatin1String("parts"))
            result |= arrayParts(window);
        else if (name == QLatin1String("dxf"))
            result |= dxf(window);
        else if (name == QLatin1String("fillcancel"))
            result |= fillCancel();
        else if (name == QLatin1String("drawfill"))
            result |= drawingFill(window);
    }
    return result;
}
