#pragma once

#include "SolvaneGlobal.h"
#include "types/ReliefReconstructParams.h"
#include "types/engraveParams.h"

#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QVector3D>

#include <functional>

// The 3D window the library exports, and its whole boundary towards the
// program: a host embeds it, drives it through the methods below and
// listens to its two signals. Everything behind it (loader, view, camera,
// dialogs, extraction and relief runs) is made, owned and wired here.
//
// The host builds its own meta-object code from this declaration: the base
// class, the two signals with their parameter types and the private slots
// in their order change only together with the host.
class SOLVANE_EXPORT Domain : public QMainWindow
{
    Q_OBJECT

public:
    explicit Domain(QWidget *parent = nullptr);
    ~Domain() override;

    // Loads synchronously and shows the model; a failure, or a model the
    // host's check refuses, is reported in a box naming the file and the
    // reason, and the model shown before stays.
    void open3DFile(const QString &path);
    bool open3DFileWithoutRendering(const QString &path);

    // Start a run and return at once; the layers arrive by sendAllContours.
    void engrave(engraveParams params);
    void engrave(ReliefReconstructParams params);

    void emboss();
    void undoEmboss();
    void snapShot(const QString &path, int width, int height);

    // (0, 0, 0) while no model is shown.
    QVector3D getModelSize(float scale) const;
    QVector3D getCrystalSize() const;
    void setCrystalSize(float x, float y, float z);
    void setCrystalVisibility(bool visible);

    // Absolute values: degrees for the rotation.
    void rotateXYZ(float x, float y, float z);
    void translateXYZ(float x, float y, float z);
    void uniformScale(float s);

    void setTop();
    void setFront();
    void setBack();
    void setLeft();
    void setRight();
    void setBottom();
    void negativeXRotation();
    void positiveXRotation();
    void negativeYRotation();
    void positiveYRotation();
    void negativeZRotation();
    void positiveZRotation();

    // Called when a drag turns the view: extractions then slice along the
    // view as it is, no longer along the preset last chosen. A call, not a
    // third signal, so the host's meta-object code keeps its places.
    void onViewTurnedByHand(std::function<void()> handler);

    // The host's rule for a model just read, given its size at scale 1:
    // the reason it cannot be the host's model, or empty when it can. A
    // call, not a slot, so the host's meta-object code keeps its places.
    void setModelCheck(std::function<QString(const QVector3D &unitSize)> check);

    // Asks every running extraction and relief run to stop; never waits.
    void stopExecutingAlgo();

signals:
    void sendAllContours(const QList<QList<QList<QPointF>>> &all_contours, float stride,
                         const QList<float> &spaces);
    void sendAlgoProgress(int value);

private slots:
    void on_actionOpenFile_triggered();
    void on_actionSaveAs_triggered();
    void on_actionRadialGrayScaleConvertion_triggered();
    void on_actionGlobalGrayScaleConvertion_triggered();
    void on_actionGrayScaleConvertionCancel_triggered();
    void on_actionPureColorSetting_triggered();
    void on_actionCancelPureColor_triggered();
    void on_actionViewPortMatched_triggered();
    void on_actionViewPortFilled_triggered();
    void on_actionPreview_triggered();
    void on_actionModelScaling_triggered();
    void on_actionContoursExtraction_triggered();
    void on_universalProgressBarValueChanged(const QString &algo_name, int value);
    void on_actionShowOBBFrame_triggered();

private:
    void initUI();
    void refreshUI();
    void initComponents();
    void initComponentsConnections();
    void initConnections();
    void initModelWidget();
    void resetProgressBar();
    void updateCurrentFileLabel(const QString &path);

    class Impl;
    Impl *d;

    friend class DomainInspector;
};
