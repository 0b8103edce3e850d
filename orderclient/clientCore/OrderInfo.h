/*
 * Plain value record of one order: text fields as received, a numeric payment and the files
 * attached to it.
 */
#pragma once

#include "BrenlowGlobal.h"
#include "ImageFileInfo.h"

#include <QList>
#include <QString>

// One relief order as the service describes it.
struct BRENLOW_EXPORT OrderInfo
{
    OrderInfo();
    OrderInfo(const OrderInfo &other);
    OrderInfo(OrderInfo &&other) noexcept;
    OrderInfo &operator=(const OrderInfo &other);
    OrderInfo &operator=(OrderInfo &&other) noexcept;
    ~OrderInfo();

    QString id;
    QString code;
    QString startTime;
    QString client;
    QString clientName;
    double payment = 0.0;
    QString status;
    QString statusName;
    QString payWayName;
    QString paymentCode;
    QList<ImageFileInfo> clientUpload;
    // Groups of result files; parseOrderInfo() fills in exactly one group, which may itself be
    // empty.
    QList<QList<ImageFileInfo>> apiResult;
};
