#pragma once

#include <QString>
#include <QStringList>

// Result messages and log lines quote Qt's error texts, which name the
// request URL with its query, and sometimes a reply body. Before any of
// them leaves the client, the values of credential-like parameters
// ("token=…", "appSecret=…", "\"password\":\"…\"") and every known secret
// value are replaced by "***"; the rest of the text stays as it was.
class SecretRedactor
{
public:
    static QString redact(const QString &text, const QStringList &knownSecrets = {});
};
