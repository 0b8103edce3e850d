/*
 * Shows the advanced marking parameters of one pen and hands them out on OK. Besides typing,
 * values reach the fields from the starting texts, from updateLineEdit() and from the saved
 * defaults read by the recovery button; after construction m_params changes only when OK has
 * accepted the fields. The Modify button opens a separate editor that writes the defaults file
 * without touching this dialog, so new defaults show up here after the next recovery.
 */
#include "CommonPropertyBar/AdvancedSettingWidget.h"

#include "CommonPropertyBar/AdvParamFields.h"
#include "CommonPropertyBar/AdvParamFile.h"
#include "CommonPropertyBar/AdvancedMarkParWidget.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Selectors go by object name: a name changed in the constructor has to be changed here as well.
const char *AdvancedStyleSheet = R"(
QWidget#AdvancedSettingWidget { background: #ffffff; }
QGroupBox { border: 1px solid rgb(200, 200, 200); border-radius: 10px; }
QLineEdit { border: 1px solid rgb(200, 200, 200); border-radius: 3px; }
QPushButton#recoveryBtn, QPushButton#ModifyBtn, QPushButton#OKBtn { background: #158cc5; color: #ffffff; border: none; }
QPushButton#recoveryBtn:hover, QPushButton#ModifyBtn:hover, QPushButton#OKBtn:hover { background: #02b5ec; }
QPushButton#recoveryBtn:pressed, QPushButton#ModifyBtn:pressed, QPushButton#OKBtn:pressed { background: #106c96; }
QPushButton#CancleBtn { background: #ffffff; border: 1px solid #158cc5; }
QPushButton#CancleBtn:hover { background: #158cc5; color: #ffffff; }
)";

} // namespace

AdvancedSettingWidget::AdvancedSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedSettingWidget"));
    resize(623, 496);
    setStyleSheet(QString::fromLatin1(AdvancedStyleSheet));

    auto *layerBox = new QGroupBox(tr("图层"), this);
    layerBox->setObjectName(QStringLiteral("groupBox"));
    layerBox->setMinimumHeight(70);
    // The pen has its own rule and is kept out of m_fields, so that the indexes there stay those
    // of the AdvParamFile table.
    m_penEdit = new NumberField(AdvParamFile::penRule(), layerBox);
    m_penEdit->setValue(1);
    m_penEdit->setObjectName(QStringLiteral("CurrentPenLineEdit"));
    m_penEdit->setMinimumSize(60, 28);
    m_penEdit->setMaximumHeight(28);
    auto *recovery = new QPushButton(tr("恢复默认值"), layerBox);
    recovery->setObjectName(QStringLiteral("recoveryBtn"));
    auto *modify = new QPushButton(tr("修改默认值"), layerBox);
    modify->setObjectName(QStringLiteral("ModifyBtn"));
    auto *layerRow = new QHBoxLayout(layerBox);
    layerRow->addWidget(new QLabel(tr("当前笔号"), layerBox));
    layerRow->addWidget(m_penEdit);
    layerRow->addStretch();
    for (QPushButton *button : {recovery, modify}) {
        button->setMinimumHeight(28);
        layerRow->addWidget(button);
    }

    auto *paramBox = new QGroupBox(tr("高级参数"), this);
    paramBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *grid = new QGridLayout(paramBox);
    // The names are matched by position to the parameter table; the first is MarkLineEdit here but
    // CodingSpeedLineEdit in the defaults editor.
    m_fields = buildAdvParamFields(paramBox, grid,
                                   {"MarkLineEdit", "JumpSpeedLineEdit", "PowerLineEdit", "frequencyLineEdit",
                                    "PulseWidthLineEdit", "JumpDelayLineEdit", "HittingTimeLineEdit",
                                    "SprayCodeDelayLineEdit", "CornerLightLineEdit", "OpenLightLineEdit",
                                    "CloseLightLineEdit"},
                                   AdvParamFile::dialogInitialValues());
    for (NumberField *field : std::as_const(m_fields)) {
        field->setMinimumSize(81, 28);
        field->setMaximumHeight(28);
    }

    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("关闭"), this);
    cancel->setObjectName(QStringLiteral("CancleBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(300);
    for (QPushButton *button : {ok, cancel}) {
        button->setMinimumSize(85, 35);
        button->setMaximumHeight(35);
        buttons->addWidget(button);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(layerBox);
    layout->addWidget(paramBox);
    layout->addLayout(buttons);
    // Searches child widgets at every depth, so the buttons inside layerBox are found too. The
    // slot names repeat the object names letter for letter, CancleBtn included; a mismatch leaves
    // a button without effect.
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(tr("高级参数设置"));
    // Set while the window is still hidden, since a change of modality has no effect on a visible
    // one.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::Dialog);

    m_params = {{MarkSpeedParam, 1000}, {JumpSpeedParam, 5000}, {PowerParam, 50}, {FrequencyParam, 20},
                {PulseWidthParam, 200}, {JumpDelayParam, 180}, {DotDelayParam, 120}, {MarkDelayParam, 0},
                {LaserOnDelayParam, 30}, {LaserOffDelayParam, 140}};

    // Reads m_fields, so it has to come after they are built. They still hold the starting values,
    // which is what the seed file gets.
    CreateDefaultParamFile();
}

void AdvancedSettingWidget::updateLineEdit(QList<double> list, double row)
{
    // Tested before the pen is set, so a short list changes nothing at all.
    if (list.size() < 8)
        return; // a short list would read past its end
    m_penEdit->setValue(row);
    // Field indexes in file order: 0 mark speed, 2 power, 3 frequency,
    // 4 pulse width, 9 laser-on, 10 laser-off, 7 mark delay, 8 corner delay.
    const int targets[8] = {0, 2, 3, 4, 9, 10, 7, 8};
    // For example list[4] goes to m_fields[9] and list[6] to m_fields[7]. Entries after the eighth
    // are ignored.
    for (int i = 0; i < 8; ++i)
        m_fields[targets[i]]->setValue(list[i]);
}

void AdvancedSettingWidget::on_OKBtn_clicked()
{
    // What is still typed is read as Return would read it, and a value set
    // from outside that lies past its range is named: the dialog then stays
    // open and hands nothing out.
    QList<NumberField *> all = m_fields;
    // Added to a copy, because markParams() below relies on m_fields starting with the mark speed.
    all.prepend(m_penEdit);
    if (!NumberField::commitPending(this) || !NumberField::checkHeld(all))
        return;
    // The corner delay drops out here, leaving ten entries. The pen number is checked above but is
    // not part of the map.
    m_params = AdvParamFile::markParams(advParamFieldValues(m_fields));
    // Receivers get a pointer to the member, not a copy, so m_params has to be filled first.
    emit sendMarkParam(&m_params);
    setAllMarkParams();
    close();
}

void AdvancedSettingWidget::on_CancleBtn_clicked()
{
    // Nothing is sent, and m_params stays as the last OK left it.
    close();
}

void AdvancedSettingWidget::on_recoveryBtn_clicked()
{
    // All or nothing: a saved value a field would refuse is named, and the
    // fields keep what they show rather than mixing in a substitute.
    const AdvParamFile::Stored stored = AdvParamFile::readValues(AdvParamFile::defaultsFilePath());
    if (!stored.refused.isEmpty()) {
        Prompt::message(this, QMessageBox::Warning, tr("提示"),
                        tr("默认值未恢复：") + QLatin1Char('\n') + stored.refused.join(QLatin1Char('\n')),
                        QMessageBox::Ok);
        return;
    }
    // With refused empty there is one value for each field, in the same order. The fields alone
    // change; the map waits for OK.
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setValue(stored.values.value(i));
}

void AdvancedSettingWidget::on_ModifyBtn_clicked()
{
    // Each click makes a new editor, a child of this dialog that deletes itself when closed. Being
    // application-modal, it blocks this dialog meanwhile.
    auto *editor = new AdvancedMarkParWidget(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void AdvancedSettingWidget::CreateDefaultParamFile()
{
    // Overwrites the seed copy one folder above LayerConfig; the defaults file that the recovery
    // button reads is another one and stays untouched.
    const FileWriter::Result written =
        AdvParamFile::writeTexts(AdvParamFile::seedFilePath(), AdvParamFile::plainTexts(advParamFieldValues(m_fields)));
    if (!written)
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), written.message(), QMessageBox::Ok);
}

void AdvancedSettingWidget::setAllMarkParams()
{
    qDebug().noquote() << QStringLiteral("Source") << m_laserSource;
    qDebug().noquote() << QStringLiteral("结果operation：") << QString();
}
