#pragma once

#include "camera/VideoThread.h"
#include "correction/GalvoCorrectionModel.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <opencv2/core/mat.hpp>

#include <vector>

class CircleDetector;
class ConfigSettings;
class NinePointsCorrection;
class QLabel;
class VisCorAdvanceParamWidget;

namespace Ui {
class VisualCorrection;
}

// The window of the camera-based galvo field correction. The laser marks a
// grid of circles, the calibrated camera photographs it, the operator picks
// or the detector finds the mark centres, and the fitted model's
// coefficients leave for the controller through the main program.
//
// The window owns the correction maths (a GalvoCorrectionModel); its
// coefficient lists, measured points and scale factors are reached under
// the model's member names. The camera thread, the settings, the nine-point
// camera correction and the mirror panel are borrowed from the library's
// registry, where the vision window puts them before it builds the wizard.
//
// Opened from the calibration wizard (wizard mode) or alone from the vision
// window (standalone: manual measurement only); the opener calls
// restartCamera, showFieldMirrorSize and setStandaloneMode every time.
class VisualCorrection : public QWidget
{
    Q_OBJECT
public:
    using Coefficients = GalvoCorrectionModel::Coefficients;
    using Points = GalvoCorrectionModel::Points;

    explicit VisualCorrection(QWidget *parent = nullptr);
    ~VisualCorrection() override;

    void setStandaloneMode(bool on);
    void setXYScale(double x, double y);
    void showFieldMirrorSize();
    void restartCamera();

    void sendFirstCorrection();
    void sendSecondCorrection();
    // roi: the work-area square in corrected camera pixels.
    void saveWorkAreaSettings(const QRectF &roi);

    // Second correction from the window: the field size comes from
    // lineEdit_FieldOfView; a bad size or a missing first correction is
    // told to the operator and changes nothing.
    GalvoCorrectionModel::SecondCorrectionResult computeSecondCorrection(const Points &theoretical,
                                                                         const Points &measured);
    void saveParamsWithDialog();
    void loadParamsWithDialog();

    // The frame grabs: each runs on the global thread pool over a copy of
    // m_currentFrame taken here on the user-interface thread, and touches
    // no widget. The second re-enables RefreshImgBtn once it is done.
    QFuture<cv::Mat> startGrabRotatedFrame();
    QFuture<QImage> startReturnOneImg();
    static cv::Mat grabRotatedFrameTask(VideoThread *thread, cv::Mat frame);
    static QImage returnOneImgTask(VideoThread *thread, cv::Mat frame);

    static bool isNearlyZero(double x);

    int correctionMode() const { return m_correctionMode; }
    int gridSize() const { return m_gridSize; }
    bool isStandalone() const { return m_standalone; }
    double circleRadius() const { return m_circleRadius; }
    cv::Mat currentFrame() const { return m_currentFrame; }
    GalvoCorrectionModel &model() { return m_model; }

private:
    // Declared first so that the names below can refer into it.
    GalvoCorrectionModel m_model;

public:
    Coefficients &b_x1 = m_model.b_x1;
    Coefficients &b_y1 = m_model.b_y1;
    Coefficients &b_x2 = m_model.b_x2;
    Coefficients &b_y2 = m_model.b_y2;
    Points &first_actualPoints = m_model.first_actualPoints;
    Points &second_actualPoints = m_model.second_actualPoints;
    PolynomialModel &m_forwardModel = m_model.m_forwardModel;
    double &m_scaleX = m_model.m_scaleX;
    double &m_scaleY = m_model.m_scaleY;
    QList<QPointF> m_importedPoints;

signals:
    void m_back();
    void m_close();
    void calCorrectionParam(bool visCor);
    void TestRectangle(int FieldSize, bool symbol);
    void TestGrid(int FieldSize, int num);
    void StandardRectangle(QPainterPath path);
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendClearParams();
    void sendParams(std::vector<double> B_x, std::vector<double> B_y);
    void sendROI();
    void sendFocus();

public slots:
    void updateFrame(cv::Mat frame);

private slots:
    void on_CancleBtn_clicked();
    void on_FinishBtn_clicked();
    void on_comboBox_pointCount_currentIndexChanged(int index);
    void on_SetParametersMirrorBtn_clicked();
    void on_xTestBtn_clicked();
    void on_xTestBtn_2_clicked();
    void on_lineEdit_FieldOfView_textChanged(const QString &text);
    void on_radioButton_rotate_clicked();
    void on_CheckCorrectResultBtn_clicked();
    void on_ManuallyClickRBtn_clicked();
    void on_manualMeasureRBtn_clicked();
    void on_lineEdit_circleRadius_textChanged(const QString &text);
    void on_advanceBtn_clicked();
    void on_visDetectRBtn_clicked();
    void on_ResetBtn_clicked();
    void on_RevokeBtn_clicked();
    void on_restoreBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void initForm();
    void initValidators();
    void showFrame(const cv::Mat &frame);
    void refillPointCounts();
    void finishModeSwitch();
    void sendCorrection(const Coefficients &b_x, const Coefficients &b_y, const QString &missing,
                        const char *beforeLabel, const char *afterLabel);
    void tell(const QString &text);

    Ui::VisualCorrection *ui;
    CircleDetector *m_circleDetector = nullptr;
    VideoThread *m_videoThread = nullptr;
    QLabel *m_frameLabel = nullptr;
    cv::Mat m_currentFrame;
    NinePointsCorrection *m_ninePoints = nullptr;
    ConfigSettings *m_settings = nullptr;
    VisCorAdvanceParamWidget *m_advanceParamWidget = nullptr;
    int m_gridSize = 3;
    double m_circleRadius = 4.0;
    int m_correctionMode = 0;
    bool m_standalone = false;
};
