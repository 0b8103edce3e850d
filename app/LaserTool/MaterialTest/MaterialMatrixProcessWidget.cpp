/*
 * Runs a dialog for a laser test matrix, in which one parameter varies down the rows and another
 * across the columns. Form values pass through previewSettings into a preview window that builds
 * the graphics items, and buildTestItems keeps that window and its cell, text and border items.
 * The setters then write each item's mark parameters, taking a cell's value from the two axes and
 * the rest from the material, text and edge sets in m_cuttingSettings. The setters and runList
 * work on the items of the last build, so buildTestItems has to succeed before they are of use.
 * The two parameter combos are kept on different entries throughout, because one parameter cannot
 * vary along both axes.
 */
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include "Device/ComNetwork.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/FillBatch.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

namespace MTP = MaterialTestParameters;

MaterialMatrixProcessWidget::MaterialMatrixProcessWidget(QWidget *parent)
    : QWidget(parent)
{
    // The form has to exist before connectSlotsByName, which looks up child widgets by object name
    // and ties them to the on_..._clicked slots.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    // The Qt::Dialog flag makes this a window of its own although it has a parent; without it the
    // widget would be drawn inside the parent.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("材料测试"));

    m_quarvel = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_comNetwork = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    // Needed before the combos are handled below: judgeSourceShowPulse asks it for the source type
    // without a null check.
    m_cuttingSettings = new CuttingSettingsWidget(this);

    // The position in the list fixes each button's role: 0 saves, 1 deletes, 2 imports, 3 exports.
    // buildForm must have filled the list in that order.
    m_presetButtons.value(0)->setToolTip(tr("将当前值保存为预设"));
    m_presetButtons.value(1)->setToolTip(tr("删除当前所选的预设"));
    m_presetButtons.value(2)->setToolTip(tr("导入预设"));
    m_presetButtons.value(3)->setToolTip(tr("导出预设"));

    initGenDataWidget();

    connect(comboBox_vParameter, &QComboBox::currentIndexChanged, this,
            &MaterialMatrixProcessWidget::onComboVParameterChanged);
    connect(comboBox_hParameter, &QComboBox::currentIndexChanged, this,
            &MaterialMatrixProcessWidget::onComboHParameterChanged);
    // Connecting does not report the present index, so both slots are called once by hand to give
    // the range fields their rules and first values.
    onComboVParameterChanged(comboBox_vParameter->currentIndex());
    onComboHParameterChanged(comboBox_hParameter->currentIndex());

    styleComboBoxPopups(this);
    initSpinBoxButtonIcons(this);

    comboBox_hParameter->setCurrentIndex(1);
    // Refilling puts both combos back on their first entry with signals blocked, so
    // ensureDistinctParameters has to follow. It moves the horizontal axis to another parameter
    // and loads that parameter's range.
    judgeSourceShowPulse();
    ensureDistinctParameters();

    connect(m_cuttingSettings, &CuttingSettingsWidget::materialSourceUpdated, this,
            &MaterialMatrixProcessWidget::onMaterialSourceUpdated);
    connectRun();

    // The preset folder is created first, so that it is there when loadPresetFiles runs, even on a
    // first start.
    QDir().mkpath(MaterialPresetFile::folder());
    initPresetCombo();
    loadPresetFiles();
}

MaterialMatrixProcessWidget::~MaterialMatrixProcessWidget()
{
    // Work still waiting must not come back to a widget that is being destroyed.
    cancelPendingGeneration();
}

// --- Parameter lists ---------------------------------------------------------------------

void MaterialMatrixProcessWidget::judgeSourceShowPulse()
{
    // Clearing and filling both change the current index. Unblocked, that would run the combo
    // slots on half-filled lists and overwrite the ranges. The caller has to restore two distinct
    // selections afterwards.
    const QSignalBlocker blockV(comboBox_vParameter);
    const QSignalBlocker blockH(comboBox_hParameter);
    comboBox_vParameter->clear();
    comboBox_hParameter->clear();
    const QStringList names = MTP::namesForSource(m_cuttingSettings->getSourceType(CuttingSettingsWidget::MaterialTarget));
    comboBox_vParameter->addItems(names);
    comboBox_hParameter->addItems(names);
}

// Gives the two range fields of one axis the limits of the parameter chosen in combo. With reset
// they also take that parameter's default range; without it the caller looks after the values. A
// name with no row leaves both fields untouched.
void MaterialMatrixProcessWidget::updateParamRange(QComboBox *combo, NumberField *minBox, NumberField *maxBox,
                                                   bool reset)
{
    const std::optional<MTP::Row> row = MTP::rowNamed(combo->currentText());
    if (!row)
        return;
    const QString axis = combo == comboBox_vParameter ? tr("垂直/行") : tr("水平/列");
    // The limits depend on the material's laser source and pulse width. Source 1 and pulse 0 are
    // used while there is no settings widget.
    const int source = m_cuttingSettings ? m_cuttingSettings->getSourceType(CuttingSettingsWidget::MaterialTarget) : 1;
    const int pulse =
        m_cuttingSettings ? int(std::lround(m_cuttingSettings->getPulse(CuttingSettingsWidget::MaterialTarget))) : 0;
    minBox->setRule(MTP::axisRule(*row, tr("%1 %2最小值").arg(axis, row->name), source, pulse));
    maxBox->setRule(MTP::axisRule(*row, tr("%1 %2最大值").arg(axis, row->name), source, pulse));
    // The rules are set before the values, so a reset value meets the new parameter's limits and
    // not those of the parameter it replaces.
    if (reset) {
        minBox->setValue(row->resetMin);
        maxBox->setValue(row->resetMax);
    }
}

// Checks the whole form and stops at the first refusal. The order matters: text still being typed
// is committed first, so the later checks see the values a job would use.
bool MaterialMatrixProcessWidget::formAccepted()
{
    // Typed text first, as every job commits it; then what the fields hold.
    if (!NumberField::commitPending(this))
        return false;
    for (NumberField *field : {spinBox_vNum, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, doubleSpinBox_vHeight,
                               doubleSpinBox_vYCenter, spinBox_hNum, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue,
                               doubleSpinBox_hWidth, doubleSpinBox_hXCenter}) {
        if (!CuttingSettingsWidget::heldAccepted(field))
            return false;
    }
    // An empty string means every power step is whole. Otherwise the text names the axis and step,
    // and the user is told that nothing was sent.
    if (const QString refusal = powerStepRefusal(); !refusal.isEmpty()) {
        qWarning() << "功率步长不是整数，未开始：" << refusal;
        Prompt::message(this, QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + tr("未发送任何数据。"),
                        QMessageBox::Ok);
        return false;
    }
    // The texts and the border mark with their own sets only when shown.
    QList<int> targets{CuttingSettingsWidget::MaterialTarget};
    if (checkBox_EnableText->isChecked())
        targets << CuttingSettingsWidget::TextTarget;
    if (checkBox_EnableEdge->isChecked())
        targets << CuttingSettingsWidget::EdgeTarget;
    // The material set is checked in every case, since the cells are marked with it whatever the
    // two check boxes say.
    return m_cuttingSettings->valuesAccepted(targets);
}

QString MaterialMatrixProcessWidget::powerStepRefusal() const
{
    // A job marks whole percent: a step between two (10 … 100 % in 5 steps
    // gives 32.5 %) would be marked at another power than its cell's label,
    // or refused naming an object the operator cannot find. Named here by
    // its axis and step.
    const MTP::Axes a = axes();
    const QLocale locale;
    // Vertical is looked at first and the first fractional step ends the search, so one message
    // names one step. As the axes hold different parameters, at most one of them is power.
    for (const bool vertical : {true, false}) {
        if ((vertical ? a.vName : a.hName) != MTP::powerName())
            continue;
        const int count = vertical ? a.rows : a.columns;
        for (int step = 0; step < count; ++step) {
            // Cells are numbered row by row, so a row's first cell is its row index times the
            // column count: with 4 columns, row index 2 starts at cell 8. Along the horizontal
            // axis the first row's cells serve. qMax keeps the cell moving with the step if the
            // column count is 0.
            const int cell = vertical ? step * qMax(1, a.columns) : step;
            const double percent = a.cellValue(cell, MTP::powerName(), 0);
            if (!std::isfinite(percent) || percent == std::round(percent))
                continue;
            // Prints the fewest digits that identify the number, in the user's locale, so 32.5
            // does not appear as 32.500000.
            const auto shown = [&locale](double v) { return locale.toString(v, 'f', QLocale::FloatingPointShortest); };
            // All values go into one arg call, which replaces the markers in a single pass.
            // Inserted text is therefore not searched again for markers, which matters in a
            // sentence full of percent signs.
            return tr("%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。")
                .arg(vertical ? tr("垂直/行") : tr("水平/列"), shown(vertical ? a.vMin : a.hMin),
                     shown(vertical ? a.vMax : a.hMax), QString::number(count), QString::number(step + 1),
                     shown(percent));
        }
    }
    return {};
}

void MaterialMatrixProcessWidget::onComboVParameterChanged(int index)
{
    // The axis the user just changed keeps its choice and the other one gives way. If vertical is
    // set to entry 1 while horizontal is on 1, horizontal moves.
    if (index == comboBox_hParameter->currentIndex()) {
        {
            // Blocked so that the other axis's range is reset once, by the explicit call below,
            // and not a second time through its own slot.
            const QSignalBlocker block(comboBox_hParameter);
            comboBox_hParameter->setCurrentIndex(MTP::distinctIndex(index, comboBox_hParameter->count()));
        }
        updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, true);
    }
    updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, true);
}

void MaterialMatrixProcessWidget::onComboHParameterChanged(int index)
{
    // Mirror of the vertical slot: here the horizontal choice stands and the vertical combo moves,
    // again with its range reset by hand because its signal is blocked.
    if (index == comboBox_vParameter->currentIndex()) {
        {
            const QSignalBlocker block(comboBox_vParameter);
            comboBox_vParameter->setCurrentIndex(MTP::distinctIndex(index, comboBox_vParameter->count()));
        }
        updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, true);
    }
    updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, true);
}

void MaterialMatrixProcessWidget::ensureDistinctParameters()
{
    // Used after a refill, when neither axis was picked by the user. Vertical keeps its parameter
    // and range, and horizontal moves and takes new reset values.
    const int index = comboBox_vParameter->currentIndex();
    if (index != comboBox_hParameter->currentIndex())
        return;
    {
        const QSignalBlocker block(comboBox_hParameter);
        comboBox_hParameter->setCurrentIndex(MTP::distinctIndex(index, comboBox_hParameter->count()));
    }
    updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, true);
}

void MaterialMatrixProcessWidget::onMaterialSourceUpdated()
{
    // Names and ranges are read before the refill, which drops the selections. They are matched by
    // name later because an entry's index can differ between sources.
    const QString vText = comboBox_vParameter->currentText();
    const QString hText = comboBox_hParameter->currentText();
    const double vMin = doubleSpinBox_vMinValue->value();
    const double vMax = doubleSpinBox_vMaxValue->value();
    const double hMin = doubleSpinBox_hMinValue->value();
    const double hMax = doubleSpinBox_hMaxValue->value();

    judgeSourceShowPulse();

    {
        const QSignalBlocker blockV(comboBox_vParameter);
        const QSignalBlocker blockH(comboBox_hParameter);
        int v = comboBox_vParameter->findText(vText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        int h = comboBox_hParameter->findText(hText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A parameter the new source does not offer falls back to entry 0 for vertical and entry 1
        // for horizontal.
        if (v < 0)
            v = 0;
        if (h < 0)
            h = 1;
        // A fallback can land on the entry the other axis kept. If vertical falls to 0 and
        // horizontal's parameter now sits at 0, horizontal moves to 1, and its changed name makes
        // it take reset values below.
        if (v == h)
            h = v == 0 ? 1 : 0;
        comboBox_vParameter->setCurrentIndex(v);
        comboBox_hParameter->setCurrentIndex(h);

        // The rules are renewed even for a parameter that survived, as its limits may differ with
        // the new source. This comes before the saved values are put back, so they are set under
        // the new limits.
        updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, false);
        updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, false);
        // An axis whose parameter survived keeps its range; one that fell
        // back starts from the new parameter's reset values.
        if (comboBox_vParameter->currentText() == vText) {
            doubleSpinBox_vMinValue->setValue(vMin);
            doubleSpinBox_vMaxValue->setValue(vMax);
        } else {
            updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, true);
        }
        if (comboBox_hParameter->currentText() == hText) {
            doubleSpinBox_hMinValue->setValue(hMin);
            doubleSpinBox_hMaxValue->setValue(hMax);
        } else {
            updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, true);
        }
    }
    ensureDistinctParameters();
}

// The leading :: in the body selects the free function. Without it the name would resolve to this
// member, which would then call itself without end.
void MaterialMatrixProcessWidget::updateSpinBoxBtnIcon(QSpinBox *spinBox)
{
    ::updateSpinBoxBtnIcon(spinBox);
}

void MaterialMatrixProcessWidget::updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *spinBox)
{
    ::updateDoubleSpinBoxBtnIcon(spinBox);
}

// --- Parameter sets ----------------------------------------------------------------------

void MaterialMatrixProcessWidget::editTarget(int target)
{
    // The target is chosen first, then the current values are saved as a snapshot. Rejecting the
    // dialog loads that snapshot back, so edits made before a cancel do not stay.
    m_cuttingSettings->setEditTarget(target);
    m_cuttingSettings->saveToParamMap();
    if (m_cuttingSettings->exec() == QDialog::Rejected)
        m_cuttingSettings->loadFromParamMap();
}

void MaterialMatrixProcessWidget::on_EditMaterialSettingBtn_clicked()
{
    editTarget(CuttingSettingsWidget::MaterialTarget);
}

void MaterialMatrixProcessWidget::on_EditorialTextSettingBtn_clicked()
{
    editTarget(CuttingSettingsWidget::TextTarget);
}

void MaterialMatrixProcessWidget::on_EditingEdgeSettingBtn_clicked()
{
    editTarget(CuttingSettingsWidget::EdgeTarget);
}

// --- Building the matrix -----------------------------------------------------------------

MaterialPreviewSettings MaterialMatrixProcessWidget::previewSettings() const
{
    const CuttingSettingsWidget &c = *m_cuttingSettings;
    MaterialPreviewSettings s;
    // The settings are a copy taken at this moment, so later edits in the form do not reach a
    // window already built from them.
    s.rows = int(spinBox_vNum->value());
    s.columns = int(spinBox_hNum->value());
    s.cellWidth = doubleSpinBox_hWidth->value();
    s.cellHeight = doubleSpinBox_vHeight->value();
    s.offsetX = doubleSpinBox_hXCenter->value();
    s.offsetY = doubleSpinBox_vYCenter->value();
    s.gap = 1.5;
    s.cellRadius = c.getIncisionOffset(CuttingSettingsWidget::MaterialTarget);
    s.textRadius = c.getIncisionOffset(CuttingSettingsWidget::TextTarget);
    s.borderRadius = c.getIncisionOffset(CuttingSettingsWidget::EdgeTarget);
    // The unit comes from the rule of the minimum field, which updateParamRange renews with the
    // parameter, so title and unit change together. The horizontal title works the same way.
    s.vTitle = MTP::caption(comboBox_vParameter->currentText(), doubleSpinBox_vMinValue->rule().unit);
    s.vMin = doubleSpinBox_vMinValue->value();
    s.vMax = doubleSpinBox_vMaxValue->value();
    s.hTitle = MTP::caption(comboBox_hParameter->currentText(), doubleSpinBox_hMinValue->rule().unit);
    s.hMin = doubleSpinBox_hMinValue->value();
    s.hMax = doubleSpinBox_hMaxValue->value();
    s.passes = c.getPassTimes(CuttingSettingsWidget::MaterialTarget);
    s.speed = c.getSpeed(CuttingSettingsWidget::MaterialTarget);
    s.power = c.getPower(CuttingSettingsWidget::MaterialTarget);
    s.frequency = c.getFrequency(CuttingSettingsWidget::MaterialTarget);
    s.pulse = c.getPulse(CuttingSettingsWidget::MaterialTarget);
    s.headline = lineEdit_headLine->text();
    s.showText = checkBox_EnableText->isChecked();
    s.showEdge = checkBox_EnableEdge->isChecked();
    s.fillCells = c.isFillMode(CuttingSettingsWidget::MaterialTarget);
    s.fillText = c.isFillMode(CuttingSettingsWidget::TextTarget);
    return s;
}

// Has to run before updatePreview, where the hatches are made. A set that is not in fill mode
// hands nothing over.
void MaterialMatrixProcessWidget::handFillSettings(MarerialCutPreviewWindow *window) const
{
    if (m_cuttingSettings->isFillMode(CuttingSettingsWidget::MaterialTarget))
        window->setCellFillSettings(m_cuttingSettings->getFillSettings(CuttingSettingsWidget::MaterialTarget));
    if (m_cuttingSettings->isFillMode(CuttingSettingsWidget::TextTarget))
        window->setTextFillSettings(m_cuttingSettings->getFillSettings(CuttingSettingsWidget::TextTarget));
}

// Builds into a new window and swaps it in only on success. On false the item lists still belong
// to the previous build, though any pending generation has already been cancelled.
bool MaterialMatrixProcessWidget::buildTestItems()
{
    // A border or start still waiting would name the items about to go.
    cancelPendingGeneration();
    auto *window = new MarerialCutPreviewWindow(this);
    handFillSettings(window);
    // Cancelled while the hatches were made: the last build stays.
    if (!window->updatePreview(previewSettings())) {
        delete window;
        return false;
    }
    // The window's scene owns every item of the last build.
    delete m_buildWindow.data();
    // Deleting the old window destroyed its items, so the lists hold dangling pointers until the
    // next three assignments. Nothing may read them in between, and item pointers taken from an
    // earlier build must not be kept past this call.
    m_buildWindow = window;
    m_cellItems = window->cellItems();
    m_textItems = window->textItems();
    m_borderItem = window->borderItem();
    return true;
}

void MaterialMatrixProcessWidget::on_PreviewBtn_clicked()
{
    // Kept, hidden once closed, until the page goes. Shown first, so that
    // the matrix is fitted to the view's own size.
    auto *window = new MarerialCutPreviewWindow(this);
    window->show();
    handFillSettings(window);
    // Cancelled while the hatches were made: no preview is left behind.
    if (!window->updatePreview(previewSettings())) {
        window->hide();
        delete window;
    }
}

void MaterialMatrixProcessWidget::on_CloseBtn_clicked()
{
    close();
}

MTP::Axes MaterialMatrixProcessWidget::axes() const
{
    // Takes both axes as one value, so a loop over the cells can work from a single reading of the
    // form.
    MTP::Axes a;
    a.rows = int(spinBox_vNum->value());
    a.columns = int(spinBox_hNum->value());
    a.vName = comboBox_vParameter->currentText();
    a.vMin = doubleSpinBox_vMinValue->value();
    a.vMax = doubleSpinBox_vMaxValue->value();
    a.hName = comboBox_hParameter->currentText();
    a.hMin = doubleSpinBox_hMinValue->value();
    a.hMax = doubleSpinBox_hMaxValue->value();
    return a;
}

double MaterialMatrixProcessWidget::getCellParamValue(int cell, const QString &name, double fallback) const
{
    return axes().markedValue(cell, name, fallback);
}

// --- Per-cell parameters -----------------------------------------------------------------

void MaterialMatrixProcessWidget::setCellField(double textValue, double edgeValue,
                                               const std::function<double(int)> &cellValue,
                                               const std::function<void(MARK_PARAM &, double)> &write)
{
    // Without a Quarvel there is nowhere to store parameters, so the setters built on this do
    // nothing.
    if (!m_quarvel)
        return;
    // The whole parameter block is read, one field changed and the block written back. This lets
    // the setters run one after another without losing each other's values.
    const auto apply = [this, &write](QGraphicsItem *item, double value) {
        MARK_PARAM param = m_quarvel->getBaseParam(item);
        write(param, value);
        m_quarvel->setBaseParam(item, param);
    };
    // The index in m_cellItems is the cell number given to the axes, so the window has to list its
    // cells in that same row-by-row order.
    for (int k = 0; k < m_cellItems.size(); ++k)
        apply(m_cellItems[k], cellValue(k));
    if (checkBox_EnableText->isChecked()) {
        for (QGraphicsItem *item : std::as_const(m_textItems))
            apply(item, textValue);
    }
    // The border can be null after a build, so the check box alone is not enough to go by.
    if (checkBox_EnableEdge->isChecked() && m_borderItem)
        apply(m_borderItem, edgeValue);
}

void MaterialMatrixProcessWidget::setLayserSource()
{
    // The light channel does not vary along an axis here: every cell gets the material's channel,
    // while text and border get those of their own sets. It travels as a double through the common
    // path and is converted back on writing.
    const CuttingSettingsWidget &c = *m_cuttingSettings;
    const int cells = c.getLightChannel(CuttingSettingsWidget::MaterialTarget);
    setCellField(
        c.getLightChannel(CuttingSettingsWidget::TextTarget),
        c.getLightChannel(CuttingSettingsWidget::EdgeTarget), [cells](int) { return cells; },
        [](MARK_PARAM &p, double v) { p.BLUE_LIGHT = qint32(v); });
}

void MaterialMatrixProcessWidget::setAxisField(const QString &name, double (CuttingSettingsWidget::*value)(int) const,
                                               const std::function<void(MARK_PARAM &, double)> &write)
{
    // value points to a getter of the settings widget, so one routine serves frequency, power and
    // speed. Text and border take their own set's value, and cells take the axis value with the
    // material's as fallback. The lambda may capture locals by reference because setCellField
    // finishes with it before returning.
    const CuttingSettingsWidget &c = *m_cuttingSettings;
    const MTP::Axes a = axes();
    const double fallback = (c.*value)(CuttingSettingsWidget::MaterialTarget);
    setCellField(
        (c.*value)(CuttingSettingsWidget::TextTarget), (c.*value)(CuttingSettingsWidget::EdgeTarget),
        [&](int k) { return a.markedValue(k, name, fallback); }, write);
}

void MaterialMatrixProcessWidget::setFrequence()
{
    setAxisField(MTP::frequencyName(), &CuttingSettingsWidget::getFrequency,
                 [](MARK_PARAM &p, double v) { p.FREQ = v; });
}

void MaterialMatrixProcessWidget::setPower()
{
    // Within the parameter block it is POWER_MIN that receives the cell's power; the other fields
    // are written back as they were read.
    setAxisField(MTP::powerName(), &CuttingSettingsWidget::getPower,
                 [](MARK_PARAM &p, double v) { p.POWER_MIN = v; });
}

void MaterialMatrixProcessWidget::setSpeed()
{
    setAxisField(MTP::speedName(), &CuttingSettingsWidget::getSpeed, [](MARK_PARAM &p, double v) { p.SPEED = v; });
}

void MaterialMatrixProcessWidget::setPluse()
{
    const CuttingSettingsWidget &c = *m_cuttingSettings;
    const MTP::Axes a = axes();
    // Axis values are rounded; the editor's own widths are cut to whole ns.
    const double fallback = std::trunc(c.getPulse(CuttingSettingsWidget::MaterialTarget));
    const bool varies = a.varies(MTP::pulseName());
    // Truncation applies to text, border and cells whose width does not vary: a set width of 12.9
    // is written as 12, not 13.
    setCellField(
        std::trunc(c.getPulse(CuttingSettingsWidget::TextTarget)),
        std::trunc(c.getPulse(CuttingSettingsWidget::EdgeTarget)),
        [&](int k) { return varies ? MTP::roundHalfAway(a.markedValue(k, MTP::pulseName(), 0)) : fallback; },
        [](MARK_PARAM &p, double v) { p.PLUSE = v; });
}

void MaterialMatrixProcessWidget::setPassTimes()
{
    const CuttingSettingsWidget &c = *m_cuttingSettings;
    const MTP::Axes a = axes();
    const double fallback = c.getPassTimes(CuttingSettingsWidget::MaterialTarget);
    // Passes are a count, but an even split need not give one: 1 to 4 in 3 steps puts 2.5 in the
    // middle. Cell values are therefore rounded before they are written.
    setCellField(
        c.getPassTimes(CuttingSettingsWidget::TextTarget),
        c.getPassTimes(CuttingSettingsWidget::EdgeTarget),
        [&](int k) { return double(MTP::roundHalfAway(a.markedValue(k, MTP::passesName(), fallback))); },
        [](MARK_PARAM &p, double v) { p.REPEAT = v; });
}

// Gives each cell its own hatch spacing when the interval is on an axis. True also covers the
// cases with nothing to do: interval not varied, material not in fill mode, or no Quarvel. False
// means the fills were not made and the caller should not go on.
bool MaterialMatrixProcessWidget::setFillInterval()
{
    const MTP::Axes a = axes();
    if (!a.varies(MTP::intervalName()) || !m_cuttingSettings->isFillMode(CuttingSettingsWidget::MaterialTarget)
        || !m_quarvel)
        return true;
    const CuttingFillSettings s = m_cuttingSettings->getFillSettings(CuttingSettingsWidget::MaterialTarget);
    // Every cell's fill is made first, off the user-interface thread behind
    // one progress box; a cancel leaves the cells as they were.
    QList<fillParam> fills;
    // One batch gathers the requests of all cells, and the same object is later passed to
    // setFillParam for each cell, hence the shared pointer.
    auto batch = std::make_shared<FillBatch>();
    for (int k = 0; k < m_cellItems.size(); ++k) {
        fillParam fill;
        fill.enableFill = s.enabled;
        fill.enableOutline = true;
        fill.type = s.fillType;
        // Millimetres to scene units; the spacing the cell's label reads.
        fill.dist = float(a.markedValue(k, MTP::intervalName(), s.spacing) * 50);
        // The indentation takes the same factor of 50 as the spacing, so 0.2 mm becomes 10 scene
        // units. The angle is passed on unscaled.
        fill.angle = s.angle;
        fill.indent = s.indentation * 50;
        // Easy to mix up: index comes from fillMode, while type above comes from fillType.
        fill.index = s.fillMode;
        fills.append(fill);
        // Every cell needs its own request because the spacing differs from cell to cell.
        batch->entries += m_quarvel->fillRequest({m_cellItems.at(k)}, fill, 1)->entries;
    }
    if (!FillWidget::makeFill(window(), batch))
        return false;
    // Runs only once all fills exist. Both loops go through the cells in the same order, so
    // fills.at(k) belongs to cell k.
    for (int k = 0; k < m_cellItems.size(); ++k)
        m_quarvel->setFillParam(m_cellItems.at(k), fills.at(k), 1, batch);
    return true;
}

QList<QGraphicsItem *> MaterialMatrixProcessWidget::runList() const
{
    // The order is text, then cells, then the border last if there is one. The pointers belong to
    // the build window's scene and are valid until the next successful buildTestItems.
    QList<QGraphicsItem *> items = m_textItems + m_cellItems;
    if (m_borderItem)
        items << m_borderItem;
    return items;
}
