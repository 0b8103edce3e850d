#pragma once

#include "BrenlowGlobal.h"

#include <QMetaType>
#include <QString>

#include <any>

// One outcome of a facade operation. The payload type depends on apiName:
// std::optional<QList<OrderInfo>> for "getOrder", std::optional<OrderInfo>
// for "getOrderDetail", QString for "createOrder", QPixmap for
// "getWechatPayCodeUrl", OrderInfo for "batchDownload", ImageFileInfo for
// "download"; failures carry none.
struct BRENLOW_EXPORT ApiResult
{
    ApiResult();
    ApiResult(const ApiResult &other);
    ApiResult(ApiResult &&other) noexcept;
    ApiResult &operator=(const ApiResult &other);
    ApiResult &operator=(ApiResult &&other) noexcept;
    ~ApiResult();

    bool success = false;
    QString apiName;
    QString message;
    int code = 500;
    std::any data;
};

Q_DECLARE_METATYPE(ApiResult)
