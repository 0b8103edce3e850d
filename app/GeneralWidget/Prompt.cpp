#include "GeneralWidget/Prompt.h"

#include <QColorDialog>
#include <QFileDialog>

Prompt::Answers *Prompt::s_answers = nullptr;

Prompt::Answers::Answers(QList<QVariant> answers)
    : m_answers(std::move(answers))
{
    Q_ASSERT(!s_answers);
    s_answers = this;
}

Prompt::Answers::~Answers()
{
    s_answers = nullptr;
}

QVariant Prompt::Answers::take(const Request &request)
{
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return {};
    }
    return m_answers.takeFirst();
}

QMessageBox::StandardButton Prompt::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            const std::function<void(QMessageBox &)> &dress)
{
    if (s_answers) {
        const QVariant answer = s_answers->take({Kind::Message, title, text, {}});
        if (!answer.isValid())
            return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::NoButton;
        return QMessageBox::StandardButton(answer.toInt());
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (dress)
        dress(box);
    const int result = box.exec();
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::StandardButton(result);
}

QString Prompt::openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    if (s_answers)
        return s_answers->take({Kind::OpenFile, title, folder, filter}).toString();
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    if (s_answers)
        return s_answers->take({Kind::SaveFile, title, folder, filter}).toString();
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

QString Prompt::existingDirectory(QWidget *parent, const QString &title, const QString &folder)
{
    if (s_answers)
        return s_answers->take({Kind::Directory, title, folder, {}}).toString();
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

QColor Prompt::colour(const QColor &initial, QWidget *parent, const QString &title,
                      const std::function<void(QColorDialog &)> &dress)
{
    if (s_answers)
        return s_answers->take({Kind::Colour, title, initial.name(), {}}).value<QColor>();
    if (!dress)
        return QColorDialog::getColor(initial, parent, title);
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(title);
    dress(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}
