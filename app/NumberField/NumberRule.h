#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// What one numeric field takes, and how a typed text becomes its value: the
// locale of the program's language (QLocale()), every character read, none
// dropped or guessed. A value outside the range, a text that is no plain
// decimal number, or one whose meaning depends on how its separators are
// read ("1.234" in German, "1,234" in English) is refused, never clamped,
// rounded or replaced by a default. No widget: the field (NumberField) and
// the tests share it.
//
// Read rule: an optional sign, digits, at most one decimal separator and
// at most `decimals` digits after it. The separator is the locale's; '.'
// is taken as well where the locale groups digits with something else (a
// French "7.5" is 7.5), since it cannot be misread there. A group separator
// anywhere, both '.' and ',' in one text, an exponent, a hexadecimal or
// octal prefix, "inf" or "nan", spaces inside the number: refused. Full-width
// digits and signs, as a Chinese input method types them, are the same
// characters to the operator and read as such.
class NumberRule
{
    Q_DECLARE_TR_FUNCTIONS(NumberRule)
public:
    QString caption; // the field's label, translated: names it in a refusal
    QString unit;    // shown after the range: "mm", "kHz", "%"; may be empty
    double low = 0;
    double high = 0;
    bool lowIncluded = true;
    bool highIncluded = true;
    // The most digits after the separator; 0 whole numbers, below 0 any.
    int decimals = 0;

    // Inclusive range [low, high] with the given decimals.
    static NumberRule closed(const QString &caption, const QString &unit, double low, double high, int decimals);
    // (low, high]: a speed, a size, a count that must be above low.
    static NumberRule aboveLow(const QString &caption, const QString &unit, double low, double high, int decimals);

    enum class Status {
        Accepted,
        Empty,
        NotANumber,
        Unclear,         // a separator whose reading is in doubt
        TooManyDecimals, // more digits after the separator than the field keeps
        OutOfRange,
    };
    struct Reading
    {
        Status status = Status::Empty;
        double value = 0; // the number read; meaningful from TooManyDecimals on
        QString text;     // what was typed
        bool accepted() const { return status == Status::Accepted; }
    };

    Reading read(const QString &text, const QLocale &locale = QLocale()) const;
    bool contains(double value) const;

    // The value as the field shows it: the locale's decimal separator, no
    // group separators, `decimals` digits (trailing zeros dropped when
    // trimZeros). Never an exponent.
    QString format(double value, bool trimZeros = false, const QLocale &locale = QLocale()) const;
    // "1 … 2000 kHz", "> 0 … 10000 mm/s", "0 … < 360 °", numbers in the locale.
    QString rangeText(const QLocale &locale = QLocale()) const;
    // The refusal of a reading, naming the field, what was typed and the
    // range; empty for an accepted reading.
    QString refusal(const Reading &reading, const QLocale &locale = QLocale()) const;
    // The refusal of a value the field holds already (from a stored file
    // or another page) that lies outside the range.
    QString heldRefusal(double value, const QLocale &locale = QLocale()) const;
    // The refusal of a value held already, as its typed text would be
    // refused: outside the range (heldRefusal), or, in a field of whole
    // numbers, a fraction. Such a field shows it rounded while a job takes
    // the whole numbers the controller's words carry (a power of 12.5 %
    // shows 13 and marks at 12): it is named, with the step, not marked.
    // Empty when the field would take it.
    QString heldValueRefusal(double value, const QLocale &locale = QLocale()) const;

    // A plain decimal number as the controller and the files take it: '.'
    // as separator whatever the locale, no exponent, no group separator,
    // the shortest digits that read back to the same double.
    static QString plainNumber(double value);
};
