#pragma once

#include "TindaraGlobal.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The one way the vision library asks the operator something modally:
// message dialogs, standard message boxes and file dialogs all pass through
// here. Normally each call runs the real modal dialog. A test installs
// answers (VisionPrompt::Answers) and then no call blocks: a dialog is
// handed, built and not yet run, to the dialog answer, which may read it,
// show and grab it, click its buttons, and returns the dialog's result; a
// file request is answered with a path (empty = cancelled).
namespace VisionPrompt {

enum class FileKind { Open, Save, Directory };

struct FileRequest
{
    FileKind kind;
    QString caption;
    QString folder; // start folder or suggested file
    QString filter;
};

using DialogAnswer = std::function<int(QDialog *dialog)>;
using FileAnswer = std::function<QString(const FileRequest &request)>;

// Installs answers for as long as it lives (tests only); a null answer
// leaves that kind of prompt to the real dialogs. Answers nest: the
// previous ones come back when this object dies. Exported for the tests
// that drive the program's main window, which holds this library as a
// shared one.
class TINDARA_EXPORT Answers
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
QWidget *owner(QWidget *parent);

// Runs the dialog modally (or hands it to the installed answer) and
// returns its result.
int run(QDialog *dialog);

// A MessageDialog over parent with the text; true when "确认" was pressed.
// The dialog is deleted once it has closed, so a window may show any
// number of messages in turn.
bool message(QWidget *parent, const QString &text, bool withCancel = false);

// A standard message box with one OK button.
void box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter = QString());
QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter = QString());
QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);

} // namespace VisionPrompt
