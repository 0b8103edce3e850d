/*
 * Builds a handler for each API name, keeps them in a map and finds the one for a reply's name.
 * The first call of instance makes the table and its handlers around the given client; later calls
 * return that same table until it is destroyed.
 */
#include "ApiHandlerFactory.h"

#include "BrenlowText.h"

#include "handlers/TokenHandler.h"
#include "handlers/RsaKeyHandler.h"
#include "handlers/LoginHandler.h"
#include "handlers/RegisterHandler.h"
#include "handlers/OrderListHandler.h"
#include "handlers/OrderDetailHandler.h"
#include "handlers/CreateOrderHandler.h"
#include "handlers/WechatPayCodeHandler.h"
#include "handlers/DownloadFileHandler.h"
#include "handlers/LogoutHandler.h"

using namespace BrenlowText;

ApiHandlerFactory *ApiHandlerFactory::s_instance = nullptr;

ApiHandlerFactory::ApiHandlerFactory(Brenlow *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    registerHandler(new TokenHandler(client, this));
    registerHandler(new RsaKeyHandler(client, this));
    registerHandler(new LoginHandler(client, this));
    registerHandler(new RegisterHandler(client, this));
    registerHandler(new OrderListHandler(client, this));
    registerHandler(new OrderDetailHandler(client, this));
    registerHandler(new CreateOrderHandler(client, this));
    registerHandler(new WechatPayCodeHandler(client, this));
    registerHandler(new DownloadFileHandler(client, this));
    registerHandler(new LogoutHandler(client, this));
}

ApiHandlerFactory::~ApiHandlerFactory()
{
    // Deleting a child takes it out of its parent's list, so the QObject destructor does not
    // delete the handlers again.
    qDeleteAll(m_handlers);
    m_handlers.clear();
    // A table made directly through the constructor must not clear the pointer to the shared one.
    if (s_instance == this)
        s_instance = nullptr;
}

ApiHandlerFactory *ApiHandlerFactory::instance(Brenlow *client, QObject *parent)
{
    // The arguments count just for the call that creates the table.
    if (!s_instance)
        s_instance = new ApiHandlerFactory(client, parent);
    return s_instance;
}

bool ApiHandlerFactory::hasInstance()
{
    return s_instance != nullptr;
}

void ApiHandlerFactory::registerHandler(ApiResponseHandler *handler)
{
    // The first handler of a name wins; a refused one is not deleted here and stays with its own
    // parent.
    if (handler && !m_handlers.contains(handler->apiName()))
        m_handlers.insert(handler->apiName(), handler);
}

// "getOrder/17" gives the detail handler and plain "getOrder" the list handler; an unknown name
// gives null.
ApiResponseHandler *ApiHandlerFactory::getHandler(const QString &apiName) const
{
    // An order-detail reply is known by its path, "getOrder/<id>".
    if (apiName.startsWith(ApiOrderList + QLatin1Char('/'), Qt::CaseSensitive))
        return m_handlers.value(ApiOrderDetail, nullptr);
    return m_handlers.value(apiName, nullptr);
}
