/*
 * Runs the main window around one loaded model with its view, camera, dialogs, contour manager and
 * relief pipeline. Opening a file reads it into a fresh loader and, once it is accepted, makes
 * that loader current, releases the old components, makes new ones and connects them, in that
 * order. Menu slots and public methods pass their requests on to the component concerned. Results
 * and progress of runs come back through relayRun(), whose generation test drops reports meant for
 * replaced components.
 */
#include "window/Domain.h"

#include "algo/AlgoStop.h"
#include "algo/ModelAlgoManager.h"
#include "camera/ViewCamera.h"
#include "dialogs/ModelColorPalette.h"
#include "dialogs/ModelRTSTranformationDialog.h"
#include "dialogs/SlicingSettingsDialog.h"
#include "dialogs/SnapShotSettingDialog.h"
#include "loader/ModelFileLoader.h"
#include "preview/PreviewDirectionSelector.h"
#include "relief/ReliefReconstructPipeline.h"
#include "view/ModelDisplayer.h"
#include "window/DomainImpl.h"
#include "window/ExtractionRequest.h"
#include "window/ModelPrompt.h"

#include "ui_Domain.h"

#include <QDir>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QMetaType>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <exception>

// Shared by all windows and kept from one model to the next, since makeComponents() applies it to
// each new view. setCrystalVisibility() changes the current view but not this flag, so the next
// model starts from the flag again.
bool obbFrameShown = true;

namespace {
using LayerList = QList<QList<QList<QPointF>>>;

// A file name longer than this is shown by its two ends.
constexpr int LongestShownName = 30;
// 15 characters, three dots and 12 characters make 30, so a shortened name is exactly as long as
// the longest unshortened one. The tail keeps the file extension in sight.
constexpr int ShownHead = 15;
constexpr int ShownTail = 12;

// The actions that need a model. The two sub-menus are switched as menus:
// a menu keeps its own action in step, not the other way round.
void setModelActionsEnabled(Ui_Domain *ui, bool enabled)
{
    for (QAction *action : {ui->actionPreview, ui->actionSaveAs, ui->actionViewPortMatched, ui->actionViewPortFilled,
                            ui->actionContoursExtraction, ui->actionModelScaling})
        action->setEnabled(enabled);
    ui->grayScaleSettingMenu->setEnabled(enabled);
    ui->colorSettingMenu->setEnabled(enabled);
}
} // namespace

void Domain::Impl::releaseComponents(Domain *window)
{
    // Counted up first, so that calls already queued to the window fail the test in relayRun();
    // disconnecting alone does not stop those.
    ++generation;
    if (algoManager)
        QObject::disconnect(algoManager.get(), nullptr, window, nullptr);
    if (reliefPipeline)
        QObject::disconnect(reliefPipeline.get(), nullptr, window, nullptr);
    if (displayer) {
        QObject::disconnect(displayer.get(), nullptr, window, nullptr);
        // QMainWindow owns its central widget and would delete it, although displayer owns it too.
        // Taking it out leaves displayer as the one to delete it. A view made by
        // open3DFileWithoutRendering() was not installed, hence the comparison.
        if (window->centralWidget() == displayer.get())
            window->takeCentralWidget();
    }

    // A run shares ownership of its manager or pipeline: more than our one
    // owner means a run is still going. It is asked to stop and keeps its
    // object alive until it ends; nothing of it reaches the window now.
    if ((algoManager && algoManager.use_count() > 1) || (reliefPipeline && reliefPipeline.use_count() > 1))
        algoStopRequested.store(true);

    // The dialogs are children of the view, and a QWidget deletes its children. They must be gone
    // before displayer is reset, or they would be deleted a second time by their own pointers.
    previewSelector.reset();
    transformDialog.reset();
    colorPalette.reset();
    slicingDialog.reset();
    snapShotDialog.reset();
    displayer.reset();
    camera.reset();
    reliefPipeline.reset();
    algoManager.reset();
}

// The view is given the loader current at this moment, so a caller switching models assigns loader
// first, and calls releaseComponents() before coming here.
void Domain::Impl::makeComponents()
{
    algoManager = std::make_shared<ModelAlgoManager>();
    reliefPipeline = std::make_shared<ReliefReconstructPipeline>();
    camera = std::make_shared<ViewCamera>();
    displayer = std::make_shared<ModelDisplayer>(loader, camera);
    ModelDisplayer *view = displayer.get();
    snapShotDialog = std::make_shared<SnapShotSettingDialog>(view);
    slicingDialog = std::make_shared<SlicingSettingsDialog>(view);
    colorPalette = std::make_shared<ModelColorPalette>(view);
    transformDialog = std::make_shared<ModelRTSTranformationDialog>(view);
    // Made before the view fits the camera to the model, so its origin pose
    // is the camera's first one.
    previewSelector = std::make_shared<PreviewDirectionSelector>(camera);
    // The view starts with the frame the crystal-frame action last chose.
    view->setObbVisible(obbFrameShown);
}

// Passes a runner's results and progress on to the window. The result signal is a parameter
// because the manager and the pipeline name theirs differently, while sendAlgoProgress is found in
// both. For example, connections made at generation 3 stop delivering once releaseComponents() has
// counted up to 4.
template<typename Runner, typename Result>
void Domain::Impl::relayRun(Domain *window, Runner *runner, Result result)
{
    // Results and progress arrive queued; one posted before the components
    // were replaced is dropped by its generation.
    const quint64 current = generation;
    QObject::connect(runner, result, window,
                     [this, window, current](const LayerList &all_contours, float stride, const QList<float> &spaces) {
                         if (generation == current)
                             emit window->sendAllContours(all_contours, stride, spaces);
                     });
    // Connected before the re-emitting slot below, so the window's own progress bar is updated
    // before the host hears of the same step.
    QObject::connect(runner, &Runner::sendAlgoProgress, window, [this, window, current](const QString &text, int value) {
        if (generation == current)
            window->on_universalProgressBarValueChanged(text, value);
    });
    QObject::connect(runner, &Runner::sendAlgoProgress, window, [this, window, current](const QString &, int value) {
        if (generation == current)
            emit window->sendAlgoProgress(value);
    });
    // The button outlives the components: one connection, whatever came before.
    QObject::disconnect(stopButton, &QPushButton::clicked, window, nullptr);
    QObject::connect(stopButton, &QPushButton::clicked, window, [] { algoStopRequested.store(true); });
}

Domain::Domain(QWidget *parent)
    : QMainWindow(parent)
    , d(new Impl)
{
    // Arguments of a queued signal are copied through the meta-type system; this makes the nested
    // list known there under its QVector spelling.
    qRegisterMetaType<LayerList>("QVector<QVector<QVector<QPointF>>>");
    d->ui = new Ui_Domain;
    d->ui->setupUi(this);
    initUI();
    d->loader = std::make_shared<ModelFileLoader>();
}

Domain::~Domain()
{
    // Cut first, so that nothing the window emits while it is taken apart reaches a host.
    disconnect(this, nullptr, nullptr, nullptr);
    // This frees the struct of pointers alone; the widgets are children of the window and go with
    // the base class destructor.
    delete d->ui;
    d->ui = nullptr;
    // Dialogs go before their parent view, and the view leaves the window
    // before it is deleted; runs still going are asked to stop.
    d->releaseComponents(this);
    d->loader.reset();
    delete d;
    d = nullptr;
}

void Domain::initUI()
{
    d->fileLabel = new QLabel(tr("当前文件："), this);
    d->fileLabel->setMinimumWidth(150);
    d->fileLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    d->progressLabel = new QLabel(this);
    d->progressLabel->setMinimumWidth(75);
    d->progressBar = new QProgressBar(this);
    d->progressBar->setFixedWidth(200);
    d->progressBar->setMinimumHeight(20);
    d->progressBar->setRange(0, 100);
    d->progressBar->setValue(0);
    d->stopButton = new QPushButton(tr("停止"), this);

    QStatusBar *bar = d->ui->statusbar;
    bar->addWidget(d->fileLabel, 1);
    bar->addWidget(d->progressLabel, 0);
    bar->addWidget(d->progressBar, 0);
    bar->addWidget(d->stopButton, 0);
    // The file label appears with updateCurrentFileLabel(), the other three with the first
    // progress report. The casts give the list elements one common type.
    for (QWidget *widget : {static_cast<QWidget *>(d->fileLabel), static_cast<QWidget *>(d->progressLabel),
                            static_cast<QWidget *>(d->progressBar), static_cast<QWidget *>(d->stopButton)})
        widget->hide();
    bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));

    // The text names what a click will do, not the present state: a shown frame offers to hide it.
    d->ui->actionShowOBBFrame->setText(obbFrameShown ? tr("隐藏水晶框") : tr("显示水晶框"));

    setModelActionsEnabled(d->ui, false);
    // Relief data comes from the host's images; the menu has nothing to
    // run it on, so the entry is not offered as a working one.
    d->ui->actionReliefGeneration->setEnabled(false);
}

// Reached from open3DFile() alone; loading without rendering leaves the model actions as they
// were.
void Domain::refreshUI()
{
    setModelActionsEnabled(d->ui, true);
}

void Domain::open3DFile(const QString &path)
{
    if (path.isEmpty() || !d)
        return;
    const QString name = QFileInfo(path).fileName();
    try {
        // A file that cannot be read, or a model the host cannot use,
        // leaves the model shown, and the one the next extraction reads, as
        // they were.
        const auto loader = std::make_shared<ModelFileLoader>();
        // Stays empty when the model is accepted. The host's check gets the size of the bounding
        // box, so corners (-1, 0, 2) and (3, 2, 5) give (4, 2, 3), and answers with the reason for
        // a refusal or an empty string.
        QString refusal;
        if (!loader->loadModel(path))
            refusal = loader->lastError();
        else if (d->modelCheck)
            refusal = d->modelCheck(loader->boundingBoxMax() - loader->boundingBoxMin());
        if (refusal.isEmpty()) {
            // The order matters: initModelWidget() builds the view on d->loader, and
            // initConnections() needs the components that it makes.
            d->loader = loader;
            initModelWidget();
            initConnections();
            updateCurrentFileLabel(path);
            refreshUI();
        } else {
            qWarning().noquote() << "Model" << path << "refused:" << refusal;
            ModelPrompt::box(this, QMessageBox::Warning, tr("错误"), tr("无法打开模型文件 %1：%2").arg(name, refusal));
        }
    } catch (const std::exception &error) {
        ModelPrompt::box(this, QMessageBox::Critical, tr("错误"),
                         tr("读取模型文件时发生错误: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

// Makes the model available for extraction without putting its view into the window: the
// components are replaced and connected, but the view is neither installed nor shown, and label,
// title and menu stay as they are. A refusal gives false without a message, and the previous model
// remains.
bool Domain::open3DFileWithoutRendering(const QString &path)
{
    if (path.isEmpty() || !d || !d->loader)
        return false;
    try {
        const auto loader = std::make_shared<ModelFileLoader>();
        if (!loader->loadModel(path))
            return false;
        if (d->modelCheck && !d->modelCheck(loader->boundingBoxMax() - loader->boundingBoxMin()).isEmpty())
            return false;
        d->loader = loader;
        initComponents();
        initConnections();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void Domain::initModelWidget()
{
    // Reports of earlier runs are dropped from the next step on, so a bar still showing their
    // progress would stay as it is unless cleared here.
    resetProgressBar();
    d->releaseComponents(this);
    d->makeComponents();
    setCentralWidget(d->displayer.get());
    d->displayer->show();
}

void Domain::initComponents()
{
    // Replacing the view while the dialogs it parents are still owned here
    // would delete them twice: release them in the safe order first.
    d->releaseComponents(this);
    d->makeComponents();
}

void Domain::initComponentsConnections()
{
    initConnections();
}

void Domain::initConnections()
{
    // Needs the full set of components and connects nothing if one is missing. Meant to run once
    // per set: connect() adds to existing connections, so a second call would deliver each signal
    // twice. The stop button is the exception, as relayRun() disconnects it first.
    if (!d || !d->colorPalette || !d->displayer || !d->snapShotDialog || !d->previewSelector
        || !d->transformDialog || !d->slicingDialog || !d->algoManager || !d->reliefPipeline)
        return;

    ModelDisplayer *view = d->displayer.get();
    ModelAlgoManager *manager = d->algoManager.get();
    ReliefReconstructPipeline *pipeline = d->reliefPipeline.get();

    connect(d->colorPalette.get(), &ModelColorPalette::colorConfirmed, view, &ModelDisplayer::setPureColor);
    // The handler is looked up when the signal arrives, so the host may set or replace it after
    // the model was opened.
    connect(view, &ModelDisplayer::cameraTurnedByHand, this, [this] {
        if (d->viewTurnedByHand)
            d->viewTurnedByHand();
    });
    connect(d->snapShotDialog.get(), &QDialog::accepted, this, [this] {
        SnapShotSettingDialog *dialog = d->snapShotDialog.get();
        if (!dialog || !d->displayer)
            return;
        // Held in 64 bits until the check against INT_MAX, so that the conversion to int further
        // down cannot change the value.
        const qint64 width = dialog->getResWidth();
        const qint64 height = dialog->getResHeight();
        const QString name = dialog->getFileName();
        const QString format = dialog->getFileFormat();
        // An emptied name or size field would write a nameless or an
        // empty picture.
        if (name.isEmpty() || width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
            return;
        const QString file = name + QLatin1Char('.') + format;
        if (!d->displayer->saveFramebufferToImage(file, format, int(width), int(height)))
            ModelPrompt::box(this, QMessageBox::Warning, tr("错误"), tr("图片 %1 未能保存。").arg(file));
    });
    // The selector was given the same camera as the view, so no pose needs passing on, just a
    // request to repaint.
    connect(d->previewSelector.get(), &PreviewDirectionSelector::updateCameraView, view, [view] { view->update(); });
    connect(d->transformDialog.get(), &ModelRTSTranformationDialog::rotateChanged, view, &ModelDisplayer::rotateModel);
    connect(d->transformDialog.get(), &ModelRTSTranformationDialog::translateChanged, view,
            &ModelDisplayer::translateModel);
    connect(d->transformDialog.get(), &ModelRTSTranformationDialog::scaleChanged, view, &ModelDisplayer::scaleModel);
    connect(d->transformDialog.get(), &ModelRTSTranformationDialog::requestModelInfo, this,
            [this](float x, float y, float z) {
                if (!d->displayer || !d->transformDialog)
                    return;
                const QVector3D size = d->displayer->getModelSize(x, y, z);
                d->transformDialog->setSize(size.x(), size.y(), size.z());
            });
    connect(d->slicingDialog.get(), &SlicingSettingsDialog::slicingSettingsConfirmed, this,
            [this](const SlicingSetting &setting) {
                if (!d->camera || !d->loader || !d->algoManager)
                    return;
                // Loader and camera are read when the settings are confirmed, so the extraction
                // uses the pose of that moment, not the one in which the dialog was opened.
                d->algoManager->extractModelContours(ExtractionRequest::build(*d->loader, *d->camera, setting));
            });

    // The preview goes straight to the view and needs no generation test: Qt drops a connection
    // when its receiver is destroyed.
    connect(manager, &ModelAlgoManager::sendProcessedContours, view, &ModelDisplayer::showProcessedPointCloud);
    d->relayRun(this, manager, &ModelAlgoManager::sendAllContours);
    connect(pipeline, &ReliefReconstructPipeline::sendProcessedContours, view,
            &ModelDisplayer::showProcessedPointCloud);
    d->relayRun(this, pipeline, &ReliefReconstructPipeline::sendReliefData);
}

void Domain::resetProgressBar()
{
    d->progressLabel->clear();
    d->progressLabel->hide();
    d->progressBar->setValue(0);
    d->progressBar->hide();
    d->stopButton->hide();
}

void Domain::updateCurrentFileLabel(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QString shown = name.size() <= LongestShownName
                              ? name
                              : name.left(ShownHead) + QLatin1String("...") + name.right(ShownTail);
    d->fileLabel->setText(tr("当前文件: %1").arg(shown));
    d->fileLabel->setToolTip(path);
    // Hidden until a file is open; it has nothing to say before.
    d->fileLabel->show();
    // Redraws the bar at once instead of waiting for the event loop.
    d->ui->statusbar->repaint();
    setWindowTitle(tr("%1 - 3D Viewer").arg(name));
}

void Domain::engrave(engraveParams params)
{
    // Camera and manager exist only after a model has been opened, so an earlier call does
    // nothing.
    if (!d || !d->camera || !d->loader || !d->algoManager)
        return;
    d->algoManager->extractModelContours(ExtractionRequest::build(*d->loader, *d->camera, params));
}

void Domain::engrave(ReliefReconstructParams params)
{
    if (!d)
        return;
    if (!d->reliefPipeline) {
        // No view to preview on yet: only the result and the progress.
        d->reliefPipeline = std::make_shared<ReliefReconstructPipeline>();
        d->relayRun(this, d->reliefPipeline.get(), &ReliefReconstructPipeline::sendReliefData);
    }
    // The pipeline is kept between calls, so further runs reuse the connections made with it.
    // Opening a model later replaces it, and an unfinished run is then asked to stop.
    d->reliefPipeline->run(params);
}

void Domain::emboss()
{
    if (d && d->displayer)
        d->displayer->applyRadialGrayscaleValues(GRAY_RANGE_16BIT);
}

void Domain::undoEmboss()
{
    if (d && d->displayer)
        d->displayer->cancelGrayscaleConvertion();
}

void Domain::snapShot(const QString &path, int width, int height)
{
    // A size of 0 is passed on to the view here, unlike in the snapshot dialog's handler. PNG is
    // given as the format whatever the path ends in.
    if (path.isEmpty() || width < 0 || height < 0 || !d || !d->displayer)
        return;
    d->displayer->saveFramebufferToImage(path, QStringLiteral("PNG"), width, height);
}

QVector3D Domain::getModelSize(float scale) const
{
    // Without a view the answer is (0, 0, 0), which a caller can use to tell that there is no
    // model.
    if (!d || !d->displayer)
        return {};
    return d->displayer->getModelSize(scale, scale, scale);
}

QVector3D Domain::getCrystalSize() const
{
    if (!d || !d->displayer)
        return {};
    return d->displayer->getObbSize();
}

void Domain::setCrystalSize(float x, float y, float z)
{
    if (d && d->displayer)
        d->displayer->setObbSize(x, y, z);
}

void Domain::setCrystalVisibility(bool visible)
{
    if (d && d->displayer)
        d->displayer->setObbVisible(visible);
}

// Goes to the dialog rather than to the view. The view is tied to the dialog's change signals in
// initConnections(), so values from the host and from the user take the same route. Translation
// and scaling work alike.
void Domain::rotateXYZ(float x, float y, float z)
{
    if (d && d->transformDialog)
        d->transformDialog->setRotation(x, y, z);
}

void Domain::translateXYZ(float x, float y, float z)
{
    if (d && d->transformDialog)
        d->transformDialog->setTranslation(x, y, z);
}

void Domain::uniformScale(float s)
{
    if (d && d->transformDialog)
        d->transformDialog->setScaling(s, s, s);
}

// Writes out one void method per line below, each of which does nothing until a model has been
// opened. The view names map directly; for the turns, X goes to roll, Y to pitch and Z to yaw.
#define DOMAIN_SELECTOR_CALL(method, call) \
    void Domain::method() \
    { \
        if (d && d->previewSelector) \
            d->previewSelector->call(); \
    }

DOMAIN_SELECTOR_CALL(setTop, showTop)
DOMAIN_SELECTOR_CALL(setFront, showFront)
DOMAIN_SELECTOR_CALL(setBack, showBack)
DOMAIN_SELECTOR_CALL(setLeft, showLeft)
DOMAIN_SELECTOR_CALL(setRight, showRight)
DOMAIN_SELECTOR_CALL(setBottom, showBottom)
DOMAIN_SELECTOR_CALL(negativeXRotation, rotateNegRoll)
DOMAIN_SELECTOR_CALL(positiveXRotation, rotatePosRoll)
DOMAIN_SELECTOR_CALL(negativeYRotation, rotateNegPitch)
DOMAIN_SELECTOR_CALL(positiveYRotation, rotatePosPitch)
DOMAIN_SELECTOR_CALL(negativeZRotation, rotateNegYaw)
DOMAIN_SELECTOR_CALL(positiveZRotation, rotatePosYaw)

#undef DOMAIN_SELECTOR_CALL

void Domain::stopExecutingAlgo()
{
    // Merely a request: the call returns at once, and a run ends when it next looks at the flag.
    // The flag is not tied to this window or to one run.
    algoStopRequested.exchange(true);
}

// The on_<action>_triggered slots have no connect() here: setupUi() links them by name. Renaming
// an action or its slot breaks the link at run time, not at compile time.
void Domain::on_actionOpenFile_triggered()
{
    // A cancelled dialog gives an empty path, and the present model stays.
    const QString path = ModelPrompt::openFileName(
        this, tr("打开3D模型文件"), QDir::homePath(),
        tr("3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)"));
    if (!path.isEmpty())
        open3DFile(path);
}

void Domain::on_actionSaveAs_triggered()
{
    if (d->snapShotDialog)
        d->snapShotDialog->show();
}

void Domain::on_actionRadialGrayScaleConvertion_triggered()
{
    if (d->displayer)
        d->displayer->applyRadialGrayscaleValues(GRAY_RANGE_16BIT);
}

void Domain::on_actionGlobalGrayScaleConvertion_triggered()
{
    if (d->displayer)
        d->displayer->applyGlobalGrayscaleValues(GRAY_RANGE_16BIT);
}

void Domain::on_actionGrayScaleConvertionCancel_triggered()
{
    if (d->displayer)
        d->displayer->cancelGrayscaleConvertion();
}

void Domain::on_actionPureColorSetting_triggered()
{
    if (d->colorPalette)
        d->colorPalette->openColorDialog();
}

void Domain::on_actionCancelPureColor_triggered()
{
    if (d->displayer)
        d->displayer->cancelPureColorConvertion();
}

void Domain::on_actionViewPortMatched_triggered()
{
    if (d->displayer)
        d->displayer->setModelViewPortMatched();
}

void Domain::on_actionViewPortFilled_triggered()
{
    if (d->displayer)
        d->displayer->setModelViewPortFilled(width(), height(), ViewCamera::Perspective);
}

void Domain::on_actionPreview_triggered()
{
    if (d->previewSelector)
        d->previewSelector->show();
}

void Domain::on_actionModelScaling_triggered()
{
    if (d->transformDialog)
        d->transformDialog->show();
}

void Domain::on_actionContoursExtraction_triggered()
{
    if (!d->slicingDialog || !d->camera)
        return;
    // Proposes slicing along the line from the origin to the camera, as it stands when the dialog
    // is opened: a camera at (0, 0, 5) gives the normal (0, 0, 1).
    d->slicingDialog->setPlaneNormal(d->camera->position().normalized());
    d->slicingDialog->show();
}

// Called by relayRun() for each report of the current generation. The first report brings up
// label, bar and stop button; they stay, even after 100, until open3DFile() leads to
// resetProgressBar(). The bar ignores values outside 0 to 100.
void Domain::on_universalProgressBarValueChanged(const QString &algo_name, int value)
{
    d->progressLabel->setText(algo_name);
    d->progressLabel->show();
    d->progressBar->setValue(value);
    d->progressBar->show();
    d->stopButton->show();
}

void Domain::on_actionShowOBBFrame_triggered()
{
    // Flipped even without a view; the choice then takes effect when makeComponents() builds one.
    obbFrameShown = !obbFrameShown;
    if (d->displayer)
        d->displayer->setObbVisible(obbFrameShown);
    d->ui->actionShowOBBFrame->setText(obbFrameShown ? tr("隐藏水晶框") : tr("显示水晶框"));
}

// Applies to files opened from now on; the model already loaded is not checked again. An empty
// function turns the check off.
void Domain::setModelCheck(std::function<QString(const QVector3D &unitSize)> check)
{
    if (d)
        d->modelCheck = std::move(check);
}

void Domain::onViewTurnedByHand(std::function<void()> handler)
{
    // An empty function is allowed and ends the notifications, since the connected slot tests it
    // before calling.
    d->viewTurnedByHand = std::move(handler);
}
