// Font lists and font choice of the object property bar's text and code
// pages.
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include "PrivateProertyBar/FontListRules.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QComboBox>
#include <QDebug>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>

namespace {
// Absolute paths of the fonts offered by one set of three combos. The fill functions append a path
// for each name they add, so in a combo that started empty, row 2 and entry 2 of its list are the
// same file. Keep the two appends together.
struct FontLists
{
    QList<QString> small;
    QList<QString> big;
    QList<QString> trueType;
};

// Shows the bare file name and records the absolute path in the same pass, which keeps both in one
// order. The box is not cleared first, so fill each box once; a second call would list its files
// twice.
void fillShx(QComboBox *box, const QString &folder, QList<QString> &paths)
{
    // The first item added to an empty combo becomes current and emits currentTextChanged.
    // Blocked, filling the list can't run a font handler and write into the selected item.
    const QSignalBlocker blocker(box);
    for (const QFileInfo &entry : FontListRules::listFolder(folder, {QStringLiteral("*shx")})) {
        box->addItem(entry.fileName());
        paths.append(entry.absoluteFilePath());
    }
}

// Whether the font file is loaded into the program's font database. Each
// file is added once per process: the text and code pages list the same
// files, and every bar built again would add them all once more.
bool fontLoaded(const QString &path)
{
    // Failures are remembered as well as successes: a file that could not be loaded is not tried
    // again until the program restarts.
    static QHash<QString, bool> loaded;
    const auto known = loaded.constFind(path);
    if (known != loaded.constEnd())
        return known.value();
    // addApplicationFont returns a font id, or -1 when the file can't be loaded.
    const bool ok = QFontDatabase::addApplicationFont(path) != -1;
    loaded.insert(path, ok);
    return ok;
}

// Unlike the shx lists, this one offers a file only if fontLoaded accepts it. A rejected file is
// skipped before both appends, so names and paths stay in step.
void fillTrueType(QComboBox *box, QList<QString> &paths)
{
    const QSignalBlocker blocker(box);
    const QFileInfoList entries =
        FontListRules::listFolder(FontListRules::trueTypeFolder(), {QStringLiteral("*ttf"), QStringLiteral("*otf")});
    for (const QFileInfo &entry : entries) {
        if (!fontLoaded(entry.absoluteFilePath())) {
            qWarning().noquote() << "font not loaded, left out of the lists:" << entry.absoluteFilePath();
            continue;
        }
        box->addItem(entry.fileName());
        paths.append(entry.absoluteFilePath());
    }
    // Rows count from 0, so this preselects the second listed font. The blocker is still alive
    // here, hence no handler runs.
    box->setCurrentIndex(1);
}

// Fills the three combos of one page with names and returns the matching paths for handOver.
FontLists fillCombos(QComboBox *small, QComboBox *big, QComboBox *trueType)
{
    FontLists lists;
    fillShx(small, FontListRules::shxSmallFolder(), lists.small);
    fillShx(big, FontListRules::shxBigFolder(), lists.big);
    fillTrueType(trueType, lists.trueType);
    return lists;
}

// Without a facade the lists are dropped, while the combos filled before stay usable.
void handOver(Quarvel *facade, const FontLists &lists)
{
    if (!facade)
        return;
    facade->setSHXSmallFonts(lists.small);
    facade->setSHXBigFonts(lists.big);
    facade->setTTFFonts(lists.trueType);
}

// Item texts in row order, the candidates against which a stored font name is matched when an item
// is shown.
QStringList entries(const QComboBox *box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

// QComboBox::setCurrentText of a combo that is not editable, without its
// handler running: an unlisted name leaves it as it was.
void showEntry(QComboBox *box, const QString &name)
{
    const QSignalBlocker blocker(box);
    box->setCurrentText(name);
}
} // namespace

// Leaves the TrueType combo visible and both shx combos hidden, the same state that kind index 1
// produces later.
void ObjPrivatePropertyBar::initTextFontCombos()
{
    const FontLists lists = fillCombos(ui.Shx1ComboBox, ui.Shx2ComboBox, ui.FontComboBox);
    ui.FontComboBox->show();
    ui.Shx1ComboBox->hide();
    ui.Shx2ComboBox->hide();
    handOver(m_facade, lists);
}

// Sets no visibility, unlike the text page; showCodeFontKind does that for the code combos.
void ObjPrivatePropertyBar::initCodeFontCombos()
{
    handOver(m_facade, fillCombos(ui.CodeShx1CB, ui.CodeShx2CB, ui.CodeTtfCB));
}

// Adds no fonts but connects the six font combos to their handlers. Call it once: a repeated
// connect would run each handler twice per change.
void ObjPrivatePropertyBar::addFontToComboBox()
{
    connect(ui.FontComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onFontComboBoxChanged);
    connect(ui.Shx1ComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onShx1ComboBoxChanged);
    connect(ui.Shx2ComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onShx2ComboBoxChanged);
    connect(ui.CodeTtfCB, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onCodeTtfChanged);
    connect(ui.CodeShx1CB, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onCodeShx1Changed);
    connect(ui.CodeShx2CB, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onCodeShx2Changed);
}

// Stores the TrueType choice in the first selected text, and does nothing when no text is
// selected. fontzhpath is left alone, as only the shx kind sets it.
void ObjPrivatePropertyBar::onFontComboBoxChanged(const QString &name)
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    qDebug() << "选中某个双线字体" << name;
    qDebug() << "设置之前的字体" << p->fontpath;
    qDebug() << "设置之前的字体" << p->fontzhpath;
    p->type = 1;
    // The name is converted for storage here, whereas the shx handlers store the combo's text as
    // it is.
    p->fontpath = FontListRules::storedTextTrueType(name);
    m_facade->setTextParam(item, p);
    qDebug() << "设置之后的字体" << p->fontpath;
    qDebug() << "设置之后的字体" << p->fontzhpath;
}

// An shx font is a pair, so the kind and both names are written together. Setting only the changed
// name could leave the TrueType name of a former kind 1 in the other field.
void ObjPrivatePropertyBar::onShx1ComboBoxChanged(const QString &name)
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    p->type = 0;
    p->fontpath = name;
    p->fontzhpath = ui.Shx2ComboBox->currentText();
    m_facade->setTextParam(item, p);
}

// Mirror of onShx1ComboBoxChanged: the big font comes from the signal, the small one from its
// combo.
void ObjPrivatePropertyBar::onShx2ComboBoxChanged(const QString &name)
{
    QGraphicsItem *item = firstSelectedText();
    if (!item)
        return;
    s_textParam *p = m_facade->getTextParam(item);
    p->type = 0;
    p->fontpath = ui.Shx1ComboBox->currentText();
    p->fontzhpath = name;
    m_facade->setTextParam(item, p);
}

void ObjPrivatePropertyBar::onCodeTtfChanged(const QString &name)
{
    qDebug() << "条形码或二维码选中某个双线字体" << name;
    // The lambda captures by reference, so it is valid only while this call lasts.
    editCodeText([&](s_codeTextParam &t) {
        t.type = 1;
        t.fontpath = name;
    });
}

void ObjPrivatePropertyBar::onCodeShx1Changed(const QString &name)
{
    // The partner's name is read before the edit starts, so the pair is fixed whatever the edit
    // does to the combos.
    const QString big = ui.CodeShx2CB->currentText();
    editCodeText([&](s_codeTextParam &t) {
        t.type = 0;
        t.fontpath = name;
        t.fontzhpath = big;
    });
}

void ObjPrivatePropertyBar::onCodeShx2Changed(const QString &name)
{
    const QString small = ui.CodeShx1CB->currentText();
    editCodeText([&](s_codeTextParam &t) {
        t.type = 0;
        t.fontpath = small;
        t.fontzhpath = name;
    });
}

// Switches the visible lists and applies the font already chosen in them. Index -1, a text of
// another kind, changes nothing.
void ObjPrivatePropertyBar::on_FontTypeComboBox_currentIndexChanged(int index)
{
    if (index == 0) {
        ui.FontComboBox->hide();
        ui.Shx1ComboBox->show();
        ui.Shx2ComboBox->show();
        // Showing a list does not change its text, so Qt would send no signal; it is emitted by
        // hand to make the connected handler store kind and font.
        emit ui.Shx1ComboBox->currentTextChanged(ui.Shx1ComboBox->currentText());
        emit ui.Shx2ComboBox->currentTextChanged(ui.Shx2ComboBox->currentText());
    } else if (index == 1) {
        ui.FontComboBox->show();
        ui.Shx1ComboBox->hide();
        ui.Shx2ComboBox->hide();
        emit ui.FontComboBox->currentTextChanged(ui.FontComboBox->currentText());
    } else {
        return;
    }
    // Every listener, this bar's page included, shows the new kind.
    if (firstSelected())
        emit m_facade->itemSelected();
}

// Any type other than 0 and 1 hides all five widgets. The list type is spelled out because combos
// and labels have no common pointer type to deduce.
void ObjPrivatePropertyBar::showCodeFontKind(int type)
{
    const bool shx = type == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.CodeShx1CB, ui.CodeShx2CB, ui.label_44, ui.label_45})
        w->setVisible(shx);
    ui.CodeTtfCB->setVisible(type == 1);
}

// Same hand-made signals as for the text page, but without a closing itemSelected.
void ObjPrivatePropertyBar::on_FontTypeCB_currentIndexChanged(int index)
{
    if (index == 0) {
        showCodeFontKind(0);
        emit ui.CodeShx1CB->currentTextChanged(ui.CodeShx1CB->currentText());
        emit ui.CodeShx2CB->currentTextChanged(ui.CodeShx2CB->currentText());
    } else if (index == 1) {
        showCodeFontKind(1);
        emit ui.CodeTtfCB->currentTextChanged(ui.CodeTtfCB->currentText());
    }
}

void ObjPrivatePropertyBar::showTextFonts(int type, const QString &fontpath, const QString &fontzhpath,
                                          QGraphicsItem *item)
{
    {
        // Unblocked, the index change would run the kind handler, which stores the combos' current
        // fonts in the text that is only being shown.
        const QSignalBlocker blocker(ui.FontTypeComboBox);
        // A dot-matrix font (kind 2) has no entry: no kind and no list is
        // shown, and its font stays untouched.
        ui.FontTypeComboBox->setCurrentIndex(type == 0 || type == 1 ? type : -1);
    }
    ui.FontComboBox->setVisible(type == 1);
    ui.Shx1ComboBox->setVisible(type == 0);
    ui.Shx2ComboBox->setVisible(type == 0);
    if (type == 1) {
        // showEntry is silent, so a substituted font would be seen but not stored; the write below
        // makes both agree.
        const FontListRules::ShownFont font = FontListRules::shownTextTrueType(fontpath, entries(ui.FontComboBox));
        if (font.substituted) {
            // The text's own font is not installed here: it takes the
            // first one listed, as shown.
            s_textParam *p = m_facade->getTextParam(item);
            p->fontpath = font.name;
            m_facade->setTextParam(item, p);
        }
        showEntry(ui.FontComboBox, font.name);
    } else if (type == 0) {
        qDebug() << "设置的是单线字体类型";
        // The lists hold bare file names, so the stored value is reduced to one before the lookup.
        showEntry(ui.Shx1ComboBox, FontListRules::fileName(fontpath));
        showEntry(ui.Shx2ComboBox, FontListRules::fileName(fontzhpath));
    }
}

// Only displays: every combo change here is silent and nothing is written back, not even for a
// font that isn't listed.
void ObjPrivatePropertyBar::showCodeFonts(int shapeId, int type, const QString &fontpath, const QString &fontzhpath)
{
    {
        const QSignalBlocker blocker(ui.FontTypeCB);
        ui.FontTypeCB->setCurrentIndex(type == 0 || type == 1 ? type : -1);
    }
    showCodeFontKind(type);
    const QString name = FontListRules::fileName(fontpath);
    const QString bigName = FontListRules::fileName(fontzhpath);
    if (type == 1) {
        if (shapeId == BarcodeShapeId) {
            qDebug() << "fontname:" << name;
            // Without a match the plain name is tried, and if that is unlisted too the combo keeps
            // its former entry.
            const QString match = FontListRules::matchingEntry(fontpath, entries(ui.CodeTtfCB));
            showEntry(ui.CodeTtfCB, match.isEmpty() ? name : match);
        } else {
            showEntry(ui.CodeTtfCB, name);
        }
    } else if (type == 0) {
        // Codes other than barcodes need both names: with a small font but an empty big one,
        // neither combo is touched. A barcode tries each name separately.
        if (shapeId == BarcodeShapeId || (!name.isEmpty() && !bigName.isEmpty())) {
            showEntry(ui.CodeShx1CB, name);
            showEntry(ui.CodeShx2CB, bigName);
        }
    }
}
