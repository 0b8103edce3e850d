#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lists the code page offers: barcode symbologies, 2D-code types, QR
// versions and levels, Data Matrix sizes and modes. No widgets here.
namespace CodePageRules {

// One symbology the barcode list offers: its caption and the encoder's
// symbology number (the entry's item data).
struct BarcodeEntry
{
    QString caption;
    int symbology = 0;
};
// In list order; a barcode's "type" is its position here.
QList<BarcodeEntry> barcodeList();

// 2D-code types, index = the record's "type".
enum TwoDType { QrCode = 0, DataMatrix = 1, MicroQr = 2 };
QStringList twoDTypes();

QStringList qrVersions();
QStringList dataMatrixSizes();
QStringList qrLevels();

// The version and level lists a 2D-code type offers. dataMatrixModes is
// the translated normal mode followed by "GS1".
struct VersionLevelLists
{
    QStringList versions;
    QStringList levels;
    bool versionShown = true;
};
VersionLevelLists listsForType(int type, const QStringList &dataMatrixModes);

} // namespace CodePageRules
