#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>

// Text drawn glyph by glyph would show Arabic letters isolated and in logical
// order; these functions turn a text into its display form: lam-alef
// ligatures, the presentation form each letter's neighbours call for, and
// every Arabic run reversed for a left-to-right layout.

// Initial, medial and final form of a letter; a space marks a missing form.
using ArabicForms = std::array<char16_t, 3>;

// The process-wide form table, built on first use and never changed.
const QHash<char16_t, ArabicForms> &buildArabicFormTable();

// Ligatures, contextual forms and run reversal, in that order.
void shapeArabicText(QString &text, bool punctuation);
void reshapeArabic(QString &text);
void reverseArabicRuns(QString &text, bool punctuation);

// The display form of a whole text, as UTF-8.
QByteArray arabicDisplayText(const QString &text, bool punctuation);
