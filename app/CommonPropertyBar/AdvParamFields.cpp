/*
 * Builds the grid of captioned number fields from the AdvParamFile table and reads their values
 * back. Both functions keep the table's order, so a list from one can be matched to the other by
 * index.
 */
#include "CommonPropertyBar/AdvParamFields.h"

#include "CommonPropertyBar/AdvParamFile.h"
#include "NumberField.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

QList<NumberField *> buildAdvParamFields(QWidget *owner, QGridLayout *grid, const QStringList &objectNames,
                                         const QList<double> &values)
{
    constexpr int LeftRows = 7;
    QList<NumberField *> fields;
    for (int i = 0; i < AdvParamFile::FieldCount; ++i) {
        const bool left = i < LeftRows;
        // Index 7 starts the right side: row 0, caption in column 3, field in column 4.
        const int row = left ? i : i - LeftRows;
        const int column = left ? 0 : 3;
        auto *caption = new QLabel(QCoreApplication::translate("AdvParamFile", AdvParamFile::fields()[i].label), owner);
        auto *edit = new NumberField(AdvParamFile::rule(i), owner);
        edit->setTrimZeros(true);
        // value() gives 0.0, or an empty name below, when the caller's list is short.
        edit->setValue(values.value(i));
        edit->setObjectName(objectNames.value(i));
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row, column + 1);
        fields << edit;
    }
    // A stretch between the column pairs and under them.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(LeftRows, 1);
    return fields;
}

QList<double> advParamFieldValues(const QList<NumberField *> &fields)
{
    QList<double> values;
    for (const NumberField *field : fields)
        values << field->value();
    return values;
}
