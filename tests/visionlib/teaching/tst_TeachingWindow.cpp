/*
 * Drives a MainWindow through teaching a template, saving and loading it as a model file, typing
 * parameters and taking the worker's answers, and checks the prompts, signals, log and files that
 * come out. A test usually builds a window from a WindowEnvironment, sets the scale, shows a frame
 * with a region and then clicks as the operator would, while a Prompts object collects the
 * messages and supplies the file names. SceneSize and RedMesure_Scale are shared by all tests and
 * are assigned after the window is built; the settings file is shared state as well. Both are
 * renewed around every data row, so no test may count on what an earlier one left behind. A file
 * name has to be put into prompts.nextFile before the click that asks for it.
 */
#include "MainWindow.h"
#include "NumberField.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "teaching/TemplateModelFile.h"
#include "worker/MatchThread.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include "TestWait.h"

#include <cerrno>
#include <optional>

#include "DiskFaults.h"
#include "TeachingFixture.h"
#include "TestRegistry.h"

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row and takes its values with QFETCH.
class TestTeachingWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every row, not just every function. Checks such as the absence of
    // TemplatePath/LastReadPath hold only if no earlier row's settings are still around.
    void init() { m_home = std::make_unique<TemporaryHome>(); }
    void cleanup()
    {
        // The window is a local of the test function and is already gone here, so nothing still
        // uses the home when it is dropped.
        m_home.reset();
        // Tests write SceneSize and RedMesure_Scale directly; without this reset a scale of 0 from
        // one row would reach the next test.
        VisionValues::reset();
    }

    // The region's centre in mm from the field centre; the half field is
    // whole millimetres, and without a scale there is no position.
    void modelPosition_data()
    {
        QTest::addColumn<int>("sceneSize");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("field 110") << 110 << 10.0 << QPointF(45, -5);
        // An odd field tells whole from fractional halves: 111 / 2 is 55 in whole numbers, so x =
        // 1000 / 10 - 55 = 45. A half of 55.5 would give 44.5 and fail.
        QTest::newRow("field 111") << 111 << 10.0 << QPointF(45, -5);
        // A scale of 0 must not be divided by; the answer is the origin rather than an infinite
        // coordinate.
        QTest::newRow("no scale") << 110 << 0.0 << QPointF(0, 0);
    }
    // Places a region centred on pixel (1000, 500) in a picture 1200 wide and 800 high. The
    // expected y is 500 / 10 - 55 = -5, so the picture's own size has no part in the result.
    void modelPosition()
    {
        QFETCH(int, sceneSize);
        QFETCH(double, scale);
        QFETCH(QPointF, expected);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        SceneSize = sceneSize;
        RedMesure_Scale = scale;
        showWithRegion(window, cv::Mat(800, 1200, CV_8UC3, cv::Scalar::all(30)), cv::Point(1000, 500));
        const MatchResult position = window->GetModelPos();
        QCOMPARE(QPointF(position.center_x, position.center_y), expected);
        QCOMPARE(position.angle, 0.0);
    }

    // A training reports the position twice; without a scale it reports
    // none, since the program would place the template at infinity.
    void trainingReportsThePosition_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("positions");
        QTest::newRow("calibrated") << 10.0 << 2;
        QTest::newRow("no scale") << 0.0 << 0;
    }
    // The training itself succeeds in both rows, with the same single message; only the number of
    // SendModelPos signals depends on the scale.
    void trainingReportsThePosition()
    {
        QFETCH(double, scale);
        QFETCH(int, positions);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        RedMesure_Scale = scale;
        // The spy has to exist before the click, since it counts only what is emitted after its
        // construction.
        QSignalSpy spy(window, &MainWindow::SendModelPos);
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        QVERIFY(window->templateTrained);
        QCOMPARE(prompts.texts, QStringList {"训练模版成功"});
        QCOMPARE(spy.count(), positions);
    }

    // A mask from an earlier, larger region would make the matcher refuse;
    // the training goes on without it.
    void staleMaskIsPassedOver()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        // The mask is 120 x 120 while the region shown below is 80 x 80, so the two sizes cannot
        // agree. Half of it is set to 255, so that it is neither all empty nor all full.
        window->templateMask = cv::Mat(120, 120, CV_8UC1, cv::Scalar(0));
        window->templateMask(cv::Rect(0, 0, 60, 120)).setTo(255);
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        // Comparing the whole list also proves that no warning about the mask was shown beside the
        // success message.
        QCOMPARE(prompts.texts, QStringList {"训练模版成功"});
        QVERIFY(window->templateTrained);
    }

    // The refusal has to come before the file dialog: one message is shown and no file request is
    // recorded.
    void untrainedSaveIsRefused()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        click(window, "on_SaveModel_clicked");
        QCOMPARE(prompts.texts, QStringList {"尚未成功训练模版，无法保存！\n请先截取ROI并点击【训练模版】。"});
        QVERIFY(prompts.requests.isEmpty());
    }

    // Saved under the chosen name with ".zpr", read back into the form and
    // the editor, saved again straight after the load; a training after the
    // load reports the loaded file.
    void modelRoundTrip()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        RedMesure_Scale = 10.0;
        const cv::Mat frame = parts::frameWith({{150, 200}});
        showWithRegion(window, frame, cv::Point(150, 200));
        // Both values differ from the defaults (20 and 85), so finding them after the load proves
        // that they came from the file.
        typeInto(window, "lineEdit_Num", "7");
        typeInto(window, "lineEdit_Score", "90");
        click(window, "on_trainModel_clicked");

        QSignalSpy saved(window, &MainWindow::SendSaveModelSignal);
        const QString chosen = env.files.filePath("model");
        prompts.nextFile = chosen;
        click(window, "on_SaveModel_clicked");
        // The chosen name had no suffix, so the window adds it, and both the signal and the
        // remembered path carry the full name.
        const QString path = chosen + ".zpr";
        QVERIFY(QFile::exists(path));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), path);
        QCOMPARE(prompts.texts.last(), QStringLiteral("模板保存成功（含训练时原图+ROI）"));
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        QCOMPARE(system.value("TemplatePath/LastSavePath").toString(), path);

        // A fresh window: everything comes from the file.
        env.window.reset();
        window = env.build(false);
        RedMesure_Scale = 10.0;
        // The second window starts with the default count, so the 7 seen after the load cannot be
        // left over from the first one.
        QCOMPARE(window->MatchNumber, 20);
        prompts.nextFile = path;
        click(window, "on_ReadModelBtn_clicked");
        // The read dialog has no starting folder although a save path is already stored: the last
        // read and the last save are remembered apart.
        QCOMPARE(prompts.requests.last().folder, QString());
        QCOMPARE(window->MatchNumber, 7);
        // The form shows the score in percent and the window holds it as a fraction: 90 in the
        // field is 0.9 in MatchScore.
        QCOMPARE(window->MatchScore, 0.9);
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_Score")->text(), QStringLiteral("90"));
        // Loading fills in the picture, region and parameters but does not train. The save further
        // down must work in this state, unlike in a window that has neither trained nor loaded.
        QVERIFY(!window->templateTrained);
        QCOMPARE(window->loadedModelPath, path);
        const cv::Mat shown = editorOf(window)->currentImage();
        // A largest difference of 0 means that every pixel is equal, so the picture must be stored
        // without loss.
        QCOMPARE(cv::norm(shown, frame, cv::NORM_INF), 0.0);
        // The region is 80 x 80 around (150, 200), hence the corner at (150 - 40, 200 - 40) =
        // (110, 160).
        QCOMPARE(editorOf(window)->roiInfo().rect, QRectF(110, 160, 80, 80));

        const QString again = env.files.filePath("again.zpr");
        prompts.nextFile = again;
        click(window, "on_SaveModel_clicked");
        // The name already ends in ".zpr", and the file must appear under exactly that name,
        // without a second suffix.
        QVERIFY(QFile::exists(again));
        // The save dialog starts where the last model was saved, in any window.
        QCOMPARE(prompts.requests.last().folder, path);

        // The spies are created after the load, so they count only what the training sends. With a
        // loaded file that is one position and one SendReadModelSignal, against two positions for
        // a template trained without a load.
        QSignalSpy positions(window, &MainWindow::SendModelPos);
        QSignalSpy readBack(window, &MainWindow::SendReadModelSignal);
        click(window, "on_trainModel_clicked");
        QCOMPARE(positions.count(), 1);
        QCOMPARE(readBack.count(), 1);
        QCOMPARE(readBack.first().first().toString(), path);
    }

    // A file that is not a whole model is refused with its name and what is
    // wrong; the template trained before stays trained, with its picture,
    // region and parameters.
    void refusedModelFileKeepsTheTemplate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The buffer starts uninitialized and the loop below writes every byte. The fixed seed
        // makes the content the same on each run, and the unsigned arithmetic wraps by definition,
        // so a failure can be repeated.
        QByteArray garbage(2000, Qt::Uninitialized);
        quint32 seed = 7;
        for (char &byte : garbage)
            byte = char((seed = seed * 1103515245u + 12345u) >> 24);
        QTest::newRow("2000 bytes of garbage") << garbage << QStringLiteral("文件中没有模板参数，不是模板文件。");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("文件为空。");
        // The lengths are passed explicitly because the literals contain zero bytes, at which a
        // plain C string would end. The whole claim is 16 + 13 + 40 = 69 bytes.
        QByteArray claim("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        claim += QByteArray("\0\0\xea\x60\0\0\xea\x60\x08\x02\0\0\0", 13) + QByteArray(40, '\0');
        // Size and Data agree with each other at 69 bytes, so only the dimensions claimed inside
        // the picture can be the ground for refusal. They have to be judged before memory for
        // 60000 x 60000 pixels is taken.
        QTest::newRow("picture header of 60000 x 60000")
            << "[Parameters]\nMatchNumber=3\n[SourceImage]\nFormat=PNG\nSize=" + QByteArray::number(claim.size())
                + "\nData=" + claim.toBase64() + "\n\n"
            << QStringLiteral("SourceImage 的图像声称有 60000×60000 像素，超出了允许的大小或文件所含的数据。");
    }
    void refusedModelFileKeepsTheTemplate()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        const cv::Mat frame = parts::frameWith({{150, 200}});
        showWithRegion(window, frame, cv::Point(150, 200));
        typeInto(window, "lineEdit_Num", "7");
        click(window, "on_trainModel_clicked");
        QVERIFY(window->templateTrained);
        // Taken before the load, as the reference for both the editor and the file saved at the
        // end.
        const RoiInfo region = editorOf(window)->roiInfo();

        const QString path = env.files.filePath("bad.zpr");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so the window reads the complete content.
        file.close();
        prompts.nextFile = path;
        click(window, "on_ReadModelBtn_clicked");
        QCOMPARE(prompts.texts.last(),
                 QStringLiteral("无法打开模版文件!\n文件：%1\n原因：%2").arg(QDir::toNativeSeparators(path), reason));
        QVERIFY(window->templateTrained);
        QCOMPARE(window->MatchNumber, 7);
        QCOMPARE(editorOf(window)->roiInfo().rect, region.rect);
        QCOMPARE(cv::norm(editorOf(window)->currentImage(), frame, cv::NORM_INF), 0.0);
        // A refused file must leave no trace: neither a loaded path, which a later training would
        // report, nor a remembered read path.
        QVERIFY(window->loadedModelPath.isEmpty());
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        QVERIFY(!system.contains("TemplatePath/LastReadPath"));

        // What was trained still saves: picture and region as before.
        const QString kept = env.files.filePath("kept.zpr");
        // Saving and reading back checks the state that the window really saves from, which the
        // widgets alone would not show.
        prompts.nextFile = kept;
        click(window, "on_SaveModel_clicked");
        TemplateModel model;
        QVERIFY(TemplateModelFile::read(kept, MatchParams(), &model));
        QCOMPARE(cv::norm(model.sourceImage, frame, cv::NORM_INF), 0.0);
        QCOMPARE(model.roiRect, region.rect);
        QCOMPARE(model.params.MatchNumber, 7);
    }

    // A file that cannot be written shows the error with the file and the
    // cause, says nothing of success and leaves no file.
    void unwritableModelFile_data()
    {
        QTest::addColumn<QString>("name");
        // The first two rows fail on the real file system; only the full disk needs an injected
        // errno.
        QTest::addColumn<int>("fault"); // errno the writer meets, 0 none
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "missing/model.zpr" << 0 << QStringLiteral("不存在");
        QTest::newRow("name taken by a folder") << "taken.zpr" << 0 << QStringLiteral("同名的文件夹已存在");
        QTest::newRow("full disk") << "model.zpr" << ENOSPC << QStringLiteral("磁盘空间已满");
    }
    void unwritableModelFile()
    {
        QFETCH(QString, name);
        QFETCH(int, fault);
        QFETCH(QString, reason);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        // Made in every row, though only the row that saves to "taken.zpr" meets it. The "missing"
        // folder is deliberately never created.
        QDir(env.files.path()).mkdir("taken.zpr");
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        QSignalSpy saved(window, &MainWindow::SendSaveModelSignal);
        prompts.nextFile = env.files.filePath(name);
        {
            // The optional creates the fault only for a nonzero errno, and the block ends it right
            // after the click, so the checks below use the disk undisturbed.
            std::optional<DiskFaults::WriterFault> injected;
            if (fault != 0)
                injected.emplace(fault, QStringLiteral(".zpr"));
            click(window, "on_SaveModel_clicked");
        }
        // The training left its own success message in the list, so only the last entry belongs to
        // the save.
        const QString shown = prompts.texts.last();
        QVERIFY2(shown.startsWith(QStringLiteral("无法打开文件进行写入!\n")), qPrintable(shown));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(env.files.filePath(name))) && shown.contains(reason),
                 qPrintable(shown));
        QVERIFY(!prompts.texts.contains(QStringLiteral("模板保存成功（含训练时原图+ROI）")));
        QCOMPARE(saved.count(), 0);
        // Asks for a file rather than for mere existence, because in the "taken.zpr" row a folder
        // of that name is there and stays.
        QVERIFY(!QFileInfo(env.files.filePath(name)).isFile());
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        // A failed save must not become the place where the next save dialog starts.
        QVERIFY(!system.contains("TemplatePath/LastSavePath"));
    }

    // Each parameter field typed as the operator types it, in the locale of
    // the program's language, committed with Return; then "保存模版": the
    // file holds exactly what the field accepted, or, after a refusal that
    // named the field and its range, the value in force before.
    void parameterFieldsReachTheFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored"); // the file's line
        QTest::addColumn<QString>("refusal");   // empty: accepted
        const QString count = QStringLiteral("1 … 2147483647");
        const QString score = QStringLiteral("0 … 99 %");
        const QString percent = QStringLiteral("0 … 100 %");
        // These helpers build the complete expected message. The arguments go in with one arg()
        // call, so a percent sign in the typed text or the range is never taken for a placeholder.
        const auto outside = [](const char *caption, const QString &typed, const QString &range) {
            return QStringLiteral("%1：“%2”不在允许范围 %3 内").arg(QString::fromUtf8(caption), typed, range);
        };
        const auto notANumber = [](const char *caption, const QString &typed, const QString &range) {
            return QStringLiteral("%1：“%2”不是数字（允许范围 %3）").arg(QString::fromUtf8(caption), typed, range);
        };
        const auto empty = [](const char *caption, const QString &range) {
            return QStringLiteral("%1：未填写数值（允许范围 %2）").arg(QString::fromUtf8(caption), range);
        };
        // One row of the table below. An empty refusal means the text is accepted and stored holds
        // the new value; otherwise stored holds the default that was in force.
        struct Row
        {
            const char *name;
            const char *field;
            const char *locale;
            QString typed;
            QByteArray stored;
            QString refusal;
        };
        // The units in the file differ by field. The score stays in percent, so 72,25 becomes
        // MatchScore=72.25, while overlap and defect are stored as fractions, so 12,5 becomes
        // 0.125. Refused rows expect the defaults 20, 85, 0.2 and 0.05. Limits are tested on both
        // sides, for example 99 accepted and 99,01 refused for the score.
        const Row rows[] = {
            // Full-width digits as a Chinese input method types them.
            {"count Chinese", "lineEdit_Num", "zh_CN", QStringLiteral("１２"), "MatchNumber=12", {}},
            {"count French", "lineEdit_Num", "fr_FR", "7", "MatchNumber=7", {}},
            {"count low end", "lineEdit_Num", "zh_CN", "1", "MatchNumber=1", {}},
            {"count high end", "lineEdit_Num", "zh_CN", "2147483647", "MatchNumber=2147483647", {}},
            {"count 0", "lineEdit_Num", "zh_CN", "0", "MatchNumber=20", outside("匹配个数", "0", count)},
            {"count beyond int", "lineEdit_Num", "zh_CN", "2147483648", "MatchNumber=20",
             outside("匹配个数", "2147483648", count)},
            {"count French comma", "lineEdit_Num", "fr_FR", "12,5", "MatchNumber=20",
             QStringLiteral("匹配个数：“12,5”必须是整数（允许范围 %1）").arg(count)},
            {"count empty", "lineEdit_Num", "zh_CN", "", "MatchNumber=20", empty("匹配个数", count)},
            {"count not a number", "lineEdit_Num", "zh_CN", "abc", "MatchNumber=20",
             notANumber("匹配个数", "abc", count)},
            {"score Chinese", "lineEdit_Score", "zh_CN", QStringLiteral("８７．５"), "MatchScore=87.5", {}},
            {"score French comma", "lineEdit_Score", "fr_FR", "72,25", "MatchScore=72.25", {}},
            {"score low end", "lineEdit_Score", "fr_FR", "0", "MatchScore=0", {}},
            {"score high end", "lineEdit_Score", "zh_CN", "99", "MatchScore=99", {}},
            {"score beyond", "lineEdit_Score", "fr_FR", "99,01", "MatchScore=85",
             outside("匹配分数", "99,01", QStringLiteral("0 … 99 %"))},
            {"score negative", "lineEdit_Score", "zh_CN", "-1", "MatchScore=85", outside("匹配分数", "-1", score)},
            {"score empty", "lineEdit_Score", "zh_CN", "", "MatchScore=85", empty("匹配分数", score)},
            {"score not a number", "lineEdit_Score", "zh_CN", "1e2", "MatchScore=85",
             notANumber("匹配分数", "1e2", score)},
            {"overlap Chinese", "lineEdit_iouThreshold", "zh_CN", QStringLiteral("３５"), "IOUThreshold=0.35", {}},
            {"overlap French comma", "lineEdit_iouThreshold", "fr_FR", "12,5", "IOUThreshold=0.125", {}},
            {"overlap low end", "lineEdit_iouThreshold", "zh_CN", "0", "IOUThreshold=0", {}},
            {"overlap high end", "lineEdit_iouThreshold", "fr_FR", "100", "IOUThreshold=1", {}},
            {"overlap beyond", "lineEdit_iouThreshold", "zh_CN", "100.01", "IOUThreshold=0.2",
             outside("重叠比率", "100.01", percent)},
            {"overlap negative", "lineEdit_iouThreshold", "fr_FR", "-0,5", "IOUThreshold=0.2",
             outside("重叠比率", "-0,5", percent)},
            {"overlap empty", "lineEdit_iouThreshold", "zh_CN", "", "IOUThreshold=0.2", empty("重叠比率", percent)},
            // The percent sign the field once took is not read into a number.
            {"overlap with sign", "lineEdit_iouThreshold", "zh_CN", "35%", "IOUThreshold=0.2",
             notANumber("重叠比率", "35%", percent)},
            {"defect Chinese", "lineEdit_defectRatio", "zh_CN", QStringLiteral("８"), "maxDefectRatio=0.08", {}},
            {"defect French comma", "lineEdit_defectRatio", "fr_FR", "2,5", "maxDefectRatio=0.025", {}},
            {"defect low end", "lineEdit_defectRatio", "zh_CN", "0", "maxDefectRatio=0", {}},
            {"defect high end", "lineEdit_defectRatio", "zh_CN", "100", "maxDefectRatio=1", {}},
            {"defect beyond", "lineEdit_defectRatio", "zh_CN", "150", "maxDefectRatio=0.05",
             outside("差异比率", "150", percent)},
            {"defect empty", "lineEdit_defectRatio", "fr_FR", "", "maxDefectRatio=0.05", empty("差异比率", percent)},
            {"defect not a number", "lineEdit_defectRatio", "zh_CN", "abc", "maxDefectRatio=0.05",
             notANumber("差异比率", "abc", percent)},
            {"defect three decimals", "lineEdit_defectRatio", "fr_FR", "2,125", "maxDefectRatio=0.05",
             QStringLiteral("差异比率：“2,125”最多只能有 2 位小数（允许范围 %1）").arg(percent)},
        };
        // The C strings for field and locale become QString when streamed, which matches the
        // column types that QFETCH asks for.
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.field << row.locale << row.typed << row.stored << row.refusal;
    }
    void parameterFieldsReachTheFile()
    {
        QFETCH(QString, field);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, refusal);
        // Declared before the environment, so the locale is in force when the window is built and,
        // as locals are destroyed in reverse order, until after it is gone.
        const LocaleInForce language {QLocale(locale)};
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        // Drops the training's success message, so that the list below holds only what the typing
        // caused.
        prompts.texts.clear();
        auto *edit = window->findChild<NumberField *>(field);
        const QString before = edit->text();

        typeInto(window, field.toLatin1().constData(), typed);
        if (refusal.isEmpty()) {
            QCOMPARE(prompts.texts, QStringList());
            // An accepted text must be committed by Return, with nothing left waiting for the
            // save.
            QVERIFY(!edit->isPending());
        } else {
            QCOMPARE(prompts.texts, QStringList {refusal});
            // After a refusal the field goes back to its earlier text, so field and value in force
            // agree and the save that follows is not stopped.
            QCOMPARE(edit->text(), before);
        }

        const QString path = env.files.filePath("typed.zpr");
        prompts.nextFile = path;
        QTest::mouseClick(window->findChild<QPushButton *>("SaveModel"), Qt::LeftButton);
        QCOMPARE(prompts.texts.last(), QStringLiteral("模板保存成功（含训练时原图+ROI）"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Cuts the key out of the expected line, "MatchNumber=" from "MatchNumber=12". Searching
        // for it after a line break keeps it from matching the tail of a longer key.
        const QByteArray key = stored.left(stored.indexOf('=') + 1);
        const qsizetype at = text.indexOf("\n" + key);
        QVERIFY(at >= 0);
        // Compares the line from after its leading break up to the next one. With at = 0 and the
        // next break at 15, the length is 15 - 0 - 1 = 14, which is "MatchNumber=12". Comparing
        // the whole line also catches extra digits behind the value.
        QCOMPARE(text.mid(at + 1, text.indexOf('\n', at + 1) - at - 1), stored);
    }

    // Typed and never confirmed, a refused text still stops the save: the
    // box names it and no file is asked for or written.
    void saveCommitsWhatIsTyped()
    {
        const LocaleInForce language {QLocale(QLocale::French, QLocale::France)};
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        prompts.texts.clear();
        auto *edit = window->findChild<NumberField *>("lineEdit_iouThreshold");
        // Selecting first makes the keys replace the old text instead of adding to it. No Return
        // follows, so the text is still uncommitted when the button is clicked.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("250"));
        // A name is ready on purpose: if the dialog were opened after all, the request would be
        // recorded and the file could appear.
        prompts.nextFile = env.files.filePath("never.zpr");
        QTest::mouseClick(window->findChild<QPushButton *>("SaveModel"), Qt::LeftButton);
        QCOMPARE(prompts.texts, QStringList {QStringLiteral("重叠比率：“250”不在允许范围 0 … 100 % 内")});
        QVERIFY(prompts.requests.isEmpty());
        QVERIFY(!QFile::exists(env.files.filePath("never.zpr")));
        QCOMPARE(window->IOUThreshold, 0.2);
    }

    // A model file's count of 0 is shown as the file holds it and named
    // before a match runs on it; nothing is matched.
    void heldCountFromAFileIsNamed()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        const cv::Mat frame = parts::frameWith({{150, 200}});
        showWithRegion(window, frame, cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        MatchParams params;
        // The form refuses a count of 0, so such a file can only be made here by writing it
        // directly. Region and picture are the usual ones, leaving the count as the only odd
        // value.
        params.MatchNumber = 0;
        const QString path = env.files.filePath("zero.zpr");
        QCOMPARE(TemplateModelFile::write(path, params, RoiInfo {0, QRectF(110, 160, 80, 80)}, frame),
                 TemplateModelFile::WriteStatus::Written);
        prompts.nextFile = path;
        click(window, "on_ReadModelBtn_clicked");
        // The load neither refuses the 0 nor replaces it with the default 20.
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_Num")->text(), QStringLiteral("0"));
        // A load alone does not train a window, so the training is repeated before the run; its
        // messages are then cleared to leave only what Execute causes.
        click(window, "on_trainModel_clicked");
        prompts.texts.clear();
        const QString logBefore = logOf(window);
        QTest::mouseClick(window->findChild<QPushButton *>("Execute"), Qt::LeftButton);
        QCOMPARE(prompts.texts,
                 QStringList {QStringLiteral("匹配个数：当前的值 0 不在允许范围 1 … 2147483647 内")});
        // A match writes its positions to the log, so an unchanged log shows that none was
        // reported.
        QCOMPARE(logOf(window), logBefore);
    }

    // The worker's answers as the program sees them.
    void workerAnswers_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("withPart");
        QTest::addColumn<QStringList>("signalsSeen");
        QTest::newRow("one part") << 10.0 << true << QStringList {"start", "result"};
        // An empty list of matches is answered with the motor signal alone: no start, no result
        // and no log line.
        QTest::newRow("all duplicates") << 10.0 << false << QStringList {"motor"};
        // A part was found, but without a scale its pixels cannot be turned into millimetres, so
        // it is treated like no part at all.
        QTest::newRow("no scale") << 0.0 << true << QStringList {"motor"};
    }
    void workerAnswers()
    {
        QFETCH(double, scale);
        QFETCH(bool, withPart);
        QFETCH(QStringList, signalsSeen);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        RedMesure_Scale = scale;
        QStringList seen;
        std::vector<MatchResult> sent;
        // All three handlers append to one list, so the comparison below checks the order of the
        // signals as well as their number: start has to come before result.
        connect(window, &MainWindow::SendVisionStartSignal, this, [&] { seen << "start"; });
        connect(window, &MainWindow::SendOpenMotorSignal, this, [&] { seen << "motor"; });
        connect(window, &MainWindow::SendMatchResult, this, [&](std::vector<MatchResult> results) {
            seen << "result";
            sent = results;
        });
        // The worker's result type is not the one the program receives: positions arrive here in
        // pixels and leave in SendMatchResult in millimetres.
        std::vector<template_matching::MatchResult> matches;
        if (withPart) {
            template_matching::MatchResult part;
            part.center_x = 1000;
            part.center_y = 500;
            part.angle = 12.5;
            part.score = 0.9;
            matches.push_back(part);
        }
        window->onReceiveMatchResult(matches);
        QCOMPARE(seen, signalsSeen);
        if (signalsSeen.contains("result")) {
            QCOMPARE(sent.size(), size_t(1));
            QCOMPARE(sent[0].angle, 12.5);
            // 1000 / 10 - 55 = 45 and 500 / 10 - 55 = -5. The test sets no SceneSize, so the
            // numbers rest on a half field of 55 being in force by default.
            QCOMPARE(QPointF(sent[0].center_x, sent[0].center_y), QPointF(45, -5));
            // The log shows the score in percent with three decimals, 0.9 as 90.000, and the angle
            // as it came.
            QVERIFY(logOf(window).contains("位置0: (45.00, -5.00), 角度: 12.50°, 分数: 90.000"));
        } else {
            QVERIFY(logOf(window).isEmpty());
        }
    }

    // Every frame is handed on while a request is armed, however many
    // requests armed it; the first answer disarms it.
    void frameGateArmsOneRequest()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        QSignalSpy handed(window, &MainWindow::SendSearchMat);
        const cv::Mat frame = parts::frameWith({});
        emit env.thread()->frameSingle(frame);
        // The count is read straight after the emit with no event loop in between, so the window
        // has to hand the frame on within the emit itself. Before anything is armed it hands on
        // nothing.
        QCOMPARE(handed.count(), 0);
        window->UpdatePipeline(MotorIdle);
        // Arming twice must not stack: the three frames below are handed on once each, giving 3
        // and not 6, and a single answer is enough to close the gate.
        window->UpdatePipeline(MotorIdle);
        for (int i = 0; i < 3; ++i)
            emit env.thread()->frameSingle(frame);
        QCOMPARE(handed.count(), 3);
        window->onReceiveOpenMotor();
        emit env.thread()->frameSingle(frame);
        QCOMPARE(handed.count(), 3);
        // Disarming does not show in the pipeline status, which is still MotorIdle; the status
        // alone therefore does not tell whether frames are passed on.
        QCOMPARE(window->matchWorker()->pipelineStatus(), int(MotorIdle));
    }

    // Refusals at the start of a run: a message, windowHidden, no thread.
    void startRefusals_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("trained");
        QTest::addColumn<QString>("message");
        // Each row breaks exactly one of the three conditions, so its message can only come from
        // that check.
        QTest::newRow("no scale") << true << 0.0 << true << "幅面矫正参数无效，请先进行幅面矫正！";
        QTest::newRow("no camera") << false << 10.0 << true << "相机打开失败，请检查相机连接或电源";
        QTest::newRow("no template") << true << 10.0 << false << "还未训练模版";
    }
    void startRefusals()
    {
        QFETCH(bool, camera);
        QFETCH(double, scale);
        QFETCH(bool, trained);
        QFETCH(QString, message);
        WindowEnvironment env;
        if (camera)
            env.feed({parts::frameWith({})});
        MainWindow *window = env.build(camera);
        Prompts prompts;
        RedMesure_Scale = scale;
        // Set directly instead of training, so that no training message gets into the list
        // compared below.
        window->templateTrained = trained;
        QSignalSpy hidden(window, &MainWindow::windowHidden);
        QVERIFY(!window->startMarkingProcess());
        // Exactly one message: the start gives up at the first failed condition.
        QCOMPARE(prompts.texts, QStringList {message});
        QCOMPARE(hidden.count(), 1);
        // Both the thread and the worker's own flag are checked, as a refused start must leave
        // neither of them running.
        QVERIFY(!window->matchWorker()->thread()->isRunning());
        QVERIFY(!window->matchWorker()->isRunning());
    }

private:
    // Held by pointer so that init() can replace it and cleanup() can end it between rows, while
    // the test object itself lives through all of them.
    std::unique_ptr<TemporaryHome> m_home;
};

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output is included below, where
// the class is complete; without it the meta-object would be undefined at link time.
VELTRANE_TEST(TestTeachingWindow)
#include "tst_TeachingWindow.moc"
