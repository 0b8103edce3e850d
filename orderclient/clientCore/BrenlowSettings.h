#pragma once

#include <QString>
#include <QUrl>

// Where the client finds the service and its application credentials: the
// file "MarkConfig/OrderService.ini" in the per-user local data folder, group
// "Service". There is no built-in host; until "Endpoint" holds an http or
// https URL, every request is refused.
class BrenlowSettings
{
public:
    static QString filePath();

    // Scheme, host and port only; anything else in the URL is dropped.
    static QUrl serviceEndpoint();
    static void setServiceEndpoint(const QUrl &endpoint);

    static QString appKey();
    static QString appSecret();

    // Transfer timeout of one file download; a stalled download fails after
    // this long without data instead of keeping its batch open for ever.
    static int downloadTimeoutMs();
    static void setDownloadTimeoutMs(int ms);

    static QUrl normalisedEndpoint(const QUrl &endpoint);
};
