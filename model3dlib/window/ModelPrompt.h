#pragma once

#include "SolvaneGlobal.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The one way the 3D library asks the operator something modally: message
// boxes and file dialogs pass through here. Normally each call runs the real
// modal dialog. A test installs answers (ModelPrompt::Answers) and then no
// call blocks: a box is handed, built and not yet run, to the dialog answer,
// which may read it and returns its result; a file request is answered with
// a path (empty = cancelled).
namespace ModelPrompt {

struct FileRequest
{
    QString caption;
    QString folder;
    QString filter;
};

using DialogAnswer = std::function<int(QDialog *dialog)>;
using FileAnswer = std::function<QString(const FileRequest &request)>;

// Installs answers for as long as it lives (tests only); a null answer
// leaves that kind of prompt to the real dialogs. Answers nest: the
// previous ones come back when this object dies.
class SOLVANE_EXPORT Answers
{
public:
    explicit Answers(DialogAnswer dialog, FileAnswer file = {});
    ~Answers();
    Answers(const Answers &) = delete;
    Answers &operator=(const Answers &) = delete;

private:
    DialogAnswer m_previousDialog;
    FileAnswer m_previousFile;
};

// The widget a prompt opens over: parent while its window is on screen,
// else the window in use (active modal dialog, active window, else the
// largest window shown), so that no prompt opens at the screen's corner.
SOLVANE_EXPORT QWidget *owner(QWidget *parent);

// A standard message box with one OK button, run modally.
SOLVANE_EXPORT void box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

SOLVANE_EXPORT QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter);

} // namespace ModelPrompt
