#include "window/ModelPrompt.h"

#include <QFileDialog>
#include <QPointer>

#include <utility>

namespace {
ModelPrompt::DialogAnswer &dialogAnswer()
{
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
    dialogAnswer() = std::move(m_previousDialog);
    fileAnswer() = std::move(m_previousFile);
}

void ModelPrompt::box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QPointer<QMessageBox> dialog = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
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
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}
