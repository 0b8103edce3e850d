/*
 * Builds a modal dialog from parameter rows and ties its controls to values kept in the
 * device-parameter map. The constructor sets up two grids, the add functions fill them, and
 * finishSetup() then finds the fields by object name to load and wire them, so rows have to exist
 * before it runs. The direction box and the orientation list each edit one bit of the same stored
 * word, and a refused write makes them show the map's value again. The test box sends a mode
 * command when ticked and a run command on start; closing the page can send the marking mode
 * again.
 */
#include "AxisPage.h"

#include "Device/DeviceState.h"
#include "DeviceInfo/AxisPageRules.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "NumberField.h"
#include "SystemSwitches.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The testBox selectors match the object name given in addTestBox(), so the two have to be renamed
// together.
const QString axisPageStyle = QStringLiteral(
    "QWidget{background:#ffffff;font-size:13px;}"
    "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;min-height:28px;padding-left:6px;}"
    "QLineEdit:disabled{color:#919191;}"
    "QGroupBox#testBox{border:1px solid #adadad;border-radius:3px;margin-top:6px;padding-top:6px;}"
    "QGroupBox#testBox QLineEdit:enabled{border-color:#000000;}")
    + DevicePageStyle::checkBoxes() + DevicePageStyle::comboBoxes() + DevicePageStyle::pushButtons();

// The object name is what setRowVisible() later searches for. The label has no parent until a
// layout takes it.
QLabel *label(const QString &objectName, const QString &text)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(objectName);
    return caption;
}

} // namespace

AxisPage::AxisPage(const QString &title, const QString &wordCode, int testAxis, QWidget *parent)
    : QWidget(parent)
    , m_wordCode(wordCode)
    , m_testAxis(testAxis)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);
    setStyleSheet(axisPageStyle);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(20, 16, 20, 16);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    // The loop variable is a reference to the pointer, so each new grid is stored in m_columns as
    // well as placed in the layout.
    for (QGridLayout *&grid : m_columns) {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(10);
        // Only the middle column stretches: captions and units keep their width while the fields
        // take the spare room.
        grid->setColumnStretch(1, 1);
        // The rows keep their height, at the top of their column.
        grid->setAlignment(Qt::AlignTop);
        columns->addLayout(grid, 1);
    }
    // From here the grids hang off this widget's own layout, so every widget added to them becomes
    // a child of the page. The lookups with findChild() and findChildren() depend on that.
    m_layout->addLayout(columns);
}

void AxisPage::installFieldValidators(QWidget *page)
{
    // The search covers the whole subtree, so fields nested inside a container in a row are
    // prepared too.
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        DeviceParamFields::prepareNumberField(edit);
}

void AxisPage::stopMotion()
{
    // The count constructor gives exactly one byte, with no newline after it, unlike the "$"
    // commands.
    DeviceParamFields::sendLine(QByteArray(1, '\x18'));
}

// Compares the code part of each line edit's object name and returns the first match, or null for
// a code the page has no line edit for. Callers have to test the result.
QLineEdit *AxisPage::field(const QString &code) const
{
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (DeviceParamFields::codeOf(edit->objectName()) == code)
            return edit;
    }
    return nullptr;
}

// Adds caption, widget and unit as the next row of a column, which must be 0 or 1 because it
// indexes both m_columns and m_rows. Caption and unit are named after the code, or after the whole
// object name when that carries no code.
void AxisPage::addRow(int column, const QString &objectName, const QString &labelText, QWidget *widget,
                      const QString &unit)
{
    const QString code = DeviceParamFields::codeOf(objectName);
    const QString suffix = code.isEmpty() ? objectName : code;
    QGridLayout *grid = m_columns[column];
    // Each column counts its own rows, so the order of calls within a column is the order on
    // screen.
    const int row = m_rows[column]++;
    grid->addWidget(label(QStringLiteral("label_") + suffix, labelText), row, 0);
    grid->addWidget(widget, row, 1);
    // A field in a row of its own (a button beside it) is not beside the
    // caption in the grid: a refusal names it by the caption all the same.
    if (!qobject_cast<QLineEdit *>(widget)) {
        for (QLineEdit *edit : widget->findChildren<QLineEdit *>())
            edit->setProperty(DeviceParamFields::deviceParamLabel, labelText);
    }
    // The unit label is created even when the text is empty, and its minimum width keeps fields
    // with and without a unit aligned.
    auto *unitLabel = label(QStringLiteral("unit_") + suffix, unit);
    unitLabel->setMinimumWidth(41);
    grid->addWidget(unitLabel, row, 2);
}

void AxisPage::addFields(const QList<Field> &fields)
{
    for (const Field &f : fields) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QLatin1String(f.objectName));
        // The caption is translated here, so a Field holds the source text; the unit is decoded as
        // UTF-8 and shown untranslated.
        addRow(f.column, edit->objectName(), tr(f.label), edit, QString::fromUtf8(f.unit));
        // A hidden row is still built in full, so finishSetup() and field() treat it like a
        // visible one.
        if (!f.visible)
            setRowVisible(DeviceParamFields::codeOf(edit->objectName()), false);
    }
}

// Looks the row up by the names addRow() gave it, so it works only after the row was added. The
// middle widget is found through field(), which means that only line edits are hidden, not check
// boxes or lists.
void AxisPage::setRowVisible(const QString &code, bool visible)
{
    for (const QString &name : {QStringLiteral("label_") + code, QStringLiteral("unit_") + code}) {
        if (auto *caption = findChild<QLabel *>(name))
            caption->setVisible(visible);
    }
    if (QLineEdit *edit = field(code))
        edit->setVisible(visible);
}

// A page has one direction box: the pointer and bit number stored here are what showWord() and
// commitDirection() use afterwards.
QCheckBox *AxisPage::addDirectionBox(int column, const QString &objectName, int bit, const QString &labelText,
                                     const QString &text, QWidget *beside)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(objectName);
    if (beside) {
        auto *pair = new QWidget;
        auto *row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box);
        row->addWidget(beside);
        row->addStretch(1);
        addRow(column, objectName, labelText, pair);
    } else {
        addRow(column, objectName, labelText, box);
    }
    m_direction = box;
    m_directionBit = bit;
    // clicked is emitted for user clicks but not for setChecked(), so showing the stored bit does
    // not come back as a commit.
    connect(box, &QCheckBox::clicked, this, &AxisPage::commitDirection);
    return box;
}

// The position in items is the bit's value: entry 0 stands for bit 1 clear, entry 1 for bit 1 set.
// The change signal is connected only in finishSetup(), so filling the list here writes nothing.
QComboBox *AxisPage::addTowardsBox(int column, const QString &labelText, const QStringList &items)
{
    m_towards = new QComboBox;
    m_towards->setObjectName(QStringLiteral("cboxTowards"));
    m_towards->addItems(items);
    addRow(column, QStringLiteral("cboxTowards"), labelText, m_towards);
    return m_towards;
}

// Creates the test controls disabled, matching the unticked box; onTestToggled() enables them. The
// box goes below whatever the page layout already holds.
QGroupBox *AxisPage::addTestBox(QWidget *extraRow)
{
    auto *box = new QGroupBox;
    box->setObjectName(QStringLiteral("testBox"));
    auto *column = new QVBoxLayout(box);
    m_test = new QCheckBox(tr("测试"));
    m_test->setObjectName(QStringLiteral("test_checkBox"));
    column->addWidget(m_test);
    if (extraRow)
        column->addWidget(extraRow);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("移动")));
    m_moveDistance = new NumberField(moveRule());
    m_moveDistance->setTrimZeros(true);
    m_moveDistance->setValue(10);
    m_moveDistance->setObjectName(QStringLiteral("moveDistanceLD"));
    m_moveDistance->setMaximumWidth(160);
    row->addWidget(m_moveDistance);
    row->addWidget(new QLabel(QStringLiteral("mm")));
    row->addStretch(1);
    m_start = new QPushButton(tr("运行"));
    m_start->setObjectName(QStringLiteral("startBtn"));
    m_stop = new QPushButton(tr("停止"));
    m_stop->setObjectName(QStringLiteral("stopBtn"));
    for (QPushButton *button : {m_start, m_stop}) {
        button->setMinimumSize(100, 34);
        row->addWidget(button);
    }
    column->addLayout(row);
    // The list type is spelled out because the three pointers have different classes and no common
    // type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_start, m_stop, m_moveDistance})
        w->setEnabled(false);

    connect(m_test, &QCheckBox::stateChanged, this, &AxisPage::onTestToggled);
    connect(m_start, &QPushButton::clicked, this, &AxisPage::onRun);
    connect(m_stop, &QPushButton::clicked, this, &AxisPage::stopMotion);
    m_layout->addWidget(box);
    return box;
}

void AxisPage::addResetBar()
{
    // The reset button has no behaviour yet; it stays for the layout the
    // operators know, disabled so that it does not look alive.
    auto *bar = new QHBoxLayout;
    auto *reset = new QPushButton(tr("重置"));
    reset->setObjectName(QStringLiteral("resetBtn"));
    reset->setEnabled(false);
    bar->addWidget(reset);
    bar->addStretch(1);
    m_layout->addStretch(1);
    m_layout->addLayout(bar);
}

// Runs once, after the last row is added: fields are filled and wired first, then the login is
// sent, then the direction word is shown. A stored 10 appears as "10.0000" unless its code is in
// textCodes.
void AxisPage::finishSetup(const QStringList &textCodes)
{
    // Filled from a copy, so reading adds nothing to the map.
    m_fields = new DeviceParamFields(this, windowTitle());
    m_fields->fillAndWire(CommonApi::GlobaDevParam, [textCodes](const QString &code, const QVariant &stored) {
        return AxisPageRules::fieldText(stored, textCodes.contains(code));
    });
    m_fields->enableFocusResend();
    DeviceParamFields::sendLogin();
    installFieldValidators(this);

    if (m_direction)
        DeviceParamFields::showBit(m_direction, m_wordCode, m_directionBit);
    if (m_towards) {
        // Not blocked: an orientation of 1 writes the unchanged word once,
        // so the controller and the canvas agree with the page.
        connect(m_towards, &QComboBox::currentIndexChanged, this, &AxisPage::commitTowards);
        // The list starts at entry 0, so only a set bit changes the index and triggers
        // commitTowards(). That call can reach orientationChanged() while finishSetup() is still
        // running, so an override must be ready by then.
        m_towards->setCurrentIndex(DeviceParamFields::bitSet(m_wordCode, 1) ? 1 : 0);
    }
}

// Call it after finishSetup(), which makes the field's own connection: Qt runs slots in the order
// they were connected. A code without a field connects nothing.
void AxisPage::afterCommit(const QString &code, void (AxisPage::*signal)())
{
    // Connected after the field's commit, so the map already holds the value.
    if (QLineEdit *edit = field(code))
        connect(edit, &QLineEdit::editingFinished, this, signal);
}

void AxisPage::showWord()
{
    if (m_direction)
        DeviceParamFields::showBit(m_direction, m_wordCode, m_directionBit);
    if (m_towards) {
        // Without the blocker, putting the index back would run commitTowards() again and send
        // another write.
        const QSignalBlocker blocker(m_towards);
        m_towards->setCurrentIndex(DeviceParamFields::bitSet(m_wordCode, 1) ? 1 : 0);
    }
}

// A refused write leaves the box showing the clicked state, so showWord() sets it back to the
// stored bit.
void AxisPage::commitDirection(bool checked)
{
    qDebug() << "value前" << DeviceParamFields::intParam(m_wordCode);
    if (!DeviceParamFields::commitBit(m_direction, m_wordCode, m_directionBit, checked))
        showWord();
    qDebug() << "value后" << DeviceParamFields::intParam(m_wordCode);
}

void AxisPage::commitTowards(int index)
{
    const qint64 old = DeviceParamFields::intParam(m_wordCode);
    // Only the bit with value 2 changes and the rest of the word is kept: with 5 stored, entry 1
    // sends 7, and with 7 stored, entry 0 sends 5.
    const qint64 value = index != 0 ? (old | 2) : (old & ~qint64(2));
    if (!DeviceParamFields::sendSetting(m_wordCode, QString::number(value))) {
        showWord();
        return;
    }
    // Reads the bit back from the map instead of using index, so the hook follows the stored word.
    // It is not reached after a refused write.
    orientationChanged(DeviceParamFields::bitSet(m_wordCode, 1));
}

// Ticking enables the controls and, with the link up, sends the test axis's mode. Unticking only
// disables them; the mode command for leaving comes from closeEvent().
void AxisPage::onTestToggled(int state)
{
    const bool on = state == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{m_start, m_stop, m_moveDistance})
        w->setEnabled(on);
    if (on && DeviceParamFields::linkUp()) {
        const QByteArray command = AxisPageRules::modeCommand(m_testAxis);
        qDebug().noquote() << "send cmd : " + QString::fromUtf8(command);
        DeviceParamFields::sendLine(command);
    }
}

NumberRule AxisPage::moveRule()
{
    // Both signs are accepted, up to a million millimetres either way.
    return NumberRule::closed(tr("移动距离"), QStringLiteral("mm"), -1e6, 1e6, 3);
}

void AxisPage::onRun()
{
    // The distance (and a page's own run value) as typed, read in the
    // program's language: a text it refuses moves nothing.
    if (!NumberField::commitPending(this))
        return;
    // Covers number fields a page put into the extra row as well as the distance. The first one
    // refused ends the run before anything is sent.
    for (NumberField *field : findChildren<NumberField *>()) {
        if (!field->checkHeld())
            return;
    }
    // The second value goes before the distance: axis 2 with second value 0 and distance 10 gives
    // "$RS=2,0,10".
    const QByteArray command = AxisPageRules::runCommand(m_testAxis, runSecondValue(), m_moveDistance->value());
    qDebug().noquote() << "send cmd : " + QString::fromUtf8(command);
    DeviceParamFields::sendLine(command);
}

void AxisPage::closeEvent(QCloseEvent *event)
{
    // The mode is read from the switches at closing time, not remembered from opening, and is sent
    // whether or not the test box was ticked.
    if (restoresModeOnClose() && DeviceParamFields::linkUp()) {
        const QByteArray command = AxisPageRules::modeCommand(AxisPageRules::markModeNumber(SystemSwitches::mode));
        qDebug().noquote() << "关闭页面，重新发送DM指令" << command;
        DeviceParamFields::sendLine(command);
    }
    QWidget::closeEvent(event);
}
