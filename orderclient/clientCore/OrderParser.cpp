/*
 * Converts the service's order JSON into value records. The list parser calls the order parser per
 * element, which in turn uses the file parsers for its two file fields. Apart from a list value
 * that is not an array, malformed input is not reported: it shows up as empty fields or empty
 * lists.
 */
#include "OrderParser.h"

#include "BrenlowText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

using namespace BrenlowText;

namespace {
// Accepts both forms of a file list: a real array, or a string such as "[{...}]" that is parsed a
// second time. Null, blank text, invalid JSON and a JSON object all end in an empty array.
QJsonArray findFileArray(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isString() && !value.toString().trimmed().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
        if (doc.isArray())
            return doc.array();
    }
    return {};
}
} // namespace

// Returns nullopt only if the value is no array; an empty array gives an engaged, empty list.
std::optional<QList<OrderInfo>> parseOrderList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<OrderInfo> orders;
    const QJsonArray array = value.toArray();
    orders.reserve(array.size());
    for (const QJsonValue &element : array)
        orders.append(parseOrderInfo(element.toObject()));
    return orders;
}

// A text field that is missing or not a JSON string becomes an empty string, so a numeric id would
// arrive empty. Payment accepts 12.5 and "12.5" alike, and becomes 0 if it cannot be converted.
OrderInfo parseOrderInfo(const QJsonObject &order)
{
    OrderInfo info;
    info.id = order.value(KeyId).toString();
    info.code = order.value(KeyCode).toString();
    info.startTime = order.value(KeyStartTime).toString();
    info.client = order.value(KeyClient).toString();
    info.clientName = order.value(KeyClientName).toString();
    // The service sends the amount as a number or as a numeric string.
    info.payment = order.value(KeyPayment).toVariant().toDouble();
    info.status = order.value(KeyStatus).toString();
    info.statusName = order.value(KeyStatusName).toString();
    info.payWayName = order.value(KeyPayWayName).toString();
    info.paymentCode = order.value(KeyPaymentCode).toString();
    info.clientUpload = parseImageFileList(order.value(KeyClientUpload));
    info.apiResult = parseImageFileGroups(order.value(KeyApiResult));
    return info;
}

// Leaves data empty in each record; an element that is no object still adds a record, with empty
// fields.
QList<ImageFileInfo> parseImageFileList(const QJsonValue &value)
{
    QList<ImageFileInfo> files;
    const QJsonArray array = findFileArray(value);
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        ImageFileInfo file;
        file.fileId = object.value(KeyFileId).toString();
        file.fileName = object.value(KeyFileName).toString();
        file.filePath = object.value(KeyFilePath).toString();
        files.append(file);
    }
    return files;
}

QList<QList<ImageFileInfo>> parseImageFileGroups(const QJsonValue &value)
{
    // The service's result images come as one flat list: one group.
    return {parseImageFileList(value)};
}
