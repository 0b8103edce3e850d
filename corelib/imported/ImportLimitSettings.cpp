#include "imported/ImportLimitSettings.h"

#include "imported/DecodeBudget.h"
#include "markdata/CoreSettings.h"

qint64 ImportLimitSettings::decodeLimitMiB()
{
    const CoreSettings ini(fileName());
    bool ok = false;
    const qint64 value = ini.value(QStringLiteral("Import"), QStringLiteral("DecodeLimitMiB")).toLongLong(&ok);
    // The upper bound keeps the byte count far from overflow.
    constexpr qint64 kMaximum = qint64(1) << 30;
    return ok && value > 0 ? qMin(value, kMaximum) : DecodeBudget::DefaultLimitMiB;
}
