#include "BatchWindow.h"
#include "FileCamera.h"

#include "Device/ConfigSettings.h"
#include "MainWindow.h"

#include <QGraphicsView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <opencv2/imgproc.hpp>

#include "TestRegistry.h"

namespace {

// Pixels per millimetre the camera is calibrated to.
constexpr double pixelsPerMm = 10.0;
const cv::Point taughtAt(200, 240);
const cv::Point partAt(400, 300);

// A dark cross on white with one long arm: no turn of it looks like itself,
// so the match's angle is known.
cv::Mat frameWithPartAt(cv::Point centre)
{
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar::all(255));
    const cv::Scalar dark = cv::Scalar::all(20);
    cv::rectangle(frame, cv::Rect(centre.x - 5, centre.y - 30, 10, 65), dark, cv::FILLED);
    cv::rectangle(frame, cv::Rect(centre.x - 22, centre.y - 18, 44, 10), dark, cv::FILLED);
    return frame;
}

bool near(QPointF a, QPointF b, double tolerance)
{
    return qAbs(a.x() - b.x()) < tolerance && qAbs(a.y() - b.y()) < tolerance;
}

QString text(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

// The batch start from the panel's button with the camera window reading
// image files: the template is taught through the window, the real matcher
// finds the part, and the posed copy's job reaches the simulated controller.
class TestBatchStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        resetRoadState();
        QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("System/CameraUniqueID"), m_camera.id());
    }
    void cleanup() { resetRoadState(); }

    void startFindsThePartAndMarksItsCopy()
    {
        BatchWindow w;
        // Ends the camera's reads before the window goes.
        const auto release = qScopeGuard([this] { m_camera.release(); });
        QVERIFY(w.connect(batchMode));
        QVERIFY(m_camera.attach(w.camera()));
        // The camera calibrated, as its correction leaves it.
        {
            ConfigSettings vision(TolvicWidget::markConfigFolder() + QStringLiteral("/VisionSeting.ini"));
            vision.setValue(QStringLiteral("VisionCorrection"), QStringLiteral("RedMesure_Scale"), pixelsPerMm);
            vision.sync();
        }
        w.camera()->updateCameraParams();
        m_camera.play(frameWithPartAt(taughtAt));
        w.camera()->OpenCamera();
        QVERIFY(m_camera.holds(frameWithPartAt(taughtAt)));

        // Taught as the operator does: the picture taken, a region round
        // the part, the training; the item's offset is learnt from it.
        QGraphicsItem *item = w.addPart({10, 0});
        QVERIFY(QMetaObject::invokeMethod(w.camera(), "on_getImageBtn_clicked"));
        auto *editor = w.camera()->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        QVERIFY(editor);
        QVERIFY(QMetaObject::invokeMethod(w.camera(), "on_drawRoi_clicked"));
        QWidget *area = editor->viewport();
        const QPoint from = editor->mapFromScene(QPointF(taughtAt.x - 40, taughtAt.y - 40));
        const QPoint to = editor->mapFromScene(QPointF(taughtAt.x + 40, taughtAt.y + 40));
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        {
            // The camera window's notice of success is a modal dialog.
            CameraMessages messages;
            QVERIFY(QMetaObject::invokeMethod(w.camera(), "on_trainModel_clicked"));
            QCOMPARE(messages.closed, 1);
        }
        QVERIFY(w.camera()->templateTrained);
        QCOMPARE(w.match()->itemParams().size(), 1);
        const ItemParam learnt = w.match()->itemParams().first();
        const QPointF model(learnt.CenterX, learnt.CenterY);
        QVERIFY(near(QPointF(learnt.Dx, learnt.Dy), QPointF(10, 0) - model, 1e-6));

        // The part has moved on the conveyor when the run starts.
        QVERIFY(m_camera.show(frameWithPartAt(partAt)));
        w.clearSent();
        QSignalSpy found(w.camera(), &MainWindow::SendMatchResult);
        auto *start = w.window.findChild<QPushButton *>(QStringLiteral("SendLaserDateBtn"));
        QVERIFY(start);
        start->click();
        QVERIFY(w.match()->batchRunning());
        QTRY_VERIFY(simulator().commandLines().contains("$VO=1"));

        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 30000);
        const auto parts = found.first().first().value<std::vector<MatchResult>>();
        QCOMPARE(parts.size(), size_t(1));
        const QPointF shift = QPointF(partAt.x - taughtAt.x, partAt.y - taughtAt.y) / pixelsPerMm;
        const QPointF part(parts.front().center_x, parts.front().center_y);
        QVERIFY2(near(part, model + shift, 0.3), qPrintable(text(part)));
        QVERIFY2(qAbs(parts.front().angle) < 1.0, qPrintable(QString::number(parts.front().angle)));

        QCOMPARE(w.match()->copies().size(), 1);
        const s_itemPropety posed = w.facade()->getItemPropety(w.match()->copies().first());
        QVERIFY2(near(posed.pos, QPointF(10, 0) + shift, 0.5), qPrintable(text(posed.pos)));
        QVERIFY(near(w.facade()->getItemPropety(item).pos, QPointF(10, 0), 1e-6));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t> {2}, 20000);
        QCOMPARE(markedSegments(simulator().receivedFiles().first().data), 1);
        QTRY_VERIFY_WITH_TIMEOUT(w.runLines().contains("$SM"), 20000);

        w.tip()->stopButton()->click();
        QVERIFY(!w.match()->batchRunning());
    }

private:
    FileCamera m_camera;
};

VELTRANE_TEST(TestBatchStart)
#include "tst_BatchStart.moc"
