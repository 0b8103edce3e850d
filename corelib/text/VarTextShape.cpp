/*
 * Links a shape's text and parts, held by reference, to an evaluator made anew for each call. All
 * lasting state therefore sits in the item and its record, which must outlive this object.
 */
#include "text/VarTextShape.h"

#include "canvas/items/GraphicsItem.h"

VarTextShape::VarTextShape(GraphicsItem &item, QString &text, s_varTextData &parts, VarTextEvaluator::Rules rules)
    : m_item(item)
    , m_text(text)
    , m_parts(parts)
    , m_rules(rules)
{
}

VarTextEvaluator VarTextShape::evaluator() const
{
    return VarTextEvaluator(m_rules, &m_item);
}

QString VarTextShape::evaluate()
{
    m_text = evaluator().evaluate(m_parts);
    return m_text;
}

void VarTextShape::update()
{
    if (!m_item.varText)
        return;
    // Copied first because evaluate overwrites m_text. Serial and row positions move on even when
    // no rebuild follows.
    const QString previous = m_text;
    if (evaluate() != previous)
        m_item.rebuild();
}

void VarTextShape::build()
{
    if (m_item.varText)
        m_text = VarTextEvaluator::join(m_parts);
}

void VarTextShape::updateTimes()
{
    if (!m_item.varText)
        return;
    m_text = evaluator().refreshDates(m_parts);
    m_item.rebuild();
}

void VarTextShape::resetSerials(int mode)
{
    evaluator().resetSerials(m_parts, mode);
}
