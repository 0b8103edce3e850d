// A reply body of the relief-order service: the envelope, then the data of a
// successful one through the handler of every operation, and the records the
// program makes of orders, as the client and its facade do.
#include "clientCore/ApiHandlerFactory.h"
#include "clientCore/ApiResponseHandler.h"
#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"
#include "clientCore/OrderParser.h"
#include "clientCore/RSAUtil.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

namespace {
Brenlow &client()
{
    static Brenlow *instance = [] {
        auto *created = new Brenlow;
        QObject::connect(created, &Brenlow::orderListGot, [](const QJsonArray &orders) { parseOrderList(orders); });
        QObject::connect(created, &Brenlow::orderDetailGot,
                         [](const QJsonObject &order) { parseOrderInfo(order); });
        // The key the service hands out encrypts the login fields next.
        QObject::connect(created, &Brenlow::rsaPubKeyGot, [](const RsaPublicKey &key) {
            RSAUtil::encryptByPublicKey("operator", key.modulus.toLatin1(), key.publicExponent.toLatin1());
        });
        return created;
    }();
    return *instance;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    using namespace BrenlowText;
    static const QStringList operations{ApiToken,       ApiRsaKey,     ApiLogin,
                                        ApiRegister,    ApiOrderList,  ApiOrderList + QStringLiteral("/A100"),
                                        ApiCreateOrder, ApiPayCode,    ApiDownload,
                                        ApiLogout};
    Brenlow &brenlow = client();
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    QString message;
    QJsonValue value;
    int code = -1;
    const bool success = Brenlow::parseEnvelope(body, message, value, code);
    FUZZ_CHECK(success || !message.isEmpty());
    if (!success)
        return 0;
    for (const QString &operation : operations) {
        ApiResponseHandler *handler = ApiHandlerFactory::instance(&brenlow, nullptr)->getHandler(operation);
        FUZZ_CHECK(handler);
        handler->handle(value);
    }
    parseOrderList(value);
    parseOrderInfo(value.toObject());
    brenlow.logout();
    return 0;
}
