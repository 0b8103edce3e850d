#include "dialogs/SlicingSettingsDialog.h"

#include "ui_SlicingSettingsDialog.h"
#include "window/ModelPrompt.h"

#include <QPushButton>

#include <cmath>

namespace {
// A label as a field's caption: "层间距" names the field in a refusal.
QString captionOf(const QLabel *label)
{
    return label->text().trimmed();
}

// The normal as the dialog shows it: two decimals, so that what is used is
// what the operator reads.
double hundredths(float value)
{
    return std::round(double(value) * 100.0) / 100.0;
}
} // namespace

SlicingSettingsDialog::SlicingSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SlicingSettingsDialog)
{
    ui->setupUi(this);
    iniUI();
}

SlicingSettingsDialog::~SlicingSettingsDialog()
{
    delete ui;
}

QList<NumberField *> SlicingSettingsDialog::fields() const
{
    return {ui->sliceNormX,        ui->sliceNormY,        ui->sliceNormZ,        ui->slicingStride,
            ui->uniformScaleFactor, ui->ditherCoefficient, ui->mergeCoefficient};
}

void SlicingSettingsDialog::iniUI()
{
    // A component of a direction; the vector is scaled to unit length.
    ui->sliceNormX->setRule(NumberRule::closed(captionOf(ui->label_8), QString(), -1, 1, 2));
    ui->sliceNormY->setRule(NumberRule::closed(captionOf(ui->label_9), QString(), -1, 1, 2));
    ui->sliceNormZ->setRule(NumberRule::closed(captionOf(ui->label_10), QString(), -1, 1, 2));
    ui->slicingStride->setRule(NumberRule::closed(captionOf(ui->label_5), QString(), 1e-4, 0.1, 4));
    // The engraving page's scale range: the same factor reaches the same
    // extraction, which would take a zero scale for 1.
    ui->uniformScaleFactor->setRule(
        NumberRule::closed(captionOf(ui->label_11), QString(), minimumScale, maximumScale, 3));
    ui->ditherCoefficient->setRule(NumberRule::closed(captionOf(ui->label_6), QString(), 1e-4, 5, 4));
    ui->mergeCoefficient->setRule(NumberRule::closed(captionOf(ui->label_7), QString(), 1e-6, 0.01, 6));
    for (NumberField *field : {ui->sliceNormX, ui->sliceNormY, ui->sliceNormZ, ui->slicingStride,
                               ui->uniformScaleFactor})
        field->setToolTip(field->rule().rangeText());

    // "0.001" rather than "0.0010": the fraction as long as the value needs.
    for (NumberField *field : {ui->slicingStride, ui->uniformScaleFactor, ui->ditherCoefficient, ui->mergeCoefficient})
        field->setTrimZeros(true);
    ui->slicingStride->setValue(0.001);
    ui->ditherCoefficient->setValue(0.01);
    ui->mergeCoefficient->setValue(0.001);
    ui->uniformScaleFactor->setValue(1.0);

    // A click on OK leaves the focus in the field being typed in: OK itself
    // commits the text, and a refusal stops it. Had the click taken the
    // focus, the refusal would come first and OK go on with the old value.
    for (QAbstractButton *button : ui->settingConfirmed->buttons())
        button->setFocusPolicy(Qt::NoFocus);
}

void SlicingSettingsDialog::setPlaneNormal(const QVector3D &normal)
{
    const QVector3D unit = normal.normalized();
    ui->sliceNormX->setValue(hundredths(unit.x()));
    ui->sliceNormY->setValue(hundredths(unit.y()));
    ui->sliceNormZ->setValue(hundredths(unit.z()));
    update();
}

float SlicingSettingsDialog::getNormX() const { return float(ui->sliceNormX->value()); }
float SlicingSettingsDialog::getNormY() const { return float(ui->sliceNormY->value()); }
float SlicingSettingsDialog::getNormZ() const { return float(ui->sliceNormZ->value()); }
float SlicingSettingsDialog::slicingStride() const { return float(ui->slicingStride->value()); }
float SlicingSettingsDialog::ditherCoefficient() const { return float(ui->ditherCoefficient->value()); }
float SlicingSettingsDialog::mergeCoefficient() const { return float(ui->mergeCoefficient->value()); }
float SlicingSettingsDialog::uniformScaleCoefficient() const { return float(ui->uniformScaleFactor->value()); }

void SlicingSettingsDialog::on_settingConfirmed_accepted()
{
    // Typed text first: a refused one has been named in a box of its own.
    if (!NumberField::commitPending(this) || !NumberField::checkHeld(fields()))
        return;
    // Normalising a zero vector gives zero again: no plane to slice along.
    const QVector3D normal = QVector3D(getNormX(), getNormY(), getNormZ()).normalized();
    if (normal.isNull()) {
        ModelPrompt::box(this, QMessageBox::Warning, tr("提示"),
                         tr("%1、%2、%3 不能全为 0：切片平面需要一个方向。")
                             .arg(captionOf(ui->label_8), captionOf(ui->label_9), captionOf(ui->label_10)));
        ui->sliceNormX->setFocus();
        ui->sliceNormX->selectAll();
        return;
    }

    SlicingSetting setting;
    setting.planeNormal = normal;
    setting.slicingStride = slicingStride();
    setting.ditherCoefficient = ditherCoefficient();
    setting.mergeCoefficient = mergeCoefficient();
    setting.uniformScaleFactor = uniformScaleCoefficient();
    setting.untexturedDensity = 3238.67f;
    setting.untexturedThickenLayers = 1;
    setting.texturedDensity = 4488.21f;
    setting.texturedSparsity = 738.458f;
    setting.densityThreshold = 19.45f;
    emit slicingSettingsConfirmed(setting);
    accept();
}

void SlicingSettingsDialog::on_settingConfirmed_rejected()
{
    close();
}
