#include "dialogs/SlicingSettingsDialog.h"

#include "ui_SlicingSettingsDialog.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>
#include <limits>

namespace {
const QString ErrorStyle = QStringLiteral("QLineEdit { border: 2px solid red; background-color: #FFF0F0; }");

float fieldValue(const QLineEdit *field)
{
    return field->text().toFloat();
}

// An overlong digit string reads as infinity; no range takes it.
bool within(float value, float low, float high)
{
    return std::isfinite(value) && value >= low && value <= high;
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
    delete m_signedValidator;
    delete m_unsignedValidator;
    delete ui;
}

void SlicingSettingsDialog::iniUI()
{
    m_signedValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?\\d*\\.?\\d+$")), this);
    m_unsignedValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[+]?([0-9]*\\.?[0-9]+|[0-9]+\\.?[0-9]*)$")), this);
    for (QLineEdit *field : {ui->sliceNormX, ui->sliceNormY, ui->sliceNormZ})
        field->setValidator(m_signedValidator);
    for (QLineEdit *field : {ui->slicingStride, ui->ditherCoefficient, ui->mergeCoefficient, ui->uniformScaleFactor})
        field->setValidator(m_unsignedValidator);
    ui->slicingStride->setText(QStringLiteral("0.001"));
    ui->ditherCoefficient->setText(QStringLiteral("0.01"));
    ui->mergeCoefficient->setText(QStringLiteral("0.001"));
    ui->uniformScaleFactor->setText(QStringLiteral("1.0"));
}

void SlicingSettingsDialog::setPlaneNormal(const QVector3D &normal)
{
    const QVector3D unit = normal.normalized();
    ui->sliceNormX->setText(QString::number(unit.x(), 'f', 2));
    ui->sliceNormY->setText(QString::number(unit.y(), 'f', 2));
    ui->sliceNormZ->setText(QString::number(unit.z(), 'f', 2));
    update();
}

float SlicingSettingsDialog::getNormX() const { return fieldValue(ui->sliceNormX); }
float SlicingSettingsDialog::getNormY() const { return fieldValue(ui->sliceNormY); }
float SlicingSettingsDialog::getNormZ() const { return fieldValue(ui->sliceNormZ); }
float SlicingSettingsDialog::slicingStride() const { return fieldValue(ui->slicingStride); }
float SlicingSettingsDialog::ditherCoefficient() const { return fieldValue(ui->ditherCoefficient); }
float SlicingSettingsDialog::mergeCoefficient() const { return fieldValue(ui->mergeCoefficient); }
float SlicingSettingsDialog::uniformScaleCoefficient() const { return fieldValue(ui->uniformScaleFactor); }

void SlicingSettingsDialog::on_settingConfirmed_accepted()
{
    const QVector3D normal = QVector3D(getNormX(), getNormY(), getNormZ()).normalized();
    const float stride = slicingStride();
    const float dither = ditherCoefficient();
    const float merge = mergeCoefficient();
    const float scale = uniformScaleCoefficient();

    const struct {
        QLineEdit *field;
        bool good;
    } checks[] = {
        {ui->slicingStride, within(stride, 1e-4f, 0.1f)},
        {ui->ditherCoefficient, within(dither, 1e-4f, 5.0f)},
        {ui->mergeCoefficient, within(merge, 1e-6f, 0.01f)},
        {ui->uniformScaleFactor, within(scale, 0.0f, std::numeric_limits<float>::max())},
    };
    bool allGood = true;
    for (const auto &check : checks) {
        check.field->setStyleSheet(QString());
        if (check.good)
            continue;
        check.field->setStyleSheet(ErrorStyle);
        if (allGood)
            check.field->setFocus();
        allGood = false;
    }
    if (!allGood)
        return;

    SlicingSetting setting;
    setting.planeNormal = normal;
    setting.slicingStride = stride;
    setting.ditherCoefficient = dither;
    setting.mergeCoefficient = merge;
    setting.uniformScaleFactor = scale;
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
