#pragma once

#include <QString>
#include <QUrl>

// Where the client finds the service and its application credentials: the
// file "MarkConfig/OrderService.ini" in the per-user local data folder, group
// "Service". There is no built-in host and no built-in credential: until
// "Endpoint" holds an http or https URL, every request is refused, and until
// "AppKey" and "AppSecret" hold the pair the service issued to the site, so
// is the token request that every operation starts with.
class BrenlowSettings
{
public:
    static QString filePath();

    // Scheme, host and port only; anything else in the URL is dropped.
    static QUrl serviceEndpoint();
    static bool setServiceEndpoint(const QUrl &endpoint);

    // Empty until the site sets them.
    static QString appKey();
    static QString appSecret();
    static bool setAppCredentials(const QString &key, const QString &secret);

    // Transfer timeout of one file download; a stalled download fails after
    // this long without data instead of keeping its batch open for ever.
    static int downloadTimeoutMs();
    static bool setDownloadTimeoutMs(int ms);

    static QUrl normalisedEndpoint(const QUrl &endpoint);
};
