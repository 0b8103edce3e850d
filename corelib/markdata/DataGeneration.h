#pragma once

#include "QuarvelGlobal.h"

#include "AssemblyLineSettings.h"
#include "GalvoMapping.h"
#include "MarkItemView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>

#include <cmath>
#include <functional>
#include <memory>

class GenerationFeedback;
class MarkWordBuffer;

// One generation run: its settings, the conversions to controller units and
// the word generators. Created per run on the worker thread.
class DataGeneration : public QObject
{
    Q_OBJECT
public:
    // Settings read once at the start of a mark-data run.
    struct RunSettings
    {
        bool mirrorX = false;
        bool mirrorY = false;
        double speedScale = 1.0; // "$CF07", the reference scale S
        double scaleY = 1.0;     // "$CF08"
        int hw05 = 0;
        int laserType = 0; // "$LATY": bit 0 fibre, bit 1 MOPA, bit 2 UV
        uint directionBits = 0;
        double settle = 20.0;     // us after each contour's first jump
        quint32 settleValue = 39; // its wait operand
        AssemblyLineSettings line;
    };

    // Image and 3D-contour items are written by their own generators; a
    // hook set here replaces them. It gets a word list of its own (its
    // segments are counted from the list's start and moved to where the
    // words land), the segments, a copy of the pen position and the time to
    // add to. An empty hook leaves the built-in generator.
    using ItemWordsHook = std::function<void(DataGeneration &, MarkItemView &, QList<quint64> &, QJsonArray &,
                                             QPointF, double &)>;

    explicit DataGeneration(QObject *parent = nullptr);
    ~DataGeneration() override;

    // The run polls it between items, scan lines and image rows and stops
    // once it is cancelled or failed. Without one set the generator uses
    // its own, which nothing cancels.
    void setFeedback(GenerationFeedback *feedback);
    GenerationFeedback &feedback() const { return *m_feedback; }
    bool stopped() const;
    // Progress of the run, into the feedback and out by updateProgress.
    void reportProgress(int percent);

    void setFieldSize(int millimetres) { m_fieldWidth = millimetres; }
    int fieldWidth() const { return m_fieldWidth; }
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    double estimatedTime() const { return m_estimatedTime; }
    // Whether the last mark-data run wrote anything that marks: a stroke,
    // or a delay item's wait (MarkRun::leavesMark).
    bool leftMark() const { return m_leftMark; }
    int rotaryAxis() const { return m_rotaryAxis; }
    double markSpeed() const { return m_markSpeed; }
    double jumpSpeed() const { return m_jumpSpeed; }
    double itemDelay() const { return m_itemDelay; }
    double jumpDelay() const { return m_jumpDelay; }
    double cornerDelay() const { return m_cornerDelay; }
    double laserOnLead() const { return m_laserOnLead; }
    double laserOffDelay() const { return m_laserOffDelay; }
    const RunSettings &runSettings() const { return m_run; }

    // Reads the device parameters and "asembly_line.ini" for a run; the
    // extent pre-pass and the rotary axis follow in genMarkWords.
    void loadRunSettings();
    void setRunSettings(const RunSettings &settings);
    // Laser source 1 has its own jump speed and delays; every other source
    // shares the second set.
    void applySourceParams(int source);
    void setMarkSpeed(double speed) { m_markSpeed = speed; }
    void setItemDelay(double seconds) { m_itemDelay = seconds; }
    void setRotaryAxis(int axis) { m_rotaryAxis = axis; }

    void setBitmapWordsHook(ItemWordsHook hook) { m_bitmapWords = std::move(hook); }
    void set3DLayerWordsHook(ItemWordsHook hook) { m_layerWords = std::move(hook); }

    // --- Conversions -----------------------------------------------------
    // Galvo units per 10 us with 20 fraction bits (opcodes 7 and 12).
    static quint64 speedValue(double speed, double scale, int workArea);
    quint64 speedValue(double speed) const;
    // 10 ns ticks minus one (opcode 8); 0 kHz counts as 1.
    static quint64 pulsePeriod(double freqKHz);
    static quint64 itemDelayOperand(double ddelayMicroseconds);
    static quint32 cornerDelayOperand(double seconds);
    static double powerLookup(const QMap<int, double> &map, int percent);
    // Pulse count of one period (10 ns ticks) and the prescaler exponent
    // that brings it under 1024; 0 kHz counts as 1.
    static void periodDivider(double freqKHz, int &divider, int &exponent);
    // Power word of an item or fill layer; previous is kept for sources
    // whose laser type names none of fibre, MOPA or UV.
    static double powerWord(int source, double freqKHz, double powerPercent, int laserType, double previous);
    static double moveTime(const QPointF &from, const QPointF &to, double speed, double scale, int workArea);
    double moveTime(const QPointF &from, const QPointF &to, double speed) const;
    // moveTime in two steps, for loops that move many times at one speed:
    // the rate (galvo units per microsecond) once, then each move.
    static double moveRate(double speed, double scale, int workArea);
    double moveRate(double speed) const;
    // Seconds for a move at a rate, with the fixed start-up of 10.12 us.
    // Inline: every marked word adds one.
    static double moveTimeAtRate(const QPointF &from, const QPointF &to, double rate)
    {
        const double dx = from.x() - to.x();
        const double dy = from.y() - to.y();
        if (fuzzyZero(float(qAbs(dx))) && fuzzyZero(float(qAbs(dy))))
            return 0.0;
        // hypot(d, 0) is |d| exactly; hatch lines and image rows mostly run
        // along one axis and spare the library call.
        // A speed the controller did not report (0) gives no travel time:
        // the estimate keeps the move's fixed part rather than turning
        // infinite, which the job header cannot carry.
        if (!(rate > 0.0) || !std::isfinite(rate))
            return 10.12 / 1e6;
        const double d = dy == 0.0 ? qAbs(dx) : dx == 0.0 ? qAbs(dy) : std::hypot(dx, dy);
        return (d / rate + 10.12) / 1e6;
    }
    static bool fuzzyZero(float v) { return qAbs(v) <= 1e-5f; }
    static bool fuzzyZero(double v) { return qAbs(v) <= 1e-12; }
    static double vertexAngle(const QPointF &prev, const QPointF &vertex, const QPointF &next);

    // --- Word generators -------------------------------------------------
    // One polyline: first jump, settle wait, marked moves, and corner delays
    // (flat) or axis ramps (rotary modes).
    void genContourData(const QPolygonF &polyline, const QPointF &itemPos, double powerWord, int rotaryAxis,
                        quint32 settle, QPointF &currentPoint, QPointF &previousPoint, bool mirrorX, bool mirrorY,
                        QList<quint64> &words, double &segmentTime, quint32 &lastCornerDelay);
    void genContourData(const QPolygonF &polyline, const QPointF &itemPos, double powerWord, int rotaryAxis,
                        quint32 settle, QPointF &currentPoint, QPointF &previousPoint, bool mirrorX, bool mirrorY,
                        MarkWordBuffer &words, double &segmentTime, quint32 &lastCornerDelay);

    // What the contours of one item share: the mapping, the move rates and
    // the full corner delay, worked out once rather than per contour. Valid
    // while the item's settings and the mapping's state stay as they are.
    struct ContourSetup
    {
        GalvoMapping::SceneMapper mapper;
        int rotaryAxis;
        quint32 settle;
        double jumpRate;
        double markRate;
        quint32 fullCornerDelay;
    };
    ContourSetup contourSetup(const QPointF &itemPos, int rotaryAxis, quint32 settle, bool mirrorX,
                              bool mirrorY) const;
    // genContourData for count points with a setup made for their item.
    void genContourData(const ContourSetup &setup, const QPointF *points, qsizetype count, double powerWord,
                        QPointF &currentPoint, QPointF &previousPoint, MarkWordBuffer &words, double &segmentTime,
                        quint32 &lastCornerDelay);

    // The ramp points of the rotary axis, told to the mapper of the contour
    // they ramp, which knows whether point words hold them.
    QList<quint64> accelerationWords(const QPointF &g, float targetSpeed, bool direction,
                                     const GalvoMapping::SceneMapper &mapper) const;
    QList<quint64> decelerationWords(const QPointF &g, float speed, bool direction,
                                     const GalvoMapping::SceneMapper &mapper) const;
    double axisSpeed(const QPointF &p, const QPointF &q, double speed, int axis) const;

    // The job's words; the power word of each printed item is written back
    // into its view.
    QList<quint64> genMarkWords(QList<MarkItemView> &items, QJsonArray &segments);
    // The same words as they are sent, behind a gap of headerSpace bytes
    // for the header block (MarkDataHeader::assemble fills it). Empty, gap
    // and all, when the run fails or is cancelled.
    MarkWordBuffer genMarkData(QList<MarkItemView> &items, QJsonArray &segments, qsizetype headerSpace);

    // Extent pre-pass: sets the rotary minima from the printable items.
    void computeRotaryExtent(const QList<MarkItemView> &items, bool preview = false);

    // One image item: grey, black-and-white, net-dot or relief words. current
    // receives the last position; working is the pen, read and updated.
    QPointF genBitmapWords(QPointF &current, const MarkItemView &item, QList<quint64> &words, QJsonArray &segments,
                           QPointF &working, double galvoRange, double fieldWidth, bool keepOrder, bool mirrorX,
                           bool mirrorY, double &estimatedTime);
    QPointF genBitmapWords(QPointF &current, const MarkItemView &item, MarkWordBuffer &words, QJsonArray &segments,
                           QPointF &working, double galvoRange, double fieldWidth, bool keepOrder, bool mirrorX,
                           bool mirrorY, double &estimatedTime);
    // One 3D-contour item: a dot per contour point, layers last to first.
    // Sets the run's error and writes nothing when the item's per-layer
    // values do not cover its layers.
    QPointF gen3DLayerWords(QPointF &current, const MarkItemView &item, QList<quint64> &words, QJsonArray &segments,
                            QPointF &working, double galvoRange, double fieldWidth, bool keepOrder, bool mirrorX,
                            bool mirrorY, double &estimatedTime);
    QPointF gen3DLayerWords(QPointF &current, const MarkItemView &item, MarkWordBuffer &words, QJsonArray &segments,
                            QPointF &working, double galvoRange, double fieldWidth, bool keepOrder, bool mirrorX,
                            bool mirrorY, double &estimatedTime);

    // Pointer-light trace of the items: their outlines, or (frameOnly, and
    // always in rotary modes) the frame around the job.
    QList<quint64> genPreviewWords(const QList<MarkItemView> &items, int reserved, bool frameOnly);
    // The same with the segment list of the project preview header.
    QList<quint64> genPreviewProjectWords(const QList<MarkItemView> &items, QJsonArray &segments, int reserved,
                                          bool frameOnly);

    // Why the last run ended without words; empty when it did not fail.
    QString errorString() const { return m_error; }
    // Also fails the feedback, which ends the run.
    void setError(const QString &error);

    // A point of the item being written lies where no point word reaches:
    // written, it would wrap onto another place of the field. The bitmap
    // and 3D generators tell it here; the run then refuses the item.
    void noteBeyondWords() { m_beyondWords = true; }
    // A reason that names an item by where the operator finds it: %1 to %4
    // of the text become its centre (from the canvas centre) and its size,
    // in millimetres, as the position bar shows them.
    static QString naming(const QString &text, const MarkItemView &item);
    // Why an item is not written because its points lie beyond the words.
    static QString beyondWordsReason(const MarkItemView &item);

signals:
    void updateProgress(int percent);

private:
    friend class MarkRun;

    void startRun();
    template<typename Words>
    void contourWords(const ContourSetup &setup, const QPointF *polyline, qsizetype n, double powerWord,
                      QPointF &currentPoint, QPointF &previousPoint, Words &words, double &segmentTime,
                      quint32 &lastCornerDelay);

    int m_fieldWidth = 100;
    int m_mode = 0;
    double m_markSpeed = 1000.0;
    double m_jumpSpeed = 1000.0;
    double m_itemDelay = 1000.0;
    double m_jumpDelay = 1000.0;
    double m_cornerDelay = 1000.0;
    double m_laserOnLead = 1000.0;
    double m_laserOffDelay = 1000.0;
    double m_estimatedTime = 0.0;
    bool m_leftMark = false;
    int m_rotaryAxis = 1;
    RunSettings m_run;
    ItemWordsHook m_bitmapWords;
    ItemWordsHook m_layerWords;
    QString m_error;
    bool m_beyondWords = false;
    std::unique_ptr<GenerationFeedback> m_ownFeedback;
    GenerationFeedback *m_feedback;
};
