#include "imported/PdfPageReader.h"

#include "imported/DecodeBudget.h"
#include "imported/PdfContentStream.h"
#include "imported/PostScriptTokenizer.h"
#include "imported/StreamFilters.h"
#include "imported/ImportText.h"

#include <QByteArray>
#include <QHash>

namespace {

constexpr double kDefaultPageHeight = 842.0; // A4 in points

using ImportText::skipLineOrSpace;

// The data of the stream of object n, inflated when its dictionary names
// Flate; empty when the object or its stream is missing.
QByteArray objectStream(QByteArrayView bytes, int number, DecodeBudget &budget)
{
    const qsizetype header = pdfObjectHeader(bytes, number);
    if (header < 0)
        return {};
    const qsizetype keyword = bytes.indexOf("stream", header);
    if (keyword < 0)
        return {};
    qsizetype bodyStart = keyword + 6;
    while (bodyStart < bytes.size() && (bytes[bodyStart] == '\r' || bytes[bodyStart] == '\n'))
        ++bodyStart;
    const qsizetype streamEnd = bytes.indexOf("endstream", bodyStart);
    if (streamEnd < 0)
        return {};
    const QByteArrayView dictionary = bytes.sliced(header, keyword - header);
    // Compressed data keep the line end before "endstream": it may be the
    // last byte of the checksum, and zlib ignores what follows the stream.
    if (dictionary.contains("/FlateDecode") || dictionary.contains("/Fl"))
        return inflateZlibData(bytes.sliced(bodyStart, streamEnd - bodyStart), &budget);
    qsizetype bodyEnd = streamEnd;
    while (bodyEnd > bodyStart && (bytes[bodyEnd - 1] == '\r' || bytes[bodyEnd - 1] == '\n'))
        --bodyEnd;
    return bytes.sliced(bodyStart, bodyEnd - bodyStart).toByteArray();
}

} // namespace

QByteArrayView pdfPageDictionary(QByteArrayView bytes)
{
    qsizetype type = bytes.indexOf("/Type");
    while (type >= 0) {
        const qsizetype value = skipLineOrSpace(bytes, type + 5);
        if (bytes.size() - value >= 5 && bytes.sliced(value, 5) == "/Page"
            && !(value + 5 < bytes.size() && bytes[value + 5] == 's'))
            break;
        type = bytes.indexOf("/Type", type + 1);
    }
    if (type < 0)
        return {};
    qsizetype start = -1;
    const qsizetype objectKeyword = bytes.first(type).lastIndexOf(" obj");
    if (objectKeyword >= 0) {
        start = bytes.indexOf("<<", objectKeyword);
    }
    if (start < 0)
        start = bytes.first(type).lastIndexOf("<<");
    const qsizetype end = bytes.indexOf("endobj", type);
    if (start < 0 || end < 0 || end < start)
        return {};
    return bytes.sliced(start, end - start);
}

double pdfPageHeight(QByteArrayView pageDictionary)
{
    const qsizetype key = pageDictionary.indexOf("/MediaBox");
    if (key < 0)
        return kDefaultPageHeight;
    // Only an array written right there: a box kept elsewhere (an indirect
    // reference) must not take the numbers of the next key's array.
    const qsizetype open = skipLineOrSpace(pageDictionary, key + 9);
    const qsizetype close = pageDictionary.indexOf(']', key);
    if (open >= pageDictionary.size() || pageDictionary[open] != '[' || close < open)
        return kDefaultPageHeight;
    QList<double> numbers;
    const QByteArray box = pageDictionary.sliced(open + 1, close - open - 1).trimmed().toByteArray();
    for (const QByteArray &piece : box.split(' ')) {
        double value = 0.0;
        if (readPostScriptNumber(piece, value))
            numbers.append(value);
    }
    return numbers.size() >= 4 ? numbers[3] - numbers[1] : kDefaultPageHeight;
}

QList<int> pdfContentReferences(QByteArrayView pageDictionary)
{
    QList<int> references;
    const qsizetype key = pageDictionary.indexOf("/Contents");
    if (key < 0)
        return references;
    const qsizetype i = skipLineOrSpace(pageDictionary, key + 9);
    QByteArrayView value;
    if (i < pageDictionary.size() && pageDictionary[i] == '[') {
        qsizetype close = pageDictionary.indexOf(']', i + 1);
        if (close < 0)
            close = pageDictionary.size();
        value = pageDictionary.sliced(i + 1, close - i - 1);
    } else {
        qsizetype end = i;
        while (end < pageDictionary.size() && pageDictionary[end] != '/' && pageDictionary[end] != '\r'
               && pageDictionary[end] != '\n' && pageDictionary[end] != '>')
            ++end;
        value = pageDictionary.sliced(i, end - i);
    }
    value = value.trimmed();
    qsizetype p = 0;
    for (;;) {
        const qsizetype space = value.indexOf(' ', p);
        if (space < 0)
            break;
        bool ok = false;
        const int number = value.sliced(p, space - p).toInt(&ok);
        p = space + 1;
        // Leading white space only: what follows the generation is irrelevant.
        const QByteArrayView rest = value.sliced(p).trimmed();
        if (ok && (rest.startsWith("0 R") || rest.startsWith("0  R")))
            references.append(number);
    }
    return references;
}

qsizetype pdfObjectHeader(QByteArrayView bytes, int number)
{
    const QByteArray header = QByteArray::number(number) + " 0 obj";
    for (qsizetype at = bytes.indexOf(header); at >= 0; at = bytes.indexOf(header, at + 1)) {
        if (at == 0 || !(bytes[at - 1] >= '0' && bytes[at - 1] <= '9'))
            return at;
    }
    return -1;
}

ImportedPathList parsePdfPages(QByteArrayView bytes, DecodeBudget &budget)
{
    ImportedPathList result;
    const QByteArrayView page = pdfPageDictionary(bytes);
    if (page.isEmpty())
        return result;
    const double height = pdfPageHeight(page);
    // A page may name one stream many times: each is read and inflated once,
    // and the joined content draws on the budget, so repetition cannot
    // multiply a small file into an unbounded one.
    QHash<int, QByteArray> streams;
    QList<QByteArray> parts; // shares the cached streams until joined
    qsizetype contentSize = 0;
    for (const int number : pdfContentReferences(page)) {
        auto cached = streams.constFind(number);
        if (cached == streams.constEnd())
            cached = streams.insert(number, objectStream(bytes, number, budget));
        if (budget.exceeded() || !budget.take(cached->size()))
            return {};
        parts.append(*cached);
        contentSize += cached->size();
    }
    QByteArray content;
    content.reserve(contentSize);
    for (const QByteArray &part : std::as_const(parts))
        content += part;
    if (!content.isEmpty())
        runPdfContentStream(content, height, result, &budget);
    return result;
}
