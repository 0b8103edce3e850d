#pragma once

#include <QString>

class QWidget;

// The main window's message boxes. All of them are QMessageBox, modal over
// their parent (or the window in use when the parent is not on screen, as
// Prompt::owner chooses). The captions of the framed boxes come from the caller, which
// translates them in its own context.
class AppMessageBox
{
public:
    // Plain boxes with a single OK button.
    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);

    // Framed boxes: at least 300 x 100, in the dialog font, with styled
    // 40 x 25 buttons. ask() is true only when Yes was clicked; closing the
    // box counts as No.
    static bool ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                    const QString &noText);
    static void tell(QWidget *parent, const QString &title, const QString &text, const QString &okText);
};
