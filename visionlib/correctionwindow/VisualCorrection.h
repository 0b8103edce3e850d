#pragma once

#include "camera/VideoThread.h"
#include "correction/GalvoCorrectionModel.h"
#include "correction/PointFileReader.h"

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
class NumberField;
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

    // False when nothing was sent: no model yet (told), or a term outside
    // what the coefficient page takes (named).
    bool sendFirstCorrection();
    bool sendSecondCorrection();
    // roi: the work-area square in corrected camera pixels. False when it
    // was not stored (nothing is then passed on).
    bool saveWorkAreaSettings(const QRectF &roi);

    // Second correction from the window: the field size comes from
    // lineEdit_FieldOfView; a bad size or a missing first correction is
    // told to the operator and changes nothing.
    GalvoCorrectionModel::SecondCorrectionResult computeSecondCorrection(const Points &theoretical,
                                                                         const Points &measured);
    void saveParamsWithDialog();
    void loadParamsWithDialog();
    // Asks for a parameter file and loads it; its path, or empty when
    // cancelled or refused (the refusal told).
    QString loadParamsFile();

    // The frame grabs: each runs on the global thread pool over a copy of
    // m_currentFrame taken here on the user-interface thread, and touches
    // no widget. The second re-enables RefreshImgBtn once it is done.
    QFuture<cv::Mat> startGrabRotatedFrame();
    QFuture<QImage> startReturnOneImg();
    static cv::Mat grabRotatedFrameTask(VideoThread *thread, cv::Mat frame);
    static QImage returnOneImgTask(VideoThread *thread, cv::Mat frame);

    static bool isNearlyZero(double x);

    // The camera side of the passes. startCameraThread tells the operator
    // when there is no camera or no frame yet; ReturnOneImg and the frame
    // of the camera pass wait in a local event loop, so the window keeps
    // repainting while the pool prepares the picture.
    void startCameraThread();
    QImage ReturnOneImg();
    void refreshImage();
    // points: nine clicked circle centres, image pixels.
    void CaptureWorkArea(const QList<QPointF> &points);

    // The theoretical grids of the field in lineEdit_FieldOfView (mm); an
    // unreadable size is told and gives no points.
    Points makeNinePoints();
    Points makeGridPoints(int code);
    void showPointsInEdits(const QList<QPointF> &points);
    // Empty as soon as one field refuses what it holds (its box named it).
    Points readPointsFromEdits();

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
    QList<QPointF> onDetectCircles(const cv::Mat &frame);

private slots:
    void on_CancleBtn_clicked();
    void on_FinishBtn_clicked();
    void on_comboBox_pointCount_currentIndexChanged(int index);
    void on_SetParametersMirrorBtn_clicked();
    void on_xTestBtn_clicked();
    void on_xTestBtn_2_clicked();
    void on_lineEdit_FieldOfView_valueCommitted(double value);
    void on_radioButton_rotate_clicked();
    void on_CheckCorrectResultBtn_clicked();
    void on_ManuallyClickRBtn_clicked();
    void on_manualMeasureRBtn_clicked();
    void on_lineEdit_circleRadius_valueCommitted(double value);
    void on_advanceBtn_clicked();
    void on_visDetectRBtn_clicked();
    void on_ResetBtn_clicked();
    void on_RevokeBtn_clicked();
    void on_restoreBtn_clicked();

    void on_VisionMesureBtn_clicked();
    void on_pushButton_Check_clicked();
    void on_pushButton_Add_clicked();
    void on_RepeatCorrectBtn_clicked();
    void on_pushButton_OpenParams_clicked();
    void on_pushButton_SaveParams_clicked();
    void on_WorkAreaCorBtn_clicked();
    void on_ImportNinePointsBtn_clicked();
    void on_ImportMulPointsBtn_clicked();
    void on_showParamBtn_clicked();
    void on_pushButton_Add_2_clicked();
    void on_MarkNineTestRectangleBtn_clicked();
    void on_MarkTestRectBtn_clicked();
    void on_CorAfterCirclesBtn_clicked();
    void on_GenerateCirclesArrayBtn_clicked();
    void on_RefreshImgBtn_clicked();
    void on_pushButton_rotate_clicked();
    void on_saveImgBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void initForm();
    void initValidators();
    void showFrame(const cv::Mat &frame);
    void refillPointCounts();
    void finishModeSwitch();
    bool sendCorrection(const Coefficients &b_x, const Coefficients &b_y, const QString &missing,
                        const char *beforeLabel, const char *afterLabel);
    // The refusal of a model (basis order) as it would be sent; empty when
    // every term passes the coefficient page's rules.
    static QString coefficientsRefusal(const Coefficients &b_x, const Coefficients &b_y);
    NumberField *pointField(int k, QChar axis) const;
    NumberField *coefficientField(QChar column, int row) const;
    // Commits the circle size typed; false after its box named a refusal.
    bool readCircleRadius();
    void tell(const QString &text);

    // Helpers of the passes (VisualCorrectionPasses.cpp).
    bool readFieldSize(int *S);
    bool checkCameraScales();
    cv::Mat awaitRotatedFrame();
    // Typed points 1 … 9 in millimetres; false after telling the operator.
    bool readTypedPoints(QList<QPointF> *points);
    // Point k (1 … 9) of the coordinate fields, single precision: committed
    // and checked by their rules. Missing when the form has no such pair;
    // Refused after a field's box named why.
    enum class EditPoint { Missing, Refused, Read };
    EditPoint readEditPoint(int k, float *x, float *y);
    // The nine clicked points, sorted and in mm, into the edits; false
    // after telling the operator.
    bool clickedPointsToEdits();
    QList<QPointF> sortedPixels(QList<QPointF> points, int side) const;
    Points theoreticalOfGrid(int side);
    // The point file's bytes; false after telling the operator why not.
    bool readPointFile(const QString &path, QByteArray *content);
    void tellImportRefused(const QString &path, const QString &reason);
    // The refusal's reason; wrongCount for a file of the wrong size.
    QString pointFileReason(const PointFileReader::Problem &problem, const QString &wrongCount) const;
    void applyMirrorDirection(Points &theoretical, Points &measured);
    void logPoints(const char *heading, const Points &points) const;
    void finishFirstCorrection(int S, const Points &theoretical, const Points &measured, const QString &success);
    // Computes the second correction and sends it once the operator has
    // confirmed that it builds on the correction in force; false (nothing
    // changed, nothing sent) otherwise.
    bool finishSecondCorrection(const Points &theoretical, const Points &measured);
    bool confirmBuildingOnCorrection(bool sameData);
    void adoptSecondCorrection();
    QPainterPath circlePattern(double factor);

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
