#pragma once

#include <QCoreApplication>
#include <QString>

// The relief-order panel and its dialogs belong to the 3D engraving page:
// their texts share its translation context.
struct ReliefOrderText
{
    Q_DECLARE_TR_FUNCTIONS(stl3DModelWidget)
};
