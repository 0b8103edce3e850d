/*
 * Converts the variable parts of a text record to and from flat XML elements, where the entry's
 * number is the suffix of each attribute name. Writing goes through startPart, which puts the
 * count first, and EntryWriter, which adds the suffix; the keyed lists share writeMap. Reading
 * picks a reader by element name, indexes the attributes in an EntryReader and adds the entries to
 * the record, while counters meant for the shape go to a ReadState. An attribute name has to be
 * spelled alike in the writer, in the reader and in the name list given to EntryReader.
 * Custom-file paths are converted on the way through, relative to one folder in the XML.
 */
#include "text/VarTextXml.h"

#include "canvas/items/ItemXml.h"
#include "text/FontPathResolver.h"
#include "text/VarTextDataFile.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <initializer_list>

namespace {

QString varFlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes the attributes of entry n: name%1 with %1 replaced by n.
class EntryWriter
{
public:
    // The XML writer is borrowed and has to outlive this object. The suffix is built once, so all
    // values of entry 3 end in "3".
    EntryWriter(QXmlStreamWriter *xml, int n) : m_xml(xml), m_suffix(QString::number(n)) {}

    // The other setters end here too. Attributes land on the element started last, in call order,
    // so nothing may be written inside that element before the last entry is done.
    void text(const char *name, const QString &value) const
    {
        m_xml->writeAttribute(QLatin1String(name) + m_suffix, value);
    }
    void integer(const char *name, qint64 value) const { text(name, ItemXml::integer(value)); }
    void flag(const char *name, bool value) const { text(name, varFlagText(value)); }

private:
    QXmlStreamWriter *m_xml;
    QString m_suffix;
};

// The entries of one part element. The attributes are taken apart once, so
// looking an entry's values up does not cost the attribute count each time,
// and the entry count is cut to the highest running number any entry
// attribute carries: a "len" of 2^31 - 1 on an element of a few attributes
// reads those few entries.
class EntryReader
{
public:
    // With len="5", index0, value0 and index1 the highest entry number is 1, so present becomes 2
    // and two entries are read. A name left out of entryNames can still be looked up by text(),
    // but it does not raise the count.
    EntryReader(const QXmlStreamAttributes &attributes, std::initializer_list<const char *> entryNames)
    {
        int present = 0;
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView name = attribute.name();
            // The hash owns copies, so lookups do not depend on the attribute list staying alive.
            m_values.insert(name.toString(), attribute.value().toString());
            // Walks back over the trailing digits: "offsetMin12" splits into "offsetMin" and "12".
            // "len" leaves an empty number, which toInt rejects below.
            qsizetype digits = name.size();
            while (digits > 0 && name.at(digits - 1).isDigit())
                --digits;
            const QStringView prefix = name.left(digits);
            const QStringView number = name.mid(digits);
            bool ok = false;
            const int n = number.toInt(&ok, 10);
            // Only the canonical spelling counts: "index01" is not entry 1.
            if (!ok || n < 0 || number != QString::number(n))
                continue;
            const bool isEntryName = std::any_of(entryNames.begin(), entryNames.end(),
                                                 [prefix](const char *entry) { return prefix == QLatin1String(entry); });
            if (isEntryName)
                present = std::max(present, n + 1);
        }
        // A negative "len" gives 0, and a "len" below the entries present wins: len="1" with
        // entries 0 to 3 reads entry 0 alone. A gap in the numbers still counts as an entry, one
        // of empty texts and zeros.
        m_count = std::clamp(ItemXml::toInt(attributes, QStringLiteral("len")), 0, present);
    }

    int count() const { return m_count; }

    // A missing attribute gives an empty string, so a file without some newer or optional
    // attribute still reads, with 0 and false for the other types.
    QString text(const char *name, int n) const { return m_values.value(QLatin1String(name) + QString::number(n)); }
    // Not a 32-bit decimal integer: 0.
    int integer(const char *name, int n) const
    {
        bool ok = false;
        const int value = text(name, n).toInt(&ok, 10);
        return ok ? value : 0;
    }
    // A number other than 0 is true; a word such as "true" is not an integer and reads as false.
    bool flag(const char *name, int n) const { return integer(name, n) != 0; }
    // Covers the values above 2147483647, which integer() would turn into 0.
    quint32 unsigned32(const char *name, int n) const
    {
        bool ok = false;
        const uint value = text(name, n).toUInt(&ok, 10);
        return ok ? value : 0;
    }

private:
    QHash<QString, QString> m_values;
    int m_count = 0;
};

// Leaves the element open: the caller adds its entries as attributes and then has to close it.
void startPart(QXmlStreamWriter *xml, const char *name, qsizetype count)
{
    xml->writeStartElement(QLatin1String(name));
    xml->writeAttribute(QStringLiteral("len"), ItemXml::integer(count));
}

// The keyed lists: entries in key order, the key in "index%1".
template <typename Value, typename WriteEntry>
void writeMap(QXmlStreamWriter *xml, const char *name, const QMap<int, Value> &map, WriteEntry writeEntry)
{
    // Entries are numbered from 0 whatever their keys are: keys 4 and 9 give index0="4" and
    // index1="9". An empty map still gets its element.
    startPart(xml, name, map.size());
    int n = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it, ++n) {
        const EntryWriter entry(xml, n);
        entry.integer("index", it.key());
        writeEntry(entry, it.value());
    }
    xml->writeEndElement();
}

// Rows, cells and file type are left out here; readFileRead gets them again from the path.
void writeFileRead(QXmlStreamWriter *xml, const QMap<int, s_fileRead> &files, VarTextXml::FilePathPlace place)
{
    writeMap(xml, "fileread", files, [place](const EntryWriter &entry, const s_fileRead &file) {
        entry.integer("current", file.current);
        entry.flag("splitb", file.splitb);
        entry.integer("splitno", file.splitno);
        entry.text("splitsp", file.splitsp);
        // The two tests on place exclude each other, so the path is written once. A second
        // attribute of the same name would make the XML malformed.
        if (place == VarTextXml::FilePathPlace::BeforeCycle)
            entry.text("filePath", file.filePath);
        entry.flag("cycle", file.cycle);
        entry.integer("colomn", file.colomn);
        if (place == VarTextXml::FilePathPlace::Last)
            entry.text("filePath", file.filePath);
    });
}

// Each entry becomes a map of its own with one key, in running order. Two entries with the same
// index therefore both survive here, while in the keyed lists the later one replaces the earlier.
void readTextList(const EntryReader &entries, s_varTextData &data)
{
    for (int n = 0; n < entries.count(); ++n)
        data.textList.append({{entries.integer("index", n), entries.text("value", n)}});
}

void readSerialList(const EntryReader &entries, s_varTextData &data, VarTextXml::ReadState &state)
{
    for (int n = 0; n < entries.count(); ++n) {
        s_serialText serial;
        serial.start = entries.integer("start", n);
        serial.end = entries.integer("end", n);
        serial.current = entries.integer("current", n);
        serial.step = entries.integer("step", n);
        serial.bits = entries.integer("bits", n);
        serial.pre_c = entries.integer("pre_c", n);
        serial.cycle = entries.flag("cycle", n);
        serial.remove = entries.flag("remove", n);
        serial.time = entries.integer("time", n);
        serial.cur_time = entries.integer("cur_time", n);
        serial.system = entries.integer("system", n);
        serial.bcut = entries.flag("bcut", n);
        serial.cutOffset = entries.integer("cutOffset", n);
        serial.cutInterval = entries.integer("cutInterval", n);
        serial.bstartReset = entries.flag("bstartReset", n);
        data.serialList.insert(entries.integer("index", n), serial);
        // The shape's own print counter follows the part it counts for.
        state.serialRead = true;
        // The last entry by running number decides, not the highest key. Without entries both
        // fields stay as they were, and serialRead tells a counter of 0 that was read from none at
        // all.
        state.serialCounter = serial.cur_time;
    }
}

void readDateList(const EntryReader &entries, s_varTextData &data)
{
    for (int n = 0; n < entries.count(); ++n) {
        s_datetime date;
        // The format string travels under the name "value", as the content of the other lists
        // does.
        date.format = entries.text("value", n);
        date.type = entries.integer("type", n);
        date.offsetYear = entries.integer("offsetYear", n);
        date.offsetMon = entries.integer("offsetMon", n);
        date.offsetDay = entries.integer("offsetDay", n);
        date.offsetHour = entries.integer("offsetHour", n);
        date.offsetMin = entries.integer("offsetMin", n);
        date.offsetSec = entries.integer("offsetSec", n);
        date.bSpecial = entries.flag("bSpecial", n);
        date.bNow = entries.flag("bNow", n);
        // Read as unsigned, because the writer passes the field through a 64-bit integer and so
        // can store the whole 32-bit unsigned range.
        date.date = entries.unsigned32("date", n);
        data.dateList.insert(entries.integer("index", n), date);
    }
}

// The settings shared by data-file and custom-file entries.
s_fileRead fileSettings(const EntryReader &entries, int n)
{
    // Path, file type and column are not set here; the callers fill in what their kind of entry
    // has.
    s_fileRead file;
    file.current = entries.integer("current", n);
    file.splitb = entries.flag("splitb", n);
    file.splitno = entries.integer("splitno", n);
    file.splitsp = entries.text("splitsp", n);
    file.cycle = entries.flag("cycle", n);
    return file;
}

void readFileRead(const EntryReader &entries, s_varTextData &data)
{
    for (int n = 0; n < entries.count(); ++n) {
        s_fileRead file = fileSettings(entries, n);
        file.colomn = entries.integer("colomn", n);
        // The path has to be in place before the load below, which works from it.
        file.filePath = entries.text("filePath", n);
        // The rows are never stored: they come from the file as it is now.
        readVarTextDataFile(file.filePath, file.rows, file.fileType, file.cells);
        data.fileread.insert(entries.integer("index", n), file);
    }
}

void readNetList(const EntryReader &entries, s_varTextData &data, VarTextXml::ReadState &state)
{
    // Counts entries as they stand in the XML: two with the same index add 2 here, though the map
    // keeps one.
    state.netCount += entries.count();
    for (int n = 0; n < entries.count(); ++n) {
        s_netText net;
        const QString value = entries.text("value", n);
        // An entry without values has nothing to step through: its counter
        // and name are not taken from the file.
        if (!value.isEmpty()) {
            net.current = entries.integer("current", n);
            net.var = entries.text("var", n);
            // Undoes the join made when writing. Keeping empty parts turns "a,,b" into three
            // values, so the later ones hold their positions.
            net.value = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
        }
        // An entry without values is still inserted, so its key is not lost.
        data.netlist.insert(entries.integer("index", n), net);
    }
}

void readCustomFiles(const EntryReader &entries, s_varTextData &data)
{
    const QString folder = VarTextXml::customFileFolder();
    for (int n = 0; n < entries.count(); ++n) {
        s_fileRead file = fileSettings(entries, n);
        file.filePath = VarTextXml::loadedCustomPath(entries.text("filePath", n), folder);
        // The type is fixed rather than taken from the XML, and no rows are loaded at this point,
        // unlike for "fileread" entries.
        file.fileType = QStringLiteral("txt");
        data.customfile.insert(entries.integer("index", n), file);
    }
}

} // namespace

// Writes the parts as children of the element the caller has open, so the caller's own attributes
// must be written before this call. The order of the parts is fixed here, but readPart goes by
// name and does not depend on it.
void VarTextXml::writeParts(QXmlStreamWriter *xml, const s_varTextData &data, const WriteOptions &options)
{
    startPart(xml, "textList", data.textList.size());
    for (qsizetype n = 0; n < data.textList.size(); ++n) {
        const QMap<int, QString> &part = data.textList.at(n);
        const EntryWriter entry(xml, int(n));
        // Of each map the first key and its text are stored. An empty map is written as index 0
        // with an empty text, so the running numbers have no gap and agree with "len".
        entry.integer("index", part.isEmpty() ? 0 : part.firstKey());
        entry.text("value", part.isEmpty() ? QString() : part.first());
    }
    xml->writeEndElement();

    writeMap(xml, "serialList", data.serialList, [](const EntryWriter &entry, const s_serialText &serial) {
        entry.integer("start", serial.start);
        entry.integer("end", serial.end);
        entry.integer("current", serial.current);
        entry.integer("step", serial.step);
        entry.integer("bits", serial.bits);
        entry.integer("pre_c", serial.pre_c);
        entry.flag("cycle", serial.cycle);
        entry.flag("remove", serial.remove);
        entry.integer("time", serial.time);
        entry.integer("cur_time", serial.cur_time);
        entry.integer("system", serial.system);
        entry.flag("bcut", serial.bcut);
        entry.integer("cutOffset", serial.cutOffset);
        entry.integer("cutInterval", serial.cutInterval);
        entry.flag("bstartReset", serial.bstartReset);
    });
    writeMap(xml, "randList", data.randList,
             [](const EntryWriter &entry, const QString &value) { entry.text("value", value); });
    writeMap(xml, "dateList", data.dateList, [](const EntryWriter &entry, const s_datetime &date) {
        entry.text("value", date.format);
        entry.integer("type", date.type);
        entry.integer("offsetYear", date.offsetYear);
        entry.integer("offsetMon", date.offsetMon);
        entry.integer("offsetDay", date.offsetDay);
        entry.integer("offsetHour", date.offsetHour);
        entry.integer("offsetMin", date.offsetMin);
        entry.integer("offsetSec", date.offsetSec);
        entry.flag("bSpecial", date.bSpecial);
        entry.flag("bNow", date.bNow);
        entry.integer("date", date.date);
    });
    writeFileRead(xml, data.fileread, options.filePathPlace);
    writeMap(xml, "netlist", data.netlist, [](const EntryWriter &entry, const s_netText &net) {
        // An empty list joins to an empty string; for such an entry readNetList ignores the
        // counter and name written next to it.
        entry.text("value", net.value.join(QLatin1Char(',')));
        entry.integer("current", net.current);
        entry.text("var", net.var);
    });
    // Without the option the element is missing altogether, while the other lists are written even
    // when empty.
    if (options.customFile) {
        const QString folder = customFileFolder();
        writeMap(xml, "customfile", data.customfile, [&folder](const EntryWriter &entry, const s_fileRead &file) {
            entry.integer("current", file.current);
            entry.flag("splitb", file.splitb);
            entry.integer("splitno", file.splitno);
            entry.text("splitsp", file.splitsp);
            entry.flag("cycle", file.cycle);
            entry.text("filePath", storedCustomPath(file.filePath, folder));
        });
    }
}

bool VarTextXml::readPart(QXmlStreamReader *xml, s_varTextData &data, ReadState &state, bool readCustomFile)
{
    // A view into the stream's own data, good only until the stream moves. All comparisons
    // therefore come before skipCurrentElement; the attributes are a copy.
    const QStringView name = xml->name();
    const QXmlStreamAttributes a = xml->attributes();
    if (name == QLatin1String("textList")) {
        readTextList(EntryReader(a, {"index", "value"}), data);
    } else if (name == QLatin1String("serialList")) {
        readSerialList(EntryReader(a, {"index", "start", "end", "current", "step", "bits", "pre_c", "cycle", "remove",
                                       "time", "cur_time", "system", "bcut", "cutOffset", "cutInterval",
                                       "bstartReset"}),
                       data, state);
    } else if (name == QLatin1String("randList")) {
        const EntryReader entries(a, {"index", "value"});
        for (int n = 0; n < entries.count(); ++n)
            data.randList.insert(entries.integer("index", n), entries.text("value", n));
    } else if (name == QLatin1String("dateList")) {
        readDateList(EntryReader(a, {"index", "value", "type", "offsetYear", "offsetMon", "offsetDay", "offsetHour",
                                     "offsetMin", "offsetSec", "bSpecial", "bNow", "date"}),
                     data);
    } else if (name == QLatin1String("fileread")) {
        readFileRead(
            EntryReader(a, {"index", "current", "splitb", "splitno", "splitsp", "cycle", "colomn", "filePath"}), data);
    } else if (name == QLatin1String("netlist")) {
        readNetList(EntryReader(a, {"index", "value", "current", "var"}), data, state);
    } else if (readCustomFile && name == QLatin1String("customfile")) {
        readCustomFiles(EntryReader(a, {"index", "current", "splitb", "splitno", "splitsp", "cycle", "filePath"}),
                       data);
    } else {
        // The stream has not moved, so the caller can still handle or skip the element itself.
        return false;
    }
    // The entries are all in the attributes, so child elements are passed over. This step keeps
    // the promise that the stream ends on the element's end tag.
    xml->skipCurrentElement();
    return true;
}

// cleanPath leaves single "/" separators and no trailing one. The prefix tests in the two
// functions below rely on that form of the folder.
QString VarTextXml::customFileFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/txts"));
}

QString VarTextXml::storedCustomPath(const QString &path, const QString &folder)
{
    if (path.isEmpty())
        return path;
    // With the folder "/u/txts", "/u/txts/a/b.txt" is stored as "/a/b.txt"; the cut at the
    // folder's length keeps the slash. Testing with the slash added stops "/u/txts2/b.txt" from
    // passing as a path inside the folder.
    const QString clean = QDir::cleanPath(path);
    if (clean.startsWith(folder + QLatin1Char('/')))
        return clean.mid(folder.size());
    // For a path elsewhere the directory is lost: "/data/list.txt" is stored as "/list.txt" and
    // will be looked for in the folder when read back.
    return QLatin1Char('/') + FontPathResolver::fileName(path);
}

QString VarTextXml::loadedCustomPath(const QString &stored, const QString &folder)
{
    if (stored.isEmpty())
        return folder;
    // Cleaning comes before the test, so "/a/../b.txt" is accepted as "b.txt" in the folder, while
    // "/../x" ends up beside the folder and fails. "x.txt" without its leading slash fails as
    // well, since it joins onto the folder's name, and is then handled by file name below.
    const QString path = QDir::cleanPath(folder + stored);
    if (path.startsWith(folder + QLatin1Char('/')))
        return path;
    const QString name = FontPathResolver::fileName(stored);
    // None of these names a file in the folder, and appending ".." would lead to its parent, so
    // the folder itself is returned.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return folder;
    return folder + QLatin1Char('/') + name;
}
