/*
 * Converts match positions to field millimetres and formats scores and log lines as text, each
 * function working from its arguments alone.
 */
#include "teaching/MatchReport.h"

#include <QCoreApplication>

#include <cmath>

namespace MatchReport {

std::optional<QPointF> pixelToField(QPointF pixel, double scale, int sceneSize)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative scales.
    if (!(scale > 0.0) || !std::isfinite(scale))
        return std::nullopt;
    const int half = sceneSize / 2;   // whole millimetres: 175 gives 87
    return QPointF(pixel.x() / scale - half, pixel.y() / scale - half);
}

QString scoreLabel(double score)
{
    // Cuts instead of rounding: 0.92399 becomes "92.399000" and shows as 92.3.
    return QStringLiteral("Score: ") + QString::number(score * 100, 'f', 6).left(4);
}

QString fractionScoreLabel(double score)
{
    return QStringLiteral("Score: ") + QString::number(score, 'f', 6).left(4);
}

QString resultLine(int index, QPointF position, double angle, double score)
{
    return QCoreApplication::translate("MainWindow", "位置%1: (%2, %3), 角度: %4°, 分数: %5")
        .arg(index)
        .arg(position.x(), 0, 'f', 2)
        .arg(position.y(), 0, 'f', 2)
        .arg(angle, 0, 'f', 2)
        .arg(score * 100, 0, 'f', 3);
}

} // namespace MatchReport
