#pragma once

#include <QPixmap>
#include <QString>

// One file of the resource library.
struct ImageLibItem
{
    QString fullPath;
    QString fileName; // with suffix; kept, not shown
    QPixmap thumbnail; // null until the view first asks for it
};
