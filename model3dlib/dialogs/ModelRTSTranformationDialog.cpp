/*
 * Turns edits of nine spin boxes into increments against stored previous values. The three boxes
 * of a group share one handler, which reads them all, stores their values and emits the change. A
 * run with nothing changed still emits, with deltas of 0 or ratios of 1, so receivers must take
 * these as no change. Scale reports are followed by a request for the model's size, and setSize()
 * fills the size fields. The boxes are filled before they are connected, so setting up reports no
 * edits.
 */
#include "dialogs/ModelRTSTranformationDialog.h"

#include "ui_ModelRTSTranformationDialog.h"

#include <QTimer>

namespace {
// The smallest scale a box keeps: a model scaled to nothing could never be
// scaled back, as every later report is a ratio against it.
constexpr double SmallestScale = 0.001;

// The change of each box since the last report, which the boxes' values
// then replace.
void takeDeltas(std::initializer_list<QDoubleSpinBox *> boxes, double previous[3], float delta[3])
{
    // The position in the list picks the slot in both arrays, so callers must pass the boxes as x,
    // y, z.
    int axis = 0;
    for (QDoubleSpinBox *box : boxes) {
        const double value = box->value();
        delta[axis] = float(value - previous[axis]);
        // Stored before the caller emits, so a box set during the signal is measured from here.
        // Going from 10 to 12.5 reports 2.5 once, and the next run reports 0.
        previous[axis] = value;
        ++axis;
    }
}
} // namespace

ModelRTSTranformationDialog::ModelRTSTranformationDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ModelRTSTranformationDialog)
{
    ui->setupUi(this);
    iniUI();
    iniConnections();
}

ModelRTSTranformationDialog::~ModelRTSTranformationDialog()
{
    delete ui;
}

void ModelRTSTranformationDialog::iniUI()
{
    // These must equal the values put into the boxes below, or the first edit would also report
    // the difference.
    for (int axis = 0; axis < 3; ++axis) {
        m_previousRotation[axis] = 0.0;
        m_previousTranslation[axis] = 0.0;
        m_previousScale[axis] = 1.0;
    }
    for (QDoubleSpinBox *box : {ui->x_rotate_dsb, ui->y_rotate_dsb, ui->z_rotate_dsb}) {
        setupRotateSpinBox(box);
        box->setValue(0.0);
    }
    for (QDoubleSpinBox *box : {ui->x_translate_dsb, ui->y_translate_dsb, ui->z_translate_dsb}) {
        setupTranslateSpinBox(box);
        box->setValue(0.0);
    }
    for (QDoubleSpinBox *box : {ui->x_scale_dsb, ui->y_scale_dsb, ui->z_scale_dsb}) {
        setupScaleSpinBox(box);
        box->setValue(1.0);
    }
    for (QLineEdit *size : {ui->x_size_le, ui->y_size_le, ui->z_size_le})
        size->setText(QStringLiteral("0"));
}

void ModelRTSTranformationDialog::iniConnections()
{
    const auto connectGroup = [this](std::initializer_list<QDoubleSpinBox *> boxes, void (ModelRTSTranformationDialog::*handler)()) {
        for (QDoubleSpinBox *box : boxes) {
            connect(box, &QDoubleSpinBox::valueChanged, this, handler);
            // Also comes when Enter is pressed or the focus leaves without a change. After a typed
            // edit, valueChanged has already reported it, so this second run reports a neutral
            // step.
            connect(box, &QDoubleSpinBox::editingFinished, this, handler);
        }
    };
    connectGroup({ui->x_rotate_dsb, ui->y_rotate_dsb, ui->z_rotate_dsb}, &ModelRTSTranformationDialog::onRotateChanged);
    connectGroup({ui->x_translate_dsb, ui->y_translate_dsb, ui->z_translate_dsb},
                 &ModelRTSTranformationDialog::onTranslateChanged);
    connectGroup({ui->x_scale_dsb, ui->y_scale_dsb, ui->z_scale_dsb}, &ModelRTSTranformationDialog::onScaleChanged);
    // The size fields are filled for the unscaled model once the owner had
    // the chance to connect.
    QTimer::singleShot(0, this, [this] { emit requestModelInfo(1.0f, 1.0f, 1.0f); });
}

void ModelRTSTranformationDialog::setupRotateSpinBox(QDoubleSpinBox *box)
{
    // With tracking off, typing 120 gives one value when it is committed, not 1 and 12 on the way.
    box->setKeyboardTracking(false);
    box->setDecimals(2);
    box->setRange(0.0, 360.0);
    box->setSingleStep(1.0);
}

void ModelRTSTranformationDialog::setupScaleSpinBox(QDoubleSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->setDecimals(3);
    // Zero can be entered, but onScaleChanged() replaces it with SmallestScale at once.
    box->setRange(0.0, 999999.0);
    box->setSingleStep(0.1);
}

void ModelRTSTranformationDialog::setupTranslateSpinBox(QDoubleSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->setDecimals(3);
    box->setRange(-999999.0, 999999.0);
    box->setSingleStep(0.1);
}

void ModelRTSTranformationDialog::setRotation(float x, float y, float z)
{
    ui->x_rotate_dsb->setValue(x);
    ui->y_rotate_dsb->setValue(y);
    ui->z_rotate_dsb->setValue(z);
    // From all zeros, setRotation(10, 0, 5) emits (10, 0, 0), then (0, 0, 5), and this call adds
    // (0, 0, 0).
    onRotateChanged();
}

void ModelRTSTranformationDialog::setScaling(float x, float y, float z)
{
    ui->x_scale_dsb->setValue(x);
    ui->y_scale_dsb->setValue(y);
    ui->z_scale_dsb->setValue(z);
    // Makes a size request go out even when no box changed.
    onScaleChanged();
}

void ModelRTSTranformationDialog::setTranslation(float x, float y, float z)
{
    // The box rounds to three decimals and clamps to its range first, so the reported delta
    // matches what it shows, not the argument.
    ui->x_translate_dsb->setValue(x);
    ui->y_translate_dsb->setValue(y);
    ui->z_translate_dsb->setValue(z);
    onTranslateChanged();
}

void ModelRTSTranformationDialog::setSize(float x, float y, float z)
{
    ui->x_size_le->setText(QString::number(x, 'f', 3));
    ui->y_size_le->setText(QString::number(y, 'f', 3));
    ui->z_size_le->setText(QString::number(z, 'f', 3));
}

void ModelRTSTranformationDialog::onRotateChanged()
{
    float delta[3];
    takeDeltas({ui->x_rotate_dsb, ui->y_rotate_dsb, ui->z_rotate_dsb}, m_previousRotation, delta);
    emit rotateChanged(delta[0], delta[1], delta[2]);
}

void ModelRTSTranformationDialog::onTranslateChanged()
{
    float delta[3];
    takeDeltas({ui->x_translate_dsb, ui->y_translate_dsb, ui->z_translate_dsb}, m_previousTranslation, delta);
    emit translateChanged(delta[0], delta[1], delta[2]);
}

void ModelRTSTranformationDialog::onScaleChanged()
{
    QDoubleSpinBox *const boxes[3] = {ui->x_scale_dsb, ui->y_scale_dsb, ui->z_scale_dsb};
    double v[3];
    double ratio[3];
    for (int axis = 0; axis < 3; ++axis) {
        v[axis] = boxes[axis]->value();
        // Ratios multiply up to the shown scale: 1 to 2 reports 2, then 2 to 3 reports 1.5, and 2
        // * 1.5 = 3.
        ratio[axis] = m_previousScale[axis] == 0.0 ? v[axis] : v[axis] / m_previousScale[axis];
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (v[axis] != 0.0)
            continue;
        // Setting the box runs this handler again, nested, which reports the
        // step to the smallest scale and stores it; this run then has nothing
        // left to report for the axis.
        boxes[axis]->setValue(SmallestScale);
        v[axis] = SmallestScale;
        // Has to be read after the nested run has stored its value. Going from 2 to 0, that run
        // reports 0.001 / 2 = 0.0005, and this ratio becomes 0.001 / 0.001 = 1.
        ratio[axis] = SmallestScale / m_previousScale[axis];
    }
    // Stored before the signals, so a change made by a receiver starts from these values.
    for (int axis = 0; axis < 3; ++axis)
        m_previousScale[axis] = v[axis];
    emit scaleChanged(float(ratio[0]), float(ratio[1]), float(ratio[2]));
    // Carries the full scales rather than ratios, and goes out after the scale step.
    emit requestModelInfo(float(v[0]), float(v[1]), float(v[2]));
}
