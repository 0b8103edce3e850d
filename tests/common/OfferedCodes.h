#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

// One code of every kind the barcode and 2D-code tools offer, with a text
// and what a reader gives back for it. The decoding tests mark them all;
// the property bar's test checks that the tools offer no kind without one.
namespace OfferedCodes {

struct Case
{
    QString name;
    int kind = 0;       // barcode: zint's symbology; 2D code: the record's type
    bool gs1 = false;   // a 2D code in GS1 mode
    QString text;       // what the operator types
    QByteArray read;    // what a reader gives back
    std::string format; // ZXing's name of the symbology
};

inline QList<Case> barcodes()
{
    return {
        {QStringLiteral("Code 39"), 8, false, QStringLiteral("VELTRANE-39"), "VELTRANE-39", "Code39"},
        {QStringLiteral("EAN-13"), 13, false, QStringLiteral("400638133393"), "4006381333931", "EAN-13"},
        {QStringLiteral("EAN-8"), 13, false, QStringLiteral("9638507"), "96385074", "EAN-8"},
        // Typed with its check digit, as printed on the goods.
        {QStringLiteral("EAN-8, eight digits"), 13, false, QStringLiteral("96385074"), "96385074", "EAN-8"},
        {QStringLiteral("GS1-128"), 16, false, QStringLiteral("[01]09501101530003[17]260101"),
         "010950110153000317260101", "Code128"},
        {QStringLiteral("Code 128"), 20, false, QStringLiteral("Veltrane 128"), "Veltrane 128", "Code128"},
        {QStringLiteral("Code 93"), 25, false, QStringLiteral("VELTRANE-93"), "VELTRANE-93", "Code93"},
        {QStringLiteral("PDF417"), 55, false, QStringLiteral("Veltrane PDF417 42"), "Veltrane PDF417 42", "PDF417"},
        {QStringLiteral("Aztec"), 92, false, QStringLiteral("Veltrane Aztec 7"), "Veltrane Aztec 7", "Aztec"},
    };
}

inline QList<Case> twoDCodes()
{
    return {
        {QStringLiteral("QR"), 0, false, QStringLiteral("Veltrane QR 42"), "Veltrane QR 42", "QRCode"},
        {QStringLiteral("Data Matrix"), 1, false, QStringLiteral("Veltrane 2D 42"), "Veltrane 2D 42", "DataMatrix"},
        {QStringLiteral("Data Matrix GS1"), 1, true, QStringLiteral("(01)09501101530003(17)260101(10)AB12"),
         "01095011015300031726010110AB12", "DataMatrix"},
        {QStringLiteral("Micro QR"), 2, false, QStringLiteral("12345"), "12345", "MicroQRCode"},
    };
}

} // namespace OfferedCodes
