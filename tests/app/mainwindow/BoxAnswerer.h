#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <functional>

// Answers the modal message boxes that open while it lives, in turn, with the
// given buttons; counts the boxes it saw. The inspector, when given, sees
// each box before it is answered.
class BoxAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers,
                         std::function<void(QMessageBox *)> inspector = {})
        : m_answers(std::move(answers))
        , m_inspector(std::move(inspector))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }

    int seen() const { return m_seen; }
    QStringList texts() const { return m_texts; }

private slots:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Marked rather than remembered by address: a box built after the
        // last one went may take its place in memory.
        if (!box || box->property("answeredByTest").toBool())
            return;
        box->setProperty("answeredByTest", true);
        ++m_seen;
        m_texts.append(box->text());
        if (m_inspector)
            m_inspector(box);
        const QMessageBox::StandardButton answer =
            m_answers.isEmpty() ? QMessageBox::Cancel : m_answers.takeFirst();
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    }

private:
    QList<QMessageBox::StandardButton> m_answers;
    std::function<void(QMessageBox *)> m_inspector;
    QTimer m_timer;
    int m_seen = 0;
    QStringList m_texts;
};
