/*
 * Pairs a widget's form with one animation, whose pointer starts out null and is lent to callers
 * by movie().
 */
#pragma once

#include <QWidget>

class QMovie;

namespace Ui {
class WaitForTheLoading;
}

// Frameless, application-modal loading indicator playing an animation.
class WaitForTheLoading : public QWidget
{
    Q_OBJECT
public:
    explicit WaitForTheLoading(QWidget *parent = nullptr);
    ~WaitForTheLoading() override;

    QMovie *movie() const { return m_movie; }

private:
    Ui::WaitForTheLoading *ui;
    QMovie *m_movie = nullptr;
};
