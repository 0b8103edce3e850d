#pragma once

#include "CommonPropertyBar/LayerFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariantMap>

// The layer folder of the test run, emptied before each test, and small
// helpers to put layer files into it and read them back as text.
namespace LayerFixture {

inline QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

inline void resetFolders()
{
    QDir root(dataRoot());
    for (const QString &entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(root.filePath(entry)).removeRecursively();
    for (const QString &entry : root.entryList(QDir::Files))
        root.remove(entry);
    QDir().mkpath(LayerFiles::folder());
}

inline QString layerPath(const QString &fileName)
{
    return LayerFiles::folder() + QLatin1Char('/') + fileName;
}

// Writes the given keys (group "Parameter") into a file of the folder.
inline void writeKeys(const QString &fileName, const QVariantMap &keys)
{
    QSettings file(layerPath(fileName), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Parameter"));
    for (auto it = keys.begin(); it != keys.end(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    file.sync();
}

// A layer file holding every value the window shows: the keys given, and
// the marking panel's start values for the others.
inline QVariantMap wholeLayer(QVariantMap keys)
{
    const QVariantMap start{{"NumberMachining", 1}, {"CodingSpeed", 1000}, {"PowerSpeed", 60},
                            {"Frequence", 30},      {"PulseWidth", 200}};
    for (auto it = start.cbegin(); it != start.cend(); ++it) {
        if (!keys.contains(it.key()))
            keys.insert(it.key(), it.value());
    }
    return keys;
}

inline QVariant key(const QString &fileName, const QString &name)
{
    return QSettings(layerPath(fileName), QSettings::IniFormat).value(QStringLiteral("Parameter/") + name);
}

inline QStringList textLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing %1>").arg(path)};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Every file under the data root except the layer folder's, to show that
// nothing was written outside it.
inline QStringList filesOutsideLayerFolder()
{
    QStringList found;
    const QString folder = LayerFiles::folder() + QLatin1Char('/');
    QDir root(dataRoot());
    const QStringList all = root.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : all) {
        // The seed copy of the default marking parameters, written by the
        // layer window's hidden advanced dialog whenever a window is built.
        if (name == QLatin1String("AdvParam.ini"))
            continue;
        found << name;
    }
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (root.filePath(dir) + QLatin1Char('/') == folder)
            continue;
        if (dir.startsWith(QStringLiteral("LayerConfig_Backup_")))
            continue;
        // The history of the layer window's own material library panel.
        if (dir == QLatin1String("MarkConfig"))
            continue;
        found << dir + QLatin1Char('/');
    }
    return found;
}

} // namespace LayerFixture

namespace LayerFixture {

// Empty when lines match data/<caseName>.ini beside the tests; otherwise the
// first differing line of each side. VELTRANE_TEST_GENERATE=1 rewrites the
// file from lines instead, an explicit act.
inline QString compareGolden(const QString &caseName, const QStringList &lines)
{
    const QString path = QStringLiteral(TEST_DATA_DIR "/") + caseName + QStringLiteral(".ini");
    if (qEnvironmentVariableIntValue("VELTRANE_TEST_GENERATE") == 1) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + path;
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return QString();
    }
    const QStringList expected = textLines(path);
    for (qsizetype i = 0; i < qMax(expected.size(), lines.size()); ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("<end>");
        const QString got = i < lines.size() ? lines[i] : QStringLiteral("<end>");
        if (want != got)
            return QStringLiteral("%1 line %2: expected \"%3\", got \"%4\"").arg(path).arg(i + 1).arg(want, got);
    }
    return QString();
}

} // namespace LayerFixture
