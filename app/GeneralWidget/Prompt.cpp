/*
 * Routes message boxes, file dialogs and colour dialogs through one place where prepared answers
 * can stand in for the user. While an Answers object lives, s_answers points to it, and each
 * prompt records its request there and returns the next answer without opening a dialog. Otherwise
 * a real dialog opens, with owner() choosing the window it belongs to.
 */
#include "GeneralWidget/Prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

Prompt::Answers *Prompt::s_answers = nullptr;

Prompt::Answers::Answers(QList<QVariant> answers)
    : m_answers(std::move(answers))
{
    // One Answers at a time: the destructor resets the pointer to null and does not restore an
    // earlier object.
    Q_ASSERT(!s_answers);
    s_answers = this;
}

Prompt::Answers::~Answers()
{
    s_answers = nullptr;
}

QVariant Prompt::Answers::take(const Request &request)
{
    // Recorded before the answer is looked up, so requests without an answer are listed too.
    // Answers go out in order: with one prepared and two prompts, the second gets an invalid value
    // and raises m_unanswered by one.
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
        const QVariant answer = s_answers->take({Kind::Message, title, text, {}, buttons});
        // Without an answer the box counts as cancelled if it offers Cancel, otherwise as
        // NoButton. Neither defaultButton nor dress plays a part on this path.
        if (!answer.isValid())
            return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::NoButton;
        return QMessageBox::StandardButton(answer.toInt());
    }
    QMessageBox box(icon, title, text, buttons, owner(parent));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (dress)
        dress(box);
    // Comes after dress, so a title or font changed there is measured, and before exec, so the box
    // opens wide enough.
    fitTitle(box);
    const int result = box.exec();
    // A custom button added by dress yields NoButton, since standardButton knows only the standard
    // ones. The exec result serves only when no button was clicked.
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::StandardButton(result);
}

// Passes over a parent whose window is hidden or minimised and tries the active modal widget, the
// active window and then the largest visible one. The given parent, possibly null, is the last
// resort.
QWidget *Prompt::owner(QWidget *parent)
{
    if (parent && parent->window()->isVisible() && !parent->window()->isMinimized())
        return parent;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *largest = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (!top->isVisible() || top->isMinimized() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        const QSize size = top->size();
        // Compares areas: 800x600 (480000) beats 1000x400 (400000), and on a tie the first window
        // found stays.
        if (!largest || size.width() * size.height() > largest->width() * largest->height())
            largest = top;
    }
    return largest ? largest : parent;
}

void Prompt::fitTitle(QMessageBox &box)
{
    const QString title = box.windowTitle();
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (title.isEmpty() || !grid)
        return;
    // The frame draws the title in a font of its own, at least the size of
    // the application's; beside it sit the window icon and the frame's
    // buttons.
    const int text = qMax(QFontMetrics(box.font()).horizontalAdvance(title),
                          QFontMetrics(QApplication::font()).horizontalAdvance(title));
    const int frameRoom = 160;
    // The box sizes itself to its layout's minimum width: a spacer across
    // all columns raises that minimum.
    grid->addItem(new QSpacerItem(text + frameRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

QString Prompt::openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    // A missing answer turns into an empty string, the same as a cancelled file dialog, so callers
    // need one check for both. The other two path prompts work alike.
    if (s_answers)
        return s_answers->take({Kind::OpenFile, title, folder, filter}).toString();
    return QFileDialog::getOpenFileName(owner(parent), title, folder, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    if (s_answers)
        return s_answers->take({Kind::SaveFile, title, folder, filter}).toString();
    return QFileDialog::getSaveFileName(owner(parent), title, folder, filter);
}

QString Prompt::existingDirectory(QWidget *parent, const QString &title, const QString &folder)
{
    if (s_answers)
        return s_answers->take({Kind::Directory, title, folder, {}}).toString();
    return QFileDialog::getExistingDirectory(owner(parent), title, folder);
}

QColor Prompt::colour(const QColor &initial, QWidget *parent, const QString &title,
                      const std::function<void(QColorDialog &)> &dress)
{
    // The request keeps the initial colour as "#rrggbb", without its alpha. A missing answer gives
    // an invalid colour, as does cancelling the real dialog.
    if (s_answers)
        return s_answers->take({Kind::Colour, title, initial.name(), {}}).value<QColor>();
    if (!dress)
        return QColorDialog::getColor(initial, owner(parent), title);
    // getColor offers no access to its dialog, so one is built here for dress to adjust before it
    // opens.
    QColorDialog dialog(initial, owner(parent));
    dialog.setWindowTitle(title);
    dress(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}
