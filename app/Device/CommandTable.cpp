#include "Device/CommandTable.h"

#include "Device/PulseFreqRow.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A delay in microseconds below one second: a longer one belongs in another
// unit and is a typing slip.
constexpr double commandMaxMicroseconds = 999999.0;
// Far above any galvanometer or motor; a bound that catches a slip of
// several digits.
constexpr double commandMaxSpeed = 100000.0;
constexpr double commandMaxRatio = 1e9;
// A 32-bit word the controller unpacks into fields of its own.
constexpr double commandMaxWord = 4294967295.0;
// Parameters without a row of their own: any plain number of this size.
constexpr double commandAnyNumber = 1e15;

enum class Bound { Closed, AboveLow };

struct CommandRow
{
    const char *pattern; // the whole code; %1 of the caption is its first capture
    const char *caption; // in the table's context
    const char *unit;
    double low;
    double high;
    Bound bound;
    int decimals; // < 0: any
};

// The parameters and commands with a range of their own. Laser sources 1
// to 3 share their field numbers; the second lens is numbered 20 above the
// first. Each caption names its context in full: lupdate does not expand
// macros, and a caption it misses is shown in Chinese in every language.
const CommandRow commandRows[] = {
    {"L([1-3])00", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 标刻速度"), "mm/s", 0, 10000, Bound::AboveLow, -1},
    {"L([1-3])01", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 跳转速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"L([1-3])02", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 功率"), "%", 0, 100, Bound::Closed, -1},
    {"L([1-3])03", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 频率"), "kHz", 1, 2000, Bound::Closed, -1},
    // Whole nanoseconds up to the widest the pulse table's ten-bit field
    // holds, as every pulse-width field types them.
    {"L([1-3])04", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 脉宽"), "ns", 1, PulseFreqRow::MaxPulseWidth, Bound::Closed, 0},
    {"L([1-3])05", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 跳转延时"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},
    {"L([1-3])06", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 打点延时"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},
    {"L([1-3])08", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 拐点延时"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},
    // The laser may be switched on ahead of the mirrors: a negative delay.
    {"L([1-3])09", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 开光延时"), "μs", -commandMaxMicroseconds, commandMaxMicroseconds, Bound::Closed,
     -1},
    {"L([1-3])10", QT_TRANSLATE_NOOP("CommandTable", "激光器%1 关光延时"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},

    {"M201", QT_TRANSLATE_NOOP("CommandTable", "Z轴导程"), "mm", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M203", QT_TRANSLATE_NOOP("CommandTable", "Z轴回零速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M204", QT_TRANSLATE_NOOP("CommandTable", "Z轴自动速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M205", QT_TRANSLATE_NOOP("CommandTable", "Z轴手动速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M207", QT_TRANSLATE_NOOP("CommandTable", "Z轴每转脉冲数"), "", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M209", QT_TRANSLATE_NOOP("CommandTable", "Z轴减速比"), "", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M212", QT_TRANSLATE_NOOP("CommandTable", "Z轴启动速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M213", QT_TRANSLATE_NOOP("CommandTable", "Z轴加速度"), "mm/s²", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M222", QT_TRANSLATE_NOOP("CommandTable", "Z轴启动速度（回零）"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M223", QT_TRANSLATE_NOOP("CommandTable", "Z轴加速度（回零）"), "mm/s²", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M224", QT_TRANSLATE_NOOP("CommandTable", "Z轴回零超时"), "s", 0, 3600, Bound::Closed, -1},
    {"M225", QT_TRANSLATE_NOOP("CommandTable", "Z轴运行电流"), "%", 0, 100, Bound::Closed, -1},

    // The roller (3), grab (4) and extended-range (5) axes share one table,
    // in the units their pages show.
    {"M([3-5])02", QT_TRANSLATE_NOOP("CommandTable", "%1 每转脉冲数"), "", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M([3-5])03", QT_TRANSLATE_NOOP("CommandTable", "%1 导程"), "mm", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M([3-5])04", QT_TRANSLATE_NOOP("CommandTable", "%1 减速比"), "", 0, commandMaxRatio, Bound::AboveLow, -1},
    {"M([3-5])07", QT_TRANSLATE_NOOP("CommandTable", "%1 启动速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])08", QT_TRANSLATE_NOOP("CommandTable", "%1 默认速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])09", QT_TRANSLATE_NOOP("CommandTable", "%1 最大速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])10", QT_TRANSLATE_NOOP("CommandTable", "%1 加速度"), "mm/s²", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])11", QT_TRANSLATE_NOOP("CommandTable", "%1 振镜默认速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])12", QT_TRANSLATE_NOOP("CommandTable", "%1 振镜最大速度"), "mm/s", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])13", QT_TRANSLATE_NOOP("CommandTable", "%1 振镜加速度"), "mm/s²", 0, commandMaxSpeed, Bound::AboveLow, -1},
    {"M([3-5])14", QT_TRANSLATE_NOOP("CommandTable", "%1 运行电流"), "%", 0, 100, Bound::Closed, -1},
    {"M([3-5])15", QT_TRANSLATE_NOOP("CommandTable", "%1 待机电流"), "%", 0, 100, Bound::Closed, -1},
    {"M([3-5])16", QT_TRANSLATE_NOOP("CommandTable", "%1 运行延时"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},

    // 0 stays open for the lens values: it is what a controller reports for
    // a value never set, and what a file exported from it holds.
    {"FM01", QT_TRANSLATE_NOOP("CommandTable", "场镜1 尺寸"), "mm", 0, 2000, Bound::Closed, -1},
    {"FM11", QT_TRANSLATE_NOOP("CommandTable", "场镜2 尺寸"), "mm", 0, 2000, Bound::Closed, -1},
    {"CF(0[1-6])", QT_TRANSLATE_NOOP("CommandTable", "场镜1 畸变校正 CF%1"), "", -1000, 1000, Bound::Closed, -1},
    {"CF(2[1-6])", QT_TRANSLATE_NOOP("CommandTable", "场镜2 畸变校正 CF%1"), "", -1000, 1000, Bound::Closed, -1},
    {"CF(0[7-9]|1[0-2])", QT_TRANSLATE_NOOP("CommandTable", "场镜1 振镜比例 CF%1"), "", 0, 10, Bound::Closed, -1},
    {"CF(2[7-9]|3[0-2])", QT_TRANSLATE_NOOP("CommandTable", "场镜2 振镜比例 CF%1"), "", 0, 10, Bound::Closed, -1},
    {"OF(0[0-5])", QT_TRANSLATE_NOOP("CommandTable", "场镜1 偏移 OF%1"), "mm", -1000, 1000, Bound::Closed, -1},
    {"OF(2[0-5])", QT_TRANSLATE_NOOP("CommandTable", "场镜2 偏移 OF%1"), "mm", -1000, 1000, Bound::Closed, -1},
    {"OF06", QT_TRANSLATE_NOOP("CommandTable", "场镜1 工作距离"), "mm", 0, 2000, Bound::Closed, -1},
    {"OF26", QT_TRANSLATE_NOOP("CommandTable", "场镜2 工作距离"), "mm", 0, 2000, Bound::Closed, -1},
    {"FLP0", QT_TRANSLATE_NOOP("CommandTable", "功率锁存延时时间"), "μs", 0, commandMaxMicroseconds, Bound::Closed, -1},
    {"FLP1", QT_TRANSLATE_NOOP("CommandTable", "Mo延时时间"), "ms", 0, 999, Bound::Closed, -1},

    {"DM", QT_TRANSLATE_NOOP("CommandTable", "标刻模式"), "", 0, 4, Bound::Closed, 0},
    {"DL", QT_TRANSLATE_NOOP("CommandTable", "屏幕上的光源显示"), "", 0, 1, Bound::Closed, 0},
    {"VO", QT_TRANSLATE_NOOP("CommandTable", "指示光位置"), "", 0, 1, Bound::Closed, 0},
    {"VL", QT_TRANSLATE_NOOP("CommandTable", "补光灯开关"), "", 0, 1, Bound::Closed, 0},
    {"FM", QT_TRANSLATE_NOOP("CommandTable", "当前场镜"), "", 0, 1, Bound::Closed, 0},
    {"MP00", QT_TRANSLATE_NOOP("CommandTable", "脉宽频率表的行数"), "", 0, 99, Bound::Closed, 0},
    {"MP(0[1-9]|[1-9][0-9])", QT_TRANSLATE_NOOP("CommandTable", "脉宽频率表第 %1 行"), "", 0, commandMaxWord, Bound::Closed, 0},
    {"PM(0[0-9]|10)", QT_TRANSLATE_NOOP("CommandTable", "激光器1 功率映射 PM%1"), "%", 0, 100, Bound::Closed, -1},
    {"PM(2[0-9]|30)", QT_TRANSLATE_NOOP("CommandTable", "激光器2 功率映射 PM%1"), "%", 0, 100, Bound::Closed, -1},
    {"SIL([0-9][0-9])", QT_TRANSLATE_NOOP("CommandTable", "信号灯 SIL%1"), "", 0, commandMaxWord, Bound::Closed, 0},
};

// The rows' patterns, compiled once: every command line sent passes the
// gate, which looks its code up here.
const std::vector<QRegularExpression> &commandPatterns()
{
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const CommandRow &row : commandRows)
            compiled.emplace_back(QLatin1String("^") + QLatin1String(row.pattern) + QLatin1String("$"));
        return compiled;
    }();
    return patterns;
}

QString commandCaption(const char *caption, const QString &capture)
{
    QString text = CommandTable::tr(caption);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(capture);
    return text;
}

// Motor axes by their digit, as the axis pages name them.
QString commandAxisName(const QString &digit)
{
    if (digit == QLatin1String("3"))
        return CommandTable::tr("滚轴");
    if (digit == QLatin1String("4"))
        return CommandTable::tr("夹爪");
    return CommandTable::tr("扩展轴");
}

NumberRule commandRule(const QString &caption, const char *unit, double low, double high, Bound bound, int decimals)
{
    return bound == Bound::AboveLow ? NumberRule::aboveLow(caption, QString::fromUtf8(unit), low, high, decimals)
                                    : NumberRule::closed(caption, QString::fromUtf8(unit), low, high, decimals);
}

double commandParam(const QVariantMap &params, const char *code, bool *known)
{
    bool ok = false;
    const double value = params.value(QLatin1String(code)).toString().trimmed().toDouble(&ok);
    *known = ok && std::isfinite(value);
    return *known ? value : 0.0;
}

} // namespace

CommandTable::Travel CommandTable::liftTravel(const QVariantMap &deviceParams)
{
    bool minimumKnown = false;
    bool maximumKnown = false;
    const double minimum = commandParam(deviceParams, "$M210", &minimumKnown);
    const double maximum = commandParam(deviceParams, "$M211", &maximumKnown);
    if (minimumKnown && maximumKnown && maximum > minimum)
        return {maximum - minimum, true};
    return {};
}

double CommandTable::patternField(const QVariantMap &deviceParams)
{
    bool known = false;
    const double field = commandParam(deviceParams, "$130", &known);
    return field < 1 ? 110.0 : std::trunc(field);
}

CommandTable::Entry CommandTable::entryOf(const QString &code, const QVariantMap &deviceParams)
{
    Entry entry;
    entry.code = code;
    const std::vector<QRegularExpression> &patterns = commandPatterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const CommandRow &row = commandRows[i];
        const QRegularExpressionMatch match = patterns[i].match(code);
        if (!match.hasMatch())
            continue;
        QString capture = match.captured(1);
        if (qstrncmp(row.pattern, "M([3-5])", 8) == 0)
            capture = commandAxisName(capture);
        entry.caption = commandCaption(row.caption, capture);
        entry.rule = commandRule(entry.caption, row.unit, row.low, row.high, row.bound, row.decimals);
        return entry;
    }

    // Lift moves: a thickness within the travel, a step no longer than it.
    const Travel travel = liftTravel(deviceParams);
    if (code == QLatin1String("FS")) {
        entry.caption = tr("Z轴厚度");
        entry.rule = NumberRule::closed(entry.caption, QStringLiteral("mm"), 0, travel.mm, -1);
        return entry;
    }
    if (code == QLatin1String("FS2")) {
        entry.caption = tr("Z轴移动距离");
        entry.rule = NumberRule::closed(entry.caption, QStringLiteral("mm"), -travel.mm, travel.mm, -1);
        return entry;
    }
    // The lift's position, secondary origin and position offset are places
    // on its travel: one farther from zero than the travel is a slip.
    if (code == QLatin1String("M202") || code == QLatin1String("M206") || code == QLatin1String("M227")) {
        if (code == QLatin1String("M202"))
            entry.caption = tr("Z轴次原点");
        else if (code == QLatin1String("M206"))
            entry.caption = tr("Z轴位置");
        else
            entry.caption = tr("Z轴位置偏移");
        entry.rule = NumberRule::closed(entry.caption, QStringLiteral("mm"), -travel.mm, travel.mm, -1);
        return entry;
    }
    // Start commands of a static board: mode and whole millimetres of the
    // rotary diameter.
    if (code == QLatin1String("SM") || code == QLatin1String("SF")) {
        entry.caption = code == QLatin1String("SM") ? tr("开始标刻命令") : tr("开始预览命令");
        entry.kind = Kind::Numbers;
        entry.parts = {NumberRule::closed(tr("标刻模式"), QString(), 0, 4, 0),
                       NumberRule::closed(tr("旋转轴直径"), QStringLiteral("mm"), 0, 1000, 0)};
        return entry;
    }
    if (code == QLatin1String("RS")) {
        entry.caption = tr("电机运行命令");
        entry.kind = Kind::Numbers;
        entry.parts = {NumberRule::closed(tr("电机轴号"), QString(), 0, 9, 0),
                       NumberRule::closed(tr("电机运行参数"), QString(), -1e6, 1e6, -1),
                       NumberRule::closed(tr("电机运行距离"), QStringLiteral("mm"), -1e6, 1e6, -1)};
        return entry;
    }
    if (code == QLatin1String("LI")) {
        entry.caption = tr("设备登录");
        entry.kind = Kind::LoginKey;
        return entry;
    }
    if (code == QLatin1String("WC")) {
        entry.caption = tr("Wi-Fi 设置");
        entry.kind = Kind::Credentials;
        return entry;
    }

    entry.listed = false;
    entry.caption = tr("控制器参数 $%1").arg(code);
    entry.rule = NumberRule::closed(entry.caption, QString(), -commandAnyNumber, commandAnyNumber, -1);
    return entry;
}

bool CommandTable::isCommandWord(QChar letter)
{
    return letter == QLatin1Char('G') || letter == QLatin1Char('M');
}

std::optional<NumberRule> CommandTable::gcodeWord(QChar letter, bool dwell, const QVariantMap &deviceParams)
{
    switch (letter.unicode()) {
    case 'G': return NumberRule::closed(tr("测试图形的 G 指令"), QString(), 0, 99, 0);
    case 'M': return NumberRule::closed(tr("测试图形的 M 指令"), QString(), 0, 199, 0);
    case 'L': return NumberRule::closed(tr("测试图形的光源（L）"), QString(), 0, 1, 0);
    case 'X':
    case 'Y': {
        // The patterns are laid out inside the field, from 0 to its size.
        const double field = patternField(deviceParams);
        return NumberRule::closed(letter == QLatin1Char('X') ? tr("测试图形的 X 坐标") : tr("测试图形的 Y 坐标"),
                                  QStringLiteral("mm"), 0, field, -1);
    }
    case 'S': // tenths of a percent
        return NumberRule::closed(tr("测试图形的功率（S，0.1%）"), QString(), 0, 1000, 0);
    case 'F': // mm per minute
        return NumberRule::aboveLow(tr("测试图形的速度（F）"), QStringLiteral("mm/min"), 0, 60 * 10000, 0);
    case 'Q': return NumberRule::closed(tr("测试图形的频率（Q）"), QStringLiteral("Hz"), 1000, 2000000, 0);
    case 'P':
        if (dwell) // a dot's time on one spot; 0 marks no dot
            return NumberRule::closed(tr("测试图形的出光时间（P）"), QStringLiteral("ms"), 0, 60000, 0);
        return NumberRule::closed(tr("测试图形的脉宽（P）"), QStringLiteral("ns"), 1, PulseFreqRow::MaxPulseWidth, 0);
    default: return std::nullopt;
    }
}
