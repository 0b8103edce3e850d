#include "stl3D/ZAxisCommand.h"

#include "Device/CommandTable.h"

NumberRule ZAxisCommand::stepRule(const QVariantMap &deviceParams)
{
    // The command's own row names the field; a step is its distance without
    // the sign, which the button gives.
    const CommandTable::Entry move = CommandTable::entryOf(QStringLiteral("FS2"), deviceParams);
    return NumberRule::aboveLow(move.caption, move.rule.unit, 0, move.rule.high, 3);
}

QByteArray ZAxisCommand::move(double distance, bool upward)
{
    return QStringLiteral("$FS2=%1\r\n").arg(NumberRule::plainNumber(upward ? distance : -distance)).toLatin1();
}
