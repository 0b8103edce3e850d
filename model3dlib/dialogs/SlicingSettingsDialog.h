#pragma once

#include "SolvaneGlobal.h"
#include "types/SlicingSetting.h"

#include <QDialog>
#include <QVector3D>

class NumberField;

namespace Ui {
class SlicingSettingsDialog;
}

// The settings of a contour extraction. Every value is a number field read
// in the program's language; OK commits what was typed, and a field out of
// its range, an empty one or a normal of zero length is named in a box and
// nothing is emitted. Only then are the settings emitted and the dialog
// closed.
class SOLVANE_EXPORT SlicingSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SlicingSettingsDialog(QWidget *parent = nullptr);
    ~SlicingSettingsDialog() override;

    void iniUI();
    // Shows the normalised vector with two decimals.
    void setPlaneNormal(const QVector3D &normal);

    // The smallest and largest uniform scale.
    static constexpr double minimumScale = 0.001;
    static constexpr double maximumScale = 500.0;

    // Each field's value in force as a float; 0 before one is set.
    float getNormX() const;
    float getNormY() const;
    float getNormZ() const;
    float slicingStride() const;
    float ditherCoefficient() const;
    float mergeCoefficient() const;
    float uniformScaleCoefficient() const;

signals:
    void slicingSettingsConfirmed(SlicingSetting slice_setting);

private slots:
    void on_settingConfirmed_accepted();
    void on_settingConfirmed_rejected();

private:
    QList<NumberField *> fields() const;

    Ui::SlicingSettingsDialog *ui;
};
