#include "imported/DxfGroupReader.h"

#include "imported/DxfBinaryReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <charconv>
#include <climits>

namespace {

// Why a drawing is refused reaches the operator's message box.
struct DxfGroupTexts
{
    Q_DECLARE_TR_FUNCTIONS(DxfGroupReader)
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool parseCode(std::string_view text, int &code)
{
    text = trimmed(text);
    if (text.empty())
        return false;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, code);
    return result.ec == std::errc() && result.ptr == end;
}

int parseCount(std::string_view text)
{
    text = trimmed(text);
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return 0;
    return int(std::clamp<long long>(value, 0, INT_MAX));
}

// Entity starts as the library sees them: code 0, and code 9 (header
// variables, or an entity name after a stray 9).
bool startsEntity(const DxfGroup &group)
{
    return group.code == 0 || group.code == 9;
}

// The entities that draw, whose real numbers the library reads without a
// check: a value that is no finite number ("NaN", "inf", "1e999", a word)
// would reach the outline as 0 or as infinity.
bool drawsGeometry(std::string_view name)
{
    static constexpr std::string_view names[] = {
        "LINE",  "CIRCLE", "ARC",  "ELLIPSE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SPLINE", "INSERT", "TEXT",  "MTEXT",
        "SOLID", "TRACE",  "3DFACE", "POINT", "HATCH",      "DIMENSION", "LEADER", "RAY",   "XLINE",  "IMAGE"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Codes of real numbers in an entity (extended data, 1000 and up, is not
// drawn and is left as it is).
bool realCode(int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239)
           || (code >= 460 && code <= 469);
}

bool finiteReal(std::string_view text)
{
    // The library takes a decimal comma as a point.
    QByteArray number(text.data(), qsizetype(text.size()));
    number.replace(',', '.');
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

DxfGroupReader::Format DxfGroupReader::detect(const QByteArray &head)
{
    if (head.startsWith(QByteArray(DxfBinaryReader::Sentinel, DxfBinaryReader::SentinelBytes)))
        return Format::Binary;
    // DWG files open with their version string: "AC1015", "AC1.50", ...
    if (head.size() >= 6 && head.startsWith("AC")) {
        bool version = true;
        for (int i = 2; i < 6; ++i)
            version = version && ((head[i] >= '0' && head[i] <= '9') || head[i] == '.');
        if (version)
            return Format::Dwg;
    }
    QByteArray text = head;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QByteArray firstLine = text.trimmed().split('\n').value(0).trimmed();
    if (firstLine.isEmpty())
        return Format::Empty;
    int code = 0;
    if (parseCode(std::string_view(firstLine.constData(), size_t(firstLine.size())), code))
        return Format::Ascii;
    return Format::Unknown;
}

std::string_view DxfGroupReader::keep(std::string text)
{
    m_ownValues.push_back(std::move(text));
    return m_ownValues.back();
}

bool DxfGroupReader::parse(const QByteArray &bytes)
{
    m_binary = bytes.startsWith(QByteArray(DxfBinaryReader::Sentinel, DxfBinaryReader::SentinelBytes));
    m_droppedEntities = 0;
    if (!m_binary)
        return parseText(bytes);
    // The binary groups become ASCII ones, under the same size limit.
    DxfBinaryReader binary;
    const bool whole = binary.toText(bytes, MaxFileBytes);
    m_droppedEntities = binary.droppedEntities();
    parseText(binary.text());
    if (!whole) {
        m_error = binary.error();
        m_complete = false;
    }
    return m_error.isEmpty();
}

bool DxfGroupReader::parseText(const QByteArray &bytes)
{
    m_bytes = bytes;
    m_groups.clear();
    m_ownValues.clear();
    m_complete = false;
    m_cutValues = 0;
    m_error.clear();

    std::string_view text(m_bytes.constData(), size_t(m_bytes.size()));
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    // Lines end in LF or CR LF; the library strips trailing CR and LF only,
    // so values keep their other white space.
    auto nextLine = [&text](std::string_view &line) {
        if (text.empty())
            return false;
        const size_t end = text.find('\n');
        line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    };

    // A group takes at least four bytes ("0\nX\n"); most take about eight.
    m_groups.reserve(size_t(text.size() / 8));
    int lineNumber = 0;
    std::string_view codeLine;
    while (nextLine(codeLine)) {
        ++lineNumber;
        if (trimmed(codeLine).empty() && text.empty())
            break; // a final empty line
        DxfGroup group;
        if (!parseCode(codeLine, group.code) || group.code < 0) {
            m_error = DxfGroupTexts::tr("第 %1 行不是组码").arg(lineNumber);
            break;
        }
        std::string_view value;
        if (!nextLine(value)) {
            m_error = DxfGroupTexts::tr("图纸在第 %1 行的组中途结束").arg(lineNumber);
            break;
        }
        ++lineNumber;
        if (value.size() > size_t(MaxValueBytes)) {
            value = value.substr(0, size_t(MaxValueBytes));
            ++m_cutValues;
        }
        group.value = value;
        m_groups.push_back(group);
    }

    m_complete = m_error.isEmpty() && !m_groups.empty() && m_groups.back().code == 0
                 && trimmed(m_groups.back().value) == "EOF";
    if (m_error.isEmpty() && !m_complete)
        m_error = DxfGroupTexts::tr("图纸文件不完整，在结尾之前被截断");
    boundCounts();
    return m_error.isEmpty();
}

void DxfGroupReader::boundCounts()
{
    std::vector<DxfGroup> out;
    out.reserve(m_groups.size() + 16);
    size_t begin = 0;
    while (begin < m_groups.size()) {
        size_t end = begin + 1;
        while (end < m_groups.size() && !startsEntity(m_groups[end]))
            ++end;
        boundEntity(begin, end, out);
        begin = end;
    }
    // The library also sizes its spline and leader arrays from these codes
    // when it files a group under another entity than the one named here
    // (a damaged entity name), so every such count is made a plain number
    // between 0 and the groups the whole file holds.
    const int groupLimit = int(std::min<size_t>(out.size(), size_t(std::numeric_limits<int>::max())));
    for (DxfGroup &group : out) {
        const bool arrayCount = group.code == 72 || group.code == 73 || group.code == 74 || group.code == 76;
        if (arrayCount)
            group.value = keep(std::to_string(std::min(parseCount(group.value), groupLimit)));
    }
    m_groups.swap(out);
}

// Copies the groups [begin, end) of one entity to out, with its declared
// counts bounded. A count the entity lacks is added with the number of items
// it holds: the library would otherwise reuse the previous entity's count
// and buffers.
void DxfGroupReader::boundEntity(size_t begin, size_t end, std::vector<DxfGroup> &out)
{
    const DxfGroup &head = m_groups[begin];
    if (head.code == 0 && drawsGeometry(trimmed(head.value.substr(0, head.value.find('\0'))))) {
        for (size_t i = begin + 1; i < end; ++i) {
            if (realCode(m_groups[i].code) && !finiteReal(m_groups[i].value)) {
                // Left out whole and counted, as the binary reader does.
                ++m_droppedEntities;
                return;
            }
        }
    }
    out.push_back(head);
    if (!startsEntity(head)) {
        // Groups before the first entity start.
        out.insert(out.end(), m_groups.begin() + long(begin) + 1, m_groups.begin() + long(end));
        return;
    }

    // Count code -> the code of the items it counts.
    std::vector<std::pair<int, int>> counts;
    // The library reads the name as a C string: it ends at the first NUL.
    std::string_view name = head.value.substr(0, head.value.find('\0'));
    name = trimmed(name);
    if (name == "LWPOLYLINE")
        counts = {{90, 10}};
    else if (name == "SPLINE")
        counts = {{72, 40}, {73, 10}, {74, 11}};
    else if (name == "LEADER")
        counts = {{76, 10}};
    if (counts.empty()) {
        out.insert(out.end(), m_groups.begin() + long(begin) + 1, m_groups.begin() + long(end));
        return;
    }

    auto itemsOf = [&](int itemCode) {
        int items = 0;
        for (size_t i = begin + 1; i < end; ++i)
            items += m_groups[i].code == itemCode ? 1 : 0;
        return items;
    };
    const bool lwPolyline = name == "LWPOLYLINE";
    // A bulge (42) only counts after a vertex that follows a positive
    // vertex count.
    int vertexCount = 0;
    int verticesSinceCount = 0;
    bool countSeen = false;

    std::vector<std::pair<int, int>> bounds; // count code -> items held
    for (const auto &[countCode, itemCode] : counts) {
        const int items = itemsOf(itemCode);
        bounds.push_back({countCode, items});
        bool declared = false;
        for (size_t i = begin + 1; i < end && !declared; ++i)
            declared = m_groups[i].code == countCode;
        if (!declared) {
            out.push_back({countCode, keep(std::to_string(items))});
            if (lwPolyline) {
                vertexCount = items;
                countSeen = true;
            }
        }
    }

    for (size_t i = begin + 1; i < end; ++i) {
        DxfGroup group = m_groups[i];
        for (const auto &[countCode, items] : bounds) {
            if (group.code != countCode)
                continue;
            const int bounded = std::min(parseCount(group.value), items);
            group.value = keep(std::to_string(bounded));
            if (lwPolyline) {
                vertexCount = bounded;
                verticesSinceCount = 0;
                countSeen = true;
            }
        }
        if (lwPolyline && group.code == 10)
            ++verticesSinceCount;
        const bool strayBulge = lwPolyline && group.code == 42
                                && (!countSeen || vertexCount <= 0 || verticesSinceCount == 0);
        if (!strayBulge)
            out.push_back(group);
    }
}
