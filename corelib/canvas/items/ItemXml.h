#pragma once

#include <QString>
#include <QXmlStreamAttributes>

// Attribute text of the canvas document. Numbers use the 'g' style with 6
// significant digits; missing or malformed values read as 0.
namespace ItemXml {

inline QString number(double value)
{
    return QStringLiteral("%1").arg(value);
}

inline QString integer(qint64 value)
{
    return QString::number(value);
}

inline double toDouble(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok ? value : 0.0;
}

inline int toInt(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace ItemXml
