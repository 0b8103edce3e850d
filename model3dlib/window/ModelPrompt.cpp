/*
 * Holds two process-wide answer functions, one for message boxes and one for file requests, and
 * looks at them before running a real dialog. Answers swaps them in and out again, while box and
 * openFileName test them on each call and otherwise open over the widget that owner picks.
 */
#include "window/ModelPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include <utility>

namespace {
ModelPrompt::DialogAnswer &dialogAnswer()
{
    // Made on first use, so it exists however early an Answers object is created.
    static ModelPrompt::DialogAnswer answer;
    return answer;
}

ModelPrompt::FileAnswer &fileAnswer()
{
    static ModelPrompt::FileAnswer answer;
    return answer;
}
} // namespace

ModelPrompt::Answers::Answers(DialogAnswer dialog, FileAnswer file)
    : m_previousDialog(std::exchange(dialogAnswer(), std::move(dialog)))
    , m_previousFile(std::exchange(fileAnswer(), std::move(file)))
{
}

ModelPrompt::Answers::~Answers()
{
    // Nested objects have to die in reverse order of creation, or an older answer comes back out
    // of turn.
    dialogAnswer() = std::move(m_previousDialog);
    fileAnswer() = std::move(m_previousFile);
}

QWidget *ModelPrompt::owner(QWidget *parent)
{
    if (parent && parent->window()->isVisible() && !parent->window()->isMinimized())
        return parent;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *largest = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Popups, tool tips and tool windows are passed over as owners.
        const Qt::WindowType type = top->windowType();
        if (!top->isVisible() || top->isMinimized() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        // Compared by area: 800x600 beats 1000x300, and on a tie the earlier one stays.
        if (!largest || top->width() * top->height() > largest->width() * largest->height())
            largest = top;
    }
    // With no window shown at all the caller's parent is used, even if hidden or null.
    return largest ? largest : parent;
}

void ModelPrompt::box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QPointer<QMessageBox> dialog = new QMessageBox(icon, title, text, QMessageBox::Ok, owner(parent));
    if (dialogAnswer())
        dialogAnswer()(dialog);
    else
        dialog->exec();
    // Guarded: the parent may have gone, taking the box, while it ran.
    if (dialog)
        dialog->deleteLater();
}

QString ModelPrompt::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (fileAnswer())
        return fileAnswer()({caption, folder, filter});
    return QFileDialog::getOpenFileName(owner(parent), caption, folder, filter);
}
