/*
 * Builds, checks and edits material descriptions, which are maps of parameters under fixed text
 * keys. A map comes from the defaults or a layer, or is overlaid with a canvas object's values;
 * refusedValues then tests it, with usedKeys choosing the keys that count, keyRule giving each its
 * range and powerStepRefusal adding the whole-percent test. The key texts tie these functions
 * together, so a renamed key has to change in each of them. The thickness helpers write and read
 * the same " mm" text. No state is kept between calls.
 */
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MarkParamRules.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "canvas/items/ItemRecords.h"

#include <QStandardItemModel>

#include <cmath>

namespace MaterialEntryRules {

namespace {
// Scene units per millimetre.
constexpr double sceneUnitsPerMm = 50.0;
// The leading space belongs to the suffix: "2mm" is no thickness text, and parseThickness cuts
// exactly these three characters.
const QString mmSuffix = QStringLiteral(" mm");

// Whole numbers stay whole in the library file ("800", not "800.0").
QVariant entryRulesNumber(double value)
{
    // 800.0 equals its rounded self and becomes the int 800, while 0.04 stays a double. The 1e9
    // bound keeps the cast within int's range; NaN fails the comparison and infinity fails the
    // bound, so both come back as they are.
    const double whole = std::round(value);
    if (value == whole && std::abs(whole) < 1e9)
        return int(whole);
    return value;
}
// The captions are the parameter editor's labels.
struct EntryTexts
{
    Q_DECLARE_TR_FUNCTIONS(CuttingSettingsWidget)
};

// The editor's own ranges where they are narrower than the marking panel's.
constexpr double entryMaximumLinePasses = 500;
constexpr double entryMaximumFillPasses = 50;
constexpr double entryMaximumFrequency = 5000;
constexpr double entryMaximumFill = 1000; // mm, as the fill dialog takes

// Replaces only the upper bound of the marking panel's count rule, so whatever else that rule sets
// holds here too.
NumberRule entryPasses(double maximum)
{
    NumberRule rule = MarkParamRules::markCount(EntryTexts::tr("通过次数"));
    rule.high = maximum;
    return rule;
}
} // namespace

// sourceType and pulseWidth matter for "Frequence" alone. A key with no branch here, such as
// "Mode" or "FillType", gets a default-constructed rule.
NumberRule keyRule(const QString &key, int sourceType, int pulseWidth)
{
    if (key == QLatin1String("Speed"))
        return MarkParamRules::speed(EntryTexts::tr("速度(毫米/秒)"));
    if (key == QLatin1String("Power")) {
        NumberRule rule = MarkParamRules::power(EntryTexts::tr("最大功率(%)"));
        // A library's 12.5 % shows as it is held, and is then refused
        // naming the step (powerStepRefusal) rather than read as 13.
        rule.decimals = 2;
        return rule;
    }
    if (key == QLatin1String("Frequence")) {
        // A source type without limits of its own falls back to 1 to 5000, so the field still has
        // a range.
        const std::optional<JobChecks::Limits> limits = JobChecks::frequencyLimitsOfType(sourceType, pulseWidth);
        return MarkParamRules::frequency(limits ? limits->minimum : 1, limits ? limits->maximum : entryMaximumFrequency,
                                         EntryTexts::tr("频率(kHz)"));
    }
    if (key == QLatin1String("Pulse"))
        return MarkParamRules::pulseWidth(1, int(MarkParamRules::maximumPulseWidth), EntryTexts::tr("脉宽(ns)"));
    if (key == QLatin1String("LinePassTimes"))
        return entryPasses(entryMaximumLinePasses);
    if (key == QLatin1String("FillPassTimes"))
        return entryPasses(entryMaximumFillPasses);
    if (key == QLatin1String("IncisionOffset"))
        return NumberRule::closed(EntryTexts::tr("切口偏移（毫米）"), QString(), -5, 5, 3);
    // The fill values keep three decimals, as the files hold them.
    if (key == QLatin1String("FillSpace"))
        return NumberRule::aboveLow(EntryTexts::tr("间距"), QStringLiteral("mm"), 0, entryMaximumFill, 3);
    if (key == QLatin1String("FillAngle"))
        return NumberRule::closed(EntryTexts::tr("角度"), QStringLiteral("°"), 0, 360, 3);
    if (key == QLatin1String("Indentation"))
        return NumberRule::closed(EntryTexts::tr("缩进"), QStringLiteral("mm"), 0, entryMaximumFill, 3);
    return {};
}

QString powerStepRefusal(double percent, const QString &caption)
{
    // NaN and infinity give an empty text here, so an empty answer does not prove a usable number;
    // refusedValues asks the range rule first. 12 passes, 12.5 differs from its rounded 13 and is
    // refused.
    if (!std::isfinite(percent) || percent == std::round(percent))
        return {};
    const NumberRule rule = keyRule(QStringLiteral("Power"));
    // The message follows the user's locale and uses the fewest digits that identify the value, so
    // 12.5 is not padded with zeros.
    const QString shown = QLocale().toString(percent, 'f', QLocale::FloatingPointShortest);
    return EntryTexts::tr("%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）")
        .arg(caption.isEmpty() ? rule.caption : caption, shown, rule.rangeText());
}

// An entry with source 1 and mode 0 yields Frequence, Speed, Power, LinePassTimes and
// IncisionOffset, in that order. The order also sets the order of refusedValues' messages.
QStringList usedKeys(const QVariantMap &map)
{
    // A missing source counts as 1, the same fallback refusedValues uses; the two must agree, or a
    // frequency would be checked against another source's range.
    const int source = map.value(QStringLiteral("MaterialSource"), 1).toInt();
    QStringList keys;
    if (source == 2)
        keys << QStringLiteral("Pulse");
    if (source == 1 || source == 2 || source == 4)
        keys << QStringLiteral("Frequence");
    keys << QStringLiteral("Speed") << QStringLiteral("Power");
    if (map.value(QStringLiteral("Mode"), 0).toInt() != 0) {
        // A missing EnableFill counts as on. With the fill off the three fill values are left out,
        // yet the pass count below still applies.
        if (map.value(QStringLiteral("EnableFill"), true).toBool())
            keys << QStringLiteral("FillSpace") << QStringLiteral("FillAngle") << QStringLiteral("Indentation");
        keys << QStringLiteral("FillPassTimes");
    } else {
        keys << QStringLiteral("LinePassTimes") << QStringLiteral("IncisionOffset");
    }
    return keys;
}

// Gives at most one line per key: a power refused by its range is not reported again for its step.
QStringList refusedValues(const QVariantMap &map, const QStringList &skip)
{
    const int source = map.value(QStringLiteral("MaterialSource"), 1).toInt();
    // The pulse width is needed for the frequency's range, so it is read before the loop; a
    // missing or unreadable one becomes 0.
    const int pulse = int(std::lround(map.value(QStringLiteral("Pulse"), 0).toDouble()));
    QStringList lines;
    for (const QString &key : usedKeys(map)) {
        // A key the entry lacks takes the editor's default when it is used.
        if (!map.contains(key) || skip.contains(key))
            continue;
        const NumberRule rule = keyRule(key, source, pulse);
        // Stored texts are C notation ("0.04"); numbers are numbers.
        bool ok = false;
        const QVariant stored = map.value(key);
        // Going through text gives numbers and stored strings one path: the number 0.04 and the
        // text " 0.04 " both read as 0.04 in any locale.
        const double value = stored.toString().trimmed().toDouble(&ok);
        if (!ok) {
            lines << EntryTexts::tr("%1：“%2”不是数值（允许范围 %3）")
                         .arg(rule.caption, stored.toString(), rule.rangeText());
            continue;
        }
        // Out of range, or a fraction where the field keeps whole numbers
        // (2.5 passes would run twice).
        if (const QString refusal = rule.heldValueRefusal(value); !refusal.isEmpty())
            lines << refusal;
        else if (key == QLatin1String("Power") && !powerStepRefusal(value).isEmpty())
            lines << powerStepRefusal(value);
    }
    return lines;
}

QVariantMap defaultDescriptionParams(int materialSource)
{
    // Mode 0 starts the entry as a line entry, but the fill values are present too, so a later
    // switch to fill finds a spacing of 0.04 and an angle of 90.
    return {{QStringLiteral("MaterialSource"), materialSource},
            {QStringLiteral("Frequence"), 30},
            {QStringLiteral("Speed"), 1000},
            {QStringLiteral("Power"), 25},
            {QStringLiteral("Pulse"), 100},
            {QStringLiteral("Mode"), 0},
            {QStringLiteral("LinePassTimes"), 1},
            {QStringLiteral("IncisionOffset"), 0},
            {QStringLiteral("EnableFill"), true},
            {QStringLiteral("FillType"), 0},
            {QStringLiteral("FillSpace"), 0.04},
            {QStringLiteral("FillAngle"), 90},
            {QStringLiteral("Indentation"), 0},
            {QStringLiteral("FillMode"), 0},
            {QStringLiteral("FillPassTimes"), 1}};
}

QVariantMap layerDescriptionParams(const LayerParameters &layer)
{
    // As the layer holds it: a fraction is named by refusedValues, not
    // rounded into the library.
    const QVariant passes = entryRulesNumber(layer.numberMachining);
    // A pulse width that does not read as a number is stored as 0. OutLine comes on top of the
    // keys defaultDescriptionParams sets.
    return {{QStringLiteral("MaterialSource"), layer.source},
            {QStringLiteral("Frequence"), entryRulesNumber(layer.frequence)},
            {QStringLiteral("Speed"), entryRulesNumber(layer.codingSpeed)},
            {QStringLiteral("Power"), entryRulesNumber(layer.powerSpeed)},
            {QStringLiteral("Pulse"), entryRulesNumber(layer.pulseWidth.toDouble())},
            {QStringLiteral("Mode"), layer.type},
            {QStringLiteral("LinePassTimes"), passes},
            {QStringLiteral("IncisionOffset"), entryRulesNumber(layer.incisionOffset)},
            {QStringLiteral("EnableFill"), layer.enableFill},
            {QStringLiteral("FillType"), layer.fillType},
            {QStringLiteral("FillSpace"), layer.fillSpace},
            {QStringLiteral("FillAngle"), entryRulesNumber(layer.fillAngle)},
            {QStringLiteral("Indentation"), entryRulesNumber(layer.indentation)},
            {QStringLiteral("FillMode"), layer.fillMode},
            {QStringLiteral("FillPassTimes"), passes},
            {QStringLiteral("OutLine"), layer.outLine}};
}

QString thicknessText(double thickness)
{
    // arg() formats with '.' in any locale, which parseThickness needs to read the text back. Two
    // decimals make 1.234 and 1.23 the same text, "1.23 mm".
    return QStringLiteral("%1 mm").arg(thickness, 0, 'f', 2);
}

bool isThicknessText(const QString &text)
{
    // Looks at the ending only: "abc mm" passes here and fails in parseThickness.
    return text.endsWith(mmSuffix, Qt::CaseInsensitive);
}

bool parseThickness(const QString &text, double *number)
{
    if (!isThicknessText(text))
        return false;
    bool ok = false;
    const double value = text.left(text.size() - mmSuffix.size()).toDouble(&ok);
    ok = ok && std::isfinite(value);
    if (ok && number)
        *number = value;
    return ok;
}

// MaterialSource and IncisionOffset are not touched, so they stay as the map had them.
void applyObjectParams(QVariantMap &map, const s_itemPropety &object)
{
    const MARK_PARAM &mark = object.markParam;
    const fillParam &fill = object.fill;
    map.insert(QStringLiteral("Speed"), mark.SPEED);
    map.insert(QStringLiteral("Power"), mark.POWER_MIN);
    map.insert(QStringLiteral("Frequence"), mark.FREQ);
    map.insert(QStringLiteral("Pulse"), mark.PLUSE);
    map.insert(QStringLiteral("LinePassTimes"), mark.REPEAT);
    // Mode and EnableFill come from the same flag, so usedKeys picks the fill keys exactly when
    // the object is filled.
    map.insert(QStringLiteral("Mode"), fill.enableFill ? 1 : 0);
    map.insert(QStringLiteral("EnableFill"), fill.enableFill);
    map.insert(QStringLiteral("FillType"), 0);
    // A distance of 2 scene units is stored as 2 / 50 = 0.04 mm; the indentation below is scaled
    // the same way.
    map.insert(QStringLiteral("FillSpace"), double(fill.dist) / sceneUnitsPerMm);
    map.insert(QStringLiteral("FillAngle"), fill.angle);
    map.insert(QStringLiteral("Indentation"), fill.indent / sceneUnitsPerMm);
    map.insert(QStringLiteral("FillMode"), fill.index);
    // An unfilled object leaves the map's fill pass count alone, whereas the line pass count is
    // overwritten in both cases.
    if (fill.enableFill)
        map.insert(QStringLiteral("FillPassTimes"), mark.REPEAT);
}

CuttingParams takeDescription(QStandardItem *description)
{
    // Passing this test means that parent and grandparent exist, which the two parent() calls
    // below rely on.
    if (!MaterialLibraryFile::isDescription(description))
        return {};
    // The record and the parent pointers have to be taken before removeRow, which deletes the
    // description item.
    const CuttingParams params = MaterialLibraryFile::itemParams(description);
    QStandardItem *thickness = description->parent();
    QStandardItem *material = thickness->parent();
    thickness->removeRow(description->row());
    if (thickness->rowCount() == 0) {
        // Works upwards, as a row count reaches 0 only after the child's row is gone. A material
        // has no parent item, so its row is removed through the model.
        material->removeRow(thickness->row());
        if (material->rowCount() == 0)
            material->model()->removeRow(material->row());
    }
    return params;
}

} // namespace MaterialEntryRules
