#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class GenerationFeedback;
class QWidget;

// Runs the reading of an import (or other long work) on a worker thread while the user-interface
// thread goes on painting; a progress box over the window shows once the
// reading takes more than a moment, and its Cancel stops it. The operator's
// input waits until the reading ends, as a modal box would make it wait.
class ImportProgress
{
    Q_DECLARE_TR_FUNCTIONS(ImportProgress)
public:
    // Milliseconds of reading before the box shows.
    static constexpr int ShowAfterMs = 400;

    // Runs read(feedback) to its end; false when the operator cancelled it
    // (read must then stop soon and leave nothing behind).
    static bool run(QWidget *parent, const QString &fileName, const std::function<void(GenerationFeedback &)> &read);
    // The same box and hold for other long work on the canvas (a fill):
    // title names the box, label says what runs.
    static bool run(QWidget *parent, const QString &title, const QString &label,
                    const std::function<void(GenerationFeedback &)> &work);
};
