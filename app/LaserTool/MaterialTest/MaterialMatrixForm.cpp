#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

namespace {

template<typename T>
T *formNamed(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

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
    setAttribute(Qt::WA_StyledBackground);
    resize(847, 383);
    setStyleSheet(pageStyleSheet());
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
    for (const auto &entry : presetButtons) {
        auto *button = formNamed(new QPushButton, entry.name);
        button->setIcon(style()->standardIcon(entry.icon));
        button->setIconSize(QSize(24, 24));
        top->addWidget(button);
        m_presetButtons << button;
    }
    top->addWidget(new QLabel(tr("标题")));
    lineEdit_headLine = formNamed(new QLineEdit, "lineEdit_headLine");
    top->addWidget(lineEdit_headLine, 1);
    grid->addLayout(top, 0, 0, 1, 3);

    grid->addWidget(formNamed(new QLabel(tr("垂直/行")), "captionV"), 1, 0);
    grid->addWidget(formNamed(new QLabel(tr("水平/列")), "captionH"), 1, 1);
    grid->addWidget(formNamed(new QLabel(tr("激光")), "captionLaser"), 1, 2);

    // One axis group: labels and fields stretching 1 : 2.
    const auto axisGroup = [](const QStringList &labels, const QList<QWidget *> &fields) {
        auto *group = new QGridLayout;
        for (int row = 0; row < labels.size(); ++row) {
            group->addWidget(rightLabel(labels[row]), row, 0);
            group->addWidget(fields[row], row, 1);
        }
        group->setColumnStretch(0, 1);
        group->setColumnStretch(1, 2);
        return group;
    };
    spinBox_vNum = formNamed(new QSpinBox, "spinBox_vNum");
    comboBox_vParameter = formNamed(new QComboBox, "comboBox_vParameter");
    doubleSpinBox_vMinValue = formNamed(new QDoubleSpinBox, "doubleSpinBox_vMinValue");
    doubleSpinBox_vMaxValue = formNamed(new QDoubleSpinBox, "doubleSpinBox_vMaxValue");
    doubleSpinBox_vHeight = formNamed(new QDoubleSpinBox, "doubleSpinBox_vHeight");
    doubleSpinBox_vYCenter = formNamed(new QDoubleSpinBox, "doubleSpinBox_vYCenter");
    grid->addLayout(axisGroup({tr("数量："), tr("参数："), tr("最小："), tr("最大："), tr("高度："), tr("Y中心：")},
                              {spinBox_vNum, comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue,
                               doubleSpinBox_vHeight, doubleSpinBox_vYCenter}),
                    2, 0);
    spinBox_hNum = formNamed(new QSpinBox, "spinBox_hNum");
    comboBox_hParameter = formNamed(new QComboBox, "comboBox_hParameter");
    doubleSpinBox_hMinValue = formNamed(new QDoubleSpinBox, "doubleSpinBox_hMinValue");
    doubleSpinBox_hMaxValue = formNamed(new QDoubleSpinBox, "doubleSpinBox_hMaxValue");
    doubleSpinBox_hWidth = formNamed(new QDoubleSpinBox, "doubleSpinBox_hWidth");
    doubleSpinBox_hXCenter = formNamed(new QDoubleSpinBox, "doubleSpinBox_hXCenter");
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
        auto *button = formNamed(new QPushButton(entry.text), entry.name);
        button->setAutoDefault(false);
        run->addWidget(button, at / 2, at % 2);
        if (QLatin1String(entry.name) == QLatin1String("PauseBtn"))
            m_pauseBtn = button;
        ++at;
    }
    run->setRowStretch(3, 1);
    grid->addLayout(run, 2, 2);

    auto *edits = new QGridLayout;
    edits->addWidget(formNamed(new QPushButton(tr("编辑材料设置")), "EditMaterialSettingBtn"), 0, 0);
    edits->addWidget(formNamed(new QPushButton(tr("编辑文本设置")), "EditorialTextSettingBtn"), 0, 1);
    edits->addWidget(formNamed(new QPushButton(tr("编辑边缘设置")), "EditingEdgeSettingBtn"), 0, 2);
    checkBox_EnableText = formNamed(new QCheckBox(tr("启用文本")), "checkBox_EnableText");
    checkBox_EnableEdge = formNamed(new QCheckBox(tr("启用边缘")), "checkBox_EnableEdge");
    edits->addWidget(checkBox_EnableText, 1, 1);
    edits->addWidget(checkBox_EnableEdge, 1, 2);
    grid->addLayout(edits, 3, 0, 1, 2);
    auto *close = formNamed(new QPushButton(tr("Close")), "CloseBtn");
    close->setMinimumSize(91, 28);
    grid->addWidget(close, 3, 2, Qt::AlignRight | Qt::AlignBottom);

    // Counts and sizes; the value boxes take their parameter's settings
    // once the combos have a parameter.
    for (QSpinBox *count : {spinBox_vNum, spinBox_hNum}) {
        count->setRange(1, 11);
        count->setValue(10);
    }
    for (QDoubleSpinBox *value : {doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, doubleSpinBox_hMinValue,
                                  doubleSpinBox_hMaxValue}) {
        value->setDecimals(1);
        value->setRange(0, 999999);
    }
    for (QDoubleSpinBox *size : {doubleSpinBox_vHeight, doubleSpinBox_hWidth}) {
        size->setRange(1, 30);
        size->setSingleStep(1);
        size->setDecimals(2);
        size->setSuffix(tr("毫米"));
        size->setValue(5);
    }
    for (QDoubleSpinBox *centre : {doubleSpinBox_vYCenter, doubleSpinBox_hXCenter}) {
        centre->setRange(-2500, 2500);
        centre->setSingleStep(5);
        centre->setDecimals(0);
        centre->setSuffix(tr("毫米"));
        centre->setValue(0);
    }
    const QStringList common = MaterialTestParameters::namesForSource(-1);
    comboBox_vParameter->addItems(common);
    comboBox_hParameter->addItems(common);
    comboBox_vParameter->setCurrentIndex(0);
    comboBox_hParameter->setCurrentIndex(1);
}
