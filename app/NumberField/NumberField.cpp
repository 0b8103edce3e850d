#include "NumberField.h"

#include "NumberFieldPrompt.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPointer>

namespace {
// Every field alive, for commitPending.
QList<NumberField *> &numberFieldRegistry()
{
    static QList<NumberField *> fields;
    return fields;
}
} // namespace

NumberField::NumberField(QWidget *parent)
    : NumberField(NumberRule(), parent)
{
}

NumberField::NumberField(const NumberRule &rule, QWidget *parent)
    : QLineEdit(parent)
    , m_rule(rule)
{
    numberFieldRegistry().append(this);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::onEditingFinished);
}

NumberField::~NumberField()
{
    numberFieldRegistry().removeOne(this);
}

void NumberField::setRule(const NumberRule &rule)
{
    const bool pending = isPending();
    m_rule = rule;
    // The decimals may have changed what the value shows as.
    if (!pending)
        showValue();
    else
        m_shown = shownText();
}

void NumberField::setRange(double low, double high)
{
    NumberRule rule = m_rule;
    rule.low = low;
    rule.high = high;
    setRule(rule);
}

void NumberField::setValue(double value)
{
    m_value = value;
    m_hasValue = true;
    showValue();
}

void NumberField::setPairMode(bool pair)
{
    if (m_pair == pair)
        return;
    m_pair = pair;
    if (pair)
        m_upper = m_rule.high;
    showValue();
}

void NumberField::setPair(double lower, double upper)
{
    m_value = lower;
    m_upper = upper;
    m_hasValue = true;
    showValue();
}

void NumberField::clearValue()
{
    m_value = 0;
    m_hasValue = false;
    showValue();
}

void NumberField::setTrimZeros(bool trim)
{
    m_trimZeros = trim;
    if (!isPending())
        showValue();
}

bool NumberField::isPending() const
{
    return text() != m_shown;
}

QString NumberField::shownText() const
{
    if (!m_hasValue)
        return {};
    if (m_pair)
        return m_rule.format(m_value, m_trimZeros) + QLatin1Char('-') + m_rule.format(m_upper, m_trimZeros);
    return m_rule.format(m_value, m_trimZeros);
}

void NumberField::showValue()
{
    m_shown = shownText();
    if (text() != m_shown)
        setText(m_shown);
    setModified(false);
}

QString NumberField::readTyped(double &value, double &upper) const
{
    const QString typed = text();
    if (!m_pair) {
        const NumberRule::Reading reading = m_rule.read(typed);
        if (!reading.accepted())
            return m_rule.refusal(reading);
        value = reading.value;
        return m_check ? m_check(value) : QString();
    }
    // The dash between the values; one in front would be a sign.
    const qsizetype dash = typed.indexOf(QLatin1Char('-'), 1);
    if (dash < 0)
        return tr("%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）")
            .arg(m_rule.caption, m_rule.format(m_rule.low) + QLatin1Char('-') + m_rule.format(m_rule.high),
                 m_rule.rangeText());
    const NumberRule::Reading lower = m_rule.read(typed.left(dash));
    if (!lower.accepted())
        return m_rule.refusal(lower);
    const NumberRule::Reading higher = m_rule.read(typed.mid(dash + 1));
    if (!higher.accepted())
        return m_rule.refusal(higher);
    if (lower.value > higher.value)
        return tr("%1：最小值 %2 大于最大值 %3").arg(m_rule.caption, lower.text.trimmed(), higher.text.trimmed());
    value = lower.value;
    upper = higher.value;
    return m_check ? m_check(value) : QString();
}

bool NumberField::commit()
{
    if (m_refusing)
        return false;
    if (!isPending())
        return true;
    double value = 0;
    double upper = 0;
    const QString refusal = readTyped(value, upper);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    m_value = value;
    if (m_pair)
        m_upper = upper;
    m_hasValue = true;
    showValue();
    emit valueCommitted(m_value);
    return true;
}

bool NumberField::checkHeld()
{
    if (!commit())
        return false;
    QString text = m_rule.refusal(m_rule.read(QString()));
    if (m_hasValue) {
        // A fraction in a field of whole numbers is refused as typed.
        text = m_rule.heldValueRefusal(m_value);
        if (text.isEmpty() && m_pair)
            text = m_rule.heldValueRefusal(m_upper);
        if (text.isEmpty())
            return true;
    }
    qWarning().noquote() << "field refused:" << objectName() << text;
    NumberFieldPrompt::refuse(this, tr("提示"), text);
    return false;
}

void NumberField::refuse(const QString &text)
{
    qWarning().noquote() << "field refused:" << objectName() << text;
    m_refusing = true;
    // The value in force is shown again before the box takes the focus,
    // so that leaving the field does not offer the text a second time.
    showValue();
    NumberFieldPrompt::refuse(this, tr("提示"), text);
    m_refusing = false;
}

void NumberField::onEditingFinished()
{
    // A window closing takes the focus from its fields: what was typed and
    // not confirmed goes with it, as a dialog's Cancel drops it, rather than
    // raising a box over a window that is going away. (A window never shown
    // has not been hidden on purpose and commits as usual.)
    const QWidget *own = window();
    const bool closing = own->isHidden() && own->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!m_refusing && !closing)
        commit();
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !commit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool NumberField::checkHeld(const QList<NumberField *> &fields)
{
    for (NumberField *field : fields) {
        if (!field->checkHeld()) {
            field->setFocus();
            field->selectAll();
            return false;
        }
    }
    return true;
}

bool NumberField::commitPending(const QWidget *scope)
{
    const QWidget *window = scope ? scope->window() : nullptr;
    QList<QPointer<NumberField>> pending;
    for (NumberField *field : std::as_const(numberFieldRegistry())) {
        if (field->isPending() && field->isEnabled() && (!window || field->window() == window))
            pending.append(field);
    }
    bool accepted = true;
    for (const QPointer<NumberField> &field : std::as_const(pending)) {
        // A box of an earlier field may have closed the window of this one.
        if (field && !field->commit())
            accepted = false;
    }
    return accepted;
}
