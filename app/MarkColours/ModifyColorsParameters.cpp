/*
 * Builds a two-page parameter dialog in code and carries one entry's values through it. The
 * constructor creates both pages and the buttons, and object names tie those buttons to the style
 * sheet and to their slots. setParams() then loads copies of both structures and picks the page.
 * Confirming first runs the shown page's fields through pageAccepted(), and only after that writes
 * them into the held copy and emits it with the index from setParams(). A refused field therefore
 * leaves the held copy as it was and the window open.
 */
#include "MarkColours/ModifyColorsParameters.h"

#include "NumberField.h"
#include "MarkColours/ColourEntryRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The # selectors match the buttons' object names, so renaming a button in the constructor means
// changing it here as well.
const char *const dialogStyle = R"(
QWidget { background-color: rgb(255, 255, 255); }
QGroupBox { border: none; border-radius: 6px; }
QLineEdit, QComboBox { min-height: 31px; }
QPushButton#OKBtn { color: white; background-color: #158cc5; border-radius: 3px; }
QPushButton#OKBtn:hover { background-color: #02b5ec; }
QPushButton#OKBtn:pressed { background-color: #106c96; }
QPushButton#CancleBtn { color: black; background-color: white; border: 1px solid #158cc5; border-radius: 3px; }
QPushButton#CancleBtn:hover { color: white; background-color: #158cc5; }
QPushButton#CancleBtn:pressed { color: white; background-color: #106c96; }
)";

// Adds one labelled number field to a grid row and returns the field for its member. Label and
// field get their parent explicitly because the marking page's grid is not yet attached to a
// widget when its rows are added.
NumberField *addRow(QGridLayout *grid, int row, const QString &label, const NumberRule &rule, const char *objectName,
                    QWidget *parent)
{
    auto *edit = new NumberField(rule, parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setMinimumHeight(31);
    edit->setTrimZeros(true);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QLabel *pageTitle(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

} // namespace

ModifyColorsParameters::ModifyColorsParameters(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ModifyColorsParameters"));
    resize(397, 357);
    setStyleSheet(QLatin1String(dialogStyle));

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The pages must be added in the order of the Page enum: setParams() uses its values as stack
    // indexes, and the OK slot compares the current index with MarkPage.
    m_stackedWidget->addWidget(buildMarkPage());
    m_stackedWidget->addWidget(buildFillPage());

    auto *okBtn = new QPushButton(tr("确认"), this);
    okBtn->setObjectName(QStringLiteral("OKBtn"));
    auto *cancelBtn = new QPushButton(tr("取消"), this);
    // The spelling has to match on_CancleBtn_clicked(), or the slot is not connected.
    cancelBtn->setObjectName(QStringLiteral("CancleBtn"));
    for (QPushButton *button : {okBtn, cancelBtn}) {
        // Equal minimum and maximum heights fix the height at 41, while the width may grow from
        // 111.
        button->setMinimumSize(111, 41);
        button->setMaximumHeight(41);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okBtn);
    buttons->addStretch();
    buttons->addWidget(cancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stackedWidget);
    layout->addLayout(buttons);

    // Connects by object name among the existing children, so it must come after the buttons are
    // created and named.
    QMetaObject::connectSlotsByName(this);
    // The Dialog flag makes this a window of its own even when it has a parent. Modality blocks
    // input to the other windows but not the opener's code, so the answer has to arrive by signal.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    // The position in this list is what fillParam.index stores: 0 is 单向填充, 2 is 弓形填充, 4 is 优化弓形填充.
    // Reordering the entries would change the meaning of values already held, so new modes belong
    // at the end.
    m_fillMode->clear();
    m_fillMode->addItems({tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")});
}

QWidget *ModifyColorsParameters::buildMarkPage()
{
    // Created without a parent; the stacked widget takes ownership when the constructor adds it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *grid = new QGridLayout;
    // The marking panel's rules and words: a colour is refused what an
    // object would be.
    m_frequence = addRow(grid, 0, tr("频率："), ColourEntryRules::frequency(), "lineEdit_frequence", page);
    m_power = addRow(grid, 1, tr("功率："), ColourEntryRules::power(), "lineEdit_power", page);
    m_speed = addRow(grid, 2, tr("速度："), ColourEntryRules::speed(), "lineEdit_speed", page);
    m_pluse = addRow(grid, 3, tr("脉宽："), ColourEntryRules::pulseWidth(), "lineEdit_pluse", page);
    m_markTimes = addRow(grid, 4, tr("加工次数："), ColourEntryRules::markCount(), "lineEdit_markTimes", page);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("标刻参数"), page));
    layout->addLayout(grid);
    // The stretch takes the spare height and keeps the rows together at the top.
    layout->addStretch();
    return page;
}

// Builds the hatch page. The values set here are only starting values, which setParams() replaces
// with those of the entry being edited.
QWidget *ModifyColorsParameters::buildFillPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_2"));
    auto *group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(361, 251);
    auto *grid = new QGridLayout(group);

    m_enableFill = new QCheckBox(tr("使能填充"), group);
    m_enableFill->setObjectName(QStringLiteral("EnableFillCheckBox"));
    m_enableFill->setChecked(true);
    m_outline = new QCheckBox(tr("外框"), group);
    m_outline->setObjectName(QStringLiteral("OutLineCheckBox"));
    m_outline->setChecked(true);
    grid->addWidget(m_enableFill, 0, 0);
    grid->addWidget(m_outline, 0, 1);

    m_fillType = new QComboBox(group);
    m_fillType->setObjectName(QStringLiteral("FillTyoeComboBox"));
    m_fillType->setMinimumHeight(31);
    m_fillType->addItem(tr("线填充"));
    grid->addWidget(new QLabel(tr("类型"), group), 1, 0);
    grid->addWidget(m_fillType, 1, 1);

    m_fillSpace = addRow(grid, 2, tr("间距"), ColourEntryRules::spacing(tr("间距")), "FillSpaceLineEdit", group);
    m_fillSpace->setValue(0.1);
    m_angle = addRow(grid, 3, tr("角度"), ColourEntryRules::angle(tr("角度")), "AngleLineEdit", group);
    m_angle->setValue(0);
    m_indentation = addRow(grid, 4, tr("缩进"), ColourEntryRules::indent(tr("缩进")), "IndentationLineEdit", group);
    m_indentation->setValue(10);

    // Left empty here; the constructor adds the modes after both pages exist.
    m_fillMode = new QComboBox(group);
    m_fillMode->setObjectName(QStringLiteral("FillModeComboBox"));
    m_fillMode->setMinimumHeight(31);
    grid->addWidget(new QLabel(tr("填充方式"), group), 5, 0);
    grid->addWidget(m_fillMode, 5, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("填充参数"), page));
    layout->addWidget(group);
    return page;
}

void ModifyColorsParameters::setParams(int page, int index, const MARK_PARAM &mark, const fillParam &fill)
{
    currentIndex = index;
    // The whole structures are kept, not just the edited members, so that members without a field
    // come back unchanged in the answer.
    m_markParam = mark;
    m_fillParam = fill;

    // Held values are shown as they are, also outside the rules: the
    // operator sees what the file holds, and confirming names them.
    m_frequence->setValue(mark.FREQ);
    // Power is read from and written back to POWER_MIN alone.
    m_power->setValue(mark.POWER_MIN);
    m_speed->setValue(mark.SPEED);
    m_pluse->setValue(mark.PLUSE);
    m_markTimes->setValue(mark.REPEAT);

    m_enableFill->setChecked(fill.enableFill);
    m_outline->setChecked(fill.enableOutline);
    // An index the box does not hold leaves it without a selection.
    m_fillType->setCurrentIndex(fill.type);
    m_fillSpace->setValue(fill.dist);
    m_angle->setValue(fill.angle);
    m_indentation->setValue(fill.indent);
    m_fillMode->setCurrentIndex(fill.index);

    // A page value other than MarkPage opens the fill page, so a 7 would do so too and never reach
    // the stack as an index.
    m_stackedWidget->setCurrentIndex(page == MarkPage ? MarkPage : FillPage);
    setWindowTitle(page == MarkPage ? tr("修改标刻参数") : tr("修改填充参数"));
}

// Works in two passes because checkHeld() has to judge the values as they stand once the typed
// texts are committed. The first refusal stops the check and moves the focus to that field; fields
// committed before it keep their new value, though nothing is emitted.
bool ModifyColorsParameters::pageAccepted(const QList<NumberField *> &fields, const QList<NumberField *> &held)
{
    // Only the page shown is read back: text typed on the other one is
    // neither committed nor refused.
    for (NumberField *field : fields) {
        if (!field->commit()) {
            field->setFocus();
            return false;
        }
    }
    for (NumberField *field : held) {
        if (!field->checkHeld()) {
            field->setFocus();
            return false;
        }
    }
    return true;
}

void ModifyColorsParameters::on_OKBtn_clicked()
{
    if (m_stackedWidget->currentIndex() != MarkPage) {
        // Entries that never had a hatch carry a spacing of 0 and keep it
        // while the hatch stays off; typed values are refused all the same.
        const QList<NumberField *> fields{m_fillSpace, m_angle, m_indentation};
        // With the hatch off the second list is empty, so a held spacing of 0 passes. With it on,
        // the same 0 is put to the spacing rule.
        if (!pageAccepted(fields, m_enableFill->isChecked() ? fields : QList<NumberField *>()))
            return;
        m_fillParam.enableFill = m_enableFill->isChecked();
        m_fillParam.enableOutline = m_outline->isChecked();
        m_fillParam.type = m_fillType->currentIndex();
        // The record holds a float while the field works in double: 0.1 is stored as roughly
        // 0.1000000015.
        m_fillParam.dist = float(m_fillSpace->value());
        m_fillParam.angle = m_angle->value();
        m_fillParam.indent = m_indentation->value();
        m_fillParam.index = m_fillMode->currentIndex();
        emit modifyFillParam(m_fillParam, currentIndex);
    } else {
        // Marking parameters have no switch that puts them out of use, so the same list is both
        // committed and checked.
        const QList<NumberField *> fields{m_frequence, m_power, m_speed, m_pluse, m_markTimes};
        if (!pageAccepted(fields, fields))
            return;
        m_markParam.SPEED = m_speed->value();
        m_markParam.POWER_MIN = m_power->value();
        m_markParam.REPEAT = m_markTimes->value();
        m_markParam.FREQ = m_frequence->value();
        m_markParam.PLUSE = m_pluse->value();
        emit modifyMarkParam(m_markParam, currentIndex);
    }
    close();
}

void ModifyColorsParameters::on_CancleBtn_clicked()
{
    close();
}
