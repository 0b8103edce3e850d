/*
 * Tests the exchange functions without the dialogs: exporting preset ini files to one pelk file,
 * reading such a file, and importing its JSON objects as ini files. Most tests work in a
 * PresetFolder of their own, so they share no files and can run in any order. The round trip joins
 * the three steps and compares the ini files key by key, while data tables cover file names,
 * refused files and values of the wrong type. Imports get a fixed time, because a clashing name is
 * extended with it.
 */
#include "PresetFolder.h"

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

// Lets ReadStatus be used as a column type in readFile_data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(MaterialPresetExchange::ReadStatus)

namespace {

// The two keys that the editor saves but an export leaves out; the round trip expects them to be
// absent afterwards.
const QStringList kOutlineKeys = {"CuttingSettings/OutLine", "CuttingSettings/OutLine_word"};

// Every key the editor writes, each with its own value: numbers count up,
// switches are the opposite of what a missing key reads as.
QVariantMap distinctCuttingValues()
{
    // The directory is declared before the settings, so the settings are destroyed first and can
    // still write their file. Taking the keys from the editor itself means that a key added there
    // turns up in these tests.
    QTemporaryDir scratch;
    QSettings keys(scratch.filePath("keys.ini"), QSettings::IniFormat);
    CuttingSettingsWidget editor;
    editor.saveToSettings(keys);
    QVariantMap values;
    // Numbers start at 2, so none equals the 0 that a missing key gives, and since they differ,
    // two swapped keys would be noticed.
    int next = 2;
    for (const QString &key : keys.allKeys()) {
        const QVariant written = keys.value(key);
        // This object still holds the values as the editor set them, so a switch keeps its Bool
        // type. Read back from an ini file it would be text.
        if (written.typeId() == QMetaType::Bool)
            values.insert(key, key.contains("EnableFill") ? false : true);
        else
            values.insert(key, next++);
    }
    return values;
}

QJsonArray parseArray(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// The time added to a clashing name: it appears as " (Mar 5, 09:07:31)" in the display name and
// with hyphens for the colons in the file name.
QDateTime clashClock()
{
    return QDateTime(QDate(2026, 3, 5), QTime(9, 7, 31));
}

} // namespace

// Checks what the exchange writes, what it accepts and what it puts in the preset folder,
// including the cases where a file cannot be read or written.
class TestMaterialPresetExchange : public QObject
{
    Q_OBJECT

private slots:
    void exportShape()
    {
        PresetFolder folder;
        const QVariantMap cutting = distinctCuttingValues();
        // The editor writes 38 keys and the export carries 36 of them, all but the two outline
        // switches. A key added to the editor changes both counts and the total in
        // importValueRules.
        QCOMPARE(cutting.size(), 38);
        QVERIFY(MaterialPresetFile::write(folder.filePath("steel 1.5mm.ini"), [&](QSettings &s) {
            MaterialPresetFile::writeDisplayName(s, "steel: thin");
            for (auto it = cutting.cbegin(); it != cutting.cend(); ++it)
                s.setValue(it.key(), it.value());
            s.setValue("Vertical/Num", 12);
            s.setValue("Horizontal/Width", 2.5);
        }));
        // JSON has no value for "nan", so this number must come out as 0, like the keys that are
        // missing from the file.
        folder.writeText("bare.ini", "[Vertical]\nMinValue=nan\n");
        const QString target = folder.filePath("out.pelk");
        QVERIFY(MaterialPresetExchange::writeFile(target, {folder.filePath("steel 1.5mm.ini"), folder.filePath("bare.ini")}));

        const QJsonArray presets = parseArray(target);
        QCOMPARE(presets.size(), 2);
        // QJsonObject returns its keys sorted, so the expected members are listed alphabetically.
        const QStringList members = {"cutting", "enableEdge", "enableText", "horizontal", "name", "vertical"};
        for (const QJsonValue &preset : presets) {
            QCOMPARE(preset.toObject().keys(), members);
            const QJsonObject c = preset["cutting"].toObject();
            QCOMPARE(c.size(), 36);
            QVERIFY(!c.contains("OutLine") && !c.contains("OutLine_word"));
        }
        QCOMPARE(presets[0]["name"].toString(), QStringLiteral("steel: thin"));
        QCOMPARE(presets[0]["vertical"]["Num"].toInteger(), 12);
        QCOMPARE(presets[0]["horizontal"]["Width"].toDouble(), 2.5);
        // Members of "cutting" drop the group prefix and the slash: CuttingSettings/Line/PassTimes
        // travels as LinePassTimes.
        QCOMPARE(presets[0]["cutting"]["LinePassTimes"].toInteger(),
                 cutting.value("CuttingSettings/Line/PassTimes").toInt());
        // Missing keys: base name, zeros, and the fill switches on.
        const QJsonValue bare = presets[1];
        QCOMPARE(bare["name"].toString(), QStringLiteral("bare"));
        QCOMPARE(bare["vertical"]["MinValue"].toDouble(), 0.0);
        QCOMPARE(bare["cutting"]["Speed"].toDouble(), 0.0);
        QCOMPARE(bare["cutting"]["EnableFill"].toBool(), true);
        QCOMPARE(bare["cutting"]["WordEnableFill"].toBool(), true);
        QCOMPARE(bare["enableText"].toBool(), false);
    }

    // Every key survives export and import, but for the outline switches,
    // which read back as off.
    void roundTripLosesOnlyOutline()
    {
        PresetFolder source;
        const QVariantMap cutting = distinctCuttingValues();
        MaterialPresetPage page;
        // The twelve axis numbers all differ, so a value that lands in the wrong field or on the
        // wrong axis shows up in the comparison.
        page.vertical = {4, 3, 1.5, 9.25, 6, -2};
        page.horizontal = {8, 1, 10, 90, 3.5, 7};
        page.enableEdge = true;
        QVERIFY(MaterialPresetFile::write(source.filePath("p.ini"), [&](QSettings &s) {
            MaterialPresetFile::writeDisplayName(s, "p");
            MaterialPresetFile::writePage(s, page);
            for (auto it = cutting.cbegin(); it != cutting.cend(); ++it)
                s.setValue(it.key(), it.value());
        }));
        const QString target = source.filePath("x.pelk");
        QVERIFY(MaterialPresetExchange::writeFile(target, {source.filePath("p.ini")}));
        const auto read = MaterialPresetExchange::readFile(target);
        QCOMPARE(read.status, MaterialPresetExchange::ReadStatus::Ok);

        // The import goes to a second, empty folder, where "p" meets no file of that name and so
        // keeps its name without a time.
        PresetFolder destination;
        QCOMPARE(MaterialPresetExchange::importPresets(destination.path(), {read.presets[0].toObject()}, clashClock()),
                 QStringList{"p"});
        QSettings before(source.filePath("p.ini"), QSettings::IniFormat);
        QSettings after(destination.filePath("p.ini"), QSettings::IniFormat);
        for (const QString &key : before.allKeys()) {
            if (kOutlineKeys.contains(key)) {
                QVERIFY2(!after.contains(key), qPrintable(key));
                continue;
            }
            QVERIFY2(after.contains(key), qPrintable(key));
            // Values are compared as text, because that is what an ini file gives back whatever
            // type was stored.
            QCOMPARE(after.value(key).toString(), before.value(key).toString());
        }
        // The loop finds keys that were lost or changed; this count also rules out keys that the
        // import added.
        QCOMPARE(after.allKeys().size(), before.allKeys().size() - 2);

        // The editor reads what the import wrote.
        CuttingSettingsWidget editor;
        editor.loadFromSettings(after);
        // EdgePassTimes is stored under the Line group, so this also checks that the editor looks
        // for it where the import put it.
        QCOMPARE(editor.getPassTimes(CuttingSettingsWidget::EdgeTarget),
                 cutting.value("CuttingSettings/Line/EdgePassTimes").toInt());
    }

    // Only the end of the name counts, in either case: "/d/x.pelk.bak" does not end in the suffix
    // and becomes "/d/x.pelk.bak.pelk". Another extension is kept and not replaced.
    void pelkSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        QTest::newRow("none") << "/d/x" << "/d/x.pelk";
        QTest::newRow("capitals kept") << "/d/x.PELK" << "/d/x.PELK";
        QTest::newRow("other extension") << "/d/x.json" << "/d/x.json.pelk";
        QTest::newRow("inner pelk") << "/d/x.pelk.bak" << "/d/x.pelk.bak.pelk";
    }
    void pelkSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QCOMPARE(MaterialPresetExchange::withPelkSuffix(chosen), target);
    }

    // Two ways to fail: a target below a plain file, and a target whose name is already taken by a
    // folder. Both must return false.
    void unwritableTargetIsReported()
    {
        PresetFolder folder;
        folder.writeText("p.ini", "[%General]\nDisplayName=p\n");
        QVERIFY(!MaterialPresetExchange::writeFile(folder.unwritableFolder() + "/x.pelk", {folder.filePath("p.ini")}));
        QDir(folder.path()).mkdir("dir.pelk");
        QVERIFY(!MaterialPresetExchange::writeFile(folder.filePath("dir.pelk"), {folder.filePath("p.ini")}));
    }

    void readFile_data()
    {
        using Status = MaterialPresetExchange::ReadStatus;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<MaterialPresetExchange::ReadStatus>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("empty array") << QByteArray("[]") << Status::Ok << 0;
        // Elements that are not objects do not spoil the file. They are kept and counted, which
        // gives 3 here, and nameOf later gives them an empty name.
        QTest::newRow("mixed elements") << QByteArray("[{\"name\":\"a\"}, 3, null]") << Status::Ok << 3;
        QTest::newRow("object") << QByteArray("{\"name\":\"a\"}") << Status::BadFormat << 0;
        QTest::newRow("empty file") << QByteArray() << Status::BadFormat << 0;
        QTest::newRow("cut short") << QByteArray("[{\"name\":") << Status::BadFormat << 0;
        // Repeating "{}," MaxPresets times and adding one more "{}" makes MaxPresets + 1 elements,
        // the smallest number that is refused.
        QTest::newRow("too many presets")
            << "[" + QByteArray("{},").repeated(MaterialPresetExchange::MaxPresets) + "{}]" << Status::BadFormat << 0;
        // Spaces between the brackets are valid JSON, so only the size can cause the refusal: the
        // text is MaxFileBytes + 2 bytes long.
        QTest::newRow("too large") << "[" + QByteArray(MaterialPresetExchange::MaxFileBytes, ' ') + "]"
                                   << Status::BadFormat << 0;
    }
    void readFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(MaterialPresetExchange::ReadStatus, status);
        QFETCH(int, count);
        PresetFolder folder;
        folder.writeText("in.pelk", text);
        const auto result = MaterialPresetExchange::readFile(folder.filePath("in.pelk"));
        QCOMPARE(result.status, status);
        // The rows with BadFormat expect 0, so a refused file must not hand over any of its
        // elements.
        QCOMPARE(result.presets.size(), count);
    }

    // A file that cannot be opened has its own status, apart from BadFormat; the import page shows
    // a different message for it.
    void unreadableFile()
    {
        PresetFolder folder;
        QCOMPARE(MaterialPresetExchange::readFile(folder.filePath("missing.pelk")).status,
                 MaterialPresetExchange::ReadStatus::CannotOpen);
    }

    // Only an object whose "name" is text has a name. A numeric name, a missing one and elements
    // that are not objects give an empty string and no error.
    void elementNames()
    {
        const QJsonArray elements = QJsonDocument::fromJson(R"([{"name":"a"}, {"name": 5}, {}, "b", 7])").array();
        QStringList names;
        for (const QJsonValue &element : elements)
            names << MaterialPresetExchange::nameOf(element);
        QCOMPARE(names, (QStringList{"a", "", "", "", ""}));
    }

    // Where each imported name is written, with steel.ini already there.
    void importTargets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("clash") << "steel" << "steel (Mar 5, 09:07:31)" << "steel (Mar 5, 09-07-31).ini";
        QTest::newRow("new") << "brass" << "brass" << "brass.ini";
        QTest::newRow("colon") << "a:b" << "a:b" << "a-b.ini";
        QTest::newRow("parent climb") << "../../x" << "../../x" << ".._.._x.ini";
        QTest::newRow("slash") << "a/b" << "a/b" << "a_b.ini";
        QTest::newRow("backslash") << "..\\y" << "..\\y" << ".._y.ini";
        // An empty or blank name becomes "_" in both places, so the preset still gets a file name
        // and a text to show.
        QTest::newRow("empty") << "" << "_" << "_.ini";
        QTest::newRow("blank") << "  " << "_" << "_.ini";
    }
    void importTargets()
    {
        QFETCH(QString, name);
        QFETCH(QString, displayName);
        QFETCH(QString, fileName);
        PresetFolder folder;
        folder.writeText("steel.ini", "[%General]\nDisplayName=steel\n");
        const QJsonObject preset{{"name", name}, {"vertical", QJsonObject{{"Num", 3}}}};
        QCOMPARE(MaterialPresetExchange::importPresets(folder.path(), {preset}, clashClock()), QStringList{displayName});
        // The listing covers the temporary parent, so a name such as "../../x" that left the
        // folder by one level would appear here. The list is sorted and the new file is expected
        // before steel.ini, so a new row needs a file name that sorts before it.
        QCOMPARE(folder.treeBelowParent(),
                 (QStringList{"MaterialPreset", "MaterialPreset/" + fileName, "MaterialPreset/steel.ini"}));
        QCOMPARE(MaterialPresetFile::displayName(folder.filePath(fileName)), displayName);
        QSettings settings(folder.filePath(fileName), QSettings::IniFormat);
        QCOMPARE(settings.value("Vertical/Num").toInt(), 3);
    }

    // Members of the wrong type or with a fraction where a whole number
    // belongs read as what a missing member gives.
    void importValueRules_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("integer") << QByteArray(R"({"vertical":{"Num":7}})") << "Vertical/Num" << "7";
        QTest::newRow("fraction in integer") << QByteArray(R"({"vertical":{"Num":2.5}})") << "Vertical/Num" << "0";
        // 1e12 is a whole number but does not fit an int, so it reads as 0 and is not cut down to
        // some other value.
        QTest::newRow("integer beyond int") << QByteArray(R"({"horizontal":{"ParameterIndex":1e12}})")
                                            << "Horizontal/ParameterIndex" << "0";
        // Text is not converted, even when it looks like a number: "12" gives 0.
        QTest::newRow("text for number") << QByteArray(R"({"vertical":{"MinValue":"12"}})") << "Vertical/MinValue"
                                         << "0";
        QTest::newRow("number") << QByteArray(R"({"horizontal":{"XCenter":-3.25}})") << "Horizontal/XCenter"
                                << "-3.25";
        QTest::newRow("axis not an object") << QByteArray(R"({"vertical":[1,2]})") << "Vertical/Height" << "0";
        QTest::newRow("missing switch") << QByteArray("{}") << "EnableText" << "false";
        QTest::newRow("number for switch") << QByteArray(R"({"enableEdge":1})") << "EnableEdge" << "false";
        // A missing fill switch is stored as on, unlike the other switches, which are stored as
        // off.
        QTest::newRow("missing fill switch") << QByteArray("{}") << "CuttingSettings/EnableFill" << "true";
        QTest::newRow("fill switch off") << QByteArray(R"({"cutting":{"WordEnableFill":false}})")
                                         << "CuttingSettings/EnableFill_word" << "false";
        QTest::newRow("cutting integer") << QByteArray(R"({"cutting":{"EdgeLinePassTimes":3}})")
                                         << "CuttingSettings/Line/EdgePassTimes" << "3";
        QTest::newRow("cutting fraction") << QByteArray(R"({"cutting":{"FillType":1.5}})")
                                          << "CuttingSettings/Fill/Type" << "0";
        QTest::newRow("cutting missing") << QByteArray(R"({"cutting":{}})") << "CuttingSettings/wordSpeed" << "0";
    }
    void importValueRules()
    {
        QFETCH(QByteArray, preset);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        PresetFolder folder;
        QJsonObject object = QJsonDocument::fromJson(preset).object();
        // The same name is set for each row, so the result is in p.ini whatever the row's JSON
        // holds.
        object.insert("name", "p");
        QCOMPARE(MaterialPresetExchange::importPresets(folder.path(), {object}, clashClock()), QStringList{"p"});
        QSettings settings(folder.filePath("p.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value(key).toString(), stored);
        // The import writes every key even when the JSON lacks it: one display name, six numbers
        // for each of the two axes, two switches and 36 cutting values, 51 in all.
        QCOMPARE(settings.allKeys().size(), 1 + 12 + 2 + 36);
    }

    // A folder that cannot take files reports no name written.
    void unwritableFolderImportsNothing()
    {
        PresetFolder folder;
        // The path runs through a plain file, so the folder can neither be found nor created, and
        // the import returns an empty list.
        const QString blocked = folder.unwritableFolder();
        QCOMPARE(MaterialPresetExchange::importPresets(blocked, {QJsonObject{{"name", "a"}}}, clashClock()),
                 QStringList());

        // Folders stand in the way of both names "b" could take: the one
        // preset that cannot be written is left out, the others land.
        QDir(folder.path()).mkdir("b.ini");
        QDir(folder.path()).mkdir("b (Mar 5, 09-07-31).ini");
        const QList<QJsonObject> presets = {QJsonObject{{"name", "a"}}, QJsonObject{{"name", "b"}},
                                            QJsonObject{{"name", "c"}}};
        // The returned names are those actually written, in the order given, so a caller can list
        // them without checking the files.
        QCOMPARE(MaterialPresetExchange::importPresets(folder.path(), presets, clashClock()), (QStringList{"a", "c"}));
    }
};

VELTRANE_TEST(TestMaterialPresetExchange)
#include "tst_MaterialPresetExchange.moc"
