#pragma once

#include "codes/CodeParams.h"
#include "codes/ZintEncoder.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// Encodes a text with zint and delivers the symbol twice: painted into a
// rectangle (for pictures) and as geometry in module units (one module =
// 1.0): one path of bar rectangles and one of human-readable text, both
// independent of the painter's transform. The barcode shape uses only the
// geometry, the facade's barcode picture only the painting.
class BarcodeRenderer
{
public:
    // Symbologies whose geometry is special here (zint's numbers).
    enum Symbology {
        EanX = 13,
        Code128 = 20,
        Code16K = 23,
        Code49 = 24,
        UpcA = 34,
        UpcE = 37,
        Pdf417 = 55,
        MaxiCode = 57,
        Isbn = 69,
        DataMatrix = 71,
        Aztec = 92,
        EanComposite = 130,
        UpcAComposite = 135,
        UpcEComposite = 136,
    };
    enum BorderType { NoBorder = 0, Bind = 2, Box = 4 };
    // How render fits the symbol into its rectangle.
    enum RenderMode { Stretch = 0, KeepAspect = 1, CentreUnscaled = 2 };

    void setSymbology(int symbology) { m_symbology = symbology; }
    void setText(const QString &text) { m_text = text; }
    void setOption1(int option) { m_option1 = option; }
    void setOption2(int option) { m_option2 = option; }
    void setBorderType(int type) { m_borderType = type; }
    // 1 to 16 modules; anything else stores 1.
    void setBorderWidth(int width);
    void setBackground(const QColor &colour) { m_background = colour; }
    void setWhitespace(int modules) { m_whitespace = modules; }
    void setHideText(bool hide) { m_hideText = hide; }
    void setReverse(bool reverse) { m_reverse = reverse; }
    void setBothWhite(double modules) { m_bothWhite = modules; }
    void setTextParam(const s_codeTextParam &param) { m_textParam = param; }

    int symbology() const { return m_symbology; }
    int option2() const { return m_option2; }
    int borderType() const { return m_borderType; }
    int borderWidth() const { return m_borderWidth; }
    int whitespace() const { return m_whitespace; }
    bool hideText() const { return m_hideText; }
    double bothWhite() const { return m_bothWhite; }
    // zint's message for the last encoding, empty when it succeeded.
    QString lastError() const { return m_lastError; }
    const std::optional<ZintSymbol> &symbol() const { return m_symbol; }

    // Replaces the symbol by a new encoding of the settings.
    void encode();
    // 1 when the module of the last symbol is dark, else 0.
    int moduleSet(int row, int column) const;

    // Encodes, paints into rect and appends the bars and text groups to the
    // paths. A text zint refuses paints its message and adds nothing;
    // humanText is then left as it was.
    void render(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, QString &humanText,
                const QRectF &rect, int mode);

private:
    struct Layout;
    void paintMaxiCode(QPainter *painter) const;
    void addEanText(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, const Layout &layout,
                    int v) const;
    void addTextGroup(QPainterPath &textPath, const QString &group, double x, double baseline) const;

    int m_symbology = Code128;
    QString m_text;
    QString m_primary; // no setter: stays empty
    int m_height = 50;
    int m_borderType = NoBorder;
    int m_borderWidth = 1;
    int m_option2 = 0;
    int m_option1 = -1;
    int m_pdf417CodeWords = 928;
    int m_inputMode = 0;
    QColor m_foreground = Qt::black;
    QColor m_background = Qt::white;
    QString m_lastError;
    int m_whitespace = 0;
    std::optional<ZintSymbol> m_symbol;
    int m_option3 = 0;
    bool m_hideText = false;
    bool m_reverse = false;
    double m_bothWhite = 0.2;
    s_codeTextParam m_textParam;
};
