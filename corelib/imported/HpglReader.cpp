#include "imported/HpglReader.h"

#include "GenerationFeedback.h"

#include <QDebug>
#include <QFile>

#include <limits>
#include <optional>

namespace {

// Plotters hold a number in a 24-character buffer; anything longer is no
// number the file could mean.
constexpr qsizetype maxNumberLength = 23;

// A file is read and its parts taken this much at a time, so that a cancel
// is heard and the progress moves while it is read.
constexpr qint64 readChunkBytes = 64 * 1024;

bool startsNumber(QChar c)
{
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The C library's string-to-integer reading: an optional sign, then digits
// up to the first other character; saturates instead of overflowing.
int toInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        value = qMin(limit, value * 10 + (text[i].unicode() - '0'));
    if (negative)
        return int(-value);
    return int(qMin<qint64>(value, std::numeric_limits<int>::max()));
}

// Next run of digits and signs from `from`; nothing when the text holds no
// further number or the run is too long to be one.
std::optional<QStringView> nextNumber(QStringView text, qsizetype &from)
{
    while (from < text.size() && !startsNumber(text[from]))
        ++from;
    if (from >= text.size())
        return std::nullopt;
    const qsizetype start = from;
    while (from < text.size() && startsNumber(text[from]))
        ++from;
    if (from - start > maxNumberLength)
        return std::nullopt;
    return text.mid(start, from - start);
}

} // namespace

bool HpglReader::readFile(const QString &fileName, GenerationFeedback *feedback)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "HPGL file" << fileName << "cannot be opened:" << file.errorString();
        m_error = tr("无法读取该文件");
        return false;
    }
    if (file.size() > maxFileBytes) {
        m_error = tr("文件大于 %1 MiB").arg(maxFileBytes / (1024 * 1024));
        return false;
    }
    if (read(file, feedback))
        return true;
    if (!m_cancelled)
        qWarning().noquote() << "HPGL file" << fileName << "cannot be read:" << file.errorString();
    return false;
}

bool HpglReader::read(QIODevice &device, GenerationFeedback *feedback)
{
    clear();
    m_feedback = feedback;
    const qint64 total = device.size();
    qint64 done = 0;
    // The bytes of the part not yet ended by a ";". A ";" byte is never
    // inside a UTF-8 sequence, so the text up to the last one of a chunk is
    // decoded as the whole file would be; no byte is searched twice, so a
    // file of one long part is not scanned again with every chunk.
    QByteArray pending;
    for (;;) {
        const QByteArray chunk = device.read(readChunkBytes);
        if (chunk.isEmpty() && !device.atEnd()) {
            clear();
            m_error = tr("无法读取该文件");
            return false;
        }
        const bool ended = chunk.isEmpty();
        done += chunk.size();
        const qsizetype searchFrom = pending.size();
        pending += chunk;
        qsizetype start = 0;
        const qsizetype last = QByteArrayView(pending).sliced(searchFrom).lastIndexOf(';');
        if (last >= 0) {
            start = searchFrom + last + 1;
            const QString text = QString::fromUtf8(QByteArrayView(pending).first(start));
            for (qsizetype from = 0, end = text.indexOf(QLatin1Char(';')); end >= 0 && !stopHere();
                 from = end + 1, end = text.indexOf(QLatin1Char(';'), from))
                takePart(QStringView(text).sliced(from, end - from));
        }
        if (ended && !m_cancelled)
            takePart(QString::fromUtf8(QByteArrayView(pending).sliced(start)));
        if (m_cancelled || stopRequested(m_feedback)) {
            clear();
            m_cancelled = true;
            return false;
        }
        if (ended)
            break;
        pending.remove(0, start);
        if (m_feedback && total > 0) {
            const int percent = 10 + int(70 * qMin(done, total) / total);
            if (percent > m_feedback->progress())
                m_feedback->setProgress(percent);
        }
    }
    m_feedback = nullptr;
    return true;
}

void HpglReader::readText(const QString &text)
{
    clear();
    for (QStringView part : QStringView(text).split(QLatin1Char(';')))
        takePart(part);
}

void HpglReader::clear()
{
    m_commands.clear();
    m_drawing = QPainterPath();
    m_previous = QPointF(0, 0);
    m_error.clear();
    m_feedback = nullptr;
    m_polls = 0;
    m_cancelled = false;
}

void HpglReader::takePart(QStringView part)
{
    const QStringView trimmed = part.trimmed();
    m_commands.append(trimmed.toString());
    readPart(trimmed);
}

bool HpglReader::stopHere()
{
    if (!m_cancelled && stopRequestedAt(m_feedback, ++m_polls))
        m_cancelled = true;
    return m_cancelled;
}

void HpglReader::readPart(QStringView part)
{
    // Short parts ("IN", "SP1", a bare "PU") carry no point.
    if (part.size() < 5)
        return;
    qsizetype i = 0;
    while (i + 1 < part.size()) {
        if (part[i] != QLatin1Char('P')) {
            ++i;
            continue;
        }
        const QChar pen = part[i + 1];
        if (pen != QLatin1Char('U') && pen != QLatin1Char('D')) {
            i += 2;
            continue;
        }
        qsizetype end = part.indexOf(QLatin1Char('P'), i + 2);
        if (end < 0)
            end = part.size();
        penMove(pen, part.mid(i + 2, end - i - 2));
        i = end;
        // A file may hold all its moves in one part.
        if (stopHere())
            return;
    }
}

void HpglReader::penMove(QChar pen, QStringView coordinates)
{
    qsizetype at = 0;
    const std::optional<QStringView> x = nextNumber(coordinates, at);
    if (!x)
        return;
    const std::optional<QStringView> y = nextNumber(coordinates, at);
    // A command without a whole point is ignored rather than guessed.
    if (!y)
        return;
    const QPointF point(toInteger(*x), toInteger(*y));
    // Lifting the pen where it already is does not split the outline.
    if (pen == QLatin1Char('D') || point == m_previous)
        m_drawing.lineTo(point);
    else
        m_drawing.moveTo(point);
    m_previous = point;
}
