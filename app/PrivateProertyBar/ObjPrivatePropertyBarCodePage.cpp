// The 2D-code and barcode page of the object property bar.
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include "NumberField.h"
#include "PrivateProertyBar/CodePageRules.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "PrivateProertyBar/TypingPause.h"
#include "PrivateProertyBar/VarTextComposition.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/CodeBuildError.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>

using PropertyBarValues::shown;
using PropertyBarValues::millimetres;

namespace {
// Gives a reference into the record behind the facade's pointer, not a copy, so an edit through it
// stays in the record until storeCode hands that record back. Every id other than QRCodeShapeId is
// treated as a barcode, so the caller must have checked the id first, as firstSelectedCode does.
s_codeTextParam &textRecord(Quarvel *facade, QGraphicsItem *item, int shapeId)
{
    return shapeId == QRCodeShapeId ? facade->getQRParam(item)->textParam : facade->getBCParam(item)->textParam;
}
} // namespace

// Looks at the first selected object only: with a text first and a barcode second the result is
// null. shapeId must not be null and is written only on success, so callers may rely on it only
// after checking the item.
QGraphicsItem *ObjPrivatePropertyBar::firstSelectedCode(int *shapeId) const
{
    int id = 0;
    QGraphicsItem *item = firstSelected(&id);
    if (!item || (id != QRCodeShapeId && id != BarcodeShapeId))
        return nullptr;
    *shapeId = id;
    return item;
}

void ObjPrivatePropertyBar::storeCode(QGraphicsItem *item, int shapeId)
{
    // The record is fetched again and passed straight back, so a change counts only if it was made
    // in place through the facade's pointer. Edits to a copy, such as the ones showCodeText takes,
    // would be lost here.
    if (shapeId == QRCodeShapeId)
        m_facade->setQRParam(item, m_facade->getQRParam(item));
    else
        m_facade->setBCParam(item, m_facade->getBCParam(item));
    // Comes after the setter so that the label reflects the content just stored, not the one
    // before it.
    showCodeError(item);
}

void ObjPrivatePropertyBar::showCodeError(QGraphicsItem *item)
{
    // A content the encoder refuses leaves no symbol to mark; say why
    // instead of showing an empty object.
    const QString error = codeBuildError(item);
    // An empty error also clears the label, so the message of a code shown earlier doesn't linger.
    ui.CodeErrorLabel->setText(error.isEmpty() ? QString() : tr("无法生成码: %1").arg(error));
    ui.CodeErrorLabel->setVisible(!error.isEmpty());
}

void ObjPrivatePropertyBar::editCodeText(const std::function<void(s_codeTextParam &)> &edit)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    if (!item)
        return;
    // The edit has to finish before storeCode, which reads the record anew and builds from what it
    // finds there.
    edit(textRecord(m_facade, item, shapeId));
    storeCode(item, shapeId);
}

void ObjPrivatePropertyBar::initCodeVersionLists()
{
    m_qrVersionList = CodePageRules::qrVersions();
    m_dataMatrixSizeList = CodePageRules::dataMatrixSizes();
    // Adding entries to an empty combo box makes row 0 current and emits the index change.
    // Unblocked, that would reach the version slot and write version 1 into a selected 2D code.
    const QSignalBlocker blocker(ui.CodeVersionCB);
    ui.CodeVersionCB->clear();
    ui.CodeVersionCB->addItems(m_qrVersionList);
}

void ObjPrivatePropertyBar::setupCodeLevelLists()
{
    m_qrLevelList = CodePageRules::qrLevels();
    // The row number is what gets stored as the level, so the order matters: 0 is the plain mode
    // and 1 is GS1. The list must be filled before fillVersionAndLevel runs, since that passes it
    // on to the page rules.
    m_dataMatrixModeList = QStringList{tr("普通"), QStringLiteral("GS1")};
    const QSignalBlocker blocker(ui.CodeLevelCB);
    ui.CodeLevelCB->clear();
    ui.CodeLevelCB->addItems(m_qrLevelList);
}

// Refills both lists for a 2D type and leaves each on its first entry. It writes nothing to the
// record, so a caller that wants the stored version and level shown must select them afterwards.
void ObjPrivatePropertyBar::fillVersionAndLevel(int type)
{
    const CodePageRules::VersionLevelLists lists = CodePageRules::listsForType(type, m_dataMatrixModeList);
    // When showCodeText calls this, the boxes are already blocked. A QSignalBlocker restores the
    // state it found, so they stay blocked after these two go out of scope.
    const QSignalBlocker versions(ui.CodeVersionCB);
    const QSignalBlocker levels(ui.CodeLevelCB);
    ui.CodeVersionCB->clear();
    ui.CodeVersionCB->addItems(lists.versions);
    ui.CodeLevelCB->clear();
    ui.CodeLevelCB->addItems(lists.levels);
    ui.VersionLabel->setVisible(lists.versionShown);
    ui.CodeVersionCB->setVisible(lists.versionShown);
}

void ObjPrivatePropertyBar::setQuietZoneRowsVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui.label_31, ui.LeftRightLE, ui.label_36, ui.TopBottomLE})
        w->setVisible(visible);
}

void ObjPrivatePropertyBar::showCodeTextEnable()
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    if (!item)
        return;
    // Setting the box from the record would otherwise run on_ShowTextCB_stateChanged and store the
    // code again just for being shown.
    const QSignalBlocker blocker(ui.ShowTextCB);
    ui.ShowTextCB->setChecked(textRecord(m_facade, item, shapeId).enableText);
}

void ObjPrivatePropertyBar::showCodeText()
{
    // Must come first: typed content still waiting for its pause is read from the box when
    // applied, and setText further down replaces what the box holds.
    flushTyping();
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    if (!item)
        return;
    m_facade->updateTimeItems();

    // These blockers last to the end of the function. Without this one, refilling the type list
    // would report row 0 and on_CodeTypeCB_currentIndexChanged would overwrite the stored type
    // with 0.
    const QSignalBlocker typeBlocker(ui.CodeTypeCB);
    const QSignalBlocker versionBlocker(ui.CodeVersionCB);
    const QSignalBlocker levelBlocker(ui.CodeLevelCB);
    const QSignalBlocker leftRight(ui.LeftRightLE);
    const QSignalBlocker topBottom(ui.TopBottomLE);
    const QSignalBlocker reverseBlocker(ui.ColorReverseCB);
    // Otherwise setText would count as a key press and start a typing burst for content that came
    // from the record itself.
    const QSignalBlocker contentBlocker(ui.CodeTextEdit);
    const QSignalBlocker heightBlocker(ui.FontHeightLE);
    const QSignalBlocker spaceBlocker(ui.ColSpaceLE);
    const QSignalBlocker xBlocker(ui.XOffsetLE);
    const QSignalBlocker yBlocker(ui.YOffsetLE);

    QString text;
    bool reverse = false;
    s_codeTextParam t;
    if (shapeId == QRCodeShapeId) {
        const qrCodeParam p = *m_facade->getQRParam(item);
        ui.CodeTypeCB->clear();
        ui.CodeTypeCB->addItems(CodePageRules::twoDTypes());
        ui.CodeTypeCB->setCurrentIndex(p.type);
        fillVersionAndLevel(p.type);
        // Versions count from 1 and rows from 0, so version 7 selects row 6. The selection has to
        // follow fillVersionAndLevel, which resets the row. A version beyond the end of the list
        // leaves the box with nothing selected.
        ui.CodeVersionCB->setCurrentIndex(p.version - 1);
        ui.CodeLevelCB->setCurrentIndex(p.level);
        // A 2D code has no quiet-zone fields, reversed or not.
        setQuietZoneRowsVisible(false);
        ui.LeftRightLE->setValue(millimetres(p.LRWidth));
        ui.TopBottomLE->setValue(millimetres(p.TBWidth));
        text = p.text;
        reverse = p.reverse;
        t = p.textParam;
        ui.label_15->setText(tr("二维码内容"));
    } else {
        const s_barCodeParam p = *m_facade->getBCParam(item);
        ui.CodeTypeCB->clear();
        // Each row carries its symbology as user data, which the type slot reads back into
        // bartype. The record's type is the row position, so reordering the list would make stored
        // barcodes show another caption.
        for (const CodePageRules::BarcodeEntry &entry : CodePageRules::barcodeList())
            ui.CodeTypeCB->addItem(entry.caption, entry.symbology);
        ui.CodeTypeCB->setCurrentIndex(p.type);
        ui.LeftRightLE->setValue(millimetres(p.LRWidth));
        ui.TopBottomLE->setValue(millimetres(p.TBWidth));
        // The barcode's quiet-zone rows are offered only while it is reversed;
        // on_ColorReverseCB_stateChanged keeps the same rule.
        setQuietZoneRowsVisible(p.reverse);
        text = p.text;
        reverse = p.reverse;
        t = p.textParam;
        ui.label_15->setText(tr("条形码内容"));
    }
    showCodeFonts(shapeId, t.type, t.fontpath, t.fontzhpath);
    ui.ColorReverseCB->setChecked(reverse);
    ui.CodeTextEdit->setText(text);
    ui.FontHeightLE->setValue(millimetres(t.size));
    ui.ColSpaceLE->setValue(millimetres(t.col_margin));
    ui.XOffsetLE->setValue(millimetres(t.x_offset));
    ui.YOffsetLE->setValue(millimetres(t.y_offset));
    showCodeError(item);

    bool varText = false;
    firstSelected(nullptr, &varText);
    {
        const QSignalBlocker blocker(ui.EnableTextCheckBox2);
        ui.EnableTextCheckBox2->setChecked(varText);
    }
    // The check box was set with its signal blocked, so its slot did not run and the content box
    // and part list must be brought in line here. Passing false keeps the object's flag untouched.
    applyVarTextSwitch(ui.CodeTextEdit, m_codeVarWidget, varText ? Qt::Checked : Qt::Unchecked, false);
}

void ObjPrivatePropertyBar::on_CodeTypeCB_currentIndexChanged(int index)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    // An emptied combo box reports index -1, which must not end up in the record as a type.
    if (!item || index < 0)
        return;
    if (shapeId == QRCodeShapeId) {
        qrCodeParam *p = m_facade->getQRParam(item);
        p->type = index;
        // The old version and level stay in the record; the lists show
        // their first entries until the page is filled again.
        fillVersionAndLevel(index);
        storeCode(item, shapeId);
        qDebug() << "修改二维码类型" << p->type;
        return;
    }
    s_barCodeParam *p = m_facade->getBCParam(item);
    p->type = index;
    // Two values are kept: type is the row, used to select the entry again, and bartype is the
    // symbology of that row. They must change together.
    p->bartype = ui.CodeTypeCB->currentData(Qt::UserRole).toInt();
    qDebug() << "下拉框的当前索引" << index;
    qDebug() << "条形码的实际枚举值" << p->bartype;
    storeCode(item, shapeId);
}

void ObjPrivatePropertyBar::on_CodeVersionCB_currentIndexChanged(int index)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    if (!item || shapeId != QRCodeShapeId || index < 0)
        return;
    // The reverse of the mapping in showCodeText: row 0 is stored as version 1.
    m_facade->getQRParam(item)->version = index + 1;
    storeCode(item, shapeId);
}

void ObjPrivatePropertyBar::on_CodeLevelCB_currentIndexChanged(int index)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelectedCode(&shapeId);
    if (!item || shapeId != QRCodeShapeId || index < 0)
        return;
    qrCodeParam *p = m_facade->getQRParam(item);
    p->level = index;
    storeCode(item, shapeId);
    qDebug() << "修改二维码等级" << p->level;
}

void ObjPrivatePropertyBar::on_ColorReverseCB_stateChanged(int arg1)
{
    int shapeId = 0;
    if (arg1 == Qt::Checked) {
        if (QGraphicsItem *item = firstSelectedCode(&shapeId)) {
            if (shapeId == QRCodeShapeId)
                m_facade->getQRParam(item)->reverse = true;
            else
                m_facade->getBCParam(item)->reverse = true;
            storeCode(item, shapeId);
            // The rows belong to barcodes alone, so reversing a 2D code hides them.
            setQuietZoneRowsVisible(shapeId == BarcodeShapeId);
        }
    } else if (arg1 == Qt::Unchecked) {
        QGraphicsItem *item = currentItem(&shapeId);
        if (item && (shapeId == QRCodeShapeId || shapeId == BarcodeShapeId)) {
            if (shapeId == QRCodeShapeId)
                m_facade->getQRParam(item)->reverse = false;
            else
                m_facade->getBCParam(item)->reverse = false;
            storeCode(item, shapeId);
            setQuietZoneRowsVisible(false);
        }
    }
    EnableControl();
}

// The two member pointers name the same setting in the two record types, and the item's shape id
// picks which one is used. The value is stored as given, so callers holding millimetres convert to
// scene units first. NaN and infinity are dropped, and an item that is no code is left alone.
void ObjPrivatePropertyBar::editQuietZone(double value, double qrCodeParam::*qrField,
                                          double s_barCodeParam::*barcodeField)
{
    // The quiet-zone fields write into the current item's record.
    int shapeId = 0;
    QGraphicsItem *item = currentItem(&shapeId);
    if (!item || !std::isfinite(value))
        return;
    if (shapeId == QRCodeShapeId)
        m_facade->getQRParam(item)->*qrField = value;
    else if (shapeId == BarcodeShapeId)
        m_facade->getBCParam(item)->*barcodeField = value;
    else
        return;
    storeCode(item, shapeId);
}

void ObjPrivatePropertyBar::on_WhitSpaceLE_textEdited(const QString &arg1)
{
    // Text that yields no number changes nothing, so the last readable value stays in the record
    // while the user is still typing.
    if (const std::optional<double> value = PropertyBarValues::read(arg1))
        editQuietZone(*value, &qrCodeParam::bothWhite, &s_barCodeParam::bothWhite);
}

void ObjPrivatePropertyBar::on_LeftRightLE_valueCommitted(double mm)
{
    editQuietZone(mm * PropertyBarValues::sceneUnitsPerMm, &qrCodeParam::LRWidth, &s_barCodeParam::LRWidth);
}

void ObjPrivatePropertyBar::on_TopBottomLE_valueCommitted(double mm)
{
    editQuietZone(mm * PropertyBarValues::sceneUnitsPerMm, &qrCodeParam::TBWidth, &s_barCodeParam::TBWidth);
}

// A partially checked state writes nothing; only the two definite states reach the record.
void ObjPrivatePropertyBar::on_ShowTextCB_stateChanged(int arg1)
{
    // The fonts stay as they are: the text keeps the kind and fonts it has.
    if (arg1 == Qt::Checked || arg1 == Qt::Unchecked)
        editCodeText([&](s_codeTextParam &t) { t.enableText = arg1 == Qt::Checked; });
    EnableControl();
}

// Rounds rather than truncates, because the product may fall just short of a whole number:
// 39.9999997 becomes 40, where a plain cast to int would give 39.
void ObjPrivatePropertyBar::on_FontHeightLE_valueCommitted(double mm)
{
    // The field's check keeps the height on whole scene units.
    editCodeText([&](s_codeTextParam &t) { t.size = int(std::lround(mm * PropertyBarValues::sceneUnitsPerMm)); });
}

void ObjPrivatePropertyBar::on_FontWidthFactorLE_textEdited(const QString &arg1)
{
    // A ratio has no unit, so unlike the neighbouring fields it is stored without conversion.
    if (const std::optional<double> ratio = PropertyBarValues::read(arg1))
        editCodeText([&](s_codeTextParam &t) { t.width_ratio = *ratio; });
}

void ObjPrivatePropertyBar::on_ColSpaceLE_valueCommitted(double mm)
{
    editCodeText([&](s_codeTextParam &t) { t.col_margin = mm * PropertyBarValues::sceneUnitsPerMm; });
}

void ObjPrivatePropertyBar::on_XOffsetLE_valueCommitted(double mm)
{
    editCodeText([&](s_codeTextParam &t) { t.x_offset = mm * PropertyBarValues::sceneUnitsPerMm; });
}

void ObjPrivatePropertyBar::on_YOffsetLE_valueCommitted(double mm)
{
    editCodeText([&](s_codeTextParam &t) { t.y_offset = mm * PropertyBarValues::sceneUnitsPerMm; });
}

void ObjPrivatePropertyBar::on_CodeTextEdit_textChanged()
{
    // Only the first key of a burst picks the target. Later keys skip this and just report to the
    // pause timer, so the content stays bound to the object it was begun for. If no code is
    // current at that first key, no burst starts.
    if (!m_codeTyping->pending()) {
        int shapeId = 0;
        QGraphicsItem *item = currentItem(&shapeId);
        if (!item || (shapeId != QRCodeShapeId && shapeId != BarcodeShapeId))
            return;
        // Held as a QObject so that the QPointer turns null when the item is destroyed before the
        // pause ends. An item that is not a QObject gives null here, and applyTypedCode then does
        // nothing.
        m_typedCode = dynamic_cast<QObject *>(item);
    }
    m_codeTyping->keyTyped();
}

void ObjPrivatePropertyBar::applyTypedCode()
{
    auto *item = dynamic_cast<QGraphicsItem *>(m_typedCode.data());
    // Cleared before the checks, so that no early return leaves an old target behind.
    m_typedCode.clear();
    // The item may have been deleted, or taken out of its scene while still alive, since the first
    // key; in both cases the typed content is dropped.
    if (!item || !item->scene() || !m_facade)
        return;
    const int shapeId = m_facade->getItemPropety(item).id;
    if (shapeId != QRCodeShapeId && shapeId != BarcodeShapeId)
        return;
    // Reads the box as it is now, so this has to run before the page is filled for another object.
    const QString text = ui.CodeTextEdit->toPlainText();
    s_varTextData &parts =
        shapeId == QRCodeShapeId ? m_facade->getQRParam(item)->varText : m_facade->getBCParam(item)->varText;
    if (shapeId == QRCodeShapeId)
        m_facade->getQRParam(item)->text = text;
    else
        m_facade->getBCParam(item)->text = text;
    // With variable text off, the parts are rebuilt from the plain content so the two agree. With
    // it on, the parts are left as they are and only the text changes.
    if (!m_facade->getItemPropety(item).varText)
        VarTextComposition::replacePlainText(parts, text);
    // Stored once, after both text and parts are set, so the code is not built from a half-updated
    // record.
    storeCode(item, shapeId);
}

void ObjPrivatePropertyBar::on_EnableTextCheckBox2_stateChanged(int arg1)
{
    // Passing true also writes the object's flag, since here the user threw the switch;
    // showCodeText passes false for the same call.
    applyVarTextSwitch(ui.CodeTextEdit, m_codeVarWidget, arg1, true);
}
