/*
 * Relabels the buttons of Qt's own colour dialog and reports a chosen colour as a vector.
 * Confirming goes from accept() through colorSelected to the connection made in initUI(), which
 * emits colorConfirmed.
 */
#include "dialogs/ModelColorPalette.h"

#include <QPushButton>

ModelColorPalette::ModelColorPalette(QWidget *parent)
    : QColorDialog(parent)
{
    initUI();
}

void ModelColorPalette::initUI()
{
    // Called by the constructor; another call would connect again and report each choice twice.
    setWindowTitle(tr("模型调色板"));
    // The platform's own dialog has neither our buttons nor our accept.
    setOption(QColorDialog::DontUseNativeDialog, true);
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QString text = button->text().toLower();
        if (text.contains(QLatin1String("ok")))
            button->setText(tr("选择"));
        else if (text.contains(QLatin1String("cancel")))
            button->setText(tr("关闭"));
    }
    connect(this, &QColorDialog::colorSelected, this, [this](const QColor &color) {
        emit colorConfirmed(QVector3D(float(color.redF()), float(color.greenF()), float(color.blueF())));
    });
    connect(this, &QDialog::rejected, this, &QWidget::hide);
}

void ModelColorPalette::openColorDialog()
{
    show();
}

void ModelColorPalette::accept()
{
    // Stands in for the base accept(), which would also close the dialog.
    emit colorSelected(currentColor());
}
