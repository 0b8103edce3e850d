/*
 * Reads files into memory and judges their content before a caller may use it. A settings import
 * runs through readSettings, which chains the size-limited read, the INI check and a callback that
 * interprets the values, and stops at the first refusal. The JSON check works on bytes the caller
 * already holds. Results carry the path and a reason, and an empty reason means success.
 */
#include "FileImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>

FileImport::Result::Result(const QString &path, const QString &reason)
    : m_path(path)
    , m_reason(reason)
{
}

QString FileImport::Result::message() const
{
    if (ok())
        return {};
    return tr("无法导入文件 %1：%2").arg(QDir::toNativeSeparators(m_path), m_reason);
}

FileImport::Result FileImport::readWhole(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return {path, tr("文件不存在")};
    if (!info.isFile())
        return {path, tr("不是文件")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path, tr("文件无法读取（%1）").arg(file.errorString())};
    // The size is checked before anything is read, so a huge file is never
    // taken into memory.
    if (file.size() > limit)
        return {path, tr("文件过大（超过 %1 MB）").arg(limit >> 20)};
    // Asking for one byte beyond the limit shows whether the file grew after the size check: with
    // a limit of 100, getting 101 bytes means refusal, not a silently cut-off text.
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return {path, tr("文件无法读取（%1）").arg(file.errorString())};
    }
    if (bytes.size() > limit) {
        bytes.clear();
        return {path, tr("文件过大（超过 %1 MB）").arg(limit >> 20)};
    }
    if (bytes.isEmpty())
        return {path, tr("文件为空")};
    return {path, QString()};
}

FileImport::Result FileImport::checkIni(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {path, tr("文件为空")};
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return {path, tr("不是设置文件（内容不是文本）")};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The settings store ends every file it writes with a line break.
    if (!text.endsWith(QLatin1Char('\n')))
        return {path, tr("文件不完整（最后一行被截断）")};
    const QStringList lines = text.split(QLatin1Char('\n'));
    QSet<QString> sections;
    QSet<QString> keys;
    // Keys ahead of the first header count as part of General. The name is not entered in
    // sections, so one explicit [General] header may still follow, and its keys must differ from
    // those earlier ones.
    QString section = QStringLiteral("General");
    QString joined;
    int joinedFrom = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A backslash at the end carries the line on.
        if (line.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
            if (joined.isEmpty())
                joinedFrom = i;
            joined += line.chopped(1);
            continue;
        }
        const int number = (joined.isEmpty() ? i : joinedFrom) + 1;
        line = joined + line;
        joined.clear();
        // This runs before comments are skipped, so a control character inside a comment refuses
        // the file too.
        for (const QChar c : std::as_const(line)) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return {path, tr("第 %1 行不是设置文件的内容").arg(number)};
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 3)
                return {path, tr("第 %1 行不是设置文件的内容").arg(number)};
            section = trimmed.mid(1, trimmed.size() - 2);
            if (sections.contains(section))
                return {path, tr("第 %1 行：节 [%2] 重复出现").arg(number).arg(section)};
            sections.insert(section);
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        const QString key = trimmed.left(equals).trimmed();
        // Without an equals sign the index is -1 and left() returns the whole line, so the index
        // has to be tested as well as the key.
        if (equals <= 0 || key.isEmpty())
            return {path, tr("第 %1 行不是设置文件的内容").arg(number)};
        // The section is part of the name, so the same key may occur in two sections but not twice
        // in one.
        const QString full = section + QLatin1Char('/') + key;
        if (keys.contains(full))
            return {path, tr("第 %1 行：键 %2 重复出现").arg(number).arg(key)};
        keys.insert(full);
    }
    if (keys.isEmpty())
        return {path, tr("文件中没有任何设置")};
    return {path, QString()};
}

namespace {

// The first member name repeated within one object, empty when none is. The
// text is known to parse, so only strings and nesting need following.
QString fileImportRepeatedMember(const QByteArray &text)
{
    // One open object or array. expectKey is true while the next string in an object is a member
    // name, and each level has its own key set, so nested objects may reuse outer names.
    struct Level
    {
        bool object;
        bool expectKey;
        QSet<QByteArray> keys;
    };
    QList<Level> levels;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '{') {
            levels.append({true, true, {}});
        } else if (c == '[') {
            levels.append({false, false, {}});
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            if (!levels.isEmpty() && levels.last().object)
                levels.last().expectKey = true;
        } else if (c == '"') {
            const qsizetype start = ++i;
            // An escape is stepped over as two bytes, so an escaped quote does not end the string.
            // The loop stops on the closing quote, and brackets or commas inside strings never
            // reach the tests above.
            while (i < text.size() && text.at(i) != '"')
                i += text.at(i) == '\\' ? 2 : 1;
            if (!levels.isEmpty() && levels.last().object && levels.last().expectKey) {
                const QByteArray key = text.mid(start, i - start);
                if (levels.last().keys.contains(key))
                    return QString::fromUtf8(key);
                levels.last().keys.insert(key);
                // The next string is a value until a comma sets the flag again. In {"a":"a","a":2}
                // the second "a" is passed over as a value, and the third is found in the set and
                // returned.
                levels.last().expectKey = false;
            }
        }
    }
    return {};
}

} // namespace

FileImport::Result FileImport::checkJson(const QString &path, const QByteArray &bytes, QJsonDocument *doc)
{
    if (bytes.isEmpty())
        return {path, tr("文件为空")};
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {path, tr("文件格式错误（第 %1 个字节处：%2）").arg(error.offset).arg(error.errorString())};
    // The scan relies on well-formed text, so it must come after the parse has succeeded.
    const QString repeated = fileImportRepeatedMember(bytes);
    if (!repeated.isEmpty())
        return {path, tr("成员 %1 重复出现").arg(repeated)};
    if (doc)
        *doc = parsed;
    return {path, QString()};
}

FileImport::Result FileImport::readSettings(const QString &path, const std::function<QString(QSettings &)> &take,
                                            QByteArray *bytes)
{
    QByteArray content;
    Result result = readWhole(path, settingsLimit, content);
    if (!result)
        return result;
    result = checkIni(path, content);
    if (!result)
        return result;
    // Read from a private copy of exactly the bytes that were checked: the
    // file may change meanwhile, and QSettings keeps what it read of a path
    // for the whole process.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {path, tr("无法创建临时文件夹")};
    const QString copy = scratch.filePath(QStringLiteral("import.ini"));
    QFile file(copy);
    // The flush brings buffered write errors out here, before the settings store could read a
    // shortened copy.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return {path, tr("无法创建临时文件夹")};
    file.close();
    QString reason;
    {
        // The block ends the store's life before the scratch folder is removed, and the store is
        // valid only during the call to take, which must not keep a reference to it.
        QSettings settings(copy, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return {path, tr("不是设置文件")};
        reason = take(settings);
    }
    if (!reason.isEmpty())
        return {path, reason};
    // The caller's buffer is filled only after take has accepted the content, so a refusal leaves
    // it untouched.
    if (bytes)
        *bytes = content;
    return {path, QString()};
}
