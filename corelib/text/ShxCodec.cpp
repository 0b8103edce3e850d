/*
 * Turns font names and the script of a text into the code and codec by which it reaches the SHX
 * renderer. Font name rules are tried first, then the script classes, and gbk with code 0 remains
 * when nothing fits. A separate table swaps Vietnamese letters for the Latin-1 characters of their
 * places in the font.
 */
#include "text/ShxCodec.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {

// Font names that fix the encoding, whatever the text; case-sensitive.
struct FontNameRule
{
    // Selects the name searched: the big font's when true, the normal font's when false.
    bool bigFont;
    const char *part; // UTF-8
    const char *codec;
    int code;
};

const FontNameRule FontNameRules[] = {
    {true, "繁体中文", "BIG5", 0},
    {true, "unicode-", "UTF-16BE", 7},
    {false, "turkish", "ISO-8859-9", 1},
    {false, "greek", "ISO-8859-7", 1},
    {false, "vietnam", "UTF-8", 6},
};

struct ScriptRule
{
    const char *characters; // one character class, matched by the whole text
    const char *codec;
    int code;
};

// In order: the first class that holds every character of the text wins.
const ScriptRule ScriptRules[] = {
    {"\\x{0000}-\\x{007F}\\x{4e00}-\\x{9fff}", "gbk", 0},
    {"\\x{0000}-\\x{007F}\\x{0400}-\\x{052f}", "CP1251", 1},
    {"\\x{0000}-\\x{007F}\\x{ac00}-\\x{d7ff}", "EUC-KR", 2},
    {"\\x{0000}-\\x{00FF}", "ISO-8859-1", 3},
    {"\\x{0000}-\\x{007F}\\x{0e00}-\\x{0e7f}", "CP874", 4},
    {"\\x{0000}-\\x{007F}\\x{0600}-\\x{06ff}", "iso-8859-6", 5},
};

// Code 32 + index; a NUL marks a code that no character maps to. Letters
// listed twice keep their first code.
constexpr char16_t VietnameseCodes[] =
    u"\0Â\"ÊÔ%&â()ê+,-.ô0123456789:ĂƠ=Ưăơ"
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZưđĐẤẦẨ"
    u"abcdefghijklmnopqrstuvwxyz"
    u"ẪẬẾỀỂỄỆỐỒỔỖỘấầẩẫậếềểễệốồổỗộ"
    u"ẮẰẲẴẶỚỜỞỠỢỨỪỬỮỰắằẳẵặớờởỡợứừửữự"
    u"ÁÀẢÃẠÍÌêỈĨỊÔâôĂ\0\0ÉÈă\0đẺĐẼÊẸẮẬẾÂ"
    u"ÓÒỎÕỌÚÙỦŨỤÝỲỶỸỴáàảãạéèẻẽẹíìỉĩịóòỏõọúùủũụýỳỷỹỵ";
// The extra one is the literal's terminator. Codes are positions, so a character added or dropped
// would shift every code after it.
static_assert(sizeof(VietnameseCodes) / sizeof(char16_t) == 224 + 1, "codes 32 to 255");

QTextCodec *codecNamed(const char *name)
{
    return QTextCodec::codecForName(name);
}

} // namespace

int chooseShxCodec(const QString &text, QTextCodec *&codec, const QString &normalFontName,
                   const QString &bigFontName)
{
    if (text.isEmpty()) {
        codec = codecNamed("gbk");
        return 0;
    }
    for (const FontNameRule &rule : FontNameRules) {
        const QString &name = rule.bigFont ? bigFontName : normalFontName;
        if (name.contains(QString::fromUtf8(rule.part))) {
            codec = codecNamed(rule.codec);
            return rule.code;
        }
    }
    // Plain ASCII already fits the first class and gets gbk; "é" fails the first three and gets
    // ISO-8859-1 with code 3. A text mixing Cyrillic and Chinese fits no class.
    for (const ScriptRule &rule : ScriptRules) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QStringLiteral("[%1]+").arg(QLatin1String(rule.characters))));
        if (pattern.match(text).hasMatch()) {
            codec = codecNamed(rule.codec);
            return rule.code;
        }
    }
    codec = codecNamed("gbk");
    return 0;
}

QString mapVietnameseToShx(const QString &text)
{
    QString mapped;
    mapped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t *begin = VietnameseCodes;
        const char16_t *end = VietnameseCodes + 224;
        // A NUL must skip the search, or it would match the table's unused places and become code
        // 32. Â stands at index 1 and becomes character 33; characters not in the table pass
        // unchanged.
        const char16_t *found = c.unicode() == 0 ? end : std::find(begin, end, c.unicode());
        mapped.append(found == end ? c : QChar(char16_t(32 + (found - begin))));
    }
    return mapped;
}
