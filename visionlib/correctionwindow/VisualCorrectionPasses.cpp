// The correction passes of VisualCorrection: camera, clicked, typed and
// imported points, the parameter-file buttons and the coefficient page.
#include "correctionwindow/VisualCorrection.h"

#include "NumberField.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "correction/CorrectionGrid.h"
#include "correction/CorrectionParamsFile.h"
#include "correction/PointFileReader.h"
#include "correctionwindow/CorrectionFieldRules.h"
#include "correctionwindow/MirrorParamWidget.h"
#include "settings/VisionValues.h"
#include "widgets/VisionPrompt.h"

#include "ui_VisualCorrection.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QLocale>
#include <QTextStream>

bool VisualCorrection::readFieldSize(int *S)
{
    // A size typed and not yet confirmed is committed first; a refused one
    // (or one held outside the range) is named with the range, and the pass
    // builds nothing.
    NumberField *field = ui->lineEdit_FieldOfView;
    if (!field->commit() || !field->checkHeld())
        return false;
    *S = int(field->value());
    return true;
}

bool VisualCorrection::checkCameraScales()
{
    if (CorrectionGrid::scalesUsable(Redcorrect_scale, Redcorrect_scaleY))
        return true;
    tell(tr("幅面矫正参数无效，请先进行幅面矫正！"));
    return false;
}

cv::Mat VisualCorrection::awaitRotatedFrame()
{
    // A local loop instead of a blocking wait: the window keeps painting
    // while the pool undistorts the frame.
    QFutureWatcher<cv::Mat> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(startGrabRotatedFrame());
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

QList<QPointF> VisualCorrection::sortedPixels(QList<QPointF> points, int side) const
{
    if (side == 3)
        return NinePointsCorrection::sortGrid3x3(points);
    NinePointsCorrection::sortGridNxN(points, side);
    return points;
}

VisualCorrection::Points VisualCorrection::theoreticalOfGrid(int side)
{
    return side == 3 ? makeNinePoints() : makeGridPoints(CorrectionGrid::codeOfSide(side));
}

bool VisualCorrection::readTypedPoints(QList<QPointF> *points)
{
    points->clear();
    for (int i = 1; i <= 9; ++i) {
        float x = 0;
        float y = 0;
        const EditPoint read = readEditPoint(i, &x, &y);
        if (read == EditPoint::Missing)
            continue;
        if (read == EditPoint::Refused)
            return false;
        points->append(QPointF(x, y));
        qDebug().noquote() << QStringLiteral("从lineEdit获取点%1: (X=%2, Y=%3)")
                                  .arg(i)
                                  .arg(double(x), 0, 'f', 4)
                                  .arg(double(y), 0, 'f', 4);
    }
    if (points->size() < 9) {
        tell(tr("手动测量不足九个点"));
        return false;
    }
    return true;
}

bool VisualCorrection::clickedPointsToEdits()
{
    const QList<QPointF> clicked = ui->imageView->getPoints();
    if (clicked.size() != 9) {
        tell(tr("手动点击不足九个点"));
        return false;
    }
    if (!checkCameraScales())
        return false;
    qDebug() << "矫正比例Redcorrect_scaleX:" << Redcorrect_scale;
    qDebug() << "矫正比例Redcorrect_scaleY:" << Redcorrect_scaleY;
    const QList<QPointF> millimetres = CorrectionGrid::toQPoints(
        CorrectionGrid::pixelsToMillimetres(sortedPixels(clicked, 3), Redcorrect_scale, Redcorrect_scaleY));
    for (const QPointF &p : millimetres)
        qDebug() << "九个点坐标" << p;
    showPointsInEdits(millimetres);
    return true;
}

void VisualCorrection::applyMirrorDirection(Points &theoretical, Points &measured)
{
    int cX = 1;
    int cY = 1;
    bool swap = false;
    if (auto *mirror = ObjectRegistry::find<MirrorParamWidget>(QStringLiteral("MirrorParamWidget"))) {
        cX = mirror->directionCoefficients().first;
        cY = mirror->directionCoefficients().second;
        swap = mirror->isXYSwapped();
    } else {
        qWarning() << "[VisualCorrection] 未找到 MirrorParamWidget，按默认方向计算";
    }
    qDebug().noquote() << QStringLiteral("应用振镜方向系数: (X: %1, Y: %2)").arg(cX).arg(cY);
    CorrectionGrid::applyDirection(theoretical, cX, cY, swap);
    CorrectionGrid::applyDirection(measured, cX, cY, swap);
}

void VisualCorrection::logPoints(const char *heading, const Points &points) const
{
    qDebug().noquote() << QString::fromUtf8(heading);
    for (size_t i = 0; i < points.size(); ++i)
        qDebug().noquote() << QStringLiteral("  点%1: (%2, %3)")
                                  .arg(i)
                                  .arg(double(points[i].x), 0, 'f', 6)
                                  .arg(double(points[i].y), 0, 'f', 6);
}

void VisualCorrection::finishFirstCorrection(int S, const Points &theoretical, const Points &measured,
                                             const QString &success)
{
    logPoints("实际点(actualPoints)坐标:", measured);
    logPoints("理论点(theoreticalPoints)坐标:", theoretical);
    // The fit needs lists of one length; a short grid is a bug upstream,
    // not something to send to the controller.
    if (theoretical.size() != measured.size() || theoretical.empty())
        return;
    // Computed aside: a fit that is refused leaves the correction in force
    // and what was measured for it as they were.
    Coefficients bx;
    Coefficients by;
    GalvoCorrectionModel::InversionReport inversion;
    if (!m_model.computeFirstCorrection(S, theoretical, measured, bx, by, &inversion)) {
        if (!inversion.converged)
            tell(tr("九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。\n"
                    "请检查测量点的顺序和方向是否与理论点一致。")
                     .arg(inversion.point + 1)
                     .arg(QLocale().toString(inversion.errorMm, 'f', 1)));
        return;
    }
    // A fit whose terms the controller would not take leaves the correction
    // in force as it was.
    if (const QString refusal = coefficientsRefusal(bx, by); !refusal.isEmpty()) {
        tell(tr("校正参数超出范围，未发送任何参数。") + QLatin1Char('\n') + refusal);
        return;
    }
    const double k = m_scaleX * GalvoCorrectionModel::MIRROR_RANGE / S;
    Points source = theoretical;
    Points target = measured;
    for (cv::Point2f &p : source)
        p *= float(k);
    for (cv::Point2f &p : target)
        p *= float(k);
    m_forwardModel = GalvoCorrectionModel::fitForwardModel(source, target, 2);
    first_actualPoints = measured;
    b_x1 = std::move(bx);
    b_y1 = std::move(by);
    sendFirstCorrection();
    emit calCorrectionParam(true);
    tell(success);
}

bool VisualCorrection::finishSecondCorrection(const Points &theoretical, const Points &measured)
{
    logPoints("实际点(actualPoints)坐标:", measured);
    logPoints("理论点(theoreticalPoints)坐标:", theoretical);
    // The points that gave the correction in force, measured again: the
    // same error would be corrected a second time on top of it.
    const bool sameData = measured == first_actualPoints || measured == second_actualPoints;
    const Coefficients keptX = b_x2;
    const Coefficients keptY = b_y2;
    const Points keptPoints = second_actualPoints;
    if (computeSecondCorrection(theoretical, measured) != GalvoCorrectionModel::SecondCorrectionResult::Done)
        return false;
    if (!confirmBuildingOnCorrection(sameData) || !sendSecondCorrection()) {
        b_x2 = keptX;
        b_y2 = keptY;
        second_actualPoints = keptPoints;
        return false;
    }
    return true;
}

bool VisualCorrection::confirmBuildingOnCorrection(bool sameData)
{
    // A second correction compensates what is left after the correction in
    // force; it is right only for marks made with that correction.
    QString text = tr("多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。\n"
                      "确定发送新的校正参数吗？");
    if (sameData)
        text = tr("这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。") + QLatin1Char('\n')
            + text;
    return VisionPrompt::message(this, text, true);
}

void VisualCorrection::adoptSecondCorrection()
{
    // A further second correction builds on this one.
    b_x1 = b_x2;
    b_y1 = b_y2;
}

void VisualCorrection::on_VisionMesureBtn_clicked()
{
    int S = 0;
    if (!readFieldSize(&S))
        return;
    if (m_currentFrame.empty())
        return;
    qDebug() << "m_currentImage大小" << m_currentFrame.rows << m_currentFrame.cols;
    if (!checkCameraScales())
        return;
    const int n = m_gridSize;
    if (n != 3 && (b_x1.empty() || b_y1.empty())) {
        tell(tr("还未进行初次校正"));
        return;
    }
    const cv::Mat image = awaitRotatedFrame();
    qDebug() << "矫正比例Redcorrect_scaleX:" << Redcorrect_scale;
    qDebug() << "矫正比例Redcorrect_scaleY:" << Redcorrect_scaleY;

    const QList<QPointF> circles = onDetectCircles(image);
    if (circles.size() != n * n) {
        tell(n == 3 ? tr("识别不足九个点") : tr("识别不足%1个圆").arg(n * n));
        return;
    }
    const Points measured =
        CorrectionGrid::pixelsToMillimetres(sortedPixels(circles, n), Redcorrect_scale, Redcorrect_scaleY);
    const Points theoretical = theoreticalOfGrid(n);
    if (n == 3) {
        // The camera sees the field as it is: no galvo direction applies.
        finishFirstCorrection(S, theoretical, measured, tr("9点视觉测量成功"));
        return;
    }
    if (!finishSecondCorrection(theoretical, measured))
        return;
    emit calCorrectionParam(true);
    adoptSecondCorrection();
    tell(tr("%1点视觉测量成功").arg(n * n));
}

void VisualCorrection::on_pushButton_Check_clicked()
{
    int S = 0;
    if (!readFieldSize(&S))
        return;
    if (ui->ManuallyClickRBtn->isChecked() && m_gridSize == 3) {
        if (!clickedPointsToEdits())
            return;
        // The edits hold what the operator sees; the fit uses the same.
        Points measured = readPointsFromEdits();
        Points theoretical = makeNinePoints();
        logPoints("实际点(actualPoints)坐标:", measured);
        applyMirrorDirection(theoretical, measured);
        logPoints("应用系数后 实际点(actualPoints)坐标:", measured);
        finishFirstCorrection(S, theoretical, measured, tr("九点校验成功"));
    }
    if (ui->manualMeasureRBtn->isChecked()) {
        const QImage numbering(QStringLiteral(":/image/icon_sources/NinePoints.png"));
        if (!numbering.isNull()) {
            ui->stackedWidget->setCurrentIndex(1);
            ui->imageView->setImage(numbering);
            ui->imageView->fitToView();
        }
        on_manualMeasureRBtn_clicked();
        ui->imageView->setPointMode(1);
    }
}

void VisualCorrection::on_pushButton_Add_clicked()
{
    int S = 0;
    if (!readFieldSize(&S))
        return;
    if (m_gridSize != 3) {
        tell(tr("点数请先选择为3x3"));
        return;
    }
    QList<QPointF> typed;
    if (!readTypedPoints(&typed))
        return;
    Points measured = CorrectionGrid::centred(typed);
    Points theoretical = makeNinePoints();
    logPoints("实际点(actualPoints)坐标:", measured);
    applyMirrorDirection(theoretical, measured);
    logPoints("应用系数后 实际点(actualPoints)坐标:", measured);
    finishFirstCorrection(S, theoretical, measured, tr("九点校验成功"));
}

void VisualCorrection::on_RepeatCorrectBtn_clicked()
{
    if (b_x1.empty() || b_y1.empty()) {
        tell(tr("还未进行九点校正"));
        return;
    }
    int S = 0;
    if (!readFieldSize(&S))
        return;
    const int n = m_gridSize;
    if (n == 3) {
        if (ui->ManuallyClickRBtn->isChecked()) {
            if (!clickedPointsToEdits())
                return;
        }
        QList<QPointF> typed;
        if (!readTypedPoints(&typed))
            return;
        Points measured = CorrectionGrid::centred(typed);
        Points theoretical = makeNinePoints();
        applyMirrorDirection(theoretical, measured);
        if (!finishSecondCorrection(theoretical, measured))
            return;
        emit calCorrectionParam(true);
        adoptSecondCorrection();
        tell(tr("二次九点校验成功"));
        return;
    }
    if (CorrectionGrid::codeOfSide(n) == 0)
        return;

    QList<QPointF> source;
    if (m_correctionMode == 1)
        source = m_importedPoints;
    else if (m_correctionMode == 0)
        source = ui->imageView->getPoints();
    if (source.size() != n * n) {
        tell(tr("标记点不足%1个点").arg(n * n));
        return;
    }
    Points measured;
    if (m_correctionMode == 0) {
        if (!checkCameraScales())
            return;
        measured = CorrectionGrid::pixelsToMillimetres(sortedPixels(source, n), Redcorrect_scale, Redcorrect_scaleY);
    } else {
        // Imported points keep their file order.
        measured = CorrectionGrid::centred(source);
    }
    Points theoretical = theoreticalOfGrid(n);
    applyMirrorDirection(theoretical, measured);
    if (!finishSecondCorrection(theoretical, measured))
        return;
    tell(tr("多点校验成功"));
    adoptSecondCorrection();
}

void VisualCorrection::on_pushButton_OpenParams_clicked()
{
    const QString path = loadParamsFile();
    if (path.isEmpty())
        return;
    if (b_x2.empty() || b_y2.empty()) {
        qDebug() << "多次校正参数无效";
        tell(tr("多次校正参数无效"));
        return;
    }
    // The file stays as it is; a term the controller would not take is
    // named with the file, and nothing is sent.
    if (const QString refusal = coefficientsRefusal(b_x2, b_y2); !refusal.isEmpty()) {
        tell(tr("参数文件中的校正参数超出范围，未发送任何参数。") + QLatin1Char('\n') + refusal + QLatin1Char('\n')
             + tr("文件: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!sendSecondCorrection())
        return;
    emit calCorrectionParam(true);
    VisionPrompt::message(this, tr("参数加载并发送成功！\n文件: ") + path, true);
}

void VisualCorrection::on_pushButton_SaveParams_clicked()
{
    saveParamsWithDialog();
}

void VisualCorrection::on_WorkAreaCorBtn_clicked()
{
    CaptureWorkArea(ui->imageView->getPoints());
}

namespace {
// Point files hold 9 to 81 short lines; anything much larger is no such
// file, and is not read into memory.
constexpr qint64 PointFileLimit = 1024 * 1024;
} // namespace

bool VisualCorrection::readPointFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        tellImportRefused(path, tr("无法打开文件：%1").arg(file.errorString()));
        return false;
    }
    if (file.size() > PointFileLimit) {
        tellImportRefused(path, tr("文件过大，不是坐标文件。"));
        return false;
    }
    *content = file.read(PointFileLimit + 1);
    return true;
}

void VisualCorrection::tellImportRefused(const QString &path, const QString &reason)
{
    tell(tr("导入失败！%1").arg(reason) + QLatin1Char('\n') + tr("文件: %1").arg(QDir::toNativeSeparators(path)));
}

QString VisualCorrection::pointFileReason(const PointFileReader::Problem &problem, const QString &wrongCount) const
{
    using Kind = PointFileReader::Problem::Kind;
    switch (problem.kind) {
    case Kind::Empty: return tr("文件为空。");
    case Kind::BadLine: return tr("第%1行无法读作坐标：%2").arg(problem.line).arg(problem.text);
    case Kind::IndexOutOfRange: return tr("第%1行的序号超出范围（1-9）：%2").arg(problem.line).arg(problem.text);
    case Kind::RepeatedIndex: return tr("第%1行的序号%2重复。").arg(problem.line).arg(problem.index);
    case Kind::WrongCount: return wrongCount;
    case Kind::None: break;
    }
    return QString();
}

void VisualCorrection::on_ImportNinePointsBtn_clicked()
{
    const QString path = VisionPrompt::openFileName(this, tr("选择九点坐标文件"), QString(), tr("文本文件 (*.txt)"));
    if (path.isEmpty())
        return;
    QByteArray content;
    if (!readPointFile(path, &content))
        return;
    QTextStream in(&content);
    const PointFileReader::NinePoints read = PointFileReader::readNinePoints(in);
    if (read.problem.kind != PointFileReader::Problem::Kind::None) {
        // The edits keep what they held: a part of a file is no measurement.
        tellImportRefused(
            path, pointFileReason(read.problem, tr("文件中有效点数为 %1，需要正好9个点。").arg(read.problem.count)));
        return;
    }
    // The file's values as they are: one outside a field's range is shown
    // and named when a pass uses it.
    for (auto it = read.points.cbegin(); it != read.points.cend(); ++it) {
        if (NumberField *field = pointField(it.key(), QLatin1Char('X')))
            field->setValue(it.value().x());
        if (NumberField *field = pointField(it.key(), QLatin1Char('Y')))
            field->setValue(it.value().y());
    }
    tell(tr("导入九点数据文件成功"));
    qDebug() << "TXT解析并赋值完成，共处理" << 9 << "个有效坐标";
}

void VisualCorrection::on_ImportMulPointsBtn_clicked()
{
    const QString path = VisionPrompt::openFileName(this, tr("选择多点坐标文件"), QString(),
                                                    tr("文本文件 (*.txt);;所有文件 (*.*)"));
    if (path.isEmpty())
        return;
    QByteArray content;
    if (!readPointFile(path, &content))
        return;
    QTextStream in(&content);
    const PointFileReader::MultiPoints read = PointFileReader::readMultiPoints(in);
    if (read.problem.kind != PointFileReader::Problem::Kind::None) {
        // The points imported before stay: a table of another size would
        // only fail the correction that uses it.
        tellImportRefused(
            path,
            pointFileReason(read.problem, tr("文件中有效点数为 %1，需要 25、49 或 81 个点。").arg(read.problem.count)));
        return;
    }
    m_importedPoints = read.points;
    tell(tr("导入多点数据文件成功"));
}

void VisualCorrection::on_showParamBtn_clicked()
{
    if (b_x2.empty() || b_y2.empty()) {
        tell(tr("还未进行多次校正"));
        return;
    }
    Coefficients shownY = b_y2;
    CorrectionParamsFile::exchangeYTerms(shownY);
    for (int i = 1; i <= 9; ++i) {
        NumberField *fieldX = coefficientField(QLatin1Char('X'), i);
        NumberField *fieldY = coefficientField(QLatin1Char('Y'), i);
        if (!fieldX || !fieldY)
            continue;
        // A list of another order (from a parameter file) shows what it has
        // and leaves the remaining rows empty.
        const size_t term = size_t(i - 1);
        if (term < b_x2.size())
            fieldX->setValue(b_x2[term]);
        else
            fieldX->clearValue();
        if (term < shownY.size())
            fieldY->setValue(shownY[term]);
        else
            fieldY->clearValue();
    }
}

void VisualCorrection::on_pushButton_Add_2_clicked()
{
    std::vector<double> B_x;
    std::vector<double> B_y;
    for (int i = 1; i <= 9; ++i) {
        NumberField *fieldX = coefficientField(QLatin1Char('X'), i);
        NumberField *fieldY = coefficientField(QLatin1Char('Y'), i);
        if (!fieldX || !fieldY)
            continue;
        // Every row is committed and checked before anything leaves: an
        // empty row, a text that is no number or a term outside its range
        // is named, and nothing is sent.
        for (NumberField *field : {fieldX, fieldY}) {
            if (!field->commit() || !field->checkHeld())
                return;
        }
        B_x.push_back(fieldX->value());
        B_y.push_back(fieldY->value());
    }
    emit sendParams(B_x, B_y);
}
