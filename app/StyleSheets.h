#pragma once

#include <QString>

// The program's style sheets, kept as resources under ":/image/" beside the
// window's own "MainWidget.qss".
class StyleSheets
{
public:
    // The text of ":/image/<name>.qss"; empty when the resource is missing,
    // so that a widget then keeps its plain look.
    static QString load(const QString &name);
    // The rules every window of the program shares, the camera library's
    // included (combo popups). Set before the first widget is made: setting
    // an application's sheet restyles every widget that exists.
    static void applyProgramWide();
};
