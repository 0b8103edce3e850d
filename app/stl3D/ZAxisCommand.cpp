#include "stl3D/ZAxisCommand.h"

#include "Device/CommandTable.h"

#include <QCoreApplication>

NumberRule ZAxisCommand::stepRule(const QVariantMap &deviceParams)
{
    const CommandTable::Travel travel = CommandTable::liftTravel(deviceParams);
    return NumberRule::aboveLow(QCoreApplication::translate("CommandTable", "Z轴移动距离"), QStringLiteral("mm"), 0,
                                travel.mm, 3);
}

QByteArray ZAxisCommand::move(double distance, bool upward)
{
    return QStringLiteral("$FS2=%1\r\n").arg(NumberRule::plainNumber(upward ? distance : -distance)).toLatin1();
}
