/*
 * Defines the shared texts in two forms. Names, keys and patterns are constants, built once at
 * start-up and the same in every language; messages are functions that look up their translation
 * on each call. Including the header matters for more than the types: a const object at namespace
 * scope is private to its file unless an extern declaration comes first, so a constant missing
 * from the header could not be linked from elsewhere.
 */
#include "BrenlowText.h"

#include <QCoreApplication>

namespace BrenlowText {
namespace {
// Exists only to supply tr() to the free functions below. The macro's argument is the translation
// context, so translation files must hold these messages under "BrenlowText"; under another name
// the lookups would miss and the Chinese source text would be shown.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BrenlowText)
};
} // namespace

const QString ApiToken = QStringLiteral("token");
const QString ApiRsaKey = QStringLiteral("getRSAKey");
const QString ApiLogin = QStringLiteral("login");
const QString ApiRegister = QStringLiteral("register");
const QString ApiOrderList = QStringLiteral("getOrder");
const QString ApiOrderDetail = QStringLiteral("getOrderDetail");
const QString ApiCreateOrder = QStringLiteral("createOrder");
const QString ApiPayCode = QStringLiteral("getWechatPayCodeUrl");
const QString ApiDownload = QStringLiteral("download");
const QString ApiBatchDownload = QStringLiteral("batchDownload");
const QString ApiLogout = QStringLiteral("logout");
// A fixed name in spite of its Chinese text: it does not pass through tr(), so it stays the same
// whatever language is installed.
const QString ApiRsaEncrypt = QStringLiteral("RSA加密");
// JSON keys are matched exactly, including case. A misspelt one still compiles, and a QJsonObject
// lookup with it merely yields an undefined value.
const QString KeySuccess = QStringLiteral("success");
const QString KeyMessage = QStringLiteral("message");
const QString KeyData = QStringLiteral("data");
const QString KeyCode = QStringLiteral("code");
const QString KeyDataList = QStringLiteral("dataList");
const QString KeyId = QStringLiteral("id");
const QString KeyStartTime = QStringLiteral("startTime");
const QString KeyClient = QStringLiteral("client");
const QString KeyClientName = QStringLiteral("clientName");
const QString KeyPayment = QStringLiteral("payment");
const QString KeyStatus = QStringLiteral("status");
const QString KeyStatusName = QStringLiteral("statusName");
const QString KeyPayWayName = QStringLiteral("payWayName");
const QString KeyPaymentCode = QStringLiteral("paymentCode");
const QString KeyClientUpload = QStringLiteral("clientUpload");
const QString KeyApiResult = QStringLiteral("apiResult");
const QString KeyFileId = QStringLiteral("fileId");
const QString KeyFileName = QStringLiteral("fileName");
const QString KeyFilePath = QStringLiteral("filePath");
const QString KeyModulus = QStringLiteral("modulus");
const QString KeyPublicExponent = QStringLiteral("publicExponent");
// Same text as ApiToken, but this names a field and the other an operation, so a change to one
// need not touch the other.
const QString KeyToken = QStringLiteral("token");
const QString KeyAppKey = QStringLiteral("appKey");
const QString KeyAppSecret = QStringLiteral("appSecret");
const QString KeyAccount = QStringLiteral("account");
const QString KeyPassword = QStringLiteral("password");
const QString KeyNickName = QStringLiteral("nickName");
const QString KeyPhone = QStringLiteral("phone");
const QString KeyPageNo = QStringLiteral("pageNo");
const QString KeyPageSize = QStringLiteral("pageSize");
const QString KeyEndTime = QStringLiteral("endTime");
const QString KeyOrderId = QStringLiteral("orderId");
const QString PartFiles = QStringLiteral("files");
// A function rather than a constant because constants are built before main() can install a
// translator. The literal is also the lookup key: rewording it loses its translation until the
// translation files follow.
QString MsgLoginOk()
{
    return Texts::tr("登录成功");
}
QString MsgRegisterOk()
{
    return Texts::tr("注册成功");
}
QString MsgTokenEmpty()
{
    return Texts::tr("Token为空");
}
QString MsgRsaParamMissing()
{
    return Texts::tr("RSA公钥参数缺失");
}
QString MsgNoRecord()
{
    return Texts::tr("查无记录");
}
QString MsgCreateNoId()
{
    return Texts::tr("订单创建失败，未返回订单ID");
}
QString MsgPayCodeInvalid()
{
    return Texts::tr("支付二维码链接无效");
}
QString MsgTokenInvalid()
{
    return Texts::tr("token验证失败");
}
QString MsgRsaNotReady()
{
    return Texts::tr("RSA公钥未初始化");
}
QString MsgRsaVerifyFailed()
{
    return Texts::tr("RSA公钥验证失败");
}
QString MsgParamMissing()
{
    return Texts::tr("参数缺失");
}
QString MsgOrderIdMissing()
{
    return Texts::tr("订单ID缺失");
}
QString MsgPageInvalid()
{
    return Texts::tr("分页参数不合法");
}
QString MsgTimeFormat()
{
    return Texts::tr("时间格式错误");
}
QString MsgPaymentInvalid()
{
    return Texts::tr("支付金额格式非法");
}
QString MsgNoImage()
{
    return Texts::tr("未上传图片");
}
QString MsgFileEmpty()
{
    return Texts::tr("文件数据为空");
}
QString MsgNoHandler()
{
    return Texts::tr("未找到接口处理器");
}
QString MsgNoEndpoint()
{
    return Texts::tr("服务地址未配置");
}
QString MsgNoAppCredentials()
{
    return Texts::tr("应用密钥未配置");
}
// Includes the "://", so text that starts with it has exactly this scheme and not a longer one
// beginning with the same letters.
const QString PayCodePrefix = QStringLiteral("weixin://");
// ASCII digits only: QRegularExpression's \d would take any script's digits.
const QString PaymentPattern = QStringLiteral("^[0-9]+(\\.[0-9]{1,2})?$");
} // namespace BrenlowText
