#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "TolvicWidget.h"
#include "stl3D/Relief3D.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "ReliefFixture.h"
#include "RoadFixture.h"
#include "TestRegistry.h"
#include "WindowManager.h"

#include <memory>

// A relief project saved by an older version may hold a step depth the
// lift cannot reach: one between two of its pulses. Opened in the main
// window's relief page on a controller that reports its lift (1 mm a turn,
// 8 pulses a turn: 0.125 mm a pulse), Mark refuses it on screen naming the
// two depths the lift can reach, and nothing reaches the controller; a step
// on a pulse is marked as exactly that many pulses.
class TestReliefHeldStep : public QObject
{
    Q_OBJECT

    // The window tests of this area run on an X server: a window manager
    // places and focuses the windows there, as the operator meets them.
    WindowManager m_manager;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RoadWindow> m_road;

    // A depth image of 3 x 2 mm in 32 layers at 254 DPI, the step held.
    QString writeProject(double step) const
    {
        const QString image = ReliefFiles::writeImage(m_dir->filePath(QStringLiteral("depth.png")), 3, 2);
        const QJsonObject parameters{{"frequency", 30},   {"power", 60},          {"speed", 1000},
                                     {"dpi", 254},        {"laminationSize", 32}, {"stepDeep", step},
                                     {"laminationTimes", 1}, {"stepAngle", 0}};
        const QJsonObject root{{"reliefType", 0}, {"reliefFilePath", image}, {"parameters", parameters}};
        return ReliefFiles::writeText(m_dir->filePath(QStringLiteral("held.reliefproj")),
                                      QJsonDocument(root).toJson());
    }

    QPushButton *button(const char *name) const
    {
        return m_road->window.relief3D()->findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QString why = m_manager.start();
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }

    void init()
    {
        resetRoadState();
        m_dir = std::make_unique<QTemporaryDir>();
        m_road = std::make_unique<RoadWindow>();
        // A fibre source with a linear power map, and the lift's lead and
        // pulses a turn as the controller reports them.
        QList<QPair<QString, QString>> device{{"$FUN1", "1"}, {"$M220", "1"}, {"$M201", "1"}, {"$M207", "8"}};
        for (int i = 0; i <= 10; ++i)
            device.append({QStringLiteral("$PM%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i * 10)});
        QVERIFY(m_road->connectNetwork(QStringLiteral("VK-B"), device));
        QVERIFY(m_road->shown());
        simulator().setReplyScript("$SM", {{10, statusLine("Run")}, {10, "Finish\r\n"}, {10, statusLine("Idle")}});
    }

    void cleanup()
    {
        m_road.reset();
        resetRoadState();
        m_dir.reset();
    }

    void cleanupTestCase()
    {
        m_manager.stop();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void heldStepAtMark_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("named"); // empty: marked
        QTest::addColumn<int>("pulses");
        QTest::newRow("0.8 pulses") << 0.1 << QStringList{"0 mm", "0.125 mm"} << 0;
        QTest::newRow("25.6 pulses, the descent within the travel")
            << 3.2 << QStringList{"3.125 mm", "3.25 mm"} << 0;
        QTest::newRow("on a pulse") << 0.375 << QStringList() << 3;
    }
    void heldStepAtMark()
    {
        QFETCH(double, step);
        QFETCH(QStringList, named);
        QFETCH(int, pulses);
        Relief3D *page = m_road->window.relief3D();
        // As the drawing tool bar's relief action opens it.
        page->updateSource();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        {
            Prompt::Answers answers({writeProject(step)});
            QTest::mouseClick(button("openProjBtn"), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
        }
        QVERIFY(page->isSourceLoaded());
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEdit_StepNumber"))->text(),
                 QLocale().toString(step));
        m_road->clearSent();

        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        QTest::mouseClick(button("markBtn_2"), Qt::LeftButton);
        if (!named.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            QVERIFY2(said.contains(QStringLiteral("步进深度")), qPrintable(said));
            for (const QString &depth : named)
                QVERIFY2(said.contains(depth), qPrintable(depth + QStringLiteral(" not in: ") + said));
            QVERIFY(!MarkingFlags::relief3DActive);
            for (const QByteArray &line : m_road->sentLines())
                QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            QVERIFY(simulator().receivedFiles().isEmpty());
            page->close();
            return;
        }
        QCOMPARE(boxes.requests().size(), 0);
        QVERIFY(MarkingFlags::relief3DActive);
        QTRY_VERIFY_WITH_TIMEOUT(!MarkingFlags::relief3DActive, 60000);
        m_road->sentLines();
        m_road->tip()->close();
        QVERIFY2(simulator().commandLines().contains("$SM"),
                 qPrintable(page->runProgressDialog()->windowTitle() + QLatin1Char(' ')
                            + page->runProgressDialog()->messageText()));
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        // Every drop of the lift between layers is the step's pulses; the
        // climb at the end brings it back by all of them.
        static const QRegularExpression zstep(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
        QList<quint64> drops;
        quint64 back = 0;
        for (const QString &line : job.lines) {
            const QRegularExpressionMatch m = zstep.match(line);
            if (!m.hasMatch())
                continue;
            if (m.capturedLength(2) > 0)
                drops << m.captured(1).toULongLong();
            else
                back += m.captured(1).toULongLong();
        }
        QVERIFY(!drops.isEmpty());
        QCOMPARE(drops, QList<quint64>(drops.size(), quint64(pulses)));
        QCOMPARE(back, quint64(drops.size()) * quint64(pulses));
        page->close();
    }
};

VELTRANE_TEST(TestReliefHeldStep)
#include "tst_ReliefHeldStep.moc"
