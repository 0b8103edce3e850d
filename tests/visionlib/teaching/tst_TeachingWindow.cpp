#include "MainWindow.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "teaching/TemplateModelFile.h"
#include "worker/MatchThread.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <optional>

#include "DiskFaults.h"
#include "TeachingFixture.h"
#include "TestRegistry.h"

class TestTeachingWindow : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<TemporaryHome>(); }
    void cleanup()
    {
        m_home.reset();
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
        QTest::newRow("field 111") << 111 << 10.0 << QPointF(45, -5);
        QTest::newRow("no scale") << 110 << 0.0 << QPointF(0, 0);
    }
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
    void trainingReportsThePosition()
    {
        QFETCH(double, scale);
        QFETCH(int, positions);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        Prompts prompts;
        RedMesure_Scale = scale;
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
        window->templateMask = cv::Mat(120, 120, CV_8UC1, cv::Scalar(0));
        window->templateMask(cv::Rect(0, 0, 60, 120)).setTo(255);
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        QCOMPARE(prompts.texts, QStringList {"训练模版成功"});
        QVERIFY(window->templateTrained);
    }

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
        window->findChild<QLineEdit *>("lineEdit_Num")->setText("7");
        window->findChild<QLineEdit *>("lineEdit_Score")->setText("90");
        click(window, "on_trainModel_clicked");

        QSignalSpy saved(window, &MainWindow::SendSaveModelSignal);
        const QString chosen = env.files.filePath("model");
        prompts.nextFile = chosen;
        click(window, "on_SaveModel_clicked");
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
        QCOMPARE(window->MatchNumber, 20);
        prompts.nextFile = path;
        click(window, "on_ReadModelBtn_clicked");
        QCOMPARE(prompts.requests.last().folder, QString());
        QCOMPARE(window->MatchNumber, 7);
        QCOMPARE(window->MatchScore, 0.9);
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_Score")->text(), QStringLiteral("90"));
        QVERIFY(!window->templateTrained);
        QCOMPARE(window->loadedModelPath, path);
        const cv::Mat shown = editorOf(window)->currentImage();
        QCOMPARE(cv::norm(shown, frame, cv::NORM_INF), 0.0);
        QCOMPARE(editorOf(window)->roiInfo().rect, QRectF(110, 160, 80, 80));

        const QString again = env.files.filePath("again.zpr");
        prompts.nextFile = again;
        click(window, "on_SaveModel_clicked");
        QVERIFY(QFile::exists(again));
        // The save dialog starts where the last model was saved, in any window.
        QCOMPARE(prompts.requests.last().folder, path);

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
        QByteArray garbage(2000, Qt::Uninitialized);
        quint32 seed = 7;
        for (char &byte : garbage)
            byte = char((seed = seed * 1103515245u + 12345u) >> 24);
        QTest::newRow("2000 bytes of garbage") << garbage << QStringLiteral("文件中没有模板参数，不是模板文件。");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("文件为空。");
        QByteArray claim("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        claim += QByteArray("\0\0\xea\x60\0\0\xea\x60\x08\x02\0\0\0", 13) + QByteArray(40, '\0');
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
        window->findChild<QLineEdit *>("lineEdit_Num")->setText("7");
        click(window, "on_trainModel_clicked");
        QVERIFY(window->templateTrained);
        const RoiInfo region = editorOf(window)->roiInfo();

        const QString path = env.files.filePath("bad.zpr");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        prompts.nextFile = path;
        click(window, "on_ReadModelBtn_clicked");
        QCOMPARE(prompts.texts.last(),
                 QStringLiteral("无法打开模版文件!\n文件：%1\n原因：%2").arg(QDir::toNativeSeparators(path), reason));
        QVERIFY(window->templateTrained);
        QCOMPARE(window->MatchNumber, 7);
        QCOMPARE(editorOf(window)->roiInfo().rect, region.rect);
        QCOMPARE(cv::norm(editorOf(window)->currentImage(), frame, cv::NORM_INF), 0.0);
        QVERIFY(window->loadedModelPath.isEmpty());
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        QVERIFY(!system.contains("TemplatePath/LastReadPath"));

        // What was trained still saves: picture and region as before.
        const QString kept = env.files.filePath("kept.zpr");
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
        QDir(env.files.path()).mkdir("taken.zpr");
        showWithRegion(window, parts::frameWith({{150, 200}}), cv::Point(150, 200));
        click(window, "on_trainModel_clicked");
        QSignalSpy saved(window, &MainWindow::SendSaveModelSignal);
        prompts.nextFile = env.files.filePath(name);
        {
            std::optional<DiskFaults::WriterFault> injected;
            if (fault != 0)
                injected.emplace(fault, QStringLiteral(".zpr"));
            click(window, "on_SaveModel_clicked");
        }
        const QString shown = prompts.texts.last();
        QVERIFY2(shown.startsWith(QStringLiteral("无法打开文件进行写入!\n")), qPrintable(shown));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(env.files.filePath(name))) && shown.contains(reason),
                 qPrintable(shown));
        QVERIFY(!prompts.texts.contains(QStringLiteral("模板保存成功（含训练时原图+ROI）")));
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFileInfo(env.files.filePath(name)).isFile());
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        QVERIFY(!system.contains("TemplatePath/LastSavePath"));
    }

    void percentFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("shown");
        QTest::newRow("defect above 100") << "lineEdit_defectRatio" << "150" << 1.0 << "100%";
        QTest::newRow("defect not a number") << "lineEdit_defectRatio" << "abc" << 0.05 << "5%";
        QTest::newRow("overlap with sign") << "lineEdit_iouThreshold" << "35%" << 0.35 << "35%";
        QTest::newRow("overlap negative") << "lineEdit_iouThreshold" << "-3" << 0.0 << "0%";
    }
    void percentFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, fraction);
        QFETCH(QString, shown);
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        auto *edit = window->findChild<QLineEdit *>(field);
        edit->setText(typed);
        emit edit->editingFinished();
        QCOMPARE(field.contains("defect") ? window->maxDefectRatio : window->IOUThreshold, fraction);
        QCOMPARE(edit->text(), shown);
    }

    // The worker's answers as the program sees them.
    void workerAnswers_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("withPart");
        QTest::addColumn<QStringList>("signalsSeen");
        QTest::newRow("one part") << 10.0 << true << QStringList {"start", "result"};
        QTest::newRow("all duplicates") << 10.0 << false << QStringList {"motor"};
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
        connect(window, &MainWindow::SendVisionStartSignal, this, [&] { seen << "start"; });
        connect(window, &MainWindow::SendOpenMotorSignal, this, [&] { seen << "motor"; });
        connect(window, &MainWindow::SendMatchResult, this, [&](std::vector<MatchResult> results) {
            seen << "result";
            sent = results;
        });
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
            QCOMPARE(QPointF(sent[0].center_x, sent[0].center_y), QPointF(45, -5));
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
        QCOMPARE(handed.count(), 0);
        window->UpdatePipeline(MotorIdle);
        window->UpdatePipeline(MotorIdle);
        for (int i = 0; i < 3; ++i)
            emit env.thread()->frameSingle(frame);
        QCOMPARE(handed.count(), 3);
        window->onReceiveOpenMotor();
        emit env.thread()->frameSingle(frame);
        QCOMPARE(handed.count(), 3);
        QCOMPARE(window->matchWorker()->pipelineStatus(), int(MotorIdle));
    }

    // Refusals at the start of a run: a message, windowHidden, no thread.
    void startRefusals_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("trained");
        QTest::addColumn<QString>("message");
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
        window->templateTrained = trained;
        QSignalSpy hidden(window, &MainWindow::windowHidden);
        QVERIFY(!window->startMarkingProcess());
        QCOMPARE(prompts.texts, QStringList {message});
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!window->matchWorker()->thread()->isRunning());
        QVERIFY(!window->matchWorker()->isRunning());
    }

private:
    std::unique_ptr<TemporaryHome> m_home;
};

VELTRANE_TEST(TestTeachingWindow)
#include "tst_TeachingWindow.moc"
