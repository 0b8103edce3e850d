#pragma once

#include "text/TextParam.h"
#include "text/VarTextEvaluator.h"

#include <QString>

class GraphicsItem;

// The variable-text operations of a shape whose record holds a text and
// its parts: the text, barcode and 2D-code shapes hand theirs over with
// their evaluation rules. Nothing happens while the item's variable-text
// switch is off.
class VarTextShape
{
public:
    VarTextShape(GraphicsItem &item, QString &text, s_varTextData &parts, VarTextEvaluator::Rules rules);

    // Steps every part; rebuilds only when the joined text changed.
    void update();
    // The text becomes the join of the stored part texts, unevaluated.
    void build();
    // Recomputes the date parts alone and always rebuilds.
    void updateTimes();
    void resetSerials(int mode);
    // Steps every part and stores the joined text; no rebuild.
    QString evaluate();

    VarTextEvaluator evaluator() const;

private:
    GraphicsItem &m_item;
    QString &m_text;
    s_varTextData &m_parts;
    VarTextEvaluator::Rules m_rules;
};
