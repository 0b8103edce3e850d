#include "TopCommonWindows/ImportProgress.h"

#include "GenerationFeedback.h"
#include "WorkPool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>
#include <memory>

namespace {
// Holds back the operator's clicks and keys meant for anything but the
// progress box while a reading runs.
class InputHold : public QObject
{
public:
    explicit InputHold(QWidget *box)
        : m_box(box)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Close: {
            auto *widget = qobject_cast<QWidget *>(watched);
            return !(m_box && widget && (widget == m_box || m_box->isAncestorOf(widget)));
        }
        default: return false;
        }
    }

private:
    QPointer<QWidget> m_box;
};
} // namespace

bool ImportProgress::run(QWidget *parent, const QString &fileName,
                         const std::function<void(GenerationFeedback &)> &read)
{
    return run(parent, tr("导入"), tr("正在读取 %1 …").arg(fileName), read);
}

bool ImportProgress::run(QWidget *parent, const QString &title, const QString &label,
                         const std::function<void(GenerationFeedback &)> &read)
{
    auto feedback = std::make_shared<GenerationFeedback>();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(workPool(), [feedback, read] { read(*feedback); }));

    QProgressDialog box(label, tr("取消"), 0, 100, parent);
    box.setWindowTitle(title);
    box.setWindowModality(Qt::WindowModal);
    // The box shows after the pause and not earlier: the dialog's own
    // estimate would flash it for readings that end a moment later.
    box.setMinimumDuration(std::numeric_limits<int>::max());
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.hide();
    QObject::connect(&box, &QProgressDialog::canceled, &loop, [feedback] { feedback->cancel(); });
    // Escape rejects the box without its Cancel signal: heard at once, so a
    // reading that ends a moment later is not placed after all.
    QObject::connect(&box, &QDialog::rejected, &loop, [feedback] { feedback->cancel(); });
    const InputHold hold(&box);
    bool shown = false;
    QTimer::singleShot(ShowAfterMs, &box, [&box, &shown, feedback] {
        if (feedback->isCanceled())
            return;
        box.setValue(qBound(0, feedback->progress(), 99));
        box.show();
        shown = true;
    });
    QTimer progress;
    progress.setInterval(50);
    QObject::connect(&progress, &QTimer::timeout, &box, [&box, &shown, feedback] {
        if (!shown || feedback->isCanceled())
            return;
        // Escape or the window's close hides the box without its Cancel
        // signal; the operator meant to stop either way, and the held input
        // would otherwise wait on a box no longer there.
        if (box.wasCanceled() || !box.isVisible()) {
            feedback->cancel();
            return;
        }
        box.setValue(qBound(0, feedback->progress(), 99));
    });
    progress.start();
    if (!watcher.isFinished())
        loop.exec();
    watcher.waitForFinished();
    // A box shown and gone without the reading's end closing it was closed
    // by the operator, whichever way.
    if (shown && (box.wasCanceled() || !box.isVisible()))
        feedback->cancel();
    return !feedback->isCanceled();
}
