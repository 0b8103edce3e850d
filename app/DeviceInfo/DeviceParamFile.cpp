/*
 * Turns the device-parameter map into JSON text and checks such text on the way back. write stores
 * numbers as strings because read accepts string members only. read returns a list of name and
 * value pairs and changes no map itself, so applying them is left to the caller.
 */
#include "DeviceParamFile.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

QByteArray DeviceParamFile::write(const QVariantMap &params)
{
    QJsonObject object;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        const QVariant &value = it.value();
        qDebug() << "it.key键:" << it.key() << ", " << "it.value值：" << value;
        switch (value.typeId()) {
        case QMetaType::Double:
            qDebug() << "键:" << it.key() << "类型名:" << value.typeName();
            // 17 digits restore the same double: 0.1 is written as "0.10000000000000001".
            object.insert(it.key(), QString::number(value.toDouble(), 'g', 17));
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            qDebug() << "键:" << it.key() << "类型名:" << value.typeName();
            object.insert(it.key(), value.toString());
            break;
        default:
            // Strings stay strings, but a bool becomes a JSON true or false, which read lists as
            // skipped.
            object.insert(it.key(), QJsonValue::fromVariant(value));
            break;
        }
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool DeviceParamFile::isSettingName(const QString &name)
{
    if (name.size() < 2 || name.at(0) != QLatin1Char('$'))
        return false;
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Compared by hand because QChar::isLetterOrNumber would also accept letters outside
        // ASCII, such as "é".
        const bool asciiLetterOrDigit = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!asciiLetterOrDigit)
            return false;
    }
    return true;
}

// An empty value passes.
bool DeviceParamFile::isSettingValue(const QString &value)
{
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('='))
            return false;
    }
    return true;
}

DeviceParamFile::Import DeviceParamFile::read(const QByteArray &content)
{
    Import result;
    const QJsonDocument document = QJsonDocument::fromJson(content);
    // Unreadable text, an array and an empty object all end here, with status NotAnObject and
    // members 0.
    if (!document.isObject() || document.object().isEmpty()) {
        qDebug() << "Failed to parse JSON document";
        return result;
    }
    const QJsonObject object = document.object();
    result.members = int(object.size());
    // Counts members before they are checked: 79 are refused, while 80 go on even if some are
    // skipped below.
    if (object.size() < minimumMembers) {
        result.status = Import::Status::TooFewMembers;
        return result;
    }
    result.status = Import::Status::Ok;
    // QJsonObject keeps its keys sorted.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString name = it.key();
        // The type is tested before the value, since toString on a non-string gives empty text,
        // which isSettingValue would accept.
        if (!isSettingName(name)) {
            result.skipped << name + QStringLiteral(": not a parameter name");
        } else if (!it.value().isString()) {
            result.skipped << name + QStringLiteral(": not a text value");
        } else if (!isSettingValue(it.value().toString())) {
            result.skipped << name + QStringLiteral(": value would not stay one setting");
        } else {
            result.settings.append({name, it.value().toString()});
        }
    }
    return result;
}
