// The four key sets through which the cutting settings editor is filled from
// stored data and read back: preset files (A), the cancel snapshot (B), a
// library entry's map (C) and a layer file (D).
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>

#include <cmath>

namespace {

// Stored fill values are texts in C notation. One that is no number is
// held as no value, which the field names before anything uses it, rather
// than read as 0.
void setFromText(NumberField *field, const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok)
        field->setValue(value);
    else
        field->clearValue();
}

// Counts are stored as whole numbers, as the spin boxes wrote them.
int wholeCount(const NumberField *field)
{
    // lround takes the nearest whole number where a plain cast would cut: a held 2.9999 is stored
    // as 3, not 2.
    return int(std::lround(field->value()));
}

// The key names of sets A and B for one target; edge rows have no fill keys.
struct TargetKeys
{
    // The tables below fill these pointers by position, so a pointer added or moved here needs the
    // same change in all six rows; otherwise a value is stored under its neighbour's key.
    const char *source, *frequency, *speed, *power, *pulse, *mode, *linePasses, *offset;
    // Null in the edge rows. The loaders and the writer test enableFill alone and take it to stand
    // for this whole group, so a row must fill in all seven or none.
    const char *enableFill, *fillType, *spacing, *indentation, *fillMode, *fillPasses, *outline;
};

// Indexed by target: material, text, edge. The uneven spellings, such as edgeFrequence beside
// EdgeSpeed, are the stored format itself. With a spelling changed here, a preset written earlier
// would no longer match and would load the default for that value.
const TargetKeys kPresetKeys[3] = {
    {"CuttingSettings/MaterialSource", "CuttingSettings/Frequence", "CuttingSettings/Speed",
     "CuttingSettings/Power", "CuttingSettings/Pulse", "CuttingSettings/Mode", "CuttingSettings/Line/PassTimes",
     "CuttingSettings/Line/IncisionOffset", "CuttingSettings/EnableFill", "CuttingSettings/Fill/Type",
     "CuttingSettings/Fill/Space", "CuttingSettings/Fill/Indentation", "CuttingSettings/Fill/FillMode",
     "CuttingSettings/Fill/PassTimes", "CuttingSettings/OutLine"},
    {"CuttingSettings/WordSource", "CuttingSettings/wordFrequence", "CuttingSettings/wordSpeed",
     "CuttingSettings/wordPower", "CuttingSettings/wordPulse", "CuttingSettings/wordMode",
     "CuttingSettings/Line/wordPassTimes", "CuttingSettings/Line/wordIncisionOffset",
     "CuttingSettings/EnableFill_word", "CuttingSettings/Fill/wordType", "CuttingSettings/Fill/wordSpace",
     "CuttingSettings/Fill/wordIndentation", "CuttingSettings/Fill/wordFillMode",
     "CuttingSettings/Fill/wordPassTimes", "CuttingSettings/OutLine_word"},
    {"CuttingSettings/EdgeSource", "CuttingSettings/edgeFrequence", "CuttingSettings/EdgeSpeed",
     "CuttingSettings/EdgePower", "CuttingSettings/edgePulse", "CuttingSettings/EdgeMode",
     "CuttingSettings/Line/EdgePassTimes", "CuttingSettings/Line/EdgeIncisionOffset", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
};

// The same columns under flat names for paramMap. saveToParamMap and loadFromParamMap both go
// through this table, which keeps the two in step. The names have to differ between the rows,
// because all three targets share one map.
const TargetKeys kSnapshotKeys[3] = {
    {"MaterialSource", "Frequence", "Speed", "Power", "Pulse", "Mode", "LinePass", "LineOffset", "EnableFill",
     "FillType", "FillSpace", "FillIndent", "FillMode", "FillPass", "OutLine"},
    {"WordSource", "wordFrequence", "wordSpeed", "wordPower", "wordPulse", "wordMode", "wordLinePass",
     "wordLineOffset", "wordEnableFill", "wordFillType", "wordFillSpace", "wordFillIndent", "wordFillMode",
     "wordFillPass", "OutLine_word"},
    {"EdgeSource", "edgeFrequence", "EdgeSpeed", "EdgePower", "edgePulse", "EdgeMode", "EdgeLinePass",
     "EdgeLineOffset", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// A stored index the list lacks (a preset from a machine with more sources)
// selects the first entry: an empty source box would read as source 0, the
// blue laser, and an empty mode box as fill mode on a line page.
void selectIndex(QComboBox *combo, int index)
{
    // The edge page's mode list has one entry, so a stored 1 ends as 0 there, and so does -1,
    // which a box without a selection reports.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

QString key(const char *name)
{
    return QLatin1String(name);
}

} // namespace

// Sets A and B share their shape: every target's rows in table order, the
// material first. A reads with the preset defaults, B with zeros.
void CuttingSettingsWidget::loadFromSettings(QSettings &settings)
{
    static const char *const modeLog[3] = {"mode:", "wordmode:", "Edgemode:"};
    for (int target = 0; target < 3; ++target) {
        Page &p = m_pages[target];
        const TargetKeys &k = kPresetKeys[target];
        // Sets A and B hold the position in the source list, not the source id, so a stored 1
        // means the second listed source. Sets C and D hold the id.
        selectIndex(p.source, settings.value(key(k.source), 0).toInt());
        // Read as stored: a value is never cut to fit; the fields name it.
        p.frequency->setValue(settings.value(key(k.frequency), 30).toDouble());
        // Read as stored: a preset of 12.5 % must come back as 12.5 %, not 12 %.
        p.speed->setValue(settings.value(key(k.speed), 1).toDouble());
        p.power->setValue(settings.value(key(k.power), 1).toDouble());
        p.pulse->setValue(settings.value(key(k.pulse), 200).toDouble());
        const int mode = settings.value(key(k.mode), 0).toInt();
        // A changed selection fires the mode box's slot, which turns the material or text page to
        // its line or fill side.
        selectIndex(p.mode, mode);
        qDebug().noquote() << modeLog[target] << mode;
        p.linePasses->setValue(settings.value(key(k.linePasses), 1).toDouble());
        p.incisionOffset->setValue(settings.value(key(k.offset), 0.0).toDouble());
        // Edge ends here. Its fill controls keep what they held, since no key exists for them.
        if (!k.enableFill)
            continue;
        p.enableFill->setChecked(settings.value(key(k.enableFill), true).toBool());
        selectIndex(p.fillType, settings.value(key(k.fillType), 0).toInt());
        setFromText(p.spacing, settings.value(key(k.spacing), 0.0).toString());
        setFromText(p.indentation, settings.value(key(k.indentation), 0.0).toString());
        selectIndex(p.fillMode, settings.value(key(k.fillMode), 0).toInt());
        p.fillPasses->setValue(settings.value(key(k.fillPasses), 1).toDouble());
        p.outline->setChecked(settings.value(key(k.outline), false).toBool());
    }
    showOffsetDirections();
    // Has to follow the loop: the permitted frequency depends on each page's source and pulse
    // width, and both have just been replaced.
    updateFrequencyRules();
}

namespace {

// Writes one target's rows of set A or B through the given setter.
template<typename Page, typename Set>
void writeTargetKeys(const Page &p, const TargetKeys &k, Set set)
{
    set(k.source, p.source->currentIndex());
    set(k.frequency, p.frequency->value());
    set(k.speed, p.speed->value());
    set(k.power, p.power->value());
    set(k.pulse, p.pulse->value());
    set(k.mode, p.mode->currentIndex());
    set(k.linePasses, wholeCount(p.linePasses));
    set(k.offset, p.incisionOffset->value());
    // The edge row's remaining names are null, and key() would turn each of them into an empty
    // key.
    if (!k.enableFill)
        return;
    set(k.enableFill, p.enableFill->isChecked());
    set(k.fillType, p.fillType->currentIndex());
    set(k.spacing, p.spacing->value());
    set(k.indentation, p.indentation->value());
    set(k.fillMode, p.fillMode->currentIndex());
    set(k.fillPasses, wholeCount(p.fillPasses));
    set(k.outline, p.outline->isChecked());
}

} // namespace

void CuttingSettingsWidget::saveToSettings(QSettings &settings)
{
    for (int target = 0; target < 3; ++target) {
        writeTargetKeys(m_pages[target], kPresetKeys[target],
                        [&](const char *name, const QVariant &value) { settings.setValue(key(name), value); });
    }
}

void CuttingSettingsWidget::saveToParamMap()
{
    // Emptied first so that the map holds this snapshot alone: 15 values each for material and
    // text and 8 for edge, 38 in all. From then on it is no longer empty, which is the sign
    // loadFromParamMap looks for.
    paramMap.clear();
    for (int target = 0; target < 3; ++target) {
        writeTargetKeys(m_pages[target], kSnapshotKeys[target],
                        [&](const char *name, const QVariant &value) { paramMap.insert(key(name), value); });
    }
}

void CuttingSettingsWidget::loadFromParamMap()
{
    // Without a snapshot the fields stay as they are; going on would set them to zeros.
    if (paramMap.isEmpty())
        return;
    // Silences what the dialog itself emits. Its combo boxes are separate objects and go on
    // signalling, so their slots still run and keep the mode page and the visible rows in step.
    const bool wasBlocked = blockSignals(true);
    for (int target = 0; target < 3; ++target) {
        Page &p = m_pages[target];
        const TargetKeys &k = kSnapshotKeys[target];
        // A missing key yields an invalid variant, which reads as 0 or false. saveToParamMap
        // writes each key read here, so that matters for maps filled in another way.
        const auto value = [&](const char *name) { return paramMap.value(key(name)); };
        selectIndex(p.source, value(k.source).toInt());
        p.frequency->setValue(value(k.frequency).toDouble());
        p.speed->setValue(value(k.speed).toDouble());
        p.power->setValue(value(k.power).toDouble());
        p.pulse->setValue(value(k.pulse).toDouble());
        selectIndex(p.mode, value(k.mode).toInt());
        p.linePasses->setValue(value(k.linePasses).toDouble());
        p.incisionOffset->setValue(value(k.offset).toDouble());
        if (!k.enableFill)
            continue;
        p.enableFill->setChecked(value(k.enableFill).toBool());
        selectIndex(p.fillType, value(k.fillType).toInt());
        p.spacing->setValue(value(k.spacing).toDouble());
        p.indentation->setValue(value(k.indentation).toDouble());
        selectIndex(p.fillMode, value(k.fillMode).toInt());
        p.fillPasses->setValue(value(k.fillPasses).toDouble());
        p.outline->setChecked(value(k.outline).toBool());
    }
    showOffsetDirections();
    updateFrequencyRules();
    // Puts the earlier state back instead of plain false, so a caller that had blocked the signals
    // itself still has them blocked.
    blockSignals(wasBlocked);
}

// Reads the material page alone; text and edge values have no place in a library entry's map.
QVariantMap CuttingSettingsWidget::saveToVariantMap()
{
    const Page &p = m_pages[MaterialTarget];
    QVariantMap map;
    // The source's id, taken from the item data. Positions depend on which sources the machine
    // lists, whereas an id means the same source elsewhere.
    map.insert(QStringLiteral("MaterialSource"), p.source->currentData().toInt());
    map.insert(QStringLiteral("Frequence"), p.frequency->value());
    map.insert(QStringLiteral("Speed"), p.speed->value());
    map.insert(QStringLiteral("Power"), p.power->value());
    map.insert(QStringLiteral("Pulse"), p.pulse->value());
    map.insert(QStringLiteral("Mode"), p.mode->currentIndex());
    map.insert(QStringLiteral("LinePassTimes"), wholeCount(p.linePasses));
    map.insert(QStringLiteral("IncisionOffset"), p.incisionOffset->value());
    map.insert(QStringLiteral("EnableFill"), p.enableFill->isChecked());
    map.insert(QStringLiteral("FillType"), p.fillType->currentIndex());
    // The library keeps the fill values as texts in C notation, whatever
    // the language shows.
    map.insert(QStringLiteral("FillSpace"), NumberRule::plainNumber(p.spacing->value()));
    map.insert(QStringLiteral("Indentation"), NumberRule::plainNumber(p.indentation->value()));
    map.insert(QStringLiteral("FillMode"), p.fillMode->currentIndex());
    map.insert(QStringLiteral("FillPassTimes"), wholeCount(p.fillPasses));
    map.insert(QStringLiteral("OutLine"), p.outline->isChecked());
    map.insert(QStringLiteral("FillAngle"), NumberRule::plainNumber(p.angle->value()));
    qDebug().noquote() << QStringLiteral("------保存的参数-------");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        qDebug() << it.key() << ":" << it.value();
    qDebug().noquote() << QStringLiteral("------------------------");
    return map;
}

void CuttingSettingsWidget::loadFromVariantMap(const QVariantMap &map)
{
    // An empty map changes nothing. A map that merely lacks some keys does: each absent value is
    // set to the default given beside its key.
    if (map.isEmpty())
        return;
    updateSourceShow();
    const bool wasBlocked = blockSignals(true);
    Page &p = m_pages[MaterialTarget];
    // An entry without a source is read as id 1. When this machine does not list the wanted id,
    // findData returns -1 and the first source is taken.
    const int sourceIndex = p.source->findData(map.value(QStringLiteral("MaterialSource"), 1).toInt());
    p.source->setCurrentIndex(sourceIndex >= 0 ? sourceIndex : 0);
    p.frequency->setValue(map.value(QStringLiteral("Frequence"), 30).toDouble());
    p.speed->setValue(map.value(QStringLiteral("Speed"), 1000).toDouble());
    p.power->setValue(map.value(QStringLiteral("Power"), 25).toDouble());
    p.pulse->setValue(map.value(QStringLiteral("Pulse"), 200).toDouble());
    selectIndex(p.mode, map.value(QStringLiteral("Mode"), 0).toInt());
    p.linePasses->setValue(map.value(QStringLiteral("LinePassTimes"), 1).toDouble());
    p.incisionOffset->setValue(map.value(QStringLiteral("IncisionOffset"), 0.0).toDouble());
    p.enableFill->setChecked(map.value(QStringLiteral("EnableFill"), true).toBool());
    selectIndex(p.fillType, map.value(QStringLiteral("FillType"), 0).toInt());
    setFromText(p.spacing, map.value(QStringLiteral("FillSpace"), QStringLiteral("0.04")).toString());
    setFromText(p.indentation, map.value(QStringLiteral("Indentation"), QStringLiteral("0")).toString());
    selectIndex(p.fillMode, map.value(QStringLiteral("FillMode"), 0).toInt());
    p.fillPasses->setValue(map.value(QStringLiteral("FillPassTimes"), 1).toDouble());
    p.outline->setChecked(map.value(QStringLiteral("OutLine"), false).toBool());
    setFromText(p.angle, map.value(QStringLiteral("FillAngle"), QStringLiteral("0")).toString());
    showOffsetDirections();
    updateFrequencyRules();
    blockSignals(wasBlocked);
}

void CuttingSettingsWidget::loadFromLayerSettings(QSettings &settings)
{
    const bool wasBlocked = blockSignals(true);
    Page &p = m_pages[MaterialTarget];
    // An id this machine lacks leaves the current source selected, where loadFromVariantMap would
    // fall back to the first.
    selectSourceById(p.source, settings.value(QStringLiteral("Source"), 1).toInt());
    // Layer files name things their own way: CodingSpeed is the speed, PowerSpeed the power and
    // Type the mode. saveToLayerSettings writes the same names.
    p.speed->setValue(settings.value(QStringLiteral("CodingSpeed"), 3600).toDouble());
    p.power->setValue(settings.value(QStringLiteral("PowerSpeed"), 25).toDouble());
    p.frequency->setValue(settings.value(QStringLiteral("Frequence"), 30).toDouble());
    p.pulse->setValue(settings.value(QStringLiteral("PulseWidth"), 200).toDouble());
    const int mode = settings.value(QStringLiteral("Type"), 0).toInt();
    selectIndex(p.mode, mode);
    // Set outright because a mode box already at this index sends no change signal. It uses the
    // index selectIndex settled on, not the stored one.
    p.modeStack->setCurrentIndex(p.mode->currentIndex());
    // One pass count serves whichever mode the layer marks in.
    const int passes = settings.value(QStringLiteral("NumberMachining"), 1).toInt();
    p.linePasses->setValue(passes);
    p.incisionOffset->setValue(settings.value(QStringLiteral("IncisionOffset"), 0.0).toDouble());
    p.enableFill->setChecked(settings.value(QStringLiteral("EnableFill"), true).toBool());
    selectIndex(p.fillType, settings.value(QStringLiteral("FillType"), 0).toInt());
    setFromText(p.spacing, settings.value(QStringLiteral("FillSpace"), 0.04).toString());
    setFromText(p.indentation, settings.value(QStringLiteral("Indentation"), 0.0).toString());
    selectIndex(p.fillMode, settings.value(QStringLiteral("FillMode"), 0).toInt());
    // Both fields get the count, so a later switch of mode keeps it: a layer saved in line mode
    // with 3 passes comes back with 3 on either page.
    p.fillPasses->setValue(passes);
    p.outline->setChecked(settings.value(QStringLiteral("OutLine"), false).toBool());
    setFromText(p.angle, settings.value(QStringLiteral("FillAngle"), 0.0).toString());
    showOffsetDirections();
    updateSourceShow();
    updateFrequencyRules();
    blockSignals(wasBlocked);
}

void CuttingSettingsWidget::saveToLayerSettings(QSettings &settings)
{
    const Page &p = m_pages[MaterialTarget];
    const bool fill = p.mode->currentIndex() != 0;
    settings.setValue(QStringLiteral("Source"), p.source->currentData().toInt());
    settings.setValue(QStringLiteral("CodingSpeed"), p.speed->value());
    settings.setValue(QStringLiteral("PowerSpeed"), p.power->value());
    settings.setValue(QStringLiteral("Frequence"), p.frequency->value());
    settings.setValue(QStringLiteral("PulseWidth"), p.pulse->value());
    settings.setValue(QStringLiteral("Type"), p.mode->currentIndex());
    // The layer has room for one count, that of the mode in use. With 3 line passes and 5 fill
    // passes in line mode, 3 is written and the 5 is not kept.
    settings.setValue(QStringLiteral("NumberMachining"), wholeCount(fill ? p.fillPasses : p.linePasses));
    settings.setValue(QStringLiteral("EnableFill"), p.enableFill->isChecked());
    settings.setValue(QStringLiteral("IncisionOffset"), p.incisionOffset->value());
    settings.setValue(QStringLiteral("FillType"), p.fillType->currentIndex());
    settings.setValue(QStringLiteral("FillSpace"), p.spacing->value());
    settings.setValue(QStringLiteral("Indentation"), p.indentation->value());
    settings.setValue(QStringLiteral("FillMode"), p.fillMode->currentIndex());
    settings.setValue(QStringLiteral("OutLine"), p.outline->isChecked());
    settings.setValue(QStringLiteral("FillAngle"), p.angle->value());
}
