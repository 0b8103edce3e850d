#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "canvas/items/ItemRecords.h"

#include <QStandardItemModel>

#include <cmath>

namespace MaterialEntryRules {

namespace {
// Scene units per millimetre.
constexpr double sceneUnitsPerMm = 50.0;
const QString mmSuffix = QStringLiteral(" mm");

// Whole numbers stay whole in the library file ("800", not "800.0").
QVariant entryRulesNumber(double value)
{
    const double whole = std::round(value);
    if (value == whole && std::abs(whole) < 1e9)
        return int(whole);
    return value;
}
} // namespace

QVariantMap defaultDescriptionParams(int materialSource)
{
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
    const int passes = int(std::lround(layer.numberMachining));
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
    return QStringLiteral("%1 mm").arg(thickness, 0, 'f', 2);
}

bool isThicknessText(const QString &text)
{
    return text.endsWith(mmSuffix, Qt::CaseInsensitive);
}

bool parseThickness(const QString &text, double *number)
{
    if (!isThicknessText(text))
        return false;
    bool ok = false;
    const double value = text.left(text.size() - mmSuffix.size()).toDouble(&ok);
    if (ok && number)
        *number = value;
    return ok;
}

void applyObjectParams(QVariantMap &map, const s_itemPropety &object)
{
    const MARK_PARAM &mark = object.markParam;
    const fillParam &fill = object.fill;
    map.insert(QStringLiteral("Speed"), mark.SPEED);
    map.insert(QStringLiteral("Power"), mark.POWER_MIN);
    map.insert(QStringLiteral("Frequence"), mark.FREQ);
    map.insert(QStringLiteral("Pulse"), mark.PLUSE);
    map.insert(QStringLiteral("LinePassTimes"), mark.REPEAT);
    map.insert(QStringLiteral("Mode"), fill.enableFill ? 1 : 0);
    map.insert(QStringLiteral("EnableFill"), fill.enableFill);
    map.insert(QStringLiteral("FillType"), 0);
    map.insert(QStringLiteral("FillSpace"), double(fill.dist) / sceneUnitsPerMm);
    map.insert(QStringLiteral("FillAngle"), fill.angle);
    map.insert(QStringLiteral("Indentation"), fill.indent / sceneUnitsPerMm);
    map.insert(QStringLiteral("FillMode"), fill.index);
    if (fill.enableFill)
        map.insert(QStringLiteral("FillPassTimes"), mark.REPEAT);
}

CuttingParams takeDescription(QStandardItem *description)
{
    if (!MaterialLibraryFile::isDescription(description))
        return {};
    const CuttingParams params = MaterialLibraryFile::itemParams(description);
    QStandardItem *thickness = description->parent();
    QStandardItem *material = thickness->parent();
    thickness->removeRow(description->row());
    if (thickness->rowCount() == 0) {
        material->removeRow(thickness->row());
        if (material->rowCount() == 0)
            material->model()->removeRow(material->row());
    }
    return params;
}

} // namespace MaterialEntryRules
