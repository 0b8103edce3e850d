/*
 * Builds the axis commands as text and converts between stored text and numbers, without touching
 * widgets or the link. Unreadable input gives a fallback value or an empty optional. The lead
 * correction is a chain: lengthRatio() yields the ratio that correctedLead() divides by.
 */
#include "AxisPageRules.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace AxisPageRules {

int markModeNumber(const QString &modeName)
{
    // The controller's numbering, in this order.
    static const QStringList names{QStringLiteral("平面标刻"), QStringLiteral("滚轴标刻"), QStringLiteral("夹爪标刻"),
                                   QStringLiteral("扩幅标刻"), QStringLiteral("批量打标")};
    // The list position is the number sent, so reordering the names changes the commands.
    const int index = names.indexOf(modeName);
    return index < 0 ? 0 : index;
}

QByteArray modeCommand(int mode)
{
    return QStringLiteral("$DM=%1\n").arg(mode).toUtf8();
}

QString general(double value)
{
    // From a million upwards this format switches to an exponent: 1000000 becomes "1e+06".
    return QString::number(value, 'g', 6);
}

QByteArray runCommand(int axis, double second, double distance)
{
    return QStringLiteral("$RS=%1,%2,%3\n").arg(axis).arg(general(second), general(distance)).toUtf8();
}

QString fieldText(const QVariant &stored, bool asText)
{
    const QString text = stored.toString();
    if (asText)
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? QString::number(value, 'f', 4) : text;
}

double numberOr0(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "inf" and "nan" parse, but would carry into a lead or a run distance.
    return ok && std::isfinite(value) ? value : 0.0;
}

std::optional<QString> statusHeight(const QString &received)
{
    static const QString end = QStringLiteral(">\r\n");
    if (!received.contains(end))
        return std::nullopt;
    static const QRegularExpression position(QStringLiteral("WPos:([^|>]+)"));
    std::optional<QString> height;
    for (const QString &piece : received.split(end)) {
        const int open = piece.indexOf(QLatin1Char('<'));
        if (open < 0 || piece.indexOf(QLatin1Char('|'), open) < 0)
            continue;
        // Without a match the capture is empty and splits into a single item, so the size test
        // below skips it.
        const QStringList values = position.match(piece).captured(1).split(QLatin1Char(','));
        // The last report of a batch wins.
        if (values.size() >= 3)
            height = values.at(2);
    }
    return height;
}

std::optional<double> lengthRatio(const QString &theory, const QString &actual)
{
    const double t = numberOr0(theory);
    const double a = numberOr0(actual);
    // numberOr0() turns unreadable text into 0, so this one test covers both cases and keeps the
    // divisor from being zero.
    if (t == 0.0 || a == 0.0)
        return std::nullopt;
    return t / a;
}

QString correctedLead(const QString &oldLead, double ratio)
{
    // The ratio must not be 0. A lead of 10 with ratio 1.5 gives 6.666667, written as "6.66667".
    const double lead = numberOr0(oldLead) / ratio;
    return general(QString::number(lead, 'f', 6).toDouble());
}

} // namespace AxisPageRules
