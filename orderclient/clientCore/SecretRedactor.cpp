#include "SecretRedactor.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QString Mask = QStringLiteral("***");
// Parts of a parameter name that mark it as a credential: "token",
// "access_token", "appKey", "appSecret", "password", "sign", "signature"...
const QString SecretWords = QStringLiteral("token|key|secret|passw(?:or)?d|pwd|sign|auth|credential|session");
} // namespace

QString SecretRedactor::redact(const QString &text, const QStringList &knownSecrets)
{
    // name=value in a query or form ("?token=abc&pageNo=1"): the value runs
    // to the next separator.
    static const QRegularExpression query(
        QStringLiteral("((?<![A-Za-z0-9_.~-])[A-Za-z0-9_.~-]*(?:%1)[A-Za-z0-9_.~-]*=)[^&#\\s\"'<>;,]+").arg(SecretWords),
        QRegularExpression::CaseInsensitiveOption);
    // "name":"value" in a JSON body.
    static const QRegularExpression json(
        QStringLiteral("(\"[A-Za-z0-9_.~-]*(?:%1)[A-Za-z0-9_.~-]*\"\\s*:\\s*\")(?:[^\"\\\\]|\\\\.)*(?=\")").arg(SecretWords),
        QRegularExpression::CaseInsensitiveOption);

    QString result = text;
    // Values the client holds go first, in plain and in URL-encoded form,
    // wherever they stand (a path, a header quoted in an error).
    for (const QString &secret : knownSecrets) {
        if (secret.size() < 4)
            continue; // too short to tell from ordinary text
        result.replace(secret, Mask);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
        if (encoded != secret)
            result.replace(encoded, Mask, Qt::CaseInsensitive);
    }
    result.replace(query, QStringLiteral("\\1") + Mask);
    result.replace(json, QStringLiteral("\\1") + Mask);
    return result;
}
