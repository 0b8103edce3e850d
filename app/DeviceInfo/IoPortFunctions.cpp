/*
 * Supplies the lists of port functions by controller kind and converts the signal-light settings
 * to and from their 32-bit word. Both lists are built the same way: a table indexed by the stored
 * value holds the texts, and a separate order list picks which values are offered and where. The
 * code keeps no state between calls.
 */
#include "IoPortFunctions.h"

#include <QCoreApplication>

namespace IoPortFunctions {

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("PortWidget", source);
}
} // namespace

QList<Function> inputFunctions(bool vkB)
{
    // The position in this table is the value the port parameter holds, so a new text belongs at
    // the end; moving one would relabel stored settings.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("PortWidget", "无"),       QT_TRANSLATE_NOOP("PortWidget", "开始加工"),
        QT_TRANSLATE_NOOP("PortWidget", "停止"),     QT_TRANSLATE_NOOP("PortWidget", "开始+停止"),
        QT_TRANSLATE_NOOP("PortWidget", "走边框"),   QT_TRANSLATE_NOOP("PortWidget", "走边框+开始加工"),
        QT_TRANSLATE_NOOP("PortWidget", "WiFi功能切换"), QT_TRANSLATE_NOOP("PortWidget", "上升"),
        QT_TRANSLATE_NOOP("PortWidget", "下降"),     QT_TRANSLATE_NOOP("PortWidget", "自动对焦"),
        QT_TRANSLATE_NOOP("PortWidget", "安全门"),   QT_TRANSLATE_NOOP("PortWidget", "场镜检测0"),
        QT_TRANSLATE_NOOP("PortWidget", "场镜检测1"), QT_TRANSLATE_NOOP("PortWidget", "安全门自复位"),
    };
    // List order differs from value order: 10 stands right after 4 in both lists. Callers must
    // therefore use Function::value, not the list row.
    const QList<int> order = vkB ? QList<int>{0, 1, 2, 4, 10, 3, 5, 6, 7, 8, 9, 11, 12, 13} : QList<int>{0, 1, 2, 4, 10};
    QList<Function> functions;
    for (int value : order)
        functions.append({value, text(texts[value])});
    return functions;
}

QList<Function> outputFunctions(bool vkB)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("PortWidget", "无"),         QT_TRANSLATE_NOOP("PortWidget", "软件就绪"),
        QT_TRANSLATE_NOOP("PortWidget", "加工状态"),   QT_TRANSLATE_NOOP("PortWidget", "故障状态"),
        QT_TRANSLATE_NOOP("PortWidget", "安全门屏蔽"), QT_TRANSLATE_NOOP("PortWidget", "安全门互锁信号"),
    };
    // Controllers other than "VK-B" get no 1 and no 5, so their second row holds value 2.
    const QList<int> order = vkB ? QList<int>{0, 1, 2, 3, 4, 5} : QList<int>{0, 2, 3, 4};
    QList<Function> functions;
    for (int value : order)
        functions.append({value, text(texts[value])});
    return functions;
}

quint32 packSignalLight(const SignalLight &light)
{
    // LED1 and LED3 on with an interval of 500 give 5 + 500 * 65536 = 32768005.
    return quint32(light.led1) | quint32(light.led2) << 1 | quint32(light.led3) << 2 | (light.interval & 0xffff) << 16;
}

SignalLight unpackSignalLight(quint32 value)
{
    // Bits 3 to 15 are dropped here, so packing the result again leaves them 0.
    return {bool(value & 1), bool(value & 2), bool(value & 4), value >> 16};
}

std::optional<quint32> signalLightInterval(const QString &text)
{
    bool ok = false;
    // Parsed as 64 bits, so that an entry such as 5000000000 is still read as a number and refused
    // below.
    const qulonglong interval = text.toULongLong(&ok);
    if (!ok)
        return 0u;
    if (interval > 0xffff)
        return std::nullopt;
    return quint32(interval);
}

} // namespace IoPortFunctions
