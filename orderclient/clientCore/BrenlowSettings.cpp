/*
 * Reads and writes the client's settings in one INI file, opening it anew for every access, so no
 * value is cached here. Getters go through readValue and setters through writeValue, and both
 * reach the same entries of one group. The endpoint, the credentials and the timeout are tidied
 * again on reading, because the file can also be edited by hand.
 */
#include "BrenlowSettings.h"

#include "FileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString Group = QStringLiteral("Service");
const QString EndpointKey = QStringLiteral("Endpoint");
const QString AppKeyKey = QStringLiteral("AppKey");
const QString AppSecretKey = QStringLiteral("AppSecret");
const QString TimeoutKey = QStringLiteral("DownloadTimeoutMs");
constexpr int DefaultDownloadTimeoutMs = 60000;

QVariant readValue(const QString &key, const QVariant &fallback)
{
    QSettings settings(BrenlowSettings::filePath(), QSettings::IniFormat);
    settings.beginGroup(Group);
    return settings.value(key, fallback);
}

// Puts the group into the key itself, so "Endpoint" is stored as "Service/Endpoint", the entry
// readValue reaches through beginGroup.
bool writeValue(const QString &key, const QVariant &value)
{
    // The file writer logs the file and the reason of a failure.
    return FileWriter::writeSettings(
               BrenlowSettings::filePath(),
               [&key, &value](QSettings &settings) { settings.setValue(Group + QLatin1Char('/') + key, value); }, true)
        .ok();
}
} // namespace

QString BrenlowSettings::filePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("MarkConfig/OrderService.ini"));
}

QUrl BrenlowSettings::normalisedEndpoint(const QUrl &endpoint)
{
    const QString scheme = endpoint.scheme().toLower();
    if (!endpoint.isValid() || endpoint.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QUrl url;
    url.setScheme(scheme);
    url.setHost(endpoint.host());
    url.setPort(endpoint.port());
    return url;
}

QUrl BrenlowSettings::serviceEndpoint()
{
    return normalisedEndpoint(QUrl(readValue(EndpointKey, QString()).toString()));
}

bool BrenlowSettings::setServiceEndpoint(const QUrl &endpoint)
{
    // A refused URL turns into an empty string here, which serviceEndpoint reads back as no
    // endpoint.
    return writeValue(EndpointKey, normalisedEndpoint(endpoint).toString());
}

QString BrenlowSettings::appKey()
{
    return readValue(AppKeyKey, QString()).toString().trimmed();
}

QString BrenlowSettings::appSecret()
{
    return readValue(AppSecretKey, QString()).toString().trimmed();
}

bool BrenlowSettings::setAppCredentials(const QString &key, const QString &secret)
{
    return writeValue(AppKeyKey, key) && writeValue(AppSecretKey, secret);
}

int BrenlowSettings::downloadTimeoutMs()
{
    const int ms = readValue(TimeoutKey, DefaultDownloadTimeoutMs).toInt();
    // toInt gives 0 for text that is no number, so "abc", 0 and -5 all end as 60000, while 1500
    // stays 1500.
    return ms > 0 ? ms : DefaultDownloadTimeoutMs;
}

bool BrenlowSettings::setDownloadTimeoutMs(int ms)
{
    return writeValue(TimeoutKey, ms);
}
