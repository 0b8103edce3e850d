/*
 * Lets the operator edit the personal marking defaults. The constructor builds the fields with the
 * editor's starting values, not with those in the file, and connects the two buttons by name. OK
 * settles pending text, checks the fields, makes sure the folder exists, writes the file and
 * closes; a failure at one of these steps leaves the window open.
 */
#include "CommonPropertyBar/AdvancedMarkParWidget.h"

#include "CommonPropertyBar/AdvParamFields.h"
#include "CommonPropertyBar/AdvParamFile.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The # selectors match the object names set in the constructor, so a renamed button loses its
// style.
const char *StyleSheet = R"(
QWidget#AdvancedMarkParWidget { background: #ffffff; }
QLineEdit { border: 1px solid rgb(200, 200, 200); border-radius: 3px; }
QPushButton#OKBtn { background: #158cc5; color: #ffffff; border: none; }
QPushButton#OKBtn:hover { background: #02b5ec; }
QPushButton#OKBtn:pressed { background: #106c96; }
QPushButton#CloseBtn { background: #ffffff; color: #000000; border: 1px solid #158cc5; }
QPushButton#CloseBtn:hover { background: #158cc5; color: #ffffff; }
)";

} // namespace

AdvancedMarkParWidget::AdvancedMarkParWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedMarkParWidget"));
    resize(656, 389);
    setStyleSheet(QString::fromLatin1(StyleSheet));

    // Has no parent yet; addLayout() below gives it to the window's layout, which then owns it.
    auto *grid = new QGridLayout;
    m_fields = buildAdvParamFields(this, grid,
                                   {"CodingSpeedLineEdit", "JumpSpeedLineEdit", "PowerLineEdit",
                                    "frequencyLineEdit", "PulseWidthLineEdit", "JumpDelayLineEdit",
                                    "HittingTimeLineEdit", "SprayCodeDelayLineEdit", "CornerLightLineEdit",
                                    "OpenLightLineEdit", "CloseLightLineEdit"},
                                   AdvParamFile::editorInitialValues());
    for (NumberField *field : std::as_const(m_fields))
        field->setMaximumHeight(31);

    auto *ok = new QPushButton(tr("确认"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    for (QPushButton *button : {ok, close})
        button->setFixedSize(101, 31);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Connects clicked() of OKBtn and CloseBtn to the slots named after them, so it has to follow
    // the creation and naming of the buttons.
    QMetaObject::connectSlotsByName(this);

    // Both settings are made before the first show(): modality does not change on a visible
    // window, and the Dialog flag makes this a window of its own although it has a parent.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("修改默认标刻参数"));
}

void AdvancedMarkParWidget::on_OKBtn_clicked()
{
    // What is still typed is read as Return would read it; a refusal keeps
    // the editor open and the file as it was.
    if (!NumberField::commitPending(this) || !NumberField::checkHeld(m_fields))
        return;
    const QString folder = AdvParamFile::defaultsFolder();
    const QString path = AdvParamFile::defaultsFilePath();
    // mkpath() creates missing parent folders too and is asked only when the folder is absent.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) {
            // Said on screen, the editor open with what was typed: closing
            // would pass for a save.
            qCritical().noquote() << tr("创建配置目录失败：") + folder;
            Prompt::message(this, QMessageBox::Warning, tr("保存失败"), tr("创建配置目录失败：") + folder,
                            QMessageBox::Ok);
            return;
        }
        qDebug().noquote() << tr("已创建配置目录：") + folder;
    }
    // Written as plain numbers with '.', so the file reads the same after a change of language.
    const FileWriter::Result written =
        AdvParamFile::writeTexts(path, AdvParamFile::plainTexts(advParamFieldValues(m_fields)));
    if (!written) {
        // The dialog stays open with what the operator typed.
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), written.message(), QMessageBox::Ok);
        return;
    }
    // Reached only after a successful write. The opening dialog sets WA_DeleteOnClose, so this
    // also deletes the editor.
    close();
}

void AdvancedMarkParWidget::on_CloseBtn_clicked()
{
    close();
}
