/*
 * Takes the layer folder through one JSON file and back, and hands library parameters to a table
 * row. Some tests call LayerExchange directly and read its Result; others drive MaterialParWidget
 * and read what it asked from Prompt::Answers, which has to exist before the click or call that
 * raises the prompt. init() empties the folder before every test function and data row, so a test
 * writes its starting files first and builds the window after them. Files on disk are compared as
 * well as messages, because a message alone does not show what was written.
 */
#include "CommonPropertyBar/LayerExchange.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include "TestWait.h"

#include "LayerFixture.h"
#include "TestRegistry.h"

using namespace LayerFixture;

// All layer files as one JSON file and back, and the hand-over of a
// material-library entry to the selected layer.
class TestLayerExchange : public QObject
{
    Q_OBJECT
private:
    // Turns each listed file into "key=value" lines, such as "Parameter/SerialNumber=2", stored
    // under its file name. Comparing as text makes a number written by writeKeys() equal to the
    // same value that came back from JSON as a string.
    static QMap<QString, QStringList> folderAsText()
    {
        QMap<QString, QStringList> files;
        for (const QString &name : LayerFiles::listFiles()) {
            QSettings settings(layerPath(name), QSettings::IniFormat);
            QStringList lines;
            for (const QString &k : settings.allKeys())
                lines << k + "=" + settings.value(k).toString();
            files.insert(name, lines);
        }
        return files;
    }
    // Puts text into in.json of the given directory and returns its path. The QFile closes when
    // the function returns, so the bytes are on disk before an import opens the path. A second
    // call with the same directory replaces the first file.
    static QString writeJson(const QTemporaryDir &dir, const QByteArray &text)
    {
        const QString path = dir.filePath("in.json");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }
    // A file that cannot be opened gives an empty array, the same as an empty file, so a caller
    // also has to check that the file is still there.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QTableWidget *table(MaterialParWidget &w) { return w.findChild<QTableWidget *>("tableWidget"); }

private slots:
    // Must run before the first init(): resetFolders() deletes whatever lies under the data root,
    // and without test mode that would be the user's real application data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { resetFolders(); }

    void exportThenImportRestoresEveryKey()
    {
        // Whole number, fraction, bool and string keys are mixed, so the round trip covers the
        // kinds of value a layer file can hold here.
        writeKeys("Steel.ini", {{"SerialNumber", 2}, {"PowerSpeed", 75.5}, {"EnableFill", true}, {"Color", "#ffff0000"}});
        writeKeys("Wood.ini", {{"SerialNumber", 9}, {"PulseWidth", "12.5"}, {"Type", 1}});
        const QMap<QString, QStringList> before = folderAsText();
        QTemporaryDir dir;
        MaterialParWidget window;
        {
            // The replies are used in order: the target path for the file dialog, then Ok for the
            // closing message. The path has no suffix, and the file read below is layers.json.
            Prompt::Answers answers({dir.filePath("layers"), QMessageBox::Ok});
            // In this window the button with the object name ImportLayerParametersBtn starts the
            // export, and ExportLayerParametersBtn further down starts the import. The dialog kind
            // and title checked next confirm the direction.
            window.findChild<QPushButton *>("ImportLayerParametersBtn")->click();
            QCOMPARE(answers.requests().at(0).kind, Prompt::Kind::SaveFile);
            QCOMPARE(answers.requests().at(0).title, QStringLiteral("导出图层配置"));
            // 254 is the 256 table rows less rows 2 and 9, which have files.
            QCOMPARE(answers.requests().at(1).text,
                     QStringLiteral("成功导出 2 个图层配置到：\n") + dir.filePath("layers.json")
                         + QStringLiteral("\n其余 254 个图层没有保存过参数（使用默认参数），未导出。"));
        }
        QFile exported(dir.filePath("layers.json"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(exported.readAll()).object();
        // QJsonObject returns its keys sorted, so the order in which the files were written does
        // not matter.
        QCOMPARE(root.keys(), (QStringList{"Steel.ini", "Wood.ini"}));
        // toString() gives an empty string for a JSON number, so this also proves that the value
        // is stored as a string.
        QCOMPARE(root["Steel.ini"].toObject()["Parameter/PowerSpeed"].toString(), QStringLiteral("75.5"));

        // Change the folder, then bring the exported state back.
        writeKeys("Steel.ini", {{"PowerSpeed", 10}, {"Extra", 1}});
        // The folder now differs in three ways: a changed value, an additional key and a missing
        // file. The import therefore has to overwrite Steel.ini and create Wood.ini.
        QFile::remove(layerPath("Wood.ini"));
        {
            Prompt::Answers answers({dir.filePath("layers.json"), QMessageBox::Ok});
            window.findChild<QPushButton *>("ExportLayerParametersBtn")->click();
            // Two files come in, but Steel.ini alone still exists locally, so one counts as
            // overwritten.
            QCOMPARE(answers.requests().at(1).text,
                     QStringLiteral("成功导入 2 个图层配置，界面已刷新！\n其中覆盖本地同名图层 1 个，"
                                    "旧配置已自动备份到 LayerConfig_Backup_xxx 目录。"));
        }
        // Equality here means that a file is replaced and not merged: a merge would leave the key
        // Extra in Steel.ini.
        QCOMPARE(folderAsText(), before);
        // The serial number is the row index, so Wood with serial 9 is back on row 9 without a new
        // window.
        QCOMPARE(table(window)->item(9, 1)->text(), QStringLiteral("Wood"));
        QCOMPARE(window.currentRow(), 0);
        // The folder as it was before the import sits in its backup.
        QDir root2(dataRoot());
        const QStringList backups = root2.entryList({"LayerConfig_Backup_*"}, QDir::Dirs);
        QCOMPARE(backups.size(), 1);
        QVERIFY(QRegularExpression("^LayerConfig_Backup_\\d{8}_\\d{6}$").match(backups.at(0)).hasMatch());
        // The backup holds 10, the value from just before the import, and not the exported 75.5.
        QSettings kept(root2.filePath(backups.at(0)) + "/Steel.ini", QSettings::IniFormat);
        QCOMPARE(kept.value("Parameter/PowerSpeed").toInt(), 10);
    }

    // The suffix is recognised in either case and is appended, not swapped: "out.JSON" stays as it
    // is, while "out.txt" becomes "out.txt.json".
    void exportTargetGetsTheSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("none") << "out" << "out.json";
        QTest::newRow("lower") << "out.json" << "out.json";
        QTest::newRow("capitals") << "out.JSON" << "out.JSON";
        QTest::newRow("other") << "out.txt" << "out.txt.json";
    }
    void exportTargetGetsTheSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(LayerExchange::withJsonSuffix(chosen), written);
    }

    // With no layer file the export fails before it creates its target, so an empty JSON file is
    // not left behind.
    void exportOfAnEmptyFolderIsRefused()
    {
        QTemporaryDir dir;
        const LayerExchange::Result result = LayerExchange::exportTo(dir.filePath("x.json"));
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("当前没有可导出的图层配置！"));
        QVERIFY(!QFile::exists(dir.filePath("x.json")));
    }

    // The export names what the file will not carry: files without a
    // setting (an import would pass them over) and the table's layers that
    // have no file of their own.
    void exportNamesWhatItLeavesOut()
    {
        writeKeys("Steel.ini", {{"SerialNumber", 2}, {"PowerSpeed", 75}});
        writeKeys("Wood.ini", {{"SerialNumber", 9}});
        // Two files of one row make one layer of the table.
        writeKeys("Wood2.ini", {{"SerialNumber", 9}});
        // Opening for writing and closing again leaves a file of zero bytes, which is listed in
        // the folder but holds no key.
        QFile empty(layerPath("Empty.ini"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QTemporaryDir dir;
        const LayerExchange::Result result = LayerExchange::exportTo(dir.filePath("x.json"));
        QVERIFY(result.ok);
        QCOMPARE(result.leftOut, QStringList{"Empty.ini"});
        // Rows are counted here, not files: three files are exported, but they occupy rows 2 and
        // 9, which leaves 256 - 2 = 254.
        QCOMPARE(result.defaultLayers, 254);
        QCOMPARE(result.message, QStringLiteral("成功导出 3 个图层配置到：\n") + dir.filePath("x.json")
                                     + QStringLiteral("\n其余 254 个图层没有保存过参数（使用默认参数），未导出。"
                                                      "\n以下文件没有可读取的参数，未导出：Empty.ini"));
        QFile exported(dir.filePath("x.json"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(exported.readAll()).object().keys(),
                 (QStringList{"Steel.ini", "Wood.ini", "Wood2.ini"}));

        // Nothing left to carry: refused, and still told why.
        QFile::remove(layerPath("Steel.ini"));
        QFile::remove(layerPath("Wood.ini"));
        QFile::remove(layerPath("Wood2.ini"));
        const LayerExchange::Result none = LayerExchange::exportTo(dir.filePath("y.json"));
        QVERIFY(!none.ok);
        QCOMPARE(none.message, QStringLiteral("当前没有可导出的图层配置！\n以下文件没有可读取的参数，未导出：Empty.ini"));
        // A refusal caused by unreadable files leaves no target either, as in the case of the
        // empty folder.
        QVERIFY(!QFile::exists(dir.filePath("y.json")));
    }

    void importRefusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // The object is cut off in the middle, so parsing fails. The array in the next row parses,
        // but its top level is not an object; both give the same message.
        QTest::newRow("not json") << QByteArray("{\"a.ini\": ") << "导入失败：文件格式错误或已损坏！";
        QTest::newRow("array") << QByteArray("[1, 2]") << "导入失败：文件格式错误或已损坏！";
        QTest::newRow("empty object") << QByteArray("{}") << "导入失败：配置文件为空！";
        // A QJsonObject holds one value per name, so reading this text into one would silently
        // lose one of the two layers. The import has to notice the repetition and refuse the file.
        QTest::newRow("repeated member") << QByteArray(
            R"({"a.ini": {"Parameter/SerialNumber": "1"}, "a.ini": {"Parameter/SerialNumber": "2"}})")
                                         << "导入失败：文件格式错误或已损坏！";
    }
    void importRefusesBadFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        writeKeys("Keep.ini", {{"SerialNumber", 1}});
        QTemporaryDir dir;
        const QString path = writeJson(dir, json);
        const LayerExchange::Result result = LayerExchange::importFrom(path);
        QVERIFY(!result.ok);
        // The reason, then the file (and what the reader found).
        QVERIFY2(result.message.startsWith(message + QLatin1Char('\n') + path), qPrintable(result.message));
        // The existing layer is still the folder's sole file, so a refused import neither adds nor
        // removes one.
        QCOMPARE(LayerFiles::listFiles(), QStringList{"Keep.ini"});
        // A file that cannot be opened has its own message, compared in full because nothing
        // follows the path.
        QCOMPARE(LayerExchange::importFrom(dir.filePath("missing.json")).message,
                 QStringLiteral("导入失败：无法打开文件！\n") + dir.filePath("missing.json"));
    }

    // A member that cannot become a plain layer file of the folder makes the
    // whole file no exchange file: nothing is written, anywhere.
    void importRefusesAFileWithAnUnusableMember_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("parent") << QByteArray(R"("../x.ini": {"Parameter/SerialNumber": "3"})");
        QTest::newRow("absolute") << QByteArray(R"("/abs/x.ini": {"Parameter/SerialNumber": "3"})");
        // The raw string keeps both backslashes and JSON reads them as one, so the member's name
        // is sub\y.ini.
        QTest::newRow("backslash") << QByteArray(R"("sub\\y.ini": {"Parameter/SerialNumber": "3"})");
        QTest::newRow("drive") << QByteArray(R"("C:z.ini": {"Parameter/SerialNumber": "3"})");
        QTest::newRow("not ini") << QByteArray(R"("x.txt": {"Parameter/SerialNumber": "3"})");
        // Nothing stands before the suffix, so the layer would have no name.
        QTest::newRow("no name") << QByteArray(R"(".ini": {"Parameter/SerialNumber": "3"})");
        QTest::newRow("empty") << QByteArray(R"("empty.ini": {})");
        QTest::newRow("scalar") << QByteArray(R"("scalar.ini": 5)");
        QTest::newRow("nested value") << QByteArray(R"("nested.ini": {"Parameter/SerialNumber": {"a": 1}})");
    }
    void importRefusesAFileWithAnUnusableMember()
    {
        QFETCH(QByteArray, member);
        writeKeys("Keep.ini", {{"SerialNumber", 1}});
        const QByteArray before = bytesOf(layerPath("Keep.ini"));
        QTemporaryDir dir;
        // The usable member Good.INI comes first. An import that wrote members while reading them
        // would leave it in the folder before it met the bad one.
        const QByteArray json = R"({"Good.INI": {"Parameter/SerialNumber": "4"}, )" + member + "}";
        const LayerExchange::Result result = LayerExchange::importFrom(writeJson(dir, json));
        QVERIFY(!result.ok);
        QVERIFY2(result.message.endsWith(QStringLiteral("无效，未导入任何图层。")), qPrintable(result.message));
        QCOMPARE(LayerFiles::listFiles(), QStringList{"Keep.ini"});
        // Compared byte for byte, so even a rewrite of Keep.ini with the same values in another
        // form would show.
        QCOMPARE(bytesOf(layerPath("Keep.ini")), before);
        QCOMPARE(filesOutsideLayerFolder(), QStringList());
        // The absolute path lies outside the data root, where filesOutsideLayerFolder() does not
        // look, so it is checked by itself.
        QVERIFY(!QFile::exists("/abs/x.ini"));
    }

    void importWritesEveryMember()
    {
        writeKeys("Keep.ini", {{"SerialNumber", 1}});
        QTemporaryDir dir;
        // The suffix in capitals is accepted and kept, and a JSON number and a bool are taken
        // beside strings.
        const QByteArray json = R"({
            "Good.INI": {"Parameter/SerialNumber": "4", "Parameter/Count": 2, "Parameter/On": true}
        })";
        // A fixed time makes the backup folder's name predictable: 2 January 2026, 03:04:05 gives
        // 20260102_030405.
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const LayerExchange::Result result = LayerExchange::importFrom(writeJson(dir, json), when);
        QVERIFY(result.ok);
        QCOMPARE(result.imported, 1);
        QCOMPARE(result.overwritten, 0);
        QCOMPARE(result.message, QStringLiteral("成功导入 1 个图层配置，界面已刷新！"));
        QCOMPARE(LayerFiles::listFiles(), (QStringList{"Good.INI", "Keep.ini"}));
        QCOMPARE(filesOutsideLayerFolder(), QStringList());
        QSettings good(layerPath("Good.INI"), QSettings::IniFormat);
        QCOMPARE(good.value("Parameter/Count").toInt(), 2);
        QCOMPARE(good.value("Parameter/On").toBool(), true);
        // The backup is made even though nothing was overwritten; it copies the folder's existing
        // layers, not just those being replaced.
        QVERIFY(QFile::exists(LayerExchange::backupFolder(when) + "/Keep.ini"));
        QCOMPARE(LayerExchange::backupFolder(when).section('/', -1), QStringLiteral("LayerConfig_Backup_20260102_030405"));
    }

    void importThatCannotWriteOneFileWritesNone()
    {
        // A folder standing where the layer file should go cannot be replaced.
        QDir().mkpath(layerPath("Busy.ini"));
        QTemporaryDir dir;
        const LayerExchange::Result result = LayerExchange::importFrom(
            writeJson(dir, R"({"Busy.ini": {"Parameter/SerialNumber": "1"}, "Ok.ini": {"Parameter/SerialNumber": "2"}})"));
        QVERIFY(!result.ok);
        QCOMPARE(result.imported, 0);
        QVERIFY2(result.message.contains(QDir::toNativeSeparators(layerPath("Busy.ini"))), qPrintable(result.message));
        QVERIFY(QFileInfo(layerPath("Busy.ini")).isDir());
        // Ok.ini could have been written by itself. Its absence shows that one failing target
        // holds back the whole import.
        QVERIFY(!QFile::exists(layerPath("Ok.ini")));
        // Files ending in .importing must not stay in the folder after a failure.
        QCOMPARE(QDir(LayerFiles::folder()).entryList({"*.importing"}, QDir::Files), QStringList());
    }

    // Each row gives the table row, the library entry's title and parameters, and the layer name
    // and keys expected from them. The name is the part after the last " - ", so "A - B - Name"
    // gives "Name".
    void handOver_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("existing"); // files of other layers
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("expected"); // keys of the written file; invalid = absent
        // QSettings::value() returns an invalid QVariant for a missing key, so comparing with this
        // one checks that the key was not written.
        const QVariant absent;
        QTest::newRow("new layer") << 3 << "A - B - Name" << QVariantMap{{"Power", 55}} << QStringList{} << "Name"
                                   << QVariantMap{{"SerialNumber", "3"}, {"Color", "#ff00ff00"}, {"PowerSpeed", "55"},
                                                  {"NumberMachining", "1"}, {"Type", absent}, {"Source", absent}};
        // A title of blanks gives no name, so the layer is called after its row: Layer_12.
        QTest::newRow("blank name") << 12 << "   " << QVariantMap{} << QStringList{} << "Layer_12"
                                    << QVariantMap{{"SerialNumber", "12"}, {"Color", "#ffff007d"}};
        // Cu.ini and Cu_1.ini are taken by other layers, so the counter goes on to Cu_2.
        QTest::newRow("taken twice") << 4 << "Cu" << QVariantMap{} << QStringList{"Cu.ini", "Cu_1.ini"} << "Cu_2"
                                     << QVariantMap{{"SerialNumber", "4"}};
        // Mode decides which pass count becomes NumberMachining: with Mode 1 it is FillPassTimes,
        // 3, and with Mode 0 in the next row it is LinePassTimes, 5.
        QTest::newRow("fill passes") << 5 << "Fill"
                                     << QVariantMap{{"Mode", 1}, {"FillPassTimes", 3}, {"LinePassTimes", 5}}
                                     << QStringList{} << "Fill" << QVariantMap{{"NumberMachining", "3"}, {"Type", "1"}};
        QTest::newRow("line passes") << 5 << "Line" << QVariantMap{{"Mode", 0}, {"LinePassTimes", 5}} << QStringList{}
                                     << "Line" << QVariantMap{{"NumberMachining", "5"}, {"Type", "0"}};
        QTest::newRow("source kept") << 6 << "Glass" << QVariantMap{{"MaterialSource", 3}} << QStringList{} << "Glass"
                                     << QVariantMap{{"Source", "3"}};
        // The last part is "../../evil". Its slashes become underscores, which turns it into a
        // plain file name inside the folder.
        QTest::newRow("unsafe name") << 7 << "x - ../../evil" << QVariantMap{} << QStringList{} << ".._.._evil"
                                     << QVariantMap{{"SerialNumber", "7"}};
        // Two dots name a folder and cannot be a layer name, so the row's own name is used, as for
        // a blank title.
        QTest::newRow("dots only") << 8 << "x - .." << QVariantMap{} << QStringList{} << "Layer_8"
                                   << QVariantMap{{"SerialNumber", "8"}};
    }
    void handOver()
    {
        QFETCH(int, row);
        QFETCH(QString, material);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QVariantMap, expected);
        // Serial numbers from 100 up keep these files off the row under test, so they take just
        // the name and not the layer.
        for (int i = 0; i < existing.size(); ++i)
            writeKeys(existing.at(i), {{"SerialNumber", 100 + i}});
        MaterialParWidget window;
        window.show();
        // The parameters go to the selected row, so the selection has to come before
        // onAllocateParams().
        table(window)->setCurrentCell(row, 0);
        QSignalSpy refresh(&window, &MaterialParWidget::needRefreshLayerList);
        Prompt::Answers answers({QMessageBox::Ok});
        window.onAllocateParams(params, material);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, QStringLiteral("已创建新图层 \"%1\" 并分配参数！").arg(name));
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(table(window)->item(row, 1)->text(), name);
        QCOMPARE(window.findChild<QLineEdit *>("MaterialNameLineEdit")->text(), name);
        QCOMPARE(window.currentFileName(), name);
        QCOMPARE(filesOutsideLayerFolder(), QStringList());
        // An INI file gives its values back as strings, which is why the expected numbers are
        // written as strings.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(key(name + ".ini", it.key()), it.value());
    }

    void handOverToASavedLayerRenamesItsFile()
    {
        // The colour is not part of the library entry and must survive the rename; the speed is,
        // and must change from 700 to 900.
        writeKeys("Old.ini", {{"SerialNumber", 3}, {"Color", "#ff123456"}, {"CodingSpeed", 700}});
        MaterialParWidget window;
        window.show();
        table(window)->setCurrentCell(3, 0);
        Prompt::Answers answers({QMessageBox::Ok, QMessageBox::Ok});
        window.onAllocateParams({{"Speed", 900}}, "Lib - Alu");
        QCOMPARE(answers.requests().at(0).text, QStringLiteral("图层 \"Old\" 已重命名为 \"Alu\" 并更新参数！"));
        QCOMPARE(LayerFiles::listFiles(), QStringList{"Alu.ini"});
        QCOMPARE(key("Alu.ini", "Color").toString(), QStringLiteral("#ff123456"));
        QCOMPARE(key("Alu.ini", "CodingSpeed").toInt(), 900);
        // The same material again updates the layer's own file in place.
        window.onAllocateParams({{"Speed", 950}}, "Lib - Alu");
        // The message is the same when old and new name are equal. The layer must not be treated
        // as a clash with itself, which would give Alu_1.
        QCOMPARE(answers.requests().at(1).text, QStringLiteral("图层 \"Alu\" 已重命名为 \"Alu\" 并更新参数！"));
        QCOMPARE(LayerFiles::listFiles(), QStringList{"Alu.ini"});
        QCOMPARE(key("Alu.ini", "CodingSpeed").toInt(), 950);
    }
};

// The class declares Q_OBJECT in a .cpp file, so its .moc is included after it; without that the
// slots would have no meta-object code.
VELTRANE_TEST(TestLayerExchange)
#include "tst_LayerExchange.moc"
