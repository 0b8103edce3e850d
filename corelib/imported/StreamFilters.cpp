/*
 * Undoes the encodings a stream's dictionary names under /Filter, and offers the four decoders for
 * use alone. A chain runs the names in the order they stand, the output of one decoder being the
 * input of the next. Each public decoder goes through withBudget, which supplies the budget its
 * inner function consults while growing and takes the final size from it. An empty array stands
 * both for a failure and for data that decode to nothing, so callers cannot tell the two apart by
 * the result.
 */
#include "imported/StreamFilters.h"

#include "imported/DecodeBudget.h"
#include "imported/DecodedChunks.h"
#include "imported/ImportText.h"

#include <QList>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// How often a growing output asks the budget whether it may go on.
constexpr qsizetype kBudgetCheckStep = 64 * 1024;
// Size of the buffer inflate fills per round. The budget is asked once per round, so at most this
// much output exists before it is refused.
constexpr size_t kInflateRound = 1024 * 1024;

// Runs a decoder with the caller's budget, or a default-sized one.
template<typename Decode>
QByteArray withBudget(DecodeBudget *budget, Decode decode)
{
    DecodeBudget local;
    DecodeBudget &used = budget ? *budget : local;
    QByteArray out = decode(used);
    // The decoders only ask whether a size fits; the finished size is taken from the budget here,
    // once per decoder. A budget exceeded earlier empties the result whatever the decoder
    // returned.
    if (used.exceeded() || !used.take(out.size()))
        return {};
    return out;
}

// True while out may keep growing; checks only every kBudgetCheckStep bytes.
bool mayGrow(const QByteArray &out, qsizetype &nextCheck, DecodeBudget &budget)
{
    if (out.size() < nextCheck)
        return true;
    // Counted from the present size, not the last mark, as one append can step past a mark: a
    // check at 65,600 bytes puts the next at 131,136.
    nextCheck = out.size() + kBudgetCheckStep;
    return budget.fits(out.size());
}

using ImportText::isLineOrSpace;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Gives the whole decompressed stream or nothing: damaged or truncated data lose even the part
// already inflated.
QByteArray inflateWithin(QByteArrayView data, DecodeBudget &budget)
{
    // Line ends and spaces left before the data would be read as the zlib header and make inflate
    // fail.
    qsizetype start = 0;
    while (start < data.size() && (data[start] == '\r' || data[start] == '\n' || data[start] == ' '))
        ++start;
    if (start == data.size())
        return {};
    // Zeroed fields make zlib use its own allocator and start without input; the loop supplies the
    // first bytes.
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return {};
    const auto *next = reinterpret_cast<const Bytef *>(data.data() + start);
    qsizetype remaining = data.size() - start;
    // The output grows with what the data really hold, a round at a time,
    // instead of being sized up front.
    std::vector<char> round(kInflateRound);
    DecodedChunks out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0 && remaining > 0) {
            stream.next_in = const_cast<Bytef *>(next);
            // avail_in is narrower than qsizetype on 64-bit platforms, so longer input is handed
            // over in slices.
            stream.avail_in = uInt(std::min<qsizetype>(remaining, UINT_MAX));
            next += stream.avail_in;
            remaining -= stream.avail_in;
        }
        stream.next_out = reinterpret_cast<Bytef *>(round.data());
        stream.avail_out = uInt(round.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(round.size()) - qsizetype(stream.avail_out);
        // Tested before the append, so a refused round never joins the output. The break, unlike a
        // return, still reaches inflateEnd, which frees zlib's state.
        if (!budget.fits(out.size() + produced)) {
            status = Z_MEM_ERROR;
            break;
        }
        out.append(round.data(), produced);
        // No progress with all input given means the data were cut short.
        if (status == Z_BUF_ERROR && !(stream.avail_in == 0 && remaining == 0))
            status = Z_OK;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return {};
    return out.joined();
}

// Five digits in base 85 make four bytes, high byte first. The end mark "~>" may be absent, but a
// "~" without ">" or a character outside the alphabet empties the result.
QByteArray ascii85Within(QByteArrayView data, DecodeBudget &budget)
{
    QByteArray out;
    qsizetype nextCheck = kBudgetCheckStep;
    quint32 value = 0;
    int digits = 0;
    const auto appendWord = [&out](quint32 word, int bytes) {
        for (int k = 0; k < bytes; ++k)
            out.append(char((word >> (24 - 8 * k)) & 0xFF));
    };
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c == '~') {
            if (i + 1 < data.size() && data[i + 1] == '>')
                break;
            return {};
        }
        if (c <= ' ' || c >= 128)
            continue;
        // Shorthand for four zero bytes, valid only between groups; inside one it would leave the
        // digits already read without a meaning.
        if (c == 'z') {
            if (digits != 0)
                return {};
            appendWord(0, 4);
        } else if (c >= '!' && c <= 'u') {
            value = value * 85u + quint32(c - '!'); // wraps at 32 bits, as the format's decoders do
            if (++digits == 5) {
                appendWord(value, 4);
                value = 0;
                digits = 0;
            }
        } else {
            return {};
        }
        if (!mayGrow(out, nextCheck, budget))
            return {};
    }
    // A short last group of n digits is filled up with the highest digit, 84, and gives n - 1
    // bytes. "5l" is 20 and 75, so 1775; three fillings make 1090685999, whose top byte is 65,
    // "A". A single leftover digit gives no byte.
    if (digits > 0) {
        for (int k = digits; k < 5; ++k)
            value = value * 85u + 84u;
        appendWord(value, digits - 1);
    }
    return out;
}

// Needs no check while growing, as the output is at most about half the input; withBudget still
// takes its size.
QByteArray hexWithin(QByteArrayView data, DecodeBudget &)
{
    QByteArray out;
    out.reserve(data.size() / 2 + 1);
    int high = -1;
    for (const char c : data) {
        if (c == '>')
            break;
        const int nibble = hexValue(c);
        // Anything that is not a hex digit is skipped, even between the two digits of a byte: "4
        // 1" gives 0x41.
        if (nibble < 0)
            continue;
        if (high < 0) {
            high = nibble;
        } else {
            out.append(char(high << 4 | nibble));
            high = -1;
        }
    }
    // An odd last digit counts as the high half, as if a 0 followed: "7>" gives 0x70.
    if (high >= 0)
        out.append(char(high << 4));
    return out;
}

// A length byte below 128 copies the length + 1 bytes after it, one above 128 repeats the next
// byte 257 - length times, and 128 ends the data. So 2 copies three bytes and 254 repeats one
// three times. A run cut short by the end of the data is dropped, and what came before is kept.
QByteArray runLengthWithin(QByteArrayView data, DecodeBudget &budget)
{
    QByteArray out;
    qsizetype nextCheck = kBudgetCheckStep;
    qsizetype i = 0;
    while (i < data.size()) {
        const int length = static_cast<unsigned char>(data[i]);
        if (length == 128)
            break;
        if (length > 128) {
            if (i + 1 >= data.size())
                break;
            out.append(257 - length, data[i + 1]);
            i += 2;
        } else {
            if (data.size() - (i + 1) < length + 1)
                break;
            out.append(data.sliced(i + 1, length + 1));
            i += length + 2;
        }
        if (!mayGrow(out, nextCheck, budget))
            return {};
    }
    return out;
}

// The names under "/Filter": one name, or the names of an array.
QList<QByteArrayView> filterNames(QByteArrayView dictionary)
{
    // The names keep their slash and are views into the dictionary, so its bytes must outlive the
    // list.
    QList<QByteArrayView> names;
    const qsizetype key = dictionary.indexOf("/Filter");
    if (key < 0)
        return names;
    const qsizetype i = ImportText::skipLineOrSpace(dictionary, key + 7);
    if (i >= dictionary.size())
        return names;
    if (dictionary[i] == '[') {
        qsizetype close = dictionary.indexOf(']', i + 1);
        if (close < 0)
            close = dictionary.size();
        const QByteArrayView list = dictionary.sliced(i + 1, close - i - 1);
        for (qsizetype k = 0; k < list.size(); ++k) {
            if (list[k] != '/')
                continue;
            qsizetype end = k + 1;
            while (end < list.size() && !isLineOrSpace(list[end]) && list[end] != ']' && list[end] != '/')
                ++end;
            names.append(list.sliced(k, end - k));
            // The loop's ++k then lands on end, so a name that follows without a space, as in
            // "/A85/Fl", is not missed.
            k = end - 1;
        }
    } else {
        qsizetype end = i;
        while (end < dictionary.size() && !isLineOrSpace(dictionary[end]) && dictionary[end] != '>')
            ++end;
        names.append(dictionary.sliced(i, end - i));
    }
    return names;
}

} // namespace

QByteArray inflateZlibData(QByteArrayView data, DecodeBudget *budget)
{
    return withBudget(budget, [data](DecodeBudget &b) { return inflateWithin(data, b); });
}

QByteArray decodeAscii85(QByteArrayView data, DecodeBudget *budget)
{
    return withBudget(budget, [data](DecodeBudget &b) { return ascii85Within(data, b); });
}

QByteArray decodeAsciiHex(QByteArrayView data, DecodeBudget *budget)
{
    return withBudget(budget, [data](DecodeBudget &b) { return hexWithin(data, b); });
}

QByteArray decodeRunLength(QByteArrayView data, DecodeBudget *budget)
{
    return withBudget(budget, [data](DecodeBudget &b) { return runLengthWithin(data, b); });
}

QByteArray decodeStreamFilters(QByteArrayView body, QByteArrayView dictionary, DecodeBudget *budget)
{
    // The whole chain draws on one budget.
    DecodeBudget local;
    if (!budget)
        budget = &local;
    const QList<QByteArrayView> names = filterNames(dictionary);
    QByteArray data = body.toByteArray();
    for (const QByteArrayView name : names) {
        // A decoder that failed returned an empty array, so the remaining filters have nothing to
        // work on.
        if (data.isEmpty())
            break;
        // Full and abbreviated names are both accepted; any other name leaves the data as they are
        // and the chain goes on. Each decoder builds a new array before data is replaced, so its
        // view of the old bytes holds during the call.
        if (name == "/FlateDecode" || name == "/Fl")
            data = inflateZlibData(data, budget);
        else if (name == "/ASCII85Decode" || name == "/A85")
            data = decodeAscii85(data, budget);
        else if (name == "/ASCIIHexDecode" || name == "/AHx")
            data = decodeAsciiHex(data, budget);
        else if (name == "/RunLengthDecode" || name == "/RL")
            data = decodeRunLength(data, budget);
    }
    return data;
}
