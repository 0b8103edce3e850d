#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// Turns the bytes of a drawing's texts and names into Unicode. Drawings from
// "AC1021" on are UTF-8; older ones are in the code page their header names
// ("$DWGCODEPAGE", "ANSI_1252" when missing). Characters outside that code
// page are written as "\U+XXXX" escapes, which are resolved afterwards.
// Holds its own codec: the process-wide codec is left alone.
class DxfTextDecoder
{
public:
    DxfTextDecoder();

    // Header variables as the reader meets them; either may come first.
    void setVersion(const QByteArray &acadVer);
    void setCodePage(const QByteArray &dwgCodePage);

    QString decode(const QByteArray &bytes) const;
    bool isUtf8() const { return m_utf8; }

    // "\U+00FC" -> "ü"; an escape with fewer than four hex digits stays.
    static QString resolveUnicodeEscapes(const QString &text);
    // The codec of a code page name such as "ANSI_936"; null when unknown.
    static QTextCodec *codecForCodePage(const QByteArray &codePage);

private:
    void update();

    QByteArray m_version;
    QByteArray m_codePage;
    bool m_utf8 = false;
    QTextCodec *m_codec = nullptr;
};
