/*
 * Checks that a cutting settings editor writes its controls to four kinds of storage and reads
 * them back: a preset file, an in-memory snapshot, a library map and a layer file. Helpers set
 * controls by object name, a test saves and loads through the widget's own methods, and the
 * outcome is read from getters or from a flat text map of the controls. Targets 0, 1 and 2 are
 * material, text and edge. The tests share one temporary directory and the configured laser kinds,
 * which are reset before each test.
 */
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "TestWait.h"

#include "CuttingFixture.h"
#include "TestRegistry.h"

using CuttingFixture::child;

namespace {

// Every control that a key set can carry, read as text so one comparison
// names the control that differs.
QMap<QString, QString> controlState(CuttingSettingsWidget &w)
{
    // Object names are the keys, so controls sharing a name would overwrite each other. Page
    // numbers of a stacked widget get in only through the combo boxes and rows that go with them.
    QMap<QString, QString> state;
    for (QComboBox *c : w.findChildren<QComboBox *>())
        state.insert(c->objectName(), QString::number(c->currentIndex()));
    // Ten significant digits keep 1500.5 as "1500.5" and hide binary rounding noise in values such
    // as 0.075.
    for (QDoubleSpinBox *b : w.findChildren<QDoubleSpinBox *>())
        state.insert(b->objectName(), QString::number(b->value(), 'g', 10));
    for (QSpinBox *b : w.findChildren<QSpinBox *>())
        state.insert(b->objectName(), QString::number(b->value()));
    for (QCheckBox *c : w.findChildren<QCheckBox *>())
        state.insert(c->objectName(), c->isChecked() ? "on" : "off");
    // Qt names the line edits inside its own spin boxes with a "qt_" prefix. They repeat one name
    // and only mirror the spin box value, so they are skipped.
    for (QLineEdit *e : w.findChildren<QLineEdit *>()) {
        if (!e->objectName().startsWith(QLatin1String("qt_")))
            state.insert(e->objectName(), e->text());
    }
    for (QWidget *row : w.findChildren<QWidget *>()) {
        // The prefix also matches longer names such as label_40. isVisibleTo() tells whether the
        // row would show if the editor were shown; isVisible() would be false throughout, as these
        // tests never show the window.
        if (row->objectName().startsWith(QLatin1String("label_4")))
            state.insert(row->objectName() + ".shown", row->isVisibleTo(&w) ? "yes" : "no");
    }
    return state;
}

// The first entry that differs, or an empty text.
QString firstDifference(const QMap<QString, QString> &want, const QMap<QString, QString> &got)
{
    // Only keys in the expected map are compared, so a test narrows the check by removing entries
    // from it. A control missing from the other map reads as an empty text. An empty expected map
    // matches anything.
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        if (got.value(it.key()) != it.value())
            return QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(it.key(), it.value(), got.value(it.key()));
    }
    return QString();
}

void setSpin(CuttingSettingsWidget &w, const char *name, double value)
{
    child<NumberField>(&w, name)->setValue(value);
}

// Typed and committed, as Return commits it.
void setText(CuttingSettingsWidget &w, const char *name, const QString &text)
{
    auto *field = child<NumberField>(&w, name);
    field->setText(text);
    // On failure QVERIFY2 marks the test as failed and leaves this helper only; the calling test
    // runs on.
    QVERIFY2(field->commit(), name);
}

void setIndex(CuttingSettingsWidget &w, const char *name, int index)
{
    // Qt emits the index change signal only when the index really changes, so selecting the
    // current entry triggers no handler.
    child<QComboBox>(&w, name)->setCurrentIndex(index);
}

// A material target unlike the construction defaults in every stored row.
void editMaterial(CuttingSettingsWidget &w)
{
    setIndex(w, "comboBox_MaterialSource", 1); // MOPA with every kind
    setSpin(w, "doubleSpinBox_frequence", 60);
    setSpin(w, "doubleSpinBox_speed", 1500.5);
    setSpin(w, "doubleSpinBox_power", 12.5);
    setSpin(w, "doubleSpinBox_pulse", 350);
    // Index 0 is line mode. The fill rows below are edited all the same, because the stored forms
    // carry the values of both modes.
    setIndex(w, "comboBox_type", 0);
    setSpin(w, "spinBox_linePassTimes", 4);
    setSpin(w, "doubleSpinBox_IncisionOffset", -0.05);
    child<QCheckBox>(&w, "EnableFillCheckBox")->setChecked(false);
    setText(w, "FillSpaceLineEdit", "0.040");
    setText(w, "IndentationLineEdit", "0.5");
    setIndex(w, "FillModeComboBox", 3);
    setSpin(w, "spinBox_fillTimes", 7);
    child<QCheckBox>(&w, "OutLineCheckBox")->setChecked(true);
}

void editTextAndEdge(CuttingSettingsWidget &w)
{
    // Text and edge get sources other than the material's index 1, so a load that mixed up the
    // targets would be noticed.
    setIndex(w, "comboBox_WordSource", 3);
    setSpin(w, "doubleSpinBox_wordSpeed", 2400);
    setSpin(w, "doubleSpinBox_wordPower", 80.25);
    setIndex(w, "comboBox_wordType", 1);
    setSpin(w, "spinBox_wordFillTimes", 2);
    setText(w, "wordFillSpaceLineEdit", "0.1");
    child<QCheckBox>(&w, "OutLineCheckBox_word")->setChecked(true);
    setIndex(w, "comboBox_EdgeSource", 2);
    setSpin(w, "doubleSpinBox_EdgeSpeed", 600);
    setSpin(w, "spinBox_EdgeLinePassTimes", 9);
    setSpin(w, "doubleSpinBox_EdgeIncisionOffset", 0.075);
}

} // namespace

// The four ways the editor is filled from stored data and read back:
// preset files, the cancel snapshot, library entries and layer files.
class TestCuttingSettingsKeySets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Tests use separate file names because the directory lives as long as the test object.
    QString iniPath(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt Test runs none of the test functions.
        QVERIFY(m_dir.isValid());
        CuttingFixture::facade();
    }
    // Qt Test calls this before each test function and each data row, so the narrowed set in
    // unknownIndexesSelectTheFirstEntry does not reach the next test.
    void init() { CuttingFixture::setLaserTypes(CuttingFixture::EveryKind); }

    void presetRoundTrip()
    {
        CuttingSettingsWidget saved;
        editMaterial(saved);
        editTextAndEdge(saved);
        {
            QSettings file(iniPath("preset.ini"), QSettings::IniFormat);
            file.clear();
            saved.saveToSettings(file);
            file.sync();
            // A preset stores the list index, not the type id: EdgeSource is 2 here, while
            // getSourceType(2) gives 4 after the load.
            QCOMPARE(file.value("CuttingSettings/EdgeSource").toInt(), 2);
            // Pins the size of the preset format. A setting added to or dropped from the preset
            // changes this count.
            QCOMPARE(file.allKeys().size(), 38);
        }
        CuttingSettingsWidget loaded;
        QSettings file(iniPath("preset.ini"), QSettings::IniFormat);
        loaded.loadFromSettings(file);

        QMap<QString, QString> want = controlState(saved);
        // Fill texts come back as numbers; the angle and the edge fill page
        // are not stored; the rows follow whichever source was set last.
        want["FillSpaceLineEdit"] = "0.04";
        // keys() returns a separate list, so removing entries from the map does not disturb the
        // loop.
        for (const QString &name : want.keys()) {
            if (name.contains("Angle") || name.endsWith("_3") || name.endsWith("_Edge") || name.endsWith(".shown"))
                want.remove(name);
        }
        QCOMPARE(firstDifference(want, controlState(loaded)), QString());
        QCOMPARE(loaded.getPower(0), 12.5);
        QCOMPARE(loaded.getSpeed(0), 1500.5);
        QCOMPARE(loaded.getSourceType(2), 4);
    }

    void presetWithoutKeysGivesDefaults()
    {
        CuttingSettingsWidget w;
        // Editing first makes the defaults below a result of the load and not leftovers from
        // construction.
        editMaterial(w);
        editTextAndEdge(w);
        QSettings file(iniPath("empty.ini"), QSettings::IniFormat);
        file.clear();
        // The file holds a key, but none that the preset reads.
        file.setValue("Other/Key", 1);
        w.loadFromSettings(file);
        for (int target = 0; target < 3; ++target) {
            QCOMPARE(w.getSourceType(target), 1); // index 0
            QCOMPARE(w.getFrequency(target), 30.0);
            QCOMPARE(w.getSpeed(target), 1.0); // as read, never moved into a range
            QCOMPARE(w.getPower(target), 1.0);
            QCOMPARE(w.getPulse(target), 200.0);
            QVERIFY(!w.isFillMode(target));
            QCOMPARE(w.getPassTimes(target), 1);
            QCOMPARE(w.getIncisionOffset(target), 0.0);
        }
        for (const char *name : {"FillSpaceLineEdit", "wordFillSpaceLineEdit", "IndentationLineEdit"})
            QCOMPARE(child<NumberField>(&w, name)->text(), QStringLiteral("0"));
        // The default differs by box: a missing key turns fill on, although editMaterial switched
        // it off, and turns both outlines off.
        QVERIFY(child<QCheckBox>(&w, "EnableFillCheckBox")->isChecked());
        QVERIFY(!child<QCheckBox>(&w, "OutLineCheckBox")->isChecked());
        QVERIFY(!child<QCheckBox>(&w, "OutLineCheckBox_word")->isChecked());
        QCOMPARE(w.getFillSettings(0).fillPasses, 1);
    }

    // Indexes the lists lack, as a preset from a machine with more sources
    // or a newer mode brings them: the first entry, never an empty box.
    void unknownIndexesSelectTheFirstEntry()
    {
        CuttingFixture::setLaserTypes(0x101); // fibre and blue only
        CuttingSettingsWidget w;
        // Starts away from the first entry, so that index 0 afterwards proves the load moved it.
        setIndex(w, "comboBox_MaterialSource", 1);
        {
            QSettings file(iniPath("wide.ini"), QSettings::IniFormat);
            file.clear();
            // With two laser kinds the list ends at index 1, so 6 has no entry.
            file.setValue("CuttingSettings/MaterialSource", 6);
            file.setValue("CuttingSettings/Mode", 3);
            file.setValue("CuttingSettings/EdgeMode", 1);
            file.setValue("CuttingSettings/Fill/FillMode", 9);
            file.sync();
            w.loadFromSettings(file);
        }
        QCOMPARE(child<QComboBox>(&w, "comboBox_MaterialSource")->currentIndex(), 0);
        QCOMPARE(w.getSourceType(0), 1);
        QCOMPARE(w.getLightChannel(0), 1);
        QVERIFY(!w.isFillMode(0));
        QCOMPARE(child<QStackedWidget>(&w, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(&w, "comboBox_EdgeType")->currentIndex(), 0);
        QCOMPARE(w.getFillSettings(0).fillMode, 0);

        QSettings layer(iniPath("wide-layer.ini"), QSettings::IniFormat);
        layer.clear();
        layer.setValue("Parameter/Type", 2);
        layer.setValue("Parameter/NumberMachining", 4);
        // Layer methods use keys relative to the current group, so the caller must enter
        // "Parameter" first. Preset methods add their own "CuttingSettings" prefix and get the
        // file at its root.
        layer.beginGroup("Parameter");
        // Fill mode is selected beforehand, so the unknown type 2 must visibly bring the editor
        // back to line mode. The 4 passes then count as line passes.
        setIndex(w, "comboBox_type", 1);
        w.loadFromLayerSettings(layer);
        QVERIFY(!w.isFillMode(0));
        QCOMPARE(child<QStackedWidget>(&w, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(w.getPassTimes(0), 4);
    }

    void cancelRestoresTheSnapshot()
    {
        CuttingSettingsWidget w;
        editTextAndEdge(w);
        w.setEditTarget(1);
        // The snapshot must be taken before the edits below; loadFromParamMap returns to this
        // state.
        w.saveToParamMap();
        const QMap<QString, QString> before = controlState(w);

        setSpin(w, "doubleSpinBox_wordSpeed", 9000);
        setText(w, "FillAngleLineEdit", "30");
        setIndex(w, "comboBox_type", 0);
        setSpin(w, "doubleSpinBox_EdgeIncisionOffset", -1);
        w.loadFromParamMap();

        QCOMPARE(w.getSpeed(1), 2400.0);
        // The test never set the mode before the snapshot, so this also shows that a new editor
        // starts in fill mode.
        QVERIFY(w.isFillMode(0));
        QCOMPARE(w.getIncisionOffset(2), 0.075);
        // The angle is no part of the snapshot: the edit stays.
        QCOMPARE(child<NumberField>(&w, "FillAngleLineEdit")->value(), 30.0);
        QMap<QString, QString> want = before;
        want["FillAngleLineEdit"] = "30";
        QCOMPARE(firstDifference(want, controlState(w)), QString());
    }

    void emptySnapshotRestoresNothing()
    {
        CuttingSettingsWidget w;
        setSpin(w, "doubleSpinBox_speed", 5000);
        // No saveToParamMap came before, so the load has nothing to apply and must not fall back
        // to defaults.
        w.loadFromParamMap();
        QCOMPARE(w.getSpeed(0), 5000.0);
    }

    void libraryEntryRoundTripIsExact()
    {
        CuttingSettingsWidget saved;
        editMaterial(saved);
        setText(saved, "FillAngleLineEdit", "45.50");
        QVariantMap map = saved.saveToVariantMap();
        QCOMPARE(map.size(), 16);
        // The library stores the type id, unlike the preset: MOPA is index 1 in the list and is
        // saved as 2.
        QCOMPARE(map.value("MaterialSource").toInt(), 2);
        // Fill values stay texts in C notation, whatever the language shows.
        QCOMPARE(map.value("FillSpace").toString(), QStringLiteral("0.04"));
        QCOMPARE(map.value("FillAngle").toString(), QStringLiteral("45.5"));

        map.insert("Unrelated", 5);
        CuttingSettingsWidget loaded;
        loaded.loadFromVariantMap(map);
        QMap<QString, QString> want;
        const QMap<QString, QString> all = controlState(saved);
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QString &name = it.key();
            // A library entry covers the material target only, so text and edge controls are left
            // out of the comparison.
            if (!name.contains("word") && !name.contains("Edge") && !name.endsWith("_3") && !name.endsWith(".shown")
                && name != "stackedWidget_2")
                want.insert(name, it.value());
        }
        QCOMPARE(firstDifference(want, controlState(loaded)), QString());
        // A save after the load hands out only the sixteen keys.
        QVERIFY(!loaded.saveToVariantMap().contains("Unrelated"));
    }

    void librarySourceById_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: key absent
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("index");
        // Id and index differ, so a load that took one for the other fails: id 7 sits at index 6
        // and id 3 at index 4.
        QTest::newRow("UV1") << QVariant(7) << 7 << 6;
        QTest::newRow("CO2") << QVariant(3) << 3 << 4;
        QTest::newRow("unknown id") << QVariant(6) << 1 << 0;
        QTest::newRow("absent") << QVariant() << 1 << 0;
    }

    void librarySourceById()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, typeId);
        QFETCH(int, index);
        CuttingSettingsWidget w;
        // Index 3 is the expected result of no row, so each row has to move the selection.
        setIndex(w, "comboBox_MaterialSource", 3);
        // The speed keeps the map from being empty in the "absent" row. An empty map is ignored
        // and would leave index 3 selected.
        QVariantMap map{{"Speed", 800.0}};
        if (stored.isValid())
            map.insert("MaterialSource", stored);
        w.loadFromVariantMap(map);
        QCOMPARE(w.getSourceType(0), typeId);
        QCOMPARE(child<QComboBox>(&w, "comboBox_MaterialSource")->currentIndex(), index);
    }

    void emptyLibraryMapChangesNothing()
    {
        CuttingSettingsWidget w;
        editMaterial(w);
        // Rows decided by the text source (CO2: hidden), which a refresh on
        // the material target (MOPA) would show again.
        w.setEditTarget(1);
        setIndex(w, "comboBox_WordSource", 4);
        w.setEditTarget(0);
        QVERIFY(!child<QWidget>(&w, "label_40")->isVisibleTo(&w));
        const QMap<QString, QString> before = controlState(w);
        // An empty map has to leave even the row visibility alone. A refresh would show label_40
        // again, and its ".shown" entry would differ.
        w.loadFromVariantMap({});
        QCOMPARE(firstDifference(before, controlState(w)), QString());
    }

    void layerPassesServeBothModes()
    {
        {
            // The inner scope destroys this object, which writes the file before the editor's own
            // QSettings opens it.
            QSettings file(iniPath("layer.ini"), QSettings::IniFormat);
            file.clear();
            file.setValue("Parameter/Type", 1);
            file.setValue("Parameter/NumberMachining", 3);
            file.setValue("Parameter/FillSpace", 0.04);
            file.setValue("Parameter/SerialNumber", 12);
            file.setValue("Parameter/Color", "#ff102030");
            file.setValue("Parameter/LightDelay", 55);
        }
        CuttingSettingsWidget w;
        QSettings file(iniPath("layer.ini"), QSettings::IniFormat);
        file.beginGroup("Parameter");
        w.loadFromLayerSettings(file);
        // A layer has one pass count for both modes. Loading copies the 3 into both fields; saving
        // writes the field of the current mode, so 5 and 8 below give 8 in fill mode and 5 in line
        // mode.
        QCOMPARE(child<NumberField>(&w, "spinBox_linePassTimes")->value(), 3.0);
        QCOMPARE(child<NumberField>(&w, "spinBox_fillTimes")->value(), 3.0);
        QCOMPARE(child<QStackedWidget>(&w, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(child<NumberField>(&w, "FillSpaceLineEdit")->value(), 0.04);
        QCOMPARE(child<NumberField>(&w, "FillAngleLineEdit")->value(), 0.0);
        // A speed missing from a layer becomes 3600, whereas one missing from a preset becomes 1.
        QCOMPARE(w.getSpeed(0), 3600.0);

        setSpin(w, "spinBox_linePassTimes", 5);
        setSpin(w, "spinBox_fillTimes", 8);
        w.saveToLayerSettings(file);
        QCOMPARE(file.value("NumberMachining").toInt(), 8);
        setIndex(w, "comboBox_type", 0);
        w.saveToLayerSettings(file);
        QCOMPARE(file.value("NumberMachining").toInt(), 5);
        file.endGroup();
        file.sync();

        QSettings reread(iniPath("layer.ini"), QSettings::IniFormat);
        QCOMPARE(reread.value("Parameter/SerialNumber").toInt(), 12);
        QCOMPARE(reread.value("Parameter/Color").toString(), QStringLiteral("#ff102030"));
        QCOMPARE(reread.value("Parameter/LightDelay").toInt(), 55);
        // The last save ran in line mode, so the type went from 1 to 0.
        QCOMPARE(reread.value("Parameter/Type").toInt(), 0);
        QCOMPARE(reread.childGroups(), QStringList{"Parameter"});
        QCOMPARE(reread.allKeys().size(), 18); // 15 of the editor, 3 left alone
    }

    void layerSourceUnknownKeepsSelection_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("typeId");
        QTest::newRow("MOPA") << 2 << 2;
        // An unknown id in a layer keeps the current source, here CO2 with id 3. Presets and
        // library entries select the first entry instead.
        QTest::newRow("unknown") << 9 << 3;
    }

    void layerSourceUnknownKeepsSelection()
    {
        QFETCH(int, stored);
        QFETCH(int, typeId);
        CuttingSettingsWidget w;
        setIndex(w, "comboBox_MaterialSource", 4); // CO2
        QSettings file(iniPath("source.ini"), QSettings::IniFormat);
        file.clear();
        file.setValue("Parameter/Source", stored);
        file.beginGroup("Parameter");
        w.loadFromLayerSettings(file);
        QCOMPARE(w.getSourceType(0), typeId);
        // The rows follow the loaded source at the end of the load.
        QCOMPARE(child<QWidget>(&w, "doubleSpinBox_pulse")->isVisibleTo(&w), typeId == 2);
    }
};

// The class declares Q_OBJECT in a .cpp file, so the moc output has to be included below, after
// the full class definition.
VELTRANE_TEST(TestCuttingSettingsKeySets)
#include "tst_CuttingSettingsKeySets.moc"
