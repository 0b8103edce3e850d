#pragma once

#include <Qt>

// The 3D pages are windows of their own, not dialogs: a window manager
// keeps a dialog with the window it belongs to, so minimising a page took
// the whole program down with it. As windows they have their own minimise
// button and their own place on the task bar, and stay application-modal.
inline Qt::WindowFlags pageWindowFlags()
{
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
           | Qt::WindowCloseButtonHint;
}
