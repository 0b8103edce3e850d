#include "dialogs/ModelRTSTranformationDialog.h"
#include "dialogs/SlicingSettingsDialog.h"
#include "dialogs/SnapShotSettingDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

#include <stdexcept>

namespace {
// Reports of the transform dialog as readable lines, in the order emitted.
void recordTransformReports(ModelRTSTranformationDialog &dialog, QStringList &log)
{
    const auto line = [&log](const char *name) {
        return [&log, name](float x, float y, float z) {
            log << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(x).arg(y).arg(z);
        };
    };
    QObject::connect(&dialog, &ModelRTSTranformationDialog::rotateChanged, &dialog, line("rotate"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::translateChanged, &dialog, line("translate"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::scaleChanged, &dialog, line("scale"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::requestModelInfo, &dialog, line("size"));
}

QVector3D floats(const QString &x, const QString &y, const QString &z)
{
    return {x.toFloat(), y.toFloat(), z.toFloat()};
}

// Runs one line of a small script against the dialog: a setter with three
// values, typing into a box and pressing Enter, an arrow step, or clearing
// the log.
void runStep(ModelRTSTranformationDialog &dialog, const QString &step, QStringList &log)
{
    const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString &verb = words.at(0);
    if (verb == QLatin1String("clear")) {
        log.clear();
    } else if (verb == QLatin1String("setRotation")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setRotation(v.x(), v.y(), v.z());
    } else if (verb == QLatin1String("setScaling")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setScaling(v.x(), v.y(), v.z());
    } else if (verb == QLatin1String("setTranslation")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setTranslation(v.x(), v.y(), v.z());
    } else {
        auto *box = dialog.findChild<QDoubleSpinBox *>(words.at(1));
        QVERIFY2(box, qPrintable(words.at(1)));
        box->setFocus();
        if (verb == QLatin1String("type")) {
            box->selectAll();
            QTest::keyClicks(box, words.at(2));
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QCOMPARE(verb, QStringLiteral("up"));
            QTest::keyClick(box, Qt::Key_Up);
        }
    }
}

QPushButton *standardButton(QDialog &dialog, const char *boxName, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QLatin1String(boxName));
    return box ? box->button(which) : nullptr;
}
} // namespace

// The transform, slicing and snapshot dialogs, driven through their fields
// and buttons as a user would.
class TestModelDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Every change leaves as an increment against the last report; the
    // boxes round, clamp and never keep a zero scale.
    void transformReports_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("shown");

        QTest::newRow("typed rotation and Enter")
            << QStringList {"type x_rotate_dsb 30"} << QStringList {"rotate 30 0 0", "rotate 0 0 0"}
            << "x_rotate_dsb" << 30.0;
        QTest::newRow("one arrow step")
            << QStringList {"setRotation 30 0 0", "clear", "up x_rotate_dsb"} << QStringList {"rotate 1 0 0"}
            << "x_rotate_dsb" << 31.0;
        QTest::newRow("typed zero scale")
            << QStringList {"setScaling 1 2 1", "clear", "type y_scale_dsb 0"}
            << QStringList {"scale 1 0.0005 1", "size 1 0.001 1", "scale 1 1 1", "size 1 0.001 1",
                            "scale 1 1 1", "size 1 0.001 1"}
            << "y_scale_dsb" << 0.001;
        QTest::newRow("uniform scaling")
            << QStringList {"setScaling 2 2 2"}
            << QStringList {"scale 2 1 1", "size 2 1 1", "scale 1 2 1", "size 2 2 1", "scale 1 1 2",
                            "size 2 2 2", "scale 1 1 1", "size 2 2 2"}
            << "z_scale_dsb" << 2.0;
        QTest::newRow("scaling back reports the inverse ratio")
            << QStringList {"setScaling 4 1 1", "clear", "setScaling 1 1 1"}
            << QStringList {"scale 0.25 1 1", "size 1 1 1", "scale 1 1 1", "size 1 1 1"} << "x_scale_dsb" << 1.0;
        QTest::newRow("translation, unchanged axis silent")
            << QStringList {"setTranslation 5 -3 0"}
            << QStringList {"translate 5 0 0", "translate 0 -3 0", "translate 0 0 0"} << "y_translate_dsb" << -3.0;
        QTest::newRow("rotation above range clamps")
            << QStringList {"setRotation 400 0 0"} << QStringList {"rotate 360 0 0", "rotate 0 0 0"}
            << "x_rotate_dsb" << 360.0;
        QTest::newRow("rotation below range clamps")
            << QStringList {"setRotation 30 0 0", "clear", "setRotation -90 0 0"}
            << QStringList {"rotate -30 0 0", "rotate 0 0 0"} << "x_rotate_dsb" << 0.0;
        QTest::newRow("rotation rounds to two decimals")
            << QStringList {"setRotation 0 0 12.346"} << QStringList {"rotate 0 0 12.35", "rotate 0 0 0"}
            << "z_rotate_dsb" << 12.35;
    }

    void transformReports()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, reports);
        QFETCH(QString, box);
        QFETCH(double, shown);

        ModelRTSTranformationDialog dialog;
        QStringList log;
        recordTransformReports(dialog, log);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Let the first size request pass before the script starts.
        QTRY_VERIFY(log.contains(QStringLiteral("size 1 1 1")));
        log.clear();
        for (const QString &step : script) {
            runStep(dialog, step, log);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(log, reports);
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>(box)->value(), shown);
    }

    void transformAsksForTheSizeOnceTheLoopRuns()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy requests(&dialog, &ModelRTSTranformationDialog::requestModelInfo);
        QCOMPARE(requests.count(), 0);
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0), (QVariantList {1.0f, 1.0f, 1.0f}));
        QCoreApplication::processEvents();
        QCOMPARE(requests.count(), 1);
    }

    void transformShowsSizesWithThreeDecimals()
    {
        ModelRTSTranformationDialog dialog;
        dialog.setSize(10.0f, 2.5f, 0.12345f);
        QCOMPARE(dialog.findChild<QLineEdit *>("x_size_le")->text(), QStringLiteral("10.000"));
        QCOMPARE(dialog.findChild<QLineEdit *>("y_size_le")->text(), QStringLiteral("2.500"));
        QCOMPARE(dialog.findChild<QLineEdit *>("z_size_le")->text(), QStringLiteral("0.123"));
    }

    // OK emits only when every checked field lies in its range; a bad
    // field is marked and the dialog stays open.
    void slicingRanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");

        QTest::newRow("stride lowest") << "slicingStride" << "0.0001" << true;
        QTest::newRow("stride highest") << "slicingStride" << "0.1" << true;
        QTest::newRow("stride too small") << "slicingStride" << "0.00009" << false;
        QTest::newRow("stride too large") << "slicingStride" << "0.11" << false;
        QTest::newRow("stride empty") << "slicingStride" << "" << false;
        QTest::newRow("dither highest") << "ditherCoefficient" << "5" << true;
        QTest::newRow("dither too large") << "ditherCoefficient" << "5.01" << false;
        QTest::newRow("merge lowest") << "mergeCoefficient" << "0.000001" << true;
        QTest::newRow("merge highest") << "mergeCoefficient" << "0.01" << true;
        QTest::newRow("merge too small") << "mergeCoefficient" << "0.0000009" << false;
        QTest::newRow("scale zero") << "uniformScaleFactor" << "0" << true;
        QTest::newRow("scale beyond float range")
            << "uniformScaleFactor" << QString(60, QLatin1Char('9')) << false;
    }

    void slicingRanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, passes);

        SlicingSettingsDialog dialog;
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setText(text);
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok), Qt::LeftButton);

        QCOMPARE(confirmed.count(), passes ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !passes);
        QCOMPARE(edit->styleSheet().contains(QLatin1String("red")), !passes);
        if (!passes)
            return;
        const auto setting = confirmed.at(0).at(0).value<SlicingSetting>();
        const float read = edit->text().toFloat();
        const float carried = field == QLatin1String("slicingStride")       ? setting.slicingStride
                              : field == QLatin1String("ditherCoefficient") ? setting.ditherCoefficient
                              : field == QLatin1String("mergeCoefficient")  ? setting.mergeCoefficient
                                                                            : setting.uniformScaleFactor;
        QCOMPARE(carried, read);
        QCOMPARE(setting.untexturedDensity, 3238.67f);
        QCOMPARE(setting.untexturedThickenLayers, 1);
        QCOMPARE(setting.texturedDensity, 4488.21f);
        QCOMPARE(setting.texturedSparsity, 738.458f);
        QCOMPARE(setting.densityThreshold, 19.45f);
    }

    void slicingMarksEveryBadFieldUntilCorrected()
    {
        SlicingSettingsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *stride = dialog.findChild<QLineEdit *>("slicingStride");
        auto *merge = dialog.findChild<QLineEdit *>("mergeCoefficient");
        auto *dither = dialog.findChild<QLineEdit *>("ditherCoefficient");
        QPushButton *ok = standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok);
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);

        merge->setText(QStringLiteral("0.5"));
        stride->setText(QStringLiteral("0.5"));
        dither->setFocus();
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(stride->styleSheet().contains(QLatin1String("red")));
        QVERIFY(merge->styleSheet().contains(QLatin1String("red")));
        QVERIFY(dither->styleSheet().isEmpty());
        QCOMPARE(dialog.focusWidget(), stride);
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(dialog.isVisible());

        stride->setText(QStringLiteral("0.01"));
        merge->setText(QStringLiteral("0.001"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(stride->styleSheet().isEmpty());
        QVERIFY(merge->styleSheet().isEmpty());
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void slicingNormal_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QVector3D>("emitted");
        QTest::newRow("scaled to unit length") << QStringList {"0", "0", "2"} << QVector3D(0, 0, 1);
        QTest::newRow("zero stays zero") << QStringList {"0", "0", "0"} << QVector3D(0, 0, 0);
        QTest::newRow("negative allowed") << QStringList {"-3", "0", "4"} << QVector3D(-0.6f, 0, 0.8f);
        QTest::newRow("empty reads as zero") << QStringList {"", "5", ""} << QVector3D(0, 1, 0);
    }

    void slicingNormal()
    {
        QFETCH(QStringList, typed);
        QFETCH(QVector3D, emitted);
        SlicingSettingsDialog dialog;
        dialog.show();
        const char *names[] = {"sliceNormX", "sliceNormY", "sliceNormZ"};
        for (int axis = 0; axis < 3; ++axis) {
            auto *edit = dialog.findChild<QLineEdit *>(names[axis]);
            edit->clear();
            QTest::keyClicks(edit, typed[axis]);
            QCOMPARE(edit->text(), typed[axis]);
        }
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        const QVector3D normal = confirmed.at(0).at(0).value<SlicingSetting>().planeNormal;
        QVERIFY2((normal - emitted).length() < 1e-5f, qPrintable(QStringLiteral("%1 %2 %3")
                                                                     .arg(normal.x()).arg(normal.y()).arg(normal.z())));
    }

    void slicingShowsTheNormalWithTwoDecimals()
    {
        SlicingSettingsDialog dialog;
        dialog.setPlaneNormal(QVector3D(1, 1, 0));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormX")->text(), QStringLiteral("0.71"));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormY")->text(), QStringLiteral("0.71"));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormZ")->text(), QStringLiteral("0.00"));
        QCOMPARE(dialog.getNormX(), 0.71f);
    }

    void slicingCancelEmitsNothing()
    {
        SlicingSettingsDialog dialog;
        dialog.show();
        auto *stride = dialog.findChild<QLineEdit *>("slicingStride");
        stride->setText(QStringLiteral("0.05"));
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(stride->text(), QStringLiteral("0.05"));
    }

    // What the validators let a user type into each field.
    void fieldValidators_data()
    {
        QTest::addColumn<int>("dialogKind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("stride refuses a minus") << 0 << "slicingStride" << "-0.01" << "0.01";
        QTest::newRow("scale refuses a minus") << 0 << "uniformScaleFactor" << "-2" << "2";
        QTest::newRow("normal takes a minus") << 0 << "sliceNormX" << "-0.5" << "-0.5";
        QTest::newRow("file name keeps letters, digits, underscore")
            << 1 << "fileNameLe" << "a.b c-d_1/" << "abcd_1";
        QTest::newRow("width keeps digits") << 1 << "resWidthLe" << "12a-3" << "123";
    }

    void fieldValidators()
    {
        QFETCH(int, dialogKind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SlicingSettingsDialog slicing;
        SnapShotSettingDialog snapshot;
        QDialog &dialog = dialogKind == 0 ? static_cast<QDialog &>(slicing) : snapshot;
        auto *edit = dialog.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void snapshotStartsAtTemp1024Png()
    {
        SnapShotSettingDialog dialog;
        QCOMPARE(dialog.getFileName(), QStringLiteral("temp"));
        QCOMPARE(dialog.getResWidth(), 1024);
        QCOMPARE(dialog.getResHeight(), 1024);
        QCOMPARE(dialog.getFileFormat(), QStringLiteral("PNG"));
        auto *formats = dialog.findChild<QComboBox *>("fileFormationCmb");
        formats->setCurrentIndex(formats->findText(QStringLiteral("JPG")));
        QCOMPARE(dialog.getFileFormat(), QStringLiteral("JPG"));
        QCOMPARE(dialog.getSupportedFormats(), (std::vector<std::string> {"PNG", "JPG", "TIFF"}));
    }

    void snapshotFormatNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("PNG") << "PNG" << 0;
        QTest::newRow("JPG") << "JPG" << 1;
        QTest::newRow("JPEG") << "JPEG" << 1;
        QTest::newRow("TIFF") << "TIFF" << 2;
        QTest::newRow("lower case jpg") << "jpg" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void snapshotFormatNames()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        SnapShotSettingDialog dialog;
        const auto found = dialog.getFormatFromString(text.toStdString());
        QCOMPARE(found.has_value(), format >= 0);
        if (found)
            QCOMPARE(int(*found), format);
    }

    void snapshotUnknownFormatThrows()
    {
        SnapShotSettingDialog dialog;
        QCOMPARE(dialog.getStringFromFormat(SnapShotSettingDialog::JPEG), std::string("JPG"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 dialog.getStringFromFormat(SnapShotSettingDialog::ImageFormat(3)));
    }

    void snapshotResolution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("read");
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("zero") << "0" << qint64(-1);
        QTest::newRow("leading zero") << "0800" << qint64(800);
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(-1);
    }

    void snapshotResolution()
    {
        QFETCH(QString, text);
        QFETCH(qint64, read);
        SnapShotSettingDialog dialog;
        dialog.findChild<QLineEdit *>("resWidthLe")->setText(text);
        dialog.findChild<QLineEdit *>("resHeightLe")->setText(text);
        QCOMPARE(dialog.getResWidth(), read);
        QCOMPARE(dialog.getResHeight(), read);
    }
};

VELTRANE_TEST(TestModelDialogs)
#include "tst_ModelDialogs.moc"
