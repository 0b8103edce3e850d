#include "DeviceParamRanges.h"

#include "Device/CommandTable.h"
#include "Device/DeviceState.h"

QString DeviceParamRanges::Range::text() const
{
    const QString high = QString::number(this->high, 'g', 10);
    if (lowExcluded)
        return QStringLiteral("> %1 … %2").arg(QString::number(low, 'g', 10), high);
    return QStringLiteral("%1 … %2").arg(QString::number(low, 'g', 10), high);
}

std::optional<DeviceParamRanges::Range> DeviceParamRanges::rangeOf(const QString &code)
{
    // The command table is the one list of what the controller takes; the
    // pages refuse by it before the gate would.
    const CommandTable::Entry entry = CommandTable::entryOf(code, CommonApi::GlobaDevParam);
    if (!entry.listed || entry.kind != CommandTable::Kind::Number)
        return std::nullopt;
    return Range{entry.rule.low, entry.rule.high, !entry.rule.lowIncluded};
}
