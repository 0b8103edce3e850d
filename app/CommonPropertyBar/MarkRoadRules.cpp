/*
 * Decides from plain values which controller family a model belongs to, how a start command reads
 * and which follow-ups a reply calls for. The functions work on their arguments alone, so nothing
 * carries over from one reply to the next.
 */
#include "CommonPropertyBar/MarkRoadRules.h"

#include "CommonPropertyBar/MarkModeRules.h"

#include <cmath>

namespace MarkRoadRules {

Family family(const QString &deviceModel)
{
    if (deviceModel.contains(QLatin1String("VK-A")))
        return Family::VkA;
    if (deviceModel.contains(QLatin1String("VK-B")))
        return Family::VkB;
    return Family::None;
}

std::optional<int> commandDiameter(int mode, double diameter)
{
    if (mode != MarkModeRules::Grab)
        return 0;
    // The range test must come before the cast, because converting a double that no int can hold
    // is undefined. 40.0 passes and becomes 40; 40.5 gives nullopt.
    if (!std::isfinite(diameter) || std::fabs(diameter) >= 2147483647.0 || diameter != std::trunc(diameter))
        return std::nullopt;
    return static_cast<int>(diameter);
}

QByteArray staticCommand(bool mark, int mode, int diameter)
{
    const char *head = mark ? "$SM=" : "$SF=";
    // Mark, mode 2 and diameter 40 give "$SM=2,40\n".
    return head + QByteArray::number(mode) + ',' + QByteArray::number(diameter) + '\n';
}

ReplyActions replyActions(const QString &reply, const ReplyContext &context)
{
    ReplyActions actions;
    actions.deviceRan = reply.contains(QLatin1String("Run")) || reply.contains(QLatin1String("WORK_STOPED"));
    if (context.busy3D)
        return actions;
    actions.showPreviewTip = reply.contains(QLatin1String("Frame")) && context.dataType == 1;
    actions.restartPreview = reply.contains(QLatin1String("Finish")) && context.continuousPreview
        && !context.continuousMarking && !context.batchMode;
    return actions;
}

bool usesDeviceFreqPulse(const QList<int> &laserSources)
{
    // An empty list holds none of the three, so it counts as using the device's values.
    return !laserSources.contains(1) && !laserSources.contains(2) && !laserSources.contains(4);
}

bool deviceValueKnown(double reported)
{
    return reported > 0.0 && std::isfinite(reported);
}

} // namespace MarkRoadRules
