#pragma once

#include "NumberRule.h"

#include <QLineEdit>

#include <functional>

// The one field for a value that reaches the controller, a job or a stored
// library. It shows what the operator types, character for character, until
// the text is committed (Return, leaving the field, or a job about to be
// built: commitPending). A committed text is read by its NumberRule in the
// locale of the program's language; accepted, it becomes the value in force
// and valueCommitted is emitted; refused (out of range, empty, not a number,
// unclear separators, too many decimals), a box names the field, the text
// and the range, and the field shows the value in force again. Nothing is
// clamped, rounded or replaced.
//
// The value in force may also be set by the program (setValue: a record
// shown, a slider moved); such a value outside the range is kept as it is
// and shown, and checkHeld names it before a job uses it.
class NumberField : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumberField(QWidget *parent = nullptr);
    NumberField(const NumberRule &rule, QWidget *parent = nullptr);
    ~NumberField() override;

    const NumberRule &rule() const { return m_rule; }
    // A new range or caption; the value in force stays, also outside it.
    void setRule(const NumberRule &rule);
    void setRange(double low, double high);

    // Shows the value and makes it the one in force; no signal.
    void setValue(double value);
    double value() const { return m_value; }
    bool hasValue() const { return m_hasValue; }
    // Empty until a value is set or accepted (a field left blank on purpose).
    void clearValue();

    // Zeros at the end of the fraction left out of what is shown ("12,5"
    // rather than "12,50").
    void setTrimZeros(bool trim);

    // A further rule an accepted number must meet (a pulse width the
    // controller's table holds): the refusal text, empty to accept.
    void setCheck(const std::function<QString(double)> &check) { m_check = check; }
    // That rule's refusal of a value (one held from a file, which no typed
    // text went through); empty when it passes or there is none.
    QString checkRefusal(double value) const { return m_check ? m_check(value) : QString(); }

    // Two values in one field, "lower-upper" (a greyscale power range),
    // both read by the rule and lower not above upper. value() is the
    // lower one.
    void setPairMode(bool pair);
    bool isPairMode() const { return m_pair; }
    void setPair(double lower, double upper);
    double upperValue() const { return m_upper; }

    // The text differs from what the value in force shows: typed and not
    // yet committed.
    bool isPending() const;
    // Commits typed text as Return does. True when nothing was pending or
    // the text was accepted; false after a refusal (the box was shown).
    bool commit();
    // False, after a box naming the field, when the value in force lies
    // outside the range (or there is none) — run before a job uses it.
    bool checkHeld();
    // checkHeld on each field in turn; the first that refuses takes the
    // focus with its text selected, and false is returned.
    static bool checkHeld(const QList<NumberField *> &fields);
    // Commits every field with typed text inside `scope`'s window (every
    // field when scope is null), as a job about to be built must. False when
    // one of them refused its text.
    static bool commitPending(const QWidget *scope = nullptr);

signals:
    // The operator's text was accepted: the value in force is new.
    void valueCommitted(double value);

protected:
    // Return commits first; a refused text keeps the key from reaching the
    // dialog around the field, whose default button would take the old
    // value as if it had been confirmed.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onEditingFinished();
    void showValue();
    void refuse(const QString &text);
    QString shownText() const;
    // The refusal of the typed text, empty when it is accepted; fills the
    // values read.
    QString readTyped(double &value, double &upper) const;

    NumberRule m_rule;
    double m_value = 0;
    bool m_hasValue = false;
    bool m_trimZeros = false;
    bool m_pair = false;
    double m_upper = 0;
    std::function<QString(double)> m_check;
    // What the value in force shows as; typed text differs from it.
    QString m_shown;
    // Set while a refusal box is open: the focus it takes must not commit
    // the field a second time.
    bool m_refusing = false;
};
