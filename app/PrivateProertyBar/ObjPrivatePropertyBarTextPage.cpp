// The text page of the object property bar.
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include "NumberField.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "PrivateProertyBar/TypingPause.h"
#include "PrivateProertyBar/VarTextComposition.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "SystemSwitches.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QTextEdit>

using PropertyBarValues::shown;
using PropertyBarValues::millimetres;

// Gives callers a text object or null: nothing selected and a first selected object of another
// shape look the same to them. shapeId starts at 0 so the test has a defined value even if
// firstSelected leaves it alone.
QGraphicsItem *ObjPrivatePropertyBar::firstSelectedText() const
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    return shapeId == TextShapeId ? item : nullptr;
}

// Same filter as firstSelectedText, but on the bar's current item. The arc, width and reverse
// handlers go through this one, while font size, alignment, spacing and style act on the first
// selected object.
QGraphicsItem *ObjPrivatePropertyBar::currentText() const
{
    int shapeId = 0;
    QGraphicsItem *item = currentItem(&shapeId);
    return shapeId == TextShapeId ? item : nullptr;
}

void ObjPrivatePropertyBar::showSwitchState(QCheckBox *box, bool checked)
{
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
    box->setText(checked ? tr("启用") : tr("禁用"));
}

// Loads the page from the first selected text object without writing back through the field
// handlers. The signal blockers declared further down live until the method returns, so they also
// cover EnableControl and the variable text step at the end.
void ObjPrivatePropertyBar::showItemText()
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    // A copy: the font-list step may write the record back.
    const s_textParam p = *m_facade->getTextParam(item);
    m_facade->updateTimeItems();

    {
        const QSignalBlocker blocker(ui.FontSizeComboBox);
        const QString size = QString::number(p.size / PropertyBarValues::sceneUnitsPerMm);
        // The record holds scene units and the list holds millimetres, so at 50 units a millimetre
        // a size of 250 looks for the entry "5". A size with no entry leaves the previous choice
        // showing.
        if (ui.FontSizeComboBox->findText(size) >= 0)
            ui.FontSizeComboBox->setCurrentText(size);
    }
    showTextFonts(p.type, p.fontpath, p.fontzhpath, item);

    const QSignalBlocker rows(ui.TextRowSpacingLineEdit);
    const QSignalBlocker cols(ui.TextSpacingLineEdit);
    const QSignalBlocker align(ui.AlignmentComboBox);
    const QSignalBlocker styles(ui.TextStylesComboBox);
    const QSignalBlocker radius(ui.lineEdit_ArcRadius);
    const QSignalBlocker start(ui.StartAngleLineEdit);
    const QSignalBlocker range(ui.AngleRangeLineEdit);
    ui.TextRowSpacingLineEdit->setValue(millimetres(p.row_margin));
    ui.TextSpacingLineEdit->setValue(millimetres(p.col_margin));
    ui.AlignmentComboBox->setCurrentIndex(p.direction);
    // The list has one choice for two flags, so a record with both set shows as italic.
    ui.TextStylesComboBox->setCurrentIndex(p.bItalic ? 1 : (p.bBold ? 2 : 0));
    showSwitchState(ui.ConstantWidthCheckBox, p.bTBAlign);
    showSwitchState(ui.CircularTextCheckBox, p.arcenable);
    setCircularTextVisible(p.arcenable);
    ui.lineEdit_ArcRadius->setValue(millimetres(p.arcradius));
    showSwitchState(ui.reverseTextCB, p.arcreverse);
    ui.StartAngleLineEdit->setValue(p.arcstart);
    ui.AngleRangeLineEdit->setValue(p.arcrange);
    EnableControl();

    bool varText = false;
    firstSelected(nullptr, &varText);
    {
        const QSignalBlocker blocker(ui.EnableTextCheckBox);
        ui.EnableTextCheckBox->setChecked(varText);
    }
    // Passing false for write makes this a display step: it enables the edit and shows the list
    // for the state, but never changes the object.
    applyVarTextSwitch(ui.textEdit, m_textVarWidget, varText ? Qt::Checked : Qt::Unchecked, false);
}

void ObjPrivatePropertyBar::showTextContent()
{
    // applyTypedText reads the box at the moment it runs, so typing still waiting has to be
    // settled before setText below replaces what the box holds.
    flushTyping();
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    if (!item)
        return;
    QString text;
    if (shapeId == TextShapeId)
        text = m_facade->getTextParam(item)->text;
    else if (shapeId == QRCodeShapeId)
        text = m_facade->getQRParam(item)->text;
    else if (shapeId == BarcodeShapeId)
        text = m_facade->getBCParam(item)->text;
    // Without the blocker the loaded text would arrive in on_textEdit_textChanged as typing. A
    // shape with none of the three records clears the box, since text is then still empty.
    const QSignalBlocker blocker(ui.textEdit);
    ui.textEdit->setText(text);
}

// Text that does not read as a size gives no value, and the object keeps its old size while the
// user is part way through an entry.
void ObjPrivatePropertyBar::on_FontSizeComboBox_currentTextChanged(const QString &arg1)
{
    QGraphicsItem *item = firstSelectedText();
    const std::optional<int> size = PropertyBarValues::readWholeSceneUnits(arg1);
    if (!item || !size)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    p->size = *size;
    m_facade->setTextParam(item, p);
}

void ObjPrivatePropertyBar::on_AlignmentComboBox_currentTextChanged(const QString &arg1)
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    const QStringList alignments{tr("向左对齐"), tr("居中对齐"), tr("向右对齐")};
    // The position in this list is the stored direction, 0 left, 1 centre, 2 right, and
    // showItemText uses the same number as the combo box index. The three orders must stay alike.
    // An unknown caption gives -1 and is ignored.
    const int direction = int(alignments.indexOf(arg1));
    if (direction >= 0)
        m_facade->setTextMulAlign(item, direction);
}

void ObjPrivatePropertyBar::on_TextSpacingLineEdit_valueCommitted(double mm)
{
    // The spacing is handed over in millimetres, unlike the arc radius, which is turned into scene
    // units here before it is stored.
    if (QGraphicsItem *item = firstSelectedText())
        m_facade->setTextColMargin(item, mm);
}

void ObjPrivatePropertyBar::on_TextRowSpacingLineEdit_valueCommitted(double mm)
{
    if (QGraphicsItem *item = firstSelectedText())
        m_facade->setTextRowMargin(item, mm);
}

void ObjPrivatePropertyBar::on_TextStylesComboBox_currentIndexChanged(int index)
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    if (index == 0) {
        m_facade->setTextNomal(item);
        return;
    }
    if (index != 1 && index != 2)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    // Both flags are written each time, so choosing italic clears bold and the other way round.
    // Index -1, an empty choice, was already turned away above.
    p->bItalic = index == 1;
    p->bBold = index == 2;
    m_facade->setTextParam(item, p);
}

// Shared read, change and write back for the switches and arc fields. The edit runs before this
// method returns, which is why callers may capture their arguments by reference. With no current
// text object it is not called at all.
void ObjPrivatePropertyBar::editCurrentText(const std::function<void(s_textParam &)> &edit)
{
    QGraphicsItem *item = currentText();
    if (!item)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    edit(*p);
    m_facade->setTextParam(item, p);
}

void ObjPrivatePropertyBar::on_ConstantWidthCheckBox_stateChanged(int arg1)
{
    if (!currentText())
        return;
    if (arg1 != Qt::PartiallyChecked)
        ui.ConstantWidthCheckBox->setText(arg1 == Qt::Checked ? tr("启用") : tr("禁用"));
    // A partial state writes the record back unchanged.
    editCurrentText([arg1](s_textParam &p) {
        if (arg1 != Qt::PartiallyChecked)
            p.bTBAlign = arg1 == Qt::Checked;
    });
}

void ObjPrivatePropertyBar::on_CircularTextCheckBox_stateChanged(int arg1)
{
    if (currentText() && arg1 != Qt::PartiallyChecked) {
        const bool on = arg1 == Qt::Checked;
        editCurrentText([on](s_textParam &p) { p.arcenable = on; });
        ui.CircularTextCheckBox->setText(on ? tr("启用") : tr("禁用"));
        setCircularTextVisible(on);
    }
    // Runs even when no text object took the change, so the controls' enabled state is refreshed
    // on each path.
    EnableControl();
}

void ObjPrivatePropertyBar::on_reverseTextCB_stateChanged(int arg1)
{
    if (!currentText() || arg1 == Qt::PartiallyChecked)
        return;
    const bool on = arg1 == Qt::Checked;
    ui.reverseTextCB->setText(on ? tr("启用") : tr("禁用"));
    editCurrentText([on](s_textParam &p) { p.arcreverse = on; });
}

void ObjPrivatePropertyBar::on_lineEdit_ArcRadius_valueCommitted(double mm)
{
    editCurrentText([&](s_textParam &p) { p.arcradius = mm * PropertyBarValues::sceneUnitsPerMm; });
}

void ObjPrivatePropertyBar::on_StartAngleLineEdit_valueCommitted(double angle)
{
    editCurrentText([&](s_textParam &p) { p.arcstart = angle; });
}

void ObjPrivatePropertyBar::on_AngleRangeLineEdit_valueCommitted(double angle)
{
    editCurrentText([&](s_textParam &p) { p.arcrange = angle; });
}

void ObjPrivatePropertyBar::on_textEdit_textChanged()
{
    // Only the first change of a burst picks the target. Later keystrokes keep it, so a selection
    // that moves before the pause ends does not redirect the text to another object.
    if (!m_textTyping->pending()) {
        int shapeId = 0;
        QGraphicsItem *item = firstSelected(&shapeId);
        if (!item || shapeId != TextShapeId)
            return;
        // The cast gives null for an item that is not also a QObject, and applyTypedText then
        // drops the text.
        m_typedText = dynamic_cast<QObject *>(item);
    }
    m_textTyping->keyTyped();
}

// Second half of typing: writes the whole box to the object remembered by on_textEdit_textChanged,
// not to the present selection.
void ObjPrivatePropertyBar::applyTypedText()
{
    auto *item = dynamic_cast<QGraphicsItem *>(m_typedText.data());
    // Cleared before the early return, so a target that can no longer take text is not kept for
    // the next run.
    m_typedText.clear();
    // An object deleted or cut meanwhile takes nothing.
    if (!item || !item->scene() || !m_facade)
        return;
    const QString text = ui.textEdit->toPlainText();
    s_textParam *p = m_facade->getTextParam(item);
    p->text = text;
    // A fixed text's one part follows the box; the object is rebuilt once.
    if (!m_facade->getItemPropety(item).varText)
        VarTextComposition::replacePlainText(p->varTextData, text);
    m_facade->setTextParam(item, p);
}

// Shows one of two editors, the plain edit or the variable list, and with write set also stores
// the switch on the object. A partial state or an empty selection changes nothing.
void ObjPrivatePropertyBar::applyVarTextSwitch(QTextEdit *edit, VariableTextWidget *list, int state, bool write)
{
    bool varText = false;
    QGraphicsItem *item = firstSelected(nullptr, &varText);
    if (!item || (state != Qt::Checked && state != Qt::Unchecked))
        return;
    const bool on = state == Qt::Checked;
    edit->setEnabled(!on);
    list->setVisible(on);
    // varText was read before any write, so a switch already in the stored state stops here and
    // neither rebuilds the object nor resizes the edit.
    if (!write || on == varText)
        return;
    m_facade->setVarText(item, on);
    // Back to fixed text: the edit's text becomes the object's text.
    if (!on)
        emit edit->textChanged();
    // The edit is low while the list is in use and tall when it takes the text itself. At a scale
    // of 1.5 that is 37 and 136 pixels, fractions dropped.
    edit->setFixedHeight(int(m_barScale * (on ? 25 : 91)));
}

void ObjPrivatePropertyBar::on_EnableTextCheckBox_stateChanged(int arg1)
{
    applyVarTextSwitch(ui.textEdit, m_textVarWidget, arg1, true);
}

void ObjPrivatePropertyBar::onControllerLine(const QString &line)
{
    // The match is case-sensitive and takes the word anywhere in the line. The list is refreshed
    // before the box is reloaded.
    if (!line.contains(QLatin1String("Finish")) || !SystemSwitches::autoUpdate || !firstSelectedText())
        return;
    m_textVarWidget->updateList();
    showTextContent();
}
