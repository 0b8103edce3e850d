/*
 * Runs the page on which a 3D model or a picture is opened, sized and given laser settings for a
 * relief. The number fields hold the exact values; the sliders follow them in whole steps, mostly
 * with their signals blocked so that they do not write a rounded value back. sourceLoaded and
 * isModel decide where sizes come from: the view's model, or the recorded size of the picture
 * item. Opening a source resets the controls first and sets its own scale and sides afterwards,
 * and a project's parameters are applied last. Services come from a registry and may be absent.
 */
#include "stl3D/Relief3D.h"

#include "NumberField.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PulseFreqRow.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"
#include "imported/PictureFileReader.h"
#include "stl3D/DomainTurn.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/ModelExtentRules.h"
#include "stl3D/PageWindow.h"
#include "stl3D/PageWindowFlags.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3DForm.h"
#include "stl3D/ReliefFieldRules.h"
#include "stl3D/ReliefLaserRules.h"
#include "stl3D/ReliefLayerChecks.h"
#include "stl3D/ReliefProject.h"
#include "stl3D/ReliefScaleRules.h"
#include "stl3D/ReliefSizing.h"
#include "stl3D/TruncateToInt.h"
#include "window/Domain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// The settings section holding the remembered folders and the kind of file opened last.
const QString kSystem = QStringLiteral("System");

// Whether the image decodes; suffixes such as dxf or plt are offered by the
// dialog but no image reader reads them.
// A suffix of a picture format the image reader knows: such a file is read
// as a picture, and refused with the reason when it cannot be.
bool pictureSuffix(const QString &suffix)
{
    return QImageReader::supportedImageFormats().contains(suffix.toLower().toLatin1());
}

} // namespace

// Defaults go in through resetControls() before the sliders are connected to their fields, so that
// function has to fill the fields itself and cannot count on slider signals.
Relief3D::Relief3D(QWidget *parent)
    : QWidget(parent)
    , ui(new Relief3DForm)
{
    ui->setupUi(this);
    // Looked up once and kept, unlike the pulse table and the settings, which are looked up at
    // each use. Null when nothing of that name and type is registered, so its uses check it.
    laserLib = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));

    // The page has a parent, so without a window type among its flags it would be drawn inside
    // that parent. Modality has no effect on a window already shown and is therefore set here too.
    setWindowFlags(pageWindowFlags());
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("3D浮雕"));
    PageWindow::manage(this);

    ui->scrollArea->setAutoFillBackground(false);
    ui->scrollArea->setAttribute(Qt::WA_TranslucentBackground);
    // A graphics view gets its wheel events through its viewport, so a filter on the view itself
    // would not see them.
    ui->graphicsView->viewport()->installEventFilter(this);

    domain = new Domain(this);
    // A model no scale of this page can make markable never replaces the
    // one shown.
    domain->setModelCheck([this](const QVector3D &unitSize) {
        // Without the laser library the check is given a field width of 0.0.
        return ModelExtentRules::refusal(unitSize, ReliefScaleRules::minimumScale,
                                         laserLib ? laserLib->galvoFieldWidth() : 0.0);
    });
    // Replaces the flags as a whole, which drops a window type along with them and lets the view
    // sit in the page's layout.
    domain->setWindowFlags(Qt::FramelessWindowHint);
    domain->setAttribute(Qt::WA_ShowWithoutActivating);
    // The view takes whatever room the layout has; its own size hint neither widens the page nor
    // holds it back.
    domain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->viewLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->viewLayout_2->setSpacing(0);
    // The view with a line under it; the form's view layout runs across.
    auto *viewColumn = new QVBoxLayout;
    viewColumn->setContentsMargins(0, 0, 0, 0);
    viewColumn->setSpacing(0);
    viewColumn->addWidget(domain, 1);
    ui->viewLayout_2->addLayout(viewColumn, 1);
    domain->menuBar()->hide();
    domain->statusBar()->hide();
    domain->show();
    // A model is brought to a fixed size on opening; the page says so, or
    // its own size would seem lost.
    m_fitNote = new QLabel(this);
    m_fitNote->setObjectName(QStringLiteral("label_fitNote"));
    m_fitNote->setContentsMargins(8, 4, 8, 4);
    m_fitNote->setWordWrap(true);
    // Ignored across, so a long note wraps within the page's width instead of widening the page.
    m_fitNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_fitNote->hide();
    viewColumn->addWidget(m_fitNote, 0);

    // A child over the view rather than a window of its own: a window
    // manager stacks windows as it likes, and mapped the bar under the page.
    operationBar = new Quick3DOperationBar(this);
    operationBar->setDomain(domain);
    // The bar follows the view as the page's layout moves and sizes it.
    domain->installEventFilter(this);
    initQuick3DOperationBar();
    connect(operationBar, &Quick3DOperationBar::sendmoveView, this, &Relief3D::modelmove);
    connect(operationBar, &Quick3DOperationBar::sendrotateView, this, &Relief3D::modelrotate);

    initFieldRules();
    // Has to follow initFieldRules(), so the defaults are entered with the rules in place, and the
    // making of the view and the bar, both of which it uses.
    resetControls();
    initSliderAndEditor();
    initModelSizeSliderAndEditor();
    initLaserSource();

    styleComboBoxPopups(this);
    // Goes through the line edits that exist now; one added to the page later gets no validator
    // from this.
    installValidators();
    // The page filters its own events as well: eventFilter() catches double clicks on the top
    // strip there.
    installEventFilter(this);
    ui->scrollArea->setMinimumWidth(ui->scrollAreaWidgetContents_2->sizeHint().width() + 80);

    initRun();

    // With no table registered by now there is no connection, and the pulse range changes only
    // when another call asks for it.
    if (PluseFrequencyMap *table = pulseTable())
        connect(table, &PluseFrequencyMap::sendupdatePluse, this, &Relief3D::updatePulseRange);
}

Relief3D::~Relief3D()
{
    // Generations hold only handles of the items; all of them can go.
    QSet<QGraphicsItem *> owned = std::exchange(m_retiredItems, {});
    // A set, because the relief item may be among the marked or retired items too and must be
    // deleted once.
    owned.insert(reliefItem);
    for (QGraphicsItem *item : std::as_const(markItems))
        owned.insert(item);
    // The relief item may be null when no picture was opened.
    owned.remove(nullptr);
    reliefItem = nullptr;
    markItems.clear();
    for (QGraphicsItem *item : std::as_const(owned)) {
        // An item on a scene belongs to that scene, which deletes it; deleting it here too would
        // free it twice.
        if (!item->scene())
            delete item;
    }
    delete ui;
}

// --- services of the registry -------------------------------------------

QList<int> Relief3D::laserSources() const
{
    // An empty list stands both for a missing library and for a library without sources.
    return laserLib ? laserLib->getLaserSources() : QList<int>();
}

PluseFrequencyMap *Relief3D::pulseTable() const
{
    return qobject_cast<PluseFrequencyMap *>(ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap")));
}

ConfigSettings *Relief3D::settings() const
{
    return qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
}

// Judged by the laser sources and, when something is selected, by that item's light setting; with
// no selection the rule is given no value instead of a default one.
bool Relief3D::pulseInEffect() const
{
    std::optional<int> selected;
    if (laserLib) {
        // One item speaks for the whole selection: the first in the map's key order, which is not
        // the order of picking.
        const QMap<QGraphicsItem *, s_itemPropety> items = laserLib->selectedItems();
        if (!items.isEmpty())
            selected = items.first().markParam.BLUE_LIGHT;
    }
    return ReliefLaserRules::pulseInEffect(laserSources(), selected);
}

// --- controls --------------------------------------------------------------

void Relief3D::resetControls()
{
    // Brings the page back to its defaults when it is made and whenever a source or a project is
    // loaded. The scale becomes 1.0 and the sides are cleared, so callers set their source's
    // values after this.
    operationBar->hide();
    operationBar->setMovePanelVisible(false);
    ui->lineEdit_textureImage_2->clear();
    ui->lineEdit_ZaxisHeight_2->setValue(1.0);
    ui->checkBox_textureImage_2->hide();
    ui->lineEdit_textureImage_2->hide();
    ui->checkBox_textureImage_2->setEnabled(false);
    initLaserSource();
    // Cleared before it is filled, here and for the fill modes below, since every reset passes
    // through and would otherwise add the entries again.
    ui->comboBox_layeringCount->clear();
    ui->comboBox_layeringCount->addItems({"256", "128", "64", "32"});
    ui->lineEdit_StepNumber->setValue(0);
    ui->lineEdit_LaMination_Times->setValue(1);
    ui->lineEdit_StepAngle->setValue(0);
    // No source, no size: the fields stay blank until one is opened.
    setSideRules(0, 0);
    // Cleared rather than set to 0, which would read as a size.
    ui->lineEdit_width->clearValue();
    ui->lineEdit_height->clearValue();
    ui->lineEdit_TopBottomMargins->setValue(0);
    ui->lineEdit_LeftRightMargins->setValue(0);
    ui->frequency_Slider_2->setValue(30);
    ui->power_Slider_2->setValue(60);
    ui->speed_Slider_2->setValue(1000);
    ui->DPI_Slider_2->setValue(300);
    // Shown before the slider moves: a slider already at 1 says nothing.
    ui->lineEdit_frequency_2->setValue(ui->frequency_Slider_2->value());
    // Read back from the slider instead of repeating the default: a slider clamps what it is
    // given, and with a range ending at 50 it would hold 50 and not 60.
    ui->lineEdit_power_2->setValue(ui->power_Slider_2->value());
    ui->lineEdit_speed_2->setValue(ui->speed_Slider_2->value());
    ui->lineEdit_DPI->setValue(ui->DPI_Slider_2->value());
    ui->lineEdit_ModelSize->setValue(1.0);
    // The size slider is left where it stands; openModel() and openImage() set it themselves
    // afterwards.
    applyModelScale(1.0, false);
    ui->comboBox_fill->clear();
    ui->comboBox_fill->addItem(tr("单向填充"));
}

void Relief3D::initFieldRules()
{
    // The caption is taken from the label beside the field, so a refusal names the field as the
    // operator sees it.
    const auto caption = [](const QLabel *label) { return ReliefFieldRules::captionOf(label->text()); };
    ui->lineEdit_ModelSize->setRule(ReliefFieldRules::scale(caption(ui->label)));
    ui->lineEdit_StepNumber->setRule(ReliefFieldRules::stepDepth(caption(ui->label_5), CommonApi::GlobaDevParam));
    ui->lineEdit_StepNumber->setTrimZeros(true);
    // The lift reached now, not the one of the page's opening.
    ui->lineEdit_StepNumber->setCheck([this](double step) {
        return ReliefLayerChecks::stepOffPulses(ui->lineEdit_StepNumber->rule().caption, step,
                                                CommonApi::GlobaDevParam);
    });
    ui->lineEdit_LaMination_Times->setRule(ReliefFieldRules::passes(caption(ui->label_6)));
    ui->lineEdit_StepAngle->setRule(ReliefFieldRules::stepAngle(caption(ui->label_7)));
    for (NumberField *margin : {ui->lineEdit_TopBottomMargins, ui->lineEdit_LeftRightMargins}) {
        const QLabel *label = margin == ui->lineEdit_TopBottomMargins ? ui->label_9 : ui->label_10;
        margin->setRule(ReliefFieldRules::margin(caption(label)));
        margin->setTrimZeros(true);
    }
    // The limits come from the sliders, which keeps a typed value and a dragged one within the
    // same range.
    const auto sliderRange = [](const QSlider *slider) { return std::pair<double, double>(slider->minimum(), slider->maximum()); };
    const auto [fLow, fHigh] = sliderRange(ui->frequency_Slider_2);
    ui->lineEdit_frequency_2->setRule(ReliefFieldRules::frequency(caption(ui->label_55), fLow, fHigh));
    const auto [pLow, pHigh] = sliderRange(ui->power_Slider_2);
    ui->lineEdit_power_2->setRule(ReliefFieldRules::power(caption(ui->label_53), pLow, pHigh));
    ui->lineEdit_speed_2->setRule(ReliefFieldRules::speed(caption(ui->label_54), ui->speed_Slider_2->maximum()));
    const auto [wLow, wHigh] = sliderRange(ui->pulse_Slider_2);
    // At least 1, even if the slider's range starts at 0; the connection below keeps the same
    // floor when the range changes.
    ui->lineEdit_pulse_2->setRule(ReliefFieldRules::pulse(caption(ui->label_11), std::max(1.0, wLow), wHigh));
    ui->lineEdit_DPI->setRule(ReliefFieldRules::dpi(caption(ui->label_2), ui->DPI_Slider_2->maximum()));
    for (NumberField *field : {ui->lineEdit_frequency_2, ui->lineEdit_speed_2, ui->lineEdit_width, ui->lineEdit_height})
        field->setTrimZeros(true);
    // The frequency and pulse ranges follow their sliders, which the pulse
    // table and the laser source move.
    connect(ui->frequency_Slider_2, &QSlider::rangeChanged, this, [this](int low, int high) {
        ui->lineEdit_frequency_2->setRange(low, high);
    });
    connect(ui->pulse_Slider_2, &QSlider::rangeChanged, this, [this](int low, int high) {
        ui->lineEdit_pulse_2->setRange(std::max(1, low), high);
    });
    // A pulse width the controller's table does not hold is refused rather
    // than moved to the nearest row.
    ui->lineEdit_pulse_2->setCheck([this](double width) -> QString {
        PluseFrequencyMap *table = pulseTable();
        // Without a table to compare with, or with the pulse width not in effect, this check
        // refuses nothing.
        if (!pulseInEffect() || !table || table->rows().isEmpty())
            return {};
        QStringList widths;
        for (const PulseFreqRow &row : table->rows()) {
            // Compared exactly, so a width between two rows matches neither of them.
            if (row.pulseWidth == width)
                return {};
            // A match returns at once, so when the refusal below is made the list holds every
            // row's width.
            widths << QString::number(row.pulseWidth);
        }
        return tr("%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）")
            .arg(ui->lineEdit_pulse_2->rule().caption, ui->lineEdit_pulse_2->rule().format(width),
                 widths.join(QStringLiteral(", ")));
    });
}

// Takes the sides at scale 1. The limits depend on the source and on the view it is seen from, so
// UpdateObjSize() calls this again when either changes; 0 stands for no source.
void Relief3D::setSideRules(double unitWidth, double unitHeight)
{
    ui->lineEdit_width->setRule(ReliefFieldRules::side(ReliefFieldRules::captionOf(ui->label_12->text()), unitWidth));
    ui->lineEdit_height->setRule(ReliefFieldRules::side(ReliefFieldRules::captionOf(ui->label_13->text()), unitHeight));
}

void Relief3D::initSliderAndEditor()
{
    ui->lineEdit_frequency_2->setPlaceholderText(QStringLiteral("KHz"));
    ui->lineEdit_power_2->setPlaceholderText(QStringLiteral("%"));
    ui->lineEdit_speed_2->setPlaceholderText(QStringLiteral("mm/s"));

    const auto showValue = [](NumberField *field) { return [field](int v) { field->setValue(v); }; };
    // Frequency passes through the coupling with the pulse width, which may lower it; power, speed
    // and resolution are shown as they come.
    connect(ui->frequency_Slider_2, &QSlider::valueChanged, this, [this](int v) { showCoupledFrequency(v); });
    connect(ui->power_Slider_2, &QSlider::valueChanged, this, showValue(ui->lineEdit_power_2));
    connect(ui->speed_Slider_2, &QSlider::valueChanged, this, showValue(ui->lineEdit_speed_2));
    connect(ui->DPI_Slider_2, &QSlider::valueChanged, this, showValue(ui->lineEdit_DPI));
    connect(ui->pulse_Slider_2, &QSlider::valueChanged, this, &Relief3D::onPulseSliderMoved);

    // An accepted value moves its slider without the slider writing back:
    // 12.5 mm/s stays 12.5 rather than the slider's 12.
    const auto followValue = [](QSlider *slider) {
        return [slider](double v) {
            const QSignalBlocker quiet(slider);
            slider->setValue(truncateToInt(v));
        };
    };
    // The pulse field is not in this list, because its slider must not be moved silently; it is
    // connected below.
    for (const auto &[field, slider] : {std::pair{ui->lineEdit_frequency_2, ui->frequency_Slider_2},
                                        std::pair{ui->lineEdit_power_2, ui->power_Slider_2},
                                        std::pair{ui->lineEdit_speed_2, ui->speed_Slider_2},
                                        std::pair{ui->lineEdit_DPI, ui->DPI_Slider_2}})
        connect(field, &NumberField::valueCommitted, this, followValue(slider));
    // An accepted pulse width is a row of the table: the slider takes it,
    // and the row's frequencies come with it.
    connect(ui->lineEdit_pulse_2, &NumberField::valueCommitted, this, [this](double v) {
        // Not blocked on purpose: the slider's signal runs onPulseSliderMoved(), which brings the
        // row's frequency. A slider already at that value sends nothing, so the ranges are also
        // refreshed directly by the next call.
        ui->pulse_Slider_2->setValue(truncateToInt(v));
        initPulseSliderAndLineEdit();
    });
}

void Relief3D::initModelSizeSliderAndEditor()
{
    // The range and the starting value are set before the connection is made, so neither counts as
    // a drag by the operator.
    ui->ModelSize_Slider_2->setRange(ReliefScaleRules::sliderMinimum, ReliefScaleRules::sliderMaximum);
    {
        const QSignalBlocker quiet(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(0);
    }
    connect(ui->ModelSize_Slider_2, &QSlider::valueChanged, this, &Relief3D::onScaleSliderMoved);
    connect(ui->lineEdit_ModelSize, &NumberField::valueCommitted, this, [this](double scale) { applyModelScale(scale, true); });
    connect(ui->lineEdit_width, &NumberField::valueCommitted, this, [this](double v) { onSizeEdited(true, v); });
    connect(ui->lineEdit_height, &NumberField::valueCommitted, this, [this](double v) { onSizeEdited(false, v); });
    // Margins change the frame around the relief and not its sides, so only the frame is worked
    // out again.
    for (NumberField *margin : {ui->lineEdit_TopBottomMargins, ui->lineEdit_LeftRightMargins})
        connect(margin, &NumberField::valueCommitted, this, &Relief3D::updateCrystalSize);
}

void Relief3D::onScaleSliderMoved(int value)
{
    const double scale = ReliefScaleRules::sliderToScale(value);
    // The field is written first, because applyModelScale() works the sizes out from the field and
    // not from its argument.
    ui->lineEdit_ModelSize->setValue(scale);
    // The slider settles where the scale shown puts it.
    applyModelScale(scale, true);
}

// Expects the scale field to hold the same scale already: updateCrystalSize() and UpdateObjSize()
// read it there, and the argument reaches only the view and the slider.
void Relief3D::applyModelScale(double scale, bool moveSlider)
{
    if (moveSlider) {
        // Without the block the slider would call onScaleSliderMoved(), which would overwrite a
        // typed scale with the nearest one the slider can show.
        const QSignalBlocker blocker(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(ReliefScaleRules::editedSliderValue(scale));
    }
    domain->uniformScale(float(scale));
    updateCrystalSize();
    UpdateObjSize();
}

void Relief3D::installValidators()
{
    // Decimal entries only: no sign, no exponent, at most three decimals.
    m_numberValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]*\\.?[0-9]{0,3}$|^[0-9]+\\.?$")), this);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // The view tool bar's step may be negative (a move back); a number
        // field reads what is typed in the operator's locale itself.
        if (edit->objectName() == QLatin1String("moveStepLineEdit") || operationBar->isAncestorOf(edit)
            || qobject_cast<NumberField *>(edit))
            continue;
        // Takes "12.345", "12." and an empty field, the last two so that typing can go on; "-1"
        // and "1.2345" are stopped at the key.
        edit->setValidator(m_numberValidator);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void Relief3D::initLaserSource()
{
    const QList<int> codes = laserSources();
    // Clearing and filling the list changes its current index, which would run the selection
    // handler on a half-filled list. The pulse controls are therefore shown or hidden by hand
    // below.
    const QSignalBlocker blocker(ui->comboBox_LayserSource);
    ui->comboBox_LayserSource->clear();
    for (const LaserSourceEntry &entry : ReliefLaserRules::entries(codes))
        ui->comboBox_LayserSource->addItem(entry.text, entry.data);
    const bool pulse = codes.contains(ReliefLaserRules::mopa);
    ui->label_11->setVisible(pulse);
    ui->pulse_Slider_2->setVisible(pulse);
    ui->lineEdit_pulse_2->setVisible(pulse);
    if (codes.isEmpty())
        qDebug() << "当前光源为空";
}

// Shows or hides the frequency and pulse controls by the sources present and the entry chosen, so
// it has to run after the list is filled.
void Relief3D::SingleBlueLight()
{
    const QList<int> codes = laserSources();
    qDebug() << "判断当前是否是单蓝光，隐藏控件";
    qDebug() << "光源个数" << codes.size();
    qDebug() << "现有光源" << codes;
    const ReliefLaserRules::Visibility shown =
        ReliefLaserRules::controls(codes, ui->comboBox_LayserSource->currentIndex());
    if (shown.frequency)
        qDebug() << "单蓝光隐藏控件，现在是单红光";
    else
        qDebug() << "单蓝光隐藏控件，现在是单蓝光";
    // The casts give the braced list one element type; from a label, a slider and a field together
    // none could be deduced.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_55), static_cast<QWidget *>(ui->frequency_Slider_2),
                       static_cast<QWidget *>(ui->lineEdit_frequency_2)})
        w->setVisible(shown.frequency);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_11), static_cast<QWidget *>(ui->pulse_Slider_2),
                       static_cast<QWidget *>(ui->lineEdit_pulse_2)})
        w->setVisible(shown.pulse);
}

void Relief3D::on_comboBox_LayserSource_currentIndexChanged(int)
{
    // The index passed in is not needed, since the current one is read from the box.
    SingleBlueLight();
}

// Settles the slider on a row of the pulse table, shows that width and moves the frequency to the
// row's minimum. If 12 is the row closest to 13, a slider dragged to 13 ends at 12.
void Relief3D::onPulseSliderMoved(int value)
{
    PluseFrequencyMap *table = pulseTable();
    // Nothing to settle on: the field shows the slider's value as it is, and just the ranges are
    // refreshed.
    if (!pulseInEffect() || !table) {
        ui->lineEdit_pulse_2->setValue(value);
        initPulseSliderAndLineEdit();
        return;
    }
    // The slider stops at the table's rows only.
    const int closest = table->findClosestPulseWidth(value);
    // 0 is the table's answer for no match; the slider's own value is then shown, and the
    // frequency and the ranges stay untouched.
    const int width = closest != 0 ? closest : value;
    ui->lineEdit_pulse_2->setValue(width);
    if (closest == 0)
        return;
    QString reduced;
    QString maximum;
    if (table->getFrequencyByPulseWidth(width, reduced, maximum)) {
        // The table gives its frequencies as text. "20.5" becomes 20, and text that is no number
        // becomes 0, which leaves the frequency as it is.
        const int minFreq = truncateToInt(finiteNumber(reduced).value_or(0));
        if (minFreq != 0) {
            qDebug() << "改变脉宽设置最小频率值minFreq：" << minFreq;
            showCoupledFrequency(minFreq);
        }
    }
    {
        // Blocked, because moving the slider to the row would otherwise run this function again
        // from inside itself.
        const QSignalBlocker quiet(ui->pulse_Slider_2);
        ui->pulse_Slider_2->setValue(width);
    }
    initPulseSliderAndLineEdit();
}

void Relief3D::showCoupledFrequency(double frequency)
{
    // The slider and the pulse width stay within the width's limit; a value
    // typed, or held by a project or the device, stays as it is for the
    // field and the run to refuse.
    if (const std::optional<int> ceiling = frequencyCeiling())
        frequency = std::min(frequency, double(*ceiling));
    ui->lineEdit_frequency_2->setValue(frequency);
    // The field has the value with its decimals; the slider gets the whole part silently, or its
    // signal would put the cut value back in the field.
    const QSignalBlocker quiet(ui->frequency_Slider_2);
    ui->frequency_Slider_2->setValue(truncateToInt(frequency));
}

// No value means no limit, which is the case while the pulse width is not in effect; otherwise the
// limit belongs to the width at which the slider stands.
std::optional<int> Relief3D::frequencyCeiling() const
{
    if (!pulseInEffect())
        return std::nullopt;
    return LaserParamRanges::frequencyCeiling(pulseTable(), ui->pulse_Slider_2->value());
}

// Sets the ranges of the frequency and pulse sliders. They are wide open without a mopa source, or
// when the selected item does not use the pulse width; otherwise the frequency ends at the maximum
// of the item's row in the table.
void Relief3D::initPulseSliderAndLineEdit()
{
    if (!laserSources().contains(ReliefLaserRules::mopa)) {
        ui->frequency_Slider_2->setRange(1, ReliefLaserRules::unlimitedFrequency);
        ui->pulse_Slider_2->setRange(1, PulseFreqRow::MaxPulseWidth);
        return;
    }
    if (!laserLib)
        return;
    const QMap<QGraphicsItem *, s_itemPropety> items = laserLib->selectedItems();
    // With nothing selected there is no width to look up, and the ranges in force stay.
    if (items.isEmpty())
        return;
    const MARK_PARAM &param = items.first().markParam;
    // The item is set to the other light, or its width is exactly 1: the table does not limit it.
    if (param.BLUE_LIGHT == 0 || param.PLUSE == 1.0) {
        ui->frequency_Slider_2->setRange(1, ReliefLaserRules::unlimitedFrequency);
        ui->pulse_Slider_2->setRange(1, PulseFreqRow::MaxPulseWidth);
        return;
    }
    PluseFrequencyMap *table = pulseTable();
    if (!table || table->rows().isEmpty())
        return;
    const int width = truncateToInt(param.PLUSE);
    QString reduced;
    QString maximum;
    // A width without a row leaves the ranges as they are, rather than falling back to the wide
    // ones.
    if (!table->getFrequencyByPulseWidth(width, reduced, maximum))
        return;
    qDebug() << "当前对象脉宽值" << width << "对应最小频率" << reduced << "最大频率" << maximum;
    // A row without a usable maximum would leave an empty range.
    const int top = std::max(1, truncateToInt(finiteNumber(maximum).value_or(0)));
    // The range change reaches the field's limits through rangeChanged. A slider standing above
    // the new top is moved down to it, which sends valueChanged and shows the lower frequency. A
    // maximum of 0 or no number gives the range 1 to 1.
    ui->frequency_Slider_2->setRange(1, top);
    updatePulseRange();
}

void Relief3D::updatePulseRange()
{
    // These two stand when no table is registered; a table writes its own limits over them.
    int minimum = 1;
    int maximum = PulseFreqRow::MaxPulseWidth;
    if (PluseFrequencyMap *table = pulseTable())
        table->getPulseWidthRange(minimum, maximum);
    // The field follows the slider; the table answers no width past its ten
    // bits, which would be sent as another one.
    ui->pulse_Slider_2->setRange(std::max(1, minimum), maximum);
}

// To be called when the laser sources change. The table's width range is set last, because the
// step before it may have opened the pulse slider to its full range.
void Relief3D::updateSource()
{
    initLaserSource();
    initPulseSliderAndLineEdit();
    updatePulseRange();
}

// --- 3D view -----------------------------------------------------------------

void Relief3D::initQuick3DOperationBar()
{
    connect(operationBar, &Quick3DOperationBar::sendChangeView, this, &Relief3D::refreshAfterViewChange);
}

// Follows the bar's signal, sent once the bar knows its new axis group. That group picks which of
// the model's three dimensions are the relief's sides, so both the sides and the frame are worked
// out again.
void Relief3D::refreshAfterViewChange()
{
    domain->emboss();
    UpdateObjSize();
    updateCrystalSize();
    qDebug() << "视角变换，更新模型尺寸";
}

void Relief3D::modelmove(double offsetX, double offsetZ, double offsetY)
{
    // The three values pass by position: what the bar sends second, its Y offset, is handed to the
    // view second as well. They are totals since the last reset and not single steps.
    domain->translateXYZ(float(offsetX), float(offsetZ), float(offsetY));
}

void Relief3D::modelrotate(int direction, int angle)
{
    // The direction is 1, 2 or 3 for the axis checked in the bar's panel, and the angle is the one
    // chosen there.
    turnDomain(*domain, direction, angle);
}

void Relief3D::placeOperationBar()
{
    // The bar is a child of the page and not of the view, so the view's corner is first put into
    // the page's coordinates. For a view 1000 wide at x = 0 the bar starts at 500 - 200 = 300.
    const QPoint p = domain->mapTo(this, QPoint(0, 0));
    operationBar->move(p.x() + domain->width() / 2 - 200, p.y() + 40);
    // Brought above its siblings, since the view is one of them and would otherwise be able to
    // cover the bar.
    operationBar->raise();
}

// --- sources -----------------------------------------------------------------

QString Relief3D::startFolder(const QString &key) const
{
    ConfigSettings *config = settings();
    const QString folder = config ? config->value(kSystem, key).toString() : QString();
    // A remembered folder may have been removed or be on a drive no longer there; the program's
    // own data folder is offered then.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void Relief3D::rememberFolder(const QString &key, const QString &file)
{
    if (ConfigSettings *config = settings()) {
        config->setValue(kSystem, key, QFileInfo(file).absolutePath());
        // Written out at once, so the folder is kept even if the program does not end normally.
        config->sync();
    }
}

void Relief3D::on_openReliefFileBtn_2_clicked()
{
    ConfigSettings *config = settings();
    const QString lastType = config ? config->value(kSystem, QStringLiteral("RefLastFileType")).toString() : QString();
    const QString images = tr("图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)");
    const QString models = tr("3D模型文件 (*.stl *.obj *.glb *.ply)");
    const QString all = tr("所有文件 (*)");
    // The dialog starts in the first filter: the kind opened last time.
    const QStringList filters = lastType == QLatin1String("3D") ? QStringList{models, images, all}
                                                                 : QStringList{images, models, all};
    const QString path = Prompt::openFileName(this, tr("打开浮雕文件"), startFolder(QStringLiteral("RefileDirectory")),
                                              filters.join(QStringLiteral(";;")));
    // A cancelled dialog ends here, before the folder or the kind of file is remembered.
    if (path.isEmpty()) {
        qDebug() << "用户取消了选择";
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    qDebug() << "选中文件后缀：" << suffix;
    const ReliefSizing::SourceKind kind = ReliefSizing::sourceKind(suffix);
    // Remembered before the file is judged, so the next dialog starts in this folder even after a
    // refusal.
    rememberFolder(QStringLiteral("RefileDirectory"), path);
    if (config) {
        config->setValue(kSystem, QStringLiteral("RefLastFileType"),
                         kind == ReliefSizing::SourceKind::Model ? QStringLiteral("3D") : QStringLiteral("Image"));
        config->sync();
    }
    // Model files go by their suffix alone. A picture also needs a format that the image reader
    // knows; the rest ends in the message below.
    if (kind == ReliefSizing::SourceKind::Model) {
        openModel(path, suffix);
    } else if (kind == ReliefSizing::SourceKind::Image && pictureSuffix(suffix)) {
        openImage(path, suffix);
    } else {
        Prompt::message(this, QMessageBox::Warning, tr("提示"), tr("不支持的文件格式：%1").arg(suffix),
                        QMessageBox::Ok);
        qDebug() << "不支持的文件格式：" << suffix;
    }
}

// Scales the model so that its longest side fits and tells so in the note. The size slider and the
// side fields are not touched: callers see to them once the scale field is set here.
double Relief3D::fitModel()
{
    // Asked for at scale 1, so the result does not depend on the scale in force before.
    const QVector3D unit = domain->getModelSize(1.0f);
    const double largest = std::max({unit.x(), unit.y(), unit.z()});
    const double scale = ReliefScaleRules::fitScale(largest);
    domain->uniformScale(float(scale));
    domain->emboss();
    // The field gets the unrounded scale, while the note shows two decimals. With a longest side
    // of 200 and a scale of 0.5 it reads 200.00, 0.50 and 100.00.
    ui->lineEdit_ModelSize->setValue(scale);
    m_fitNote->setText(tr("模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1")
                           .arg(largest, 0, 'f', 2)
                           .arg(scale, 0, 'f', 2)
                           .arg(largest * scale, 0, 'f', 2));
    m_fitNote->show();
    return scale;
}

bool Relief3D::showModelSource(const QString &path)
{
    // A loaded file replaces the view's widget; a refused one (its reason
    // told by the view) leaves the page's source as it was.
    const QPointer<QWidget> before = domain->centralWidget();
    domain->open3DFile(path);
    QWidget *after = domain->centralWidget();
    // The QPointer turns null when the old widget is deleted, so a new widget made at the same
    // address is still seen as new. An unchanged widget, or none, means the file was not taken.
    if (!after || (!before.isNull() && before.data() == after)) {
        qDebug() << "3D文件未能加载，保留原来的源：" << path;
        return false;
    }
    ui->lineEdit_ReliefFile_2->setText(path);
    ui->groupBox_2->show();
    ui->stackedWidget->setCurrentIndex(0);
    // isModel and sourceLoaded are set before the reset, because resetControls() ends in
    // UpdateObjSize(), which reads both to decide what to measure.
    isModel = 1;
    reliefFilePath.clear();
    sourceLoaded = true;
    // This also hides the tool bar, so both callers show it again.
    resetControls();
    return true;
}

// Opens a model the operator chose. A refused file returns before the bar, the scale or the sizes
// are touched.
void Relief3D::openModel(const QString &path, const QString &suffix)
{
    qDebug() << "文件名后缀" << suffix;
    rememberFolder(QStringLiteral("RefileDirectory"), path);
    qDebug() << "打开3D文件（仅3D文件执行此逻辑）" << path;
    if (!showModelSource(path))
        return;

    operationBar->restartButtonStyle();
    operationBar->resetViewState();
    operationBar->setMovePanelVisible(false);
    operationBar->resetModelOffset();
    // Placed before it is shown, so it does not appear for a moment at its former place.
    placeOperationBar();
    operationBar->show();
    operationBar->resetViewState();

    // Comes after the reset in showModelSource(), which has set the scale to 1.0 and would undo
    // the fit.
    const double scale = fitModel();
    UpdateObjSize();
    {
        // Blocked, so the slider's whole steps do not replace the fitted scale.
        const QSignalBlocker blocker(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(ReliefScaleRules::scaleToSliderValue(scale));
    }
    operationBar->resetViewButtons();
    qDebug() << "已处理3D模型文件：" << path;
    updateCrystalSize();
}

// Loads the model of a project. Unlike openModel() it neither remembers the folder nor moves the
// size slider; the scale fitted here stands until applyProjectParameters() applies the stored one.
void Relief3D::load3DReliefFile(const QString &path)
{
    qDebug() << "filePath3D文件路径：" << path;
    if (!showModelSource(path))
        return;
    isModel = 1;
    operationBar->show();
    operationBar->restartButtonStyle();
    operationBar->resetViewState();
    operationBar->setMovePanelVisible(false);
    operationBar->resetModelOffset();

    fitModel();
    UpdateObjSize();
    placeOperationBar();
    updateCrystalSize();
}

// Takes over the new item, null included, and retires the former one instead of deleting it here.
void Relief3D::replaceReliefItem(QGraphicsItem *item)
{
    // The page owns its relief item until the item is put on a canvas; a
    // generation may still be reading the old one.
    QGraphicsItem *old = std::exchange(reliefItem, item);
    // Setting the item that is already in use must not retire it.
    if (old != item)
        retireItem(old);
}

// Opens a picture in two halves: reading it, which may fail and changes nothing on the page, and
// then the reset with the new source's path, item and sizes.
void Relief3D::openImage(const QString &path, const QString &suffix)
{
    qDebug() << "文件名后缀" << suffix;
    rememberFolder(QStringLiteral("RefileDirectory"), path);
    // The picture is read whole first: one that cannot be leaves the page's
    // source, its item and its sizes as they were.
    QGraphicsItem *item = nullptr;
    QString refusal;
    if (laserLib) {
        item = laserLib->add3DRelief(path);
        // No item means the picture was refused, and the library is asked for the reason at once.
        if (!item)
            refusal = laserLib->importRefusal();
    } else if (PictureFileReader reader; reader.read(path).isNull()) {
        // Without the library there is no item to make, but the picture is still read to find out
        // whether it can be shown.
        refusal = reader.error();
    }
    // The reason decides and not the item: a null item is normal when there is no laser library.
    if (!refusal.isEmpty()) {
        qWarning() << "浮雕图片未能打开，保留原来的源：" << path << refusal;
        Prompt::message(this, QMessageBox::Warning, tr("提示"),
                        tr("无法打开图片 %1：%2").arg(QFileInfo(path).fileName(), refusal), QMessageBox::Ok);
        return;
    }
    // After the last way out for a failure, and before the new values, which the reset would
    // overwrite.
    resetControls();
    ui->lineEdit_ReliefFile_2->setText(path);
    setSourceMode(true, path);
    sourceLoaded = true;
    qDebug() << "已处理图片文件：" << path;
    operationBar->hide();

    replaceReliefItem(item);
    // Without an item a default record stands in, so the base sizes are still assigned and do not
    // stay those of the former picture.
    const s_itemPropety record = laserLib && reliefItem ? laserLib->getItemPropety(reliefItem) : s_itemPropety();
    imageBaseWidth = record.width;
    imageBaseHeight = record.height;
    {
        const QSignalBlocker slider(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(0);
        ui->lineEdit_ModelSize->setValue(1.0);
    }
    // Needs the base sizes, the scale and sourceLoaded set above; the sides shown are the base
    // sizes times 1.0.
    UpdateObjSize();
    qDebug() << "原始宽度：" << imageBaseWidth;
    qDebug() << "原始高度：" << imageBaseHeight;
}

// Switches the page between the picture and the model view, and keeps isModel and reliefFilePath
// together: the path is set for a picture and empty for a model.
void Relief3D::setSourceMode(bool isImage, const QString &path)
{
    if (isImage) {
        ui->groupBox_2->hide();
        ui->stackedWidget->setCurrentIndex(1);
        m_fitNote->hide();
        ui->ImgModeComboBox->show();
        ui->ImgModeComboBox->setCurrentIndex(0);
        isModel = 0;
        reliefFilePath = path;
        displayImageInGraphicsView(ui->graphicsView, path, Qt::KeepAspectRatioByExpanding);
    } else {
        ui->groupBox_2->show();
        ui->stackedWidget->setCurrentIndex(0);
        isModel = 1;
        reliefFilePath.clear();
    }
}

// Shows the picture in a new scene and sets the zoom and its limits. The aspect mode passed in is
// not read: a large picture is shrunk to fit whole.
void Relief3D::displayImageInGraphicsView(QGraphicsView *view, const QString &path, Qt::AspectRatioMode)
{
    if (path.isEmpty()) {
        qWarning() << "图片路径为空";
        return;
    }
    // Read as the relief item reads it: a picture past Qt's fixed
    // allocation limit shows as well as it marks.
    PictureFileReader reader;
    const QPixmap pixmap = QPixmap::fromImage(reader.read(path));
    // A picture that cannot be read leaves the scene and the zoom as they are.
    if (pixmap.isNull()) {
        qWarning() << "无法加载图片:" << path << reader.error();
        return;
    }
    QGraphicsScene *old = view->scene();
    auto *scene = new QGraphicsScene(view);
    QGraphicsPixmapItem *item = scene->addPixmap(pixmap);
    view->setScene(scene);
    // Deleted after the view has its new scene, so the view does not hold a deleted one in
    // between.
    delete old;
    view->setRenderHint(QPainter::Antialiasing);
    view->setRenderHint(QPainter::SmoothPixmapTransform);
    view->setDragMode(QGraphicsView::ScrollHandDrag);
    view->setProperty("originalPixmap", pixmap);
    view->setProperty("originalImagePath", path);
    scene->setSceneRect(item->boundingRect());
    view->resetTransform();
    const QSize viewport = view->viewport()->size();
    // The smaller ratio makes both sides fit. A picture of 2000 x 1000 in a view of 500 x 400
    // gives 0.25 and 0.4, so 0.25 is used; below, a ratio of 1 or more shows the picture at its
    // own size.
    double fit = std::min(double(viewport.width()) / pixmap.width(), double(viewport.height()) / pixmap.height());
    view->setProperty("initialScale", fit);
    if (fit < 1.0)
        view->scale(fit, fit);
    else
        fit = 1.0;
    view->centerOn(item);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    // The zoom limits follow the starting scale: from 0.25 the picture can go down to 0.025 and up
    // to 1.25.
    zoomScale = fit;
    zoomMinScale = 0.1 * fit;
    zoomMaxScale = 5.0 * fit;
    qDebug() << "图片显示设置完成:" << "图片尺寸:" << pixmap.size() << "视图尺寸:" << viewport << "初始缩放:" << fit;
}

// --- sizes -------------------------------------------------------------------

void Relief3D::UpdateObjSize()
{
    // Without a source the fields stay blank, although resetControls() and the view's signal also
    // lead here.
    if (!sourceLoaded)
        return;
    const double scale = ui->lineEdit_ModelSize->value();
    // The relief's sides at scale 1: the model's in the current view, or
    // the picture's.
    const QSizeF unit = isModel ? ReliefSizing::reliefArea(domain->getModelSize(1.0f), operationBar->getCurrentDirection())
                                : QSizeF(imageBaseWidth, imageBaseHeight);
    // The limits go first, so the new sides are entered under the rules of this source and view.
    setSideRules(unit.width(), unit.height());
    // With sides of 40 and 30 at scale 1, a scale of 0.5 shows 20 and 15.
    ui->lineEdit_width->setValue(unit.width() * scale);
    ui->lineEdit_height->setValue(unit.height() * scale);
}

void Relief3D::updateCrystalSize()
{
    // Scale and margins are read from the fields, so a caller has to write them there before
    // calling.
    const double scale = ui->lineEdit_ModelSize->value();
    const double topBottom = ui->lineEdit_TopBottomMargins->value();
    const double leftRight = ui->lineEdit_LeftRightMargins->value();
    const int direction = operationBar->getCurrentDirection();
    qDebug() << (direction == 1 ? "前后方向" : direction == 2 ? "左右方向" : "上下方向");
    const QVector3D frame =
        ReliefSizing::crystalFrame(domain->getModelSize(1.0f), scale, direction, topBottom, leftRight);
    domain->setCrystalSize(frame.x(), frame.y(), frame.z());
}

// Turns one typed side into a scale for the whole relief, so the other side changes in proportion.
void Relief3D::onSizeEdited(bool width, double typed)
{
    if (!sourceLoaded)
        return;
    double scale = 0;
    if (isModel) {
        const std::optional<double> asked = ReliefSizing::scaleForTypedSize(
            domain->getModelSize(1.0f), operationBar->getCurrentDirection(), width, typed);
        if (!asked)
            return; // a flat side cannot be scaled to a size
        scale = *asked;
        domain->uniformScale(float(scale));
    } else {
        const double base = width ? imageBaseWidth : imageBaseHeight;
        // A base of 0 would divide by zero below, and without an item there is no picture to size.
        if (!reliefItem || base <= 0.0)
            return;
        // A base width of 50 with 75 typed gives a scale of 1.5.
        scale = typed / base;
    }
    // The scale in force is the exact ratio, whatever the scale field shows
    // to hundredths: the job is as large as the side typed.
    ui->lineEdit_ModelSize->setValue(scale);
    {
        // Blocked, as the slider's nearest step would otherwise replace the exact ratio.
        const QSignalBlocker slider(ui->ModelSize_Slider_2);
        ui->ModelSize_Slider_2->setValue(ReliefScaleRules::scaleToSliderValue(scale));
    }
    // Works both sides out from the scale; the typed one is then written again as typed, since
    // base times ratio may differ from it in the last digits.
    UpdateObjSize();
    (width ? ui->lineEdit_width : ui->lineEdit_height)->setValue(typed);
    updateCrystalSize();
}

// --- window ------------------------------------------------------------------

bool Relief3D::eventFilter(QObject *watched, QEvent *event)
{
    // Takes the wheel for zooming. Returning true keeps the view from scrolling as well.
    if (watched == ui->graphicsView->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (ui->graphicsView->scene())
            zoomStep(ui->graphicsView, wheel);
        wheel->accept();
        return true;
    }
    if (watched == domain && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Without a source the bar is hidden and its place does not matter; showEvent() places it
        // for a model.
        if (sourceLoaded)
            placeOperationBar();
    } else if (watched == this) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A left double click in the strip above y = 51 works like one on a title bar. The
            // event is not held back, so mouseDoubleClickEvent() still gets it.
            if (mouse->button() == Qt::LeftButton && mouse->position().y() < 51)
                toggleMaximize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// zoomScale is the whole scale of the view and not a factor: setTransform() replaces the former
// transform, so steps do not add up twice.
void Relief3D::zoomStep(QGraphicsView *view, const QWheelEvent *event)
{
    zoomScale = ReliefScaleRules::zoomStep(zoomScale, event->angleDelta().y() > 0, zoomMinScale, zoomMaxScale);
    view->setTransform(QTransform::fromScale(zoomScale, zoomScale));
}

void Relief3D::handleWheelEvent(QWheelEvent *event)
{
    if (!ui->graphicsView->scene())
        return;
    zoomStep(ui->graphicsView, event);
    event->accept();
}

void Relief3D::onGraphicsViewWheel(QWheelEvent *event)
{
    // sender() is null unless a signal led here, and the event is then left alone.
    auto *view = qobject_cast<QGraphicsView *>(sender());
    if (!view || !view->scene())
        return;
    zoomStep(view, event);
    event->accept();
}

void Relief3D::resetZoom()
{
    QGraphicsView *view = ui->graphicsView;
    if (!view->scene())
        return;
    // Stored by displayImageInGraphicsView() with the picture; without it the zoom goes back to
    // 1.0.
    const QVariant initial = view->property("initialScale");
    const double scale = initial.isValid() ? initial.toDouble() : 1.0;
    view->resetTransform();
    view->scale(scale, scale);
    zoomScale = scale;
    // In descending order the topmost item comes first. The cast makes sure it is a picture before
    // the view is centred on it.
    const QList<QGraphicsItem *> items = view->scene()->items(Qt::DescendingOrder);
    if (!items.isEmpty() && qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first()))
        view->centerOn(items.first());
    qDebug() << "缩放已重置到初始大小，比例:" << scale;
}

void Relief3D::toggleMaximize()
{
    if (isMaximized()) {
        qDebug() << "正常显示";
        showNormal();
    } else {
        qDebug() << "最大化显示";
        showMaximized();
    }
}

void Relief3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click over the picture resets its zoom, and the event still goes on to the base
    // class.
    if (ui->graphicsView->underMouse())
        resetZoom();
    QWidget::mouseDoubleClickEvent(event);
}

void Relief3D::showEvent(QShowEvent *event)
{
    // Restores the bar to suit the source each time the page is shown. For a picture neither
    // branch applies, and the bar stays hidden as openImage() left it.
    if (!sourceLoaded) {
        operationBar->hide();
        operationBar->setMovePanelVisible(false);
    } else if (isModel == 1) {
        placeOperationBar();
        operationBar->show();
        // Opens the panel only if the operator had it open, since the bar remembers that.
        operationBar->setMovePanelVisible(true);
    }
    QWidget::showEvent(event);
}

// Sizes the page for a display factor. Minimum sizes are worked out from the recorded base and not
// from the present size, so repeated calls do not add up.
void Relief3D::applyScale(double scale)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    // Fonts follow the factor of the first call only; sizes follow every call.
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        for (QWidget *w : widgets) {
            bool ok = false;
            const double base = w->property("baseFontSize").toDouble(&ok);
            // Widgets without a positive base size keep their font.
            if (ok && base > 0) {
                QFont font = w->font();
                font.setPointSizeF(scale * base);
                w->setFont(font);
            }
        }
        IResizable::recordBaseSizes(this);
    }
    // The switch is 40 x 20 at factor 1 and 60 x 30 at 1.5. One arg() call fills every %1, so both
    // states get the same size.
    const QString switchStyle =
        QStringLiteral("QCheckBox { spacing: 10px; }"
                       "QCheckBox::indicator:unchecked {   image: url(:/image/switch_off.png);"
                       "   border: 0px solid gray;   border-color: rgb(240,240,240);"
                       "   width: %1px; height: %2px; border-radius: 3px;}"
                       "QCheckBox::indicator:checked {   image: url(:/image/switch_on.png);"
                       "   border: 0px solid gray;   width: %1px; height: %2px;}")
            .arg(int(scale * 40))
            .arg(int(scale * 20));
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        // A box marked with customStyle keeps its own look.
        if (!box->property("customStyle").toBool())
            box->setStyleSheet(switchStyle);
    }
    for (QWidget *w : widgets) {
        // A base of 30 gives 45 at factor 1.5 and 60 at a later factor of 2, not 90. A missing
        // property reads as 0 and leaves the widget alone.
        const int minHeight = w->property("baseMinHeight").toInt();
        if (minHeight > 0)
            w->setMinimumHeight(int(minHeight * scale));
        const int minWidth = w->property("baseMinWidth").toInt();
        if (minWidth > 0)
            w->setMinimumWidth(int(minWidth * scale));
    }
}

// --- project file ------------------------------------------------------------

QJsonObject Relief3D::collectProjectParameters() const
{
    const auto numberOf = [](const NumberField *field) { return field->value(); };
    // For texts that should be whole numbers; one that is not is stored as 0.
    const auto wholeOf = [](const QString &text) {
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? v : 0;
    };
    ReliefProjectParameters p;
    // The source's code is stored and not its place in the list, which depends on the laser
    // sources present.
    p.laserSource = ui->comboBox_LayserSource->currentData().toInt();
    p.frequency = numberOf(ui->lineEdit_frequency_2);
    p.power = numberOf(ui->lineEdit_power_2);
    p.speed = numberOf(ui->lineEdit_speed_2);
    p.pulse = numberOf(ui->lineEdit_pulse_2);
    p.dpi = numberOf(ui->lineEdit_DPI);
    p.modelScale = numberOf(ui->lineEdit_ModelSize);
    p.objWidth = numberOf(ui->lineEdit_width);
    p.objHeight = numberOf(ui->lineEdit_height);
    p.topBottomMargin = numberOf(ui->lineEdit_TopBottomMargins);
    p.leftRightMargin = numberOf(ui->lineEdit_LeftRightMargins);
    p.imgMode = ui->ImgModeComboBox->currentIndex();
    // Stored as the number of layers, so it is found again by its text even if the list's order
    // changes.
    p.laminationSize = wholeOf(ui->comboBox_layeringCount->currentText());
    p.stepDeep = numberOf(ui->lineEdit_StepNumber);
    p.laminationTimes = truncateToInt(ui->lineEdit_LaMination_Times->value());
    p.stepAngle = truncateToInt(ui->lineEdit_StepAngle->value());
    p.fillMode = ui->comboBox_fill->currentIndex();
    // View direction and offsets belong to a model; a picture leaves them at their defaults, and
    // toJson() is told which kind it is.
    if (isModel == 1) {
        p.viewDirection = operationBar->getViewDirection();
        const QList<int> offsets = operationBar->getModelOffset();
        p.modelOffsetX = offsets.value(0);
        p.modelOffsetY = offsets.value(1);
        p.modelOffsetZ = offsets.value(2);
    }
    return p.toJson(isModel == 1);
}

bool Relief3D::saveProject(const QString &path)
{
    ReliefProject project;
    // 1 for a model and 0 for a picture; loadProject() takes a value other than 0 as a model.
    project.reliefType = isModel;
    project.reliefFilePath = ui->lineEdit_ReliefFile_2->text();
    project.parameters = collectProjectParameters();
    // The result tells whether the file was written; on failure the operator gets its message and
    // the caller gets false.
    const FileWriter::Result written = ReliefProject::write(path, project.toJson());
    if (!written) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"), tr("无法保存工程文件：%1").arg(written.message()),
                        QMessageBox::Ok);
        return false;
    }
    qDebug() << "保存的reliefFilePath:" << ui->lineEdit_ReliefFile_2->text();
    return true;
}

void Relief3D::on_saveProjBtn_clicked()
{
    const QString path = ui->lineEdit_RefileProj->text().trimmed();
    // Without a project file yet, or with one that has since been moved or deleted, the operator
    // is asked for a name instead.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        on_SaveAsProjBtn_clicked();
        return;
    }
    saveProject(path);
}

void Relief3D::on_SaveAsProjBtn_clicked()
{
    const QString folder = startFolder(QStringLiteral("ProjDirectory"));
    const QString chosen = Prompt::saveFileName(
        this, tr("另存为浮雕工程"), folder + QLatin1Char('/') + tr("未命名") + QStringLiteral(".reliefproj"),
        tr("浮雕工程文件 (*.reliefproj)"));
    if (chosen.isEmpty())
        return;
    // The suffix is completed before the path is used, so the file written and the path shown on
    // the page agree.
    const QString path = ReliefProject::withSuffix(chosen);
    rememberFolder(QStringLiteral("ProjDirectory"), path);
    // Only a file that was written becomes the page's project file.
    if (saveProject(path))
        ui->lineEdit_RefileProj->setText(path);
}

void Relief3D::on_openProjBtn_clicked()
{
    const QString path = Prompt::openFileName(this, tr("打开浮雕工程"), startFolder(QStringLiteral("ProjDirectory")),
                                              tr("浮雕工程文件 (*.reliefproj)"));
    if (path.isEmpty())
        return;
    rememberFolder(QStringLiteral("ProjDirectory"), path);
    loadProject(path);
    ui->lineEdit_RefileProj->setText(path);
}

// Reads and checks the project before it changes the page: an unreadable file, a wrong format or a
// No to the question leaves the page as it was. Then the source is loaded and the parameters
// follow.
void Relief3D::loadProject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"), tr("无法打开工程文件：%1").arg(file.errorString()),
                        QMessageBox::Ok);
        return;
    }
    const std::optional<ReliefProject> project = ReliefProject::fromJson(file.readAll());
    file.close();
    if (!project) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"), tr("工程文件格式错误"), QMessageBox::Ok);
        return;
    }
    const QString source = project->reliefFilePath;
    // An empty path counts as missing too, and the operator may still load the parameters alone.
    const bool present = !source.isEmpty() && QFileInfo::exists(source);
    if (!present) {
        const QMessageBox::StandardButton answer = Prompt::message(
            this, QMessageBox::Question, tr("提示"),
            tr("浮雕文件不存在：\n%1\n\n是否继续加载工程？（参数将保留，但无法显示模型/图片）").arg(source),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    // Clears what the former source left, before the new source and its parameters are put in.
    resetControls();
    if (present) {
        ui->lineEdit_ReliefFile_2->setText(source);
        // A model that cannot be read keeps the former source in the view, and the parameters are
        // still applied below.
        if (project->reliefType != 0) {
            load3DReliefFile(source);
        } else {
            // Set before UpdateObjSize() below, which reads isModel and sourceLoaded to choose the
            // picture's base sizes.
            reliefFilePath = source;
            isModel = 0;
            sourceLoaded = true;
            operationBar->hide();
            replaceReliefItem(laserLib ? laserLib->add3DRelief(source) : nullptr);
            const s_itemPropety record =
                laserLib && reliefItem ? laserLib->getItemPropety(reliefItem) : s_itemPropety();
            imageBaseWidth = record.width;
            imageBaseHeight = record.height;
            {
                const QSignalBlocker slider(ui->ModelSize_Slider_2);
                ui->ModelSize_Slider_2->setValue(0);
            }
            ui->lineEdit_ModelSize->setValue(1.0);
            UpdateObjSize();
            setSourceMode(true, source);
        }
    } else {
        // Keeps the sides from being worked out from the former source while the stored parameters
        // are applied.
        sourceLoaded = false;
    }
    // Last, since loading the source has reset the controls and, for a model, fitted the scale;
    // earlier, the stored values would be lost.
    applyProjectParameters(project->parameters);
}

// Puts the stored values in an order that keeps later steps from undoing earlier ones: sliders
// silently, then the fields, the margins, the scale, and the view direction last.
void Relief3D::applyProjectParameters(const QJsonObject &parameters)
{
    const ReliefProjectParameters p = ReliefProjectParameters::fromJson(parameters);
    for (int i = 0; i < ui->comboBox_LayserSource->count(); ++i) {
        const QVariant data = ui->comboBox_LayserSource->itemData(i);
        // Found by its code. If no source present has that code, the selection stays as it is.
        if (data.isValid() && data.toInt() == p.laserSource) {
            ui->comboBox_LayserSource->setCurrentIndex(i);
            break;
        }
    }
    const QList<QPair<QSlider *, double>> sliders = {{ui->frequency_Slider_2, p.frequency},
                                                     {ui->power_Slider_2, p.power},
                                                     {ui->speed_Slider_2, p.speed},
                                                     {ui->pulse_Slider_2, p.pulse},
                                                     {ui->DPI_Slider_2, p.dpi}};
    for (const auto &[slider, value] : sliders) {
        // Blocked, since the pulse slider's handler would settle on a table row and change the
        // stored frequency. The slider takes the whole part within its range, so 12.5 stands at
        // 12.
        const QSignalBlocker blocker(slider);
        slider->setValue(truncateToInt(value));
    }
    // Stored values are shown as they are; one a field refuses is named
    // when a run would use it.
    ui->lineEdit_frequency_2->setValue(p.frequency);
    ui->lineEdit_power_2->setValue(p.power);
    ui->lineEdit_speed_2->setValue(p.speed);
    ui->lineEdit_pulse_2->setValue(p.pulse);
    ui->lineEdit_DPI->setValue(p.dpi);
    initPulseSliderAndLineEdit();

    // Before the scale, because applyModelScale() works the frame out from the margins in the
    // fields.
    ui->lineEdit_TopBottomMargins->setValue(p.topBottomMargin);
    ui->lineEdit_LeftRightMargins->setValue(p.leftRightMargin);
    ui->lineEdit_ModelSize->setValue(p.modelScale);
    // The view takes only a scale it can show.
    if (ui->lineEdit_ModelSize->rule().contains(p.modelScale))
        applyModelScale(p.modelScale, true);

    // Tests that both are stored, not that they differ from 0. They replace the sides just worked
    // out; for a model, the view change at the end works them out again.
    if (p.objWidth && p.objHeight) {
        ui->lineEdit_width->setValue(*p.objWidth);
        ui->lineEdit_height->setValue(*p.objHeight);
    }
    // The image mode and the layer settings apply to a picture; with a model they keep the values
    // of the reset.
    if (isModel == 0) {
        // An index outside the list, as a file may hold, leaves the first mode chosen; the fill
        // mode below is checked the same way.
        if (p.imgMode >= 0 && p.imgMode < ui->ImgModeComboBox->count())
            ui->ImgModeComboBox->setCurrentIndex(p.imgMode);
        const int layers = ui->comboBox_layeringCount->findText(QString::number(p.laminationSize));
        // findText() gives -1 for a count the list does not offer, and the choice then stays.
        if (layers >= 0)
            ui->comboBox_layeringCount->setCurrentIndex(layers);
        ui->lineEdit_StepNumber->setValue(p.stepDeep);
        ui->lineEdit_LaMination_Times->setValue(p.laminationTimes);
        ui->lineEdit_StepAngle->setValue(p.stepAngle);
    }
    if (p.fillMode >= 0 && p.fillMode < ui->comboBox_fill->count())
        ui->comboBox_fill->setCurrentIndex(p.fillMode);
    // Turns the view to the stored direction; the bar's signal then runs refreshAfterViewChange(),
    // so the sides and the frame match that view and the scale set above.
    if (isModel == 1)
        operationBar->setViewDirection(p.viewDirection);
}
