/*
 * Checks the login key, reads it from the settings and builds the login line: 30 bytes made from
 * text and key, written as Base64 between a fixed prefix and a newline.
 */
#include "DeviceLogin.h"

#include "markdata/CoreSettings.h"

bool DeviceLogin::isValidKey(const QByteArray &key)
{
    if (key.size() != KeyLength)
        return false;
    for (char c : key) {
        // Bytes above 0x7e fail whether char is signed or not, since signed ones are negative.
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

QByteArray DeviceLogin::configuredKey()
{
    const CoreSettings settings(settingsFileName());
    return settings.value(QStringLiteral("Device"), QStringLiteral("LoginKey")).toString().toLatin1();
}

QByteArray DeviceLogin::loginCommand(const QString &text, const QByteArray &key)
{
    if (text.isEmpty() || !isValidKey(key))
        return {};
    const QByteArray t = text.toUtf8();
    QByteArray b(KeyLength, '\0');
    // The first two bytes depend on the key alone: the firmware checks them
    // before it decodes the rest.
    b[0] = char(~quint8(key[1]));
    b[1] = key[0];
    // A short text repeats: with 4 bytes, i = 5 takes t[1].
    for (int i = 2; i < KeyLength; ++i)
        b[i] = char(quint8(t[i % t.size()]) ^ quint8(key[i]));
    return QStringLiteral("$LI=%1\n").arg(QString::fromLatin1(b.toBase64())).toUtf8();
}
