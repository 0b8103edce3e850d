#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The marking road's decisions that need no widget: which controller family
// answers, what the start commands carry and what a controller reply asks
// the road to do.
namespace MarkRoadRules {

// "VK-A": static board, commands carry mode and diameter, data without
// header. "VK-B": network board, bare commands, data with header in two
// passes. Any other model gets no data from the road.
enum class Family { None, VkA, VkB };
Family family(const QString &deviceModel);

// The diameter a "VK-A" command carries: 0 outside grab marking; in grab
// marking the diameter itself, which the command holds in whole
// millimetres only. A fraction (or a value no int holds) has no command:
// cut to whole millimetres it would mark another work piece than the one
// shown, so the road refuses it instead.
std::optional<int> commandDiameter(int mode, double diameter);
// "$SM=mode,diameter\n" or "$SF=mode,diameter\n".
QByteArray staticCommand(bool mark, int mode, int diameter);

struct ReplyActions
{
    bool deviceRan = false;      // the controller ran or stopped a job
    bool showPreviewTip = false; // the outline trace began
    bool restartPreview = false; // red-light preview again after a job
};
struct ReplyContext
{
    int dataType = -1; // 1 preview, 2 mark
    bool busy3D = false;
    bool continuousPreview = false; // RLContinuousMode
    bool continuousMarking = false;
    bool batchMode = false;
};
// Substring tests on the whole reply, case-sensitive; one reply may ask for
// several actions. A 3D page busy with its own job leaves only deviceRan.
ReplyActions replyActions(const QString &reply, const ReplyContext &context);

// Fibre (1), MOPA (2) and UV (4) sources keep their own frequency and pulse
// width; any other source takes the device's.
bool usesDeviceFreqPulse(const QList<int> &laserSources);

// Whether a frequency or pulse width the controller reported ("$L203",
// "$L204") can replace a job's own: a missing value reads 0, and 0, a
// negative or a non-finite value would mark at a period of its own making.
bool deviceValueKnown(double reported);

} // namespace MarkRoadRules
