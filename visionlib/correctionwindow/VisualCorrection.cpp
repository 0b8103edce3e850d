/*
 * Runs the window in which a galvo correction is measured, computed, sent, saved and loaded.
 * Camera frames arrive by signal, are kept in m_currentFrame at full size and drawn scaled into a
 * label; worker tasks get a clone of that frame. The first and second correction each hold an x
 * and a y coefficient list, and both leave through sendCorrection, which checks them before it
 * emits. The radio buttons switch m_correctionMode, and with it the visible controls and the point
 * mode of the viewer. Camera, settings and nine-point objects come from a registry and may be
 * null.
 */
#include "correctionwindow/VisualCorrection.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/CircleDetector.h"
#include "calibration/NinePointsCorrection.h"
#include "correction/CorrectionParamsFile.h"
#include "correctionwindow/CorrectionFieldRules.h"
#include "correctionwindow/MirrorParamWidget.h"
#include "correctionwindow/PatternPicture.h"
#include "correctionwindow/VisCorAdvanceParamWidget.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "widgets/USBCameraWidget.h"
#include "widgets/VisionPrompt.h"

#include "ui_VisualCorrection.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {
// The size the form is drawn for; the window never shrinks below it when
// controls are hidden and the layout is adjusted.
constexpr QSize FormSize(1202, 884);

// Lets a mode switch name its controls in one list for showing and one for hiding.
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}
} // namespace

VisualCorrection::VisualCorrection(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VisualCorrection)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("视觉矫正"));

    // A null result is tolerated: the window still opens, only without a live picture.
    m_videoThread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    if (m_videoThread) {
        connect(m_videoThread, &VideoThread::frameReady, this, &VisualCorrection::updateFrame);
        // A single frame is only stored for a later pass; unlike frameReady it does not redraw the
        // label.
        connect(m_videoThread, &VideoThread::frameSingle, this,
                [this](const cv::Mat &frame) { m_currentFrame = frame; });
    } else {
        qWarning() << "[VisualCorrection] 未找到 VideoThread";
    }
    m_settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    m_ninePoints = ObjectRegistry::find<NinePointsCorrection>(QStringLiteral("NinePointsCorrection"));

    m_circleDetector = new CircleDetector(this);
    // The parent makes this object the owner, although the panel opens as a dialog of its own. Its
    // sizes go straight to the detector through the connection below.
    m_advanceParamWidget = new VisCorAdvanceParamWidget(this);
    connect(m_advanceParamWidget, &VisCorAdvanceParamWidget::sendParam, m_circleDetector,
            &CircleDetector::onAdvancedParamReceived);

    // Runs after the registry look-ups, because initForm already passes a size to m_ninePoints.
    initForm();
    initValidators();

    ui->xTestBtn->hide();
    ui->saveImgBtn->hide();
    ui->restoreBtn->setEnabled(false);
    // Both buttons ask the viewer again on each signal, so they follow its history after picking,
    // undo and redo alike.
    connect(ui->imageView, &ImageViewer::updateUndoRedoStatus, this, [this] {
        ui->RevokeBtn->setEnabled(ui->imageView->canUndo());
        ui->restoreBtn->setEnabled(ui->imageView->canRedo());
    });
}

VisualCorrection::~VisualCorrection()
{
    delete ui;
}

void VisualCorrection::initForm()
{
    m_frameLabel = ui->label_25;
    ui->stackedWidget->setCurrentIndex(0);

    ui->lineEdit_FieldOfView->setText(QStringLiteral("100"));
    // The nine-point side starts from its own default until the opener
    // shows the field-lens size.
    if (m_ninePoints)
        m_ninePoints->setMirrorSize(150.0);
    ui->comboBox_pointCount->setCurrentIndex(0);

    PatternPicture::showOn(ui->label_Help);
    // Reuses the pixmap showOn has just scaled, so the second label gets the picture at the size
    // of the first. If the picture could not be loaded, both labels stay as they are.
    if (const QPixmap picture = ui->label_Help->pixmap(); !picture.isNull()) {
        ui->label_Help_2->setPixmap(picture);
        ui->label_Help_2->setAlignment(Qt::AlignCenter);
    }

    // setChecked does not emit clicked, so the slot of this button does not run; the caption and
    // point mode that belong to manual clicking are set by hand here.
    ui->ManuallyClickRBtn->setChecked(true);
    ui->pushButton_Check->setText(tr("添加"));
    ui->imageView->setPointMode(0);

    setShown({ui->groupBox_3, ui->frame, ui->pushButton_Add, ui->pushButton_rotate, ui->radioButton_rotate,
              ui->pushButton_OpenParams, ui->pushButton_SaveParams},
             false);
    finishModeSwitch();
}

// Gives rules to 18 point fields and 18 coefficient fields, found by name. A name that is not on
// the form is skipped without a message.
void VisualCorrection::initValidators()
{
    // Points and coefficients are read by their rules in the program's
    // language ("1,5" in French) and refused, named, when a pass uses them.
    for (int i = 1; i <= 9; ++i) {
        for (const QChar axis : {QLatin1Char('X'), QLatin1Char('Y')}) {
            if (NumberField *field = pointField(i, axis)) {
                field->setRule(CorrectionFieldRules::point(i, axis));
                field->setTrimZeros(true);
            }
            // The argument order differs from pointField: the letter comes first here, the number
            // second.
            if (NumberField *field = coefficientField(axis, i))
                field->setRule(CorrectionFieldRules::coefficient(axis, i));
        }
    }
    // The field the correction grid spans, as the controller takes a field
    // size; whole millimetres, as the grids are built from them.
    ui->lineEdit_FieldOfView->setRule(NumberRule::aboveLow(tr("校正范围"), QStringLiteral("mm"), 0, 2000, 0));
    ui->lineEdit_FieldOfView->setValue(100);
    ui->lineEdit_circleRadius->setRule(CorrectionFieldRules::circleRadius());
    ui->lineEdit_circleRadius->setTrimZeros(true);
    ui->lineEdit_circleRadius->setValue(m_circleRadius);
}

// Builds the object name from letter and number: k = 3 with axis X looks for lineEdit_X3. Renaming
// a field on the form breaks the link silently, as the result is then null.
NumberField *VisualCorrection::pointField(int k, QChar axis) const
{
    return findChild<NumberField *>(QStringLiteral("lineEdit_%1%2").arg(axis).arg(k));
}

// Coefficient fields carry the extra suffix _2, which keeps them apart from the point fields:
// column Y, row 4 is lineEdit_Y4_2.
NumberField *VisualCorrection::coefficientField(QChar column, int row) const
{
    return findChild<NumberField *>(QStringLiteral("lineEdit_%1%2_2").arg(column).arg(row));
}

void VisualCorrection::finishModeSwitch()
{
    if (layout())
        layout()->update();
    // adjustSize may shrink the window once controls are hidden; the next line raises each
    // dimension to FormSize separately. A size of 1000 x 900 becomes 1202 x 900.
    adjustSize();
    resize(size().expandedTo(FormSize));
}

// Leaves the grid at 3 and the viewer in point mode 0: clear() gives index -1 (grid 9, mode 5),
// then the first added item gives index 0. A caller that needs another point mode must set it
// afterwards.
void VisualCorrection::refillPointCounts()
{
    // Clearing and refilling pass through index -1 and 0, and the index
    // slot follows both.
    ui->comboBox_pointCount->clear();
    ui->comboBox_pointCount->addItems(
        {QStringLiteral("3x3"), QStringLiteral("5x5"), QStringLiteral("7x7"), QStringLiteral("9x9")});
}

void VisualCorrection::setStandaloneMode(bool on)
{
    setShown({ui->RefreshImgBtn, ui->WorkAreaCorBtn, ui->visDetectRBtn, ui->ManuallyClickRBtn, ui->RevokeBtn,
              ui->restoreBtn},
             !on);
    // Hidden whether standalone mode is switched on or off.
    ui->radioButton_rotate->hide();
    if (on) {
        ui->manualMeasureRBtn->setChecked(true);
        // Called directly, since setChecked emits no clicked signal. It returns at once if manual
        // measuring is already the current mode.
        on_manualMeasureRBtn_clicked();
    }
    ui->gridLayout->update();
    finishModeSwitch();
    // Decides later whether Cancel emits m_close or m_back, and whether closing the window emits
    // m_close.
    m_standalone = on;
}

void VisualCorrection::setXYScale(double x, double y)
{
    m_scaleX = x;
    m_scaleY = y;
}

void VisualCorrection::showFieldMirrorSize()
{
    ui->lineEdit_FieldOfView->setValue(SceneSize);
    // Passes the size on directly, as the slot for a committed field value does for a typed one.
    if (m_ninePoints)
        m_ninePoints->setMirrorSize(SceneSize);
}

void VisualCorrection::restartCamera()
{
    if (m_videoThread) {
        // Raw frames land in m_currentFrame until a pass asks for
        // corrected ones.
        m_videoThread->processFrames = false;
        m_videoThread->reloadCalibration();
        m_videoThread->correctedStream = true;
        // Started only after the flags and the calibration are set, so a thread started here
        // begins with them. A running thread is not started again.
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    // The page changes even when there is no camera thread.
    ui->stackedWidget->setCurrentIndex(1);
}

void VisualCorrection::updateFrame(cv::Mat frame)
{
    // An empty frame must not reach showFrame, which divides by the frame's columns and rows.
    if (!frame.empty())
        showFrame(frame);
}

// Needs a frame that is not empty. The stored frame keeps its full resolution; only the copy for
// the label is scaled.
void VisualCorrection::showFrame(const cv::Mat &frame)
{
    m_currentFrame = frame;
    // The smaller ratio keeps the aspect and fits both sides: a 1280 x 960 frame in a 640 x 360
    // label has the ratios 0.5 and 0.375 and is drawn at 480 x 360.
    const double s = std::min(double(m_frameLabel->width()) / frame.cols, double(m_frameLabel->height()) / frame.rows);
    const cv::Size size(int(frame.cols * s), int(frame.rows * s));
    // A label not laid out yet has no room: keep the frame, show nothing.
    if (size.width < 1 || size.height < 1)
        return;
    cv::Mat resized;
    cv::resize(frame, resized, size, 0, 0, cv::INTER_LINEAR);
    cv::Mat rgb;
    switch (resized.channels()) {
    case 1: cv::cvtColor(resized, rgb, cv::COLOR_GRAY2RGB); break;
    case 4: cv::cvtColor(resized, rgb, cv::COLOR_BGRA2RGB); break;
    default: cv::cvtColor(resized, rgb, cv::COLOR_BGR2RGB); break;
    }
    // Format_RGB888 reads one byte per channel, so a deeper picture would come out garbled. It is
    // not drawn, but it stays in m_currentFrame.
    if (rgb.depth() != CV_8U)
        return;
    // The row length is passed explicitly because QImage otherwise expects rows padded to 4 bytes:
    // 481 pixels take 1443 bytes, not 1444. The image only borrows the pixels of rgb.
    const QImage image(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
    // fromImage copies the pixels before rgb goes away.
    m_frameLabel->setPixmap(QPixmap::fromImage(image));
    m_frameLabel->setAlignment(Qt::AlignCenter);
}

// Returns an empty string when both lists are acceptable. The y list is looked at only if the x
// list passes, so a refusal of x hides one of y.
QString VisualCorrection::coefficientsRefusal(const Coefficients &b_x, const Coefficients &b_y)
{
    // The lists as the controller receives them, the y list exchanged.
    Coefficients sentY = b_y;
    CorrectionParamsFile::exchangeYTerms(sentY);
    QString refusal = CorrectionFieldRules::coefficientsRefusal(QLatin1Char('X'), b_x);
    if (refusal.isEmpty())
        refusal = CorrectionFieldRules::coefficientsRefusal(QLatin1Char('Y'), sentY);
    return refusal;
}

// The common way out for both corrections: empty lists, then refused terms, then the exchange and
// the signal. On false the operator has been told why and nothing was emitted.
bool VisualCorrection::sendCorrection(const Coefficients &b_x, const Coefficients &b_y, const QString &missing,
                                      const char *beforeLabel, const char *afterLabel)
{
    if (b_x.empty() || b_y.empty()) {
        tell(missing);
        return false;
    }
    // A term the coefficient page would refuse (from a parameter file or a
    // fit gone wrong) is named and nothing leaves.
    if (const QString refusal = coefficientsRefusal(b_x, b_y); !refusal.isEmpty()) {
        tell(tr("校正参数超出范围，未发送任何参数。") + QLatin1Char('\n') + refusal);
        return false;
    }
    const Coefficients cB_x = b_x;
    // The exchange works on this copy. Done on the stored list, it would change the order with
    // every send, and a saved or resent correction would differ from the computed one.
    Coefficients cB_y = b_y;
    for (size_t i = 0; i < cB_y.size(); ++i)
        qDebug() << beforeLabel << i << ": " << cB_y[i];
    // The controller reads the y list with the x/y and x²y/xy² terms
    // exchanged.
    CorrectionParamsFile::exchangeYTerms(cB_y);
    for (size_t i = 0; i < cB_y.size(); ++i)
        qDebug() << afterLabel << i << ": " << cB_y[i];
    emit sendDirectionCoefficient(cB_x, cB_y);
    // True means that the signal was emitted, not that the controller took the values.
    return true;
}

bool VisualCorrection::sendFirstCorrection()
{
    return sendCorrection(b_x1, b_y1, tr("还未进行初次校正"), "交换前b_y1：", "交换后b_y：");
}

bool VisualCorrection::sendSecondCorrection()
{
    return sendCorrection(b_x2, b_y2, tr("还未进行二次校正"), "交换前b_y2：", "交换后b_y2：");
}

bool VisualCorrection::saveWorkAreaSettings(const QRectF &roi)
{
    // Writes the fewest digits that read back as the same double, with a decimal point in every
    // language, so the commas only separate: x 12.5, y 8, width 64, height 48 gives
    // "12.5,8,64,48".
    auto shortest = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    const QString text = QStringLiteral("%1,%2,%3,%4")
                             .arg(shortest(roi.x()), shortest(roi.y()), shortest(roi.width()), shortest(roi.height()));
    qDebug() << "保存的矫正比例" << RedMesure_Scale;
    qDebug() << "ROI序列化：" << text;
    // Without a settings store the function stops before sendROI, just as it does after a failed
    // write.
    if (!m_settings) {
        qWarning() << "[VisualCorrection] 未找到 ConfigSettings，工作区未保存";
        return false;
    }
    m_settings->setValue(VisionSettings::correctionGroup, QStringLiteral("m_roiRect"), text);
    VisionSettings::writeScales(*m_settings);
    // Only a stored work area goes on to the controller; the store's owner
    // tells why a write failed.
    if (!m_settings->sync())
        return false;
    emit sendROI();
    return true;
}

GalvoCorrectionModel::SecondCorrectionResult VisualCorrection::computeSecondCorrection(const Points &theoretical,
                                                                                       const Points &measured)
{
    using Result = GalvoCorrectionModel::SecondCorrectionResult;
    int S = 0;
    // A size of 0 would divide the galvo scale by zero: the field refuses it.
    if (!readFieldSize(&S))
        return Result::BadFieldSize;
    const Result result = m_model.computeSecondCorrection(S, theoretical, measured, b_x2, b_y2);
    // Only a missing first correction is reported here; the result goes back to the caller in
    // every case.
    if (result == Result::NoFirstCorrection)
        tell(tr("还未进行初次校正"));
    return result;
}

void VisualCorrection::saveParamsWithDialog()
{
    if (b_x1.empty() || b_y1.empty()) {
        tell(tr("还未进行初次校正"));
        return;
    }
    // Creates the folder beforehand, so the proposed path lies in a folder that exists.
    QDir().mkpath(CorrectionParamsFile::folder());
    const QString path = VisionPrompt::saveFileName(this, tr("保存校正参数"),
                                                    CorrectionParamsFile::proposedPath(QDateTime::currentDateTime()),
                                                    tr("文本文件 (*.txt)"));
    if (path.isEmpty())
        return;
    FileWriter::Result written;
    if (m_model.saveCorrectionParams(path, &written))
        VisionPrompt::message(this, tr("参数保存成功！\n文件: ") + path, true);
    else
        tell(tr("参数保存失败！") + QLatin1Char('\n') + written.message());
}

// Returns the path on success and an empty string both when the dialog is cancelled and when the
// file is refused. A refusal is already reported here, so the caller need not add a message.
QString VisualCorrection::loadParamsFile()
{
    QDir().mkpath(CorrectionParamsFile::folder());
    const QString path = VisionPrompt::openFileName(this, tr("选择校正参数文件"), CorrectionParamsFile::folder(),
                                                    tr("文本文件 (*.txt)"));
    if (path.isEmpty())
        return QString();
    GalvoCorrectionModel::LoadProblem problem;
    // The problem record is read only after a failed load; its kind selects the sentence shown to
    // the operator.
    if (m_model.loadCorrectionParams(path, &problem))
        return path;
    using Kind = GalvoCorrectionModel::LoadProblem::Kind;
    QString reason;
    switch (problem.kind) {
    case Kind::Unreadable: reason = tr("无法打开文件：%1").arg(problem.detail); break;
    case Kind::TooLarge: reason = tr("文件过大，不是校正参数文件。"); break;
    case Kind::BadLine: reason = tr("第%1行无法读取：%2").arg(problem.line).arg(problem.detail); break;
    case Kind::MainCounts: reason = tr("初次校正参数应各有9个，文件中为 %1。").arg(problem.detail); break;
    case Kind::SecondCounts: reason = tr("二次校正参数应各有9个或都没有，文件中为 %1。").arg(problem.detail); break;
    case Kind::ForwardModel: reason = tr("正向模型参数应各有9个，文件中为 %1。").arg(problem.detail); break;
    case Kind::None: break;
    }
    // The correction in use stays loaded; the operator learns which file
    // was refused and why.
    tell(tr("参数加载失败！") + QLatin1Char('\n') + reason + QLatin1Char('\n')
         + tr("文件: %1").arg(QDir::toNativeSeparators(path)));
    return QString();
}

void VisualCorrection::loadParamsWithDialog()
{
    const QString path = loadParamsFile();
    if (!path.isEmpty())
        VisionPrompt::message(this, tr("参数加载并发送成功！\n文件: ") + path, true);
}

// Runs on a pool thread and therefore touches no widget and no member; all it needs comes in as
// arguments. Without a thread object or a frame it returns an empty picture.
cv::Mat VisualCorrection::grabRotatedFrameTask(VideoThread *thread, cv::Mat frame)
{
    if (!thread || frame.empty())
        return cv::Mat();
    return thread->rotatedFrame(frame);
}

QImage VisualCorrection::returnOneImgTask(VideoThread *thread, cv::Mat frame)
{
    return USBCameraWidget::matToQImage(grabRotatedFrameTask(thread, std::move(frame)));
}

QFuture<cv::Mat> VisualCorrection::startGrabRotatedFrame()
{
    // The clone is made here, before the worker starts. A plain cv::Mat copy would share its
    // pixels with m_currentFrame.
    return QtConcurrent::run(&VisualCorrection::grabRotatedFrameTask, m_videoThread, m_currentFrame.clone());
}

QFuture<QImage> VisualCorrection::startReturnOneImg()
{
    // The returned future ends only after the button is back, on this
    // thread: wait for it in an event loop, never by blocking.
    return QtConcurrent::run(&VisualCorrection::returnOneImgTask, m_videoThread, m_currentFrame.clone())
        .then(this, [this](QImage image) {
            // Passing this to then() brings the continuation to the window's thread, the only one
            // allowed to touch widgets.
            ui->RefreshImgBtn->setEnabled(true);
            return image;
        });
}

// The tolerance is absolute, not relative to other values: 1e-13 counts as zero, 1e-11 does not.
// NaN gives false.
bool VisualCorrection::isNearlyZero(double x)
{
    return std::abs(x) <= 1e-12;
}

void VisualCorrection::tell(const QString &text)
{
    VisionPrompt::message(this, text);
}

// Standalone there is no page to go back to, so Cancel ends the window in the same way as Finish.
void VisualCorrection::on_CancleBtn_clicked()
{
    if (m_standalone)
        emit m_close();
    else
        emit m_back();
}

void VisualCorrection::on_FinishBtn_clicked()
{
    emit m_close();
}

// List index and viewer mode are numbered differently: 0, 1, 2, 3 become modes 0, 3, 4, 5 for 9,
// 25, 49 and 81 points. Modes 1 (no picking) and 2 (two points) are not grids and are left out.
void VisualCorrection::on_comboBox_pointCount_currentIndexChanged(int index)
{
    switch (index) {
    case 0:
        m_gridSize = 3;
        ui->imageView->setPointMode(0);
        break;
    case 1:
        m_gridSize = 5;
        ui->imageView->setPointMode(3);
        break;
    case 2:
        m_gridSize = 7;
        ui->imageView->setPointMode(4);
        break;
    default: // 3, and -1 while the list is refilled
        m_gridSize = 9;
        ui->imageView->setPointMode(5);
        break;
    }
}

void VisualCorrection::on_SetParametersMirrorBtn_clicked()
{
    qDebug() << "振镜参数";
    auto *panel = ObjectRegistry::find<MirrorParamWidget>(QStringLiteral("MirrorParamWidget"));
    if (!panel) {
        qWarning() << "[VisualCorrection] 未找到 MirrorParamWidget";
        return;
    }
    // Works on a panel that is still hidden, because showOn lays out an invisible window before it
    // scales the picture.
    panel->showPatternPicture();
    panel->show();
}

void VisualCorrection::on_xTestBtn_clicked()
{
    ui->stackedWidget_2->setCurrentIndex(1);
}

void VisualCorrection::on_xTestBtn_2_clicked()
{
    ui->stackedWidget_2->setCurrentIndex(0);
}

void VisualCorrection::on_lineEdit_FieldOfView_valueCommitted(double value)
{
    if (m_ninePoints)
        m_ninePoints->setMirrorSize(value);
}

void VisualCorrection::on_lineEdit_circleRadius_valueCommitted(double value)
{
    m_circleRadius = value;
}

// Takes over a text that is still being typed, then checks the value held. m_circleRadius changes
// only when both succeed, so after false the previous radius still applies.
bool VisualCorrection::readCircleRadius()
{
    NumberField *field = ui->lineEdit_circleRadius;
    if (!field->commit() || !field->checkHeld())
        return false;
    m_circleRadius = field->value();
    return true;
}

void VisualCorrection::on_advanceBtn_clicked()
{
    m_advanceParamWidget->show();
}

void VisualCorrection::on_ManuallyClickRBtn_clicked()
{
    qDebug() << "手动点击当前模式：" << m_correctionMode;
    // Clicking the active mode again must not refill the count list, which would put a chosen 5x5
    // back to 3x3.
    if (m_correctionMode == 0)
        return;
    ui->pushButton_Check->setText(tr("添加"));
    ui->imageView->setPointMode(0);
    setShown({ui->MarkTestRectBtn, ui->pushButton_Check, ui->MarkNineTestRectangleBtn, ui->RepeatCorrectBtn,
              ui->ImportNinePointsBtn, ui->ImportMulPointsBtn},
             true);
    setShown({ui->pushButton_Add, ui->pushButton_rotate, ui->groupBox_3, ui->frame}, false);
    // Resets the grid through the index slot and ends in point mode 0, the mode this page needs.
    refillPointCounts();
    m_gridSize = 3;
    m_correctionMode = 0;
    finishModeSwitch();
    ui->imageView->fitToView();
}

void VisualCorrection::on_manualMeasureRBtn_clicked()
{
    if (m_correctionMode == 1)
        return;
    ui->pushButton_Check->setText(tr("查看"));
    setShown({ui->MarkTestRectBtn, ui->pushButton_Check, ui->pushButton_Add, ui->MarkNineTestRectangleBtn,
              ui->RepeatCorrectBtn, ui->ImportNinePointsBtn, ui->ImportMulPointsBtn},
             true);
    setShown({ui->pushButton_rotate, ui->groupBox_3, ui->frame}, false);
    refillPointCounts();
    m_gridSize = 3;
    m_correctionMode = 1;
    finishModeSwitch();
    ui->imageView->fitToView();
    // Must follow refillPointCounts, which leaves the viewer in mode 0; set earlier, the ban on
    // picking would be lost.
    ui->imageView->setPointMode(1);
}

// Detection needs no clicked points, so picking is switched off. The count list is not refilled,
// and the grid size chosen before stays in force.
void VisualCorrection::on_visDetectRBtn_clicked()
{
    ui->imageView->setPointMode(1);
    m_correctionMode = 2;
    setShown({ui->MarkTestRectBtn, ui->pushButton_Check, ui->pushButton_Add, ui->pushButton_rotate,
              ui->MarkNineTestRectangleBtn, ui->RepeatCorrectBtn, ui->ImportNinePointsBtn, ui->ImportMulPointsBtn},
             false);
    ui->groupBox_3->show();
    ui->frame->show();
    ui->imageView->fitToView();
}

void VisualCorrection::on_radioButton_rotate_clicked()
{
    if (m_correctionMode == 3)
        return;
    // Two points are enough here, as they fix the line by which the image is rotated.
    ui->imageView->setPointMode(2);
    ui->pushButton_rotate->show();
    ui->pushButton_Check->hide();
    ui->pushButton_Add->hide();
    m_correctionMode = 3;
}

void VisualCorrection::on_CheckCorrectResultBtn_clicked()
{
    emit sendFocus();
}

// The signals go out before the lists are cleared, so a directly connected receiver still finds
// the old coefficients. Afterwards sending and saving are refused until there is a first
// correction again.
void VisualCorrection::on_ResetBtn_clicked()
{
    emit calCorrectionParam(true);
    emit sendClearParams();
    b_x1.clear();
    b_y1.clear();
    b_x2.clear();
    b_y2.clear();
}

void VisualCorrection::on_RevokeBtn_clicked()
{
    // The button state follows a signal, so the history is asked once more before it is used.
    if (ui->imageView->canUndo())
        ui->imageView->undo();
}

void VisualCorrection::on_restoreBtn_clicked()
{
    if (ui->imageView->canRedo())
        ui->imageView->redo();
}

void VisualCorrection::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar must tell the listener just as Cancel does in standalone mode.
    // Otherwise the window closes without a signal.
    if (m_standalone)
        emit m_close();
    QWidget::closeEvent(event);
}
