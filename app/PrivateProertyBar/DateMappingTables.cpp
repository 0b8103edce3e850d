/*
 * Keeps one table of display names per date part in memory, fills them from an INI file or from
 * built-in defaults, and writes a single table back when a name changes. load comes first: it sets
 * the path and tables that setName and formatWithMapping work on. Formatting reads a date-time
 * text into unpadded numbers, looks each one up in its part's table and puts the names into the
 * format. The table keys are therefore plain numbers such as "3", while padding such as "03"
 * belongs to the names.
 */
#include "PrivateProertyBar/DateMappingTables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString Group = QStringLiteral("DateTimeMap");

QString twoDigits(int n)
{
    // Pads to a width of two with zeros: 7 gives "07" and 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Maps each number from first to last, both included, to its own text. Only the name is padded,
// never the key, so 3 becomes "3" -> "03". The map sorts its keys as text, so iterating runs "1",
// "10", "11", "2".
QMap<QString, QVariant> numberedTable(int first, int last, bool padded)
{
    QMap<QString, QVariant> table;
    for (int n = first; n <= last; ++n)
        table.insert(QString::number(n), padded ? twoDigits(n) : QString::number(n));
    return table;
}

} // namespace

const QStringList &DateMappingTables::partKeys()
{
    static const QStringList keys = {QStringLiteral("yyyy"), QStringLiteral("MM"), QStringLiteral("dd"),
                                     QStringLiteral("ddd"),  QStringLiteral("hh"), QStringLiteral("min"),
                                     QStringLiteral("ss")};
    return keys;
}

// An unknown part gives an empty table. Years cover 2000 to 2070; a year outside that range has no
// entry and is printed as its plain number.
QMap<QString, QVariant> DateMappingTables::defaultTable(const QString &part)
{
    if (part == QLatin1String("yyyy"))
        return numberedTable(2000, 2070, false);
    if (part == QLatin1String("MM"))
        return numberedTable(1, 12, true);
    if (part == QLatin1String("dd"))
        return numberedTable(1, 31, true);
    if (part == QLatin1String("hh"))
        return numberedTable(0, 23, true);
    if (part == QLatin1String("min") || part == QLatin1String("ss"))
        return numberedTable(0, 59, true);
    if (part == QLatin1String("ddd")) {
        // Only the source words are held statically. They are translated on each call, so load
        // writes them to a new file in the language active at that moment.
        static const char *const days[] = {
            QT_TRANSLATE_NOOP("DateMappingTableWidget", "周一"), QT_TRANSLATE_NOOP("DateMappingTableWidget", "周二"),
            QT_TRANSLATE_NOOP("DateMappingTableWidget", "周三"), QT_TRANSLATE_NOOP("DateMappingTableWidget", "周四"),
            QT_TRANSLATE_NOOP("DateMappingTableWidget", "周五"), QT_TRANSLATE_NOOP("DateMappingTableWidget", "周六"),
            QT_TRANSLATE_NOOP("DateMappingTableWidget", "周日"),
        };
        QMap<QString, QVariant> table;
        // Day numbers start at 1 for Monday and the array at 0, hence d - 1.
        for (int d = 1; d <= 7; ++d)
            table.insert(QString::number(d), QCoreApplication::translate("DateMappingTableWidget", days[d - 1]));
        return table;
    }
    return {};
}

// Qt builds this folder from the application's name, so that name must be set before the path is
// asked for.
QString DateMappingTables::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/MarkConfig/DataConfig.ini");
}

void DateMappingTables::load(const QString &path)
{
    m_path = path;
    m_tables.clear();
    const QSettings file(path, QSettings::IniFormat);
    // The year key alone decides whether the file counts as filled. Without it all seven tables
    // are replaced by defaults and written, even if other parts are present.
    if (!file.contains(Group + QStringLiteral("/yyyy"))) {
        // The built-in tables; written once so the operator can edit them.
        for (const QString &part : partKeys())
            m_tables.insert(part, defaultTable(part));
        m_lastWrite = FileWriter::writeSettings(
            path,
            [this](QSettings &out) {
                out.beginGroup(Group);
                for (auto it = m_tables.cbegin(); it != m_tables.cend(); ++it)
                    out.setValue(it.key(), it.value());
                out.endGroup();
            },
            true);
        return;
    }
    // A part missing from the file becomes an empty table: its values are then printed as plain
    // numbers and setName refuses them. m_lastWrite is not touched on this path.
    for (const QString &part : partKeys())
        m_tables.insert(part, file.value(Group + QLatin1Char('/') + part).toMap());
}

bool DateMappingTables::setName(const QString &part, const QString &value, const QString &name)
{
    auto table = m_tables.find(part);
    if (table == m_tables.end() || !table->contains(value))
        return false;
    // The table in memory changes before the file does, so after a failed write the new name still
    // applies to formatting. With no path set the change stays in memory and counts as success.
    table->insert(value, name);
    if (m_path.isEmpty())
        return true;
    const QVariantMap changed = *table;
    m_lastWrite = FileWriter::writeSettings(
        m_path, [&part, &changed](QSettings &file) { file.setValue(Group + QLatin1Char('/') + part, changed); }, true);
    return m_lastWrite.ok();
}

QString DateMappingTables::formatWithMapping(const QString &dateTime, const QString &format) const
{
    QString year = QStringLiteral("1970"), month = QStringLiteral("01"), day = QStringLiteral("01");
    QString hour = QStringLiteral("00"), minute = QStringLiteral("00"), second = QStringLiteral("00");

    QDateTime parsed = QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!parsed.isValid())
        parsed = QDateTime::fromString(dateTime, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // Numbers are taken without leading zeros to match the table keys. From "2024-03-05 07:08:09"
    // the month is "3", which the default table turns into "03".
    if (parsed.isValid()) {
        year = QString::number(parsed.date().year());
        month = QString::number(parsed.date().month());
        day = QString::number(parsed.date().day());
        hour = QString::number(parsed.time().hour());
        minute = QString::number(parsed.time().minute());
        second = QString::number(parsed.time().second());
    } else {
        // Reached when neither full pattern fits, for instance with a date alone. "2024/5" sets
        // year and month and leaves the day at "01"; "12:30" leaves the seconds at "00". Pieces
        // are not range-checked, so the day of 2024-02-30 stays "30".
        for (const QString &piece : dateTime.split(QLatin1Char(' '))) {
            if (piece.contains(QLatin1Char('-')) || piece.contains(QLatin1Char('/'))) {
                const QStringList d = piece.split(piece.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/'));
                year = d.value(0, year);
                month = d.size() > 1 ? d.at(1) : month;
                day = d.size() > 2 ? d.at(2) : day;
            } else if (piece.contains(QLatin1Char(':'))) {
                const QStringList t = piece.split(QLatin1Char(':'));
                hour = t.value(0, hour);
                minute = t.size() > 1 ? t.at(1) : minute;
                second = t.size() > 2 ? t.at(2) : second;
            }
        }
    }

    // A value without an entry is returned as it is, so a gap in a table never blanks the output.
    auto named = [this](const QString &part, const QString &value) {
        const QMap<QString, QVariant> t = m_tables.value(part);
        return t.contains(value) ? t.value(value).toString() : value;
    };
    // The minute token is "mm" but its table is called "min".
    const QList<QPair<QString, QString>> tokens = {
        {QStringLiteral("yyyy"), named(QStringLiteral("yyyy"), year)},
        {QStringLiteral("MM"), named(QStringLiteral("MM"), month)},
        {QStringLiteral("dd"), named(QStringLiteral("dd"), day)},
        {QStringLiteral("hh"), named(QStringLiteral("hh"), hour)},
        {QStringLiteral("mm"), named(QStringLiteral("min"), minute)},
        {QStringLiteral("ss"), named(QStringLiteral("ss"), second)},
    };
    // One pass over the format: a custom name that happens to spell a token
    // ("MM", "dd") is printed as it is, not replaced again.
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        bool matched = false;
        for (const auto &token : tokens) {
            if (QStringView(format).mid(i).startsWith(token.first)) {
                out += token.second;
                i += token.first.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += format.at(i++);
    }
    return out;
}
