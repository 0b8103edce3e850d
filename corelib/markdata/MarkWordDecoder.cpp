/*
 * Turns 64-bit words into text and compares two such texts. Bytes go through fromBytes to words,
 * describe gives one line for a word, and diff sets two lists of lines side by side. Nothing is
 * kept between calls, so the functions can be used alone and in any order.
 */
#include "MarkWordDecoder.h"

#include "MarkWord.h"

#include <QtEndian>

QString MarkWordDecoder::opcodeName(int opcode)
{
    switch (opcode) {
    case MarkWord::Jump: return QStringLiteral("JUMP");
    case MarkWord::MarkedMove: return QStringLiteral("MOVE");
    case MarkWord::End: return QStringLiteral("END");
    case MarkWord::Wait: return QStringLiteral("WAIT");
    case MarkWord::LaserSource: return QStringLiteral("SOURCE");
    case MarkWord::SecondMove: return QStringLiteral("MOVE2");
    case MarkWord::MarkSpeed: return QStringLiteral("SPEED");
    case MarkWord::PulsePeriod: return QStringLiteral("PERIOD");
    case MarkWord::OutputChannel: return QStringLiteral("CHANNEL");
    case MarkWord::ItemDelay: return QStringLiteral("DELAY");
    case MarkWord::PulseWidth: return QStringLiteral("PULSE");
    case MarkWord::AxisSpeed: return QStringLiteral("AXIS_SPEED");
    case MarkWord::ZStep: return QStringLiteral("ZSTEP");
    case MarkWord::CornerDelay: return QStringLiteral("CORNER");
    default: return QStringLiteral("OP%1").arg(opcode);
    }
}

QString MarkWordDecoder::describe(quint64 word)
{
    const int op = MarkWord::opcodeOf(word);
    const QString name = opcodeName(op);
    switch (op) {
    case MarkWord::Jump:
    case MarkWord::MarkedMove:
    case MarkWord::End:
    case MarkWord::SecondMove:
        return QStringLiteral("%1 %2,%3 v=%4")
            .arg(name)
            .arg(MarkWord::xOf(word))
            .arg(MarkWord::yOf(word))
            .arg(MarkWord::valueOf(word));
    case MarkWord::Wait:
    case MarkWord::ZStep: {
        // The operand is printed in three parts: the masked count, the kind bit as "bit31", and
        // whatever lies from bit 32 up in hex. The step back that ModelLayerWords writes for a
        // travel of 500 thus reads "ZSTEP 500 bit31".
        const quint64 operand = MarkWord::operandOf(word);
        QString s = QStringLiteral("%1 %2").arg(name).arg(operand & MarkWord::WaitCountMask);
        if (operand & MarkWord::WaitKindBit)
            s += QStringLiteral(" bit31");
        if (operand >> 32)
            s += QStringLiteral(" high=0x%1").arg(operand >> 32, 0, 16);
        return s;
    }
    default:
        return QStringLiteral("%1 %2").arg(name).arg(MarkWord::operandOf(word));
    }
}

QStringList MarkWordDecoder::describe(const QList<quint64> &words)
{
    QStringList lines;
    lines.reserve(words.size());
    for (quint64 w : words)
        lines << describe(w);
    return lines;
}

QList<quint64> MarkWordDecoder::fromBytes(const QByteArray &bytes)
{
    QList<quint64> words;
    words.reserve(bytes.size() / 8);
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    // Stops when fewer than 8 bytes are left: 20 bytes give the words at offsets 0 and 8. The
    // fixed byte order gives the same words on any host.
    for (qsizetype i = 0; i + 8 <= bytes.size(); i += 8)
        words << qFromLittleEndian<quint64>(p + i);
    return words;
}

QString MarkWordDecoder::diff(const QStringList &expected, const QStringList &actual, int context)
{
    const qsizetype n = qMax(expected.size(), actual.size());
    QList<qsizetype> bad;
    for (qsizetype i = 0; i < n; ++i) {
        // value() gives an empty string past the end, so without the two index tests an empty line
        // facing a missing one would pass as equal.
        if (expected.value(i) != actual.value(i) || i >= expected.size() || i >= actual.size())
            bad << i;
    }
    if (bad.isEmpty())
        return QString();
    QString out = QStringLiteral("expected %1 words, got %2\n").arg(expected.size()).arg(actual.size());
    qsizetype shownUntil = -1;
    int reported = 0;
    for (qsizetype b : bad) {
        if (reported >= 20) {
            out += QStringLiteral("... %1 more differences\n").arg(bad.size() - reported);
            break;
        }
        ++reported;
        // Starts after the last line shown, so that close differences do not print a line twice:
        // with context 2 and differences at 5 and 7, the first prints 3 to 7 and the second 8 and
        // 9.
        for (qsizetype i = qMax<qsizetype>(b - context, shownUntil + 1); i <= qMin(b + context, n - 1); ++i) {
            const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
            const QString a = i < actual.size() ? actual[i] : QStringLiteral("<none>");
            if (e == a)
                out += QStringLiteral("  %1  %2\n").arg(i, 5).arg(e);
            else
                out += QStringLiteral("! %1  expected %2\n         got      %3\n").arg(i, 5).arg(e, a);
            shownUntil = i;
        }
    }
    return out;
}
