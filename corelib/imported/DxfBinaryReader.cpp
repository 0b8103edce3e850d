/*
 * Rewrites a binary DXF byte stream as text, group by group: a code line, then a value line.
 * toText checks the sentinel, settles once how wide the group codes are, then loops: it reads a
 * code, lets binaryValueType pick the value's layout from it, decodes the bytes and appends both
 * lines to m_text. entityStart marks where the current entity begins in that text, so the entity
 * can be cut off again when one of its doubles turns out not to be finite.
 */
#include "imported/DxfBinaryReader.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Why a drawing is refused reaches the operator's message box.
struct DxfBinaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(DxfBinaryReader)
};

enum class BinaryValue { String, Double, Int16, Int32, Int64, Byte, Chunk };

bool inRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

// A code that matches no range is read as a string, up to its NUL. A wrong type here would
// misplace all later groups, since nothing in the stream marks where the next one starts. Code 40
// gives Double, 1070 gives Int16 and 1071 gives Int32.
BinaryValue binaryValueType(int code)
{
    if (inRange(code, 310, 319) || code == 1004)
        return BinaryValue::Chunk;
    if (inRange(code, 290, 299))
        return BinaryValue::Byte;
    if (inRange(code, 10, 59) || inRange(code, 110, 149) || inRange(code, 210, 239) || inRange(code, 460, 469)
        || inRange(code, 1010, 1059))
        return BinaryValue::Double;
    if (inRange(code, 60, 79) || inRange(code, 170, 179) || inRange(code, 270, 289) || inRange(code, 370, 389)
        || inRange(code, 400, 409) || inRange(code, 1060, 1070))
        return BinaryValue::Int16;
    if (inRange(code, 90, 99) || inRange(code, 420, 459) || code == 1071)
        return BinaryValue::Int32;
    if (inRange(code, 160, 169))
        return BinaryValue::Int64;
    return BinaryValue::String;
}

// The caller must have checked that sizeof(T) bytes are left. The bytes 34 12 (hex) become 0x34 |
// 0x12 << 8 = 0x1234.
template<typename T>
T littleEndian(const char *bytes)
{
    // Assembled byte by byte: the drawing is little endian whatever the host.
    unsigned long long raw = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        raw |= (unsigned long long)(unsigned char)bytes[i] << (8 * i);
    T value;
    if constexpr (sizeof(T) == sizeof(raw)) {
        std::memcpy(&value, &raw, sizeof(T));
    } else {
        using Unsigned = std::make_unsigned_t<T>;
        // Narrowed before the copy, because memcpy straight from raw would take the wrong end of
        // it on a big endian host.
        const Unsigned narrow = Unsigned(raw);
        std::memcpy(&value, &narrow, sizeof(T));
    }
    return value;
}

template<typename T>
void appendNumber(QByteArray &text, T value)
{
    // to_chars ignores the locale, so the decimal sign is a point, and it writes the shortest
    // digits that read back as the same double. 64 characters are enough for the number types
    // passed here.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.append(buffer, qsizetype(result.ptr - buffer));
}

bool startsEntity(int code)
{
    return code == 0 || code == 9;
}

} // namespace

bool DxfBinaryReader::toText(const QByteArray &binary, qint64 maxTextBytes)
{
    m_text.clear();
    m_error.clear();
    m_dropped = 0;
    if (!binary.startsWith(QByteArray(Sentinel, SentinelBytes))) {
        m_error = DxfBinaryTexts::tr("不是二进制 DXF 图纸");
        return false;
    }
    const char *data = binary.constData();
    const qsizetype size = binary.size();
    qsizetype at = SentinelBytes;
    // The first group is "0 SECTION": a second zero byte means two-byte codes.
    const bool wideCodes = size > at + 1 && data[at + 1] == '\0';

    // Where the open entity's groups start in the text, so that an entity
    // holding a non-finite number can be taken back out whole.
    qsizetype entityStart = 0;
    // Set by a non-finite double but acted on only at the next entity start or at the end: the
    // entity's remaining groups must still be read to keep the position right.
    bool entityBroken = false;
    // Failures inside the loop leave through here, so that an entity already marked broken does
    // not stay in the text kept for the caller.
    auto fail = [&](const QString &reason) {
        m_error = reason;
        if (entityBroken)
            m_text.truncate(entityStart);
        return false;
    };

    while (at < size) {
        const qsizetype groupStart = at;
        int code = 0;
        if (wideCodes) {
            if (size - at < 2)
                return fail(DxfBinaryTexts::tr("图纸在第 %1 字节的组码中途结束").arg(groupStart));
            code = littleEndian<quint16>(data + at);
            at += 2;
        } else {
            code = (unsigned char)data[at++];
            // In the one-byte form 255 announces a two-byte code: FF E8 03 is 0x03E8 = 1000.
            if (code == 255) {
                if (size - at < 2)
                    return fail(DxfBinaryTexts::tr("图纸在第 %1 字节的组码中途结束").arg(groupStart));
                code = littleEndian<quint16>(data + at);
                at += 2;
            }
        }

        if (startsEntity(code)) {
            if (entityBroken) {
                m_text.truncate(entityStart);
                ++m_dropped;
            }
            // Taken before this group's own lines are appended, so truncating to it also removes
            // the line that opens the entity.
            entityStart = m_text.size();
            entityBroken = false;
        }

        QByteArray value;
        auto need = [&](qsizetype bytes) { return size - at >= bytes; };
        const auto cut = [code, groupStart] {
            return DxfBinaryTexts::tr("图纸在第 %1 字节、组 %2 的值中途结束").arg(groupStart).arg(code);
        };
        switch (binaryValueType(code)) {
        case BinaryValue::Double: {
            if (!need(8))
                return fail(cut());
            const quint64 bits = littleEndian<quint64>(data + at);
            double v = 0.0;
            std::memcpy(&v, &bits, sizeof v);
            at += 8;
            // The value stays empty and the group is still written below; it disappears with the
            // rest of the entity.
            if (!std::isfinite(v))
                entityBroken = true;
            else
                appendNumber(value, v);
            break;
        }
        case BinaryValue::Int16:
            if (!need(2))
                return fail(cut());
            appendNumber(value, littleEndian<qint16>(data + at));
            at += 2;
            break;
        case BinaryValue::Int32:
            if (!need(4))
                return fail(cut());
            appendNumber(value, littleEndian<qint32>(data + at));
            at += 4;
            break;
        case BinaryValue::Int64:
            if (!need(8))
                return fail(cut());
            appendNumber(value, littleEndian<qint64>(data + at));
            at += 8;
            break;
        case BinaryValue::Byte:
            if (!need(1))
                return fail(cut());
            appendNumber(value, int((unsigned char)data[at++]));
            break;
        case BinaryValue::Chunk: {
            if (!need(1))
                return fail(cut());
            // The length is a single byte, so a chunk has at most 255 bytes, or 510 digits; length
            // 0 gives an empty value line.
            const int length = (unsigned char)data[at++];
            if (!need(length))
                return fail(cut());
            // ASCII drawings carry binary chunks as hexadecimal digits.
            value = QByteArray(data + at, length).toHex().toUpper();
            at += length;
            break;
        }
        case BinaryValue::String: {
            const void *end = std::memchr(data + at, '\0', size_t(size - at));
            if (!end)
                return fail(cut());
            const qsizetype length = static_cast<const char *>(end) - (data + at);
            value = QByteArray(data + at, length);
            at += length + 1;
            // A line break inside a value would split the ASCII group.
            value.replace('\r', ' ');
            value.replace('\n', ' ');
            break;
        }
        }

        m_text += QByteArray::number(code);
        m_text += '\n';
        m_text += value;
        m_text += '\n';
        // Checked after appending, so m_text may exceed the limit by one group when this fails.
        if (m_text.size() > maxTextBytes)
            return fail(DxfBinaryTexts::tr("图纸转换为文本后大于 %1 字节").arg(maxTextBytes));
        // Whatever follows the end marker is ignored.
        if (code == 0 && value == "EOF")
            break;
    }
    // True only when the stream ended without an EOF group, since that group has code 0 and
    // settles the entity before it.
    if (entityBroken) {
        m_text.truncate(entityStart);
        ++m_dropped;
    }
    return true;
}
