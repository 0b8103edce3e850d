#pragma once

#include "markdata/MarkWordDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include "TestWait.h"

// Long expected outputs (G-code, decoded words of a whole job) live in
// <area>/data/<case>.expected.txt, one line per entry, so a change shows up
// as a readable diff in review. The files are only ever rewritten on
// purpose: run the tests with VELTRANE_TEST_GENERATE=1.
namespace ExpectedFile {

inline bool generating()
{
    return qEnvironmentVariableIntValue("VELTRANE_TEST_GENERATE") == 1;
}

inline QString path(const QString &dataDir, const QString &caseName)
{
    return QDir(dataDir).filePath(caseName + QStringLiteral(".expected.txt"));
}

inline QString write(const QString &fileName, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    if (!file.flush())
        return QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
    return QString();
}

// Every line ends in a newline; only the empty tail after the last one is
// dropped, so an empty line at the end of the output still counts.
inline QStringList read(QFile &file)
{
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// Empty when actual matches the file; otherwise the file, the first
// differing line (counted from 1) and the decoder's diff. With
// VELTRANE_TEST_GENERATE=1 the file is rewritten from actual instead.
inline QString compare(const QString &dataDir, const QString &caseName, const QStringList &actual)
{
    const QString fileName = path(dataDir, caseName);
    if (generating())
        return write(fileName, actual);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 is missing; run with VELTRANE_TEST_GENERATE=1 to write it").arg(fileName);
    const QStringList expected = read(file);
    const QString diff = MarkWordDecoder::diff(expected, actual);
    if (diff.isEmpty())
        return QString();
    qsizetype first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first])
        ++first;
    return QStringLiteral("%1 differs from line %2\n%3").arg(fileName).arg(first + 1).arg(diff);
}

} // namespace ExpectedFile

// Compares lines with <area>/data/<caseName>.expected.txt of the running
// test area.
#define COMPARE_EXPECTED_FILE(actualLines, caseName)                                                                   \
    do {                                                                                                               \
        const QString e_ = ExpectedFile::compare(QStringLiteral(TEST_DATA_DIR), (caseName), (actualLines));            \
        QVERIFY2(e_.isEmpty(), qPrintable(QLatin1Char('\n') + e_));                                                    \
    } while (false)
