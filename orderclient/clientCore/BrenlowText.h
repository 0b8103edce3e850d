/*
 * Constants declared here are defined in BrenlowText.cpp, which fixes their values in one place,
 * so changing a text recompiles that file alone. They are QString objects with no guaranteed
 * construction order between source files; initialisers of globals elsewhere should therefore not
 * read them. Texts that depend on the language are functions instead.
 */
#pragma once

#include <QString>

// Texts the client shares with the service and the facade: API names, JSON
// keys and fixed messages.
namespace BrenlowText {
// API names
extern const QString ApiToken;
extern const QString ApiRsaKey;
extern const QString ApiLogin;
extern const QString ApiRegister;
extern const QString ApiOrderList;
extern const QString ApiOrderDetail;
extern const QString ApiCreateOrder;
extern const QString ApiPayCode;
extern const QString ApiDownload;
extern const QString ApiBatchDownload;
extern const QString ApiLogout;
extern const QString ApiRsaEncrypt;
// JSON keys and part names
extern const QString KeySuccess;
extern const QString KeyMessage;
extern const QString KeyData;
extern const QString KeyCode;
extern const QString KeyDataList;
extern const QString KeyId;
extern const QString KeyStartTime;
extern const QString KeyClient;
extern const QString KeyClientName;
extern const QString KeyPayment;
extern const QString KeyStatus;
extern const QString KeyStatusName;
extern const QString KeyPayWayName;
extern const QString KeyPaymentCode;
extern const QString KeyClientUpload;
extern const QString KeyApiResult;
extern const QString KeyFileId;
extern const QString KeyFileName;
extern const QString KeyFilePath;
extern const QString KeyModulus;
extern const QString KeyPublicExponent;
extern const QString KeyToken;
extern const QString KeyAppKey;
extern const QString KeyAppSecret;
extern const QString KeyAccount;
extern const QString KeyPassword;
extern const QString KeyNickName;
extern const QString KeyPhone;
extern const QString KeyPageNo;
extern const QString KeyPageSize;
extern const QString KeyEndTime;
extern const QString KeyOrderId;
extern const QString PartFiles;
// Messages for the user, translated when asked for; then patterns
QString MsgLoginOk();
// The returned string is in the language installed at the time of the call and does not follow a
// later switch, so ask again instead of keeping it, and do not compare against a stored copy.
QString MsgRegisterOk();
QString MsgTokenEmpty();
QString MsgRsaParamMissing();
QString MsgNoRecord();
QString MsgCreateNoId();
QString MsgPayCodeInvalid();
QString MsgTokenInvalid();
QString MsgRsaNotReady();
QString MsgRsaVerifyFailed();
QString MsgParamMissing();
QString MsgOrderIdMissing();
QString MsgPageInvalid();
QString MsgTimeFormat();
QString MsgPaymentInvalid();
QString MsgNoImage();
QString MsgFileEmpty();
QString MsgNoHandler();
QString MsgNoEndpoint();
QString MsgNoAppCredentials();
extern const QString PayCodePrefix;
// Anchored at both ends: digits, then optionally a point with one or two more digits. "12", "12.5"
// and "0.00" match; "12.", ".5", "-1" and "12.345" do not. Zero passes, as the pattern checks only
// the form and not the amount.
extern const QString PaymentPattern;
} // namespace BrenlowText
