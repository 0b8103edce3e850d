/*
 * Sends each modal question through one switch: run for dialogs and askFile for file choices look
 * for an installed answer first and open the real dialog only when there is none. The two answers
 * live in function-local statics shared by all callers; an Answers object sets and restores them.
 * message and box build their dialog over owner(), run it, then dispose of it.
 */
#include "widgets/VisionPrompt.h"

#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include <utility>

namespace {
VisionPrompt::DialogAnswer &dialogAnswer()
{
    static VisionPrompt::DialogAnswer answer;
    return answer;
}

VisionPrompt::FileAnswer &fileAnswer()
{
    static VisionPrompt::FileAnswer answer;
    return answer;
}

QString askFile(const VisionPrompt::FileRequest &request, const std::function<QString()> &realDialog)
{
    // The real dialog comes as a callable, so with an answer installed neither owner() nor
    // QFileDialog runs.
    if (fileAnswer())
        return fileAnswer()(request);
    return realDialog();
}

// Deletes a prompt after its run; a guarded pointer, as the parent may have
// taken the dialog with it while the run's event loop was spinning.
void dispose(const QPointer<QDialog> &dialog)
{
    if (dialog)
        dialog->deleteLater();
}
} // namespace

// Swaps the new answers in and keeps the old ones for the destructor to put back. Nested objects
// must therefore die in reverse order of creation, as block scope ensures.
VisionPrompt::Answers::Answers(DialogAnswer dialog, FileAnswer file)
    : m_previousDialog(std::exchange(dialogAnswer(), std::move(dialog)))
    , m_previousFile(std::exchange(fileAnswer(), std::move(file)))
{
}

VisionPrompt::Answers::~Answers()
{
    dialogAnswer() = std::move(m_previousDialog);
    fileAnswer() = std::move(m_previousFile);
}

QWidget *VisionPrompt::owner(QWidget *parent)
{
    if (parent && parent->window()->isVisible() && !parent->window()->isMinimized())
        return parent;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Last resort: the largest shown window by area, with popups and tool tips left out. A window
    // of 800 by 600 (480000) beats one of 1000 by 400 (400000).
    QWidget *largest = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (!top->isVisible() || top->isMinimized() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (!largest || top->width() * top->height() > largest->width() * largest->height())
            largest = top;
    }
    return largest ? largest : parent;
}

int VisionPrompt::run(QDialog *dialog)
{
    if (dialogAnswer())
        return dialogAnswer()(dialog);
    return dialog->exec();
}

bool VisionPrompt::message(QWidget *parent, const QString &text, bool withCancel)
{
    auto *dialog = new MessageDialog(owner(parent), withCancel, text);
    QPointer<QDialog> guard(dialog);
    bool confirmed = false;
    const QMetaObject::Connection watch =
        QObject::connect(dialog, &MessageDialog::confirmBtnClicked, dialog, [&confirmed] { confirmed = true; });
    // The dialog's result is ignored: only confirmBtnClicked makes this call return true, so an
    // installed answer must trigger that signal to confirm.
    run(dialog);
    QObject::disconnect(watch); // the flag dies with this call
    dispose(guard);
    return confirmed;
}

void VisionPrompt::box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QPointer<QDialog> dialog = new QMessageBox(icon, title, text, QMessageBox::Ok, owner(parent));
    run(dialog);
    dispose(dialog);
}

QString VisionPrompt::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    return askFile({FileKind::Open, caption, folder, filter},
                   [&] { return QFileDialog::getOpenFileName(owner(parent), caption, folder, filter); });
}

QString VisionPrompt::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    return askFile({FileKind::Save, caption, folder, filter},
                   [&] { return QFileDialog::getSaveFileName(owner(parent), caption, folder, filter); });
}

QString VisionPrompt::existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return askFile({FileKind::Directory, caption, folder, QString()},
                   [&] { return QFileDialog::getExistingDirectory(owner(parent), caption, folder); });
}
