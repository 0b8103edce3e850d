/*
 * Creates the controls of the matrix page in code and lays them out in four rows: presets and
 * headline, captions, the two axis groups beside the run buttons, and the edit buttons. Small
 * helpers name widgets, align labels and supply the style sheet. Object names do double duty: the
 * style sheet selects captions by them, and slots such as on_SavePreinstallBtn_clicked follow
 * them. Number fields get their rule before their start value, and the parameter combos are filled
 * last. The preset code works on the members assigned here, so the form has to be built first.
 */
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template<typename T>
T *formNamed(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The caption selectors must match the object names given in buildForm; a renamed label would
// silently lose its colour. The arrow rules come last, so they win over earlier rules of equal
// weight.
QString pageStyleSheet()
{
    return QStringLiteral(
               "MaterialMatrixProcessWidget { background: white; }\n"
               "QLabel#captionV, QLabel#captionH, QLabel#captionLaser { color: #158cc5; font-weight: bold; }\n"
               "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; min-height: 23px; }\n"
               "QComboBox:on { border: 1px solid #158cc5; }\n"
               "QComboBox::drop-down { width: 25px; border: none; background: transparent; }\n"
               "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }\n"
               "QLineEdit, QSpinBox, QDoubleSpinBox { border: 1px solid #c6c6c6; border-radius: 2px; "
               "min-height: 23px; }\n"
               "QLineEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus { border: 1px solid #158cc5; }\n"
               "QSpinBox::up-button, QDoubleSpinBox::up-button { width: 15px; height: 9px; padding-top: 2px; }\n"
               "QSpinBox::down-button, QDoubleSpinBox::down-button { width: 15px; height: 11px; "
               "padding-bottom: 2px; }\n"
               "QPushButton { background: white; border: 1px solid #158cc5; border-radius: 2px; "
               "min-height: 25px; padding: 0 6px; }\n"
               "QPushButton:hover { background: #158cc5; color: white; }\n"
               "QPushButton:pressed { background: #106c96; color: white; }\n"
               "QPushButton:disabled, QComboBox:disabled { background: #f0f0f0; border: 1px solid #c6c6c6; "
               "color: #a0a0a0; }\n"
               "QCheckBox::indicator { width: 40px; height: 20px; }\n"
               "QCheckBox::indicator:unchecked { image: url(:/image/switch_off.png); }\n"
               "QCheckBox::indicator:checked { image: url(:/image/switch_on.png); }\n")
        + QLatin1String(FormStyling::spinBoxArrowRules());
}

// Created without a parent; the page takes ownership once the layout holding the label is
// installed.
QLabel *rightLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

void MaterialMatrixProcessWidget::buildForm()
{
    setObjectName(QStringLiteral("MaterialMatrixProcessWidget"));
    // A plain QWidget subclass does not paint a background from a style sheet unless this
    // attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    resize(847, 383);
    setStyleSheet(pageStyleSheet());
    // This is the page's own layout, so the widgets and nested layouts created below without a
    // parent become the page's when they are added.
    auto *grid = new QGridLayout(this);

    // Presets and headline.
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("预设")));
    comboBox_preinstall = formNamed(new QComboBox, "comboBox_preinstall");
    comboBox_preinstall->setMinimumSize(271, 25);
    top->addWidget(comboBox_preinstall);
    const struct
    {
        const char *name;
        QStyle::StandardPixmap icon;
    } presetButtons[] = {{"SavePreinstallBtn", QStyle::SP_DialogSaveButton},
                         {"DeletePresetBtn", QStyle::SP_TrashIcon},
                         {"ImportPresetBtn", QStyle::SP_ArrowDown},
                         {"ExportPresetBtn", QStyle::SP_ArrowUp}};
    // The table's order is the order on screen and also the order in m_presetButtons.
    for (const auto &entry : presetButtons) {
        auto *button = formNamed(new QPushButton, entry.name);
        button->setIcon(style()->standardIcon(entry.icon));
        button->setIconSize(QSize(24, 24));
        top->addWidget(button);
        m_presetButtons << button;
    }
    top->addWidget(new QLabel(tr("标题")));
    lineEdit_headLine = formNamed(new QLineEdit, "lineEdit_headLine");
    // The stretch gives the headline all spare width, while the preset combo and its buttons keep
    // their size.
    top->addWidget(lineEdit_headLine, 1);
    grid->addLayout(top, 0, 0, 1, 3);

    grid->addWidget(formNamed(new QLabel(tr("垂直/行")), "captionV"), 1, 0);
    grid->addWidget(formNamed(new QLabel(tr("水平/列")), "captionH"), 1, 1);
    grid->addWidget(formNamed(new QLabel(tr("激光")), "captionLaser"), 1, 2);

    // One axis group: labels and fields stretching 1 : 2.
    const auto axisGroup = [](const QStringList &labels, const QList<QWidget *> &fields) {
        auto *group = new QGridLayout;
        // The labels set the number of rows, so the list of fields must have the same length and
        // order; a shorter one would be read past its end.
        for (int row = 0; row < labels.size(); ++row) {
            group->addWidget(rightLabel(labels[row]), row, 0);
            group->addWidget(fields[row], row, 1);
        }
        group->setColumnStretch(0, 1);
        group->setColumnStretch(1, 2);
        return group;
    };
    // Every value of the grid reaches the test job: one field each, read in
    // the program's language and refused on commit, never capped as typed.
    const auto field = [](const char *name) { return formNamed(new NumberField, name); };
    spinBox_vNum = field("spinBox_vNum");
    comboBox_vParameter = formNamed(new QComboBox, "comboBox_vParameter");
    doubleSpinBox_vMinValue = field("doubleSpinBox_vMinValue");
    doubleSpinBox_vMaxValue = field("doubleSpinBox_vMaxValue");
    doubleSpinBox_vHeight = field("doubleSpinBox_vHeight");
    doubleSpinBox_vYCenter = field("doubleSpinBox_vYCenter");
    grid->addLayout(axisGroup({tr("数量："), tr("参数："), tr("最小："), tr("最大："), tr("高度："), tr("Y中心：")},
                              {spinBox_vNum, comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue,
                               doubleSpinBox_vHeight, doubleSpinBox_vYCenter}),
                    2, 0);
    spinBox_hNum = field("spinBox_hNum");
    comboBox_hParameter = formNamed(new QComboBox, "comboBox_hParameter");
    doubleSpinBox_hMinValue = field("doubleSpinBox_hMinValue");
    doubleSpinBox_hMaxValue = field("doubleSpinBox_hMaxValue");
    doubleSpinBox_hWidth = field("doubleSpinBox_hWidth");
    doubleSpinBox_hXCenter = field("doubleSpinBox_hXCenter");
    grid->addLayout(axisGroup({tr("数量："), tr("参数："), tr("最小："), tr("最大："), tr("宽度："), tr("X中心：")},
                              {spinBox_hNum, comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue,
                               doubleSpinBox_hWidth, doubleSpinBox_hXCenter}),
                    2, 1);

    auto *run = new QGridLayout;
    const struct
    {
        const char *name;
        QString text;
    } runButtons[] = {{"PreviewBtn", tr("预览")}, {"BorderBtn", tr("边框")}, {"StartBtn", tr("开始")},
                      {"PauseBtn", tr("暂停")},   {"StopBtn", tr("停止")}};
    int at = 0;
    for (const auto &entry : runButtons) {
        // Only the pause button is kept as a member.
        auto *button = formNamed(new QPushButton(entry.text), entry.name);
        // Within a QDialog, Enter in a field can press an auto-default button; typing a value must
        // not start or stop a run.
        button->setAutoDefault(false);
        // Fills two columns row by row: the fifth button has at = 4 and lands in row 2, column 0.
        run->addWidget(button, at / 2, at % 2);
        if (QLatin1String(entry.name) == QLatin1String("PauseBtn"))
            m_pauseBtn = button;
        ++at;
    }
    // Row 3 holds nothing and takes the spare height, which keeps the buttons together at the top.
    run->setRowStretch(3, 1);
    grid->addLayout(run, 2, 2);

    auto *edits = new QGridLayout;
    edits->addWidget(formNamed(new QPushButton(tr("编辑材料设置")), "EditMaterialSettingBtn"), 0, 0);
    edits->addWidget(formNamed(new QPushButton(tr("编辑文本设置")), "EditorialTextSettingBtn"), 0, 1);
    edits->addWidget(formNamed(new QPushButton(tr("编辑边缘设置")), "EditingEdgeSettingBtn"), 0, 2);
    checkBox_EnableText = formNamed(new QCheckBox(tr("启用文本")), "checkBox_EnableText");
    checkBox_EnableEdge = formNamed(new QCheckBox(tr("启用边缘")), "checkBox_EnableEdge");
    // Each switch sits below the edit button of the part it enables; the material settings in
    // column 0 have none.
    edits->addWidget(checkBox_EnableText, 1, 1);
    edits->addWidget(checkBox_EnableEdge, 1, 2);
    grid->addLayout(edits, 3, 0, 1, 2);
    auto *close = formNamed(new QPushButton(tr("Close")), "CloseBtn");
    close->setMinimumSize(91, 28);
    grid->addWidget(close, 3, 2, Qt::AlignRight | Qt::AlignBottom);

    // Counts and sizes; the value fields take their parameter's rule once
    // the combos have a parameter.
    const QString rows = tr("垂直/行");
    const QString columns = tr("水平/列");
    const QString mm = tr("毫米");
    // Within these rules a matrix has at most 11 * 11 = 121 cells, and the start value of 10 gives
    // 100. A user preset can still put a count outside the range into the field.
    spinBox_vNum->setRule(NumberRule::closed(tr("%1 数量").arg(rows), QString(), 1, 11, 0));
    spinBox_hNum->setRule(NumberRule::closed(tr("%1 数量").arg(columns), QString(), 1, 11, 0));
    for (NumberField *count : {spinBox_vNum, spinBox_hNum})
        count->setValue(10);
    for (NumberField *value :
         {doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue}) {
        value->setTrimZeros(true);
        // A wide range that only holds until updateParamRange is run for the chosen parameter.
        value->setRule(NumberRule::closed(QString(), QString(), 0, 999999, 1));
    }
    // The side of one cell, not of the whole matrix: ten cells at the start value of 5 mm take 50
    // mm along an axis, gaps not counted.
    doubleSpinBox_vHeight->setRule(NumberRule::closed(tr("%1 高度").arg(rows), mm, 1, 30, 2));
    doubleSpinBox_hWidth->setRule(NumberRule::closed(tr("%1 宽度").arg(columns), mm, 1, 30, 2));
    for (NumberField *size : {doubleSpinBox_vHeight, doubleSpinBox_hWidth})
        size->setValue(5);
    // The range is symmetric around the start value of 0, so a centre may lie to either side.
    doubleSpinBox_vYCenter->setRule(NumberRule::closed(tr("%1 Y中心").arg(rows), mm, -2500, 2500, 0));
    doubleSpinBox_hXCenter->setRule(NumberRule::closed(tr("%1 X中心").arg(columns), mm, -2500, 2500, 0));
    for (NumberField *centre : {doubleSpinBox_vYCenter, doubleSpinBox_hXCenter})
        centre->setValue(0);
    // Both combos get the same list in the same order, so that equal indexes mean the same
    // parameter; applyUserPreset compares them on that basis.
    const QStringList common = MaterialTestParameters::namesForSource(-1);
    comboBox_vParameter->addItems(common);
    comboBox_hParameter->addItems(common);
    comboBox_vParameter->setCurrentIndex(0);
    // Differs from the vertical index, so that the page does not start with one parameter on both
    // axes.
    comboBox_hParameter->setCurrentIndex(1);
}
