// The services around the passes of VisualCorrection: camera start and
// frame capture, the work-area correction, circle detection, the point
// grids and edits, the test marks and the image tools.
#include "correctionwindow/VisualCorrection.h"

#include "NumberField.h"
#include "ObjectRegistry.h"
#include "calibration/CircleDetector.h"
#include "calibration/NinePointsCorrection.h"
#include "correction/CorrectionGrid.h"
#include "correction/PointFileReader.h"
#include "settings/VisionValues.h"
#include "widgets/USBCameraWidget.h"
#include "widgets/VisionPrompt.h"

#include "ui_VisualCorrection.h"

#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>

#include <opencv2/imgcodecs.hpp>

#include <climits>
#include <cmath>

namespace {
// Detector limits from a circle size in pixels; a tiny camera scale must
// not overflow the conversion.
int pixelsToInt(double value)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // at INT_MAX together with infinity and oversized values.
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    return value > 0 ? int(value) : 0;
}
} // namespace

// Looks the thread up in the registry and starts it at most once. start() returns at once, so a
// caller must not expect a frame straight afterwards; on_RefreshImgBtn_clicked waits on a timer
// for that reason.
void VisualCorrection::startCameraThread()
{
    auto *thread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    if (!thread || thread->listCameras().isEmpty()) {
        qWarning() << "未识别到相机设备";
        tell(tr("未识别到相机设备"));
        return;
    }
    // A running thread that has delivered no frame yet is still opening the camera; one that has
    // delivered a frame needs nothing more.
    if (thread->isRunning()) {
        if (m_currentFrame.empty())
            tell(tr("正在打开相机，请稍等"));
        return;
    }
    thread->start();
}

// Waits for the background conversion in a local event loop, so the caller gets a plain return
// value while the window keeps handling events. Other slots can therefore run before this returns.
// Without a frame the result is a null image, which callers have to test; the refresh button is
// enabled again on both ways out.
QImage VisualCorrection::ReturnOneImg()
{
    if (m_currentFrame.empty()) {
        ui->RefreshImgBtn->setEnabled(true);
        return QImage();
    }
    qDebug() << "m_currentImage大小" << m_currentFrame.rows << m_currentFrame.cols;
    QFutureWatcher<QImage> watcher;
    QEventLoop loop;
    // Connected before the future is set, so the finish signal cannot be sent while nobody is
    // listening and leave the loop running for good.
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(startReturnOneImg());
    if (!watcher.isFinished())
        loop.exec();
    ui->RefreshImgBtn->setEnabled(true);
    return watcher.result();
}

void VisualCorrection::refreshImage()
{
    const QImage image = ReturnOneImg();
    qDebug() << "img大小:" << image.size();
    ui->imageView->setVisible(true);
    ui->imageView->setImage(image);
    ui->imageView->fitToView();
}

// Turns nine clicked points into the stored work area. The clicks only place the square: its side
// comes from the field size and the camera scale. All checks come before anything is stored, so a
// refused input leaves the settings and the camera stream as they were.
void VisualCorrection::CaptureWorkArea(const QList<QPointF> &points)
{
    const cv::Mat frame = awaitRotatedFrame().clone();
    if (points.size() != 9) {
        tell(tr("手动点击不足九个点"));
        return;
    }
    if (!checkCameraScales())
        return;
    // The square's side and the scale both divide by the field size.
    if (SceneSize <= 0) {
        tell(tr("场镜大小格式有误"));
        return;
    }
    // After sorting into a 3x3 grid, entry 4 of 0 to 8 is the middle point, whatever order the
    // user clicked in.
    const QPointF centre = NinePointsCorrection::sortGrid3x3(points).at(4);
    const QRect square = CorrectionGrid::workAreaSquare(centre, SceneSize, std::abs(Redcorrect_scale));
    if (square.width() <= 0 || square.height() <= 0 || frame.empty())
        return;
    // Only the part inside the frame counts for the checks. A 500 x 500 square at (-20, 10) in a
    // 640 x 480 frame leaves 480 x 470 pixels starting at (0, 10).
    const QRect inFrame = square.intersected(QRect(0, 0, frame.cols, frame.rows));
    if (inFrame.isEmpty()) {
        qWarning() << "ROI超出图像范围";
        return;
    }
    qDebug() << "截取图像宽度:" << inFrame.width();
    qDebug() << "截取图像高度:" << inFrame.height();
    qDebug() << "场镜大小：" << SceneSize;
    RedMesure_Scale = double(inFrame.width()) / SceneSize;
    // The full square is stored: the camera correction maps it onto the
    // field even where the frame cuts it.
    const bool stored = saveWorkAreaSettings(QRectF(square));
    // The square is stored before the thread reloads its calibration, and the corrected stream is
    // switched on before a stopped thread is started.
    if (m_videoThread) {
        m_videoThread->reloadCalibration();
        m_videoThread->correctedStream = true;
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    qDebug() << "计算换算比例scale" << RedMesure_Scale;
    if (RedMesure_Scale != 0 && stored)
        tell(tr("工作区域校正成功"));
    else
        tell(tr("工作区域校正失败，请重新矫正"));
}

// Finds circle centres, in pixels of the given frame. An empty list stands for a refused field or
// scale and an empty frame as well as for no circles found.
QList<QPointF> VisualCorrection::onDetectCircles(const cv::Mat &frame)
{
    int S = 0;
    if (!readFieldSize(&S) || !readCircleRadius())
        return {};
    if (frame.empty())
        return {};
    if (!checkCameraScales())
        return {};
    // Expected radius in pixels; the scale may be negative, so only its size is used. A radius of
    // 2 at 0.1 per pixel gives 20, hence radii of 10 to 28 and areas of about 804 to 3216 pixels.
    const double p = m_circleRadius / std::abs(Redcorrect_scale);
    m_circleDetector->fieldSize = S;
    m_circleDetector->minRadius = pixelsToInt(0.5 * p);
    m_circleDetector->maxRadius = pixelsToInt(1.4 * p);
    // The area limits use their own factors, 0.8 and 1.6 of the radius, so they are not simply the
    // areas of the two radius limits.
    m_circleDetector->minArea = pixelsToInt(M_PI * (0.8 * p) * (0.8 * p));
    m_circleDetector->maxArea = pixelsToInt(M_PI * (1.6 * p) * (1.6 * p));
    m_circleDetector->minCircularity = 0.5f;
    QList<QPointF> centres;
    // The detector works on a copy, so the caller's frame keeps its pixels.
    for (const CircleInfo &circle : m_circleDetector->detectCircles(frame.clone(), m_gridSize))
        centres << QPointF(circle.center.x, circle.center.y);
    return centres;
}

VisualCorrection::Points VisualCorrection::makeNinePoints()
{
    int S = 0;
    if (!readFieldSize(&S))
        return {};
    return CorrectionGrid::theoreticalGrid(S, 3);
}

VisualCorrection::Points VisualCorrection::makeGridPoints(int code)
{
    int S = 0;
    if (!readFieldSize(&S))
        return {};
    // A code without a grid gives side 0 and so an empty list, the same answer as for a refused
    // field size.
    const int side = CorrectionGrid::sideOfCode(code);
    return side ? CorrectionGrid::theoreticalGrid(S, side) : Points();
}

void VisualCorrection::showPointsInEdits(const QList<QPointF> &points)
{
    // Six decimals, as a clicked measurement has always been given: the
    // fields hold what they show, and the fit reads the fields.
    const auto shown = [](double mm) { return std::round(mm * 1e6) / 1e6; };
    // List entry k - 1 belongs to field k. A list shorter than nine leaves the remaining fields as
    // they are, and entries after the ninth are ignored.
    for (int k = 1; k <= 9 && k <= points.size(); ++k) {
        if (NumberField *field = pointField(k, QLatin1Char('X')))
            field->setValue(shown(points.at(k - 1).x()));
        if (NumberField *field = pointField(k, QLatin1Char('Y')))
            field->setValue(shown(points.at(k - 1).y()));
    }
}

// Collects the points from the fields, all or nothing: one refused field discards the points read
// so far. A missing pair is merely skipped, so the list can be shorter than nine and an index then
// no longer tells the field number.
VisualCorrection::Points VisualCorrection::readPointsFromEdits()
{
    Points points;
    for (int k = 1; k <= 9; ++k) {
        float x = 0;
        float y = 0;
        const EditPoint read = readEditPoint(k, &x, &y);
        if (read == EditPoint::Missing)
            continue;
        if (read != EditPoint::Read)
            return {};
        points.emplace_back(x, y);
        qDebug().noquote() << QStringLiteral("点%1: 读取坐标 (%2, %3)")
                                  .arg(k - 1)
                                  .arg(double(x), 0, 'f', 4)
                                  .arg(double(y), 0, 'f', 4);
    }
    return points;
}

// Both fields must pass before either output is written, so x and y hold new values only when Read
// is returned. The loop stops at the first refusal, with X checked before Y.
VisualCorrection::EditPoint VisualCorrection::readEditPoint(int k, float *x, float *y)
{
    NumberField *fieldX = pointField(k, QLatin1Char('X'));
    NumberField *fieldY = pointField(k, QLatin1Char('Y'));
    if (!fieldX || !fieldY)
        return EditPoint::Missing;
    // Typed and not yet confirmed counts as confirmed now; an empty field,
    // a text that is no number or one outside the range is named.
    for (NumberField *field : {fieldX, fieldY}) {
        if (!field->commit() || !field->checkHeld())
            return EditPoint::Refused;
    }
    *x = float(fieldX->value());
    *y = float(fieldY->value());
    return EditPoint::Read;
}

void VisualCorrection::on_MarkNineTestRectangleBtn_clicked()
{
    int S = 0;
    if (!readFieldSize(&S))
        return;
    // The 3x3 grid has its own signal; other sides travel as a code, and a side whose code is 0
    // sends nothing.
    if (m_gridSize == 3)
        emit TestRectangle(S, true);
    else if (const int code = CorrectionGrid::codeOfSide(m_gridSize))
        emit TestGrid(S, code);
}

void VisualCorrection::on_MarkTestRectBtn_clicked()
{
    int S = 0;
    if (!readFieldSize(&S))
        return;
    // The test rectangle belongs to the nine-point correction; larger grids
    // mark theirs with the grid button.
    if (m_gridSize != 3) {
        tell(tr("点数请先选择为3x3"));
        return;
    }
    emit TestRectangle(S, true);
}

// Builds the circle array for the current grid size. It draws with m_circleRadius, so callers run
// readCircleRadius first.
QPainterPath VisualCorrection::circlePattern(double factor)
{
    Points points = theoreticalOfGrid(m_gridSize);
    for (cv::Point2f &p : points) {
        // Scales the positions about the origin and not the circles: with the factor 0.909 a point
        // at 55 moves to 50 while its radius stays the same.
        p *= float(factor);
        if (factor != 1.0)
            qDebug() << "理论点坐标：" << p.x << "," << p.y;
    }
    // Rings 0.06 mm apart fill each circle.
    return CorrectionGrid::buildCircleArrayPath(points, m_circleRadius, 2, 3.0);
}

void VisualCorrection::on_CorAfterCirclesBtn_clicked()
{
    // A circle size the field refuses marks nothing; nor does a field size
    // it refuses (no grid points, no pattern).
    if (!readCircleRadius())
        return;
    const QPainterPath pattern = circlePattern(1.0);
    if (!pattern.isEmpty())
        emit StandardRectangle(pattern);
}

void VisualCorrection::on_GenerateCirclesArrayBtn_clicked()
{
    if (!readCircleRadius())
        return;
    // The factor is 1 / 1.1. The pattern is built and tested before the clear signal goes out, so
    // a refused field size does not cost the user the current correction.
    const QPainterPath pattern = circlePattern(0.9090909090909091);
    if (pattern.isEmpty())
        return;
    // The pattern is marked without the current correction.
    emit sendClearParams();
    emit StandardRectangle(pattern);
}

void VisualCorrection::on_RefreshImgBtn_clicked()
{
    // The timer below is set even if no camera was found; the refresh then shows the frame still
    // held, or a null image.
    startCameraThread();
    // The window is the timer's context: a closed window gets no refresh.
    QTimer::singleShot(800, this, &VisualCorrection::refreshImage);
}

// Turns the displayed picture so that the line through two clicked points becomes horizontal or
// vertical. Only the view receives the result; the held camera frame is not changed here.
void VisualCorrection::on_pushButton_rotate_clicked()
{
    on_RefreshImgBtn_clicked();
    // The refresh above runs later from its timer, so these are still the points clicked on the
    // picture now in view.
    const QList<QPointF> points = ui->imageView->getPoints();
    if (points.size() != 2) {
        tell(tr("请先选择两个点"));
        return;
    }
    const QImage image = ReturnOneImg();
    if (image.isNull()) {
        tell(tr("没有可旋转的图像"));
        return;
    }

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("rotationDialog"));
    dialog.setWindowTitle(tr("选择旋转方式"));
    dialog.resize(300, 120);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("请选择旋转方式："), &dialog));
    // Stays 0 if the line already lies as wanted, in which case the picture is shown without
    // resampling.
    double angle = 0;
    auto addButton = [&](const QString &text) {
        auto *button = new QPushButton(text, &dialog);
        button->setMinimumHeight(31);
        layout->addWidget(button);
        return button;
    };
    // The handlers capture locals by reference. That holds because the dialog is run to its end
    // inside this function, while points, angle and dialog still exist.
    connect(addButton(tr("使两点连线水平")), &QPushButton::clicked, &dialog, [&] {
        angle = CorrectionGrid::rotationAngle(points.at(0), points.at(1), false);
        dialog.accept();
    });
    connect(addButton(tr("使两点连线垂直")), &QPushButton::clicked, &dialog, [&] {
        angle = CorrectionGrid::rotationAngle(points.at(0), points.at(1), true);
        dialog.accept();
    });
    connect(addButton(tr("取消")), &QPushButton::clicked, &dialog, &QDialog::reject);
    if (VisionPrompt::run(&dialog) != QDialog::Accepted)
        return;

    QImage turned = image;
    if (angle != 0) {
        const QPoint centre = image.rect().center();
        QTransform transform;
        // QTransform applies the last call first: the centre moves to the origin, the picture
        // turns, then it moves back. The result grows to hold the whole turned picture, so 640 x
        // 480 turned by 90 degrees becomes 480 x 640.
        transform.translate(centre.x(), centre.y());
        transform.rotate(angle);
        transform.translate(-centre.x(), -centre.y());
        turned = image.transformed(transform, Qt::SmoothTransformation);
    }
    ui->imageView->setImage(turned);
    ui->imageView->fitToView();
    qDebug() << "图像旋转完成，角度:" << angle << "度";
}

// Saves the held frame twice, as captured and as corrected. A failure is added to the error text
// instead of ending the method, so one picture is still written when the other fails, and success
// is reported only when both were.
void VisualCorrection::on_saveImgBtn_clicked()
{
    if (m_currentFrame.empty()) {
        tell(tr("当前没有图像可保存"));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/temp");
    if (!QDir().mkpath(folder)) {
        tell(tr("无法创建文件夹: ") + folder);
        return;
    }
    // Both names share one stamp, so the two pictures of a save can be paired.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    const QString rawPath = folder + QStringLiteral("/Original_") + stamp + QStringLiteral(".png");
    const QString correctedPath = folder + QStringLiteral("/Corrected_") + stamp + QStringLiteral(".png");

    QString errors;
    bool rawSaved = false;
    // imwrite can throw as well as return false, for example for an unsupported image; both cases
    // leave rawSaved false and share one message.
    try {
        // OpenCV takes a byte string, so the path is given in the system's local encoding; the
        // desktop path may hold characters outside ASCII.
        rawSaved = cv::imwrite(rawPath.toLocal8Bit().toStdString(), m_currentFrame);
    } catch (const cv::Exception &error) {
        qWarning() << "[VisualCorrection]" << error.what();
    }
    if (rawSaved)
        qDebug() << "原图保存成功:" << rawPath;
    else
        errors += tr("原图保存失败; ");

    auto *thread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    if (!thread) {
        errors += tr("无法获取视频处理线程; ");
    } else {
        // The thread gets a copy, so the held frame stays as it was saved above.
        const cv::Mat corrected = thread->rotatedFrame(m_currentFrame.clone());
        if (corrected.empty())
            errors += tr("校正后图像为空; ");
        else if (USBCameraWidget::matToQImage(corrected).save(correctedPath))
            qDebug() << "校正图保存成功:" << correctedPath;
        else
            errors += tr("校正图保存失败; ");
    }

    if (errors.isEmpty())
        VisionPrompt::message(this, tr("图像保存成功！\n路径: %1").arg(folder), true);
    else
        tell(tr("保存过程出错: ") + errors);
}
