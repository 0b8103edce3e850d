/*
 * Runs the dialog that makes or edits one part of a variable text: fixed text, a serial number, a
 * date or a file's cell. The show functions load a stored part, set m_editing and remember its
 * index; without them the dialog is adding. The controls hold the state: previews and records are
 * both read from them. OK checks the values and then either reports a new part by signal or
 * replaces the stored one in the selected item through SelectedVarText. Closing ends edit mode, so
 * a show function has to run again before each edit.
 */
#include "PrivateProertyBar/TextElementsWidget.h"

#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "PrivateProertyBar/ElementTexts.h"
#include "PrivateProertyBar/SelectedVarText.h"
#include "PrivateProertyBar/TextElementRules.h"
#include "PrivateProertyBar/VarTextComposition.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

namespace {

// Serves twice: as the entry selected on reset and as the format in force when the list has no
// current item.
const QString DefaultFormat = QStringLiteral("yyyy/MM/dd");
// What the preview reads when custom names are applied to it.
const QString FullDateTime = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The value in force of a number field; its rule keeps it whole and
// within an int.
int numberIn(const NumberField *field)
{
    return int(field->value());
}

// The hidden cutter fields are kept as they were read.
int numberIn(const QLineEdit *edit)
{
    // A text that is no integer gives 0.
    return edit->text().toInt(nullptr, 10);
}

} // namespace

// The order matters: the controls must exist before they are hidden, styled or connected, and the
// date names widget before connectForm() uses its signal. Resetting comes last, so the slots
// already follow the changes it makes.
TextElementsWidget::TextElementsWidget(QWidget *parent, const QString &mappingFile)
    : QWidget(parent)
{
    m_form.setupUi(this);
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("变量文本"));
    // Without a facade SelectedVarText finds no selection, and OK then does nothing.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_dateNames = new DateMappingTableWidget(this, mappingFile);
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::FixedPage);
    // The cutter and network controls are hidden, not removed: the cutter values still travel from
    // a stored record through the form and back.
    m_form.CuttingKnifeCB->hide();
    m_form.groupBox_9->hide();
    m_form.groupBox_7->hide();
    m_form.NetRBtn->hide();
    setStyleSheet(QStringLiteral(
        "QWidget#TextElementsWidget{background-color: white;}"
        "QComboBox, QLineEdit{border: 1px solid gray; border-radius: 3px; padding-left: 4px; min-height: 22px;}"
        "QLineEdit:disabled{background-color: rgb(245, 245, 245); color: rgb(60, 60, 60);}"
        "QRadioButton::indicator:checked{background-color: #158cc5; border-radius: 6px;}"
        // Only the group boxes of this dialog's own pages: the dialog sits in
        // the property bar's pages, and a rule for any stacked widget's
        // group boxes also drew the "Type" box's title over its first kind.
        "QWidget#TextElementsWidget QStackedWidget QGroupBox{background-color: white; border: 1px solid gray;"
        " border-radius: 5px; font-size: 20px; margin-top: 6px;}"
        "QWidget#TextElementsWidget QStackedWidget QGroupBox QLabel,"
        " QWidget#TextElementsWidget QStackedWidget QGroupBox QCheckBox,"
        " QWidget#TextElementsWidget QStackedWidget QGroupBox QLineEdit,"
        " QWidget#TextElementsWidget QStackedWidget QGroupBox QComboBox,"
        " QWidget#TextElementsWidget QStackedWidget QGroupBox QRadioButton,"
        " QWidget#TextElementsWidget QStackedWidget QGroupBox QPushButton{font-size: 12px;}"
        "QListWidget#listWidget::item{height: 25px;}"
        "QPushButton#addBtn, QPushButton#deleteBtn, QPushButton#CustomMapBtn, QPushButton#OpenFileBtn,"
        " QPushButton#pushButton, QPushButton#OKBtn{background-color: #158cc5; color: white; border: none;"
        " border-radius: 3px; padding: 4px 12px;}"
        "QPushButton#addBtn:hover, QPushButton#deleteBtn:hover, QPushButton#CustomMapBtn:hover,"
        " QPushButton#OpenFileBtn:hover, QPushButton#pushButton:hover, QPushButton#OKBtn:hover{background-color: #02b5ec;}"
        "QPushButton#addBtn:pressed, QPushButton#deleteBtn:pressed, QPushButton#CustomMapBtn:pressed,"
        " QPushButton#OpenFileBtn:pressed, QPushButton#pushButton:pressed, QPushButton#OKBtn:pressed"
        "{background-color: #106c96;}"
        "QPushButton#CustomMapBtn:disabled{background-color: rgb(145, 145, 145);}"
        "QPushButton#CancelBtn{background-color: white; color: black; border: 1px solid #158cc5; border-radius: 3px;}"
        "QPushButton#CancelBtn:hover{background-color: #158cc5; color: white;}"));
    applyCheckBoxScale();

    // The keys match the letters in the button captions. They go through click(), so they take the
    // same path as the mouse.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this), &QShortcut::activated, m_form.OKBtn,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), this), &QShortcut::activated, m_form.CancelBtn,
            &QPushButton::click);
    connectForm();
    resetData();
}

TextElementsWidget::~TextElementsWidget() = default;

// Ties the controls to their slots. The kind buttons use clicked, which setChecked() does not
// emit: a show function can check a button without the slot overwriting the text it loads. The
// check boxes use stateChanged, which also follows changes made by code, but only real ones.
void TextElementsWidget::connectForm()
{
    const TextElementsForm &f = m_form;
    connect(f.FixTextRBtn, &QRadioButton::clicked, this, &TextElementsWidget::on_FixTextRBtn_clicked);
    connect(f.SerialNumberRBtn, &QRadioButton::clicked, this, &TextElementsWidget::on_SerialNumberRBtn_clicked);
    connect(f.DateRBtn, &QRadioButton::clicked, this, &TextElementsWidget::on_DateRBtn_clicked);
    connect(f.FileRBtn, &QRadioButton::clicked, this, &TextElementsWidget::on_FileRBtn_clicked);
    connect(f.NetRBtn, &QRadioButton::clicked, this, &TextElementsWidget::on_NetRBtn_clicked);
    connect(f.OKBtn, &QPushButton::clicked, this, &TextElementsWidget::on_OKBtn_clicked);
    connect(f.CancelBtn, &QPushButton::clicked, this, &TextElementsWidget::on_CancelBtn_clicked);

    // A value reaches the preview once it is accepted; the current number
    // follows the minimum and maximum in force.
    for (NumberField *field : f.serialFields)
        connect(field, &NumberField::valueCommitted, this, &TextElementsWidget::onSerialCommitted);
    connect(f.BaseSystemComboBox, &QComboBox::currentIndexChanged, this, &TextElementsWidget::updateSerialPreview);
    connect(f.removeZeroCB, &QCheckBox::stateChanged, this, &TextElementsWidget::updateSerialPreview);
    connect(f.CuttingKnifeCB, &QCheckBox::stateChanged, this, &TextElementsWidget::on_CuttingKnifeCB_stateChanged);

    connect(f.listWidget, &QListWidget::itemClicked, this, &TextElementsWidget::on_listWidget_itemClicked);
    for (NumberField *offset : f.offsets)
        connect(offset, &NumberField::valueCommitted, this, &TextElementsWidget::onOffsetEdited);
    // The content shown, which OK gives the part, is the row and column
    // accepted.
    for (NumberField *cell : {f.CurrentRowLE, f.CurrentColLE}) {
        // Both fields call the same code with both numbers, since either one alone changes the
        // cell shown.
        connect(cell, &NumberField::valueCommitted, this, [this] {
            showFileContent(numberIn(m_form.CurrentRowLE), numberIn(m_form.CurrentColLE));
        });
    }
    connect(f.CustomMapCheckBox, &QCheckBox::stateChanged, this,
            &TextElementsWidget::on_CustomMapCheckBox_stateChanged);
    connect(f.CustomMapBtn, &QPushButton::clicked, this, &TextElementsWidget::on_CustomMapBtn_clicked);
    connect(m_dateNames, &DateMappingTableWidget::updateTime, this, &TextElementsWidget::onUpdataTime);
    connect(f.addBtn, &QPushButton::clicked, this, &TextElementsWidget::on_addBtn_clicked);
    connect(f.deleteBtn, &QPushButton::clicked, this, &TextElementsWidget::on_deleteBtn_clicked);

    connect(f.OpenFileBtn, &QPushButton::clicked, this, &TextElementsWidget::on_OpenFileBtn_clicked);
}

// Check box indicators follow the screen's size against a 1920 x 1080
// design.
void TextElementsWidget::applyCheckBoxScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // An empty area would scale the indicators down to nothing, so the style sheet is then left as
    // it is.
    if (available.width() <= 0 || available.height() <= 0)
        return;
    // The smaller ratio wins. An available area of 1366 x 768 gives about 0.711, so an unchecked
    // box measures int(10.67) = 10 pixels and a checked one int(14.2) = 14.
    const double s = std::min(available.width() / 1920.0, available.height() / 1080.0);
    const QString sheet = QStringLiteral(
                              "QCheckBox {spacing: 10px;}QCheckBox::indicator:unchecked {border: 1px solid gray;"
                              "border-color: rgb(170, 170, 170);min-width: %1px;min-height: %1px;max-width: %1px;"
                              "max-height: %1px;border-radius: 3px;}QCheckBox::indicator:checked {image: "
                              "url(:/image/Click.png);background-color: #158cc5;min-width: %2px;min-height: %2px;"
                              "max-width: %2px;max-height: %2px;border-radius: 3px;}")
                              .arg(int(s * 15))
                              .arg(int(s * 20));
    // Reaches only boxes that exist by now, so this has to run after setupUi(); a box created
    // later would stay unscaled.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        box->setProperty("customStyle", true);
        box->setStyleSheet(sheet);
    }
    for (QRadioButton *radio : findChildren<QRadioButton *>())
        radio->setProperty("customStyle", true);
}

// Replaces the source of the current time for the preview and the stored date. An empty clock
// means the system time.
void TextElementsWidget::setClock(Clock clock)
{
    m_clock = std::move(clock);
    refreshDatePreview();
}

// --- Kinds, modes and OK ---------------------------------------------------------------

void TextElementsWidget::resetData()
{
    resetSerialPage();
    resetDatePage();
    resetFilePage();
    m_form.TextLineEdit->setText(QStringLiteral("HELLO"));
    m_form.FixTextRBtn->setChecked(true);
    // setChecked() does not emit clicked, so the slot is called directly to bring the page and the
    // text line into line with the button.
    on_FixTextRBtn_clicked();
}

// Loads a fixed text part for editing. From here until the dialog closes, OK replaces the part at
// this index instead of adding one.
void TextElementsWidget::showTextData(int index, const QString &text)
{
    m_editing = true;
    m_form.FixTextRBtn->setChecked(true);
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::FixedPage);
    // A line break cannot be shown or typed in a one-line field, so such a part appears as an
    // empty, disabled line.
    const bool lineBreak = text == VarTextComposition::lineFeed();
    m_form.TextLineEdit->setEnabled(!lineBreak);
    m_form.TextLineEdit->setText(lineBreak ? QString() : text);
    m_editIndex = index;
}

// Choosing this kind by hand starts over with the sample text and unlocks the line, which the
// other kinds and a line break part leave disabled.
void TextElementsWidget::on_FixTextRBtn_clicked()
{
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::FixedPage);
    m_form.TextLineEdit->setText(QStringLiteral("HELLO"));
    m_form.TextLineEdit->setEnabled(true);
}

void TextElementsWidget::on_SerialNumberRBtn_clicked()
{
    // The page has to change first: updateSerialPreview() writes only while the serial page is the
    // current one. The same order is needed for the date page.
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::SerialPage);
    m_form.TextLineEdit->setEnabled(false);
    updateSerialPreview();
}

void TextElementsWidget::on_DateRBtn_clicked()
{
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::DatePage);
    m_form.TextLineEdit->setEnabled(false);
    if (m_form.CustomMapCheckBox->isChecked())
        m_dateNames->applyDateTimeMaps();
    refreshDatePreview();
}

void TextElementsWidget::on_FileRBtn_clicked()
{
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::FilePage);
    // The line shows the file's path, whereas the part itself gets the cell's content on OK.
    m_form.TextLineEdit->setText(m_form.fileReadPath->text());
    m_form.TextLineEdit->setEnabled(false);
}

void TextElementsWidget::on_NetRBtn_clicked()
{
    m_form.stackedWidget->setCurrentIndex(TextElementsForm::NetPage);
    m_form.TextLineEdit->setText(QStringLiteral("HELLO"));
    m_form.TextLineEdit->setEnabled(false);
}

// Decides whether OK may go on: first pending input is committed, then a crossed serial range is
// refused, then the fields of the chosen kind are checked against their rules. Fields of other
// pages are not checked, since their values are not stored.
bool TextElementsWidget::pageAccepted()
{
    // What is still typed is read first, as Return would read it.
    if (!NumberField::commitPending(this))
        return false;
    const TextElementsForm &f = m_form;
    QList<NumberField *> fields;
    if (f.SerialNumberRBtn->isChecked()) {
        // Each end can be valid by itself while the pair is not, as with 10 and 5. This goes
        // before the field check because no current number could satisfy such a range.
        const QString crossed = TextElementRules::rangeRefusal(f.MinimumSeqNumLineEdit->value(),
                                                               f.MaximumSeqNumLineEdit->value());
        if (!crossed.isEmpty()) {
            Prompt::message(this, QMessageBox::Warning, tr("变量文本"), crossed, QMessageBox::Ok);
            f.MinimumSeqNumLineEdit->setFocus();
            return false;
        }
        fields = f.serialFields;
    } else if (f.DateRBtn->isChecked()) {
        fields = f.offsets;
    } else if (f.FileRBtn->isChecked()) {
        // These are the two numbers getFileParam() stores.
        fields = {f.CurrentRowLE, f.CurrentColLE};
    }
    // A value loaded from a stored element outside its range is named
    // before it is stored again.
    return NumberField::checkHeld(fields);
}

// Finishes the dialog. Each early return leaves it open with the input intact, and nothing has
// been written to the item by then. The selection is looked up anew on every press.
void TextElementsWidget::on_OKBtn_clicked()
{
    const SelectedVarText target(m_facade);
    if (!target.hasSelection())
        return;
    const TextElementsForm &f = m_form;
    // The path is cleared on reset and set when a file or a stored element is loaded, so an empty
    // one means there are no rows to mark.
    if (f.FileRBtn->isChecked() && f.fileReadPath->text().isEmpty()) {
        Prompt::message(this, QMessageBox::Warning, tr("变量文本"), tr("请先打开一个数据文件。"), QMessageBox::Ok);
        return;
    }
    if (!pageAccepted())
        return;

    TextSelectMode kind = FixedText;
    QString partText = f.TextLineEdit->text();
    if (f.SerialNumberRBtn->isChecked()) {
        kind = SerialNumber;
        // Built again from the fields after pageAccepted() has committed them, so a number typed
        // just before OK is included.
        partText = serialPreview();
    } else if (f.DateRBtn->isChecked()) {
        kind = DateTime;
    } else if (f.FileRBtn->isChecked()) {
        // The part shows the file's value, in edit mode as when added.
        kind = DataFile;
        partText = f.FileContentLabel->text();
    }

    // A new part is only announced with its kind and text; the item is not touched on this path.
    if (!m_editing) {
        emit sendItemName(kind, partText);
        close();
        return;
    }
    // Another kind of object has no parts to edit: nothing is written or
    // reported.
    if (target.isValid()) {
        // This is a copy: if the part cannot be replaced, the item's own record stays as it was.
        s_varTextData data = target.data();
        if (VarTextComposition::replacePart(data, m_editIndex, kind, partText)) {
            if (kind == SerialNumber) {
                s_serialText serial;
                // Each kind has its own map keyed by part index, so the record goes in under the
                // index of the part it belongs to. Inserting under a key already present replaces
                // its value.
                data.serialList.insert(m_editIndex, getSerialParam(serial));
            } else if (kind == DateTime) {
                s_datetime date;
                data.dateList.insert(m_editIndex, getDateParam(date));
            } else if (kind == DataFile) {
                s_fileRead file;
                data.fileread.insert(m_editIndex, getFileParam(file));
            }
            // The item is written before the signal goes out, so a receiver that reads the item
            // finds the new part there.
            target.store(data);
            emit sendChangedItemName(kind, partText, VarTextComposition::rowText(kind, partText));
        }
    }
    close();
}

void TextElementsWidget::on_CancelBtn_clicked()
{
    close();
}

void TextElementsWidget::closeEvent(QCloseEvent *event)
{
    // OK, Cancel and the window's close button all arrive here. Clearing the flag makes the next
    // OK add a part, unless a show function has set it again.
    m_editing = false;
    event->accept();
}

// --- Serial number ---------------------------------------------------------------------

void TextElementsWidget::resetSerialPage()
{
    const TextElementsForm &f = m_form;
    // The defaults fit together: 0 to 9999 needs four digits, and the current number starts at the
    // minimum.
    f.MinimumSeqNumLineEdit->setValue(0);
    f.MaximumSeqNumLineEdit->setValue(9999);
    f.CurrentSeqNumLineEdit->setValue(0);
    f.SeqSteplineEdit->setValue(1);
    f.SeqBitlineEdit->setValue(4);
    f.FillInlineEdit->setValue(0);
    f.SeqPrintNumLineEdit->setValue(1);
    f.CurrentSeriNumLineEdit->setValue(1);
    // Called once both ends are set, so that the current number gets the range 0 to 9999 and not
    // one mixed from old and new ends.
    followSerialRange();
    f.BaseSystemComboBox->setCurrentIndex(0);
    f.AutoLoopCB->setChecked(true);
    f.removeZeroCB->setChecked(false);
    // The cutter switch is hidden: a new element must not inherit it from
    // an element shown before.
    f.CuttingKnifeCB->setChecked(false);
    f.cutIntervalLE->setText(QStringLiteral("5"));
    f.cutOffsetLE->setText(QStringLiteral("0"));
    f.StartTypeResetNumCB->setChecked(false);
    // Set directly because an already clear check box emits no change and its slot would not run.
    f.CuttingKnifeCB->setEnabled(false);
    f.groupBox_9->setEnabled(false);
}

// Copies the whole serial page into the given record and returns it. It does no checking of its
// own, so on OK pageAccepted() has to come first; for a preview the fields' accepted values are
// enough.
s_serialText TextElementsWidget::getSerialParam(s_serialText &param)
{
    const TextElementsForm &f = m_form;
    param.start = numberIn(f.MinimumSeqNumLineEdit);
    param.end = numberIn(f.MaximumSeqNumLineEdit);
    param.current = numberIn(f.CurrentSeqNumLineEdit);
    param.step = numberIn(f.SeqSteplineEdit);
    param.bits = numberIn(f.SeqBitlineEdit);
    // Stores the digit from 0 to 9, not the character that is printed.
    param.pre_c = numberIn(f.FillInlineEdit);
    param.time = numberIn(f.SeqPrintNumLineEdit);
    param.cur_time = numberIn(f.CurrentSeriNumLineEdit);
    param.system = f.BaseSystemComboBox->currentText().toInt();
    param.cycle = f.AutoLoopCB->isChecked();
    param.remove = f.removeZeroCB->isChecked();
    param.bcut = f.CuttingKnifeCB->isChecked();
    param.cutInterval = numberIn(f.cutIntervalLE);
    param.cutOffset = numberIn(f.cutOffsetLE);
    param.bstartReset = f.StartTypeResetNumCB->isChecked();
    return param;
}

// Loads a stored serial number for editing. The page is switched before the values are set, so
// changes on the way may already redraw the preview from half-loaded fields; the call at the end
// puts it right.
void TextElementsWidget::showSerialData(int index, s_serialText serial)
{
    const TextElementsForm &f = m_form;
    m_editing = true;
    f.SerialNumberRBtn->setChecked(true);
    f.stackedWidget->setCurrentIndex(TextElementsForm::SerialPage);
    // Shown as stored; a value outside its range is named on OK.
    f.MinimumSeqNumLineEdit->setValue(serial.start);
    f.MaximumSeqNumLineEdit->setValue(serial.end);
    f.CurrentSeqNumLineEdit->setValue(serial.current);
    f.SeqSteplineEdit->setValue(serial.step);
    f.SeqBitlineEdit->setValue(serial.bits);
    f.FillInlineEdit->setValue(serial.pre_c);
    f.SeqPrintNumLineEdit->setValue(serial.time);
    f.CurrentSeriNumLineEdit->setValue(serial.cur_time);
    followSerialRange();
    const int base = f.BaseSystemComboBox->findText(QString::number(serial.system));
    // A base that is not in the list falls back to entry 0: a stored 7 is shown as 10, and OK then
    // stores 10.
    f.BaseSystemComboBox->setCurrentIndex(base < 0 ? 0 : base);
    f.AutoLoopCB->setChecked(serial.cycle);
    f.removeZeroCB->setChecked(serial.remove);
    f.CuttingKnifeCB->setChecked(serial.bcut);
    f.cutIntervalLE->setText(QString::number(serial.cutInterval));
    f.cutOffsetLE->setText(QString::number(serial.cutOffset));
    f.StartTypeResetNumCB->setChecked(serial.bstartReset);
    f.TextLineEdit->setEnabled(false);
    m_editIndex = index;
    updateSerialPreview();
}

QString TextElementsWidget::serialPreview()
{
    // A fresh record filled from the form makes the preview show edits that have not been stored.
    s_serialText serial;
    return ElementTexts::serialPreview(getSerialParam(serial));
}

void TextElementsWidget::updateSerialPreview()
{
    // The text line is shared by all kinds. Without this test, resetting the hidden serial page
    // would overwrite the text of another kind.
    if (m_form.stackedWidget->currentIndex() == TextElementsForm::SerialPage)
        m_form.TextLineEdit->setText(serialPreview());
}

// Has to be called whenever the minimum or maximum changes, because the rule holds a copy of both
// numbers. With 5 and 20 in force, the current number is accepted from 5 to 20.
void TextElementsWidget::followSerialRange()
{
    const TextElementsForm &f = m_form;
    f.CurrentSeqNumLineEdit->setRule(
        TextElementRules::current(f.MinimumSeqNumLineEdit->value(), f.MaximumSeqNumLineEdit->value()));
}

void TextElementsWidget::onSerialCommitted()
{
    followSerialRange();
    updateSerialPreview();
}

void TextElementsWidget::on_CuttingKnifeCB_stateChanged(int state)
{
    if (state == Qt::Checked)
        m_form.groupBox_9->setEnabled(true);
    else if (state == Qt::Unchecked)
        m_form.groupBox_9->setEnabled(false);
}

// --- Date and time ---------------------------------------------------------------------

void TextElementsWidget::resetDatePage()
{
    const TextElementsForm &f = m_form;
    const QList<QListWidgetItem *> defaults = f.listWidget->findItems(DefaultFormat, Qt::MatchExactly);
    // The default may have been deleted from the list; the selection is then left alone.
    if (!defaults.isEmpty())
        f.listWidget->setCurrentItem(defaults.first());
    f.CurrentDateRBtn->setChecked(true);
    for (NumberField *offset : f.offsets)
        offset->setValue(0);
    f.CustomMapCheckBox->setChecked(false);
    // Needed for the same reason as on the serial page: a box that was already clear sends no
    // change.
    f.CustomMapBtn->setEnabled(false);
}

QString TextElementsWidget::currentDateFormat() const
{
    const QListWidgetItem *current = m_form.listWidget->currentItem();
    return current ? current->text() : DefaultFormat;
}

// Makes a format the current one. The match is exact and respects case, which matters because MM
// is the month and mm the minute.
void TextElementsWidget::selectFormat(const QString &format)
{
    QListWidget *list = m_form.listWidget;
    const QList<QListWidgetItem *> found = list->findItems(format, Qt::MatchExactly);
    QListWidgetItem *item = found.isEmpty() ? nullptr : found.first();
    if (!item) {
        // A format made in an earlier session: kept, so OK stores it again.
        list->addItem(format);
        // addItem() with a text returns nothing, so the new item is fetched from the end of the
        // list.
        item = list->item(list->count() - 1);
    }
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

QDateTime TextElementsWidget::offsetTime() const
{
    ElementTexts::DateOffsets offsets;
    // The pointers follow the order in which the form created its offset fields, so index 0 is the
    // year in both.
    int *fields[] = {&offsets.years, &offsets.months, &offsets.days,
                     &offsets.hours, &offsets.minutes, &offsets.seconds};
    for (int k = 0; k < 6; ++k)
        *fields[k] = numberIn(m_form.offsets.at(k));
    return ElementTexts::applyOffsets(m_clock ? m_clock() : QDateTime::currentDateTime(), offsets);
}

QString TextElementsWidget::datePreview(const QString &format) const
{
    const QDateTime time = offsetTime();
    // The names are looked up on the unpadded numbers, so the preview is
    // made from the full time rather than from the formatted text.
    if (m_form.CustomMapCheckBox->isChecked())
        return m_dateNames->formatWithMapping(time.toString(FullDateTime), format);
    return time.toString(format);
}

void TextElementsWidget::refreshDatePreview()
{
    // As with the serial preview, a change on the hidden date page must not reach the shared text
    // line.
    if (m_form.stackedWidget->currentIndex() == TextElementsForm::DatePage)
        m_form.TextLineEdit->setText(datePreview(currentDateFormat()));
}

// Fills a date record from the form: format, six offsets, the time of the call and whether custom
// names apply.
s_datetime TextElementsWidget::getDateParam(s_datetime &param)
{
    param.format = currentDateFormat();
    int *fields[] = {&param.offsetYear, &param.offsetMon, &param.offsetDay,
                     &param.offsetHour, &param.offsetMin, &param.offsetSec};
    for (int k = 0; k < 6; ++k)
        *fields[k] = numberIn(m_form.offsets.at(k));
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    // The time is stored unshifted beside its offsets; storing offsetTime() would count them twice
    // when they are applied to it. As unsigned 32-bit seconds it reaches into the year 2106.
    param.date = quint32(now.toSecsSinceEpoch());
    // The box with this choice is hidden, so the value is fixed instead of read from a button.
    param.bNow = false;
    param.bSpecial = m_form.CustomMapCheckBox->isChecked();
    return param;
}

// Loads a stored date for editing. An empty format leaves the list's current entry in force.
void TextElementsWidget::showData(int index, s_datetime date)
{
    const TextElementsForm &f = m_form;
    m_editing = true;
    f.DateRBtn->setChecked(true);
    f.stackedWidget->setCurrentIndex(TextElementsForm::DatePage);
    qDebug() << "时间规则" << date.format;
    if (!date.format.isEmpty())
        selectFormat(date.format);
    const int values[] = {date.offsetYear, date.offsetMon, date.offsetDay,
                          date.offsetHour, date.offsetMin, date.offsetSec};
    for (int k = 0; k < 6; ++k)
        f.offsets.at(k)->setValue(values[k]);
    f.CustomMapCheckBox->setChecked(date.bSpecial);
    f.TextLineEdit->setEnabled(false);
    // Needed even after the check box was set: if its state did not change, its slot has not run
    // and the preview would still show the earlier values.
    refreshDatePreview();
    m_editIndex = index;
}

// Refreshes the preview after a change of format or offset. With custom names on they are applied
// first, so the text is formed with the current ones.
void TextElementsWidget::on_listWidget_itemClicked()
{
    if (m_form.CustomMapCheckBox->isChecked())
        m_dateNames->applyDateTimeMaps();
    refreshDatePreview();
}

void TextElementsWidget::onOffsetEdited()
{
    on_listWidget_itemClicked();
}

void TextElementsWidget::on_CustomMapCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_form.CustomMapBtn->setEnabled(on);
    // Applying the names reaches the preview through updateTime.
    if (on)
        m_dateNames->applyDateTimeMaps();
    else
        refreshDatePreview();
}

void TextElementsWidget::on_CustomMapBtn_clicked()
{
    // Showing does not wait for the window to close; its changes come back through updateTime.
    // Raising and activating bring it forward when it is already open.
    m_dateNames->show();
    m_dateNames->raise();
    m_dateNames->activateWindow();
}

void TextElementsWidget::onUpdataTime()
{
    refreshDatePreview();
}

// Makes a format from the boxes, adds it at the end of the list and selects it. The list is not
// searched first, so the same choice made twice gives two entries.
void TextElementsWidget::on_addBtn_clicked()
{
    QStringList units;
    QStringList separators;
    for (const QComboBox *box : m_form.contentCB)
        units << box->currentText();
    for (const QComboBox *box : m_form.delimiterCB)
        separators << box->currentText();
    const QString format = ElementTexts::buildCustomFormat(units, separators);
    qDebug() << "自定义时间格式：" << format;
    // Nothing usable was chosen: the list and the boxes stay as they are.
    if (format.isEmpty())
        return;
    QListWidget *list = m_form.listWidget;
    list->addItem(format);
    list->setCurrentRow(list->count() - 1);
    // Selecting a row by code does not emit itemClicked, so the slot is called directly to update
    // the preview.
    on_listWidget_itemClicked();
    for (QComboBox *box : m_form.contentCB)
        box->setCurrentIndex(0);
    for (QComboBox *box : m_form.delimiterCB)
        box->setCurrentIndex(0);
}

void TextElementsWidget::on_deleteBtn_clicked()
{
    QListWidget *list = m_form.listWidget;
    // takeItem() only detaches the item and hands it to the caller, so it has to be deleted here.
    // With no current item nothing is removed.
    if (QListWidgetItem *current = list->currentItem())
        delete list->takeItem(list->row(current));
    // The format in force is now that of whichever item became current, or the default if none is
    // left.
    refreshDatePreview();
}

// --- File data -------------------------------------------------------------------------

void TextElementsWidget::resetFilePage()
{
    const TextElementsForm &f = m_form;
    f.EnableLoopsCB->setChecked(true);
    f.StartTypeResetCB->setChecked(true);
    // No file yet: its rows are not known.
    f.CurrentRowLE->setRule(TextElementRules::fileRow());
    f.CurrentColLE->setRule(TextElementRules::fileColumn());
    f.CurrentRowLE->setValue(0);
    f.CurrentColLE->setValue(0);
    f.RepeatNumLE->setValue(1);
    f.CurrentRepeatLE->setValue(1);
    f.FileContentLabel->clear();
    // The empty path also makes OK ask for a file before a file part can be added.
    f.fileReadPath->clear();
}

void TextElementsWidget::on_OpenFileBtn_clicked()
{
    const QString path =
        Prompt::openFileName(this, tr("打开文件"), QCoreApplication::applicationDirPath(),
                             QStringLiteral("Text Files (*.txt);;Excel Files (*.xlsx);;CSV Files (*.csv)"));
    // A cancelled file dialog gives an empty path and changes nothing.
    if (!path.isEmpty())
        loadFile(path);
}

// Reads a file and makes it the page's data. The result goes into local variables first, so a
// failed read leaves the earlier file, its path and its content in place.
bool TextElementsWidget::loadFile(const QString &path)
{
    VarTextFileData data;
    QString error;
    if (!m_files.read(path, data, error)) {
        Prompt::message(this, QMessageBox::Warning, tr("打开文件"), error, QMessageBox::Ok);
        return false;
    }
    m_fileKind = data.fileType;
    m_textLines = data.rows;
    m_table = data.cells;
    m_lastFilePath = path;
    m_form.fileReadPath->setText(path);
    m_form.TextLineEdit->setText(path);
    qDebug() << "displayString个数" << m_textLines.size() << "rowLen :" << m_table.size();
    // Uses the members set above, so it has to follow them; the limits then fit the new file.
    applyFileRowRange();
    showFileContent(numberIn(m_form.CurrentRowLE), numberIn(m_form.CurrentColLE));
    return true;
}

// Shows one line of a text file, where the column plays no part, or one cell of a table. value()
// gives an empty text for a row or column that does not exist, so no range check is needed.
void TextElementsWidget::showFileContent(int row, int column)
{
    QString value;
    if (m_fileKind == QLatin1String("txt"))
        value = m_textLines.value(row);
    else
        value = m_table.value(row).value(column);
    m_form.FileContentLabel->setText(value);
}

// Fills a file record from the page. The rows go into it along with the path, which lets
// showFileData() restore the element without opening the file.
s_fileRead TextElementsWidget::getFileParam(s_fileRead &param)
{
    param.fileType = m_fileKind;
    param.current = numberIn(m_form.CurrentRowLE);
    param.colomn = numberIn(m_form.CurrentColLE);
    // Only the container that belongs to the kind is filled; the other keeps what the given record
    // held.
    if (m_fileKind == QLatin1String("txt"))
        param.rows = m_textLines;
    else if (m_fileKind == QLatin1String("excel"))
        param.cells = m_table;
    param.filePath = m_form.fileReadPath->text();
    param.cycle = m_form.EnableLoopsCB->isChecked();
    qDebug() << "赋值内容txt" << param.rows.size() << "赋值内容execl" << param.cells.size();
    return param;
}

// Loads a stored file element for editing. The kind button is checked by code, so its clicked slot
// does not run and the page and text line are set here.
void TextElementsWidget::showFileData(int index, s_fileRead file)
{
    const TextElementsForm &f = m_form;
    m_editing = true;
    f.stackedWidget->setCurrentIndex(TextElementsForm::FilePage);
    f.FileRBtn->setChecked(true);
    f.EnableLoopsCB->setChecked(file.cycle);
    f.CurrentRowLE->setValue(file.current);
    f.CurrentColLE->setValue(file.colomn);
    f.fileReadPath->setText(file.filePath);
    m_editIndex = index;
    f.TextLineEdit->setText(file.filePath);
    f.TextLineEdit->setEnabled(false);
    // Editing starts from the element's own data, not from the file read last.
    m_fileKind = file.fileType;
    m_textLines = file.rows;
    m_table = file.cells;
    // Must follow the three assignments above, since the limits are counted from them.
    applyFileRowRange();
    showFileContent(file.current, file.colomn);
}

// Fits the row and column rules to the data now held. It has to be called after each change of
// that data, as the rules keep the counted limits and not a link to it.
void TextElementsWidget::applyFileRowRange()
{
    const bool lines = m_fileKind == QLatin1String("txt");
    const qsizetype rows = lines ? m_textLines.size() : m_table.size();
    m_form.CurrentRowLE->setRule(TextElementRules::fileRowIn(rows));
    // A text file's line is marked whole; a table's cell is in the column.
    if (lines) {
        // A stored column number is therefore accepted for a text file although it selects
        // nothing.
        m_form.CurrentColLE->setRule(TextElementRules::fileColumn());
        return;
    }
    qsizetype columns = 0;
    // Rows are maps and may have gaps, so the highest key counts and not the number of cells: keys
    // 0 and 4 mean 5 columns and a range of 0 to 4. An empty row is skipped because lastKey()
    // needs at least one entry.
    for (const QMap<int, QString> &row : std::as_const(m_table)) {
        if (!row.isEmpty())
            columns = qMax<qsizetype>(columns, row.lastKey() + 1);
    }
    m_form.CurrentColLE->setRule(TextElementRules::fileColumnIn(columns));
}
