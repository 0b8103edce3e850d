/*
 * Gives two existing buttons their size and colours and sets them at opposite ends of a new row;
 * both pointers must be valid, as they are used unchecked.
 */
#include "TopCommonWindows/DialogButtons.h"

#include <QPushButton>

QHBoxLayout *dialogButtonRow(QPushButton *confirm, QPushButton *cancel)
{
    for (QPushButton *b : {confirm, cancel}) {
        // Minimum and maximum height are equal, which fixes the height at 41, while the width may
        // still grow.
        b->setMinimumSize(111, 41);
        b->setMaximumHeight(41);
    }
    confirm->setStyleSheet(QStringLiteral("QPushButton{background-color:#158cc5;color:white;border-radius:4px;}"
                                          "QPushButton:hover{background-color:#02b5ec;}"
                                          "QPushButton:pressed{background-color:#106c96;}"));
    cancel->setStyleSheet(QStringLiteral("QPushButton{background-color:white;color:black;border:1px solid #158cc5;"
                                         "border-radius:4px;}"
                                         "QPushButton:hover{background-color:#158cc5;color:white;}"
                                         "QPushButton:pressed{background-color:#106c96;color:white;}"));
    // Created without a parent, so the caller has to put it into a dialog's layout, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->addWidget(confirm);
    row->addStretch();
    row->addWidget(cancel);
    return row;
}
