/*
 * Reads the active sheet of an XLSX workbook into texts keyed by row and column, both from 0. The
 * archive is followed part by part, since each names the next: package relationships, workbook,
 * the workbook's relationships, shared strings and at last the sheet. PartStream opens a part and
 * caps its unpacked size through BoundedDevice, and the XML is streamed rather than loaded whole.
 * Errors leave through fail(), which clears the cells, so a failed read gives no partial table.
 */
#include "text/XlsxSheetReader.h"

#include <QDir>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Excel's own bounds of a sheet.
constexpr int maxRow = 1048576;
// Column "XFD": 24 * 676 + 6 * 26 + 4 = 16384.
constexpr int maxColumn = 16384;

// Passes at most limit bytes of the source on; past them reading fails, so
// an inflating part ends as an XML error instead of running on.
class BoundedDevice : public QIODevice
{
public:
    // The source is borrowed and has to outlive this device.
    BoundedDevice(QIODevice *source, qint64 limit) : m_source(source), m_left(limit) {}
    bool exceeded() const { return m_exceeded; }
    bool isSequential() const override { return true; }

protected:
    // Returns -1 once the limit is passed and 0 at a plain end. With a limit of 10, a part of 10
    // bytes finds nothing to probe and ends normally; one of 11 yields the probe byte and fails.
    // m_exceeded stays set, so later calls fail as well.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_left <= 0) {
            // One byte more tells a part of exactly the limit from a longer one.
            char probe = 0;
            if (m_source->read(&probe, 1) > 0)
                m_exceeded = true;
            return m_exceeded ? -1 : 0;
        }
        // Never asks for more than is left. An end or error of the source is passed on and does
        // not change the remainder.
        const qint64 read = m_source->read(data, std::min(maxSize, m_left));
        if (read > 0)
            m_left -= read;
        return read;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    qint64 m_left;
    bool m_exceeded = false;
};

// "BC12" as column 55 and row 12 (both from 1); false for anything else.
bool parseCellReference(QStringView ref, int &column, int &row)
{
    qsizetype i = 0;
    int c = 0;
    while (i < ref.size() && i < 3 && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        c = c * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        ++i;
    }
    // Three letters reach "ZZZ" = 18278, beyond the last column, so the letter limit alone is not
    // enough. A reference such as "$A$1" stops here with no letter read.
    if (i == 0 || c > maxColumn)
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok, 10);
    // toInt accepts a sign or leading blanks, so the digit test is what rejects "A+5". It comes
    // last because a successful toInt proves there is a character at i.
    if (!ok || r < 1 || r > maxRow || !ref.at(i).isDigit())
        return false;
    // The outputs are set only on success; on false the caller's values stand.
    column = c;
    row = r;
    return true;
}

// Text of an "si" or "is" element: its "t" runs, phonetic guides left out.
// The reader stands on the element's start and ends on its end.
QString runText(QXmlStreamReader &xml)
{
    QString text;
    // Ends of "t" and of skipped elements are consumed where they are met, so an end tag seen by
    // the loop closes either a run or the element itself. Two "r" runs holding "a" and "b" give
    // "ab", and the next end tag, at 0 open runs, stops the loop.
    int runs = 0; // rich-text runs open below the element; each holds its own "t"
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("t"))
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == QLatin1String("r"))
                ++runs;
            else
                xml.skipCurrentElement(); // "rPh" phonetic guides, "rPr" run formats
        } else if (token == QXmlStreamReader::EndElement) {
            if (runs == 0)
                break;
            --runs;
        }
    }
    return text;
}

// Where a relationship's target lies in the archive, from the folder of
// the part that names it.
QString resolveTarget(const QString &fromFolder, const QString &target)
{
    // Names in the archive have no leading slash: "/xl/a.xml" becomes "xl/a.xml". A relative
    // "worksheets/sheet1.xml" named from "xl" becomes "xl/worksheets/sheet1.xml".
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(fromFolder.isEmpty() ? target : fromFolder + QLatin1Char('/') + target);
}

QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// One part of the archive opened for streaming.
class PartStream
{
public:
    // A part that is absent or cannot be opened leaves the stream closed and reports nothing; the
    // caller decides whether it needs the part. The limit counts unpacked bytes, as QuaZipFile
    // delivers them.
    PartStream(QuaZip &zip, const QString &name, qint64 limit)
    {
        if (!zip.setCurrentFile(name))
            return;
        m_file = std::make_unique<QuaZipFile>(&zip);
        if (!m_file->open(QIODevice::ReadOnly))
            return;
        m_bounded = std::make_unique<BoundedDevice>(m_file.get(), limit);
        m_bounded->open(QIODevice::ReadOnly);
        m_xml.setDevice(m_bounded.get());
        m_open = true;
    }
    bool isOpen() const { return m_open; }
    QXmlStreamReader &xml() { return m_xml; }
    bool exceeded() const { return m_bounded && m_bounded->exceeded(); }

private:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // XML reader goes before the device it reads from, and that device before the file.
    std::unique_ptr<QuaZipFile> m_file;
    std::unique_ptr<BoundedDevice> m_bounded;
    QXmlStreamReader m_xml;
    bool m_open = false;
};

} // namespace

XlsxSheetReader::XlsxSheetReader(qint64 maxCells, qint64 maxPartBytes)
    : m_maxCells(maxCells), m_maxPartBytes(maxPartBytes)
{
}

bool XlsxSheetReader::fail(const QString &reason)
{
    // The first reason is kept. Returning false lets callers leave with the call itself.
    if (m_error.isEmpty())
        m_error = reason;
    m_cells.clear();
    return false;
}

bool XlsxSheetReader::read(QIODevice *device, const QString &path)
{
    m_cells.clear();
    m_error.clear();
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(tr("%1 不是 XLSX 工作簿（不是 ZIP 压缩包）").arg(path));

    // A part that ended early because of the limit says so; any other XML
    // error names the part.
    const auto partFailed = [this](PartStream &part, const QString &name) {
        if (part.exceeded())
            return fail(tr("工作簿的部件 %1 超过 %2 字节").arg(name).arg(m_maxPartBytes));
        return fail(tr("工作簿的部件 %1 无法读取：%2").arg(name, part.xml().errorString()));
    };

    // The package relationships name the workbook part.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    {
        // If this part is absent, the usual workbook path set above stays in use. The block closes
        // the part before the next is opened, as a QuaZip object works on one open file at a time.
        PartStream rels(zip, QStringLiteral("_rels/.rels"), m_maxPartBytes);
        while (rels.isOpen() && rels.xml().readNextStartElement()) {
            if (rels.xml().name() == QLatin1String("Relationship")) {
                const QXmlStreamAttributes a = rels.xml().attributes();
                // Comparing the tail alone matches both the transitional and the strict form of
                // the type, whose URIs begin differently.
                if (a.value(QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
                    workbookPart = resolveTarget(QString(), a.value(QStringLiteral("Target")).toString());
                // Moves to the element's end; otherwise the next readNextStartElement would meet
                // that end tag, return false and finish the loop early.
                rels.xml().skipCurrentElement();
            }
        }
    }

    // The active tab and the relationship id of each sheet, in tab order.
    int activeTab = 0;
    QStringList sheetIds;
    {
        PartStream workbook(zip, workbookPart, m_maxPartBytes);
        if (!workbook.isOpen())
            return fail(tr("%1 中没有工作簿").arg(path));
        QXmlStreamReader &xml = workbook.xml();
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("workbookView") && a.hasAttribute(QStringLiteral("activeTab"))) {
                activeTab = std::max(0, a.value(QStringLiteral("activeTab")).toInt());
            } else if (xml.name() == QLatin1String("sheet")) {
                QString id;
                for (const QXmlStreamAttribute &attribute : a) {
                    // The relationship id is the "id" attribute that carries a namespace; testing
                    // the namespace rather than a prefix works whatever prefix the file declares.
                    if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                        id = attribute.value().toString();
                }
                // A sheet without an id still takes its place, so that activeTab keeps counting
                // the right tabs.
                sheetIds << id;
            }
        }
        if (xml.hasError())
            return partFailed(workbook, workbookPart);
    }
    if (sheetIds.isEmpty())
        return fail(tr("%1 中没有工作表").arg(path));
    // A tab number past the end picks the last sheet: 5 with three sheets gives index 2.
    const QString sheetId = sheetIds.value(std::min<qsizetype>(activeTab, sheetIds.size() - 1));

    // The workbook's relationships lead to the sheet and the shared strings.
    const QString workbookFolder = folderOf(workbookPart);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
    const QString relsPart = workbookFolder + QStringLiteral("/_rels/") + workbookPart.mid(workbookFolder.size() + 1)
                             + QStringLiteral(".rels");
    QString sheetPart;
    QString stringsPart;
    {
        PartStream rels(zip, relsPart, m_maxPartBytes);
        while (rels.isOpen() && rels.xml().readNextStartElement()) {
            if (rels.xml().name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes a = rels.xml().attributes();
            const QString target = resolveTarget(workbookFolder, a.value(QStringLiteral("Target")).toString());
            if (a.value(QStringLiteral("Id")) == sheetId)
                sheetPart = target;
            else if (a.value(QStringLiteral("Type")).endsWith(QLatin1String("/sharedStrings")))
                stringsPart = target;
            rels.xml().skipCurrentElement();
        }
    }
    if (sheetPart.isEmpty())
        return fail(tr("%1 没有指明当前工作表在哪里").arg(path));

    QStringList sharedStrings;
    // Shared strings are optional. Without them, cells that refer to one read as empty.
    if (!stringsPart.isEmpty()) {
        PartStream strings(zip, stringsPart, m_maxPartBytes);
        QXmlStreamReader &xml = strings.xml();
        while (strings.isOpen() && !xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si")) {
                // The cell limit also bounds this table, which is held in memory whole before the
                // sheet is read.
                if (sharedStrings.size() >= m_maxCells)
                    return fail(tr("%1 含有超过 %2 个字符串").arg(path).arg(m_maxCells));
                sharedStrings << runText(xml);
            }
        }
        if (strings.isOpen() && xml.hasError())
            return partFailed(strings, stringsPart);
    }

    PartStream sheet(zip, sheetPart, m_maxPartBytes);
    if (!sheet.isOpen())
        return fail(tr("%1 中没有部件 %2").arg(path, sheetPart));
    QXmlStreamReader &xml = sheet.xml();
    // The widest bounds hold until a "dimension" element narrows them.
    int lastRow = maxRow;
    int lastColumn = maxColumn;
    int row = 0;
    int column = 0;
    int stopAfterRow = 0; // the row of the first empty cell
    qint64 count = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("dimension")) {
            // The used range ends at its last cell; reading starts at A1.
            const QString ref = a.value(QStringLiteral("ref")).toString();
            int c = 0;
            int r = 0;
            // For "A1:D20" the last section is "D20", so the bounds become column 4 and row 20. A
            // single reference is its own last section, and an unreadable one leaves the bounds
            // alone.
            if (parseCellReference(ref.section(QLatin1Char(':'), -1), c, r)) {
                lastColumn = c;
                lastRow = r;
            }
        } else if (name == QLatin1String("row")) {
            bool ok = false;
            const int r = a.value(QStringLiteral("r")).toInt(&ok, 10);
            // A row without a usable number follows the one before it.
            row = ok && r >= 1 && r <= maxRow ? r : row + 1;
            column = 0;
            // Rows after the one holding the first empty cell are not read: an empty cell in row 7
            // lets row 7 finish and stops at row 8. Leaving here is a normal end, not an error.
            if (stopAfterRow > 0 && row > stopAfterRow)
                break;
        } else if (name == QLatin1String("c")) {
            // A cell without a reference sits right after the previous one in the same row.
            int c = column + 1;
            int r = row;
            if (a.hasAttribute(QStringLiteral("r")) && !parseCellReference(a.value(QStringLiteral("r")), c, r)) {
                xml.skipCurrentElement();
                continue;
            }
            column = c;
            // The cell's own reference wins over the row element, so the stop test has to be
            // repeated here.
            if (r != row) {
                if (stopAfterRow > 0 && r > stopAfterRow)
                    break;
                row = r;
            }
            const QString type = a.value(QStringLiteral("t")).toString();
            QString value;
            // Runs to the end tag of the cell, so the skip below leaves the stream between cells.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v"))
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else if (xml.name() == QLatin1String("is"))
                    value = runText(xml);
                else
                    xml.skipCurrentElement();
            }
            // Cells outside the bounds neither count towards the limit nor trigger the stop.
            if (row < 1 || row > lastRow || column > lastColumn)
                continue;
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok, 10);
                // An index outside the table gives an empty text.
                text = ok ? sharedStrings.value(index) : QString();
            } else if (type == QLatin1String("b")) {
                text = value.trimmed() == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false");
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                bool ok = false;
                const double number = value.toDouble(&ok);
                // Writes the shortest form that reads back as the same number:
                // "0.10000000000000001" becomes "0.1". Content that is not a number is kept as it
                // stands.
                text = ok ? QString::number(number, 'g', QLocale::FloatingPointShortest) : value;
            } else {
                text = value; // "inlineStr", "str" (a formula's text), "e", "d"
            }
            // Exactly m_maxCells cells pass; the next one fails the whole read.
            if (++count > m_maxCells)
                return fail(tr("%1 含有超过 %2 个单元格").arg(path).arg(m_maxCells));
            m_cells[row - 1].insert(column - 1, text);
            // The first empty text sets the stop row, and later ones do not move it. A cell
            // element without a value counts, but a cell absent from the XML does not.
            if (text.isEmpty() && stopAfterRow == 0)
                stopAfterRow = row;
        } else if (name == QLatin1String("sheetData") || name == QLatin1String("worksheet")) {
            // These two are entered, not skipped, because the rows lie inside them.
            continue;
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return partFailed(sheet, sheetPart);
    // An empty cell was stored as the others; rows keep only what they hold.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        it = it->isEmpty() ? m_cells.erase(it) : std::next(it);
    }
    return true;
}
