#pragma once

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <functional>

class QColorDialog;
class QWidget;

// The one road by which program code asks the operator through a modal
// message, file or colour dialog. Without installed answers each call opens
// the real dialog; a test installs Prompt::Answers, and the calls made while
// it lives take its answers in turn, with no dialog and no event loop.
class Prompt
{
public:
    enum class Kind { Message, OpenFile, SaveFile, Directory, Colour };

    // What was asked, as the test sees it.
    struct Request
    {
        Kind kind = Kind::Message;
        QString title;
        QString text; // message text, or the folder a file dialog starts in
        QString filter;
        QMessageBox::StandardButtons buttons; // the buttons a message offers
    };

    // dress, when given, styles the real box (button texts, fonts) before it
    // opens; answered prompts never build a box. The box is made wide enough
    // for its title.
    static QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                               const QString &text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                               const std::function<void(QMessageBox &)> &dress = {});
    // Empty when the operator cancelled.
    static QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
    static QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
    static QString existingDirectory(QWidget *parent, const QString &title, const QString &folder);
    // Invalid when the operator cancelled. dress, when given, styles the
    // real dialog before it opens.
    static QColor colour(const QColor &initial, QWidget *parent, const QString &title,
                         const std::function<void(QColorDialog &)> &dress = {});

    // Answers for the prompts asked while it lives: a StandardButton for a
    // message, a QString for a file or folder, a QColor for a colour. A
    // prompt asked after the answers ran out gets the cancel answer, so a
    // test never hangs on a dialog it did not expect. One set at a time.
    class Answers
    {
    public:
        explicit Answers(QList<QVariant> answers);
        ~Answers();
        Answers(const Answers &) = delete;
        Answers &operator=(const Answers &) = delete;

        QList<Request> requests() const { return m_requests; }
        int unanswered() const { return m_unanswered; }

    private:
        friend class Prompt;
        QVariant take(const Request &request);

        QList<QVariant> m_answers;
        QList<Request> m_requests;
        int m_unanswered = 0;
    };

    // The widget a prompt is opened over: parent while its window is on
    // screen, else the window the operator is working in (the active modal
    // dialog, the active window, else the largest window shown). A dialog
    // centres itself over its parent's window; with none, or a hidden one,
    // it would open at the screen's corner.
    static QWidget *owner(QWidget *parent);

    // Widens a box whose text is shorter than its title, which the window
    // frame would otherwise cut.
    static void fitTitle(QMessageBox &box);

private:
    static Answers *s_answers;
};
