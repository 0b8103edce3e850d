#include "CommonPropertyBar/AdvParamFields.h"

#include "CommonPropertyBar/AdvParamFile.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

QList<QLineEdit *> buildAdvParamFields(QWidget *owner, QGridLayout *grid, const QStringList &objectNames,
                                       const QStringList &texts)
{
    constexpr int LeftRows = 7;
    auto *validator = new QRegularExpressionValidator(QRegularExpression(AdvParamFile::decimalPattern()), owner);
    QList<QLineEdit *> fields;
    for (int i = 0; i < AdvParamFile::FieldCount; ++i) {
        const bool left = i < LeftRows;
        const int row = left ? i : i - LeftRows;
        const int column = left ? 0 : 3;
        auto *caption = new QLabel(QCoreApplication::translate("AdvParamFile", AdvParamFile::fields()[i].label), owner);
        auto *edit = new QLineEdit(texts.value(i), owner);
        edit->setObjectName(objectNames.value(i));
        edit->setValidator(validator);
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row, column + 1);
        fields << edit;
    }
    // A stretch between the column pairs and under them.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(LeftRows, 1);
    return fields;
}

QStringList advParamFieldTexts(const QList<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}
