/*
 * Reports a refused field as a warning with only an OK button.
 */
#include "NumberFieldPrompt.h"

#include "GeneralWidget/Prompt.h"

void NumberFieldPrompt::refuse(QWidget *field, const QString &title, const QString &text)
{
    Prompt::message(field, QMessageBox::Warning, title, text, QMessageBox::Ok);
}
