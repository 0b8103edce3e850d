/*
 * Rewrites Arabic text in place so that it can be drawn glyph by glyph from left to right.
 * shapeArabicText first merges lam-alef pairs, then reshapeArabic picks each letter's form from
 * its neighbours, and reverseArabicRuns turns the runs around last. The order matters, because
 * both the pairs and the joins are found in logical order. The form table decides which letters
 * join: an initial or medial form means a letter joins onward, a medial or final form that it
 * joins backward.
 */
#include "text/ArabicShaping.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t None = u' ';

bool isHaraka(char16_t c)
{
    return c >= 0x064B && c <= 0x065F;
}

// Takes the whole block, harakat included, so that a mark put back between letters does not end a
// run during reversal.
bool isArabicLetter(char16_t c)
{
    return c >= 0x0600 && c <= 0x06FF;
}

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool isRunPunctuation(char16_t c)
{
    static const QString marks = QStringLiteral(".,<>(){}[]~`!@#$%^&*?\"':;\\");
    return marks.contains(QChar(c));
}

// A character outside the table gets three missing forms, so Latin letters, spaces and the 0 used
// beyond the text's ends never join.
ArabicForms formsOf(char16_t c)
{
    const auto &table = buildArabicFormTable();
    const auto it = table.constFind(c);
    return it == table.constEnd() ? ArabicForms{None, None, None} : it.value();
}

bool hasInitial(char16_t c) { return formsOf(c)[0] != None; }
bool hasMedial(char16_t c) { return formsOf(c)[1] != None; }
bool hasFinal(char16_t c) { return formsOf(c)[2] != None; }

// Reverses the run [first, end) without its surrounding spaces.
void reverseTrimmed(QString &text, qsizetype first, qsizetype end)
{
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    std::reverse(text.begin() + first, text.begin() + end);
}

} // namespace

const QHash<char16_t, ArabicForms> &buildArabicFormTable()
{
    static const QHash<char16_t, ArabicForms> table = [] {
        QHash<char16_t, ArabicForms> t;
        // Dual-joining letters with their initial form; medial and final
        // follow it in the presentation blocks (isolated precedes final).
        const std::pair<char16_t, char16_t> dual[] = {
            {0x0628, 0xFE91}, {0x062A, 0xFE97}, {0x062B, 0xFE9B}, {0x062C, 0xFE9F},
            {0x062D, 0xFEA3}, {0x062E, 0xFEA7}, {0x0633, 0xFEB3}, {0x0634, 0xFEB7},
            {0x0635, 0xFEBB}, {0x0636, 0xFEBF}, {0x0637, 0xFEC3}, {0x0638, 0xFEC7},
            {0x0639, 0xFECB}, {0x063A, 0xFECF}, {0x0641, 0xFED3}, {0x0642, 0xFED7},
            {0x0643, 0xFEDB}, {0x0644, 0xFEDF}, {0x0645, 0xFEE3}, {0x0646, 0xFEE7},
            {0x0647, 0xFEEB}, {0x064A, 0xFEF3}, {0x0626, 0xFE8B}, {0x067E, 0xFB58},
            {0x0686, 0xFB7C}, {0x06A9, 0xFB90}, {0x06AF, 0xFB94}, {0x06CC, 0xFBFE},
        };
        // For 0x0628 the initial form 0xFE91 gives the medial 0xFE92 and the final 0xFE90.
        for (const auto &[letter, initial] : dual)
            t.insert(letter, {initial, char16_t(initial + 1), char16_t(initial - 1)});
        // Right-joining letters only have a final form.
        const std::pair<char16_t, char16_t> right[] = {
            {0x0627, 0xFE8E}, {0x0623, 0xFE84}, {0x0625, 0xFE88}, {0x0622, 0xFE82},
            {0x062F, 0xFEAA}, {0x0630, 0xFEAC}, {0x0631, 0xFEAE}, {0x0632, 0xFEB0},
            {0x0648, 0xFEEE}, {0x0624, 0xFE86}, {0x0629, 0xFE94}, {0x0698, 0xFB8B},
        };
        for (const auto &[letter, final] : right)
            t.insert(letter, {None, None, final});
        t.insert(0x0640, {0x0640, None, 0x0640});
        t.insert(0x0649, {0x0649, 0x0649, 0xFEF0});
        // The lam-alef ligatures are keyed by their isolated form and join only to the letter
        // before them.
        t.insert(0xFEFB, {None, None, 0xFEFC});
        t.insert(0xFEF7, {None, None, 0xFEF8});
        t.insert(0xFEF9, {None, None, 0xFEFA});
        t.insert(0xFEF5, {None, None, 0xFEF6});
        return t;
    }();
    return table;
}

void shapeArabicText(QString &text, bool punctuation)
{
    buildArabicFormTable();
    static const std::pair<QString, QChar> ligatures[] = {
        {QStringLiteral(u"\u0644\u0627"), QChar(0xFEFB)},
        {QStringLiteral(u"\u0644\u0623"), QChar(0xFEF7)},
        {QStringLiteral(u"\u0644\u0625"), QChar(0xFEF9)},
        {QStringLiteral(u"\u0644\u0622"), QChar(0xFEF5)},
    };
    // Must precede reshaping, which would give lam and alef separate forms. Beh, lam, alef becomes
    // beh and 0xFEFB here, then 0xFE91 and 0xFEFC.
    for (const auto &[pair, ligature] : ligatures)
        text.replace(pair, QString(ligature));
    reshapeArabic(text);
    reverseArabicRuns(text, punctuation);
}

void reshapeArabic(QString &text)
{
    // Harakat sit between letters without breaking their joins: take them
    // out while forms are chosen and put them back where they were.
    QList<std::pair<qsizetype, QChar>> harakat;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isHaraka(text.at(i).unicode()))
            harakat.append({i, text.at(i)});
    }
    text.removeIf([](QChar c) { return isHaraka(c.unicode()); });

    // Neighbours are read from this copy, because the forms written to text are mostly not keys of
    // the table and would look like letters that do not join.
    const QString base = text;
    const qsizetype n = base.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = base.at(i).unicode();
        const char16_t p = i > 0 ? base.at(i - 1).unicode() : char16_t(0);
        const char16_t x = i + 1 < n ? base.at(i + 1).unicode() : char16_t(0);
        const ArabicForms f = formsOf(c);
        const bool nextJoins = hasMedial(x) || hasFinal(x);
        const bool previousJoins = hasInitial(p) || hasMedial(p);
        char16_t out = c;
        // Beh, alef, beh shows the cases: the first beh becomes 0xFE91, alef takes its final form
        // 0xFE8E, and the last beh stays 0x0628 because alef does not join onward.
        if (i == 0) {
            if (f[0] != None && nextJoins)
                out = f[0];
        } else if (i == n - 1) {
            if (f[2] != None && previousJoins)
                out = f[2];
        } else if (f[1] != None && hasInitial(p)) {
            out = nextJoins ? f[1] : f[2];
        } else if (f[1] != None && hasFinal(x)) {
            out = hasMedial(p) ? f[1] : f[0];
        } else if (f[2] != None && previousJoins) {
            out = f[2];
        } else if (f[0] != None && nextJoins) {
            out = f[0];
        }
        text[i] = QChar(out);
    }

    // The indexes refer to the text before removal, so they are restored in ascending order; each
    // insertion makes the next index valid again.
    for (const auto &[index, haraka] : std::as_const(harakat))
        text.insert(index, haraka);
}

void reverseArabicRuns(QString &text, bool punctuation)
{
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool arabic = isArabicLetter(c) || isPresentationForm(c);
        const bool mark = punctuation && isRunPunctuation(c);
        if (runStart < 0) {
            // Spaces neither start nor end a run, so several Arabic words turn around as one.
            // Before a Latin letter or digit, reverseTrimmed leaves the separating spaces in
            // place.
            if (arabic || mark)
                runStart = i;
        } else if (!arabic && !mark && c != u' ') {
            reverseTrimmed(text, runStart, i);
            runStart = -1;
        }
    }
    if (runStart >= 0)
        std::reverse(text.begin() + runStart, text.end());
}

QByteArray arabicDisplayText(const QString &text, bool punctuation)
{
    QString copy = text;
    shapeArabicText(copy, punctuation);
    return copy.toUtf8();
}
