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

inline const QByteArray documentHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n";

inline const QByteArray rectElement =
    "<rect SPEED=\"1000\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><property m_indexlayer=\"2\"/>"
    "<param width=\"100\" height=\"100\" svgPath=\"\"><data1 len=\"1\"><data0 len=\"4\" x0=\"0\" y0=\"0\" "
    "x1=\"100\" y1=\"0\" x2=\"100\" y2=\"100\" x3=\"0\" y3=\"100\"/></data1></param></rect>";

// A canvas document holding the given elements.
inline QByteArray canvasDocument(const QByteArray &body)
{
    return documentHead + "<canvas width=\"50000\" height=\"50000\" planeType=\"0\" plate=\"1\" plateDiam=\"10\">"
           + body + "</canvas>";
}

// rectElement with text replaced, e.g. to set one attribute to a hostile value.
inline QByteArray rectWith(const QByteArray &from, const QByteArray &to)
{
    QByteArray element = rectElement;
    return element.replace(from, to);
}

// elements inside depth nested groups.
inline QByteArray nestedGroups(int depth, const QByteArray &elements)
{
    return QByteArray("<group keep=\"1\">").repeated(depth) + elements + QByteArray("</group>").repeated(depth);
}

// Documents a reader must refuse, each with a part of the reason it gives.
struct HostileDocument
{
    const char *name;
    QByteArray document;
    QString reason;
};

inline QList<HostileDocument> hostileDocuments()
{
    const QByteArray array = "<array m_array_cols=\"%1\" m_array_rows=\"%2\" m_array_col_margin=\"200\" "
                             "m_array_row_margin=\"200\" m_array_mode=\"0\"><array_offset/></array>";
    const auto withArray = [&array](int columns, int rows) {
        return rectWith("</param></rect>", "</param>" + QString::fromLatin1(array).arg(columns).arg(rows).toLatin1()
                                                + "</rect>");
    };
    return {
        {"position beyond range", canvasDocument(rectWith("SPEED=", "x=\"1e12\" SPEED=")),
         QStringLiteral("x=\"1e12\"")},
        {"point beyond range", canvasDocument(rectWith("x1=\"100\"", "x1=\"5e15\"")), QStringLiteral("x1=\"5e15\"")},
        {"size beyond range", canvasDocument(rectWith("width=\"100\"", "width=\"-3e10\"")),
         QStringLiteral("width=\"-3e10\"")},
        {"outline scaled beyond range", canvasDocument(rectWith("m_m11=\"1\"", "m_m11=\"1e12\"")),
         QStringLiteral("其变换使轮廓超出 1e+10 个单位的范围")},
        {"array cells overflow an int", canvasDocument(withArray(65536, 65536)), QStringLiteral("65536 x 65536")},
        {"array too large", canvasDocument(withArray(20000, 20000)), QStringLiteral("20000 x 20000")},
        {"point count lies", canvasDocument(rectWith("data0 len=\"4\"", "data0 len=\"2000000000\"")),
         QStringLiteral("声明了 2000000000 个点")},
        // Without m_m33 the transform divides by zero; the array copies of
        // the outline then hold points that are not numbers.
        {"array of a transform without m33", canvasDocument(withArray(2, 2).replace("m_m33=\"1\"", "")),
         QStringLiteral("其轮廓超出画布 1e+10 个单位的范围")},
        {"groups too deep", canvasDocument(nestedGroups(65, rectElement)), QStringLiteral("组的嵌套超过 64 层")},
        {"groups far too deep", canvasDocument(nestedGroups(200000, rectElement)),
         QStringLiteral("组的嵌套超过 64 层")},
        {"deep after a good item", canvasDocument(rectElement + nestedGroups(100, rectElement)),
         QStringLiteral("组的嵌套超过 64 层")},
    };
}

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

// Writes a package of the entries, in order, as the program writes one.
inline bool writePackage(const QString &path, const QList<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << qint32(entries.size());
    for (const Entry &entry : entries) {
        const QByteArray name = entry.first.toUtf8();
        out << qint32(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        out << qint32(entry.second.size());
        out.writeRawData(entry.second.constData(), int(entry.second.size()));
    }
    return out.status() == QDataStream::Ok;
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
