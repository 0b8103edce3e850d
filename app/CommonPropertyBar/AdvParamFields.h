#pragma once

#include <QList>
#include <QStringList>

class QGridLayout;
class QLineEdit;
class QWidget;

// The eleven captioned parameter fields both advanced-parameter dialogs lay
// out: parameters 1-7 in the left column pair, 8-11 in the right one. The
// fields share one decimal-rule validator owned by owner; the captions come
// from the parameter table's own catalogue, whichever dialog shows them.
QList<QLineEdit *> buildAdvParamFields(QWidget *owner, QGridLayout *grid, const QStringList &objectNames,
                                       const QStringList &texts);

// Texts of the fields, in the same order.
QStringList advParamFieldTexts(const QList<QLineEdit *> &fields);
