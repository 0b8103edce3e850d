/*
 * Shows the main window's modal prompts with QMessageBox. information() and warning() hand over to
 * Qt's static functions, while ask() and tell() build a box on the stack, give it its size, font
 * and button captions through the two helpers, and block in exec() until the user answers.
 */
#include "AppMessageBox.h"

#include "GeneralWidget/Prompt.h"
#include "StyleSheets.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
void frame(QMessageBox &box)
{
    box.setMinimumSize(300, 100);
    box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
}

void styleButton(QMessageBox &box, QMessageBox::StandardButton which, const QString &text, const QString &sheet)
{
    // button() returns null for a button the box was not built with, so which must be one of those
    // passed to the constructor.
    QAbstractButton *button = box.button(which);
    button->setText(text);
    button->setMinimumSize(40, 25);
    button->setStyleSheet(StyleSheets::load(sheet));
}
} // namespace

void AppMessageBox::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(Prompt::owner(parent), title, text, QMessageBox::Ok);
}

void AppMessageBox::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(Prompt::owner(parent), title, text, QMessageBox::Ok);
}

bool AppMessageBox::ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                        const QString &noText)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, Prompt::owner(parent));
    frame(box);
    styleButton(box, QMessageBox::Yes, yesText, QStringLiteral("BoxButtonBlue"));
    styleButton(box, QMessageBox::No, noText, QStringLiteral("BoxButtonGrey"));
    return box.exec() == QMessageBox::Yes;
}

void AppMessageBox::tell(QWidget *parent, const QString &title, const QString &text, const QString &okText)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, Prompt::owner(parent));
    styleButton(box, QMessageBox::Ok, okText, QStringLiteral("BoxButtonBlue"));
    frame(box);
    box.exec();
}
