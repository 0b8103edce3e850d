#pragma once

#include "SolvaneGlobal.h"

#include <QColorDialog>
#include <QVector3D>

// The colour dialog of the pure-colour display: "选择" reports the current
// colour as three floats in 0..1 and leaves the dialog open for further
// choices; "关闭" hides it.
class SOLVANE_EXPORT ModelColorPalette : public QColorDialog
{
    Q_OBJECT

public:
    explicit ModelColorPalette(QWidget *parent = nullptr);

    void initUI();
    void openColorDialog();
    void accept() override;

signals:
    void colorConfirmed(const QVector3D &selected_color);
};
