/*
 * Turns a text into a zint symbol and walks its rows once, painting the bars and appending them to
 * a path. render() encodes first, then settles row heights and a page size in modules, scales the
 * painter to the target and draws in module units; the paths receive the unscaled coordinates. EAN
 * digits and guards are added last, from the same layout as the bars. Encoding writes border and
 * whitespace back from the symbol, so the next render starts from those values unless they are set
 * again.
 */
#include "codes/BarcodeRenderer.h"

#include "text/ShxTextRenderer.h"
#include "text/WidthGlyphCallback.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCodec>

#include <cmath>

namespace {
// MaxiCode's hexagon grid is wider and taller than its module count.
constexpr double MaxiWidthFactor = 10.526319416288235;
constexpr double MaxiHeightFactor = 9.526319416288235;
// Guards reach this far below the bars; the text band is as high.
constexpr double GuardDescent = 5.0;
constexpr double TextBand = 9.0;

// A pixel here means a module, both under the painter's scale and in the paths.
QFont codeFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

bool isEanFamily(int symbology)
{
    return symbology == BarcodeRenderer::EanX || symbology == BarcodeRenderer::Isbn
           || symbology == BarcodeRenderer::EanComposite;
}

// zint's EAN with the check digit typed: it checks the digit instead of
// adding one.
constexpr int ZintEanWithCheck = 14;

// zint's plain EAN reads eight digits as the first eight of an EAN-13 and
// pads them with zeros, burning another number. Eight digits are an EAN-8
// with its check digit, as printed on the goods; a wrong digit is zint's
// error like any other.
int zintSymbology(int symbology, const QString &text)
{
    if (symbology != BarcodeRenderer::EanX)
        return symbology;
    // An add-on does not count: "12345670+12" has eight digits before the plus and gets 14, while
    // seven digits keep 13 and leave the check digit to zint.
    const QString number = text.section(QLatin1Char('+'), 0, 0);
    if (number.size() != 8)
        return symbology;
    for (const QChar c : number) {
        // Only ASCII digits pass; QChar::isDigit() would also accept those of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return symbology;
    }
    return ZintEanWithCheck;
}

QByteArray gbk(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    // Without a GBK codec Latin-1 serves as well for digits, whose bytes are the same in both.
    return codec ? codec->fromUnicode(text) : text.toLatin1();
}
} // namespace

// Measures in modules that render() settles once and addEanText() reuses, so that digits and
// guards line up with the bars.
struct BarcodeRenderer::Layout
{
    QList<double> rowHeights;
    double symbolHeight = 0;
    double narrowing = 0;
};

void BarcodeRenderer::setBorderWidth(int width)
{
    m_borderWidth = (width >= 1 && width <= 16) ? width : 1;
}

// The symbol is stored even when zint refuses the text, so callers must judge success by
// m_lastError and not by m_symbol.
void BarcodeRenderer::encode()
{
    m_symbol.reset();
    m_lastError.clear();
    ZintRequest request;
    request.outputOptions = m_borderType;
    // Only the request gets the mapped number; m_symbology stays EanX, so the EAN branches in
    // render() still apply to an EAN-8.
    request.symbology = zintSymbology(m_symbology, m_text);
    request.height = float(m_height);
    request.whitespace = m_whitespace;
    request.borderWidth = m_borderWidth;
    request.option1 = m_option1;
    request.inputMode = m_inputMode;
    request.option2 = m_option2;
    request.showText = !m_hideText;
    request.option3 = m_symbology == Pdf417 ? m_pdf417CodeWords : m_option3;
    request.primary = m_primary;
    ZintSymbol symbol = ZintEncoder::encode(request, m_text.toUtf8());
    if (symbol.failed())
        m_lastError = symbol.errorText;
    // A MaxiCode has 33 rows, so with this height rows that zint left unsized come out one module
    // high.
    if (m_symbology == MaxiCode)
        symbol.height = 33;
    // Any other combination of output flags leaves the border type as it was set.
    if (symbol.outputOptions == NoBorder || symbol.outputOptions == Bind || symbol.outputOptions == Box)
        m_borderType = symbol.outputOptions;
    m_borderWidth = symbol.borderWidth;
    m_whitespace = symbol.whitespace;
    m_symbol = std::move(symbol);
}

int BarcodeRenderer::moduleSet(int row, int column) const
{
    return m_symbol && m_symbol->isDark(row, column) ? 1 : 0;
}

// Border, whitespace and scale act on the painter alone: in the paths column 0 stays at x = 0 and
// the first row at y = 0, whatever rect is.
void BarcodeRenderer::render(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, QString &humanText,
                             const QRectF &rect, int mode)
{
    encode();
    const QFont largeFont = codeFont(8);
    // Nothing has been saved yet, so this exit owes no restore().
    if (!m_lastError.isEmpty() || !m_symbol) {
        painter->setFont(largeFont);
        painter->drawText(rect, Qt::AlignCenter, m_lastError);
        return;
    }
    const ZintSymbol &symbol = *m_symbol;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);

    // Rows zint left unsized share what the symbol height leaves over.
    Layout layout;
    layout.symbolHeight = symbol.height;
    if (symbol.rows == 0) {
        layout.symbolHeight = 0;
    } else {
        double sum = 0;
        int unsized = 0;
        for (float h : symbol.rowHeights) {
            sum += h;
            unsized += h == 0 ? 1 : 0;
        }
        layout.rowHeights.reserve(symbol.rows);
        // Whole modules, but never none: a tall stacked symbol (PDF417 with
        // more rows than the height has modules) would lose every bar.
        const int share = unsized > 0 ? qMax(1, int(layout.symbolHeight - sum) / unsized) : 0;
        for (float h : symbol.rowHeights)
            layout.rowHeights.append(h == 0 ? double(share) : double(h));
        // At height 50 three unsized rows get 16 each and the height stays 50, though the rows
        // fill only 48; sixty unsized rows get 1 each and raise it to 60.
        if (unsized == 0)
            layout.symbolHeight = sum;
        else
            layout.symbolHeight = qMax(layout.symbolHeight, sum + double(share) * unsized);
    }

    const bool maxi = m_symbology == MaxiCode;
    // With no x_offset, a symbol 90 wide and 50 high with text, whitespace 10 and a box of width 1
    // needs w = 90 + 20 + 2 = 112 and h = 50 + 2 + 9 = 61.
    double w = std::abs(m_textParam.x_offset) + 2.0 * m_whitespace
               + (maxi ? symbol.width * MaxiWidthFactor : double(symbol.width))
               + (m_borderType == Box ? 2.0 * m_borderWidth : 0.0);
    double h = (maxi ? layout.symbolHeight * MaxiHeightFactor : layout.symbolHeight)
               + (m_borderType != NoBorder ? 2.0 * m_borderWidth : 0.0) + (symbol.text.isEmpty() ? 0.0 : TextBand);
    // An empty symbol can measure zero, and both values are divisors below.
    w = qMax(w, 1e-9);
    h = qMax(h, 1e-9);

    QPointF origin = rect.topLeft();
    double sx = 1;
    double sy = 1;
    if (mode == Stretch) {
        sx = rect.width() / w;
        sy = rect.height() / h;
    } else if (mode == KeepAspect) {
        // The smaller ratio wins and the other axis is centred: a page of 112 by 61 in a rect of
        // 224 by 200 scales by 2 and moves down (200 - 122) / 2 = 39.
        if (rect.width() / w < rect.height() / h) {
            sx = sy = rect.width() / w;
            origin.ry() += (rect.height() - h * sx) / 2;
        } else {
            sx = sy = rect.height() / h;
            origin.rx() += (rect.width() - w * sx) / 2;
        }
    } else if (mode == CentreUnscaled) {
        // A page larger than rect gets a negative shift, and the clip cuts it evenly on both
        // sides.
        origin += QPointF((rect.width() - w) / 2, (rect.height() - h) / 2);
    }

    painter->setBrush(m_background);
    painter->fillRect(rect, m_background);
    // The origin is in the units of rect, so it must be applied before the scale; later shifts
    // count in modules.
    painter->translate(origin);
    painter->scale(sx, sy);
    painter->setPen(QPen(m_foreground, m_borderWidth));

    // Each branch ends with the painter's zero point at the first module of the first row.
    // MaxiCode gets neither frame nor shift.
    if (!maxi) {
        const double bw = m_borderWidth;
        if (m_borderType == Bind) {
            painter->fillRect(QRectF(0, 0, w, bw), m_foreground);
            painter->fillRect(QRectF(0, bw + layout.symbolHeight, w, bw), m_foreground);
            painter->translate(m_whitespace, bw);
        } else if (m_borderType == Box) {
            painter->fillRect(QRectF(0, 0, w, bw), m_foreground);
            painter->fillRect(QRectF(0, bw + layout.symbolHeight, w, bw), m_foreground);
            painter->fillRect(QRectF(0, 0, bw, layout.symbolHeight + 2 * bw), m_foreground);
            painter->fillRect(QRectF(w - bw, 0, bw, layout.symbolHeight + 2 * bw), m_foreground);
            painter->translate(bw + m_whitespace, bw);
        } else {
            painter->translate(m_whitespace, 0);
        }
    }

    // v: where the last row's first bar starts; EAN and UPC add-ons are
    // found from it.
    int v = 0;
    if (symbol.rows > 0) {
        for (int column = 0; column < symbol.width; ++column) {
            if (symbol.isDark(symbol.rows - 1, column)) {
                v = column;
                break;
            }
        }
    }
    humanText = symbol.text;

    const int textLength = int(symbol.text.size());
    // No column exceeds the width, so by default no bar counts as an add-on.
    int addOnStart = symbol.width;
    // The text length tells EAN-13 (13, or 16 and 19 with a plus and two or five add-on digits)
    // from EAN-8. EAN-13 fills 95 modules, v to v + 94, so dark columns beyond v + 96 are the
    // add-on's; EAN-8 ends at v + 66.
    if ((m_symbology == EanX && symbol.rows == 1) || m_symbology == Isbn || m_symbology == EanComposite)
        addOnStart = (textLength == 13 || textLength == 16 || textLength == 19) ? v + 96 : v + 68;
    else if ((m_symbology == UpcA && symbol.rows == 1) || m_symbology == UpcAComposite)
        addOnStart = v + 96;
    else if ((m_symbology == UpcE && symbol.rows == 1) || m_symbology == UpcEComposite)
        addOnStart = v + 51;

    const bool overlapping = m_symbology == Pdf417 || m_symbology == DataMatrix || m_symbology == Aztec;
    // Bars in the path lose this much on each side, while painted bars keep their full width. At
    // 0.2 a one-module bar becomes 0.6 wide; reversed, the sign flips and it grows to 1.4.
    layout.narrowing = overlapping ? 0.0 : (m_reverse ? -m_bothWhite : m_bothWhite);
    const double d = layout.narrowing;
    const auto addBar = [&barPath, d](const QRectF &r) { barPath.addRect(r.adjusted(d, 0, -d, 0)); };

    if (maxi) {
        paintMaxiCode(painter);
    } else {
        double y = 0;
        for (int row = 0; row < symbol.rows; ++row) {
            const double rowHeight = layout.rowHeights.at(row);
            const bool lastRow = row == symbol.rows - 1;
            // Once-per-run bars: a rectangle goes in only when it ends past
            // the last one added in this row.
            int lastEnd = 0;
            for (int column = 0; column < symbol.width; ++column) {
                if (!symbol.isDark(row, column))
                    continue;
                int k = 1;
                // The run ends at the first light module, which relies on isDark() being false
                // past the last column.
                while (symbol.isDark(row, column + k))
                    ++k;
                const bool addOn = lastRow && column > addOnStart;
                // An add-on bar starts 8 modules lower to leave room for its digits and ends level
                // with the guards: in a row 50 high it runs from 8 to 55, and 55 is also 50 plus
                // GuardDescent.
                const QRectF bar = addOn ? QRectF(column, y + 8, k, rowHeight - 3) : QRectF(column, y, k, rowHeight);
                // A run over columns 4 to 6 gives three rectangles here, 4 to 7, 5 to 7 and 6 to
                // 7, because the column advances by one only.
                if (overlapping) {
                    // One rectangle from every dark module to its run's end;
                    // the shape keeps the widest of each run.
                    painter->fillRect(bar, m_foreground);
                    addBar(bar);
                    continue;
                }
                painter->fillRect(bar, m_foreground);
                if (column + k > lastEnd) {
                    addBar(bar);
                    lastEnd = column + k;
                }
                // The loop adds the last step itself, so the scan resumes at the light module
                // after the run.
                column += k - 1;
            }
            // A separator two modules high lies across the boundary with the row above; it goes
            // into the path only.
            if (row > 0 && (m_symbology == Code16K || m_symbology == Code49))
                addBar(QRectF(0, y - 1, symbol.width, 2));
            y += rowHeight;
        }
    }

    if (!m_hideText) {
        painter->setFont(codeFont(6));
        // Other symbologies, and EAN texts of other lengths, get one centred line that is painted
        // but not added to textPath.
        if (isEanFamily(m_symbology)
            && (textLength == 8 || textLength == 11 || textLength == 14 || textLength == 13 || textLength == 16
                || textLength == 19)) {
            addEanText(painter, barPath, textPath, layout, v);
        } else {
            painter->drawText(QRectF(0, layout.symbolHeight, symbol.width, 7), Qt::AlignCenter, symbol.text);
        }
    }
    painter->restore();
}

// Needs the painter as render() has transformed it and a text of one of the six lengths checked
// there, so whatever is not EAN-8 here is EAN-13.
void BarcodeRenderer::addEanText(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath,
                                 const Layout &layout, int v) const
{
    const ZintSymbol &symbol = *m_symbol;
    const QString &text = symbol.text;
    const int length = int(text.size());
    const bool ean8 = length == 8 || length == 11 || length == 14;
    const QFont largeFont = codeFont(8);
    const QFontMetricsF metrics(largeFont);
    const double baseline = layout.symbolHeight + metrics.height();
    const double d = layout.narrowing;

    struct Group
    {
        QString digits;
        double x;
    };
    QList<Group> groups;
    QList<int> guards;
    int addOnFrom = 0;
    double addOnX = 0;
    if (ean8) {
        // The dark modules of the three guards. In EAN-8 the start guard takes 3 modules and four
        // digits take 28, so the centre guard spans 31 to 35 and is dark at 32 and 34.
        guards = {0, 2, 32, 34, 64, 66};
        const QString first = text.mid(0, 4);
        const QString second = text.mid(4, 4);
        // Each group is centred in the 29 modules after its guard: digits 18 wide start at v + 3 +
        // 5.5.
        groups << Group{first, (29 - metrics.horizontalAdvance(first)) / 2 + v + 3}
               << Group{second, (29 - metrics.horizontalAdvance(second)) / 2 + v + 35};
        // Index 9 skips the eight digits and the plus; for EAN-13 the same reckoning gives 14.
        addOnFrom = 9;
        addOnX = v + 76;
    } else {
        // The EAN-13 layout starts at the symbol's left edge.
        v = 0;
        guards = {0, 2, 46, 48, 92, 94};
        const QString first = text.mid(0, 1);
        const QString second = text.mid(1, 6);
        const QString third = text.mid(7, 6);
        // The leading digit is centred in the 7 modules left of the bars, so its x is negative and
        // it stands in the whitespace.
        groups << Group{first, (7 - metrics.horizontalAdvance(first)) / 2 - 7}
               << Group{second,
                        (43 - metrics.horizontalAdvance(second) - 5 * m_textParam.col_margin) / 2 + 3}
               << Group{third, (43 - metrics.horizontalAdvance(third)) / 2 + 49};
        addOnFrom = 14;
        addOnX = 104;
    }
    // These pieces continue the guard bars downwards, and the same narrowing keeps their edges
    // flush with the bars in the path.
    for (int x : std::as_const(guards)) {
        const QRectF guard(v + x, layout.symbolHeight, 1, GuardDescent);
        painter->fillRect(guard, m_foreground);
        barPath.addRect(guard.adjusted(d, 0, -d, 0));
    }
    painter->setFont(largeFont);
    // Painting and path share position and baseline; the metrics above hold for both only while
    // addTextGroup() uses the same font size.
    for (const Group &group : std::as_const(groups)) {
        painter->drawText(QPointF(group.x, baseline), group.digits);
        addTextGroup(textPath, group.digits, group.x, baseline);
    }

    // Add-on digits are painted only, above the add-on bars.
    const int addOnDigits = (length == 11 || length == 16) ? 2 : (length == 14 || length == 19) ? 5 : 0;
    if (addOnDigits > 0) {
        // The add-on stands in the last row, so the heights of the rows above it are summed; a
        // single row gives 0.
        double rowTop = 0;
        for (int row = 0; row + 1 < layout.rowHeights.size(); ++row)
            rowTop += layout.rowHeights.at(row);
        painter->setFont(codeFont(6));
        // A two-digit add-on is 20 modules wide and a five-digit one 47, so the digits are centred
        // over its bars.
        painter->drawText(QRectF(addOnX, rowTop, addOnDigits == 2 ? 20 : 47, 9), Qt::AlignCenter,
                          text.mid(addOnFrom, addOnDigits));
    }
}

void BarcodeRenderer::addTextGroup(QPainterPath &textPath, const QString &group, double x, double baseline) const
{
    // Type 1 takes the outlines of the painted font; any other type draws with the SHX file named
    // in the text settings.
    if (m_textParam.type == 1) {
        textPath.addText(x, baseline, codeFont(8), group);
        return;
    }
    // SHX digits, 8 modules high like the large font; glyphs grow upwards.
    const QByteArray fontFile = QFile::encodeName(m_textParam.fontpath);
    ShxTextRenderer shx;
    // The named array outlives shx, so the pointer stays valid throughout the drawing.
    shx.setFonts(fontFile.constData(), fontFile.constData());
    shx.normalFont().height = 8.0;
    shx.bigFont().height = 8.0;
    shx.setDirection(ShxTextRenderer::Horizontal);
    shx.setCharSpacing(m_textParam.col_margin);
    WidthGlyphCallback callback;
    const QByteArray bytes = gbk(group);
    shx.drawBytes(&callback, bytes.constData(), x, baseline, 0);
    textPath.addPath(callback.toPainterPath());
}

// Has its own save and restore, so that its pen, brush and antialiasing do not reach the text
// drawn afterwards.
void BarcodeRenderer::paintMaxiCode(QPainter *painter) const
{
    const ZintSymbol &symbol = *m_symbol;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_foreground);
    // Odd rows sit half a module to the right, as on a hexagon grid.
    const double pitchX = MaxiWidthFactor;
    const double pitchY = MaxiHeightFactor;
    // Corner to corner a hexagon measures 0.9 of the pitch, about 9.47 against a row pitch of
    // 9.53, so neighbours stay apart.
    const double radius = pitchX * 0.45;
    for (int row = 0; row < symbol.rows; ++row) {
        for (int column = 0; column < symbol.width; ++column) {
            if (!symbol.isDark(row, column))
                continue;
            // Column 2 is centred at x = 2.5 * 10.526 = 26.3 in row 0 and at 3 * 10.526 = 31.6 in
            // row 1.
            const QPointF centre((column + ((row & 1) ? 1.0 : 0.5)) * pitchX, (row + 0.5) * pitchY);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                // Starting at 30 degrees puts corners at top and bottom and flat sides towards the
                // neighbours in the row.
                const double a = M_PI / 6 + corner * M_PI / 3;
                hexagon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
            }
            painter->drawPolygon(hexagon);
        }
    }
    // The bullseye: three dark rings round the centre.
    const QPointF centre(symbol.width * pitchX / 2, symbol.rows * pitchY / 2);
    painter->setBrush(Qt::NoBrush);
    // The radii are 1.5, 3.5 and 5.5 times ring, about 14.2, 33.2 and 52.1; the pen is 0.9 of ring
    // wide, which leaves light gaps of 1.1 between the rings.
    const double ring = pitchX * 0.9;
    painter->setPen(QPen(m_foreground, ring * 0.9));
    for (int i = 1; i <= 3; ++i)
        painter->drawEllipse(centre, ring * (2 * i - 0.5), ring * (2 * i - 0.5));
    painter->restore();
}
