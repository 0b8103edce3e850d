/*
 * Turns a list of item views into the 64-bit words of a marking job, along with its segment list
 * and the numbers behind its time estimate. A mark run loads the settings, measures the items'
 * extent and then hands the printable items one by one to a MarkRun, stopping at the first error
 * or cancellation. Contours become words in contourWords, while images, 3D layers and previews go
 * to helper classes that get this object. The pen position travels between calls by reference. The
 * rotary state in GCode and the current source and minima in GalvoMapping are shared outside this
 * object, so the order of the steps matters.
 */
#include "DataGeneration.h"

#include "MarkArrayCopies.h"

#include "BitmapWords.h"
#include "FillLimitSettings.h"
#include "GCode.h"
#include "GalvoMapping.h"
#include "GenerationEnvironment.h"
#include "GenerationFeedback.h"
#include "MarkArrayCopies.h"
#include "MarkRun.h"
#include "MarkWord.h"
#include "MarkWordBuffer.h"
#include "ModelLayerWords.h"
#include "PreviewRun.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <limits>

namespace {
// Operands are computed in double precision and truncated toward zero;
// values outside the 64-bit range are clamped rather than left undefined.
quint64 truncToU64(double v)
{
    // Written as a negated comparison so that NaN also ends here as 0, along with negative values.
    if (!(v > 0.0))
        return 0;
    // The literal rounds to 2^64 as a double, the first value that does not fit, so the test has
    // to be >= and not >.
    if (v >= 18446744073709551615.0)
        return std::numeric_limits<quint64>::max();
    return quint64(v);
}

bool isRotaryMode(int mode)
{
    // These three modes have parameter sets of their own (see loadRunSettings) and get axis ramps
    // in contourWords; mode 0 gets corner delays instead.
    return mode >= 1 && mode <= 3;
}

// A generator that writes bytes, for a caller that holds a word list: the
// buffer counts on from the list's end, so segment offsets agree with it.
template<typename Write>
void appendThroughBuffer(QList<quint64> &words, Write write)
{
    MarkWordBuffer buffer(0, words.size());
    write(buffer);
    buffer.appendTo(words);
}

// True when the corner at vertex turns by a right angle or more, where the
// full corner delay applies: the legs' dot product is then not negative, so
// the angle between them is at most 90 degrees. Spares the arc cosine and
// the two lengths on the common case; NaN never passes.
bool rightAngleOrSharper(const QPointF &prev, const QPointF &vertex, const QPointF &next)
{
    const QPointF a = prev - vertex;
    const QPointF b = next - vertex;
    // For (0,0), (10,0), (10,10) the legs from the vertex are (-10,0) and (0,10), product 0, so
    // the corner counts as sharp. Going straight on to (20,0) gives -100 and fails. A repeated
    // point gives 0 and passes, in line with vertexAngle, which returns 0 for it.
    return a.x() * b.x() + a.y() * b.y() >= 0.0;
}
} // namespace

// Members are initialised in the order of their declaration, so m_ownFeedback has to stay declared
// before m_feedback, which takes its pointer.
DataGeneration::DataGeneration(QObject *parent)
    : QObject(parent)
    , m_ownFeedback(std::make_unique<GenerationFeedback>())
    , m_feedback(m_ownFeedback.get())
{
}

// Defined here because the header only forward-declares GenerationFeedback, and the unique_ptr
// needs the complete type to delete it.
DataGeneration::~DataGeneration() = default;

void DataGeneration::setFeedback(GenerationFeedback *feedback)
{
    // The pointer is not owned, so the caller has to keep the object alive while the generator
    // uses it. Null goes back to the generator's own feedback.
    m_feedback = feedback ? feedback : m_ownFeedback.get();
}

bool DataGeneration::stopped() const
{
    return m_feedback->stopped();
}

void DataGeneration::reportProgress(int percent)
{
    m_feedback->setProgress(percent);
    emit updateProgress(percent);
}

void DataGeneration::setError(const QString &error)
{
    // genMarkData looks at this text after an item, while loops inside an item poll stopped();
    // setting both ends the run from either place. A later error replaces the text of an earlier
    // one.
    m_error = error;
    m_feedback->fail(error);
}

QString DataGeneration::naming(const QString &text, const MarkItemView &item)
{
    // Items are placed about the integer half of the scene's side.
    const double centre = double(GenerationEnvironment::sceneRectSize() / 2);
    // Fifty scene units make one millimetre: 125 units read as "2.50".
    const auto mm = [](double sceneUnits) { return QString::number(sceneUnits / 50.0, 'f', 2); };
    // The four texts go in with one arg() call, so the caller's text needs %1 to %4 for X, Y,
    // width and height in that order.
    return text.arg(mm(item.pos.x() - centre), mm(item.pos.y() - centre), mm(item.width), mm(item.height));
}

QString DataGeneration::beyondWordsReason(const MarkItemView &item)
{
    return naming(QCoreApplication::translate(
                      "DataGeneration", "位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围"),
                  item);
}

void DataGeneration::loadRunSettings()
{
    // Gathered in a local and stored whole at the end. The mode has to be set before this call,
    // because the settle time and direction bits are read from the parameters of the current mode.
    RunSettings s;
    const int bits = GenerationEnvironment::devInt(QStringLiteral("$3"));
    s.mirrorX = bits & 1;
    s.mirrorY = bits & 2;
    s.speedScale = GenerationEnvironment::devDouble(QStringLiteral("$CF07"));
    // The scale multiplies every speed, so an absent or zero value would bring all of them to 0;
    // it counts as 1 instead.
    if (s.speedScale == 0.0)
        s.speedScale = 1.0;
    s.scaleY = GenerationEnvironment::devDouble(QStringLiteral("$CF08"));
    if (s.scaleY == 0.0)
        s.scaleY = 1.0;
    // Truncated to whole units before the test, so a value such as 0.5 also falls back to 110.
    // This replaces a width given earlier through setFieldSize.
    const int field = int(GenerationEnvironment::devDouble(QStringLiteral("$130")));
    m_fieldWidth = field == 0 ? 110 : field;
    s.hw05 = GenerationEnvironment::devInt(QStringLiteral("$HW05"));
    s.line = AssemblyLineSettings::load();
    s.laserType = GenerationEnvironment::devInt(QStringLiteral("$LATY"));
    if (isRotaryMode(m_mode)) {
        // The parameter sets are numbered two above the mode: mode 1 reads "$M316" for the settle
        // time and "$M301" for the direction bits.
        const QString p = QStringLiteral("$M%1").arg(m_mode + 2);
        s.settle = GenerationEnvironment::devDouble(p + QStringLiteral("16"));
        s.directionBits = GenerationEnvironment::devUInt(p + QStringLiteral("01"));
    } else {
        s.settle = 20.0;
        s.directionBits = 0;
    }
    // The wait counts half microseconds, less one: 20 us gives 40 and so 39, the default in
    // RunSettings. A time under half a microsecond truncates to 0 and stays there, since
    // subtracting one would wrap to the largest 32-bit value.
    const qint64 halfUnits = qint64(2.0 * s.settle);
    s.settleValue = halfUnits == 0 ? 0 : quint32(halfUnits - 1);
    m_run = s;
    // The pointer preview marks at the scale the last mark run used.
    GenerationEnvironment::setLastSpeedScale(s.speedScale);
    FillLimitSettings::apply();
}

void DataGeneration::setRunSettings(const RunSettings &settings)
{
    // Holds until the next loadRunSettings, which genMarkData calls at its start. The field width
    // is not part of these settings and stays as it was.
    m_run = settings;
}

void DataGeneration::applySourceParams(int source)
{
    // Has to run before contourSetup for items of the source, which copies the jump speed and
    // corner delay into its result. The mark speed does not come from here but through
    // setMarkSpeed.
    const QString p = source == 1 ? QStringLiteral("$L1") : QStringLiteral("$L2");
    m_jumpSpeed = GenerationEnvironment::devDouble(p + QStringLiteral("01"));
    // A controller that reports no jump speed for this source (a 3D or
    // relief item on the second source of a one-source board) would make
    // every jump take forever and the estimate infinite: the speed the run
    // starts with stands in. Only the estimate reads it.
    if (!(m_jumpSpeed > 0.0) || !std::isfinite(m_jumpSpeed))
        m_jumpSpeed = 1000.0;
    // The delays are kept in seconds, the unit of the time estimate; cornerDelayOperand turns them
    // back into controller units.
    m_jumpDelay = GenerationEnvironment::devDouble(p + QStringLiteral("05")) / 1e6;
    m_cornerDelay = GenerationEnvironment::devDouble(p + QStringLiteral("08")) / 1e6;
    const double laserOn = GenerationEnvironment::devDouble(p + QStringLiteral("09"));
    // A negative laser-on delay switches the laser on before the move starts.
    m_laserOnLead = laserOn < 0.0 ? -laserOn / 1e6 : 0.0;
    m_laserOffDelay = GenerationEnvironment::devDouble(p + QStringLiteral("10")) / 1e6;
}

quint64 DataGeneration::speedValue(double speed, double scale, int workArea)
{
    // Keeps the division below from meeting a zero work area; the operand is then 0.
    if (workArea <= 0)
        return 0;
    // The speed is rounded to single precision first. Dropping the cast can change the low bits of
    // the operand and so the words of a job.
    const double v = double(float(speed));
    // The bracket is galvo units per microsecond, times 10 for a 10 us step, times 2^20 for the
    // fraction bits. Speed 1000 at scale 1 on a work area of 100 is 0.65535 units per microsecond
    // and gives 6871842.
    return truncToU64(1048576.0 * 10.0 * (scale * 65535.0 / workArea / 1e6 * v));
}

quint64 DataGeneration::speedValue(double speed) const
{
    return speedValue(speed, m_run.speedScale, GenerationEnvironment::workAreaSize());
}

quint64 DataGeneration::pulsePeriod(double freqKHz)
{
    const double f = freqKHz == 0.0 ? 1.0 : freqKHz;
    // 20 kHz is 5000 ticks of 10 ns, so the operand is 4999. Above 100000 kHz the result would be
    // negative and becomes 0.
    return truncToU64(100000.0 / f - 1.0);
}

quint64 DataGeneration::itemDelayOperand(double ddelayMicroseconds)
{
    // Counts half microseconds, here without the minus one of the settle wait: 100 us gives 200.
    return truncToU64(ddelayMicroseconds * 2.0);
}

quint32 DataGeneration::cornerDelayOperand(double seconds)
{
    // Takes seconds, unlike itemDelayOperand, and counts half microseconds as well: 0.0001 s gives
    // 200.
    return quint32(truncToU64(seconds * 1e6 * 2.0));
}

double DataGeneration::powerLookup(const QMap<int, double> &map, int percent)
{
    // Without a calibration map the percentage stands for itself; outside the map's keys the
    // nearest end value holds, with no extrapolation.
    if (map.isEmpty())
        return percent;
    if (percent <= map.firstKey())
        return map.first();
    if (percent >= map.lastKey())
        return map.last();
    // The two tests above leave percent strictly between the first and last key, so this iterator
    // is neither begin() nor end() and the entry before it exists. A map with a single entry never
    // gets this far.
    auto upper = map.lowerBound(percent); // first key >= percent
    auto lower = std::prev(upper);
    const double k1 = lower.key(), w1 = lower.value();
    const double k2 = upper.key(), w2 = upper.value();
    // With entries 20 -> 30 and 40 -> 50, a percentage of 30 gives 20 * 10 / 20 + 30 = 40. The
    // keys differ, so the divisor is never 0.
    return (w2 - w1) * (percent - k1) / (k2 - k1) + w1;
}

void DataGeneration::periodDivider(double freqKHz, int &divider, int &exponent)
{
    const double f = freqKHz == 0.0 ? 1.0 : freqKHz;
    // Bounded while still a double, since converting a value outside the int range is undefined
    // and a very low frequency can produce one.
    divider = qint32(qBound(-2147483648.0, std::trunc(100000.0 / f), 2147483647.0));
    exponent = 0;
    // Prescale the period until its count fits ten bits.
    while (divider >= 1024 && exponent < 8) {
        // 20 kHz starts at 5000 and halves to 2500, 1250 and 625, which leaves exponent 3. Odd
        // counts lose their last bit.
        divider >>= 1;
        ++exponent;
    }
}

double DataGeneration::powerWord(int source, double freqKHz, double powerPercent, int laserType, double previous)
{
    int divider = 0;
    int e = 0;
    periodDivider(freqKHz, divider, e);
    // The percentage is cut to a whole number before the lookup, so 49.9 is looked up as 49.
    const double p = powerLookup(GenerationEnvironment::powerMapForSource(source), int(powerPercent));
    // The on-time count sits in the low ten bits with the prescaler exponent above it. At 20 kHz
    // and a looked-up power of 50, 625 * 50 / 100 truncates to 312, and 3 << 10 adds 3072, giving
    // 3384.
    const auto onCount = [&]() { return double(qint64(std::trunc(divider * p / 100.0)) | (qint64(e) << 10)); };
    // Source 0 is decided before the laser type is looked at. For the other sources bits 0 and 1
    // win over bit 2 when several are set.
    if (source == 0)
        return onCount();
    // Scales to 0 to 255 for powers up to 100 and keeps the fraction: 50 gives 127.5.
    if (laserType & 3)
        return p * 255.0 / 100.0;
    if (laserType & 4)
        return onCount();
    return previous;
}

double DataGeneration::moveTime(const QPointF &from, const QPointF &to, double speed, double scale, int workArea)
{
    return moveTimeAtRate(from, to, moveRate(speed, scale, workArea));
}

// The rate is shared by every move at one speed, so loops work it out once
// rather than with two divisions per move.
double DataGeneration::moveRate(double speed, double scale, int workArea)
{
    // The result is not a usable number when the work area is 0; moveTimeAtRate catches that and
    // counts just the fixed part of the move.
    return scale * 65535.0 / workArea / 1e6 * speed;
}

double DataGeneration::moveRate(double speed) const
{
    return moveRate(speed, m_run.speedScale, GenerationEnvironment::workAreaSize());
}

double DataGeneration::moveTime(const QPointF &from, const QPointF &to, double speed) const
{
    return moveTime(from, to, speed, m_run.speedScale, GenerationEnvironment::workAreaSize());
}

double DataGeneration::vertexAngle(const QPointF &prev, const QPointF &vertex, const QPointF &next)
{
    // Both legs point away from the vertex, so a path that goes straight on measures pi and one
    // that turns back on itself measures 0.
    const QPointF a = prev - vertex;
    const QPointF b = next - vertex;
    const double la = std::hypot(a.x(), a.y());
    const double lb = std::hypot(b.x(), b.y());
    if (la == 0.0 || lb == 0.0)
        return 0.0;
    const double c = (a.x() * b.x() + a.y() * b.y()) / (la * lb);
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    return std::acos(qBound(-1.0, c, 1.0));
}

double DataGeneration::axisSpeed(const QPointF &p, const QPointF &q, double speed, int axis) const
{
    const double w = GenerationEnvironment::workAreaSize();
    const double dx = w * q.x() / 65535.0 - w * p.x() / 65535.0;
    const double dy = w * q.y() / 65535.0 - w * p.y() / 65535.0;
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction to split the speed by; contourWords then lifts the 0
    // to the start speed.
    if (length == 0.0)
        return 0.0;
    // The axis gets its share of the path speed: a move of 3 by 4 at speed 100 gives 60 on axis 0
    // and 80 on axis 1.
    return axis == 1 ? qAbs(dy) * speed / length : qAbs(dx) * speed / length;
}

QList<quint64> DataGeneration::accelerationWords(const QPointF &g, float targetSpeed, bool direction,
                                                 const GalvoMapping::SceneMapper &mapper) const
{
    const GCode::RotaryState &rs = GCode::rotaryState();
    const double w = GenerationEnvironment::workAreaSize();
    // The ramp is worked out in work-area units and runs from the start speed up to targetSpeed;
    // the galvo lambda below turns its points back into galvo units.
    const QList<GCode::RampPoint> ramp = GCode::calMotorAccInterpolation(
        w * g.x() / 65535.0, w * g.y() / 65535.0, rs.rampAxis, direction, rs.startSpeed, targetSpeed, rs.acceleration);
    QList<quint64> words;
    const auto galvo = [w, &mapper](const GCode::RampPoint &p) {
        const QPointF g(p.x * 65535.0 / w, p.y * 65535.0 / w);
        // Ramp points are not points of the contour, so the range check in contourWords never sees
        // them; they are reported to the mapper here.
        mapper.note(g);
        return g;
    };
    if (ramp.size() >= 2) {
        words.reserve(2 * ramp.size() + 1);
        words << MarkWord::operand(MarkWord::AxisSpeed, speedValue(rs.rampSpeed));
        const QPointF first = galvo(ramp[0]);
        // The run-up begins away from the current position, so the pen jumps to its first point
        // before the ramp moves.
        words << MarkWord::point(MarkWord::Jump, first.x(), first.y());
        for (qsizetype k = 1; k < ramp.size(); ++k) {
            // A speed word goes before the move it applies to: the move to point k runs at the
            // speed of point k - 1.
            words << MarkWord::operand(MarkWord::AxisSpeed, speedValue(ramp[k - 1].v));
            const QPointF p = galvo(ramp[k]);
            words << MarkWord::point(MarkWord::MarkedMove, p.x(), p.y());
        }
    }
    // Written even when the ramp has fewer than two points, so the axis is back at the ramp speed
    // for the moves that follow.
    words << MarkWord::operand(MarkWord::AxisSpeed, speedValue(rs.rampSpeed));
    return words;
}

QList<quint64> DataGeneration::decelerationWords(const QPointF &g, float speed, bool direction,
                                                 const GalvoMapping::SceneMapper &mapper) const
{
    const GCode::RotaryState &rs = GCode::rotaryState();
    const double w = GenerationEnvironment::workAreaSize();
    const QList<GCode::RampPoint> ramp = GCode::calMotorDecInterpolation(
        w * g.x() / 65535.0, w * g.y() / 65535.0, rs.rampAxis, direction, speed, rs.startSpeed, rs.acceleration);
    QList<quint64> words;
    const auto galvo = [w, &mapper](const GCode::RampPoint &p) {
        const QPointF g(p.x * 65535.0 / w, p.y * 65535.0 / w);
        mapper.note(g);
        return g;
    };
    if (ramp.size() >= 2) {
        words.reserve(2 * ramp.size() + 2);
        // Starts at the second point: the axis is already running as it reaches g, so there is no
        // jump to the ramp's beginning as in accelerationWords.
        for (qsizetype k = 1; k < ramp.size(); ++k) {
            words << MarkWord::operand(MarkWord::AxisSpeed, speedValue(ramp[k - 1].v));
            const QPointF p = galvo(ramp[k]);
            words << MarkWord::point(MarkWord::MarkedMove, p.x(), p.y());
        }
    }
    words << MarkWord::operand(MarkWord::AxisSpeed, speedValue(rs.rampSpeed));
    // Brings the pen back to g, from where contourWords goes on, whether or not there was a ramp.
    words << MarkWord::point(MarkWord::Jump, g.x(), g.y());
    return words;
}

DataGeneration::ContourSetup DataGeneration::contourSetup(const QPointF &itemPos, int rotaryAxis, quint32 settle,
                                                          bool mirrorX, bool mirrorY) const
{
    // Copies the current speeds, corner delay, mode and field width. A setup made before
    // applySourceParams or setMarkSpeed keeps the old values, so it has to be made after them.
    GalvoMapping::Options o;
    o.mirrorX = mirrorX;
    o.mirrorY = mirrorY;
    o.mode = m_mode;
    o.rotaryAxis = rotaryAxis;
    return ContourSetup{GalvoMapping::SceneMapper(itemPos, m_fieldWidth, o), rotaryAxis, settle, moveRate(m_jumpSpeed),
                        moveRate(m_markSpeed), cornerDelayOperand(m_cornerDelay)};
}

void DataGeneration::genContourData(const QPolygonF &polyline, const QPointF &itemPos, double powerWord,
                                    int rotaryAxis, quint32 settle, QPointF &currentPoint, QPointF &previousPoint,
                                    bool mirrorX, bool mirrorY, QList<quint64> &words, double &segmentTime,
                                    quint32 &lastCornerDelay)
{
    // A new setup is built on every call; a caller with many contours of one item makes it once
    // and uses the overload that takes it.
    contourWords(contourSetup(itemPos, rotaryAxis, settle, mirrorX, mirrorY), polyline.constData(), polyline.size(),
                 powerWord, currentPoint, previousPoint, words, segmentTime, lastCornerDelay);
}

void DataGeneration::genContourData(const QPolygonF &polyline, const QPointF &itemPos, double powerWord,
                                    int rotaryAxis, quint32 settle, QPointF &currentPoint, QPointF &previousPoint,
                                    bool mirrorX, bool mirrorY, MarkWordBuffer &words, double &segmentTime,
                                    quint32 &lastCornerDelay)
{
    contourWords(contourSetup(itemPos, rotaryAxis, settle, mirrorX, mirrorY), polyline.constData(), polyline.size(),
                 powerWord, currentPoint, previousPoint, words, segmentTime, lastCornerDelay);
}

void DataGeneration::genContourData(const ContourSetup &setup, const QPointF *points, qsizetype count,
                                    double powerWord, QPointF &currentPoint, QPointF &previousPoint,
                                    MarkWordBuffer &words, double &segmentTime, quint32 &lastCornerDelay)
{
    contourWords(setup, points, count, powerWord, currentPoint, previousPoint, words, segmentTime, lastCornerDelay);
}

// Written once for both outputs: the run's byte buffer and the word list
// of callers that look at single contours.
template<typename Words>
void DataGeneration::contourWords(const ContourSetup &setup, const QPointF *polyline, qsizetype n, double powerWord,
                                  QPointF &currentPoint, QPointF &previousPoint, Words &words, double &segmentTime,
                                  quint32 &lastCornerDelay)
{
    const int rotaryAxis = setup.rotaryAxis;
    const quint32 settle = setup.settle;
    const bool rotary = isRotaryMode(m_mode);
    // A reference to state that accelerationWords and decelerationWords read too. Its moving and
    // direction fields remember from one vertex to the next what the axis is doing.
    GCode::RotaryState &rs = GCode::rotaryState();
    const auto axisCoord = [rotaryAxis](const QPointF &p) { return rotaryAxis == 0 ? p.x() : p.y(); };
    const quint32 fullCornerDelay = setup.fullCornerDelay;
    const double jumpRate = setup.jumpRate;
    const double markRate = setup.markRate;
    const GalvoMapping::SceneMapper &mapper = setup.mapper;

    // Gathered in a local and told once: the loop stays free of stores.
    bool held = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF g = mapper.map(polyline[i]);
        held &= mapper.holds(g);
        currentPoint = g;
        // A point that maps onto the pen's position writes no words and adds no time. A contour
        // that begins where the pen already stands therefore has neither a jump nor a settle wait.
        if (fuzzyZero(g.x() - previousPoint.x()) && fuzzyZero(g.y() - previousPoint.y()))
            continue;

        if (i == 0) {
            words << MarkWord::point(MarkWord::Jump, g.x(), g.y(), powerWord);
            words << MarkWord::wait(settle);
            segmentTime += moveTimeAtRate(previousPoint, g, jumpRate) + m_jumpDelay + m_laserOnLead;
        } else {
            words << MarkWord::point(MarkWord::MarkedMove, g.x(), g.y(), powerWord);
            // Inner points cost the corner delay, the last one the laser-off delay. The estimate
            // uses the full corner delay even where a shorter one is written below.
            segmentTime +=
                moveTimeAtRate(previousPoint, g, markRate) + (i < n - 1 ? m_cornerDelay : m_laserOffDelay);
            if (m_mode == 0 && i < n - 1) {
                // Slow down at sharp corners only: the delay shrinks as the
                // path straightens and vanishes near a straight line.
                quint32 k = fullCornerDelay;
                if (!rightAngleOrSharper(polyline[i - 1], polyline[i], polyline[i + 1])) {
                    // Angles come from the unmapped points. With a full delay of 200, a corner of
                    // 120 degrees leaves dev at about 1.047, two thirds of a right angle, and
                    // gives 133; a straight line gives 0.
                    const double theta = vertexAngle(polyline[i - 1], polyline[i], polyline[i + 1]);
                    if (theta > 1.5708) {
                        const double dev = 3.1415926 - theta;
                        k = dev <= 0.01 ? 0 : quint32(truncToU64(dev / 1.5708 * fullCornerDelay));
                    }
                }
                // The delay stays in force until changed, so it is written on a change only. The
                // last value belongs to the caller and carries over from contour to contour.
                if (k != lastCornerDelay) {
                    words << MarkWord::operand(MarkWord::CornerDelay, k);
                    lastCornerDelay = k;
                }
            }
        }

        if (rotary) {
            // Looks at the corner just reached, and only if the leg into it moved the axis;
            // otherwise the earlier value of sharp stays. The limit of 2.6178 radians means a turn
            // of more than about 30 degrees.
            const bool interior = i > 0 && i < n - 1;
            if (interior && (rotaryAxis == 0 || rotaryAxis == 1)
                && !fuzzyZero(axisCoord(g) - axisCoord(previousPoint)))
                rs.sharp = vertexAngle(polyline[i - 1], polyline[i], polyline[i + 1]) < 2.6178;

            if (i == n - 1) {
                // The contour ends: bring the axis to rest.
                if (rs.moving) {
                    words << decelerationWords(g, rs.subSpeed, rs.direction, mapper);
                    words << MarkWord::wait(settle);
                }
                // With moving cleared, the next contour that travels along the axis ramps up from
                // rest again.
                rs.moving = false;
                rs.direction = false;
            } else {
                // From here on the leg that leaves g is judged: along tells whether it moves the
                // axis, toward whether the coordinate falls. With an axis other than 0 or 1 both
                // stay true.
                const QPointF next = mapper.map(polyline[i + 1]);
                bool along = true;
                bool toward = true;
                if (rotaryAxis == 0 || rotaryAxis == 1) {
                    along = axisCoord(next) != axisCoord(g);
                    toward = along && axisCoord(next) < axisCoord(g);
                }
                // Has to come before subSpeed and direction are overwritten, because the axis
                // slows down from the leg it was on. On axis 0, a path 100, 200, 150 ramps up at
                // 100; at 200 toward turns true against a stored false, so it slows down, waits
                // and ramps up the other way.
                if (rs.moving && (!along || toward != rs.direction || rs.sharp)) {
                    words << decelerationWords(g, rs.subSpeed, rs.direction, mapper);
                    words << MarkWord::wait(settle);
                }
                rs.subSpeed = float(axisSpeed(g, next, rs.rampSpeed, rs.rampAxis));
                // Keeps the ramp's target from falling below the speed it starts from, as it would
                // on a leg nearly across the axis.
                if (rs.subSpeed < rs.startSpeed)
                    rs.subSpeed = rs.startSpeed;
                qDebug("[%s]Acc sub-speed:%f>%f", "DataGeneration::genContourData", double(rs.rampSpeed),
                       double(rs.subSpeed));
                // Ramps up after a reversal, from rest or after a sharp corner. A leg that carries
                // on the same way through a gentle corner needs no ramp.
                if ((rs.moving && along && toward != rs.direction) || (!rs.moving && along) || rs.sharp)
                    words << accelerationWords(g, rs.subSpeed, toward, mapper);
                rs.moving = along;
                rs.direction = toward;
            }
        }
        previousPoint = g;
    }
    if (!held)
        mapper.noteBeyondWords();
}

void DataGeneration::computeRotaryExtent(const QList<MarkItemView> &items, bool preview)
{
    GalvoMapping::setRotaryMinima(0.0, 0.0);
    // Cleared for the measuring; genMarkData chooses the real axis after this call.
    m_rotaryAxis = -1;
    GalvoMapping::Extent extent;
    const bool previewRotary = preview && isRotaryMode(m_mode);
    for (const MarkItemView &item : items) {
        if (!item.canvasItem || !item.print)
            continue;
        // A preview measures all items as source 3, whatever source they are marked with.
        const int source = preview ? 3 : item.source;
        // The mapping depends on the source, so both selections have to be made before the item's
        // outline is added to the extent.
        GalvoMapping::setCurrentSource(source);
        GalvoMapping::selectSet(m_run.hw05, source);
        if (item.shapeId == MarkRun::DelayId)
            continue;
        if (item.shapeId == MarkRun::BarcodeId) {
            GalvoMapping::addToExtent(extent, item.barcodeOutline, item.pos, m_fieldWidth, m_run.mirrorX,
                                      m_run.mirrorY, previewRotary);
        } else {
            // The rectangle is centred on the item's position: a 100 by 40 item spans -50 to 50
            // and -20 to 20. Barcodes give their own outline instead.
            const QPolygonF rect(QRectF(-item.width / 2.0, -item.height / 2.0, item.width, item.height));
            GalvoMapping::addToExtent(extent, {rect}, item.pos, m_fieldWidth, m_run.mirrorX, m_run.mirrorY,
                                      previewRotary);
        }
    }
    GalvoMapping::setRotaryMinima(extent.minX, extent.minY);
}

void DataGeneration::startRun()
{
    // A failure of an earlier run on this generator must not end this one;
    // a feedback handed in belongs to its owner and stays as it is.
    if (m_feedback == m_ownFeedback.get()) {
        // This destroys the previous object, so m_feedback has to be pointed at the new one, and a
        // reference taken from feedback() earlier is no longer valid.
        m_ownFeedback = std::make_unique<GenerationFeedback>();
        m_feedback = m_ownFeedback.get();
    }
}

QList<quint64> DataGeneration::genMarkWords(QList<MarkItemView> &items, QJsonArray &segments)
{
    return genMarkData(items, segments, 0).toList();
}

MarkWordBuffer DataGeneration::genMarkData(QList<MarkItemView> &items, QJsonArray &segments, qsizetype headerSpace)
{
    startRun();
    loadRunSettings();
    computeRotaryExtent(items);
    // Comes after computeRotaryExtent, which resets the axis to -1. Bit 1 of the direction bits
    // selects axis 0, otherwise axis 1.
    m_rotaryAxis = (m_run.directionBits & 2u) ? 0 : 1;

    m_error.clear();
    m_leftMark = false;
    // The caller's array may already hold segments, so a failed run removes the ones added since
    // and leaves the earlier ones.
    const qsizetype segmentsBefore = segments.size();
    MarkRun run(*this, segments, headerSpace);
    run.reserveFor(items);
    for (MarkItemView &item : items) {
        if (!item.canvasItem || !item.print)
            continue;
        if (MarkArrayCopies::pending(item)) {
            // The copies exist only while their words are written.
            MarkItemView copies = MarkArrayCopies::placed(item);
            run.writeItem(copies);
            // writeItem worked on the temporary, so the power word is copied back to the caller's
            // item, which would otherwise keep its old one.
            item.powerWord = copies.powerWord;
        } else {
            run.writeItem(item);
        }
        // Catches a failure and a cancellation alike. After a cancellation the error text stays
        // empty, which is how a caller tells the two apart.
        if (!m_error.isEmpty() || stopped()) {
            if (m_error.isEmpty() && m_feedback->failed())
                m_error = m_feedback->errorString();
            // A job that cannot be written whole is not written at all.
            while (segments.size() > segmentsBefore)
                segments.removeLast();
            m_estimatedTime = 0.0;
            return MarkWordBuffer();
        }
    }
    run.finish();
    // Reached only when no item ended the run; on the early return the flag keeps the false set
    // before the loop.
    m_leftMark = run.leavesMark();
    return run.takeWords();
}

QPointF DataGeneration::genBitmapWords(QPointF &current, const MarkItemView &item, QList<quint64> &words,
                                       QJsonArray &segments, QPointF &working, double galvoRange, double fieldWidth,
                                       bool keepOrder, bool mirrorX, bool mirrorY, double &estimatedTime)
{
    appendThroughBuffer(words, [&](MarkWordBuffer &buffer) {
        genBitmapWords(current, item, buffer, segments, working, galvoRange, fieldWidth, keepOrder, mirrorX, mirrorY,
                       estimatedTime);
    });
    return current;
}

QPointF DataGeneration::genBitmapWords(QPointF &current, const MarkItemView &item, MarkWordBuffer &words,
                                       QJsonArray &segments, QPointF &working, double galvoRange, double fieldWidth,
                                       bool keepOrder, bool mirrorX, bool mirrorY, double &estimatedTime)
{
    BitmapWords::Scan scan(galvoRange, fieldWidth, keepOrder, mirrorX, mirrorY);
    // The parameter is read from the device here and not taken from m_run, so it does not depend
    // on loadRunSettings having been called.
    scan.set = GalvoMapping::scaleSetFor(GenerationEnvironment::devInt(QStringLiteral("$HW05")), item.source);
    scan.mode = m_mode;
    // genMarkData sets m_rotaryAxis to 0 or 1 even in flat mode, so the mode decides whether the
    // scan gets an axis at all.
    scan.rotaryAxis = isRotaryMode(m_mode) ? m_rotaryAxis : -1;
    scan.pixelStep = BitmapWords::pixelStep(item.dpi);
    scan.bidirectional = item.fillIndex >= 1;
    BitmapWords bitmap(*this, item, words, segments, scan);
    bitmap.run(working, estimatedTime);
    // This just raises a flag and the words are already in the buffer; refusing the item is left
    // to the run.
    if (bitmap.beyondWords())
        noteBeyondWords();
    current = working;
    return current;
}

QPointF DataGeneration::gen3DLayerWords(QPointF &current, const MarkItemView &item, QList<quint64> &words,
                                        QJsonArray &segments, QPointF &working, double galvoRange, double fieldWidth,
                                        bool keepOrder, bool mirrorX, bool mirrorY, double &estimatedTime)
{
    appendThroughBuffer(words, [&](MarkWordBuffer &buffer) {
        gen3DLayerWords(current, item, buffer, segments, working, galvoRange, fieldWidth, keepOrder, mirrorX, mirrorY,
                        estimatedTime);
    });
    return current;
}

QPointF DataGeneration::gen3DLayerWords(QPointF &current, const MarkItemView &item, MarkWordBuffer &words,
                                        QJsonArray &segments, QPointF &working, double galvoRange, double fieldWidth,
                                        bool keepOrder, bool mirrorX, bool mirrorY, double &estimatedTime)
{
    ModelLayerWords layers(*this, item, words, segments,
                           ModelLayerWords::Mapping(galvoRange, fieldWidth, keepOrder, mirrorX, mirrorY));
    // A failed item ends the run through setError, while points out of reach only raise the flag.
    // An item that fails is not also reported as out of reach.
    if (!layers.run(working, estimatedTime))
        setError(layers.errorString());
    else if (layers.beyondWords())
        noteBeyondWords();
    current = working;
    return current;
}

QList<quint64> DataGeneration::genPreviewWords(const QList<MarkItemView> &items, int reserved, bool frameOnly)
{
    Q_UNUSED(reserved)
    startRun();
    // The null segment list is what sets this apart from genPreviewProjectWords, which passes the
    // caller's array.
    PreviewRun run(*this, nullptr);
    return run.generate(items, frameOnly);
}

QList<quint64> DataGeneration::genPreviewProjectWords(const QList<MarkItemView> &items, QJsonArray &segments,
                                                      int reserved, bool frameOnly)
{
    Q_UNUSED(reserved)
    startRun();
    PreviewRun run(*this, &segments);
    return run.generate(items, frameOnly);
}
