#include "CommonPropertyBar/LayerFileParams.h"

#include "TopCommonWindows/FillRules.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

#include <cmath>

namespace {
// Line distances and indents are stored in millimetres; the scene counts 50
// units to the millimetre.
constexpr double unitsPerMm = 50.0;

double layerNumberOr(const QSettings &file, const char *key, double current)
{
    const QVariant value = file.value(QStringLiteral("Parameter/") + QLatin1String(key));
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && ok ? number : current;
}
} // namespace

QString LayerFileParams::fillRefusal(const QSettings &file)
{
    const QString type = QStringLiteral("Parameter/Type");
    const QString space = QStringLiteral("Parameter/FillSpace");
    // Like the material library, a fill that is off asks no spacing.
    if (file.value(type, 0).toInt() != 1 || !file.value(QStringLiteral("Parameter/EnableFill"), true).toBool()
        || !file.contains(space))
        return {};
    // QSettings reads "1,5" as a list of two texts.
    const QVariant held = file.value(space);
    const QString stored = held.typeId() == QMetaType::QStringList ? held.toStringList().join(QLatin1Char(','))
                                                                   : held.toString();
    bool ok = false;
    const double mm = stored.trimmed().toDouble(&ok);
    if (ok && std::isfinite(mm) && float(mm * unitsPerMm) > 0.0f)
        return {};
    return tr("图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）")
        .arg(QDir::toNativeSeparators(file.fileName()), stored, FillRules::spacingRule().rangeText());
}

fillParam LayerFileParams::fill(const QSettings &file, fillParam current)
{
    const auto key = [](const char *name) { return QStringLiteral("Parameter/") + QLatin1String(name); };
    if (file.value(key("Type"), 0).toInt() == 1) {
        current.enableFill = file.value(key("EnableFill"), true).toBool();
        current.enableOutline = file.value(key("OutLine"), true).toBool();
        current.type = file.value(key("FillType"), 0).toInt();
        const float dist = float(file.value(key("FillSpace"), 0.04).toDouble() * unitsPerMm);
        // A spacing of 0 or less (an older file, or one edited by hand)
        // would leave the fill without a line: the object keeps its own, as
        // it keeps a value the file lacks.
        if (dist > 0.0f && std::isfinite(dist))
            current.dist = dist;
        else
            qWarning().noquote() << "Layer file" << file.fileName() << "has a fill spacing of"
                                 << file.value(key("FillSpace")).toString() << "mm; the object keeps"
                                 << current.dist / unitsPerMm << "mm";
        current.angle = file.value(key("FillAngle"), 0.0).toDouble();
        current.indent = file.value(key("Indentation"), 0.0).toDouble() * unitsPerMm;
    } else {
        // Layers of other kinds mark their outline only.
        current.enableFill = false;
        current.enableOutline = true;
        current.type = 0;
        current.dist = 2.0f;
        current.angle = 90.0;
        current.indent = 0.0;
    }
    current.index = 0;
    return current;
}

MARK_PARAM LayerFileParams::mark(const QSettings &file, MARK_PARAM current, RepeatRule repeat, int boardCount)
{
    current.BLUE_LIGHT = qint32(layerNumberOr(file, "Source", current.BLUE_LIGHT));
    current.FREQ = layerNumberOr(file, "Frequence", current.FREQ);
    current.POWER_MIN = layerNumberOr(file, "PowerSpeed", current.POWER_MIN);
    current.SPEED = layerNumberOr(file, "CodingSpeed", current.SPEED);
    current.PLUSE = layerNumberOr(file, "PulseWidth", current.PLUSE);
    if (repeat == RepeatRule::FromFile)
        current.REPEAT = int(layerNumberOr(file, "NumberMachining", current.REPEAT));
    else if (repeat == RepeatRule::FromBoardCount)
        current.REPEAT = boardCount;
    return current;
}

LayerFileParams::RepeatRule LayerFileParams::repeatRuleFor(bool vkA, bool vkB)
{
    if (vkA)
        return RepeatRule::FromBoardCount;
    return vkB ? RepeatRule::FromFile : RepeatRule::Keep;
}
