#pragma once

#include <QCoreApplication>
#include <QString>

// The relief-order panel and its dialogs belong to the 3D engraving page:
// their texts share its translation context.
inline QString trPage(const char *sourceText)
{
    return QCoreApplication::translate("stl3DModelWidget", sourceText);
}
