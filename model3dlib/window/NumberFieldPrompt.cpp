#include "NumberFieldPrompt.h"

#include "window/ModelPrompt.h"

// The 3D library's windows tell a refused value in their own message box,
// as their other messages.
void NumberFieldPrompt::refuse(QWidget *field, const QString &title, const QString &text)
{
    ModelPrompt::box(field, QMessageBox::Warning, title, text);
}
