#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <algorithm>
#include <cmath>

// Attribute text of the canvas document. Numbers use the 'g' style with 6
// significant digits; missing or malformed values read as 0.
//
// A document comes from anywhere, so what it holds is checked here: a
// non-finite number reads as the attribute's default, a coordinate beyond
// coordinateLimit or a count larger than the element holds makes the item
// unusable. Both are logged and, while a project reader has installed a
// ReadRecord on this thread, reported to it.
namespace ItemXml {

// Scene units a coordinate may reach. The fill engine scales coordinates by
// about 5000 to integers and the clipping library throws beyond about 4.6e18,
// so anything past 9e14 cannot be filled; 1e9 leaves room for transforms,
// array offsets and outlines on top while staying far above any work area.
inline constexpr double coordinateLimit = 1e9;
// An item's extent after its transform and array copies may pass a single
// coordinate's limit; ten times it still keeps the fill well inside the
// clipping library's range.
inline constexpr double extentLimit = 10 * coordinateLimit;

// Whether a rectangle lies within extentLimit; written so that NaN fails.
inline bool withinExtent(const QRectF &r)
{
    return std::abs(r.left()) <= extentLimit && std::abs(r.right()) <= extentLimit
           && std::abs(r.top()) <= extentLimit && std::abs(r.bottom()) <= extentLimit;
}

// Whether every point lies within extentLimit; NaN fails.
inline bool withinExtent(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::abs(p.x()) <= extentLimit && std::abs(p.y()) <= extentLimit;
    });
}

// What the attributes of the item being read were found to hold.
struct ReadRecord
{
    QString refusal;     // the first reason the item cannot be used
    QStringList repairs; // values that were replaced by their defaults
};

inline ReadRecord *&readRecord()
{
    static thread_local ReadRecord *record = nullptr;
    return record;
}

inline void refuse(const QString &reason)
{
    qWarning().noquote() << "Project item refused:" << reason;
    if (ReadRecord *record = readRecord(); record && record->refusal.isEmpty())
        record->refusal = reason;
}

inline QString number(double value)
{
    return QStringLiteral("%1").arg(value);
}

// Which text a number is written as: 6 significant digits, or the fewest
// digits that read back as exactly the same double.
enum class NumberForm { SixDigits, Shortest };

inline QString number(double value, NumberForm form)
{
    return form == NumberForm::Shortest ? QString::number(value, 'g', QLocale::FloatingPointShortest) : number(value);
}

inline QString integer(qint64 value)
{
    return QString::number(value);
}

// The number in text, or fallback when it is malformed or not finite ("nan"
// and "inf" parse, but would reach the outlines, the fill and the mark data
// as they are).
inline double parseDouble(QStringView text, const QString &name, double fallback)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return fallback;
    if (!std::isfinite(value)) {
        const QString repair = QCoreApplication::translate("ItemXml", "%1=\"%2\" 不是有限数值，改用 %3")
                                   .arg(name, text.toString(), number(fallback));
        qWarning().noquote() << "Project value repaired:" << repair;
        if (ReadRecord *record = readRecord())
            record->repairs << repair;
        return fallback;
    }
    return value;
}

// A position, size or offset in scene units; 0 and a refusal beyond the limit.
inline double parseCoordinate(QStringView text, const QString &name)
{
    const double value = parseDouble(text, name, 0.0);
    if (std::abs(value) <= coordinateLimit)
        return value;
    refuse(QCoreApplication::translate("ItemXml", "%1=\"%2\" 超出坐标范围（最大 %3 个单位）")
               .arg(name, text.toString(), number(coordinateLimit)));
    return 0.0;
}

inline double toDouble(const QXmlStreamAttributes &attributes, const QString &name, double fallback = 0.0)
{
    return parseDouble(attributes.value(name), name, fallback);
}

inline double toCoordinate(const QXmlStreamAttributes &attributes, const QString &name)
{
    return parseCoordinate(attributes.value(name), name);
}

inline int toInt(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok, 10);
    return ok ? value : 0;
}

// The points stored as "x0", "y0", "x1", "y1", ... on one element, count of
// them as the file claims. Read in one pass over the attributes: looking each
// name up would cost count times the attribute count. With mustHold, a claim
// of more points than the element holds refuses the item and gives no
// points; otherwise, and for single coordinates missing, 0 stands in.
inline QList<QPointF> indexedPoints(const QXmlStreamAttributes &attributes, qint64 count, const QString &element,
                                    bool mustHold = true)
{
    if (count <= 0)
        return {};
    if (mustHold && count > attributes.size() / 2) {
        refuse(QCoreApplication::translate("ItemXml", "“%1”声明了 %2 个点，但最多只含 %3 个")
                   .arg(element)
                   .arg(count)
                   .arg(attributes.size() / 2));
        return {};
    }
    QList<QPointF> points(count);
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringView name = attribute.name();
        if (name.size() < 2 || (name.front() != QLatin1Char('x') && name.front() != QLatin1Char('y')))
            continue;
        bool ok = false;
        const qint64 index = name.mid(1).toLongLong(&ok, 10);
        // Only the canonical spelling counts: "x01" or "x+1" is not point 1.
        if (!ok || index < 0 || index >= count || name.mid(1) != QString::number(index))
            continue;
        const double value = parseCoordinate(attribute.value(), name.toString());
        if (name.front() == QLatin1Char('x'))
            points[index].setX(value);
        else
            points[index].setY(value);
    }
    return points;
}

} // namespace ItemXml
