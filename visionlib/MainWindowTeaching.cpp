// The vision window's template teaching: parameter edits, training, the
// template position and the model files.

#include "MainWindow.h"

#include "ConfigSettings.h"
#include "EdgeFeatureMatcher.h"
#include "MainWindowForm.h"
#include "matcher/RegisteredMatcher.h"
#include "preprocess/TemplateMask.h"
#include "roi/ROIGraphicsView.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "teaching/MatchReport.h"
#include "teaching/TemplateModelFile.h"
#include "widgets/VisionPrompt.h"
#include "worker/MatchThread.h"

#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QSignalBlocker>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {
// A mask that keeps some pixels but not all; anything else is no mask.
bool masksSomething(const cv::Mat &mask)
{
    // A mask that was never made counts the same as one that hides nothing.
    if (mask.empty())
        return false;
    // For a 10×10 mask, 60 non-zero pixels give true. With 100 nothing is hidden and with 0
    // nothing would be left to train on, so both give false. The count needs a single-channel
    // mask; OpenCV throws on others.
    const int kept = cv::countNonZero(mask);
    return kept > 0 && kept < mask.cols * mask.rows;
}

// Positions go to the program only while the camera has a scale; without
// one they would lie at infinity.
bool hasFieldScale()
{
    // The origin serves only as a probe: the converted point is thrown away, and what counts is
    // whether the conversion yields a value for the present scale and scene size.
    if (MatchReport::pixelToField(QPointF(), RedMesure_Scale, SceneSize))
        return true;
    qWarning() << "计算比例无效，不发送模版位置：" << RedMesure_Scale;
    return false;
}
} // namespace

MatchParams MainWindow::currentParams() const
{
    // A snapshot of the window's own members, not of the text in the fields, so a value still
    // being typed is not in it. Saving writes this record, and reading a model file is handed it
    // along with the path.
    MatchParams params;
    params.MatchMethod = MatchMethod;
    params.MatchNumber = MatchNumber;
    params.MatchScore = MatchScore;
    params.IOUThreshold = IOUThreshold;
    params.maxDefectRatio = maxDefectRatio;
    params.Channel = Channel;
    params.ThresholdValue = ThresholdValue;
    params.GraySymbol = GraySymbol;
    return params;
}

void MainWindow::passParamsToMatchers()
{
    // m_config keeps its other settings from call to call; only these three are refreshed. The
    // defect ratio does not travel in it, which is why code that changes maxDefectRatio also calls
    // setMaxDefectRatio on the matcher.
    m_config.maxCount = MatchNumber;
    m_config.minScore = MatchScore;
    m_config.iouThreshold = IOUThreshold;
    if (m_matcher)
        m_matcher->matcher.setConfig(m_config);
    // The matcher and the worker are tested separately, so an edit made while one of them does not
    // exist still reaches the other, and the members hold the value in either case.
    if (m_worker)
        m_worker->setMatchParams(MatchScore, MatchNumber, IOUThreshold, maxDefectRatio);
}

void MainWindow::rememberPath(const char *key, const QString &path)
{
    // Through the file writer: QSettings alone would leave a cut-off file on
    // a full disk. Only the dialogs' start folder is lost when it fails.
    const QString name = QLatin1String(key);
    ConfigSettings system(VisionSettings::systemSettingsPath());
    // The first part of the key is the group and everything after the first slash is the entry:
    // "TemplatePath/LastSavePath" becomes group "TemplatePath" and entry "LastSavePath".
    system.setValue(name.section(QLatin1Char('/'), 0, 0), name.section(QLatin1Char('/'), 1), path);
    if (const FileWriter::Result written = system.sync(); !written)
        qWarning().noquote() << written.message();
}

void MainWindow::showMaskControls(int method)
{
    // Methods other than 0 and 1 leave the controls as they are. Method 0 shows both, method 1
    // hides both, since only the branch for method 0 in on_trainModel_clicked uses a mask.
    if (method != 0 && method != 1)
        return;
    ui->checkBox_AutomaticMasking->setVisible(method == 0);
    ui->ManualCorMaskBtn->setVisible(method == 0);
}

// ---- parameter edits ------------------------------------------------------

void MainWindow::on_drawRoi_clicked()
{
    ui->graphicsView->clearRois();
    ui->graphicsView->setDrawMode(m_roiShape);
}

void MainWindow::on_comboBox_matchingMethod_currentIndexChanged(int index)
{
    // The member decides which branch on_trainModel_clicked takes, so it is set even when there is
    // no worker to tell.
    MatchMethod = index;
    if (m_worker)
        m_worker->setMatchMethod(index);
    showMaskControls(index);
    if (index == 0)
        qDebug() << "当前匹配算法：NCC模板匹配";
    else if (index == 1)
        qDebug() << "当前匹配算法：边缘特征模板匹配";
}

void MainWindow::on_matchingMethodCB_currentIndexChanged(int index)
{
    MatchMethod = index;
    static const char *const names[] = {"当前匹配算法：金字塔灰度模板匹配", "当前匹配算法：边缘特征模板匹配算法",
                                        "当前匹配算法：ORB特征点匹配", "当前匹配算法：特征点模式融合匹配",
                                        "当前匹配算法：轮廓匹配"};
    // The check keeps the table lookup in range: the five names cover indexes 0 to 4, and a combo
    // box without a selection reports -1, which logs nothing.
    if (index >= 0 && index < int(std::size(names)))
        qDebug() << names[index];
}

void MainWindow::on_checkBox_stateChanged(int state)
{
    // A partially checked box counts as off. trainNcc reads this flag to choose between the gray
    // plane and a black-and-white one.
    GraySymbol = state == Qt::Checked;
    if (m_worker)
        m_worker->setGraySymbol(GraySymbol);
    else
        qWarning() << "线程已经被释放";
}

// Each field hands on only what it accepted; a refused text has been named
// in a message and the value in force stays.
void MainWindow::on_lineEdit_Num_valueCommitted(double value)
{
    // The cast drops any fraction, so 3.9 would become 3.
    MatchNumber = int(value);
    passParamsToMatchers();
    qDebug() << "设置的匹配个数：" << MatchNumber;
}

void MainWindow::on_lineEdit_Score_valueCommitted(double value)
{
    // The field works in percent and the matcher in fractions: 75 typed becomes 0.75.
    MatchScore = value / 100;
    passParamsToMatchers();
    qDebug() << "设置的匹配分数：" << MatchScore;
}

void MainWindow::on_lineEdit_defectRatio_valueCommitted(double value)
{
    maxDefectRatio = value / 100;
    // The matcher takes this ratio through its own setter. passParamsToMatchers below carries it
    // to the worker only, so both calls are needed.
    if (m_matcher)
        m_matcher->matcher.setMaxDefectRatio(maxDefectRatio);
    qDebug() << "设置的差异比率：" << maxDefectRatio;
    passParamsToMatchers();
}

void MainWindow::on_lineEdit_iouThreshold_valueCommitted(double value)
{
    // Percent to fraction as with the score: 30 becomes 0.3, which then goes to both matcher and
    // worker.
    IOUThreshold = value / 100;
    qDebug() << "设置的重叠率：" << IOUThreshold;
    passParamsToMatchers();
}

// ---- training -------------------------------------------------------------

cv::Mat MainWindow::chooseTrainingMask(const cv::Mat &crop, const cv::Mat &fallback) const
{
    // A mask from an earlier region has another size: the matcher would
    // refuse it with an error, so it is passed over.
    if (masksSomething(templateMask) && templateMask.size() == crop.size())
        return templateMask.clone();
    // Reached when the stored mask is empty, uniform or of another size. The automatic mask is
    // computed from this very crop and goes ahead of the fallback.
    if (m_autoMasking)
        return TemplateMask::closeForTraining(TemplateMask::autoMask(crop));
    // The caller passes the mask of the drawn region here. It is returned unchecked, because
    // trainNcc tests it again before use.
    return fallback;
}

int MainWindow::trainNcc(const cv::Mat &crop, const cv::Mat &mask)
{
    // Training runs on the plane taken from the crop, not on the crop itself, so the mask is later
    // compared with the size of this plane.
    cv::Mat plane = GetCorresChannelMat(crop);
    // With gray matching off the plane is reduced to two values. Only pixels strictly above the
    // limit become 255: with ThresholdValue 100, a pixel of 100 turns to 0 and one of 101 to 255.
    if (!GraySymbol)
        cv::threshold(plane, plane, ThresholdValue, 255, cv::THRESH_BINARY);
    template_matching::PatternMatcher &matcher = m_matcher->matcher;
    // An empty, uniform or wrongly sized mask does not fail the training; the template is then
    // trained without a mask. The result goes back to on_trainModel_clicked, which takes a
    // negative number as failure.
    if (masksSomething(mask) && mask.size() == plane.size())
        return matcher.setTemplateWithMask(plane, mask);
    return matcher.setTemplate(plane);
}

void MainWindow::on_trainModel_clicked()
{
    // The crop is taken once and serves whichever method is selected. Without a region there is
    // nothing to train, and the earlier training stays in force.
    const cv::Mat crop = ui->graphicsView->roiImage();
    if (crop.empty()) {
        VisionPrompt::message(this, tr("还未截取模版图像"));
        return;
    }
    try {
        if (MatchMethod == 0) {
            const cv::Mat mask = chooseTrainingMask(crop, ui->graphicsView->roiMask());
            if (trainNcc(crop, mask) < 0) {
                templateTrained = false;
                VisionPrompt::message(this, tr("训练模版失败"));
                return;
            }
            templateTrained = true;
            // Picture and region are recorded only once training has succeeded, and as a pair:
            // on_SaveModel_clicked writes these two and not what the editor shows at the time of
            // saving.
            trainingSnapshot = ui->graphicsView->currentImage();
            trainingRoi = ui->graphicsView->roiInfo();
            if (m_worker) {
                VisionPrompt::message(this, tr("训练模版成功"));
                m_worker->markTemplateTrained();
            }
            // The mask used is kept for the next training: chooseTrainingMask prefers it as long
            // as the new crop has the same size and the mask hides something. A plain region mask
            // that keeps every pixel is therefore not reused.
            templateMask = mask;
        } else if (MatchMethod == 1) {
            const QImage image = MatchThread::matToQImage(crop);
            // A crop that cannot be turned into a QImage ends here, before the template size, the
            // snapshot or the trained flag is touched.
            if (image.isNull()) {
                VisionPrompt::message(this, tr("模板图像转换失败"));
                return;
            }
            // Kept in a member because the worker needs the size as well as the trained mark; it
            // is handed over below once the template exists.
            m_edgeTemplateSize = image.size();
            m_edgeMatcher->createTemplate(image, 0.4f);
            templateTrained = true;
            trainingSnapshot = ui->graphicsView->currentImage();
            trainingRoi = ui->graphicsView->roiInfo();
            VisionPrompt::message(this, tr("边缘模板训练成功"));
            if (m_worker) {
                m_worker->markTemplateTrained();
                m_worker->setTemplateSize(m_edgeTemplateSize);
            }
        }
    } catch (const cv::Exception &error) {
        // OpenCV errors from either training branch end here. The return matters: the code after
        // the try block would otherwise announce a position for a training that failed.
        qWarning() << "训练模版失败:" << error.what();
        VisionPrompt::message(this, tr("训练模版失败"));
        return;
    }
    // Training itself is complete at this point; without a usable scale only the announcement to
    // the rest of the program is left out.
    if (!hasFieldScale())
        return;
    emit SendModelPos(GetModelPos());
    // applyLoadedModel sets this path. Once it is set, a training also announces the model file by
    // its path.
    if (loadedModelPath.isEmpty())
        emit SendModelPos(GetModelPos());
    else
        emit SendReadModelSignal(loadedModelPath);
}

MatchResult MainWindow::GetModelPos()
{
    // The centre is that of the region now in the editor, in picture pixels. Scale and scene size
    // turn it into field coordinates.
    const QPointF centre = ui->graphicsView->roiCenter();
    qDebug() << "模版中心坐标Xcenterx" << centre.x();
    qDebug() << "模版中心坐标Ycentery" << centre.y();
    qDebug() << "计算比例RedMesure_Scale" << RedMesure_Scale;
    qDebug() << "场镜大小SceneSize" << SceneSize;
    MatchResult result;
    // An empty optional means that no conversion was possible. Callers ask hasFieldScale first,
    // which makes the same test, so the early return below is a second guard.
    const std::optional<QPointF> field = MatchReport::pixelToField(centre, RedMesure_Scale, SceneSize);
    if (!field) {
        // No position without a scale: the callers send none, and the
        // zero record is never a mark position.
        qWarning() << "计算比例无效，模版中心无法换算：" << RedMesure_Scale;
        return result;
    }
    result.center_x = field->x();
    result.center_y = field->y();
    qDebug() << "场镜大小SceneSize" << SceneSize << "计算后的模版中心坐标X：result.center_x" << result.center_x
             << "计算后的模版中心坐标Y：result.center_y" << result.center_y;
    return result;
}

// ---- model files ----------------------------------------------------------

void MainWindow::on_SaveModel_clicked()
{
    // The file keeps the values in force: what is typed is committed first,
    // and a refused or out-of-range value stores nothing.
    if (!paramsAccepted())
        return;
    // A snapshot exists only after a successful training or after loading a model with its source
    // picture. A region of type 4 is treated as not trained.
    if (trainingSnapshot.empty() || trainingRoi.type == 4) {
        VisionPrompt::box(this, QMessageBox::Critical, tr("提示"),
                          tr("尚未成功训练模版，无法保存！\n请先截取ROI并点击【训练模版】。"));
        return;
    }
    // The locals hold on to this picture and region for the whole save, so assigning the members
    // anew while a dialog is open cannot mix two trainings in one file.
    const cv::Mat source = trainingSnapshot;
    const RoiInfo roi = trainingRoi;
    // A trial crop made before the user is asked for a name: a region that does not yield a
    // template is reported without opening the file dialog or touching a file.
    if (TemplateModelFile::cropTemplate(source, roi.rect).empty()) {
        VisionPrompt::box(this, QMessageBox::Critical, tr("提示"), tr("从训练快照裁剪模版失败，请重新训练。"));
        return;
    }
    const QString chosen = VisionPrompt::saveFileName(this, tr("保存模板文件"), m_lastSavePath, tr("模板文件 (*.zpr)"));
    if (chosen.isEmpty())
        return;
    // The extension is settled before writing, so the path remembered and announced below is the
    // one actually written.
    const QString path = TemplateModelFile::withModelExtension(chosen);
    FileWriter::Result written;
    // Only Written leaves the switch; both failures return, so a path that was not written is
    // neither remembered nor announced.
    switch (TemplateModelFile::write(path, currentParams(), roi, source, &written)) {
    case TemplateModelFile::WriteStatus::WriteFailed:
        // The file and the cause (a full or read-only disk, a locked file);
        // an earlier file of that name is as it was.
        VisionPrompt::box(this, QMessageBox::Critical, tr("错误"),
                          tr("无法打开文件进行写入!") + QLatin1Char('\n') + written.message());
        return;
    case TemplateModelFile::WriteStatus::EncodeFailed:
        VisionPrompt::box(this, QMessageBox::Warning, tr("警告"), tr("图像编码失败，模板文件未保存！"));
        return;
    case TemplateModelFile::WriteStatus::Written:
        break;
    }
    m_lastSavePath = path;
    rememberPath("TemplatePath/LastSavePath", path);
    // A missing scale does not undo the save. The file stays and success is still reported; only
    // the signal, which carries a position, is skipped.
    if (hasFieldScale())
        emit SendSaveModelSignal(path, GetModelPos());
    VisionPrompt::box(this, QMessageBox::Information, tr("提示"), tr("模板保存成功（含训练时原图+ROI）"));
}

void MainWindow::on_ReadModelBtn_clicked()
{
    const QString path = VisionPrompt::openFileName(this, tr("选择模板文件"), m_lastReadPath, tr("模板文件 (*.zpr)"));
    if (path.isEmpty())
        return;
    TemplateModel model;
    TemplateModelFile::ReadProblem problem;
    // The file is read into a local model, and applyLoadedModel runs only when the whole read
    // succeeded.
    if (!TemplateModelFile::read(path, currentParams(), &model, &problem)) {
        // The trained template, its picture and region stay as they were.
        VisionPrompt::box(this, QMessageBox::Critical, tr("错误"),
                          tr("无法打开模版文件!") + QLatin1Char('\n')
                              + tr("文件：%1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
                              + tr("原因：%1").arg(modelFileReason(problem)));
        return;
    }
    try {
        applyLoadedModel(path, model);
    } catch (const cv::Exception &error) {
        // A picture the file holds but the editor cannot take.
        qWarning() << "模版加载失败:" << error.what();
        VisionPrompt::box(this, QMessageBox::Critical, tr("错误"), tr("无法打开模版文件!"));
    }
}

QString MainWindow::modelFileReason(const TemplateModelFile::ReadProblem &problem)
{
    using Kind = TemplateModelFile::ReadProblem::Kind;
    switch (problem.kind) {
    case Kind::Unreadable: return problem.detail;
    case Kind::TooLarge:
        // The limit is kept in bytes; dividing by 1024 × 1024 gives whole megabytes for the
        // message.
        return tr("文件大于 %1 MB，不是模板文件。").arg(TemplateModelFile::fileSizeLimit / (1024 * 1024));
    case Kind::Empty: return tr("文件为空。");
    case Kind::NotAModel: return tr("文件中没有模板参数，不是模板文件。");
    // The two-argument form of arg fills both places in one pass, so a "%1" inside the file's own
    // text is not taken for a placeholder.
    case Kind::BadNumber: return tr("%1 的值“%2”不是有效的数字。").arg(problem.key, problem.detail);
    case Kind::OutOfRange: return tr("%1 的值 %2 超出允许的范围。").arg(problem.key, problem.detail);
    case Kind::BadPicture: return tr("%1 的图像数据已损坏。").arg(problem.key);
    case Kind::IncompletePicture:
        // The byte counts go through the locale to get digit grouping: 1234567 reads 1,234,567 in
        // an English locale.
        return tr("%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。")
            .arg(problem.key)
            .arg(QLocale().toString(problem.expected))
            .arg(QLocale().toString(problem.actual));
    case Kind::PictureTooLarge:
        // For this kind the two numbers are the claimed width and height in pixels, not byte
        // counts as in the case above.
        return tr("%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。")
            .arg(problem.key)
            .arg(problem.expected)
            .arg(problem.actual);
    // Listed instead of a default branch, so that compilers can warn when a new kind has no text
    // here.
    case Kind::None: break;
    }
    return QString();
}

void MainWindow::applyLoadedModel(const QString &path, const TemplateModel &model)
{
    // Without the source picture there is nothing to place the region on, so only the stored
    // template is shown as a preview. The parameters further down are still taken over.
    if (model.sourceImage.empty()) {
        VisionPrompt::box(this, QMessageBox::Warning, tr("提示"),
                          tr("该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。"));
        showImageOnLabel(model.templateImage, ui->ModelLabel);
    } else {
        // Two clones on purpose: the editor's picture and the training snapshot own separate
        // pixels, so a change to one does not reach the other.
        m_sourceImage = model.sourceImage.clone();
        trainingSnapshot = model.sourceImage.clone();
        // The picture must be in the editor before the region is set, because roiImage below cuts
        // the preview out of it.
        ui->graphicsView->setImage(m_sourceImage);
        ui->graphicsView->setRoisVisible(true);
        if (model.roiType >= 0 && model.roiRect.width() > 0 && model.roiRect.height() > 0) {
            // Together with the snapshot above, this lets a loaded model pass the checks in
            // on_SaveModel_clicked without being trained again.
            trainingRoi = RoiInfo {model.roiType, model.roiRect};
            ui->graphicsView->setRoi(trainingRoi);
            const cv::Mat crop = ui->graphicsView->roiImage();
            if (!crop.empty())
                showImageOnLabel(crop, ui->ModelLabel);
            if (m_autoMasking)
                updateAutoMaskPreview();
        } else {
            // A source picture without a usable region still gives a preview: the template picture
            // stored in the file.
            showImageOnLabel(model.templateImage, ui->ModelLabel);
        }
    }

    const MatchParams &params = model.params;
    MatchMethod = params.MatchMethod;
    MatchNumber = params.MatchNumber;
    MatchScore = params.MatchScore;
    IOUThreshold = params.IOUThreshold;
    maxDefectRatio = params.maxDefectRatio;
    Channel = params.Channel;
    ThresholdValue = params.ThresholdValue;
    {
        // Blocked so that showing the method does not run its change handler. The worker and the
        // mask controls are updated explicitly below instead, also when the index is the same as
        // before.
        const QSignalBlocker method(ui->comboBox_matchingMethod);
        ui->comboBox_matchingMethod->setCurrentIndex(MatchMethod);
    }
    // Shown as the file holds them; one outside its field's range is named
    // when a run or a save would use it.
    showParamValues();
    if (m_worker)
        m_worker->setMatchMethod(MatchMethod);
    showMaskControls(MatchMethod);

    // The members must hold the file's values by now, since this call reads them and not the
    // params record.
    passParamsToMatchers();
    if (m_matcher)
        m_matcher->matcher.setMaxDefectRatio(maxDefectRatio);
    if (m_worker)
        m_worker->clearTemplateTrained();

    // When this changes the box, its state handler also tells the worker. An unchanged box sends
    // no signal, so the member is set directly as well.
    ui->checkBox->setChecked(params.GraySymbol);
    GraySymbol = params.GraySymbol;
    // Loading restores picture, region and parameters but trains no matcher. The flag stays false
    // until on_trainModel_clicked succeeds.
    templateTrained = false;

    loadedModelPath = path;
    m_lastReadPath = path;
    rememberPath("TemplatePath/LastReadPath", path);
    VisionPrompt::box(this, QMessageBox::Information, tr("提示"),
                      tr("模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。"));
}
