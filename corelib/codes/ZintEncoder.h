#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QString>

// What one zint encoding is asked to do; zint's own field names and
// symbology numbers.
struct ZintRequest
{
    int symbology = 20;
    float height = 50.0f;
    int whitespace = 0;     // modules left and right
    int borderWidth = 1;    // modules
    int outputOptions = 0;  // 0 none, 2 bind, 4 box
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    int inputMode = 0;
    bool showText = true;
    QString primary;        // composite and MaxiCode primary message
};

// One encoded symbol, copied out of zint so that no zint memory outlives
// the call: the module grid (row by row, from the top), the row heights,
// the human-readable text and what zint made of the settings.
struct ZintSymbol
{
    int result = 0;        // zint's return: 1 to 4 are warnings
    QString errorText;     // zint's message for an error, empty otherwise
    int rows = 0;
    int width = 0;         // modules per row
    float height = 0.0f;   // symbol height after encoding
    QList<float> rowHeights; // zint leaves 0 in rows it sizes at output time
    QString text;          // human-readable text (EAN with check digit, ...)
    int outputOptions = 0;
    int borderWidth = 0;
    int whitespace = 0;
    QList<QBitArray> modules;

    bool failed() const { return result >= ErrorResult; }
    // A dark module; outside the grid everything is light.
    bool isDark(int row, int column) const
    {
        return row >= 0 && row < modules.size() && column >= 0 && column < modules.at(row).size()
               && modules.at(row).testBit(column);
    }

    // zint's first error value; results below it are warnings.
    static constexpr int ErrorResult = 5;
};

// The one place that speaks to zint. Barcodes and Data Matrix symbols both
// read their module grid through encode().
class ZintEncoder
{
public:
    // Encodes data (bytes as zint takes them, UTF-8 for text). Settings
    // this zint refuses outright are brought into its range first: the
    // whitespace is capped at 100 modules, and a PDF417 option_3 that is
    // no row count (3 to 90) lets zint choose the rows.
    static ZintSymbol encode(const ZintRequest &request, const QByteArray &data);

    static constexpr int MaxWhitespace = 100;
};
