#pragma once

#include <QObject>

// Keeps every window and dialog the program opens within the free area of
// its screen: forms laid out for a full-HD screen would otherwise open
// taller than a 1366x768 one, their buttons out of reach. A window that
// fits is left where it is; one that does not is shrunk (never below its
// minimum size) and moved inside when it is shown.
class WindowFit : public QObject
{
    Q_OBJECT
public:
    // Every window but parent, which places itself.
    explicit WindowFit(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
