#pragma once

#include "SolvaneGlobal.h"

#include <QVector3D>
#include <QWidget>

#include <memory>

class ViewCamera;

namespace Ui {
class PreviewDirectionSelector;
}

// Turns the shared camera in quarter turns about its own axes, jumps to six
// fixed views and keeps two poses: the one found at construction (origin)
// and one the user records (latest). Neither pose follows later moves.
class SOLVANE_EXPORT PreviewDirectionSelector : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewDirectionSelector(std::shared_ptr<ViewCamera> camera);
    ~PreviewDirectionSelector() override;

    void showTop();
    void showFront();
    void showBack();
    void showBottom();
    void showLeft();
    void showRight();

    void rotatePosRoll();
    void rotateNegRoll();
    void rotatePosPitch();
    void rotateNegPitch();
    void rotatePosYaw();
    void rotateNegYaw();

signals:
    void updateCameraView();

private slots:
    void on_left_top_clicked();
    void on_right_bottom_clicked();
    void on_left_bottom_clicked();
    void on_right_top_clicked();
    void on_left_clicked();
    void on_top_clicked();
    void on_right_clicked();
    void on_bottom_clicked();
    void on_rotateRight_clicked();
    void on_rotateLeft_clicked();
    void on_model_recover_clicked();
    void on_record_latest_clicked();
    void on_recover_origin_clicked();

private:
    struct Pose
    {
        QVector3D eye;
        QVector3D target;
        QVector3D up;
    };

    void turn(int axis, float degrees);
    void lookAt(const Pose &pose);
    Pose currentPose() const;

    Ui::PreviewDirectionSelector *ui;
    std::shared_ptr<ViewCamera> camera;
    Pose m_origin;
    Pose m_latest;
};
