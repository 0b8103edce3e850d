#include "HersheyJapaneseTable.h"

namespace {

// One entry per glyph; '_' marks an unused position (the set draws a dot
// there). The kana follow the old syllabary order, in which the y- and
// w-rows repeat い, え and う; the repeats draw the same characters again
// and only the first of each is taken.
const char16_t HersheyJapaneseOrder[] =
    u"。、ー日円年大国人東"
    u"中本京出時上者十一二"
    u"三四五六七入九______"
    u"あいうえおかき"
    u"くけこさしすせそたち"
    u"つてとなにぬねのはひ"
    u"ふへほまみむめもやい"
    u"ゆえよらりるれろわゐ"
    u"うゑをん____がぎ"
    u"ぐげござじずぜぞだぢ"
    u"づでどばびぶべぼぱぴ"
    u"ぷぺぽアイウエオカキ"
    u"クケコサシスセソタチ"
    u"ツテトナニヌネノハヒ"
    u"フヘホマミムメモヤイ"
    u"ユエヨラリルレロワヰ"
    u"ウヱヲン____ガギ"
    u"グゲゴザジズゼゾダヂ"
    u"ヅデドバビブベボパピ"
    u"プペポ";

static_assert(sizeof(HersheyJapaneseOrder) / sizeof(char16_t) == HersheyJapaneseTable::GlyphCount + 1,
              "one entry per glyph of the Japanese set");

} // namespace

namespace HersheyJapaneseTable {

QString charactersOf(int index)
{
    if (index < 0 || index >= GlyphCount || HersheyJapaneseOrder[index] == u'_')
        return {};
    const QChar c(HersheyJapaneseOrder[index]);
    // The period and comma sit low at the left, as both forms do.
    if (c == u'。')
        return QStringLiteral("。．");
    if (c == u'、')
        return QStringLiteral("、，");
    return QString(c);
}

} // namespace HersheyJapaneseTable
