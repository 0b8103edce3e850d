// Text exports of the facade: placing texts and editing their records.
#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/tools/TextTool.h"
#include "facade/FacadeValues.h"
#include "text/GraphicsTextItem.h"

#include <QFontDatabase>

namespace {

// Null for anything that is not a text, so each caller below needs just a pointer test before it
// touches the record.
GraphicsTextItem *textOf(QGraphicsItem *item)
{
    return CanvasItemCast::isShape(item) ? qobject_cast<GraphicsTextItem *>(static_cast<GraphicsItem *>(item))
                                         : nullptr;
}

// Factor from the millimetres callers pass to the units the record stores: 2 mm becomes 100.
constexpr double TextUnitsPerMillimetre = 50.0;

// Changes a text's record in place and rebuilds the text; any other item
// is left alone.
template<typename Change>
void changeText(Quarvel *facade, QGraphicsItem *item, Change &&change)
{
    GraphicsTextItem *text = textOf(item);
    if (!text)
        return;
    // The order matters: the rebuild works from the changed record, and itemEdited goes out last
    // so that directly connected slots find the text already rebuilt.
    change(*text->getTextParam());
    text->rebuild();
    emit facade->itemEdited(item);
}

} // namespace

void Quarvel::addTextToScene(QString text)
{
    // Runs ahead of the checks, so unfinished items are dropped even when the text is empty and
    // nothing gets placed.
    DrawTool::dropUnfinishedItems();
    auto *tool = dynamic_cast<TextTool *>(DrawTool::findTool(TextShapeId));
    if (text.isEmpty() || !tool)
        return;
    s_textParam param;
    param.text = text;
    // Without a font list the system's first family stands in; the shape
    // takes a name it cannot register as a family name.
    param.fontpath = ttfFontList.isEmpty() ? QFontDatabase::families().value(0) : ttfFontList.first();
    param.type = 1;
    param.size = 300;
    param.m_bSimple = true;
    // The same string goes in twice, as the plain text and as a single FixedText piece, so both
    // forms of the record agree.
    param.varTextData.textList = {QMap<int, QString>{{FixedText, text}}};
    tool->textParam = param;
    placeWithTool(TextShapeId);
}

s_textParam *Quarvel::getTextParam(QGraphicsItem *item)
{
    // For a text this is the record changeText edits in place; another item gets a default record,
    // so callers do not receive null.
    if (GraphicsTextItem *text = textOf(item))
        return text->getTextParam();
    return new s_textParam;
}

void Quarvel::setTextParam(QGraphicsItem *item, s_textParam *param)
{
    GraphicsTextItem *text = textOf(item);
    // Replaces the whole record, unlike the setters below, which go through changeText and alter
    // single fields.
    if (text && param) {
        text->setTextParam(*param);
        emit itemEdited(item);
    }
}

void Quarvel::setTextBold(QGraphicsItem *item, bool on)
{
    changeText(this, item, [on](s_textParam &p) { p.bBold = on; });
}

void Quarvel::setTextItalic(QGraphicsItem *item, bool on)
{
    changeText(this, item, [on](s_textParam &p) { p.bItalic = on; });
}

void Quarvel::setTextNomal(QGraphicsItem *item)
{
    // Both flags are cleared in one change, which costs one rebuild and one itemEdited; calling
    // the bold and italic setters in turn would cost two of each.
    changeText(this, item, [](s_textParam &p) {
        p.bItalic = false;
        p.bBold = false;
    });
}

void Quarvel::setTextMulAlign(QGraphicsItem *item, int direction)
{
    changeText(this, item, [direction](s_textParam &p) { p.direction = direction; });
}

void Quarvel::setTextRowMargin(QGraphicsItem *item, double spacing)
{
    // A spacing of 1.5 mm is stored as 75.
    changeText(this, item, [spacing](s_textParam &p) { p.row_margin = spacing * TextUnitsPerMillimetre; });
}

void Quarvel::setTextColMargin(QGraphicsItem *item, double spacing)
{
    changeText(this, item, [spacing](s_textParam &p) { p.col_margin = spacing * TextUnitsPerMillimetre; });
}

QList<double> Quarvel::getTextPosList(QGraphicsItem *item)
{
    GraphicsTextItem *text = textOf(item);
    return text ? text->getTextPosList() : QList<double>();
}
