#pragma once

#include <QHash>
#include <QMargins>
#include <QObject>

class QWidget;

// Keeps every window and dialog the program opens within the free area of
// its screen: forms laid out for a full-HD screen would otherwise open
// taller than a 1366x768 one, their buttons out of reach. A window the
// program placed itself is left where it is when it fits, and shrunk (never
// below its minimum size) and moved inside when it does not. A window shown
// without a place of its own (every message, file and colour dialog, every
// page) opens centred over the window it belongs to, on the screen.
class WindowFit : public QObject
{
    Q_OBJECT
public:
    // Every window but parent, which places itself.
    explicit WindowFit(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitOnShow(QWidget *window);
    void centreOverOwner(QWidget *window);
    void forget(QObject *window);

    // The windows it centred as they showed, until they are on the screen;
    // true once shown.
    QHash<QObject *, bool> m_following;
    bool m_placing = false; // while it moves a window itself
    QMargins m_seenFrame;   // the largest frame the window manager gave a window
};
