#pragma once

#include "canvas/document/ProjectPackage.h"

#include <QByteArray>
#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace ProjectTest {

using Entry = QPair<QString, QByteArray>;

// The entries of a package, in file order; empty when it cannot be read.
inline QList<Entry> packageEntries(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 length = 0;
        in >> length;
        QByteArray name(qMax(length, 0), '\0');
        in.readRawData(name.data(), name.size());
        in >> length;
        QByteArray data(qMax(length, 0), '\0');
        in.readRawData(data.data(), data.size());
        entries.append({QString::fromUtf8(name), data});
    }
    return entries;
}

// The canvas document of a package: its last entry.
inline QString documentOf(const QString &path)
{
    const QList<Entry> entries = packageEntries(path);
    return entries.isEmpty() ? QString() : QString::fromUtf8(entries.constLast().second);
}

// A package in the folder whose only entry is the given document.
inline QString packDocument(const QString &folder, const QString &name, const QByteArray &document)
{
    const QString prj = QDir(folder).filePath(ProjectPackage::documentName(name));
    const QString package = QDir(folder).filePath(name);
    QFile file(prj);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document) != document.size())
        return {};
    file.close();
    return ProjectPackage::packFiles({prj}, package) ? package : QString();
}

// The packages of one test class, in a folder removed with it.
struct Sandbox
{
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    QString packDocument(const QString &name, const QByteArray &document) const
    {
        return ProjectTest::packDocument(dir.path(), name, document);
    }
};

// Lines that differ at most in the last of the six digits a number is
// written with: sizes recomputed from stored outlines may round the other way.
inline bool sameLine(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]\\d+)?"));
    QString maskA = a;
    QString maskB = b;
    maskA.replace(number, QStringLiteral("#"));
    maskB.replace(number, QStringLiteral("#"));
    if (maskA != maskB)
        return false;
    auto ia = number.globalMatch(a);
    auto ib = number.globalMatch(b);
    while (ia.hasNext() && ib.hasNext()) {
        const double x = ia.next().captured().toDouble();
        const double y = ib.next().captured().toDouble();
        if (std::abs(x - y) > 2e-5 * std::max(std::abs(x), std::abs(y)))
            return false;
    }
    return true;
}

// Empty when equal; otherwise the first differing lines with their numbers.
inline QString lineDiff(const QString &expected, const QString &actual)
{
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < qMax(a.size(), b.size()) && out.size() < 12; ++i) {
        const QString left = a.value(i, QStringLiteral("<none>"));
        const QString right = b.value(i, QStringLiteral("<none>"));
        if (!sameLine(left, right))
            out << QStringLiteral("line %1\n  expected: %2\n  actual:   %3").arg(i + 1).arg(left.trimmed(), right.trimmed());
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace ProjectTest

#define PROJECT_COMPARE_TEXT(actual, expected)                                           \
    do {                                                                                 \
        const QString d_ = ProjectTest::lineDiff((expected), (actual));                  \
        QVERIFY2(d_.isEmpty(), qPrintable(QLatin1Char('\n') + d_));                      \
    } while (false)
