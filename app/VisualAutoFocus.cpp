/*
 * Builds a dialog whose single button closes it as accepted; Qt's parent ownership frees the
 * layouts and the button with the dialog.
 */
#include "VisualAutoFocus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VisualAutoFocus::VisualAutoFocus(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("红点检测调试窗口"));
    setMinimumSize(800, 600);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(new QHBoxLayout);
    auto *close = new QPushButton(tr("关闭"), this);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}
