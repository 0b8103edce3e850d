// Times typing into the object panel's text boxes of the main window, as an
// operator types: a second thread posts one key every few milliseconds to
// the box (keys queue up while the user-interface thread is busy, as they
// do from a real keyboard). Measured per case: the time from the last key
// to the first paint of the canvas that shows the whole typed text, the
// longest gap of the user-interface thread meanwhile (a 1 ms timer's), the
// time the box took to hold every key, and peak memory.
//
// Cases: ten letters into a text arrayed 40 x 50 (2,000 copies); 1,000
// characters typed key by key into a single text; 200 characters of data
// typed into a 2D code arrayed 10 x 10.
//
// Usage: bench_texttyping [case ...] with case one of array, long, code
// (default: all three).

#include "PeakMemory.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "TolvicWidget.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

struct Figures
{
    double lastKeyToCanvasMs = -1;
    double longestStallMs = 0;
    double boxHeldAllMs = -1;
    double typingMs = 0;
};

// Posts the characters of text to box one by one, interval apart.
class Typist : public QThread
{
public:
    Typist(QWidget *box, const QString &text, int intervalMs, const QElapsedTimer &clock)
        : m_box(box)
        , m_text(text)
        , m_interval(intervalMs)
        , m_clock(clock)
    {
    }
    std::atomic<qint64> lastKeyAt{-1};

protected:
    void run() override
    {
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QString ch(m_text.at(i));
            const int key = ch.at(0).isLetter() ? ch.at(0).toUpper().unicode() : Qt::Key_Space;
            QCoreApplication::postEvent(m_box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, ch));
            QCoreApplication::postEvent(m_box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, ch));
            if (i + 1 == m_text.size())
                lastKeyAt = m_clock.nsecsElapsed();
            else
                QThread::msleep(m_interval);
        }
    }

private:
    QWidget *m_box;
    QString m_text;
    int m_interval;
    const QElapsedTimer &m_clock;
};

// Notes the first paint of the view at or after the moment shown() holds.
class PaintWatch : public QObject
{
public:
    PaintWatch(std::function<bool()> shown, const QElapsedTimer &clock)
        : m_shown(std::move(shown))
        , m_clock(clock)
    {
    }
    qint64 paintedAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0 && m_shown()) {
            // The paint runs after this filter; a zero timer fires once it ended.
            QTimer::singleShot(0, [this] {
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

Figures typeInto(QGraphicsView *view, QTextEdit *box, const QString &typed, int intervalMs,
                 const std::function<QString()> &itemText, const QString &finalText)
{
    Figures figures;
    QElapsedTimer clock;
    PaintWatch watch([&] { return itemText() == finalText; }, clock);
    view->viewport()->installEventFilter(&watch);
    qint64 lastTick = 0, longestGap = 0, boxHeldAll = -1;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        if (boxHeldAll < 0 && box->toPlainText() == finalText)
            boxHeldAll = now;
    });
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    // The window's first paints and the object's set-up are not the typing's.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    clock.start();
    ticker.start();
    Typist typist(box, typed, intervalMs, clock);
    typist.start();
    QElapsedTimer limit;
    limit.start();
    while ((watch.paintedAt < 0 || !typist.isFinished()) && limit.elapsed() < 900000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    typist.wait();
    view->viewport()->removeEventFilter(&watch);
    if (watch.paintedAt >= 0)
        figures.lastKeyToCanvasMs = (watch.paintedAt - typist.lastKeyAt) / 1e6;
    figures.longestStallMs = longestGap / 1e6;
    figures.boxHeldAllMs = boxHeldAll >= 0 ? (boxHeldAll - typist.lastKeyAt) / 1e6 : -1;
    figures.typingMs = typist.lastKeyAt / 1e6;
    return figures;
}

void print(const char *name, int copies, qsizetype keys, int intervalMs, const Figures &f)
{
    std::printf("%-6s copies %5d  keys %5lld every %3d ms (%.1f s of typing)\n", name, copies,
                static_cast<long long>(keys), intervalMs, f.typingMs / 1000);
    std::printf("       last key to canvas %10.1f ms   box holds every key %+9.1f ms after the last\n",
                f.lastKeyToCanvasMs, f.boxHeldAllMs);
    std::printf("       longest user-interface stall %8.1f ms   peak memory %.1f MB\n", f.longestStallMs,
                peakMemoryMB());
    std::fflush(stdout);
}

QString letters(int count, bool spaces)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(spaces && i % 8 == 7 ? QChar(u' ') : alphabet.at(i % alphabet.size()));
    return text;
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

void arrayed(Quarvel *facade, QGraphicsItem *item, int cols, int rows)
{
    const QRectF box = item->boundingRect();
    s_arrayParam array;
    array.cols = cols;
    array.rows = rows;
    array.colMargin = box.width() * 1.2;
    array.rowMargin = box.height() * 1.2;
    facade->setItemArrayParam(item, array);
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
        cases = {QStringLiteral("array"), QStringLiteral("long"), QStringLiteral("code")};

    TolvicWidget window;
    window.resize(1600, 1000);
    window.show();
    Quarvel *facade = window.quarvel();
    QGraphicsView *view = window.canvasView();
    ObjPrivatePropertyBar *bar = window.privatePropertyBar();

    const auto textItem = [&](const QString &start) {
        QGraphicsItem *item = added(facade, [&] { facade->addTextToScene(start); });
        if (!item)
            return item;
        s_textParam *p = facade->getTextParam(item);
        p->fontpath = DejaVu;
        facade->setTextParam(item, p);
        return item;
    };
    const auto textOf = [&](QGraphicsItem *item) {
        return [facade, item] { return facade->getTextParam(item)->text; };
    };

    for (const QString &name : std::as_const(cases)) {
        if (name == QLatin1String("array")) {
            QGraphicsItem *item = textItem(QStringLiteral("X"));
            arrayed(facade, item, 40, 50);
            select(window, item);
            const QString typed = letters(10, false);
            const int interval = 100;
            print("array", 2000, typed.size(), interval,
                  typeInto(view, bar->form().textEdit, typed, interval, textOf(item), QStringLiteral("X") + typed));
            // Where a pause's time goes: one rebuild of all copies, one
            // repaint of the canvas.
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < 5; ++i)
                facade->setTextParam(item, facade->getTextParam(item));
            const double rebuildMs = timer.nsecsElapsed() / 5e6;
            timer.restart();
            for (int i = 0; i < 5; ++i)
                view->viewport()->repaint();
            std::printf("       one rebuild %.1f ms, one canvas repaint %.1f ms\n", rebuildMs,
                        timer.nsecsElapsed() / 5e6);
            facade->removeSceneItem(item);
        } else if (name == QLatin1String("long")) {
            QGraphicsItem *item = textItem(QStringLiteral("X"));
            select(window, item);
            const QString typed = letters(1000, true);
            const int interval = 30;
            print("long", 1, typed.size(), interval,
                  typeInto(view, bar->form().textEdit, typed, interval, textOf(item), QStringLiteral("X") + typed));
            facade->removeSceneItem(item);
        } else if (name == QLatin1String("code")) {
            QGraphicsItem *item = added(facade, [&] { facade->addQRToScene(QStringLiteral("X")); });
            if (!item)
                return 1;
            arrayed(facade, item, 10, 10);
            select(window, item);
            const QString typed = letters(200, false);
            const int interval = 30;
            const auto codeText = [facade, item] { return facade->getQRParam(item)->text; };
            print("code", 100, typed.size(), interval,
                  typeInto(view, bar->form().CodeTextEdit, typed, interval, codeText, QStringLiteral("X") + typed));
            facade->removeSceneItem(item);
        }
    }
    return 0;
}
