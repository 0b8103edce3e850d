#pragma once

#include <QList>

class NumberField;
class QGridLayout;
class QWidget;

// The eleven captioned parameter fields both advanced-parameter dialogs lay
// out: parameters 1-7 in the left column pair, 8-11 in the right one. Each
// field reads its text by its own rule (AdvParamFile::rule); the captions
// come from the parameter table's own catalogue, whichever dialog shows
// them.
QList<NumberField *> buildAdvParamFields(QWidget *owner, QGridLayout *grid, const QStringList &objectNames,
                                         const QList<double> &values);

// The values in force, in the same order.
QList<double> advParamFieldValues(const QList<NumberField *> &fields);
