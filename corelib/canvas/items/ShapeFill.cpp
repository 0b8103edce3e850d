#include "canvas/items/ShapeFill.h"

#include "GenerationFeedback.h"
#include "geometry/FillPolygonDry.h"

#include <algorithm>
#include <cstring>

namespace {
// Fill method of concentric offset rings; every other method hatches.
constexpr int RingFillMethod = 5;
// Layer key of the first custom fill setting; the next two follow it.
constexpr int CustomFillLayerBase = 100009;

// Layer key under which the hatch of the fill setting at position is marked.
QString fillLayerKey(const QString &itemLayer, int position, const fillParam &setting)
{
    if (!setting.useCustom)
        return itemLayer;
    // The generator reads the custom laser values of fill setting
    // key - 100009; only the first three settings have a key.
    if (position < 3)
        return QString::number(CustomFillLayerBase + position);
    return QString();
}

bool sameFillSetting(const fillParam &a, const fillParam &b)
{
    return a.enableFill == b.enableFill && a.enableOutline == b.enableOutline && a.type == b.type
           && a.dist == b.dist && a.angle == b.angle && a.indent == b.indent && a.index == b.index
           && a.enbaleindentOutline == b.enbaleindentOutline && a.useCustom == b.useCustom && a.speed == b.speed
           && a.power == b.power && a.freq == b.freq && a.pulse == b.pulse && a.fillLayer == b.fillLayer;
}

// QPointF's own comparison forgives small differences; a fill stands for
// another only when made from the very same numbers.
bool sameFillPolygons(const QList<QPolygonF> &a, const QList<QPolygonF> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QPolygonF &p = a.at(i);
        const QPolygonF &q = b.at(i);
        if (p.size() != q.size())
            return false;
        if (!p.isEmpty() && p.constData() != q.constData()
            && std::memcmp(p.constData(), q.constData(), size_t(p.size()) * sizeof(QPointF)) != 0)
            return false;
    }
    return true;
}

bool fillCancelled(const GenerationFeedback *feedback)
{
    return feedback && feedback->isCanceled();
}
} // namespace

bool ShapeFill::madeFrom(const QList<QPolygonF> &from, qsizetype cells, const QList<fillParam> &settings,
                         int units) const
{
    return made && cells == cellPolygons && units == areaUnits
           && std::equal(settings.begin(), settings.end(), params.begin(), params.end(), sameFillSetting)
           && sameFillPolygons(from, polygons);
}

QMap<int, QString> ShapeFill::subPathLayers(const QString &itemLayer) const
{
    QMap<int, QString> layers;
    for (const auto &[firstPoint, position] : runs)
        layers.insert(firstPoint, fillLayerKey(itemLayer, position, params.value(position)));
    return layers;
}

void ShapeFill::make(GenerationFeedback *feedback)
{
    made = false;
    markPolygons = polygons;
    qsizetype cells = std::clamp<qsizetype>(cellPolygons, 0, markPolygons.size());
    fillPoints.clear();
    runs.clear();
    indentOutlines.clear();
    leftOut.clear();
    withoutSpacing.clear();

    const qsizetype count = params.size();
    for (qsizetype i = 0; i < count; ++i) {
        const fillParam setting = params.at(i);
        if (!setting.enableFill)
            continue;
        // A spacing of 0 or less (an older layer or project file) makes no
        // line and no ring: the setting marks nothing.
        if (!(setting.dist > 0.0f))
            withoutSpacing.append(int(i));

        // Each setting fails on its own and is left out, so that a hostile
        // or mistaken setting cannot hold up a load or an edit; the
        // caller's cancel stops them all.
        GenerationFeedback settingFeedback(feedback, int(i * 100 / count), int((i + 1) * 100 / count));
        if (setting.index == RingFillMethod) {
            // A ring distance of zero or less makes no rings: the outline
            // and the hatch of earlier settings stay as they are.
            QList<QPolygonF> rings;
            if (FillPolygonDry::ringFill(markPolygons, setting.dist, areaUnits, rings, &settingFeedback)
                && !fillCancelled(feedback)) {
                markPolygons = rings;
                fillPoints.clear();
                cells = 0; // rings are no bars or modules
            }
            if (fillCancelled(feedback))
                return;
            if (settingFeedback.failed())
                leftOut.append({int(i), settingFeedback.errorString()});
            continue;
        }

        const QList<QPolygonF> cellPart = markPolygons.first(cells);
        const QList<QPolygonF> plainPart = cells == 0 ? markPolygons : markPolygons.sliced(cells);
        QList<QPointF> points;
        QList<QPolygonF> indented;
        if (!cellPart.isEmpty())
            FillPolygonDry::scanFill(cellPart, setting.dist, setting.angle, setting.index, setting.indent,
                                     setting.enableOutline, points, indented, &settingFeedback,
                                     FillPolygonDry::LinePlacement::CentredInCells);
        if (!plainPart.isEmpty() && !settingFeedback.failed()) {
            QList<QPointF> plainPoints;
            QList<QPolygonF> plainIndented;
            FillPolygonDry::scanFill(plainPart, setting.dist, setting.angle, setting.index, setting.indent,
                                     setting.enableOutline, plainPoints, plainIndented, &settingFeedback);
            if (points.isEmpty())
                points = std::move(plainPoints);
            else
                points += plainPoints;
            indented += plainIndented;
        }
        if (fillCancelled(feedback))
            return;
        if (settingFeedback.failed()) {
            leftOut.append({int(i), settingFeedback.errorString()});
            continue;
        }
        // A first hatch is taken over, not copied: a fine one is hundreds
        // of megabytes, copied where no cancel is heard.
        if (fillPoints.isEmpty())
            fillPoints = std::move(points);
        else
            fillPoints += points;
        if (setting.enbaleindentOutline)
            indentOutlines += indented.isEmpty() ? markPolygons : indented;
        // Written even for an empty fill: the key then takes over the run of
        // the setting before it.
        runs.append({int(fillPoints.size()), int(i)});
    }
    made = true;
}
