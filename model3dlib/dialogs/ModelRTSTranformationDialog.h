#pragma once

#include "SolvaneGlobal.h"

#include <QDialog>

class QDoubleSpinBox;

namespace Ui {
class ModelRTSTranformationDialog;
}

// Scale, move and turn the model along the three axes. The dialog never
// touches the model: every change of a spin box leaves as an increment
// against the values last reported (a delta for translation and rotation, a
// ratio for scale), so the receiver applies them cumulatively in order.
class SOLVANE_EXPORT ModelRTSTranformationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ModelRTSTranformationDialog(QWidget *parent = nullptr);
    ~ModelRTSTranformationDialog() override;

    void iniUI();
    void iniConnections();

    // Set the group's boxes x, y, z (each set reports its own axis when it
    // changes), then run the group's handler once more.
    void setRotation(float x, float y, float z);
    void setScaling(float x, float y, float z);
    void setTranslation(float x, float y, float z);
    // The model's size, three decimals in fixed notation.
    void setSize(float x, float y, float z);

signals:
    void rotateChanged(float x, float y, float z);
    void translateChanged(float x, float y, float z);
    void scaleChanged(float x, float y, float z);
    void requestModelInfo(float x_scale, float y_scale, float z_scale);

private slots:
    void onRotateChanged();
    void onTranslateChanged();
    void onScaleChanged();

private:
    void setupRotateSpinBox(QDoubleSpinBox *box);
    void setupScaleSpinBox(QDoubleSpinBox *box);
    void setupTranslateSpinBox(QDoubleSpinBox *box);

    Ui::ModelRTSTranformationDialog *ui;
    double m_previousRotation[3] = {0.0, 0.0, 0.0};
    double m_previousTranslation[3] = {0.0, 0.0, 0.0};
    double m_previousScale[3] = {1.0, 1.0, 1.0};
};
