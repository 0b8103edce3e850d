/*
 * Picks how a drawing's bytes are decoded and turns them into Unicode text. The two setters store
 * a cleaned value and let update() derive m_utf8 and m_codec from both again, so they may come in
 * either order and the last value counts. decode() reads that state, falls back to UTF-8 when no
 * codec is known, and passes the result through resolveUnicodeEscapes().
 */
#include "imported/DxfTextDecoder.h"

#include <QTextCodec>

DxfTextDecoder::DxfTextDecoder()
{
    update();
}

void DxfTextDecoder::setVersion(const QByteArray &acadVer)
{
    m_version = acadVer.trimmed().toUpper();
    update();
}

void DxfTextDecoder::setCodePage(const QByteArray &dwgCodePage)
{
    m_codePage = dwgCodePage.trimmed().toUpper();
    update();
}

void DxfTextDecoder::update()
{
    // Versions are "AC" and four digits, so text order is release order.
    m_utf8 = m_version.size() == 6 && m_version.startsWith("AC") && m_version >= "AC1021";
    m_codec = codecForCodePage(m_codePage.isEmpty() ? QByteArray("ANSI_1252") : m_codePage);
}

QTextCodec *DxfTextDecoder::codecForCodePage(const QByteArray &codePage)
{
    const QByteArray page = codePage.trimmed().toUpper();
    QByteArray number;
    if (page.startsWith("ANSI_"))
        number = page.mid(5);
    else if (page.startsWith("DOS"))
        number = page.mid(3);
    if (number.isEmpty())
        return nullptr;
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok)
        return nullptr;
    // The number alone decides here, whatever the prefix: "ANSI_936" and "DOS936" both give 936
    // and so GBK.
    switch (value) {
    case 932:
        return QTextCodec::codecForName("Shift_JIS");
    case 936:
        return QTextCodec::codecForName("GBK");
    case 949:
        return QTextCodec::codecForName("windows-949");
    case 950:
        return QTextCodec::codecForName("Big5");
    case 1361:
        return QTextCodec::codecForName("Johab");
    default:
        break;
    }
    if (value >= 1250 && value <= 1258)
        return QTextCodec::codecForName("windows-" + number);
    if (value == 874)
        return QTextCodec::codecForName("windows-874");
    // Past this point the prefix matters: "DOS850" asks for "IBM850", while "ANSI_850" ends in
    // null.
    if (page.startsWith("DOS"))
        return QTextCodec::codecForName("IBM" + number);
    return nullptr;
}

QString DxfTextDecoder::decode(const QByteArray &bytes) const
{
    QString text;
    if (m_utf8 || !m_codec)
        text = QString::fromUtf8(bytes);
    else
        text = m_codec->toUnicode(bytes);
    // Escapes are resolved after decoding because the second byte of a Shift_JIS character can
    // equal a backslash.
    return resolveUnicodeEscapes(text);
}

QString DxfTextDecoder::resolveUnicodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("\\U+"), Qt::CaseInsensitive))
        return text;
    auto hexValue = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return int(u - u'0');
        if (u >= u'a' && u <= u'f')
            return int(u - u'a' + 10);
        if (u >= u'A' && u <= u'F')
            return int(u - u'A' + 10);
        return -1;
    };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (i + 7 <= text.size() && text[i] == u'\\' && (text[i + 1] == u'U' || text[i + 1] == u'u')
            && text[i + 2] == u'+') {
            // For "\U+00FC" code runs 0, 0, 15, 15 * 16 + 12 = 252. A non-hex character turns it
            // to -1, which ends the loop.
            int code = 0;
            for (int k = 0; k < 4 && code >= 0; ++k) {
                const int digit = hexValue(text[i + 3 + k]);
                code = digit < 0 ? -1 : code * 16 + digit;
            }
            if (code >= 0) {
                out.append(QChar(char16_t(code)));
                i += 7;
                continue;
            }
        }
        // After a malformed escape just the backslash is copied; the scan goes on with the
        // character behind it.
        out.append(text[i]);
        ++i;
    }
    return out;
}
