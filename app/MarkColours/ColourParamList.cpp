/*
 * Reads, edits, checks and exchanges the colour library held in an INI file. Reading merges the
 * mark and fill groups of one number into a single entry, and each edit passes a callback to
 * write(), which has the file rewritten. An import runs checkEntries() on the raw text and then
 * refusedValues(), which uses the same group readers as read(), so values are judged as they will
 * later load. Entries are not cached here: besides the path the only state is the last failure,
 * mutable because the writers are const.
 */
#include "MarkColours/ColourParamList.h"

#include "FileImport.h"
#include "MarkColours/ColourEntryRules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// Gives for example "Item_3_MarkParam". The patterns in read(), checkEntries() and refusedValues()
// take such names apart again, so the form must change in all of them together.
QString markGroup(int n)
{
    return QStringLiteral("Item_%1_MarkParam").arg(n);
}

QString fillGroup(int n)
{
    return QStringLiteral("Item_%1_FillParam").arg(n);
}

// The shortest text that reads back as the same float, e.g. "0.04" rather
// than the digits of its double widening.
QString floatText(float value)
{
    // The float 0.04 widened to double is about 0.0399999991, but one digit already gives "0.04",
    // which reads back equal, so the loop ends on its first turn.
    for (int digits = 1; digits < 9; ++digits) {
        const QString text = QString::number(value, 'g', digits);
        if (text.toFloat() == value)
            return text;
    }
    // Nine significant digits tell any two floats apart, so no longer text is needed. NaN ends
    // here too, as it equals nothing.
    return QString::number(value, 'g', 9);
}

// A library file without any write permission is left alone even by a
// privileged user, who would otherwise write through the mark.
bool markedReadOnly(const QString &path)
{
    // A file that does not exist is not counted as read-only, so this check does not stop the
    // first save.
    const QFileInfo info(path);
    return info.exists()
        && !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// A value the file holds as no number reads as NaN, which every entry rule
// refuses by name; read as 0 it would pass as a power or a delay of 0 that
// nobody chose. A key the file lacks keeps the entry's default.
double storedNumber(const QSettings &settings, const char *key, double fallback)
{
    const QVariant held = settings.value(QLatin1String(key));
    if (!held.isValid())
        return fallback;
    bool ok = false;
    // An unquoted comma, as in 1,5, makes QSettings return a list; its text is empty, so such a
    // value becomes NaN as well.
    const double value = held.toString().trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

void readMarkGroup(QSettings &settings, int n, colourParam &entry)
{
    MARK_PARAM &m = entry.mark;
    // Each field passes its present value as the fallback, so the entry must hold its defaults
    // before this runs.
    m.SPEED = storedNumber(settings, "SPEED", m.SPEED);
    m.POWER_MIN = storedNumber(settings, "POWER_MIN", m.POWER_MIN);
    m.POWER_MAX = storedNumber(settings, "POWER_MAX", m.POWER_MAX);
    m.REPEAT = storedNumber(settings, "REPEAT", m.REPEAT);
    m.DDELAY = storedNumber(settings, "DDELAY", m.DDELAY);
    // DPI, POWER and RED_LIGHT are converted directly, so text that is no number becomes 0 here,
    // not NaN. On import checkEntries() has tested their text before.
    m.DPI = settings.value("DPI", m.DPI).toDouble();
    // This key and the next differ from their field names; saveMarkParam() writes the same pairs,
    // and existing files depend on them.
    m.LASER_POWER = settings.value("POWER", m.LASER_POWER).toDouble();
    m.BLUE_LIGHT = settings.value("RED_LIGHT", m.BLUE_LIGHT).toInt();
    m.FREQ = storedNumber(settings, "FREQ", m.FREQ);
    m.PLUSE = storedNumber(settings, "PLUSE", m.PLUSE);
    entry.name = settings.value("COLOR_NAME", QString()).toString();

    const QStringList rgb = settings.value("rgb").toStringList();
    // A wrong count leaves the entry's colour as it was, while the numbers and the name read above
    // are kept.
    if (rgb.size() != 3) {
        qWarning() << "RGB列表元素数量错误（需3个）：" << rgb.size() << "index" << n;
        return;
    }
    // All three channels are parsed before the colour is set, so a bad third value cannot leave a
    // half-read colour.
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        channel[i] = rgb.at(i).trimmed().toInt(&ok, 10);
        if (!ok || channel[i] < 0 || channel[i] > 255) {
            qWarning() << "RGB值格式错误（需为0-255整数）：" << rgb << "index" << n;
            return;
        }
    }
    entry.color = QColor(channel[0], channel[1], channel[2], 255);
}

// Uses plain conversions, so text that is no number becomes 0 rather than NaN. The distance is
// read as a float, the precision floatText() writes it for.
void readFillGroup(QSettings &settings, colourParam &entry)
{
    fillParam &f = entry.fill;
    f.enableFill = settings.value("enableFill", f.enableFill).toBool();
    f.enableOutline = settings.value("enableOutline", f.enableOutline).toBool();
    f.type = settings.value("type", f.type).toInt();
    f.dist = settings.value("dist", f.dist).toFloat();
    f.angle = settings.value("angle", f.angle).toDouble();
    f.indent = settings.value("indent", f.indent).toDouble();
    f.index = settings.value("index", f.index).toInt();
}

} // namespace

ColourParamList::ColourParamList(const QString &path)
    : m_path(path)
{
}

QString ColourParamList::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/MarkConfig/ColourParamList.ini");
}

QString ColourParamList::builtInName(int n)
{
    // Source texts of the built-in entries; each reading class translates
    // them in its own context.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "粉色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "黄色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "青蓝色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "蓝色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "绿色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "浅黄绿色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "渐变粉"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "灰色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "粉褐色"),
        QT_TRANSLATE_NOOP("MarkColoursAdvanceWidget", "橙白色"),
    };
    // The bounds follow the ten names above. A name's position is its entry index, so reordering
    // the table would stop read() from recognising the stored names.
    if (n < 0 || n > 9)
        return QString();
    return QString::fromUtf8(names[n]);
}

// Builds the map from the groups in whatever order the file lists them. Whichever group of an
// entry comes first creates it and the other completes it; an entry with one group keeps the
// defaults for the other half.
QMap<int, colourParam> ColourParamList::read(const char *translationContext) const
{
    QMap<int, colourParam> entries;
    if (!QFileInfo::exists(m_path)) {
        qWarning() << "INI 文件不存在：" << m_path;
        return entries;
    }

    static const QRegularExpression itemGroup(QStringLiteral("Item_(\\d+)_.*"));
    QSettings settings(m_path, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        const QRegularExpressionMatch match = itemGroup.match(group);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        // The pattern admits more digits than an int can hold, such as 99999999999, and then ok is
        // false.
        const int n = match.captured(1).toInt(&ok, 10);
        if (!ok) {
            // Reading it as 0 would merge its values into entry 0.
            qWarning() << "Colour list group with an index out of range skipped:" << group;
            continue;
        }
        // Creates the entry on first sight, so even a group with neither known suffix yields one
        // with default values.
        colourParam &entry = entries[n];
        if (group.contains(QLatin1String("MarkParam"))) {
            settings.beginGroup(group);
            readMarkGroup(settings, n, entry);
            settings.endGroup();
        } else if (group.contains(QLatin1String("FillParam"))) {
            settings.beginGroup(group);
            readFillGroup(settings, entry);
            settings.endGroup();
        }
    }

    // Names are translated after all groups are read, and only when they still equal the built-in
    // text for their index; a renamed entry is shown as stored.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString builtIn = builtInName(it.key());
        if (!builtIn.isEmpty() && it->name == builtIn)
            it->name = QCoreApplication::translate(translationContext, builtIn.toUtf8().constData());
    }
    return entries;
}

// The common path of all edits: the callback sets or removes keys relative to the root of the
// settings, so it must close any group it opens.
bool ColourParamList::write(const std::function<void(QSettings &)> &fill) const
{
    if (markedReadOnly(m_path)) {
        m_lastFailure = FileWriter::Result(m_path, FileWriter::Cause::ReadOnlyFile);
        return false;
    }
    // The whole library is written again, with this change, or not at all.
    const FileWriter::Result written = FileWriter::writeSettings(m_path, fill, true);
    // A success does not clear an earlier failure, so lastFailure() describes the latest call only
    // after that call returned false.
    if (!written)
        m_lastFailure = written;
    return written.ok();
}

bool ColourParamList::saveMarkParam(int n, const MARK_PARAM &p) const
{
    // The parameters are captured by reference, so the callback must run before this call returns.
    // The keys are those readMarkGroup() looks up.
    return write([n, &p](QSettings &settings) {
        settings.beginGroup(markGroup(n));
        settings.setValue("SPEED", p.SPEED);
        settings.setValue("POWER_MIN", p.POWER_MIN);
        settings.setValue("POWER_MAX", p.POWER_MAX);
        settings.setValue("REPEAT", p.REPEAT);
        settings.setValue("DDELAY", p.DDELAY);
        settings.setValue("DPI", p.DPI);
        settings.setValue("POWER", p.LASER_POWER);
        settings.setValue("RED_LIGHT", p.BLUE_LIGHT);
        settings.setValue("FREQ", p.FREQ);
        settings.setValue("PLUSE", p.PLUSE);
        settings.endGroup();
    });
}

bool ColourParamList::saveFillParam(int n, const fillParam &f) const
{
    return write([n, &f](QSettings &settings) {
        settings.beginGroup(fillGroup(n));
        settings.setValue("enableFill", f.enableFill);
        settings.setValue("enableOutline", f.enableOutline);
        settings.setValue("type", f.type);
        settings.setValue("dist", floatText(f.dist));
        settings.setValue("angle", f.angle);
        settings.setValue("indent", f.indent);
        settings.setValue("index", f.index);
        settings.endGroup();
    });
}

bool ColourParamList::saveColor(int n, const QColor &c) const
{
    return write([n, &c](QSettings &settings) {
        // The three channels go under one key as a list, the form readMarkGroup() expects. Alpha
        // is not stored and reads back as 255.
        settings.setValue(markGroup(n) + QStringLiteral("/rgb"),
                          QStringList{QString::number(c.red()), QString::number(c.green()), QString::number(c.blue())});
    });
}

bool ColourParamList::saveColorName(int n, const QString &name) const
{
    // The name is stored as given. read() recognises a built-in name only by its untranslated
    // text, so a translated one saved here would no longer follow the language.
    return write(
        [n, &name](QSettings &settings) { settings.setValue(markGroup(n) + QStringLiteral("/COLOR_NAME"), name); });
}

bool ColourParamList::remove(int n) const
{
    // Both groups go in one write, so no half entry remains. Later entries keep their numbers
    // until reorganizeIndices() closes the gap.
    return write([n](QSettings &settings) {
        settings.remove(markGroup(n));
        settings.remove(fillGroup(n));
    });
}

// Works upwards so that no entry overwrites one still to be moved. With the keys 0, 2 and 5, entry
// 0 stays, 2 moves to 1, and 5 moves to 2, which was emptied one turn earlier.
bool ColourParamList::reorganizeIndices(QMap<int, colourParam> &entries) const
{
    if (entries.isEmpty())
        return true;
    QMap<int, colourParam> renumbered;
    bool ok = true;
    int k = 0;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it, ++k) {
        const int c = it.key();
        const colourParam &entry = it.value();
        renumbered.insert(k, entry);
        if (k == c)
            continue;
        // The map holds the translated name; the file keeps the source text.
        const QString storedName = QSettings(m_path, QSettings::IniFormat)
                                       .value(markGroup(c) + QStringLiteral("/COLOR_NAME"), entry.name)
                                       .toString();
        // The old groups may go only now that the stored name has been fetched from them. The call
        // stands before "&& ok" here and below, so an earlier failure does not skip the later
        // writes.
        ok = remove(c) && ok;
        ok = saveMarkParam(k, entry.mark) && ok;
        ok = saveFillParam(k, entry.fill) && ok;
        ok = saveColor(k, entry.color) && ok;
        ok = saveColorName(k, storedName) && ok;
    }
    // The map takes the new numbers even when a write failed; the false result tells the caller
    // that the file may differ from it.
    entries = renumbered;
    return ok;
}

// Tests the text of each number before any conversion and stops at the first problem. This has to
// precede refusedValues(), whose readers turn some unreadable texts into 0, which could pass for a
// real value.
QString ColourParamList::checkEntries(QSettings &settings)
{
    // Anchored at both ends: a group with any other name is ignored and does not count as a colour
    // entry.
    static const QRegularExpression itemGroup(QStringLiteral("^Item_(\\d+)_(MarkParam|FillParam)$"));
    static const char *const markNumbers[] = {"SPEED", "POWER_MIN", "POWER_MAX", "REPEAT", "DDELAY",
                                              "DPI",   "POWER",     "RED_LIGHT", "FREQ",   "PLUSE"};
    static const char *const fillNumbers[] = {"type", "dist", "angle", "indent", "index"};
    int entries = 0;
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        const QRegularExpressionMatch match = itemGroup.match(group);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int n = match.captured(1).toInt(&ok, 10);
        if (!ok)
            return tr("色号组 %1 的编号无效").arg(group);
        // Counts groups, so a complete entry adds two; only whether the total is zero matters.
        ++entries;
        const bool mark = match.captured(2) == QLatin1String("MarkParam");
        settings.beginGroup(group);
        const auto numbers = mark ? QList<const char *>(std::begin(markNumbers), std::end(markNumbers))
                                  : QList<const char *>(std::begin(fillNumbers), std::end(fillNumbers));
        QString reason;
        for (const char *key : numbers) {
            const QVariant value = settings.value(QLatin1String(key));
            bool number = true;
            const double read = value.isValid() ? value.toString().trimmed().toDouble(&number) : 0.0;
            if (!number || !std::isfinite(read)) {
                reason = tr("色号 %1 的参数 %2 不是数字").arg(n).arg(QLatin1String(key));
                break;
            }
        }
        // A mark group without a colour is accepted; only one that is present has to be valid.
        if (reason.isEmpty() && mark && settings.contains(QStringLiteral("rgb"))) {
            const QStringList rgb = settings.value(QStringLiteral("rgb")).toStringList();
            bool valid = rgb.size() == 3;
            for (const QString &channel : rgb) {
                bool number = false;
                const int value = channel.trimmed().toInt(&number, 10);
                valid = valid && number && value >= 0 && value <= 255;
            }
            if (!valid)
                reason = tr("色号 %1 的颜色值无效").arg(n);
        }
        // Problems are gathered in reason instead of returned at once, so the group is closed on
        // every path and the settings are back at their root.
        settings.endGroup();
        if (!reason.isEmpty())
            return reason;
    }
    if (entries == 0)
        return tr("文件中没有色号");
    return refusedValues(settings);
}

// Collects every refusal instead of stopping at the first, so a user can correct the source in one
// go.
QString ColourParamList::refusedValues(QSettings &settings)
{
    // Read as the library will be read, then held to the entry dialog's
    // rules: a value they refuse would reach a job unchecked.
    static const QRegularExpression itemGroup(QStringLiteral("^Item_(\\d+)_(MarkParam|FillParam)$"));
    QMap<int, colourParam> entries;
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        const QRegularExpressionMatch match = itemGroup.match(group);
        if (!match.hasMatch())
            continue;
        // Needs no check of the conversion, as checkEntries() has already turned away numbers that
        // do not fit an int.
        const int n = match.captured(1).toInt();
        settings.beginGroup(group);
        if (match.captured(2) == QLatin1String("MarkParam"))
            readMarkGroup(settings, n, entries[n]);
        else
            readFillGroup(settings, entries[n]);
        settings.endGroup();
    }
    QStringList lines;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString builtIn = builtInName(it.key());
        QString name = it->name;
        // The message shows the built-in name translated, so it can be matched with the list on
        // screen.
        if (!builtIn.isEmpty() && name == builtIn)
            name = QCoreApplication::translate("MarkColoursAdvanceWidget", builtIn.toUtf8().constData());
        const QString colour = name.isEmpty() ? tr("色号 %1").arg(it.key()) : tr("色号 %1“%2”").arg(it.key()).arg(name);
        // Adds one line for each refusal, so an entry with two bad values appears twice.
        for (const QString &why : ColourEntryRules::refusals(*it))
            lines << tr("%1：%2").arg(colour, why);
    }
    if (lines.isEmpty())
        return {};
    // A screenful at most; the count says how many more.
    constexpr qsizetype shown = 10;
    // With 13 refusals the first ten are shown and an eleventh line gives the total, 13, which is
    // why the size is taken before the list is cut.
    if (lines.size() > shown) {
        const qsizetype all = lines.size();
        lines = lines.first(shown);
        lines << tr("……共%1个超出范围的值").arg(all);
    }
    return tr("以下色号的参数超出允许范围：") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

// The library is written in the last step only, after every check has passed. A missing source or
// folder leaves errorText untouched; the other failures fill it.
ColourParamList::ImportResult ColourParamList::importFrom(const QString &source, QString *errorText) const
{
    const auto tell = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
    };
    if (!QFileInfo::exists(source))
        return ImportResult::InvalidSource;
    // The folder may not exist before the first import. It is made before the source is read, so
    // it can remain after an import that fails later.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return ImportResult::NoFolder;
    QFile readable(source);
    // Opened only to tell a source that cannot be read from one with bad content; the real reading
    // follows below.
    if (!QFileInfo(source).isFile() || !readable.open(QIODevice::ReadOnly)) {
        QByteArray ignored;
        // Called for the wording of its reason; the bytes are thrown away.
        tell(FileImport::readWhole(source, FileImport::settingsLimit, ignored).reason());
        return ImportResult::ReadFailed;
    }
    readable.close();
    // Read whole and checked before anything of the library changes.
    QByteArray content;
    // Hands back the very bytes that were checked. Writing these, instead of copying the source
    // again, keeps a change made to it meanwhile out of the library.
    const FileImport::Result checked = FileImport::readSettings(source, &ColourParamList::checkEntries, &content);
    if (!checked) {
        tell(checked.message());
        return ImportResult::Invalid;
    }
    // The library becomes the checked bytes whole, or stays as it was.
    const FileWriter::Result written = FileWriter::write(m_path, content);
    if (!written) {
        tell(written.message());
        return ImportResult::WriteFailed;
    }
    return ImportResult::Imported;
}

ColourParamList::ExportResult ColourParamList::exportTo(const QString &target, QString *errorText) const
{
    const QFileInfo library(m_path);
    if (!library.exists())
        return ExportResult::NoLibrary;
    const QFileInfo targetInfo(target);
    // Canonical paths resolve links and relative parts, so a link to the library counts as the
    // library itself. They are empty for a missing file, hence the test for existence first.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == library.canonicalFilePath())
        return ExportResult::Exported;
    const FileWriter::Result written = FileWriter::copy(m_path, target);
    if (!written) {
        if (errorText)
            *errorText = written.message();
        return ExportResult::Failed;
    }
    return ExportResult::Exported;
}
