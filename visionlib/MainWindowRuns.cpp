// The vision window's matching runs: the program's one-shot match, the
// operator's match, the test run on image files and the pictures around them.

#include "MainWindow.h"

#include "EdgeFeatureMatcher.h"
#include "MainWindowForm.h"
#include "camera/VideoThread.h"
#include "matcher/RegisteredMatcher.h"
#include "roi/ROIGraphicsView.h"
#include "settings/VisionValues.h"
#include "teaching/MatchDrawing.h"
#include "teaching/MatchReport.h"
#include "widgets/VisionPrompt.h"
#include "worker/FrameMatch.h"
#include "worker/MatchThread.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using RawMatch = template_matching::MatchResult;

namespace {
// Only forms the path. on_saveSourceAndMode_clicked creates the folder before writing; the other
// users expect it to exist.
QString imageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img");
}

// Saved pictures: colour as 24-bit RGB (alpha dropped), one channel as gray.
QImage exportImage(const cv::Mat &picture)
{
    // A null image stands for every picture that cannot be exported: empty, not 8 bits per
    // channel, or with a channel count other than 1, 3 or 4. Saving a null image returns false,
    // which is how the caller learns of it.
    if (picture.empty() || picture.depth() != CV_8U)
        return QImage();
    cv::Mat converted;
    if (picture.channels() == 1)
        return QImage(picture.data, picture.cols, picture.rows, qsizetype(picture.step), QImage::Format_Grayscale8)
            .copy();
    if (picture.channels() == 3)
        cv::cvtColor(picture, converted, cv::COLOR_BGR2RGB);
    else if (picture.channels() == 4)
        cv::cvtColor(picture, converted, cv::COLOR_BGRA2RGB);
    else
        return QImage();
    // QImage only borrows the pixels passed to it, and converted is freed on return, so copy() is
    // what makes the result valid. The step is passed because rows may be padded or belong to a
    // wider picture.
    return QImage(converted.data, converted.cols, converted.rows, qsizetype(converted.step), QImage::Format_RGB888)
        .copy();
}
} // namespace

// Gathers the current settings into one value, so a run started with it does not see later changes
// to the numbers. The two matchers are only pointed to: they must outlive the run, also when it
// works on another thread.
FrameMatch MainWindow::frameMatch() const
{
    FrameMatch search;
    search.method = MatchMethod;
    search.graySymbol = GraySymbol;
    search.thresholdValue = ThresholdValue;
    search.ncc = m_matcher ? &m_matcher->matcher : nullptr;
    search.edge = m_edgeMatcher.get();
    search.templateSize = m_edgeTemplateSize;
    search.minScore = MatchScore;
    search.matchCount = MatchNumber;
    search.iouThreshold = IOUThreshold;
    search.maxDefectRatio = maxDefectRatio;
    return search;
}

// Writes one log line per match, with the centre in pixels and the index counted from 0.
void MainWindow::appendPixelLines(const std::vector<RawMatch> &matches)
{
    for (size_t i = 0; i < matches.size(); ++i) {
        const RawMatch &m = matches[i];
        ui->LogTextEdit->append(
            MatchReport::resultLine(int(i), QPointF(m.center_x, m.center_y), m.angle, m.score));
    }
}

// ---- the program's one-shot match -----------------------------------------

void MainWindow::BulkPadding()
{
    // A trial conversion of the origin: the point itself is dropped, only whether the scale and
    // scene size allow a conversion matters. Testing it first spares a search whose matches could
    // not be placed.
    if (!MatchReport::pixelToField(QPointF(), RedMesure_Scale, SceneSize)) {
        VisionPrompt::message(this, tr("幅面矫正参数无效，请先进行幅面矫正！"));
        emit windowHidden();
        return;
    }
    if (!SetTemplateMat()) {
        emit windowHidden();
        return;
    }
    if (!m_matcher)
        return;
    if (!templateTrained) {
        VisionPrompt::message(this, tr("还未训练模版"));
        emit windowHidden();
        return;
    }
    // One run at a time: a request during a run is dropped, not queued. The watcher follows a
    // single future, so a new one would replace the run in progress and its result would be lost.
    if (m_bulkWatcher && m_bulkWatcher->isRunning()) {
        qWarning() << "上一次识别尚未完成";
        return;
    }

    // The pointer and the frame are copied into locals so that the job reads no member of the
    // window. Copying a cv::Mat shares the pixels and costs little.
    VideoThread *thread = m_videoThread;
    const cv::Mat current = m_currentFrame;
    const cv::Mat frame = waitForPoolFrame([thread, current] { return thread->correctedFrame(current); });
    if (!frame.empty())
        ui->graphicsView->setImage(frame);
    if (frame.empty()) {
        qDebug() << "未获取到匹配图像";
        return;
    }

    cv::Mat drawing;
    cv::Mat plane;
    // Both pictures are prepared before the job starts, so the job needs only its captured values
    // and the matchers. An OpenCV error here ends the request with windowHidden and no search is
    // started.
    try {
        drawing = MatchDrawing::colourCopy(frame);
        plane = GetCorresChannelMat(frame);
    } catch (const cv::Exception &error) {
        qWarning() << "识别失败:" << error.what();
        emit windowHidden();
        return;
    }

    if (!m_bulkWatcher)
        m_bulkWatcher = new QFutureWatcher<std::vector<RawMatch>>(this);
    // The watcher is reused, and each connection holds the drawing of its own run. Without this,
    // the third run would call finishBulkPadding three times, twice with old drawings.
    m_bulkWatcher->disconnect(this);
    // Connected before setFuture, so that even a search that ends at once is noticed. With this
    // window as the context object the handler runs in the window's thread, where it may touch the
    // interface.
    connect(m_bulkWatcher, &QFutureWatcherBase::finished, this, [this, drawing] {
        finishBulkPadding(drawing, m_bulkWatcher->result());
    });
    const FrameMatch search = frameMatch();
    // Errors are caught inside the job, otherwise they would surface when result() is read. A
    // failed conversion and an OpenCV error both become an empty list, so the operator sees the
    // same message as for a frame without matches.
    m_bulkWatcher->setFuture(QtConcurrent::run([search, frame, plane] {
        try {
            return search.run(frame, plane).value_or(std::vector<RawMatch>());
        } catch (const cv::Exception &error) {
            qWarning() << "识别失败:" << error.what();
            return std::vector<RawMatch>();
        }
    }));
}

// Second half of BulkPadding, run once its search has ended. windowHidden and the drawing are sent
// whatever the outcome, but SendMatchResult only with at least one result.
void MainWindow::finishBulkPadding(cv::Mat drawing, std::vector<RawMatch> matches)
{
    std::vector<QPointF> points;
    // Only the edge method has template points to draw; for NCC the list stays empty.
    if (MatchMethod == 1 && m_edgeMatcher)
        points = m_edgeMatcher->getTemplatePoints();
    MatchDrawing::draw(drawing, matches, MatchDrawing::Run::Bulk, points);
    ProcessPoints(matches);
    qDebug() << "process_result大小" << process_result.size();
    // The decision rests on process_result, not on matches, so it must come after ProcessPoints.
    if (process_result.empty()) {
        qDebug() << "未检测到有效样品！！！";
        VisionPrompt::message(this, tr("未检测到有效样品"));
    } else {
        emit SendMatchResult(process_result);
    }
    emit windowHidden();
    emit SendResultMat(drawing);
}

// ---- the operator's match ---------------------------------------------------

void MainWindow::on_Execute_clicked()
{
    if (!paramsAccepted())
        return;
    // Only NCC needs this matcher, so the edge method goes on without it.
    if (MatchMethod == 0 && !m_matcher)
        return;
    // A copy with its own pixels, so nothing done during the run can change the stored source
    // image.
    const cv::Mat source = m_sourceImage.clone();
    if (source.empty()) {
        VisionPrompt::message(this, tr("还未添加源图像"));
        return;
    }
    ui->graphicsView->setRoisVisible(false);
    if (!templateTrained) {
        VisionPrompt::message(this, tr("还未训练模版"));
        return;
    }
    // Unlike BulkPadding, this search runs directly in the click handler, so the window does not
    // respond until it ends.
    try {
        cv::Mat drawing = MatchDrawing::colourCopy(source);
        QElapsedTimer total;
        total.start();
        const FrameMatch search = frameMatch();
        // The edge method is given an empty plane because the single channel is prepared for NCC
        // only.
        const cv::Mat plane = MatchMethod == 0 ? GetCorresChannelMat(source) : cv::Mat();
        QElapsedTimer matching;
        matching.start();
        // No value means the image could not be converted and ends the run; an empty list means
        // the search ran and found nothing, which is logged while the picture is still shown.
        const std::optional<std::vector<RawMatch>> found = search.run(source, plane);
        // Read before drawing and logging, so it covers the search alone, while the total also
        // includes copying, channel choice and drawing.
        const qint64 matchTime = matching.elapsed();
        if (!found) {
            ui->LogTextEdit->append(tr("图像转换失败"));
            return;
        }
        qDebug() << "matchResults" << found->size();
        std::vector<QPointF> points;
        if (MatchMethod == 1 && m_edgeMatcher)
            points = m_edgeMatcher->getTemplatePoints();
        MatchDrawing::draw(drawing, *found, MatchDrawing::Run::Operator, points);
        appendPixelLines(*found);
        if (found->empty())
            ui->LogTextEdit->append(tr("未识别到内容"));
        // The empty line separates this run from the next in the log.
        ui->LogTextEdit->append(QString());
        qDebug().nospace() << "MatchTime:" << matchTime << "ms, TotalTime:" << total.elapsed() << "ms";
        ui->graphicsView->setImage(drawing);
    } catch (const cv::Exception &error) {
        qWarning() << "识别失败:" << error.what();
        VisionPrompt::message(this, tr("识别失败"));
    }
}

// ---- the test run on image files -------------------------------------------

void MainWindow::on_EdgeMatchBtn_clicked()
{
    const QString sourcePath = imageFolder() + QStringLiteral("/source_image2.png");
    const QString templatePath = imageFolder() + QStringLiteral("/template_image2.png");
    if (!QFileInfo::exists(sourcePath)) {
        VisionPrompt::message(this, tr("源图像不存在：%1").arg(sourcePath));
        return;
    }
    if (!QFileInfo::exists(templatePath)) {
        VisionPrompt::message(this, tr("模板图像不存在：%1").arg(templatePath));
        return;
    }
    try {
        // Other values of MatchMethod run nothing and show no message.
        if (MatchMethod == 0)
            testRunNcc(sourcePath, templatePath);
        else if (MatchMethod == 1)
            testRunEdges(sourcePath, templatePath);
    } catch (const cv::Exception &error) {
        qWarning() << "识别失败:" << error.what();
        VisionPrompt::message(this, tr("识别失败"));
    }
}

// Trains on the template file and then searches through frameMatch, so it works with the window's
// own matcher and current settings. testRunEdges, by contrast, uses a matcher of its own.
void MainWindow::testRunNcc(const QString &sourcePath, const QString &templatePath)
{
    if (!m_matcher) {
        VisionPrompt::message(this, tr("NCC匹配器未初始化"));
        return;
    }
    // Keeps the file's channels and bit depth; the default flag would turn it into 8-bit BGR and
    // drop the alpha channel.
    const cv::Mat source = cv::imread(sourcePath.toStdString(), cv::IMREAD_UNCHANGED);
    if (source.empty()) {
        VisionPrompt::message(this, tr("源图像加载失败"));
        return;
    }
    const cv::Mat templ = cv::imread(templatePath.toStdString(), cv::IMREAD_UNCHANGED);
    if (templ.empty()) {
        VisionPrompt::message(this, tr("模板图像加载失败"));
        return;
    }
    // Only a negative result is a failure; zero counts as trained.
    if (trainNcc(templ, chooseTrainingMask(templ, cv::Mat())) < 0) {
        VisionPrompt::message(this, tr("训练模版失败"));
        return;
    }
    // This outlasts the test: on_Execute_clicked will afterwards pass its check for a trained
    // template.
    templateTrained = true;
    // A failed conversion is treated as no matches here, so it is logged as nothing found.
    const std::vector<RawMatch> found =
        frameMatch().run(source, GetCorresChannelMat(source)).value_or(std::vector<RawMatch>());
    cv::Mat drawing = MatchDrawing::colourCopy(source);
    MatchDrawing::draw(drawing, found, MatchDrawing::Run::TestRun);
    showTestRun(drawing, found, tr("NCC模版匹配结果:"), tr("NCC未识别到内容"));
}

void MainWindow::testRunEdges(const QString &sourcePath, const QString &templatePath)
{
    const QImage templ(templatePath);
    if (templ.isNull()) {
        VisionPrompt::message(this, tr("模板图像加载失败"));
        return;
    }
    const QImage source(sourcePath);
    if (source.isNull()) {
        VisionPrompt::message(this, tr("源图像加载失败"));
        return;
    }
    // Local to this test, so neither m_edgeMatcher nor templateTrained is changed, and the
    // operator's edge template stays in use.
    EdgeFeatureMatcher matcher;
    matcher.setImagePath(sourcePath);
    matcher.createTemplate(templ, 0.4f);
    // The matcher's own results are turned into the common form that drawing and logging share,
    // which also takes the template's size.
    const std::vector<RawMatch> found = MatchThread::toMatchResults(
        matcher.match(source, float(MatchScore), MatchNumber, float(IOUThreshold), float(maxDefectRatio)),
        templ.size());
    // The file is read again because drawing works on a cv::Mat, while the matcher was given a
    // QImage.
    cv::Mat drawing = MatchDrawing::colourCopy(cv::imread(sourcePath.toStdString(), cv::IMREAD_UNCHANGED));
    MatchDrawing::draw(drawing, found, MatchDrawing::Run::TestRun, matcher.getTemplatePoints());
    showTestRun(drawing, found, tr("边缘模版匹配结果:"), tr("边缘匹配未识别到内容"));
}

// Common end of both test runs. The picture is replaced even when nothing was found, so the view
// shows the tested image and not the one before it.
void MainWindow::showTestRun(const cv::Mat &drawing, const std::vector<RawMatch> &found, const QString &title,
                             const QString &nothing)
{
    if (found.empty()) {
        ui->LogTextEdit->append(nothing);
    } else {
        ui->LogTextEdit->append(title);
        appendPixelLines(found);
        ui->LogTextEdit->append(QString());
    }
    ui->graphicsView->setImage(drawing);
}

// ---- pictures saved for the test run ----------------------------------------

void MainWindow::on_saveSourceAndMode_clicked()
{
    const QString folder = imageFolder();
    // Also succeeds when the folder already exists, so repeated saves pass; files of the same name
    // are overwritten.
    if (!QDir().mkpath(folder)) {
        VisionPrompt::message(this, tr("创建保存目录失败，请检查桌面权限"));
        return;
    }
    const cv::Mat picture = ui->graphicsView->currentImage();
    const cv::Mat crop = ui->graphicsView->roiImage();
    if (picture.empty()) {
        VisionPrompt::message(this, tr("源图像为空，请先取图或加载图像"));
        return;
    }
    if (crop.empty()) {
        VisionPrompt::message(this, tr("模板图像为空，请先截取ROI模板"));
        return;
    }
    // Both saves are tried before either is judged, so one message can name both failures.
    const bool sourceSaved = exportImage(picture).save(folder + QStringLiteral("/source_image.png"), "PNG");
    const bool templateSaved = exportImage(crop).save(folder + QStringLiteral("/template_image.png"), "PNG");
    if (sourceSaved && templateSaved) {
        VisionPrompt::message(this, tr("保存成功！\n文件已保存到：%1").arg(folder));
        return;
    }
    QString failures;
    if (!sourceSaved)
        failures += tr("源图像保存失败\n");
    if (!templateSaved)
        failures += tr("模板图像保存失败\n");
    // Each failure text ends in a line break; trimming removes the last one, so two failures give
    // two lines and one gives a single line.
    VisionPrompt::message(this, failures.trimmed());
}

void MainWindow::on_ViewBestEdgePointsBtn_clicked()
{
    const QString folder = imageFolder();
    // Reads the template that on_saveSourceAndMode_clicked writes, so a save has to come first.
    const QImage templ(folder + QStringLiteral("/template_image.png"));
    EdgeFeatureMatcher matcher;
    // When no template can be built the click ends quietly and an earlier visualized_features.png
    // stays as it was.
    if (!matcher.createTemplate(templ, 0.4f))
        return;
    // Works on a deep copy, so the points are not drawn into templ.
    const QImage features = matcher.drawFeaturePoints(templ.copy());
    qDebug() << "Feature visualization saved.";
    features.save(folder + QStringLiteral("/visualized_features.png"));
}
