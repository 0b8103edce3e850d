/*
 * Checks the rules behind the correction page by calling them directly, without building a page or
 * opening a link. The camera-parameter tests go from files to pairs of code and value, and from a
 * parameter map to files and back; the file-format tests feed text in and compare the records or
 * settings that come out, including what is dropped. The remaining tests cover the limits, scale
 * texts and titles of the test marks. Most are tables in which a row states an input and the exact
 * result. The mapping tests use the shared camera and vision files, which is why each row starts
 * from a reset.
 */
#include "FieldLensFixture.h"

#include "Device/DeviceState.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "DeviceInfo/ControlStateFile.h"
#include "DeviceInfo/DeviceParamFile.h"
#include "DeviceInfo/FieldLensMarks.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

namespace {

// Keeps the order of the pairs, so comparing the result also checks the order in which values
// would be sent.
QList<double> valuesOf(const QList<CameraParamMapping::Pair> &pairs)
{
    QList<double> values;
    for (const auto &pair : pairs)
        values << pair.second;
    return values;
}

QStringList codesOf(const QList<CameraParamMapping::Pair> &pairs)
{
    QStringList codes;
    for (const auto &pair : pairs)
        codes << pair.first;
    return codes;
}

// A ".cfg" object of n text members "$P000".."$P<n-1>".
QJsonObject parameterObject(int n)
{
    QJsonObject object;
    for (int i = 0; i < n; ++i)
        object.insert(QStringLiteral("$P%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i));
    return object;
}

} // namespace

// The widget-free rules of the correction page: the camera-parameter
// mapping, the two file formats and the test-mark fields.
class TestFieldLensRules : public QObject
{
    Q_OBJECT
private slots:
    void init() { lens().reset(); }

    void commandsCarrySeventeenDecimals()
    {
        // Codes are kept without the "$"; command() adds it, together with the newline that ends
        // the line.
        QCOMPARE(CameraParamMapping::command({QStringLiteral("VC002"), 0.5}),
                 QStringLiteral("$VC002=0.50000000000000000\n"));
        // The lens index goes into the hundreds of the code: the flag is VC001 for lens 0 and
        // VC101 for lens 1, and the other codes shift in the same way.
        QCOMPARE(CameraParamMapping::command({CameraParamMapping::flagCode(1), 1.0}),
                 QStringLiteral("$VC101=1.00000000000000000\n"));
        QCOMPARE(CameraParamMapping::visionCodes(1).first(), QStringLiteral("VC102"));
        QCOMPARE(CameraParamMapping::visionCodes(0).last(), QStringLiteral("VC032"));
        // Fourteen are the nine elements of the 3x3 matrix and the five distortion coefficients
        // that the camera file has to hold.
        QCOMPARE(CameraParamMapping::cameraCodes(0).size(), 14);
        // "fm" missing counts as the first lens.
        QCOMPARE(CameraParamMapping::activeLens(), 0);
    }

    void visionFileToValues_data()
    {
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QList<double>>("values"); // matrix nine, then region four
        const QList<double> identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
        const QList<double> zeros9(9, 0.0);
        // Rows are parted by ";" and elements by ",", but nine elements in a single row give the
        // same matrix.
        QTest::newRow("rows") << true << "1,0,0;0,1,0;0,0,1" << "120,80,640,480" << identity + QList<double>{120, 80, 640, 480};
        QTest::newRow("nine without rows") << true << "1,0,0,0,1,0,0,0,1" << "1,2,3,4" << identity + QList<double>{1, 2, 3, 4};
        // A matrix of the wrong size becomes nine zeros, while the region next to it is still
        // read.
        QTest::newRow("two by two") << true << "1,0;0,1" << "1,2,3,4" << zeros9 + QList<double>{1, 2, 3, 4};
        // One unreadable piece becomes 0 and its neighbours stay: 10, 20, 0, 40. In the next row a
        // piece is missing, and then all four are 0.
        QTest::newRow("region piece not a number") << true << "1,0,0;0,1,0;0,0,1" << "10,20,abc,40"
                                                   << identity + QList<double>{10, 20, 0, 40};
        QTest::newRow("region of three") << true << "1,0,0;0,1,0;0,0,1" << "10,20,30" << identity + QList<double>(4, 0.0);
        QTest::newRow("infinite element") << true << "1,0,0;0,inf,0;0,0,1" << "1,2,3,4"
                                          << QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4};
        QTest::newRow("no file") << false << "" << "" << zeros9 + QList<double>(4, 0.0);
    }
    void visionFileToValues()
    {
        QFETCH(bool, file);
        QFETCH(QString, matrix);
        QFETCH(QString, region);
        QFETCH(QList<double>, values);
        // The three numbers differ from each other, so two of them swapped in the mapping would
        // show.
        if (file)
            FieldLens::writeVisionFile(matrix, region, 2.5, 1.25, 0.75);
        const auto pairs = CameraParamMapping::loadAndMapCorrectParameters(CameraParamMapping::visionFilePath(), 0);
        QCOMPARE(pairs.size(), 17);
        QCOMPARE(codesOf(pairs), CameraParamMapping::visionCodes(0) + QStringList{QStringLiteral("VC001")});
        // The order is one number, nine of the matrix, four of the region, two more numbers and
        // the flag: 1 + 9 + 4 + 2 + 1 = 17. Without a file the first sixteen are 0, yet the flag
        // is still 1.
        const QList<double> expected = file ? QList<double>{2.5} + values + QList<double>{1.25, 0.75, 1}
                                            : QList<double>(16, 0.0) + QList<double>{1};
        QCOMPARE(valuesOf(pairs), expected);
    }

    void cameraFileToValues_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<int>("count");
        // A valid 3x3 matrix shared by most rows, so that in those rows the coefficients alone
        // decide the outcome.
        const QByteArray header = "%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 3\n   cols: 3\n   dt: d\n"
                                  "   data: [ 1., 0., 2., 0., 3., 4., 0., 0., 1. ]\n";
        // Five coefficients may stand in a column or a row, as doubles or floats. The result is
        // all 14 values or none; a file is never mapped in part.
        QTest::newRow("one column of five") << FieldLens::validCameraYaml() << 14;
        QTest::newRow("one row of five") << header + "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: 5\n   dt: d\n"
                                                     "   data: [ 1., 2., 3., 4., 5. ]\n"
                                         << 14;
        QTest::newRow("floats") << header + "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: 5\n   dt: f\n"
                                            "   data: [ 1., 2., 3., 4., 5. ]\n"
                                << 14;
        QTest::newRow("four coefficients") << header + "dist_coeffs: !!opencv-matrix\n   rows: 4\n   cols: 1\n   dt: d\n"
                                                       "   data: [ 1., 2., 3., 4. ]\n"
                                           << 0;
        QTest::newRow("eight coefficients") << header + "dist_coeffs: !!opencv-matrix\n   rows: 8\n   cols: 1\n   dt: d\n"
                                                        "   data: [ 1., 2., 3., 4., 5., 6., 7., 8. ]\n"
                                            << 0;
        QTest::newRow("no coefficients") << header << 0;
        QTest::newRow("matrix 2x3") << QByteArray("%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 2\n   cols: 3\n"
                                                  "   dt: d\n   data: [ 1., 0., 2., 0., 3., 4. ]\n"
                                                  "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: 5\n   dt: d\n"
                                                  "   data: [ 1., 2., 3., 4., 5. ]\n")
                                    << 0;
        // One value that is not a number empties the whole result, unlike in the vision file,
        // where an infinite element merely becomes 0.
        QTest::newRow("not a number") << header + "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: 5\n   dt: d\n"
                                                  "   data: [ 1., .nan, 3., 4., 5. ]\n"
                                      << 0;
        // A parse error has to end in an empty list; an exception leaving the loader would stop
        // the test.
        QTest::newRow("malformed") << QByteArray("%YAML:1.0\n---\ncamera_matrix: [ 1, {") << 0;
        QTest::newRow("empty file") << QByteArray() << 0;
    }
    void cameraFileToValues()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(int, count);
        FieldLens::writeCameraFile(yaml);
        const auto pairs = CameraParamMapping::loadAndMapCameraParameters(CameraParamMapping::cameraFilePath(), 1);
        QCOMPARE(pairs.size(), count);
        if (count)
            QCOMPARE(codesOf(pairs), CameraParamMapping::cameraCodes(1));
    }

    void boardToFilesAndBack()
    {
        // Odd values: the text forms keep six significant digits, the
        // numbers and the camera file all of them.
        QVariantMap params{{"$VC101", "1"}};
        const QStringList vision = CameraParamMapping::visionCodes(1);
        const QStringList camera = CameraParamMapping::cameraCodes(1);
        QList<double> sent;
        for (int i = 0; i < vision.size(); ++i) {
            // Gives values on both sides of zero with more digits than the text form keeps:
            // -1.76543211, -0.53086422, 0.70370367 and so on.
            const double value = (i + 1) * 1.23456789 - 3;
            sent << value;
            params.insert(QLatin1Char('$') + vision.at(i), QString::number(value, 'f', 17));
        }
        for (int i = 0; i < camera.size(); ++i)
            params.insert(QLatin1Char('$') + camera.at(i), QString::number(i * 0.987654321, 'f', 17));

        QVERIFY(CameraParamMapping::readCorrectParams(params, 1, CameraParamMapping::visionFilePath()));
        QVERIFY(CameraParamMapping::readCameraParams(params, 1, CameraParamMapping::cameraFilePath()));
        const auto back = CameraParamMapping::loadAndMapCorrectParameters(CameraParamMapping::visionFilePath(), 1);
        for (int i = 0; i < vision.size(); ++i) {
            // Six significant digits are off by at most 5e-6 of the value: -1.76543211 comes back
            // as -1.76543, about 1.2e-6 away in relative terms. The floor of 1.0 makes values
            // below 1 compare by absolute difference, so those near zero cause no false failure.
            const double relative = std::abs(back.at(i).second - sent.at(i)) / std::max(1.0, std::abs(sent.at(i)));
            QVERIFY2(relative < 5e-6, qPrintable(vision.at(i)));
        }
        QCOMPARE(back.first().second, sent.first()); // a number kept whole
        const auto cameraBack = CameraParamMapping::loadAndMapCameraParameters(CameraParamMapping::cameraFilePath(), 1);
        QCOMPARE(cameraBack.size(), 14);
        // QCOMPARE allows doubles a relative difference of about 1e-12, far tighter than the limit
        // for the vision texts, so a camera value cut to six digits would fail here.
        for (int i = 0; i < camera.size(); ++i)
            QCOMPARE(cameraBack.at(i).second, i * 0.987654321);
    }

    void uncorrectedLensLeavesFiles()
    {
        FieldLens::writeVisionFile(QStringLiteral("1,0,0;0,1,0;0,0,1"), QStringLiteral("1,2,3,4"));
        FieldLens::writeCameraFile(FieldLens::validCameraYaml());
        const QByteArray vision = FieldLens::fileContent(CameraParamMapping::visionFilePath());
        // Lens 0 is off and lens 1 is on, so a function that looked at the wrong lens's flag would
        // write. The 9 would then appear in the vision file.
        const QVariantMap params{{"$VC001", "0"}, {"$VC002", "9"}, {"$VC101", "1"}};
        QVERIFY(!CameraParamMapping::readCorrectParams(params, 0, CameraParamMapping::visionFilePath()));
        QVERIFY(!CameraParamMapping::readCameraParams(params, 0, CameraParamMapping::cameraFilePath()));
        QCOMPARE(FieldLens::fileContent(CameraParamMapping::visionFilePath()), vision);
        QCOMPARE(FieldLens::fileContent(CameraParamMapping::cameraFilePath()), FieldLens::validCameraYaml());
        // Reading the flag adds nothing to the map.
        QVariantMap empty;
        // The trap is QMap's operator[], which inserts a missing key on a map that is not const. A
        // look at an absent flag has to leave the map empty.
        CameraParamMapping::readCameraParams(empty, 1, CameraParamMapping::cameraFilePath());
        QVERIFY(empty.isEmpty());
    }

    void controlStateLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("records"); // "kind name text checked", by name
        // The first line is dropped as a whole and not cut at the second "=", so a damaged number
        // is never taken as 1.
        QTest::newRow("value with a second =") << QByteArray("EDIT:line_CF01=1=2\nEDIT:line_CF02=3\n")
                                               << QStringList{"E line_CF02 3 0"};
        // The text "true" counts as not checked and still yields a record, so such a line clears a
        // box.
        QTest::newRow("only 1 checks") << QByteArray("CHECK:cb_CF00=true\nCHECK:cb_XReverse=1\n")
                                       << QStringList{"C cb_CF00  0", "C cb_XReverse  1"};
        QTest::newRow("last line wins") << QByteArray("EDIT:line_CF01=1\nEDIT:line_CF01=2\n")
                                        << QStringList{"E line_CF01 2 0"};
        // Lines are trimmed before they are judged, so an indented "#" still marks a comment and
        // the spaces and line ending after the 1 do not matter.
        QTest::newRow("indented comment, CRLF") << QByteArray("# Control States Export\r\n   #EDIT:line_CF01=5\r\n"
                                                              "  RADIO:rdScanMirror1=1  \r\n")
                                                << QStringList{"R rdScanMirror1  1"};
        // Kinds are case sensitive, so "edit" is unknown, and a name may not contain a colon.
        QTest::newRow("unknown kind, no colon, two colons")
            << QByteArray("edit:line_CF01=1\nline_CF02=1\nEDIT:a:b=1\nSLIDER:s=1\n") << QStringList{};
        // Sorting is by name alone, across the kinds: "cb_CF00", then "line_FM01", then
        // "line_OF00", whatever the order in the file.
        QTest::newRow("names sorted") << QByteArray("EDIT:line_OF00=1\nEDIT:line_FM01=2\nCHECK:cb_CF00=0\n")
                                      << QStringList{"C cb_CF00  0", "E line_FM01 2 0", "E line_OF00 1 0"};
    }
    void controlStateLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, records);
        QStringList read;
        for (const ControlStateFile::Record &record : ControlStateFile::read(content)) {
            const char kind = record.kind == ControlStateFile::Kind::Edit    ? 'E'
                              : record.kind == ControlStateFile::Kind::Check ? 'C'
                                                                             : 'R';
            // Boxes and radio buttons have no text, which leaves two spaces before the last digit
            // in the expected strings. The bool is printed as 0 or 1.
            read << QStringLiteral("%1 %2 %3 %4").arg(QLatin1Char(kind)).arg(record.name, record.text).arg(record.checked);
        }
        QCOMPARE(read, records);
    }

    void controlStateWritesWhatItReads()
    {
        // The second record has no name and is left out on writing, so four records become three
        // lines and three records when read back.
        const QList<ControlStateFile::Record> records{
            {ControlStateFile::Kind::Edit, QStringLiteral("line_CF01"), QStringLiteral("0.5"), false},
            {ControlStateFile::Kind::Edit, QString(), QStringLiteral("x"), false},
            {ControlStateFile::Kind::Check, QStringLiteral("cb_CF00"), QString(), true},
            {ControlStateFile::Kind::Radio, QStringLiteral("rdScanMirror0"), QString(), false}};
        const QByteArray text = ControlStateFile::write(records);
        QCOMPARE(text, QByteArray("# Control States Export\nEDIT:line_CF01=0.5\nCHECK:cb_CF00=1\nRADIO:rdScanMirror0=0\n"));
        QCOMPARE(ControlStateFile::read(text).size(), 3);
    }

    void deviceParamExport()
    {
        // Numbers are exported as text, the form the import accepts. The cast to qint64 is needed
        // because shifting a 32-bit int by 40 is undefined; the result, 1099511627776, shows that
        // large integers keep all their digits.
        const QVariantMap params{{"$D", 0.1}, {"$I", 5}, {"$L", qint64(1) << 40}, {"$T", "abc"}, {"$B", true},
                                 {"$N", QVariant()}};
        const QJsonObject object = QJsonDocument::fromJson(DeviceParamFile::write(params)).object();
        QCOMPARE(object.value("$D").toString(), QStringLiteral("0.10000000000000001"));
        QCOMPARE(object.value("$I").toString(), QStringLiteral("5"));
        QCOMPARE(object.value("$L").toString(), QStringLiteral("1099511627776"));
        QCOMPARE(object.value("$T").toString(), QStringLiteral("abc"));
        // A bool and an empty value keep their JSON types and are not turned into text.
        QVERIFY(object.value("$B").isBool());
        QVERIFY(object.value("$N").isNull());
    }

    void deviceParamImport_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("sentExtra");
        QTest::newRow("79 members") << 79 << QVariantMap{} << int(DeviceParamFile::Import::Status::TooFewMembers)
                                    << QStringList{};
        QTest::newRow("80 members") << 80 << QVariantMap{} << int(DeviceParamFile::Import::Status::Ok) << QStringList{};
        // Seven of the nine extras are skipped: a line break in a name or a value, a second "$", a
        // number instead of text, a "=" in the value, a bare "$" and a name without "$". Any line
        // break let through would split one setting into two commands.
        QTest::newRow("unsafe members")
            << 80
            << QVariantMap{{"$M502\n$X", "1"}, {"$$HW05", "1"}, {"$NUM", 5}, {"$EQ", "1=2"}, {"$CR", "1\r$X=2"},
                           {"$3", "2"}, {"$M502", "800"}, {"$", "1"}, {"M1", "1"}}
            << int(DeviceParamFile::Import::Status::Ok) << QStringList{"$3=2", "$M502=800"};
    }
    void deviceParamImport()
    {
        QFETCH(int, members);
        QFETCH(QVariantMap, extra);
        QFETCH(int, status);
        QFETCH(QStringList, sentExtra);
        QJsonObject object = parameterObject(members);
        // The conversion keeps the type, so the 5 of "$NUM" reaches the reader as a JSON number
        // and not as text.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            object.insert(it.key(), QJsonValue::fromVariant(it.value()));
        const DeviceParamFile::Import imported = DeviceParamFile::read(QJsonDocument(object).toJson());
        QCOMPARE(int(imported.status), status);
        if (imported.status != DeviceParamFile::Import::Status::Ok)
            return;
        QStringList sent;
        for (const auto &setting : imported.settings) {
            // The numbered base members all begin with "$P", so an extra must not, or it would be
            // missed here and upset the count below.
            if (!setting.first.startsWith(QLatin1String("$P")))
                sent << setting.first + QLatin1Char('=') + setting.second;
        }
        QCOMPARE(sent, sentExtra);
        // For the row of unsafe members this is 82 - 2 = 80 settings, and below 9 - 2 = 7 skipped.
        QCOMPARE(imported.settings.size() - sentExtra.size(), members);
        QCOMPARE(imported.skipped.size(), extra.size() - sentExtra.size());
    }

    void deviceParamImportRefusesOtherDocuments()
    {
        // An object without members is reported as no parameter object, not as one with too few;
        // that status is for a file such as the one with 79.
        for (const QByteArray &content : {QByteArray(), QByteArray("[1,2]"), QByteArray("{}"), QByteArray("{\"a\":")})
            QCOMPARE(DeviceParamFile::read(content).status, DeviceParamFile::Import::Status::NotAnObject);
    }

    // The test panel's fields: each end of each range taken, a step past it
    // refused; nothing is put in place of what was typed.
    void markFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        using Field = FieldLensMarks::Field;
        const struct
        {
            Field field;
            const char *name;
            const char *lowest;
            const char *belowLowest;
            const char *highest;
            const char *aboveHighest;
        } rows[] = {
            {Field::Pulse, "pulse", "1", "0", "1023", "1024"},
            {Field::Frequency, "frequency", "1", "0", "2000", "2001"},
            {Field::Power, "power", "1", "0", "100", "101"},
            {Field::Speed, "speed", "1", "0", "10000", "10001"},
            {Field::Size, "size", "1", "0", "110", "111"},
            {Field::Exposure, "emission time", "1", "0", "60000", "60001"},
        };
        // Each field gets eight rows, 48 in all. Besides the four limits they cover an empty
        // field, text, a minus sign and a fraction, since only whole numbers are taken.
        for (const auto &row : rows) {
            const int field = int(row.field);
            QTest::addRow("%s lowest", row.name) << field << row.lowest << true;
            QTest::addRow("%s below", row.name) << field << row.belowLowest << false;
            QTest::addRow("%s highest", row.name) << field << row.highest << true;
            QTest::addRow("%s above", row.name) << field << row.aboveHighest << false;
            QTest::addRow("%s empty", row.name) << field << "" << false;
            QTest::addRow("%s text", row.name) << field << "abc" << false;
            QTest::addRow("%s minus", row.name) << field << "-5" << false;
            QTest::addRow("%s fraction", row.name) << field << "1.5" << false;
        }
    }
    void markFields()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // The 110 is the highest Size accepted in the table above; the two have to be kept in
        // step.
        const NumberRule rule = FieldLensMarks::rule(FieldLensMarks::Field(field), 110);
        // The locale is fixed so that the reading does not depend on the machine that runs the
        // test.
        const NumberRule::Reading reading = rule.read(typed, QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(reading.accepted(), accepted);
        if (!accepted)
            QVERIFY(!rule.refusal(reading, QLocale(QLocale::Chinese, QLocale::China)).isEmpty());
    }

    void correctedScale_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("scale");
        // The field is multiplied by the ratio and written with six significant digits: 1 * 80 /
        // 79.5 = 1.0062893 gives 1.00629, and 0.98 * 80 / 80.4 = 0.9751244 gives 0.975124.
        QTest::newRow("80 over 79.5") << "1.000000" << 80 / 79.5 << "1.00629";
        QTest::newRow("80 over 80.4") << "0.98" << 80 / 80.4 << "0.975124";
        // The last digit is lost, as in a number held to six decimals (0.000012), and a value this
        // small is written with an exponent.
        QTest::newRow("tiny") << "0.0000123" << 1.0 << "1.2e-05";
        // An empty field counts as 0, so the result is "0" whatever the ratio.
        QTest::newRow("empty field") << "" << 2.0 << "0";
    }
    void correctedScale()
    {
        QFETCH(QString, field);
        QFETCH(double, ratio);
        QFETCH(QString, scale);
        QCOMPARE(FieldLensMarks::correctedScale(field, ratio), scale);
    }

    void markRows_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("rows");
        using Rows = FieldLensMarks::Rows;
        // The 0 in the list belongs to tab 1, so tab 0 must pass over it and find the 2.
        QTest::newRow("MOPA") << 0 << QList<int>{0, 2} << int(Rows::PulseAndFrequency);
        QTest::newRow("fibre") << 0 << QList<int>{1, 0} << int(Rows::FrequencyOnly);
        QTest::newRow("UV") << 0 << QList<int>{4} << int(Rows::FrequencyOnly);
        QTest::newRow("blue tab") << 1 << QList<int>{1, 0} << int(Rows::None);
        QTest::newRow("guide light") << 2 << QList<int>{2} << int(Rows::None);
        // Both sources belong to tab 1, so tab 0 finds none and shows no rows.
        QTest::newRow("no source of the tab") << 0 << QList<int>{0, 3} << int(Rows::None);
    }
    void markRows()
    {
        QFETCH(int, tab);
        QFETCH(QList<int>, sources);
        QFETCH(int, rows);
        // The two calls are tested as a chain: sourceType() picks the tab's source from the list
        // and rows() turns it into the fields to show.
        QCOMPARE(int(FieldLensMarks::rows(FieldLensMarks::sourceType(tab, sources))), rows);
    }

    // A tab's title as the page shows it, which messages naming the tab use.
    void tabTitles_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<QStringList>("titles"); // tabs 0, 1, 2
        QTest::newRow("fibre and blue") << QList<int>{1, 0} << QStringList{"光纤", "蓝光", "指引光"};
        QTest::newRow("MOPA and CO2") << QList<int>{2, 3} << QStringList{"MOPA", "CO₂", "指引光"};
        QTest::newRow("UV on both") << QList<int>{4, 7} << QStringList{"UV", "UV1", "指引光"};
        // Without any source tab 0 says that none is set, while tab 1 falls back to the blue
        // title. Tab 2 has the same title in each row.
        QTest::newRow("no source set") << QList<int>() << QStringList{"光源类型未设置", "蓝光", "指引光"};
        // Both 2 and 1 belong to tab 0, and the later entry decides, so the title is the one for
        // 1.
        QTest::newRow("the last of a light names it") << QList<int>{2, 1} << QStringList{"光纤", "蓝光", "指引光"};
    }
    void tabTitles()
    {
        QFETCH(QList<int>, sources);
        QFETCH(QStringList, titles);
        QStringList found;
        for (int tab = 0; tab < 3; ++tab)
            found << FieldLensMarks::tabTitle(tab, sources);
        QCOMPARE(found, titles);
    }

    void lensTitles_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("fibre and blue") << QList<int>{1, 0} << QStringList{"场镜1", "场镜2"};
        // The special titles need 4 to be the only source; with a second one, as in the next row,
        // the numbered titles return.
        QTest::newRow("UV alone: flat and inner engraving") << QList<int>{4} << QStringList{"平面场镜", "内雕场镜"};
        QTest::newRow("UV among others") << QList<int>{4, 0} << QStringList{"场镜1", "场镜2"};
    }
    void lensTitles()
    {
        QFETCH(QList<int>, sources);
        QFETCH(QStringList, titles);
        QCOMPARE((QStringList{FieldLensMarks::lensTitle(0, sources), FieldLensMarks::lensTitle(1, sources)}), titles);
    }
};

VELTRANE_TEST(TestFieldLensRules)
#include "tst_FieldLensRules.moc"
