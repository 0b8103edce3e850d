#pragma once

#include "OrderInfo.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>

// The service's order JSON as records. Lists of files may come as arrays or
// as a string holding the JSON text of an array.
std::optional<QList<OrderInfo>> parseOrderList(const QJsonValue &value);
OrderInfo parseOrderInfo(const QJsonObject &order);
QList<ImageFileInfo> parseImageFileList(const QJsonValue &value);
QList<QList<ImageFileInfo>> parseImageFileGroups(const QJsonValue &value);
