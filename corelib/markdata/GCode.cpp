/*
 * Computes speed ramps for a rotary axis and builds G-code test programs as text. setRotateMode()
 * fills one process-wide RotaryState from the device parameters, but the ramp functions do not
 * read it: they take speeds and rate as arguments and return a list of points. The pattern
 * functions keep nothing between calls. Each scales the laser settings once in Codes, then writes
 * a head, the moves and a tail; head and tail must be chosen for the same laserMode.
 */
#include "GCode.h"

#include "GenerationEnvironment.h"

#include <QDebug>
#include <QString>

#include <cmath>

namespace {
constexpr double RampStep = 0.1; // mm between two ramp points

// Whole ramp steps in a distance; an infinite distance (no acceleration
// configured) gives none.
int rampSteps(double dist)
{
    // A rate of 0 arrives here as an infinite distance. It has to be sorted out before the cast
    // below, because converting a non-finite or too large double to int is undefined.
    const double m = dist / RampStep;
    if (!std::isfinite(m) || m <= 0.0)
        return 0;
    // Ten million steps are 1 km of travel; the cap also bounds the memory a tiny rate can ask
    // for.
    if (m > 1e7)
        return 10000000;
    // The fraction is cut off: 0.75 mm gives 7 steps, and the last 0.05 mm gets no step of its
    // own.
    return int(m);
}

// m steps of 0.1 mm along the axis from p, the squared speed changing by
// dv2 per step.
void appendSteps(QList<GCode::RampPoint> &ramp, GCode::RampPoint p, int axis, double step, int m, double dv2)
{
    // The extra place lets calMotorAccInterpolation() append its arrival point without growing the
    // list again.
    ramp.reserve(ramp.size() + m + 1);
    for (int k = 0; k < m; ++k) {
        (axis == 0 ? p.x : p.y) += step;
        // Constant acceleration changes the square of the speed evenly over distance, so the speed
        // itself climbs along a root curve: from 0 with dv2 = 20 it goes 4.47, 6.32, 7.75.
        // Rounding near standstill could push the square just below 0, and the clamp keeps the
        // root from turning into NaN.
        p.v = std::sqrt(qMax(0.0, p.v * p.v + dv2));
        ramp.append(p);
    }
}

// The point offset along the ramp axis from (x, y).
GCode::RampPoint along(double x, double y, int axis, double offset, double v)
{
    // An axis other than 0 counts as Y, as in appendSteps().
    return axis == 0 ? GCode::RampPoint{x + offset, y, v} : GCode::RampPoint{x, y + offset, v};
}

// The two ramps mirror each other: acceleration from V0 to V1 starts dist
// before (X, Y) and reaches it, deceleration from V0 to V1 starts at (X, Y),
// where the move already is, and runs on past it. A change shorter than one
// step is a single point one step before or after.
QList<GCode::RampPoint> speedRamp(const char *fn, double X, double Y, int axis, bool direction, double V0, double V1,
                                  double rate, bool accelerating)
{
    qDebug("[%s]X=%f, Y=%f, axis=%d, direction=%d", fn, X, Y, axis, int(direction));
    qDebug(accelerating ? "[%s]V0=%f, V1=%f, acc=%f" : "[%s]V0=%f, V1=%f, dec=%f", fn, V0, V1, rate);
    QList<GCode::RampPoint> ramp;
    // No ramp when the speeds are equal or run the wrong way. The negated form also catches NaN,
    // which fails both comparisons.
    if (accelerating ? !(V0 < V1) : !(V0 > V1))
        return ramp;
    const double step = direction ? -RampStep : RampStep;
    // From v1² = v0² + 2·a·d. Going from 0 to 10 mm/s at 100 mm/s² takes 100 / 200 = 0.5 mm, which
    // is 5 steps.
    const double dist = (accelerating ? V1 * V1 - V0 * V0 : V0 * V0 - V1 * V1) / (2.0 * rate);
    qDebug(accelerating ? "[%s]acc dist=%f" : "[%s]dec dist=%f", fn, dist);
    // A negative rate makes the distance negative and ends here too. The single point still
    // carries V0, not V1.
    if (dist < RampStep) {
        ramp.append(along(X, Y, axis, accelerating ? -step : step, V0));
        return ramp;
    }
    const int m = rampSteps(dist);
    // This return has to come before the starting point is appended, since an infinite distance
    // would put that point at infinity.
    if (m == 0)
        return ramp;
    GCode::RampPoint first{X, Y, V0};
    // Only acceleration emits its starting point, because the move has yet to go there. With
    // direction set, travel runs toward smaller coordinates, so the start lies at the larger one.
    // For 0.75 mm toward larger X the points run from X - 0.75 to X - 0.05.
    if (accelerating) {
        first = along(X, Y, axis, direction ? dist : -dist, V0);
        ramp.append(first);
    }
    // Each step is worth 2·rate·0.1 in squared speed, added or taken away; at 100 mm/s² that is
    // 20.
    appendSteps(ramp, first, axis, step, m, (accelerating ? 2.0 : -2.0) * rate * RampStep);
    return ramp;
}
} // namespace

GCode::RotaryState &GCode::rotaryState()
{
    // Built on first use with the defaults from the header. Callers get the object itself, so a
    // change made through the reference is seen everywhere.
    static RotaryState state;
    return state;
}

void GCode::setRotateMode(int mode, double diameter, double speed)
{
    if (mode < 1 || mode > 3)
        return;
    static const char *const fn = "GCode::setRotateMode";
    // The mode picks the family of device parameters; the two-digit numbers appended by key() are
    // the same for all three.
    const QString p = mode == 1 ? QStringLiteral("$M3") : mode == 2 ? QStringLiteral("$M4") : QStringLiteral("$M5");
    const auto key = [&p](const char *n) { return p + QLatin1String(n); };
    RotaryState &s = rotaryState();

    const uint dirBits = GenerationEnvironment::devUInt(key("01"));
    // Only bit 1 counts: 2 and 3 select X, while 0, 1 and 4 select Y.
    s.rampAxis = (dirBits & 2u) ? 0 : 1;
    // Mode 2 takes the caller's diameter, or 17 mm if none is given. The others divide parameter
    // 03 by pi, the way a circumference becomes a diameter: 31.416 gives about 10. The diameter
    // argument has no effect there.
    if (mode == 2)
        s.rollerDiameter = diameter > 0.0 ? diameter : 17.0;
    else
        s.rollerDiameter = GenerationEnvironment::devDouble(key("03")) / M_PI;
    s.startSpeed = float(GenerationEnvironment::devDouble(key("07")));
    // A controller that holds no speeds for the axis (0 or less) gets the
    // marking panel's own: 10 mm/s, at most 20. Read as 0, every ramp of
    // a speed the panel took would go out as 0.
    const double defaultSpeed = GenerationEnvironment::devDouble(key("08"));
    const double maxSpeed = GenerationEnvironment::devDouble(key("09"));
    s.defaultSpeed = float(defaultSpeed > 0.0 ? defaultSpeed : unsetDefaultSpeed);
    s.maxSpeed = float(maxSpeed > 0.0 ? maxSpeed : unsetMaxSpeed);
    s.acceleration = float(GenerationEnvironment::devDouble(key("10")));
    s.settleTime = unsigned(GenerationEnvironment::devDouble(key("16")));

    // Needs the two speeds stored above. With a maximum of 20, a request for 50 becomes 20, and 0
    // or less takes the default, which is not compared with the maximum.
    s.rampSpeed = speed <= 0.0 ? s.defaultSpeed : float(qMin(speed, double(s.maxSpeed)));

    qDebug("[%s]rAxis:%d", fn, int(s.rampAxis));
    qDebug("[%s]rDiameter:%f", fn, s.rollerDiameter);
    qDebug("[%s]rStartSpeed:%f", fn, double(s.startSpeed));
    qDebug("[%s]rDefSpeed:%f", fn, double(s.defaultSpeed));
    qDebug("[%s]rMaxSpeed:%f", fn, double(s.maxSpeed));
    qDebug("[%s]rAcc:%f", fn, double(s.acceleration));
    qDebug("[%s]speed_r:%f", fn, double(s.rampSpeed));
    qDebug("[%s]gc_rDelay:%d", fn, int(s.settleTime));
}

QList<GCode::RampPoint> GCode::calMotorAccInterpolation(double X, double Y, int axis, bool direction,
                                                        double V0, double V1, double acc)
{
    // The steps stop up to 0.1 mm short and may be missing altogether, so the exact target with V1
    // is appended in every case. The result is therefore never empty, and its last point is the
    // one to continue from.
    QList<RampPoint> ramp = speedRamp("GCode::calMotorAccInterpolation", X, Y, axis, direction, V0, V1, acc, true);
    ramp.append(RampPoint{X, Y, V1});
    return ramp;
}

QList<GCode::RampPoint> GCode::calMotorDecInterpolation(double X, double Y, int axis, bool direction,
                                                        double V0, double V1, double dec)
{
    // Nothing is appended here: the result is empty if the speed need not fall, and the last point
    // can still be slightly faster than V1 because the final part step is dropped.
    return speedRamp("GCode::calMotorDecInterpolation", X, Y, axis, direction, V0, V1, dec, false);
}

namespace {
// Slightly below 2 pi, so the last point of a circle stops short of its
// start and the closing line draws the final arc.
constexpr double FullTurn = 6.2831852;

// The word values, scaled once so that every line of a pattern carries the same numbers. Power 50,
// speed 100 and frequency 20 give S500, F6000 and Q20000; the pulse width goes through unscaled.
struct Codes
{
    quint32 s, f, q, p;
    explicit Codes(const GCodePatternParams &params)
        : s(quint32(params.power * 10))
        , f(quint32(params.speed * 60))
        , q(quint32(params.frequency * 1000))
        , p(quint32(params.pulseWidth))
    {
    }
};

void laserModeLine(const GCodePatternParams &params, QList<QByteArray> &lines)
{
    // Mode 2, like any value other than 0 and 1, adds no line, so the program then begins with the
    // G00 line.
    if (params.laserMode == 0)
        lines << QByteArrayLiteral("M106 S0 L0\n");
    else if (params.laserMode == 1)
        lines << QByteArrayLiteral("M106 S0 L1\n");
}

QList<QByteArray> circleHead(const GCodePatternParams &params)
{
    // The circles use M4 and M8 in every mode; unlike lineHead() there is no separate form for
    // mode 2.
    QList<QByteArray> lines;
    laserModeLine(params, lines);
    lines << QByteArrayLiteral("G00 G17 G40 G21 G54\n") << QByteArrayLiteral("G90\n") << QByteArrayLiteral("M4\n")
          << QByteArrayLiteral("M8\n");
    return lines;
}

const QList<QByteArray> &circleTail()
{
    // Undoes circleHead(), M9 for M8 and M5 for M4. lineTail() reuses it for the modes whose head
    // has the same two lines.
    static const QList<QByteArray> tail{QByteArrayLiteral("M9\n"), QByteArrayLiteral("G1 S0\n"),
                                        QByteArrayLiteral("M5\n"), QByteArrayLiteral("G90\n"),
                                        QByteArrayLiteral("M2\n")};
    return tail;
}

QList<QByteArray> lineHead(const GCodePatternParams &params)
{
    QList<QByteArray> lines;
    laserModeLine(params, lines);
    lines << QByteArrayLiteral("G00 G17 G40 G21 G54\n") << QByteArrayLiteral("G90\n");
    // Mode 2 gets no start code here. The pattern functions write M3 themselves, after the G0 to
    // the first point, so the approach comes before it.
    if (params.laserMode != 2)
        lines << QByteArrayLiteral("M4\n") << QByteArrayLiteral("M8\n");
    return lines;
}

void lineTail(const GCodePatternParams &params, QList<QByteArray> &lines)
{
    // Must match lineHead(): mode 2 wrote no M8, so its tail has no M9.
    if (params.laserMode == 2)
        lines << QByteArrayLiteral("M5\n") << QByteArrayLiteral("G0\n") << QByteArrayLiteral("G90\n")
              << QByteArrayLiteral("M2\n");
    else
        lines << circleTail();
}

QByteArray fixed(const char *format, float x, float y)
{
    // asprintf() formats in the C locale, so the decimal separator is a point whatever the system
    // language.
    return QString::asprintf(format, double(x), double(y)).toUtf8();
}

QByteArray fixedWithCodes(float x, float y, const Codes &c)
{
    // The casts match %d, which expects a signed int, while Codes holds unsigned values.
    return QString::asprintf("G1 X%0.3fY%0.3fS%dF%dQ%dP%d\n", double(x), double(y), int(c.s), int(c.f), int(c.q),
                             int(c.p))
        .toUtf8();
}

// A coordinate with six significant digits, as the circles have always
// been written, but never in exponent form: a point a rounding error away
// from 0 would read "1.77636e-15", which no controller takes as a number.
QString plainCoordinate(double value)
{
    // The 'g' format switches to an exponent below 0.0001 and from a million upward; everything
    // between is returned as it is, for instance 12.345678 as "12.3457".
    const QString general = QString::number(value, 'g', 6);
    if (!general.contains(QLatin1Char('e')))
        return general;
    // Six fixed decimals guarantee a point, so the loop can strip only decimal zeros and never
    // those of a whole number: 1234567 passes through "1234567.000000" and "1234567." to
    // "1234567". A tiny negative value ends as "-0" and is written as "0".
    QString fixed = QString::number(value, 'f', 6);
    while (fixed.endsWith(QLatin1Char('0')))
        fixed.chop(1);
    if (fixed.endsWith(QLatin1Char('.')))
        fixed.chop(1);
    return fixed == QLatin1String("-0") ? QStringLiteral("0") : fixed;
}

QString pointWords(double x, double y)
{
    return QStringLiteral("X%1Y%2").arg(plainCoordinate(x), plainCoordinate(y));
}

// The 36 points of one circle and its closing line; the second point
// carries the laser codes.
void circle(QByteArray &out, double cx, double cy, double r, const QString &codes)
{
    // One point every 10 degrees, beginning to the right of the centre.
    for (int i = 0; i < 36; ++i) {
        const double a = i * FullTurn / 36;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        // G0 travels to the start without marking. The codes string brings its own line end, which
        // is why the second point, unlike the others, adds none.
        if (i == 0)
            out += (QStringLiteral("G0 ") + pointWords(x, y) + QLatin1Char('\n')).toUtf8();
        else if (i == 1)
            out += (QStringLiteral("G1 ") + pointWords(x, y) + codes).toUtf8();
        else
            out += (QStringLiteral("G1 ") + pointWords(x, y) + QLatin1Char('\n')).toUtf8();
    }
    // Returns to the starting point, computed without the angle so that no rounding of the sine
    // gets in.
    out += (QStringLiteral("G1 ") + pointWords(cx + r, cy) + codes).toUtf8();
}
} // namespace

const QList<GCode::Stroke> &GCode::textPatternStrokes()
{
    // Each letter is a closed outline, and an entry with g = 0 travels to the next one. The first
    // outline lacks its first two points, (11.269, 1.77) and (6.565, 1.77), which
    // genTextCommands() writes before it walks the table. Reordering or removing entries here
    // breaks that join.
    static const QList<Stroke> strokes{
        {1, 6.565f, 15.0f},    {1, 4.684f, 15.0f},    {1, 4.684f, 1.77f},    {1, 0.0f, 1.77f},
        {1, 0.0f, 0.0f},       {1, 11.269f, 0.0f},    {1, 11.269f, 1.77f},   {0, 23.7f, 1.77f},
        {1, 15.301f, 1.77f},   {1, 15.301f, 6.364f},  {1, 23.167f, 6.364f},  {1, 23.167f, 8.124f},
        {1, 15.3017f, 8.124f}, {1, 15.3017f, 13.23f}, {1, 24.03f, 13.23f},   {1, 24.03f, 15.0f},
        {1, 13.42f, 15.0f},    {1, 13.42f, 0.0f},     {1, 23.7f, 0.0f},      {1, 23.7f, 1.77f},
        {0, 30.907f, 4.138f},  {1, 31.4f, 4.901f},    {1, 31.857f, 5.689f},  {1, 32.106f, 5.275f},
        {1, 32.533f, 4.619f},  {1, 32.982f, 3.98f},   {1, 35.844f, 0.0f},    {1, 37.89f, 0.0f},
        {1, 32.896f, 7.07f},   {1, 38.278f, 15.0f},   {1, 35.95f, 15.0f},    {1, 32.372f, 9.649f},
        {1, 32.056f, 9.151f},  {1, 31.751f, 8.646f},  {1, 31.361f, 9.312f},  {1, 31.072f, 9.772f},
        {1, 27.503f, 15.0f},   {1, 25.244f, 15.0f},   {1, 30.742f, 7.183f},  {1, 25.893f, 0.0f},
        {1, 28.134f, 0.0f},    {1, 30.907f, 4.138f},  {0, 50.0f, 1.77f},     {1, 45.296f, 1.77f},
        {1, 45.296f, 15.0f},   {1, 43.415f, 15.0f},   {1, 43.415f, 1.77f},   {1, 38.73f, 1.77f},
        {1, 38.73f, 0.0f},     {1, 50.0f, 0.0f},      {1, 50.0f, 1.77f},
    };
    return strokes;
}

QByteArray GCode::circle81Text(const GCodePatternParams &params, int radius)
{
    const Codes c(params);
    // Only S and F here; circle9Text() also sends Q and P.
    const QString codes = QStringLiteral("S%1F%2\n").arg(c.s).arg(c.f);
    QByteArray out = circleHead(params).join();
    // Centres lie at tenths of the field, so 110 mm gives 11, 22 and on to 99. The radius is not
    // fitted to that spacing.
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            const double cx = col * double(params.fieldWidth) / 10;
            const double cy = r * double(params.fieldHeight) / 10;
            circle(out, cx, cy, radius, codes);
        }
    }
    out += circleTail().join();
    return out;
}

QByteArray GCode::circle9Text(const GCodePatternParams &params, int radius)
{
    const Codes c(params);
    const QString codes = QStringLiteral("S%1F%2Q%3P%4\n").arg(c.s).arg(c.f).arg(c.q).arg(c.p);
    QByteArray out = circleHead(params).join();
    // The margin comes from the width and serves both axes. A field of 110 x 110 gives 22, leaving
    // 66 between the outer centres, which therefore sit at 22, 55 and 88.
    const double m = 0.2 * params.fieldWidth;
    const double w = params.fieldWidth - 2 * m;
    const double h = params.fieldHeight - 2 * m;
    // Half the length of a cross arm: radius 10 makes a cross 6 mm wide and high.
    const double t = 0.3 * radius;
    for (int u = 0; u <= 2; ++u) {
        for (int k = 0; k <= 2; ++k) {
            const double cx = k * w * 0.5 + m;
            const double cy = u * h * 0.5 + m;
            circle(out, cx, cy, radius, codes);
            // Each arm begins with a G0; without it the way from the circle or from the other arm
            // would be marked as well.
            out += (QStringLiteral("G0 ") + pointWords(cx - t, cy) + QLatin1Char('\n')).toUtf8();
            out += (QStringLiteral("G1 ") + pointWords(cx + t, cy) + codes).toUtf8();
            out += (QStringLiteral("G0 ") + pointWords(cx, cy - t) + QLatin1Char('\n')).toUtf8();
            out += (QStringLiteral("G1 ") + pointWords(cx, cy + t) + codes).toUtf8();
        }
    }
    out += circleTail().join();
    return out;
}

QList<QByteArray> GCode::circle81List(const GCodePatternParams &params, int radius)
{
    return {circle81Text(params, radius)};
}

QList<QByteArray> GCode::circle9List(const GCodePatternParams &params, int radius)
{
    return {circle9Text(params, radius)};
}

QList<QByteArray> GCode::genCircle81Commands(const GCodePatternParams &params, int radius)
{
    const QList<QByteArray> list = circle81List(params, radius);
    // Logs 1, since the whole program is a single entry.
    qDebug("gcodes size : %lld", qint64(list.size()));
    return list;
}

QList<QByteArray> GCode::genCircle9Commands(const GCodePatternParams &params, int radius)
{
    const QList<QByteArray> list = circle9List(params, radius);
    qDebug("gcodes size : %lld", qint64(list.size()));
    return list;
}

QList<QByteArray> GCode::genDotCommands(const GCodePatternParams &params, unsigned dwell)
{
    const Codes c(params);
    QList<QByteArray> lines = lineHead(params);
    // Stops 1 mm beside the centre on both axes, so that the G1 with the laser codes is a real
    // move: in a 110 mm field from (56, 56) to (55, 55).
    lines << fixed("G0 X%0.3fY%0.3f\n", params.fieldWidth * 0.5f + 1.0f, params.fieldHeight * 0.5f + 1.0f);
    if (params.laserMode == 2)
        lines << QByteArrayLiteral("M3\n");
    lines << fixedWithCodes(params.fieldWidth * 0.5f, params.fieldHeight * 0.5f, c);
    // The dwell follows the move, so the wait happens at the centre.
    lines << QString::asprintf("G4 P%d\n", int(dwell)).toUtf8();
    lineTail(params, lines);
    return lines;
}

QList<QByteArray> GCode::genRectCommands(const GCodePatternParams &params, float side)
{
    const Codes c(params);
    QList<QByteArray> lines = lineHead(params);
    // Limits the square to the shorter field side, keeping it inside: 200 in a field of 110 x 90
    // becomes 90, with left = 10 and bottom = 0.
    const float s = qMin(side, qMin(params.fieldWidth, params.fieldHeight));
    const float left = (params.fieldWidth - s) * 0.5f;
    const float bottom = (params.fieldHeight - s) * 0.5f;
    const float right = left + s;
    const float top = bottom + s;
    lines << fixed("G0 X%0.3fY%0.3f\n", left, bottom);
    if (params.laserMode == 2)
        lines << QByteArrayLiteral("M3\n");
    // Mode 2 traces the outline ten times. Each lap ends at the lower-left corner where the next
    // begins, so no G0 is needed between them.
    const int laps = params.laserMode == 2 ? 10 : 1;
    for (int k = 0; k < laps; ++k) {
        lines << fixedWithCodes(right, bottom, c);
        lines << fixed("G1 X%0.3fY%0.3f\n", right, top) << fixed("G1 X%0.3fY%0.3f\n", left, top)
              << fixed("G1 X%0.3fY%0.3f\n", left, bottom);
    }
    lineTail(params, lines);
    return lines;
}

QList<QByteArray> GCode::genTextCommands(const GCodePatternParams &params)
{
    const Codes c(params);
    QList<QByteArray> lines = lineHead(params);
    // Centres the 50 x 15 block: a field of 110 x 110 gives 30 and 47.5. A smaller field makes the
    // offsets negative.
    const float ox = (params.fieldWidth - 50.0f) * 0.5f;
    const float oy = (params.fieldHeight - 15.0f) * 0.5f;
    lines << fixed("G0 X%0.3fY%0.3f\n", ox + 11.269f, oy + 1.77f);
    if (params.laserMode == 2)
        lines << QByteArrayLiteral("M3\n");
    // The first marked stroke carries the laser codes for the whole text; the lines from the table
    // have none.
    lines << fixedWithCodes(ox + 6.565f, oy + 1.77f, c);
    for (const Stroke &st : textPatternStrokes())
        lines << QString::asprintf("G%d X%0.3fY%0.3f\n", st.g, double(ox + st.dx), double(oy + st.dy)).toUtf8();
    lineTail(params, lines);
    return lines;
}
