/*
 * Drives a shared camera from a panel of direction buttons and preset views. The show methods
 * first return to the pose captured at construction, so their result does not depend on where the
 * camera was, while the click handlers turn it from its current pose. A second pose can be
 * recorded and recalled. Moves end by emitting updateCameraView, and without a camera they change
 * nothing but still emit.
 */
#include "preview/PreviewDirectionSelector.h"

#include "camera/ViewCamera.h"

#include "ui_PreviewDirectionSelector.h"

namespace {
// Camera axes of ViewCamera::rotateAroundAxis.
enum CameraAxis { Up = 0, Right = 1, View = 2, UpPlusRight = 3, UpMinusRight = 4 };
} // namespace

PreviewDirectionSelector::PreviewDirectionSelector(std::shared_ptr<ViewCamera> viewCamera)
    : QWidget(nullptr)
    , ui(new Ui::PreviewDirectionSelector)
    , camera(std::move(viewCamera))
{
    ui->setupUi(this);
    // Both poses start out equal, so recalling the recorded one works before anything has been
    // recorded.
    m_origin = currentPose();
    m_latest = m_origin;
}

PreviewDirectionSelector::~PreviewDirectionSelector()
{
    delete ui;
}

// Without a camera this is a default Pose, which lookAt then ignores.
PreviewDirectionSelector::Pose PreviewDirectionSelector::currentPose() const
{
    if (!camera)
        return {};
    return {camera->position(), camera->target(), camera->upVector()};
}

// Does not emit, so callers that use it without turn must emit updateCameraView themselves.
void PreviewDirectionSelector::lookAt(const Pose &pose)
{
    if (camera)
        camera->lookAt(pose.eye, pose.target, pose.up);
}

void PreviewDirectionSelector::turn(int axis, float degrees)
{
    if (camera)
        camera->rotateAroundAxis(axis, degrees);
    emit updateCameraView();
}

void PreviewDirectionSelector::showTop()
{
    lookAt(m_origin);
    lookAt(m_origin);
    emit updateCameraView();
}

// The starting pose serves as the top view, and this one lies a quarter turn about the Right axis
// away from it.
void PreviewDirectionSelector::showFront()
{
    lookAt(m_origin);
    turn(Right, 90.0f);
}

void PreviewDirectionSelector::showBack()
{
    lookAt(m_origin);
    turn(Right, -90.0f);
}

// Two quarter turns make the half turn; since turn emits each time, listeners are notified twice.
void PreviewDirectionSelector::showBottom()
{
    lookAt(m_origin);
    turn(Right, 90.0f);
    turn(Right, 90.0f);
}

// The sign is the reverse of on_left_clicked, which turns by +90 about the same axis.
void PreviewDirectionSelector::showLeft()
{
    lookAt(m_origin);
    turn(Up, -90.0f);
}

void PreviewDirectionSelector::showRight()
{
    lookAt(m_origin);
    turn(Up, 90.0f);
}

// These six forward to the click handlers, so changing a handler's axis or sign changes them as
// well. Each Pos and Neg pair cancels out, such as -90 and +90 about Right for roll.
void PreviewDirectionSelector::rotatePosRoll() { on_bottom_clicked(); }
void PreviewDirectionSelector::rotateNegRoll() { on_top_clicked(); }
void PreviewDirectionSelector::rotatePosPitch() { on_right_clicked(); }
void PreviewDirectionSelector::rotateNegPitch() { on_left_clicked(); }
void PreviewDirectionSelector::rotatePosYaw() { on_rotateLeft_clicked(); }
void PreviewDirectionSelector::rotateNegYaw() { on_rotateRight_clicked(); }

void PreviewDirectionSelector::on_left_top_clicked() { turn(UpPlusRight, 90.0f); }
void PreviewDirectionSelector::on_right_bottom_clicked() { turn(UpPlusRight, -90.0f); }
void PreviewDirectionSelector::on_left_bottom_clicked() { turn(UpMinusRight, 90.0f); }
void PreviewDirectionSelector::on_right_top_clicked() { turn(UpMinusRight, -90.0f); }
void PreviewDirectionSelector::on_left_clicked() { turn(Up, 90.0f); }
void PreviewDirectionSelector::on_top_clicked() { turn(Right, 90.0f); }
void PreviewDirectionSelector::on_right_clicked() { turn(Up, -90.0f); }
void PreviewDirectionSelector::on_bottom_clicked() { turn(Right, -90.0f); }
void PreviewDirectionSelector::on_rotateRight_clicked() { turn(View, 90.0f); }
void PreviewDirectionSelector::on_rotateLeft_clicked() { turn(View, -90.0f); }

void PreviewDirectionSelector::on_model_recover_clicked()
{
    lookAt(m_latest);
    emit updateCameraView();
}

// Keeps a single pose, replacing the one recorded before; m_origin is not touched.
void PreviewDirectionSelector::on_record_latest_clicked()
{
    m_latest = currentPose();
}

// Leaves m_latest alone, so the recorded pose can still be recalled afterwards.
void PreviewDirectionSelector::on_recover_origin_clicked()
{
    lookAt(m_origin);
    emit updateCameraView();
}
