#include "MarkColours/ColourMatching.h"

#include "MarkColours/ColourGrouping.h"

#include <QDebug>

#include <cmath>

namespace ColourMatching {

colourParam matchClosestPresetColor(const QMap<int, colourParam> &library, const QColor &mainColour)
{
    if (!mainColour.isValid() || library.isEmpty()) {
        qWarning() << "匹配预设颜色失败：主色无效或无预设颜色";
        colourParam unknown;
        unknown.name = QStringLiteral("未知颜色");
        return unknown;
    }
    // Walking in ascending index and replacing only on a strictly smaller
    // distance leaves ties with the lower index.
    auto best = library.cend();
    double nearest = 0;
    for (auto it = library.cbegin(); it != library.cend(); ++it) {
        if (!it->color.isValid())
            continue;
        const double d = ColourGrouping::colourDistance(mainColour, it->color);
        if (best == library.cend() || d < nearest) {
            best = it;
            nearest = d;
        }
    }
    return best != library.cend() ? *best : library.first();
}

int findColourIndex(const QMap<int, colourParam> &library, const colourParam &entry)
{
    // A speed that is no number equals nothing, itself included: such an
    // entry would never be found and its contours would be left without a
    // colour; found, the job's checks name its speed.
    const auto sameSpeed = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (auto it = library.cbegin(); it != library.cend(); ++it) {
        if (it->name == entry.name && it->color == entry.color && sameSpeed(it->mark.SPEED, entry.mark.SPEED)
            && it->fill.type == entry.fill.type)
            return it.key();
    }
    return -1;
}

int matchIndex(const QMap<int, colourParam> &library, const QColor &mainColour)
{
    return findColourIndex(library, matchClosestPresetColor(library, mainColour));
}

} // namespace ColourMatching
