#pragma once

#include <QString>

// The power edit's texts: one percentage ("60") or, for greyscale images, a
// lower and an upper percentage ("60-100"). Values are whole numbers 0..100.
namespace PowerTextRules {

struct RangeText
{
    int lower = 0;
    int upper = 100;
    QString text;
    int cursor = 0;
};

// A two-handle text as typed, with the cursor position k, read against the
// slider's current values: an empty part reads 0 (lower) or 100 (upper), an
// unreadable part keeps the current value, a larger value becomes 100. The
// cursor stays in the part it was typed in.
RangeText readRange(const QString &text, int cursor, int currentLower, int currentUpper);

// The text confirmed with Enter or on leaving the edit: "60" or "60-100".
// Decimals are rounded to whole percentages; ok is false when a part is no
// number at all.
struct Confirmed
{
    bool ok = false;
    bool hasUpper = false;
    int lower = 0;
    int upper = 100;
};
Confirmed confirm(const QString &text);

} // namespace PowerTextRules
