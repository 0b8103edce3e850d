/*
 * Runs the engraving page: it embeds the 3D view, loads a model into it and turns the operator's
 * sizes, scale, offsets and crystal dimensions into calls on that view. The fields hold the wanted
 * values and the view holds the geometry, so scaling pushes a value to m_domain and reads the
 * resulting size back into the boxes. The constructor builds view, tool bar and defaults in a
 * fixed order, since later steps call into earlier ones. A successful load resets the settings and
 * sets m_modelLoaded, which from then on decides whether the floating bar is placed and shown.
 */
#include "stl3D/stl3DModelWidget.h"

#include "Device/ComNetwork.h"
#include "NumberField.h"
#include "Device/ConfigSettings.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"
#include "stl3D/DensityBoxSettings.h"
#include "stl3D/DomainTurn.h"
#include "stl3D/EngraveDefaults.h"
#include "stl3D/EngraveFieldRules.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/LaserSourceList.h"
#include "stl3D/ModelExtentRules.h"
#include "stl3D/ModelScaleRules.h"
#include "stl3D/PageWindow.h"
#include "stl3D/PageWindowFlags.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/Stl3DModelForm.h"
#include "stl3D/TruncateToInt.h"
#include "window/Domain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace {
// A double click this close to the page's top toggles maximised, like a
// title bar.
constexpr int TitleBandHeight = 51;

// The tool bar sits over the view's top centre.
constexpr int BarOffsetFromCentre = 200;
constexpr int BarOffsetFromTop = 40;

// The settings key of the folder the last model came from.
const char *const ModelWidgetSystemGroup = "System";
const char *const ModelFolderKey = "Engraving3D";

// Taking QWidget pointers lets one braced list mix labels, boxes and buttons; each converts to the
// base type as the list is built.
void hideAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}
} // namespace

stl3DModelWidget::stl3DModelWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Stl3DModelForm>())
{
    ui->setupUi(this);
    initValueFields();

    // Looked up before the init calls below, because initLaserSource reads m_laserLib at once. The
    // library may be absent, so its uses on this page test for null.
    m_laserLib = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_comNetwork = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));

    setWindowFlags(pageWindowFlags());
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("3D内雕"));
    PageWindow::manage(this);
    ui->scrollArea->setAutoFillBackground(false);

    initLaserSource();
    hideUnofferedControls();
    // The view comes before the bar, which is handed m_domain, and both come before
    // resetEngraveControls, which hides the bar and sends a translation to the view. Moving the
    // reset up would use null pointers.
    init3DView();
    initQuick3DOperationBar();
    // The density ranges go first: a default written into the form's
    // 0 to 99.99 range would be held at its end.
    initDensityToolTips();
    resetEngraveControls();
    // Coupled only after the defaults are in, so the first reset fills sliders and fields without
    // one side driving the other.
    initLaserParamControls();
    m_progressDialog = new LaserProgressDialog(this);
    m_fileLabelText = ui->label->text();
    initRuns();

    // The page filters its own events: eventFilter sees the double clicks on the title band here,
    // while the view's moves and resizes come through the filter set in initQuick3DOperationBar.
    installEventFilter(this);
    ui->scrollAreaWidgetContents->adjustSize();
    ui->scrollArea->setMinimumWidth(ui->scrollAreaWidgetContents->sizeHint().width() + 20);

    // The relief-order panel lives on the second page; its entry button
    // stays hidden, so the operator never reaches it.
    auto *orderPanel = new ReliefOrderPanel(this);
    setOrderPanel(orderPanel);
    connect(orderPanel, &ReliefOrderPanel::engravingPageRequested, this, &stl3DModelWidget::showEngravingPage);

    qDebug() << "3D库对象构造函数创建成功";
}

stl3DModelWidget::~stl3DModelWidget()
{
    // In no scene: nothing else deletes them.
    qDeleteAll(m_runItems);
}

// Safe to call again after a device change: the box is emptied and refilled each time. The former
// choice is not restored, since adding to an empty combo box selects its first entry.
void stl3DModelWidget::initLaserSource()
{
    styleComboBoxPopups(this);
    const QList<int> types = m_laserLib ? m_laserLib->getLaserSources() : QList<int>();
    QComboBox *box = ui->comboBox_LayserSource;
    // clear and addItem change the current index; the blocker keeps listeners from seeing these
    // passing selections as choices by the operator.
    const QSignalBlocker blocker(box);
    box->clear();
    if (types.isEmpty())
        qDebug() << "当前光源为空";
    for (const LaserSourceEntry &entry : LaserSourceList::entries(types))
        box->addItem(entry.text, entry.data);
}

void stl3DModelWidget::setOrderPanel(QWidget *panel)
{
    ui->orderPanelLayout->addWidget(panel);
}

// Hidden controls still exist and still hold values. The rotation boxes, for example, are read by
// the spin slots and set to 0 by resetEngraveControls, so they must stay in the form.
void stl3DModelWidget::hideUnofferedControls()
{
    hideAll({ui->focusBtn, ui->label_18, ui->doubleSpinBox_spinX, ui->doubleSpinBox_spinY, ui->doubleSpinBox_spinZ,
             ui->label_3, ui->doubleSpinBox_axisDepth, ui->label_4, ui->doubleSpinBox_correctDepth, ui->label_13,
             ui->label_14, ui->label_15, ui->label_16, ui->label_17, ui->doubleSpinBox_XYSpacing,
             ui->doubleSpinBox_XYMaxSpacing, ui->doubleSpinBox_ZSpacing, ui->spinBox_plieNumber,
             ui->spinBox_markNumber, ui->label_10, ui->doubleSpinBox_stride, ui->label_24,
             ui->doubleSpinBox_ditherCoefficient, ui->label_44, ui->ImgToRefileBtn});
}

void stl3DModelWidget::init3DView()
{
    m_domain = new Domain(this);
    // A model no scale the scale field takes can make markable never
    // replaces the one shown.
    m_domain->setModelCheck([this](const QVector3D &unitSize) {
        // The rule's lower end is read when a model is checked, not when this handler is set, so a
        // later rule on the scale field counts. Without the laser library the field width is
        // passed as 0.
        return ModelExtentRules::refusal(unitSize, ui->doubleSpinBox_ScaleModel->rule().low,
                                         m_laserLib ? m_laserLib->galvoFieldWidth() : 0.0);
    });
    // A main window of its own, embedded as a plain child.
    m_domain->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    m_domain->menuBar()->hide();
    m_domain->statusBar()->hide();
    // With the Ignored policy the view's own size hint has no say: it takes whatever space the
    // page leaves and never forces the page wider or taller.
    m_domain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->viewLayout->setContentsMargins(0, 0, 0, 0);
    ui->viewLayout->setSpacing(0);
    // The view with a line under it; the form's view layout runs across.
    auto *viewColumn = new QVBoxLayout;
    viewColumn->setContentsMargins(0, 0, 0, 0);
    viewColumn->setSpacing(0);
    viewColumn->addWidget(m_domain, 1);
    ui->viewLayout->addLayout(viewColumn, 1);
    // Changing window flags hides a widget in Qt, so the view is shown explicitly once it sits in
    // the layout.
    m_domain->show();

    // The view decides the slicing direction: the page says which one a
    // mark will use, so a look around never changes a job unnoticed.
    m_orientationLabel = new QLabel(this);
    m_orientationLabel->setObjectName(QStringLiteral("label_markOrientation"));
    m_orientationLabel->setContentsMargins(8, 4, 8, 4);
    // One line of fixed height: a text that changed the view's size would
    // change the picture it describes.
    QFont bold = m_orientationLabel->font();
    bold.setBold(true);
    // Measured in bold because the hand-turned warning is bold and taller text must still fit. The
    // 8 is the label's margins, 4 above and 4 below.
    m_orientationLabel->setFixedHeight(QFontMetrics(bold).height() + 8);
    m_orientationLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    viewColumn->addWidget(m_orientationLabel, 0);
    // The page owns the view: the handler never outlives it.
    m_domain->onViewTurnedByHand([this] {
        // Only the first drag after a preset or a load changes the text; the flag spares the label
        // a rewrite for each further movement.
        if (!m_viewTurnedByHand) {
            m_viewTurnedByHand = true;
            showMarkOrientation();
        }
    });
    showMarkOrientation();
}

// Writes the line under the view from two inputs: the bar's preset number and m_viewTurnedByHand.
// The flag wins, because after a drag the preset no longer describes the view. Whoever changes
// either input has to call this again.
void stl3DModelWidget::showMarkOrientation()
{
    QString view;
    // init3DView calls this before the tool bar exists; 5 then falls to the default branch and
    // reads as the top view, as does any number not listed.
    switch (m_operationBar ? m_operationBar->getViewDirection() : 5) {
    case 1: view = tr("后视图"); break;
    case 2: view = tr("前视图"); break;
    case 3: view = tr("左视图"); break;
    case 4: view = tr("右视图"); break;
    case 6: view = tr("底视图"); break;
    default: view = tr("上视图"); break;
    }
    if (m_viewTurnedByHand) {
        m_orientationLabel->setText(
            tr("标刻方向：%1").arg(tr("按拖动后的视角倾斜切片，点击视图按钮恢复正视")));
        m_orientationLabel->setStyleSheet(QStringLiteral("QLabel { color: #b35c00; font-weight: bold; }"));
    } else {
        m_orientationLabel->setText(tr("标刻方向：%1").arg(view));
        // An empty style sheet takes off the orange bold look that an earlier drag left on the
        // label.
        m_orientationLabel->setStyleSheet(QString());
    }
}

QString stl3DModelWidget::markOrientationText() const
{
    return m_orientationLabel->text();
}

void stl3DModelWidget::initQuick3DOperationBar()
{
    // A child over the view rather than a window of its own: a window
    // manager stacks windows as it likes, and mapped the bar under the page.
    m_operationBar = new Quick3DOperationBar(this);
    // The bar gets its view before its signals are connected, so a request it sends finds m_domain
    // in place on both sides.
    m_operationBar->setDomain(m_domain);
    // The bar follows the view as the page's layout moves and sizes it.
    m_domain->installEventFilter(this);
    connect(m_operationBar, &Quick3DOperationBar::sendChangeView, this, &stl3DModelWidget::onViewChanged);
    connect(m_operationBar, &Quick3DOperationBar::sendmoveView, this, &stl3DModelWidget::modelmove);
    connect(m_operationBar, &Quick3DOperationBar::sendrotateView, this, &stl3DModelWidget::modelrotate);
}

// Puts the page back to its defaults, once from the constructor and again after each successful
// load. It also sets the model and crystal sizes to 0, so the file handler must fill in the new
// model's sizes after this call, not before.
void stl3DModelWidget::resetEngraveControls()
{
    m_operationBar->hide();
    m_operationBar->setMovePanelVisible(false);

    ui->lineEdit_ZaxisHeight->setValue(EngraveDefaults::zAxisStep);
    hideAll({ui->checkBox_textureImage, ui->lineEdit_textureImage});

    for (QDoubleSpinBox *box : {ui->doubleSpinBox_spinX, ui->doubleSpinBox_spinY, ui->doubleSpinBox_spinZ}) {
        // Blocked so that three separate resets do not each send a half-reset rotation to the view
        // through the spin slots.
        const QSignalBlocker blocker(box);
        box->setValue(0);
    }
    // The view's translation follows the fields back to 0.
    for (int axis = 0; axis < 3; ++axis)
        translationBox(axis)->setValue(0);
    // Sent once, after all three fields are 0, so the view gets a single consistent translation.
    // This also resets the bar's move offset.
    applyTranslation();

    ui->doubleSpinBox_ScaleModel->setValue(EngraveDefaults::scale);
    for (int axis = 0; axis < 3; ++axis)
        sizeBox(axis)->setValue(0);
    for (QDoubleSpinBox *box : {ui->doubleSpinBox_XYSpacing, ui->doubleSpinBox_XYMaxSpacing, ui->doubleSpinBox_ZSpacing})
        box->setValue(0);
    ui->spinBox_plieNumber->setValue(0);
    ui->spinBox_markNumber->setValue(0);
    ui->doubleSpinBox_refractiveIndex->setValue(EngraveDefaults::refractiveIndex);

    // The casts give the braced list one element type; a range-for cannot deduce it from a mix of
    // label and spin box pointers.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->doubleSpinBox_stride),
                       static_cast<QWidget *>(ui->label_24),
                       static_cast<QWidget *>(ui->doubleSpinBox_ditherCoefficient),
                       static_cast<QWidget *>(ui->label_25),
                       static_cast<QWidget *>(ui->doubleSpinBox_mergeCoefficient)}) {
        QSizePolicy policy = w->sizePolicy();
        // Hidden widgets give up their place in the layout, so the column closes up instead of
        // showing gaps.
        policy.setRetainSizeWhenHidden(false);
        w->setSizePolicy(policy);
        w->hide();
    }

    ui->checkBox_textureImage->setEnabled(false);
    ui->checkBox_ReturnOldPos->setEnabled(false);
    ui->checkBox_hideCrystal->setChecked(false);
    for (QDoubleSpinBox *box :
         {ui->doubleSpinBox_CrystalXSize, ui->doubleSpinBox_CrystalYSize, ui->doubleSpinBox_CrystalZSize})
        box->setValue(0);
    ui->doubleSpinBox_axisDepth->setValue(0);
    ui->doubleSpinBox_correctDepth->setValue(0);

    // Field and slider both: a slider already at its default would leave
    // a typed fraction in the field.
    const QList<QPair<QSlider *, NumberField *>> laser = {{ui->frequency_Slider, ui->lineEdit_frequency},
                                                           {ui->power_Slider, ui->lineEdit_power},
                                                           {ui->dotDelay_Slider, ui->lineEdit_dotDelay}};
    // Same order as the pairs above: the loop joins the two lists by index, so a new parameter
    // must go into both at the same position.
    const int defaults[] = {LaserParamRanges::frequency.defaultValue, LaserParamRanges::power.defaultValue,
                            LaserParamRanges::dotDelay.defaultValue};
    for (int i = 0; i < laser.size(); ++i) {
        // The slider goes first. Once the two are coupled, its valueChanged writes the field, and
        // the next line then settles the field whether or not the slider moved.
        laser.at(i).first->setValue(defaults[i]);
        laser.at(i).second->setValue(defaults[i]);
    }

    hideAll({ui->label_26, ui->doubleSpinBox_stlDensity, ui->label_27, ui->spinBox_stlLayer, ui->label_28,
             ui->doubleSpinBox_objDensity, ui->label_29, ui->doubleSpinBox_objSparse});
    ui->doubleSpinBox_stlDensity->setValue(EngraveDefaults::stlDensity);
    ui->spinBox_stlLayer->setValue(EngraveDefaults::stlLayer);
    ui->doubleSpinBox_objDensity->setValue(EngraveDefaults::objDensity);
    ui->doubleSpinBox_objSparse->setValue(EngraveDefaults::objSparse);
}

void stl3DModelWidget::initLaserParamControls()
{
    ui->lineEdit_frequency->setPlaceholderText(QStringLiteral("KHz"));
    ui->lineEdit_power->setPlaceholderText(QStringLiteral("%"));
    ui->lineEdit_dotDelay->setPlaceholderText(QStringLiteral("us"));
    coupleSliderAndField(ui->frequency_Slider, ui->lineEdit_frequency);
    coupleSliderAndField(ui->power_Slider, ui->lineEdit_power);
    coupleSliderAndField(ui->dotDelay_Slider, ui->lineEdit_dotDelay);
}

// Links the pair in both directions without a loop. Each connection uses the receiving widget as
// its context, so Qt drops it when that widget is destroyed.
void stl3DModelWidget::coupleSliderAndField(QSlider *slider, NumberField *field)
{
    connect(slider, &QSlider::valueChanged, field, [field](int value) { field->setValue(value); });
    // An accepted value moves the slider to its whole part; the field keeps
    // the value, which is the one marked.
    connect(field, &NumberField::valueCommitted, slider, [slider](double value) {
        // Without the blocker the slider would answer with its whole number: 12.7 typed moves the
        // slider to 12, whose valueChanged would write 12 back over the 12.7.
        const QSignalBlocker keepValue(slider);
        slider->setValue(truncateToInt(value));
    });
}

// Connected before the view exists. The handlers reach m_domain only when a value is committed, by
// which time init3DView has run.
void stl3DModelWidget::initValueFields()
{
    connect(ui->doubleSpinBox_ScaleModel, &NumberField::valueCommitted, this, [this] { applyScale(); });
    for (int axis = 0; axis < 3; ++axis) {
        connect(sizeBox(axis), &NumberField::valueCommitted, this, [this, axis] { resizeFromAxis(axis); });
        connect(translationBox(axis), &NumberField::valueCommitted, this, [this] { applyTranslation(); });
    }
}

void stl3DModelWidget::initDensityToolTips()
{
    const QList<QPair<QDoubleSpinBox *, DensityBoxSettings>> boxes = {
        {ui->doubleSpinBox_stlDensity, DensityBoxSettings::stlDensity()},
        {ui->doubleSpinBox_objDensity, DensityBoxSettings::objDensity()},
        {ui->doubleSpinBox_objSparse, DensityBoxSettings::objSparse()},
    };
    for (const auto &[box, settings] : boxes) {
        // Decimals come before the range because a spin box rounds its limits to the decimals it
        // has: at 2 decimals a minimum of 0.005 could not be kept. The value comes last, since the
        // range in force would clamp it.
        box->setDecimals(settings.decimals);
        box->setRange(settings.minimum, settings.maximum);
        box->setSingleStep(settings.singleStep);
        box->setToolTip(settings.toolTip);
        if (settings.setsValue)
            box->setValue(settings.value);
    }
}

// --- Model --------------------------------------------------------------------------

void stl3DModelWidget::on_openReliefFileBtn_clicked()
{
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    QString folder = settings ? settings->value(QLatin1String(ModelWidgetSystemGroup), QLatin1String(ModelFolderKey)).toString()
                              : QString();
    // A remembered folder may have been deleted or sit on a drive that is gone; the dialog then
    // starts in the application's data folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString path = Prompt::openFileName(this, tr("打开3D文件"), folder,
                                              tr("3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    // The view has told the operator why; the page keeps the model it had.
    if (!openModel(path))
        return;

    ui->lineEdit_ReliefFile->setText(path);
    // The folder is remembered only after the model has loaded, so a cancelled dialog or a refused
    // file leaves the stored one alone.
    if (settings) {
        settings->setValue(QLatin1String(ModelWidgetSystemGroup), QLatin1String(ModelFolderKey),
                           QFileInfo(path).absolutePath());
        settings->sync();
    }

    // Runs after openModel, so a failed file costs the operator no settings, and before the sizes
    // below are written, because it sets them to 0.
    resetEngraveControls();
    m_modelLoaded = true;

    m_operationBar->restartButtonStyle();
    m_operationBar->resetViewState();
    m_operationBar->setMovePanelVisible(false);
    m_operationBar->resetModelOffset();
    placeOperationBar();

    // The size at scale 1 is the base for the side limits, the size boxes and the first crystal,
    // which starts out exactly as large as the model.
    const QVector3D size = m_domain->getModelSize(1.0f);
    // Each side takes the lengths the scale's range gives it.
    for (int axis = 0; axis < 3; ++axis)
        sizeBox(axis)->setRule(EngraveFieldRules::side(EngraveFieldRules::axisCaption(ui->label_21->text(), axis),
                                                       double(size[axis])));
    showModelSize(size);
    {
        // Unblocked, each box would send a half-filled crystal: for a 40 x 20 x 10 model, the X
        // box alone would send 40 x 0 x 0 after the reset. The single setCrystalSize call below
        // sends all three, unrounded by the boxes.
        const QSignalBlocker x(ui->doubleSpinBox_CrystalXSize);
        const QSignalBlocker y(ui->doubleSpinBox_CrystalYSize);
        const QSignalBlocker z(ui->doubleSpinBox_CrystalZSize);
        ui->doubleSpinBox_ScaleModel->setValue(1.0);
        ui->doubleSpinBox_CrystalXSize->setValue(size.x());
        ui->doubleSpinBox_CrystalYSize->setValue(size.y());
        ui->doubleSpinBox_CrystalZSize->setValue(size.z());
    }
    m_domain->setCrystalSize(size.x(), size.y(), size.z());

    m_operationBar->show();
    m_operationBar->raise();
    // The buttons are reset before the label is written, because showMarkOrientation asks the bar
    // for its current direction.
    m_operationBar->resetViewButtons();
    m_viewTurnedByHand = false;
    showMarkOrientation();
    raise();
    activateWindow();
}

bool stl3DModelWidget::openModel(const QString &path)
{
    // A loaded file replaces the view's widget; a failed one leaves it.
    const QPointer<QWidget> before = m_domain->centralWidget();
    m_domain->open3DFile(path);
    QWidget *after = m_domain->centralWidget();
    // True needs a widget after the call that was not there before: a first load goes from null to
    // a widget, while a failed first load stays null and gives false.
    return after && (before.isNull() || before.data() != after);
}

void stl3DModelWidget::showModelSize(const QVector3D &size)
{
    for (int axis = 0; axis < 3; ++axis)
        sizeBox(axis)->setValue(size[axis]);
}

// The view does the scaling, and the boxes are filled from what it reports rather than from their
// old contents, so repeated scaling adds up no rounding errors.
void stl3DModelWidget::applyScale()
{
    const float scale = float(ui->doubleSpinBox_ScaleModel->value());
    m_domain->uniformScale(scale);
    const QVector3D size = m_domain->getModelSize(scale);
    qDebug() << "缩放后X:" << size.x() << "缩放后y:" << size.y() << "缩放后z:" << size.z();
    showModelSize(size);
}

// One typed side sets the scale for the whole model, since scaling is uniform. On a 40 x 20 x 10
// model, 60 for X calls for a scale of 1.5, and applyScale then rewrites all three boxes.
void stl3DModelWidget::resizeFromAxis(int axis)
{
    static const char *const labels[] = {"修改模型长：", "修改模型宽：", "修改模型高："};
    NumberField *edited = sizeBox(axis);
    const double wanted = edited->value();
    // Taken at scale 1, not at the current scale: the scale field holds an absolute factor, so a
    // size compared with the scaled model would give a relative one.
    const QVector3D unit = m_domain->getModelSize(1.0f);
    qDebug() << labels[axis] << wanted;
    qDebug() << "原始尺寸X" << unit.x() << "原始尺寸Y" << unit.y() << "原始尺寸Z" << unit.z();
    const std::optional<double> scale = ModelScaleRules::scaleForSize(wanted, unit[axis]);
    if (scale) {
        ui->doubleSpinBox_ScaleModel->setValue(*scale);
        applyScale();
    } else {
        // A flat axis has no scale for a size: the boxes show the model as it is.
        showModelSize(m_domain->getModelSize(float(ui->doubleSpinBox_ScaleModel->value())));
    }
    edited->clearFocus();
}

void stl3DModelWidget::onViewChanged()
{
    // A preset puts the view, and the slicing, straight again.
    m_viewTurnedByHand = false;
    showMarkOrientation();
    showModelSize(m_domain->getModelSize(float(ui->doubleSpinBox_ScaleModel->value())));
    qDebug() << "视角变换，更新模型尺寸";
}

// --- Position and orientation ---------------------------------------------------------

void stl3DModelWidget::on_doubleSpinBox_spinX_valueChanged(double value)
{
    m_domain->rotateXYZ(float(value), float(ui->doubleSpinBox_spinY->value()),
                        float(ui->doubleSpinBox_spinZ->value()));
}

void stl3DModelWidget::on_doubleSpinBox_spinY_valueChanged(double value)
{
    m_domain->rotateXYZ(float(ui->doubleSpinBox_spinX->value()), float(value),
                        float(ui->doubleSpinBox_spinZ->value()));
}

void stl3DModelWidget::on_doubleSpinBox_spinZ_valueChanged(double value)
{
    m_domain->rotateXYZ(float(ui->doubleSpinBox_spinX->value()), float(ui->doubleSpinBox_spinY->value()),
                        float(value));
}

// Sends the fields alone and resets the bar's offset, so a committed value is the model's exact
// position and earlier moves by the bar no longer count.
void stl3DModelWidget::applyTranslation()
{
    m_domain->translateXYZ(float(translationBox(0)->value()), float(translationBox(1)->value()),
                           float(translationBox(2)->value()));
    m_operationBar->resetModelOffset();
}

void stl3DModelWidget::modelmove(double offsetX, double offsetZ, double offsetY)
{
    // Named after the declaration; the values are X, Y, Z.
    const double x = offsetX;
    const double y = offsetZ;
    const double z = offsetY;
    // The bar sends running totals, so each is added to the field and the fields stay unchanged.
    // With 5 in the X field, totals of 1 and then 2 put the model at 6 and then 7; writing the sum
    // back would count the first move twice.
    m_domain->translateXYZ(float(ui->doubleSpinBox_skewX->value() + x), float(ui->doubleSpinBox_skewY->value() + y),
                           float(ui->doubleSpinBox_skewZ->value() + z));
}

// The turn goes straight to the view; the spin boxes are not updated and do not show it.
void stl3DModelWidget::modelrotate(int direction, int angle)
{
    turnDomain(*m_domain, direction, angle);
}

// As with rotation, the view needs the full crystal each time: the argument supplies the changed
// side and the boxes supply the other two.
void stl3DModelWidget::on_doubleSpinBox_CrystalXSize_valueChanged(double value)
{
    m_domain->setCrystalSize(float(value), float(ui->doubleSpinBox_CrystalYSize->value()),
                             float(ui->doubleSpinBox_CrystalZSize->value()));
}

void stl3DModelWidget::on_doubleSpinBox_CrystalYSize_valueChanged(double value)
{
    m_domain->setCrystalSize(float(ui->doubleSpinBox_CrystalXSize->value()), float(value),
                             float(ui->doubleSpinBox_CrystalZSize->value()));
}

void stl3DModelWidget::on_doubleSpinBox_CrystalZSize_valueChanged(double value)
{
    m_domain->setCrystalSize(float(ui->doubleSpinBox_CrystalXSize->value()),
                             float(ui->doubleSpinBox_CrystalYSize->value()), float(value));
}

void stl3DModelWidget::on_checkBox_hideCrystal_stateChanged(int state)
{
    // A checked box hides the crystal, so visibility is the reverse of the check mark.
    m_domain->setCrystalVisibility(state == Qt::Unchecked);
}

// --- Pages and window -----------------------------------------------------------------

void stl3DModelWidget::on_ImgToRefileBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
}

void stl3DModelWidget::showEngravingPage()
{
    ui->stackedWidget->setCurrentIndex(0);
}

// The axis must be 0, 1 or 2 for X, Y and Z, the same order in which QVector3D is indexed, so
// sizeBox(axis) and size[axis] belong together. The index is not checked.
NumberField *stl3DModelWidget::sizeBox(int axis) const
{
    NumberField *const boxes[] = {ui->doubleSpinBox_ModelXSize, ui->doubleSpinBox_ModelYSize,
                                     ui->doubleSpinBox_ModelZSize};
    return boxes[axis];
}

NumberField *stl3DModelWidget::translationBox(int axis) const
{
    NumberField *const boxes[] = {ui->doubleSpinBox_skewX, ui->doubleSpinBox_skewY, ui->doubleSpinBox_skewZ};
    return boxes[axis];
}

void stl3DModelWidget::placeOperationBar()
{
    // The bar is a child of the page, not of the view, so the view's corner is first mapped to
    // page coordinates. A view at (10, 60) that is 1000 wide puts the bar at x = 10 + 500 - 200 =
    // 310 and y = 60 + 40 = 100.
    const QPoint viewTopLeft = m_domain->mapTo(this, QPoint(0, 0));
    m_operationBar->move(viewTopLeft.x() + m_domain->width() / 2 - BarOffsetFromCentre,
                         viewTopLeft.y() + BarOffsetFromTop);
    m_operationBar->raise();
}

void stl3DModelWidget::toggleMaximize()
{
    if (isMaximized()) {
        qDebug() << "正常显示";
        showNormal();
    } else {
        qDebug() << "最大化显示";
        showMaximized();
    }
}

bool stl3DModelWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Before a model is loaded the bar is hidden and needs no placing; showEvent or the file
    // handler positions it later.
    if (watched == m_domain && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (m_modelLoaded && m_operationBar)
            placeOperationBar();
    } else if (watched == this) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the page, whose top is 0, so a left double click at y =
            // 50 toggles and one at y = 51 does not.
            if (mouse->button() == Qt::LeftButton && mouse->position().y() < TitleBandHeight)
                toggleMaximize();
        }
    }
    // Nothing is consumed here: the view and the page still handle these events themselves.
    return QWidget::eventFilter(watched, event);
}

void stl3DModelWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // hideEvent and closeEvent both hide the bar, so its own visibility says nothing at this point
    // and m_modelLoaded decides. It is placed before it is shown, so it does not appear at an old
    // position first.
    if (m_modelLoaded) {
        placeOperationBar();
        m_operationBar->show();
        m_operationBar->setMovePanelVisible(true);
    } else {
        m_operationBar->hide();
        m_operationBar->setMovePanelVisible(false);
    }
}

// The bar leaves with the page and comes back with it as the page's own
// state says (showEvent), the panel only if the operator had it open.
void stl3DModelWidget::hideEvent(QHideEvent *event)
{
    m_operationBar->hide();
    m_operationBar->setMovePanelVisible(false);
    QWidget::hideEvent(event);
}

void stl3DModelWidget::closeEvent(QCloseEvent *event)
{
    m_operationBar->hide();
    m_operationBar->setMovePanelVisible(false);
    QWidget::closeEvent(event);
}

void stl3DModelWidget::resizeEvent(QResizeEvent *event)
{
    qDebug() << "Window resized from" << event->oldSize() << "to" << event->size();
    QWidget::resizeEvent(event);
    // The view changed with the page: the bar stays over its top centre.
    if (m_modelLoaded) {
        // No null test is needed: m_modelLoaded turns true only in the file handler, long after
        // the constructor has made the bar.
        placeOperationBar();
        m_operationBar->updateMovePanelPosition();
    }
}
