/*
 * Matches a settled camera frame after a conveyor stop and reports the parts that are new. Match
 * waits out the first frames after the idle report, corrects and searches one, removes parts seen
 * a step earlier and sends picture and results, or a start request when it finds nothing. It then
 * sets the status to paused, which turns frames away until the next idle report. State is shared
 * under m_lock; Match copies the settings, so a change takes effect with the next frame admitted.
 * A generation number lets a reset discard a frame in progress.
 */
#include "worker/MatchThread.h"

#include "EdgeFeatureMatcher.h"
#include "ObjectRegistry.h"
#include "matcher/RegisteredMatcher.h"
#include "preprocess/MatchChannel.h"
#include "teaching/MatchDrawing.h"
#include "worker/ConveyorDuplicates.h"
#include "worker/FrameMatch.h"

#include <QDebug>
#include <QElapsedTimer>

#include <opencv2/imgproc.hpp>

#include <cmath>

using template_matching::MatchResult;

namespace {
constexpr int MotorMovingStatus = 1;
constexpr int MotorIdleStatus = 2;
constexpr int MotorPausedStatus = 4;
constexpr int MotorDisconnectedStatus = 5;
// Frames let through after the motor stops before one is matched.
constexpr int SettlingFrames = 10;

const char *statusText(int status)
{
    switch (status) {
    case 0:
        return "电机状态: 电机可用（已连接）";
    case 1:
        return "电机状态: 电机运动";
    case 2:
        return "电机状态: 电机空闲（电机停止运动）";
    case 3:
        return "电机状态: 电机挂起 (电机等待主窗口回复)";
    case 4:
        return "电机状态: 电机暂停";
    case 5:
        return "电机状态: 电机断开（未连接）";
    default:
        return "电机状态: 未知状态";
    }
}

// Whether `buffer` owns its pixels and no other Mat shares them, so that
// writing into it cannot change a picture someone else holds. The counts
// are read as OpenCV writes them, atomically: the acquiring load orders the
// window's last reads of a picture it let go before the worker's writes.
bool isSoleHolder(const cv::Mat &buffer)
{
    // u is null for an empty Mat and for one laid over foreign memory; neither counts as owned.
    return buffer.u && __atomic_load_n(&buffer.u->refcount, __ATOMIC_ACQUIRE) == 1
        && __atomic_load_n(&buffer.u->urefcount, __ATOMIC_ACQUIRE) == 0;
}

// Drops only this reference: another holder keeps the pixels, and the next write here allocates
// afresh. A buffer held alone is kept and its memory reused.
void releaseUnlessSole(cv::Mat &buffer)
{
    if (!isSoleHolder(buffer))
        buffer.release();
}
} // namespace

MatchThread::MatchThread(QObject *parent)
    : QObject(parent)
{
    // The signals cross threads queued: their types must be known by name.
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<std::vector<MatchResult>>("std::vector<template_matching::MatchResult>");
    if (auto *registered = ObjectRegistry::find<RegisteredMatcher>(QStringLiteral("template_matching")))
        m_nccMatcher = &registered->matcher;
}

void MatchThread::setFrameCorrection(Correction correction)
{
    QMutexLocker locker(&m_lock);
    m_correction = std::move(correction);
}

void MatchThread::setPixelScale(double pixelsPerMm)
{
    QMutexLocker locker(&m_lock);
    m_settings.pixelScale = pixelsPerMm;
}

void MatchThread::setMotorStep(double mm)
{
    QMutexLocker locker(&m_lock);
    m_settings.motorStep = mm;
}

void MatchThread::setMoveDirection(bool left)
{
    qDebug() << "direction" << left;
    QMutexLocker locker(&m_lock);
    m_settings.moveLeft = left;
}

void MatchThread::updatePipelineStatus(int status)
{
    qDebug() << statusText(status);
    QMutexLocker locker(&m_lock);
    m_pipelineStatus = status;
    // Each idle report restarts the settling count, so a full ten frames pass after a stop.
    if (status == MotorIdleStatus)
        m_frameCounter = 0;
}

// Marks the motor as moving, so no frame is matched until updatePipelineStatus reports idle.
void MatchThread::startPipeline()
{
    QMutexLocker locker(&m_lock);
    m_running = true;
    qDebug() << statusText(MotorMovingStatus);
    m_pipelineStatus = MotorMovingStatus;
}

void MatchThread::stopPipeline()
{
    QMutexLocker locker(&m_lock);
    m_running = false;
    qDebug() << statusText(MotorDisconnectedStatus);
    m_pipelineStatus = MotorDisconnectedStatus;
}

void MatchThread::resetRuntimeState()
{
    qDebug() << "彻底清理所有运行时状态";
    QMutexLocker locker(&m_lock);
    m_running = false;
    qDebug() << statusText(MotorPausedStatus);
    m_pipelineStatus = MotorPausedStatus;
    m_currentResults.clear();
    m_previousResults.clear();
    m_duplicateIndices.clear();
    m_frameCounter = 0;
    // A Match under way holds the old number and drops its result when it compares them, so an old
    // frame cannot refill the results cleared here.
    ++m_generation;
}

void MatchThread::setMatchMethod(int method)
{
    QMutexLocker locker(&m_lock);
    m_settings.matchMethod = method;
}

void MatchThread::setEdgeMatcher(EdgeFeatureMatcher *matcher)
{
    QMutexLocker locker(&m_lock);
    // Only the pointer is kept, and the worker uses it without the lock, so the matcher must
    // outlive any search that may be running.
    m_settings.edgeMatcher = matcher;
}

void MatchThread::setTemplateSize(QSize size)
{
    QMutexLocker locker(&m_lock);
    m_settings.templateSize = size;
}

void MatchThread::setMatchParams(double minScore, int matchCount, double iouThreshold, double maxDefectRatio)
{
    QMutexLocker locker(&m_lock);
    m_settings.minScore = minScore;
    m_settings.matchCount = matchCount;
    m_settings.iouThreshold = iouThreshold;
    m_settings.maxDefectRatio = maxDefectRatio;
}

void MatchThread::setGraySymbol(bool gray)
{
    QMutexLocker locker(&m_lock);
    m_settings.graySymbol = gray;
}

void MatchThread::setColorChannel(int channel)
{
    QMutexLocker locker(&m_lock);
    m_settings.channelIndex = channel;
}

void MatchThread::setThresholdValue(int value)
{
    QMutexLocker locker(&m_lock);
    m_settings.thresholdValue = value;
}

void MatchThread::markTemplateTrained()
{
    QMutexLocker locker(&m_lock);
    m_settings.templateTrained = true;
}

void MatchThread::clearTemplateTrained()
{
    QMutexLocker locker(&m_lock);
    m_settings.templateTrained = false;
}

int MatchThread::pipelineStatus() const
{
    QMutexLocker locker(&m_lock);
    return m_pipelineStatus;
}

bool MatchThread::isRunning() const
{
    QMutexLocker locker(&m_lock);
    return m_running;
}

std::vector<MatchResult> MatchThread::previousResults() const
{
    QMutexLocker locker(&m_lock);
    return m_previousResults;
}

std::vector<int> MatchThread::duplicateIndices() const
{
    QMutexLocker locker(&m_lock);
    return m_duplicateIndices;
}

// Decides whether this frame is matched and advances the settling count; the caller must hold
// m_lock.
bool MatchThread::admitFrame()
{
    if (m_pipelineStatus != MotorIdleStatus)
        return false;
    // The counter runs from 0 to 10: the frames that find 0 to 9 are let by, and the eleventh,
    // finding 10, is taken. If the pipeline is not running, that one is refused as well and the
    // count begins again.
    if (m_frameCounter % (SettlingFrames + 1) != SettlingFrames) {
        ++m_frameCounter;
        return false;
    }
    m_frameCounter = 0;
    return m_running;
}

bool MatchThread::generationChanged(int generation) const
{
    QMutexLocker locker(&m_lock);
    return m_generation != generation;
}

void MatchThread::Match(cv::Mat search)
{
    Settings settings;
    Correction correction;
    int generation = 0;
    {
        QMutexLocker locker(&m_lock);
        if (!admitFrame())
            return;
        // An empty frame goes to the display only. The status stays idle, so another frame is
        // taken after ten more.
        if (search.empty()) {
            emit showMatchMat(search);
            return;
        }
        settings = m_settings;
        correction = m_correction;
        generation = m_generation;
    }

    // The camera thread's correction may run on any thread; doing it here
    // keeps one frame in the worker at a time.
    if (correction) {
        // The last frame's picture may have been drawn in m_corrected and still be held by a
        // receiver; correcting into it would change that picture.
        releaseUnlessSole(m_corrected);
        correction(search, m_corrected);
    }
    // A reference, not a copy: drawPicture compares its address with m_corrected to know whose
    // buffer it is.
    const cv::Mat &frame = correction ? m_corrected : search;
    // An early check that saves a search; the deciding one comes under the lock further down.
    if (generationChanged(generation)) {
        qDebug() << "[MatchThread] 校准期间发生了停止/重新开始，丢弃旧帧结果";
        return;
    }

    QElapsedTimer clock;
    clock.start();
    std::vector<MatchResult> found = findParts(frame, settings);
    qDebug() << "MatchTime:" << clock.nsecsElapsed() / 1.0e6 << "ms";

    // Held to the end, drawing included, so that no reset can slip in between the check, storing
    // the results and sending them.
    QMutexLocker locker(&m_lock);
    if (m_generation != generation) {
        qDebug() << "[MatchThread] 识别完成后发现已重置，丢弃结果";
        return;
    }
    if (found.empty()) {
        qDebug() << "没有识别到有样品，发送启动电机的信号";
        qDebug() << statusText(MotorPausedStatus);
        m_pipelineStatus = MotorPausedStatus;
        // Sent under the lock, so a reset either comes first (and this frame
        // is discarded) or after the answer is queued (and clears it).
        emit sendStartUpPipeline();
        return;
    }

    // Pixels per mm times mm gives pixels: at 10 pixels per mm, a 50 mm step moves a part 500
    // pixels.
    const ConveyorDuplicates fresh =
        ConveyorDuplicates::remove(found, m_previousResults, settings.pixelScale * settings.motorStep,
                                   settings.pixelScale * POSITION_ERROR_MARGIN, settings.moveLeft);
    m_currentResults = fresh.kept;
    m_previousResults = fresh.kept;
    m_duplicateIndices = fresh.duplicateIndices;

    emit showMatchMat(drawPicture(frame, found, fresh.duplicateIndices, settings));
    emit sendResult(fresh.kept);
    qDebug() << statusText(MotorPausedStatus);
    m_pipelineStatus = MotorPausedStatus;
}

// Draws the matches over the frame and returns a Mat that shares its pixels with the member it was
// drawn in; that is why both buffers are checked for other holders before reuse. Template points
// are passed only for the edge matcher.
cv::Mat MatchThread::drawPicture(const cv::Mat &frame, const std::vector<MatchResult> &found,
                                 const std::vector<int> &duplicates, const Settings &settings)
{
    std::vector<QPointF> points;
    if (settings.matchMethod == 1 && settings.edgeMatcher)
        points = settings.edgeMatcher->getTemplatePoints();
    // The corrected frame is done with once matched: when the worker alone
    // holds it, it is drawn on in place instead of copied.
    const bool ownFrame = &frame == &m_corrected && isSoleHolder(m_corrected) && m_corrected.channels() != 1;
    cv::Mat &picture = ownFrame ? m_corrected : m_picture;
    if (!ownFrame) {
        releaseUnlessSole(m_picture);
        MatchDrawing::colourCopy(frame, m_picture);
    }
    MatchDrawing::drawConveyorOn(picture, found, duplicates, points);
    return picture;
}

// Gives the pyramid matcher its picture: grey in m_plane, or one reduced by the channel index.
// With an index that reduce cannot use, the frame itself is returned as it is.
cv::Mat MatchThread::toMatchChannel(const cv::Mat &frame, const Settings &settings)
{
    if (settings.graySymbol) {
        releaseUnlessSole(m_plane);
        MatchChannel::toGray(frame, m_plane);
        return m_plane;
    }
    std::optional<cv::Mat> plane = MatchChannel::reduce(frame, false, settings.channelIndex);
    if (!plane) {
        qWarning() << "无效的通道索引：" << settings.channelIndex;
        return frame;
    }
    return *plane;
}

// An untrained template, a frame that does not convert and an OpenCV error all end as an empty
// list, which Match answers with the signal to start the motor.
std::vector<MatchResult> MatchThread::findParts(const cv::Mat &frame, const Settings &settings)
{
    std::vector<MatchResult> results;
    if (!settings.templateTrained) {
        qDebug() << "还未训练模板，自动判定为无有效样品";
        return results;
    }
    FrameMatch search;
    search.method = settings.matchMethod;
    search.graySymbol = settings.graySymbol;
    search.thresholdValue = settings.thresholdValue;
    search.ncc = m_nccMatcher;
    search.edge = settings.edgeMatcher;
    search.templateSize = settings.templateSize;
    search.minScore = settings.minScore;
    search.matchCount = settings.matchCount;
    search.iouThreshold = settings.iouThreshold;
    search.maxDefectRatio = settings.maxDefectRatio;
    try {
        // The edge matcher reads the colour frame; only the pyramid needs
        // the channel picture.
        const cv::Mat plane = search.method == 0 ? toMatchChannel(frame, settings) : cv::Mat();
        results = search.run(frame, plane).value_or(std::vector<MatchResult>());
    } catch (const cv::Exception &error) {
        // A frame the matcher cannot take is a frame without parts.
        qWarning() << "识别失败:" << error.what();
        results.clear();
    }
    return results;
}

QImage MatchThread::matToQImage(const cv::Mat &mat)
{
    // Only 8-bit pictures with one, three or four channels convert; anything else gives a null
    // image, which callers must test for.
    if (mat.empty() || mat.depth() != CV_8U)
        return QImage();
    cv::Mat converted;
    QImage::Format format = QImage::Format_RGB888;
    switch (mat.channels()) {
    case 1:
        cv::cvtColor(mat, converted, cv::COLOR_GRAY2RGB);
        break;
    case 3:
        cv::cvtColor(mat, converted, cv::COLOR_BGR2RGB);
        break;
    case 4:
        cv::cvtColor(mat, converted, cv::COLOR_BGRA2RGBA);
        format = QImage::Format_RGBA8888;
        break;
    default:
        return QImage();
    }
    // QImage only borrows this memory, and converted frees it on return, so the deep copy is
    // needed.
    return QImage(converted.data, converted.cols, converted.rows, qsizetype(converted.step), format).copy();
}

// Turns each edge match into the four corners of the template's rectangle, rotated about the match
// centre. For a 100 x 40 template at (200, 100) and 90 degrees, the left top corner (-50, -20)
// lands at (220, 50).
std::vector<MatchResult> MatchThread::toMatchResults(const std::vector<EdgeMatch> &matches, QSize templateSize)
{
    std::vector<MatchResult> results;
    results.reserve(matches.size());
    const float hw = templateSize.width() * 0.5f;
    const float hh = templateSize.height() * 0.5f;
    for (const EdgeMatch &m : matches) {
        const float theta = float(m.angle * M_PI / 180.0);
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        const auto corner = [&](float dx, float dy) {
            return std::pair<double, double>(m.x + c * dx - s * dy, m.y + s * dx + c * dy);
        };
        MatchResult r;
        std::tie(r.lt_x, r.lt_y) = corner(-hw, -hh);
        std::tie(r.lb_x, r.lb_y) = corner(-hw, hh);
        std::tie(r.rt_x, r.rt_y) = corner(hw, -hh);
        std::tie(r.rb_x, r.rb_y) = corner(hw, hh);
        r.center_x = m.x;
        r.center_y = m.y;
        // The corners use the angle as the matcher gives it, but the result carries it with the
        // sign reversed: 30 becomes -30.
        r.angle = -m.angle;
        r.score = m.score;
        results.push_back(r);
    }
    return results;
}
