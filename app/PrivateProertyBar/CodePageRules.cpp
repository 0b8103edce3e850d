/*
 * Builds the fixed lists of the code page and picks from them by 2D-code type. listsForType joins
 * the size and level lists for one type, putting the caller's Data Matrix modes in the place of
 * the QR levels.
 */
#include "PrivateProertyBar/CodePageRules.h"

#include "codes/BarCode.h"

namespace CodePageRules {

QList<BarcodeEntry> barcodeList()
{
    return {
        {QStringLiteral("CODE39"), BarCode::CODE39},
        {QStringLiteral("EAN8/EAN13"), BarCode::EANX},
        {QStringLiteral("UCC/EAN 128/GS1-128"), BarCode::EAN128},
        {QStringLiteral("CODE128"), BarCode::CODE128},
        {QStringLiteral("CODE93"), BarCode::CODE93},
        {QStringLiteral("PDF417"), BarCode::PDF417},
        {QStringLiteral("AZTEC"), BarCode::AZTEC},
    };
}

QStringList twoDTypes()
{
    return {QStringLiteral("QR"), QStringLiteral("DATAMATRIX"), QStringLiteral("Micro QR")};
}

QStringList qrVersions()
{
    QStringList versions;
    for (int v = 1; v <= 10; ++v) {
        // A side has 17 + 4v modules: version 1 gives 21, version 10 gives 57. The second argument
        // fills both %2 places, as in "V1(21 x 21)".
        const int modules = 17 + 4 * v;
        versions << QStringLiteral("V%1(%2 x %2)").arg(v).arg(modules);
    }
    return versions;
}

QStringList dataMatrixSizes()
{
    return {QStringLiteral("Auto"),  QStringLiteral("8*18"),  QStringLiteral("8*32"), QStringLiteral("12*26"),
            QStringLiteral("12*36"), QStringLiteral("16*36"), QStringLiteral("16*48")};
}

QStringList qrLevels()
{
    return {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")};
}

VersionLevelLists listsForType(int type, const QStringList &dataMatrixModes)
{
    if (type == DataMatrix)
        return {dataMatrixSizes(), dataMatrixModes, true};
    VersionLevelLists lists{qrVersions(), qrLevels(), true};
    if (type == MicroQr) {
        // Micro QR has no level H and picks its own size.
        lists.levels.removeLast();
        lists.versionShown = false;
    }
    return lists;
}

} // namespace CodePageRules
