#pragma once

#include "GalvoMapping.h"
#include "MarkItemView.h"
#include "MarkWordBuffer.h"

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QRect>

#include <vector>

class DataGeneration;
class ProgressThrottle;

// Mark words of one image item: run-encoded grey or black-and-white lines
// per tile, dithered net dots, or a relief handed to ReliefLayers.
class BitmapWords
{
public:
    // A rectangle of the processed image; offset is its centre relative to the
    // image centre.
    struct Tile
    {
        QRect rect;
        QPoint offset;
    };

    // Where the mapping and the scan come from, shared with the relief.
    struct Scan
    {
        Scan() = default;
        Scan(double range, double width, bool keep, bool mirrorXAxis, bool mirrorYAxis)
            : galvoRange(range)
            , fieldWidth(width)
            , keepOrder(keep)
            , mirrorX(mirrorXAxis)
            , mirrorY(mirrorYAxis)
        {
        }

        double galvoRange = 65535.0;
        double fieldWidth = 100.0;
        bool keepOrder = true;
        bool mirrorX = false;
        bool mirrorY = false;
        GalvoMapping::ScaleSet set;
        int mode = 0;
        int rotaryAxis = -1;
        double pixelStep = 1.0; // line and dot pitch in pixels of the grey image
        bool bidirectional = false;

        // Scene point (item position included) to galvo units.
        QPointF map(double sceneX, double sceneY) const;

        // Some point mapped lies where no point word reaches; its words
        // would wrap it onto another place of the field.
        mutable bool beyondWords = false;
    };

    BitmapWords(DataGeneration &gen, const MarkItemView &item, MarkWordBuffer &words, QJsonArray &segments,
                const Scan &scan);

    // Appends the item's words and segments, adds its time; working is the
    // pen position, read and left at the last word.
    void run(QPointF &working, double &estimatedTime);
    // Some point of the words written lies where no point word reaches.
    bool beyondWords() const { return m_scan.beyondWords || m_reliefBeyondWords; }

    // 1270 scene units are one inch.
    static double pixelStep(double dpi);
    // A processed image as the marks read it: grey by the 11:16:5 weighting
    // the power rule is made for, rather than the colour-managed luminance
    // of QImage's own conversion.
    static QImage greyOf(const QImage &image);
    // The brightest and darkest grey of a grey image (Grayscale8); an empty
    // image has maxGrey 0 below minGrey 255.
    struct GreyRange
    {
        int maxGrey = 0;
        int minGrey = 255;
    };
    static GreyRange greyRange(const QImage &grey);
    // Sample positions at pitch over a line of `length` pixels, from its
    // first pixel, and the pixel each reads.
    static void samplesOf(int length, double pitch, std::vector<double> &positions, std::vector<int> &pixels);
    static QList<Tile> tiles(int width, int height, bool partition, double partitionSize);
    // Pixel positions along a line of the given length; reversed lines visit
    // the same positions from the far end.
    static QList<int> linePositions(int length, int step, bool reversed);

private:
    struct Pixel
    {
        double percent;
        double word;
    };

    struct Encoder;

    Pixel pixelPower(double percentBeforeLookup, const QPointF &clipPos, double maskX, double maskY) const;
    double powerWordFor(double p) const;
    bool clipped(const QPointF &pos) const;
    bool transparent(double x, double y) const;
    void buildClip();
    void buildMask();
    void greyTile(const Tile &tile, QPointF &working, double &estimatedTime, ProgressThrottle &progress);
    void netDotRows(QPointF &working, double &time, ProgressThrottle &progress);
    void netDotColumns(QPointF &working, double &time, ProgressThrottle &progress);
    double netDotPercent(float grey, bool asFloat) const;
    QPointF netDotPoint(const NetDot &d) const;

    DataGeneration &m_gen;
    const MarkItemView &m_item;
    MarkWordBuffer &m_words;
    QJsonArray &m_segments;
    Scan m_scan;
    QImage m_grey;
    int m_divider = 0;
    int m_exponent = 0;
    int m_laserType = 0;
    bool m_columns = false;
    QList<QPolygonF> m_clip; // even-odd region; empty: nothing is clipped
    bool m_clipSet = false;
    QImage m_mask;
    float m_maskRatioX = 1.0f;
    float m_maskRatioY = 1.0f;
    double m_percentOfGrey[256];
    double m_wordOfGrey[256]; // power word of each grey value's percent
    double m_zeroPowerWord = 0.0;
    bool m_reliefBeyondWords = false;
};
