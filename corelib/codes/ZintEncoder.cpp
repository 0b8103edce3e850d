/*
 * Turns a request into a zint symbol, runs zint on the data and copies the outcome into a
 * ZintSymbol of Qt values. Settings that zint would refuse are adjusted on the way in. A result of
 * ZINT_ERROR or above returns early with the message and the settings as zint left them; success
 * and warnings go on to copy the text, row heights and module bits.
 */
#include "codes/ZintEncoder.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

// This zint takes option_3 of PDF417 as the number of rows; a codeword
// limit handed in there would make every encoding fail.
int pdf417Rows(int option3)
{
    // Values outside 3 to 90 become 0, which leaves the row choice to zint: 928 gives 0, 12 stays
    // 12.
    return option3 >= 3 && option3 <= 90 ? option3 : 0;
}
} // namespace

ZintSymbol ZintEncoder::encode(const ZintRequest &request, const QByteArray &data)
{
    ZintSymbol out;
    // The deleter frees the symbol on every return path below, so whatever is kept must be copied
    // into out.
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        out.result = ZINT_ERROR_MEMORY;
        out.errorText = QStringLiteral("Out of memory");
        return out;
    }
    zint_symbol *s = symbol.get();
    s->output_options = request.outputOptions;
    s->symbology = request.symbology;
    s->height = request.height;
    s->whitespace_width = std::clamp(request.whitespace, 0, MaxWhitespace);
    s->border_width = request.borderWidth;
    s->option_1 = request.option1;
    s->input_mode = request.inputMode;
    s->option_2 = request.option2;
    s->show_hrt = request.showText ? 1 : 0;
    // Only PDF417 has option_3 treated as a row count; other symbologies get it unchanged.
    s->option_3 = request.symbology == BARCODE_PDF417 ? pdf417Rows(request.option3) : request.option3;
    const QByteArray primary = request.primary.left(99).toLatin1();
    std::strncpy(s->primary, primary.constData(), sizeof(s->primary) - 1);

    out.result = ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    if (out.result >= ZINT_ERROR) {
        out.errorText = QString::fromUtf8(s->errtxt, int(strnlen(s->errtxt, sizeof(s->errtxt))));
        // zint may leave a partial grid behind; an error has no symbol.
        out.outputOptions = s->output_options;
        out.borderWidth = s->border_width;
        out.whitespace = s->whitespace_width;
        out.height = s->height;
        return out;
    }

    const int rows = std::clamp(s->rows, 0, int(sizeof(s->row_height) / sizeof(s->row_height[0])));
    // Each byte of a row holds eight modules; the two clamps keep the loops below inside zint's
    // fixed arrays.
    const int width = std::clamp(s->width, 0, int(sizeof(s->encoded_data[0]) * 8));
    out.rows = rows;
    out.width = width;
    out.height = s->height;
    out.outputOptions = s->output_options;
    out.borderWidth = s->border_width;
    out.whitespace = s->whitespace_width;
    out.text = QString::fromUtf8(reinterpret_cast<const char *>(s->text),
                                 int(strnlen(reinterpret_cast<const char *>(s->text), sizeof(s->text))));
    out.rowHeights.reserve(rows);
    out.modules.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        out.rowHeights.append(s->row_height[row]);
        QBitArray bits(width);
        // Column 10, for example, is bit 2 of byte 1.
        for (int column = 0; column < width; ++column) {
            // zint 2.11 packs eight modules per byte, lowest bit first.
            if ((s->encoded_data[row][column >> 3] >> (column & 7)) & 1)
                bits.setBit(column);
        }
        out.modules.append(bits);
    }
    return out;
}
