/*
 * Encodes a record into a module grid and turns such a grid into painter paths. encode() picks the
 * encoder by code type and, for GS1 Data Matrix, first rewrites the bracketed text for zint.
 * walk() then visits the modules column by column: the traced style collects corners and joins
 * them into outlines, for the whole grid or per column, while the other styles get one figure per
 * module from addModule(). Refusals travel in the grid's error text, which callers must test
 * before walking.
 */
#include "codes/QrSymbolBuild.h"

#include "codes/QrEncoder.h"
#include "codes/ZintEncoder.h"
#include "geometry/FillPolygonDry.h"
#include "UnitHelpers.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {
const QChar GS(29);
constexpr int ZintDataMatrix = 71;
constexpr int ZintGs1Mode = 2;
constexpr int ZintSquareOnly = 100;
// zint's option_2 for Data Matrix: 1 to 24 squares, 25 to 30 rectangles.
constexpr int DataMatrixSizeBase = 23;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(QrSymbolBuild)
};

bool predefinedLength(const QString &ai)
{
    static const QStringList fixed{"00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
                                   "17", "18", "19", "20", "31", "32", "33", "34", "35", "36", "41"};
    // The whole string must match an entry, so "10" and "21" are not found and gs1Convert() puts a
    // separator after their data.
    return fixed.contains(ai);
}

// Counts corners by exact position; a corner shared by an even number of
// wanted modules lies inside the marked area.
class CornerCounter
{
public:
    void add(double x, double y)
    {
        ++m_counts[qMakePair(x, y)];
    }
    // An odd count marks a point where the boundary turns. Two modules side by side share two
    // corners, each counted twice, which drop out and leave the four of a 2 by 1 rectangle. Where
    // two modules touch only diagonally the count is also 2, and the boundary lines run straight
    // through. The result comes in hash order, so its user must not rely on a sequence.
    QList<QPointF> oddCorners() const
    {
        QList<QPointF> out;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            if (it.value() % 2 != 0)
                out.append(QPointF(it.key().first, it.key().second));
        }
        return out;
    }
    void clear() { m_counts.clear(); }

private:
    QHash<QPair<double, double>, int> m_counts;
};

struct AiPiece
{
    QString ai;
    QString data;
    bool bracketed = false; // "(AI)data"; otherwise data alone
};

// The text split at every "(": text after a second ")" in one piece is
// dropped, a piece without ")" is plain data.
QList<AiPiece> aiPieces(const QString &text)
{
    QList<AiPiece> pieces;
    // "(01)123(10)AB" splits into "", "01)123" and "10)AB", so the list starts with an empty plain
    // piece, which adds nothing when the pieces are joined.
    for (const QString &piece : text.split(QLatin1Char('('))) {
        if (!piece.contains(QLatin1Char(')'))) {
            pieces.append({QString(), piece, false});
            continue;
        }
        const QStringList parts = piece.split(QLatin1Char(')'));
        pieces.append({parts.at(0), parts.at(1), true});
    }
    return pieces;
}

QrModuleGrid dataMatrix(const qrCodeParam &record)
{
    QrModuleGrid grid;
    ZintRequest request;
    request.symbology = ZintDataMatrix;
    QByteArray data;
    if (record.bGS1) {
        request.inputMode = ZintGs1Mode;
        data = QrSymbolBuild::gs1ZintInput(record.text);
        // gs1ZintInput() answers with nothing when the text does not start with "(01)"; this is
        // where that becomes an error.
        if (data.isEmpty()) {
            grid.error = Texts::tr("GS1 data needs \"(AI)\" groups starting with (01)");
            return grid;
        }
    } else {
        data = record.text.toUtf8();
    }
    // Version 1 leaves the size to zint but permits squares only. Higher ones name a size: 2 gives
    // 25, the first rectangle, and 7 gives 30, the last.
    if (record.version == 1)
        request.option3 = ZintSquareOnly;
    else
        request.option2 = record.version + DataMatrixSizeBase;
    const ZintSymbol symbol = ZintEncoder::encode(request, data);
    if (symbol.failed()) {
        // refused() looks at the error text alone, so a failure without a message needs this
        // substitute or it would pass as a good grid.
        grid.error = symbol.errorText.isEmpty() ? Texts::tr("the text cannot be encoded") : symbol.errorText;
        return grid;
    }
    grid.columns = symbol.width;
    grid.rows = symbol.rows;
    grid.dark.resize(qsizetype(grid.columns) * grid.rows);
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            if (symbol.isDark(r, c))
                grid.dark.setBit(qsizetype(r) * grid.columns + c);
        }
    }
    return grid;
}
} // namespace

QrModuleGrid QrSymbolBuild::encode(const qrCodeParam &record)
{
    QrModuleGrid grid;
    switch (record.type) {
    case QrCode:
        grid = QrEncoder::encodeQr(record.text.toUtf8(), record.version, record.level);
        break;
    case MicroQr:
        grid = QrEncoder::encodeMicroQr(record.text.toUtf8(), record.level);
        break;
    case DataMatrix:
        grid = dataMatrix(record);
        break;
    default:
        // An unknown type is not refused: it yields one light module, which draws nothing
        // normally, and a 3 by 3 block in reverse mode once the border is added.
        grid.columns = 1;
        grid.rows = 1;
        grid.dark.resize(1);
        return grid;
    }
    // An empty grid has no module size to divide by.
    if (!grid.refused() && (grid.columns < 1 || grid.rows < 1)) {
        grid = QrModuleGrid();
        grid.error = Texts::tr("the encoder delivered no modules");
    }
    return grid;
}

QString QrSymbolBuild::gs1Convert(const QString &text)
{
    if (text.startsWith(QLatin1String("(01)"))) {
        QString out;
        // "(01)123(10)AB(21)7" becomes "0112310AB", GS, "217": 01 needs no separator, 10 does, and
        // the one after the last group is chopped.
        for (const AiPiece &piece : aiPieces(text)) {
            out += piece.ai + piece.data;
            if (piece.bracketed && !predefinedLength(piece.ai))
                out += GS;
        }
        if (out.endsWith(GS))
            out.chop(1);
        return out;
    }
    if (text.contains(GS))
        return text;
    // Without brackets or GS the separator goes before the last six characters: "ABCDEFGH" becomes
    // "AB", GS, "CDEFGH". A shorter text gets it in front.
    if (text.size() < 6)
        return GS + text;
    return text.left(text.size() - 6) + GS + text.right(6);
}

QByteArray QrSymbolBuild::gs1ZintInput(const QString &text)
{
    if (!text.startsWith(QLatin1String("(01)")))
        return QByteArray();
    QString out;
    // "(01)123(10)AB" becomes "[01]123[10]AB"; pieces without a closing bracket go through
    // unchanged.
    for (const AiPiece &piece : aiPieces(text))
        out += piece.bracketed ? QLatin1Char('[') + piece.ai + QLatin1Char(']') + piece.data : piece.data;
    return out.toUtf8();
}

void QrSymbolBuild::addModule(QPainterPath &path, int style, double x0, double y0, double mw, double mh,
                              const WalkSettings &settings)
{
    // Styles 2 and 5 centre their figure on (x0, y0), the others start from that corner. Within
    // one symbol this moves all modules alike, and the later recentring takes it out.
    switch (style) {
    case 2: {
        static const QPolygonF hexagon({{30, -50}, {83, -50}, {113, 0}, {83, 50}, {30, 50}, {0, 0}});
        const double d = settings.indent;
        double w = mw - 2 * d;
        double h = mh - 2 * d;
        // Each ring is sized from the full module, not from the ring before. With a module of
        // 47.6, distance 5 and no indent the widths are 47.6, 27.6 and 7.6; the next would be
        // negative and ends the loop. An indent of half the module or more draws no ring.
        for (int n = 0; w > 0 && h > 0;) {
            QTransform t;
            t.translate(x0, y0);
            t.scale(float(w / 113), float(h / 113));
            t.translate(-56.5, 0);
            const QPolygonF ring = t.map(hexagon);
            path.moveTo(ring.first());
            for (qsizetype i = 1; i < ring.size(); ++i)
                path.lineTo(ring.at(i));
            // Without a positive line distance the rings would never shrink.
            if (!(settings.dist > 0.0f))
                break;
            ++n;
            const float step = settings.dist * 4 * n;
            w = mw - step - 2 * d;
            h = mh - step - 2 * d;
        }
        break;
    }
    case 3:
        // A square of one unit stands for a dot; GraphicsQRcode::paint() makes it visible with its
        // wide pen.
        path.addRect(x0, y0, 1, 1);
        break;
    case 4: {
        const double s = toUserUnit(settings.indent);
        // The indent shrinks the stroke towards (x0, y0): 0.1 gives a factor of 0.8. From 0.5 on
        // the factor would reach zero or below, so the full size is used.
        const double k = 2 * s < 1 ? 1 - 2 * s : 1;
        const QPolygonF stroke({{0.35 * mw, 0.35 * mw}, {0.7 * mw, 0.35 * mw}, {0.7 * mw, 0}, {0, 0},
                                {0, 0.7 * mw}, {0.7 * mw, 0.7 * mw}});
        const QPolygonF placed = QTransform(k, 0, 0, k, x0, y0).map(stroke);
        path.moveTo(placed.first());
        for (qsizetype i = 1; i < placed.size(); ++i)
            path.lineTo(placed.at(i));
        break;
    }
    case 5:
        path.addRect(x0 - mw / 4, y0 - mh / 4, 1, 1);
        path.addRect(x0 - mw / 4, y0 + mh / 4, 1, 1);
        path.addRect(x0 + mw / 4, y0 - mh / 4, 1, 1);
        path.addRect(x0 + mw / 4, y0 + mh / 4, 1, 1);
        break;
    case 6: {
        double d = settings.indent;
        // An indent above half the module would turn the square inside out; it is cut so that a
        // width of 0.2 remains.
        if (2 * d > mw)
            d = mw * 0.5 - 0.1;
        path.addRect(x0 + d, y0 + d, mw - 2 * d, mh - 2 * d);
        break;
    }
    default:
        break;
    }
}

QPainterPath QrSymbolBuild::walk(const QrModuleGrid &grid, const WalkSettings &settings, QList<Column> *columns)
{
    QPainterPath path;
    const int style = settings.style == 0 ? 1 : settings.style;
    if (style < 1 || style > 6 || grid.columns < 1 || grid.rows < 1)
        return path;
    const bool columnHatch = style == 1 && settings.columnHatch;
    // Whole-number coordinates keep shared corners exactly equal; the caller scales the finished
    // outline.
    const bool moduleUnits = style == 1 && !columnHatch;
    const double mw = moduleUnits ? 1.0 : settings.width / grid.columns;
    const double mh = moduleUnits ? 1.0 : settings.height / grid.rows;
    // Column outlines are drawn in by a quarter of the line distance on both sides: a distance of
    // 5 gives 1.25 each, so neighbouring columns stay 2.5 apart.
    const double q = double(settings.dist * 0.25f);
    const bool wanted = !settings.reverse;
    // Reverse mode adds a border of one module all round, so a grid of 21 is walked from -1 to 21,
    // which is 23 columns and rows.
    const int first = settings.reverse ? -1 : 0;
    const int lastColumn = settings.reverse ? grid.columns : grid.columns - 1;
    const int lastRow = settings.reverse ? grid.rows : grid.rows - 1;

    CornerCounter corners;
    for (int c = first; c <= lastColumn; ++c) {
        // -1 counts as odd: columns alternate down and up.
        const bool even = c % 2 == 0;
        for (int k = first; k <= lastRow; ++k) {
            // Odd columns run upwards, so each column starts at the end where the last one
            // stopped. With the border and 21 rows, k from -1 to 21 gives rows 21 to -1. The order
            // shows in the figure styles, whose shapes are appended as visited; corner counts do
            // not depend on it.
            const int r = even ? k : grid.rows - 1 - k;
            if (grid.isDark(c, r) == wanted) {
                // Cell edges from their indices, so that neighbours share
                // their corners exactly.
                const double x0 = c * mw;
                const double y0 = r * mh;
                const double x1 = (c + 1) * mw;
                const double y1 = (r + 1) * mh;
                if (moduleUnits) {
                    corners.add(x0, y0);
                    corners.add(x1, y1);
                    corners.add(x1, y0);
                    corners.add(x0, y1);
                } else if (columnHatch) {
                    corners.add(x0 + q, y0);
                    corners.add(x1 - q, y1);
                    corners.add(x1 - q, y0);
                    corners.add(x0 + q, y1);
                } else {
                    addModule(path, style, x0, y0, mw, mh, settings);
                }
            }
        }
        if (columnHatch) {
            Column column;
            column.ascending = even;
            // Traced per column: dark modules stacked on each other merge, while light ones
            // between them split the column into several paths.
            FillPolygonDry::modulesToOutline(corners.oddCorners(), column.paths, even);
            for (const QPainterPath &p : std::as_const(column.paths))
                path.addPath(p);
            // The path receives the outlines either way; the list additionally keeps them apart by
            // column, with the direction.
            if (columns)
                columns->append(column);
            // Without this the next column would trace the corners of this one again.
            corners.clear();
        }
    }
    // The full trace has to wait for the last column, as a later neighbour can still cancel a
    // corner.
    if (moduleUnits)
        FillPolygonDry::moduleGridToOutline(corners.oddCorners(), path);
    return path;
}
