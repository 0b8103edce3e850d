#pragma once

#include "SolvaneGlobal.h"
#include "types/SlicingSetting.h"

#include <QDialog>
#include <QVector3D>

class QLineEdit;
class QRegularExpressionValidator;

namespace Ui {
class SlicingSettingsDialog;
}

// The settings of a contour extraction. OK checks the fields against their
// ranges, marks every bad one and emits the settings only when all are good.
class SOLVANE_EXPORT SlicingSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SlicingSettingsDialog(QWidget *parent = nullptr);
    ~SlicingSettingsDialog() override;

    void iniUI();
    // Shows the normalised vector with two decimals.
    void setPlaneNormal(const QVector3D &normal);

    // Each field's text as a float; 0 when it is not a number.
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
    Ui::SlicingSettingsDialog *ui;
    QRegularExpressionValidator *m_signedValidator = nullptr;
    QRegularExpressionValidator *m_unsignedValidator = nullptr;
};
