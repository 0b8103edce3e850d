#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include "TestWait.h"
#include <QWidget>

// Types text into a widget as the operator does: a key press per ASCII
// character, and what an input method commits for any other (the
// full-width digits, signs and separators of a Chinese input method), which
// QTest::keyClicks cannot send.
inline void typeAsOperator(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(widget, &commit);
    }
}

// Clears a field the operator's way and types text in its place.
inline void retypeAsOperator(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeAsOperator(edit, text);
}
