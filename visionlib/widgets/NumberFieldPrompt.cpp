#include "NumberFieldPrompt.h"

#include "widgets/VisionPrompt.h"

// The camera library's windows tell every refusal in their own message
// dialog, as their other messages.
void NumberFieldPrompt::refuse(QWidget *field, const QString &title, const QString &text)
{
    Q_UNUSED(title)
    VisionPrompt::message(field, text);
}
