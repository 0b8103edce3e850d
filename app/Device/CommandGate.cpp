/*
 * Checks a block of outgoing bytes line by line and yields either an empty string, meaning it may
 * go out, or the text that tells why not. CommandGate::refusal splits the block and sends "$"
 * lines and G-code lines down separate paths; both take their limits from CommandTable and end in
 * the same number check, apart from login and Wi-Fi values, which are checked by their form. The
 * first non-empty answer ends the whole check and is handed up unchanged. Nothing is kept between
 * calls but the compiled patterns.
 */
#include "Device/CommandGate.h"

#include "Device/CommandTable.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>

namespace {

// A line no command of ours looks like, quoted short in its refusal.
QString gateShortened(const QString &line)
{
    constexpr qsizetype shown = 40;
    QString text = line;
    for (QChar &c : text) {
        // Control characters become spaces before the cut, so a stray tab or carriage return can't
        // break up the message.
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text.size() > shown ? text.left(shown) + QStringLiteral("…") : text;
}

QString gateNotACommand(const QString &line)
{
    return CommandGate::tr("“%1”不是控制器的命令，未发送").arg(gateShortened(line));
}

// shownCode: "$L109" for a parameter, the letter for a G-code word.
QString gateNumberRefusal(const QString &caption, const QString &shownCode, const QString &value,
                          const NumberRule &rule, bool allowLeadingZeros = false)
{
    // The order matters: each test relies on the ones before it, so the decimals are counted and
    // the range compared only on text already known to be a plain number.
    if (value.isEmpty())
        return CommandGate::tr("%1（%2）：没有数值，未发送").arg(caption, shownCode);
    if (!CommandGate::isPlainDecimal(value, allowLeadingZeros))
        return CommandGate::tr(
                   "%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送")
            .arg(caption, shownCode, gateShortened(value));
    // Digits are counted as typed: "12.50" has 2, "12." has 0 and passes as whole, but "5.0" has 1
    // and is refused where decimals is 0.
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    const qsizetype fraction = point < 0 ? 0 : value.size() - point - 1;
    if (rule.decimals >= 0 && fraction > rule.decimals) {
        if (rule.decimals == 0)
            return CommandGate::tr("%1（%2）：“%3”必须是整数，未发送").arg(caption, shownCode, value);
        return CommandGate::tr("%1（%2）：“%3”最多只能有 %4 位小数，未发送")
            .arg(caption, shownCode, value)
            .arg(rule.decimals);
    }
    bool ok = false;
    // A digit string too long for a double clears ok and is refused like a value out of range.
    const double number = value.toDouble(&ok);
    if (!ok || !rule.contains(number))
        return CommandGate::tr("%1（%2）：“%3”不在允许范围 %4 内，未发送")
            .arg(caption, shownCode, value, rule.rangeText());
    return {};
}

QString gateGcodeRefusal(const QString &line, const QVariantMap &deviceParams)
{
    struct Word
    {
        QChar letter;
        QString number;
    };
    QList<Word> words;
    // "G1X10 Y5" becomes G "1", X "10", Y "5". Whatever is neither a space nor a capital letter
    // stays in the number, so the "1e3" of "X1e3" is kept whole and fails the number check. In "X
    // 10" the 1 stands where a letter must, which refuses the line.
    for (qsizetype i = 0; i < line.size();) {
        const QChar c = line.at(i);
        if (c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return gateNotACommand(line);
        const qsizetype start = ++i;
        while (i < line.size() && line.at(i) != QLatin1Char(' ')
               && (line.at(i) < QLatin1Char('A') || line.at(i) > QLatin1Char('Z')))
            ++i;
        words.append({c, line.mid(start, i - start)});
    }
    // In a dwell line the P word is a time, elsewhere a pulse width.
    bool dwell = false;
    // A pass of its own, since the P may stand before the G: in "P500 G04" the dwell must be known
    // before P gets its rule.
    for (const Word &word : std::as_const(words)) {
        if (word.letter == QLatin1Char('G') && CommandGate::isPlainDecimal(word.number, true)
            && word.number.toInt() == 4)
            dwell = true;
    }
    for (const Word &word : std::as_const(words)) {
        const std::optional<NumberRule> rule = CommandTable::gcodeWord(word.letter, dwell, deviceParams);
        if (!rule)
            return CommandGate::tr("测试图形的 G 代码中有未知的字“%1”，未发送").arg(word.letter);
        const QString why = gateNumberRefusal(rule->caption, QString(word.letter), word.number, *rule,
                                              CommandTable::isCommandWord(word.letter));
        if (!why.isEmpty())
            return why;
    }
    return {};
}

QString gateDollarRefusal(const QString &body, const QVariantMap &deviceParams)
{
    static const QRegularExpression codeForm(QStringLiteral("^\\$?[A-Z0-9]+$"));
    // Only the first "=" divides code from value; the padding in "LI=QQ==" stays with the value
    // "QQ==".
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    const QString code = equals < 0 ? body : body.left(equals);
    // With a value present only the code is quoted, so a mistyped code doesn't put a password into
    // the message.
    if (!codeForm.match(code).hasMatch())
        return gateNotACommand(QLatin1Char('$') + (equals < 0 ? body : code));
    // "$L109" without "=" passes on its form alone, while "$L109=" goes on with an empty value and
    // is refused.
    if (equals < 0)
        return {};
    return CommandGate::valueRefusal(code, body.mid(equals + 1), deviceParams);
}

} // namespace

bool CommandGate::isPlainDecimal(const QString &text, bool allowLeadingZeros)
{
    // A point with no digits after it ("12.") reads as the whole number.
    static const QRegularExpression strict(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*)?$"));
    // Accepts "00" and "04", which the strict form refuses; neither takes ".5" or "+1".
    static const QRegularExpression loose(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    return (allowLeadingZeros ? loose : strict).match(text).hasMatch();
}

QString CommandGate::valueRefusal(const QString &code, const QString &value, const QVariantMap &deviceParams)
{
    // A code without a row of its own comes back as a Number with a very wide range, so its value
    // still has to be a plain decimal.
    const CommandTable::Entry entry = CommandTable::entryOf(code, deviceParams);
    const QString shownCode = QLatin1Char('$') + code;
    switch (entry.kind) {
    case CommandTable::Kind::Number: return gateNumberRefusal(entry.caption, shownCode, value, entry.rule);
    case CommandTable::Kind::Numbers: {
        // Empty pieces are kept: "1," splits into "1" and "", which has the right count for SM but
        // fails on its second part.
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != entry.parts.size())
            return tr("%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送")
                .arg(entry.caption, shownCode, gateShortened(value))
                .arg(entry.parts.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const NumberRule &rule = entry.parts.at(i);
            const QString why =
                gateNumberRefusal(entry.caption + QStringLiteral(" · ") + rule.caption, shownCode, parts.at(i), rule);
            if (!why.isEmpty())
                return why;
        }
        return {};
    }
    case CommandTable::Kind::LoginKey: {
        static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
        // The pattern alone would let "QQ=" through; the length test stops it, as padded Base64
        // comes in groups of four.
        if (base64.match(value).hasMatch() && value.size() % 4 == 0)
            return {};
        return tr("%1（%2）：登录数据不是有效的 Base64 文本，未发送").arg(entry.caption, shownCode);
    }
    case CommandTable::Kind::Credentials: {
        // One ':' between name and password; a control character would end
        // the line early and make the rest a command of its own.
        bool control = false;
        for (const QChar c : value)
            control = control || c.category() == QChar::Other_Control;
        if (!control && value.count(QLatin1Char(':')) == 1 && !value.startsWith(QLatin1Char(':')))
            return {};
        return tr("%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送").arg(entry.caption, shownCode);
    }
    }
    return {};
}

QString CommandGate::refusal(const QByteArray &data, const QVariantMap &deviceParams)
{
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray line : lines) {
        // A "\r\n" ending leaves its "\r" on the piece, and the final "\n" leaves an empty last
        // piece, skipped below.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Real-time control bytes: hold, resume, reset, status.
        if (line.size() == 1 && (line.at(0) == '!' || line.at(0) == '~' || line.at(0) == '\x18' || line.at(0) == '?'))
            continue;
        const QString text = QString::fromUtf8(line);
        QString why;
        if (line.startsWith('$'))
            why = gateDollarRefusal(text.mid(1), deviceParams);
        else if (line.startsWith('G') || line.startsWith('M'))
            why = gateGcodeRefusal(text, deviceParams);
        else
            why = gateNotACommand(text);
        if (!why.isEmpty())
            return why;
    }
    return {};
}
