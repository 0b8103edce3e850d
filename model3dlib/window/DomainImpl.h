#pragma once

#include "window/Domain.h"

#include <memory>

class IModelFileLoader;
class ModelAlgoManager;
class ModelColorPalette;
class ModelDisplayer;
class ModelRTSTranformationDialog;
class PreviewDirectionSelector;
class QLabel;
class QProgressBar;
class QPushButton;
class ReliefReconstructPipeline;
class SlicingSettingsDialog;
class SnapShotSettingDialog;
class Ui_Domain;
class ViewCamera;

// The shown flag of the crystal frame, one for every window of the process:
// a second window starts from the state the first one left.
extern bool obbFrameShown;

// The window's components. The dialogs have the view as Qt parent and are
// still owned here, so they are always released before the view.
class Domain::Impl
{
public:
    Ui_Domain *ui = nullptr;
    std::shared_ptr<IModelFileLoader> loader;
    std::shared_ptr<ModelAlgoManager> algoManager;
    std::shared_ptr<ReliefReconstructPipeline> reliefPipeline;
    std::shared_ptr<ViewCamera> camera;
    std::shared_ptr<ModelDisplayer> displayer;
    std::function<void()> viewTurnedByHand;
    std::function<QString(const QVector3D &)> modelCheck;
    std::shared_ptr<SnapShotSettingDialog> snapShotDialog;
    std::shared_ptr<ModelColorPalette> colorPalette;
    std::shared_ptr<PreviewDirectionSelector> previewSelector;
    std::shared_ptr<ModelRTSTranformationDialog> transformDialog;
    std::shared_ptr<SlicingSettingsDialog> slicingDialog;
    QLabel *fileLabel = nullptr;
    QLabel *progressLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *stopButton = nullptr;

    // Bumped whenever the components are replaced: a queued result or
    // progress report already on its way from a run of the old components
    // is dropped instead of reaching the host.
    quint64 generation = 0;

    // Releases every component but the loader, dialogs before the view,
    // after taking the view out of the window and asking runs that still
    // hold the old manager or pipeline to stop.
    void releaseComponents(Domain *window);
    void makeComponents();
    // Hands a run's layers (by its result signal) and its progress on to the
    // window, for as long as the runner belongs to the current components.
    template<typename Runner, typename Result>
    void relayRun(Domain *window, Runner *runner, Result result);
};
