/*
 * Lets the user pick a camera, its exposure, image size and fill light, and passes each choice on:
 * camera calls go by name to the MainWindow object, camera choices and exposure to the settings
 * store, light values to the device parameters. The constructor builds the widgets, connects them,
 * then loads stored values with signals blocked, so that showing a value does not send it. A
 * one-second timer compares sorted camera ids and triggers a rebuild of the list when they differ.
 * Opening goes through openCamera, whose flag tells the destructor whether there is something to
 * close.
 */
#include "VisionConfig.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "GeneralWidget/ImagePreviewWindow.h"
#include "NumberField.h"
#include "ObjectRegistry.h"

#include <QCameraDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// These two bounds feed the slider's range, the field's rule and the clamp in onExposureAction, so
// the three agree on what is allowed.
constexpr int minExposure = -13;
constexpr int maxExposure = -1;

// Looked up afresh on each call, so the result may be null and callers have to test it.
QObject *cameraWindow()
{
    return ObjectRegistry::findObject(QStringLiteral("MainWindow"));
}

// The id selector outranks the plain QLineEdit rule, so the exposure field gets its darker border
// while keeping the radius and padding of the other line edits.
const QString visionPageStyle = QStringLiteral(
    "QWidget{background:#ffffff;}"
    "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;padding-left:6px;}"
    "QLineEdit#lineEdit_Exposure{border:1px solid #a0a0a0;}")
    + DevicePageStyle::comboBoxes() + DevicePageStyle::checkBoxes() + DevicePageStyle::pushButtons();

// The text of a sysfs attribute, trimmed; empty when it cannot be read.
QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Sysfs values end with a newline. Without trimming, the equality tests in nodeIsUsbDevice
    // would fail.
    return QString::fromLatin1(file.readAll()).trimmed();
}

// The USB vendor and product of a video node: the attributes sit on the
// USB device, one or two folders above the node's interface.
bool nodeIsUsbDevice(const QString &sysfsRoot, const QString &node, const QString &vendor, const QString &product)
{
    // "device" is a symbolic link, and the climb below needs the real device path, not the class
    // folder that holds the link. canonicalFilePath is empty when the path does not exist, so the
    // loop is then skipped and the result is false.
    QString folder = QFileInfo(QStringLiteral("%1/%2/device").arg(sysfsRoot, node)).canonicalFilePath();
    // Looks at the starting folder and up to three parents.
    for (int level = 0; level < 4 && !folder.isEmpty(); ++level) {
        const QString foundVendor = readAttribute(folder + QStringLiteral("/idVendor"));
        // The first folder with an idVendor settles the answer, match or not. Climbing on would
        // reach the hub the device is plugged into and compare the wrong ids.
        if (!foundVendor.isEmpty())
            return foundVendor.compare(vendor, Qt::CaseInsensitive) == 0
                && readAttribute(folder + QStringLiteral("/idProduct")).compare(product, Qt::CaseInsensitive) == 0;
        // At the file system root the parent equals the folder itself, which ends the climb.
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return false;
}

} // namespace

VisionConfig::VisionConfig(QWidget *parent, const CameraEnumerationSource &cameras)
    : QWidget(parent)
    , m_source(cameras)
{
    buildForm();
    // Links the on_<object name>_<signal> slots to their widgets, so it has to follow buildForm,
    // where the widgets are created and named.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // These three blockers last until the constructor returns. They cover the setValue on the
    // light slider further down, which would otherwise reach sendLightLevel and send the device
    // its own value back.
    const QSignalBlocker lightingBlocker(cblighting);
    const QSignalBlocker openBlocker(cblightopen);
    const QSignalBlocker sliderBlocker(horizontalSlider);

    // Has to exist before refreshCameraList runs, since that method uses it when no camera is
    // found.
    previewWindow = new ImagePreviewWindow(this);
    previewWindow->hide();
    for (QWidget *widget : testLightRow)
        widget->hide();

    // Dragging the handle changes the value many times. While it is held those changes are
    // skipped, and the release sends the final level once. A change without the handle held, such
    // as a click in the track, is sent at once by the valueChanged handler.
    connect(horizontalSlider, &QSlider::sliderPressed, this, [this] { lightSliderPressed = true; });
    connect(horizontalSlider, &QSlider::sliderReleased, this, [this] {
        lightSliderPressed = false;
        sendLightLevel(horizontalSlider->value(), "slider released");
    });
    connect(horizontalSlider, &QSlider::valueChanged, this, [this](int value) {
        if (!lightSliderPressed)
            sendLightLevel(value, "track clicked");
    });
    if (QObject *camera = cameraWindow()) {
        // The camera window is known here just as a QObject, so signal and slot are matched by
        // signature text at run time. A window without that signal is left unconnected.
        // onCameraConnectedStatus must stay declared as a slot, or indexOfMethod cannot find it.
        const int index = camera->metaObject()->indexOfSignal("SendCameraConnectedStatus(bool)");
        if (index >= 0) {
            connect(camera, camera->metaObject()->method(index), this,
                    metaObject()->method(metaObject()->indexOfMethod("onCameraConnectedStatus(bool)")));
        }
    }
    connect(previewWindow, &ImagePreviewWindow::openCamera, this, &VisionConfig::openCamera);
    connect(previewWindow, &ImagePreviewWindow::refreshRequested, this, &VisionConfig::refreshPreview);

    const QString storedId = settings() ? settings()->value(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString()
                                        : QString();
    const QList<CameraDeviceInfo> cameraList = sortedCameras();
    // Records the starting set, so the first poll sees no difference unless a camera really came
    // or went in between.
    knownDevicePaths.clear();
    for (const CameraDeviceInfo &camera : cameraList) {
        knownDevicePaths << camera.uniqueId;
        qDebug() << "相机名称：" << camera.name << "uniqueId:" << camera.uniqueId;
    }
    qDebug() << "排序后，第一次打开窗口的相机id的顺序：" << knownDevicePaths;
    refreshCameraList();
    {
        // Reselects the stored camera without running the index-changed slot, so opening the page
        // neither saves the id again nor opens the camera. When the stored id is not in the list,
        // the selection stays on the first entry that refreshCameraList chose.
        const QSignalBlocker blocker(comboBox);
        for (int i = 0; i < comboBox->count(); ++i) {
            if (!storedId.isEmpty() && comboBox->itemData(i, Qt::UserRole + 1).toString() == storedId)
                comboBox->setCurrentIndex(i);
        }
    }

    hotplugTimer = new QTimer(this);
    hotplugTimer->setInterval(1000);
    connect(hotplugTimer, &QTimer::timeout, this, &VisionConfig::pollCameras);
    hotplugTimer->start();

    chooseImageSize();

    // The boxes are filled from bit 0 of their parameters. The handlers listen to clicked, which a
    // programmatic change does not emit.
    DeviceParamFields::showBit(cblighting, QStringLiteral("LT00"), 0);
    DeviceParamFields::showBit(cblightopen, QStringLiteral("VL"), 0);
    horizontalSlider->setValue(int(DeviceParamFields::intParam(QStringLiteral("LT01"))));

    lineEdit_Exposure->setAttribute(Qt::WA_InputMethodEnabled, false);

    // Without a settings object this is 0, which is above the slider's maximum: the slider then
    // stands at -1 while savedExposure and the field keep 0.
    savedExposure = settings() ? settings()->value(QStringLiteral("System"), QStringLiteral("CameraExposure")).toInt() : 0;
    {
        const QSignalBlocker blocker(CameraExposureSilder);
        CameraExposureSilder->setValue(savedExposure);
    }
    // Connected after the slider got its stored value, so the bounded slider position does not
    // replace the stored number in the field.
    connect(CameraExposureSilder, &QSlider::valueChanged, this,
            [this](int value) { lineEdit_Exposure->setValue(value); });
    // A stored exposure outside the camera's steps is shown as it is; the
    // slider cannot show it and the field names it when it is next used.
    lineEdit_Exposure->setValue(savedExposure);
    connect(lineEdit_Exposure, &NumberField::valueCommitted, this, &VisionConfig::on_lineEdit_Exposure_committed);
    connect(CameraExposureSilder, &QSlider::actionTriggered, this, &VisionConfig::onExposureAction);
}

VisionConfig::~VisionConfig()
{
    // Stops polling before the child widgets that a refresh would touch are destroyed.
    hotplugTimer->stop();
    // Only a camera this page opened: another one may serve vision batch
    // marking right now.
    if (m_openedCamera)
        RegisteredComponents::invoke("MainWindow", "CloseCamera");
}

// Creates the widgets and lays them out in a grid. The object names are part of the behaviour:
// connectSlotsByName matches them against the slot names, so renaming one here without its slot
// silently breaks the link. Adding a widget to the grid also makes it a child of the page, which
// that search depends on and which settles its ownership.
void VisionConfig::buildForm()
{
    setObjectName(QStringLiteral("VisionConfig"));
    setWindowTitle(tr("视觉配置"));
    resize(515, 274);
    setStyleSheet(visionPageStyle);
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 20);
    grid->setColumnStretch(2, 5);
    grid->setColumnStretch(3, 1);

    grid->addWidget(new QLabel(tr("摄像头")), 0, 0);
    comboBox = new QComboBox;
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumSize(300, 31);
    grid->addWidget(comboBox, 0, 1, 1, 2);

    grid->addWidget(new QLabel(tr("图像分辨率")), 1, 0);
    comboBox_ImageResolution = new QComboBox;
    comboBox_ImageResolution->setObjectName(QStringLiteral("comboBox_ImageResolution"));
    comboBox_ImageResolution->setMinimumHeight(31);
    grid->addWidget(comboBox_ImageResolution, 1, 1, 1, 2);

    grid->addWidget(new QLabel(tr("相机曝光")), 2, 0);
    CameraExposureSilder = new QSlider(Qt::Horizontal);
    CameraExposureSilder->setObjectName(QStringLiteral("CameraExposureSilder"));
    CameraExposureSilder->setRange(minExposure, maxExposure);
    // Page and single step are both 1, so a click in the track moves the exposure by one step, as
    // onExposureAction assumes.
    CameraExposureSilder->setPageStep(1);
    CameraExposureSilder->setSingleStep(1);
    // A placeholder until the constructor loads the stored exposure. Nothing is connected to the
    // slider yet, so nobody hears of it.
    CameraExposureSilder->setValue(-4);
    grid->addWidget(CameraExposureSilder, 2, 1);
    lineEdit_Exposure = new NumberField(exposureRule());
    lineEdit_Exposure->setObjectName(QStringLiteral("lineEdit_Exposure"));
    lineEdit_Exposure->setMinimumHeight(25);
    grid->addWidget(lineEdit_Exposure, 2, 2);
    ImgPreViewBtn = new QPushButton(tr("预览"));
    ImgPreViewBtn->setObjectName(QStringLiteral("ImgPreViewBtn"));
    ImgPreViewBtn->setMinimumHeight(31);
    grid->addWidget(ImgPreViewBtn, 2, 3);

    grid->addWidget(new QLabel(tr("补光灯")), 3, 0);
    horizontalSlider = new QSlider(Qt::Horizontal);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    horizontalSlider->setRange(0, 255);
    grid->addWidget(horizontalSlider, 3, 1);
    auto *enable = new QHBoxLayout;
    enable->addWidget(new QLabel(tr("使能")));
    cblighting = new QCheckBox;
    cblighting->setObjectName(QStringLiteral("cblighting"));
    enable->addWidget(cblighting);
    enable->addStretch(1);
    grid->addLayout(enable, 3, 2, 1, 2);

    // The three widgets of this row are kept in an array so that the constructor can hide them
    // together.
    testLightRow[0] = new QLabel(tr("测试灯光"));
    grid->addWidget(testLightRow[0], 4, 0);
    testLightRow[1] = new QLabel(tr("开启"));
    grid->addWidget(testLightRow[1], 4, 2);
    cblightopen = new QCheckBox;
    cblightopen->setObjectName(QStringLiteral("cblightopen"));
    testLightRow[2] = cblightopen;
    grid->addWidget(cblightopen, 4, 3);
    grid->setRowStretch(5, 1);
}

// Null when nothing is registered under that name or the object has another type. Callers test for
// it and carry on without saving.
ConfigSettings *VisionConfig::settings() const
{
    return qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
}

QList<CameraDeviceInfo> VisionConfig::sortedCameras() const
{
    QList<CameraDeviceInfo> cameras = enumAllCameras(m_source);
    // A fixed order by id lets pollCameras compare whole lists: the same cameras enumerated in
    // another order do not count as a change. Entries with equal ids keep their enumerated order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) {
        return a.uniqueId < b.uniqueId;
    });
    return cameras;
}

// Rebuilds the list from a fresh enumeration and restores the selection by unique id, because a
// position in the list can shift when a camera is added or removed. If the selected camera has
// gone, it switches to the first one left.
void VisionConfig::refreshCameraList()
{
    const int current = comboBox->currentIndex();
    const QString last = current >= 0 && current < comboBox->count()
        ? comboBox->itemData(current, Qt::UserRole + 1).toString()
        : QString();
    qDebug() << "curIdx当前combobox索引:" << current << " lastSelectedUniqueId:" << last;
    // clear() and the first addItem() both change the current index. Unblocked, they would run the
    // index-changed slot and store and open a camera nobody picked.
    comboBox->blockSignals(true);
    comboBox->clear();
    qDebug() << "清空多选框";

    const QList<CameraDeviceInfo> cameras = sortedCameras();
    if (cameras.isEmpty()) {
        // The placeholder carries no id. A later refresh therefore reads an empty previous id and
        // skips the switch-over at the end of this method.
        comboBox->addItem(tr("无可用相机设备"));
        comboBox->setEnabled(false);
        comboBox->blockSignals(false);
        previewWindow->setCameraOpened(false);
        RegisteredComponents::invoke("MainWindow", "CloseCamera");
        if (!last.isEmpty())
            qDebug() << "[热插拔检测] 所有相机均已断开，已关闭相机资源";
        return;
    }
    comboBox->setEnabled(true);
    // Position 0 is the fallback when no camera has the previous id.
    int chosen = 0;
    for (int i = 0; i < cameras.size(); ++i) {
        const CameraDeviceInfo &camera = cameras.at(i);
        comboBox->addItem(QStringLiteral("%1 (%2)").arg(camera.name, shortCameraId(camera.uniqueId)));
        // Each entry holds two values: the capture index under UserRole and the unique id under
        // UserRole + 1. The selection is matched by the id alone.
        comboBox->setItemData(i, camera.cvIndex, Qt::UserRole);
        comboBox->setItemData(i, camera.uniqueId, Qt::UserRole + 1);
        if (camera.uniqueId == last)
            chosen = i;
        qDebug() << "cam.name:" << camera.name << "cam.uniqueId:" << camera.uniqueId << "cam.cvIndex" << camera.cvIndex;
    }
    qDebug() << "填充下拉框，匹配上次选中的设备索引：" << chosen;
    comboBox->setCurrentIndex(chosen);
    comboBox->blockSignals(false);
    const QString now = comboBox->itemData(chosen, Qt::UserRole + 1).toString();

    // Example: with A and B listed and B selected, unplugging B gives last = B and now = A, so the
    // camera is closed, A is stored and an open follows. If A is unplugged instead, B is found
    // again and the open camera is left alone. On the first fill last is empty, so nothing is
    // switched.
    if (!last.isEmpty() && !now.isEmpty() && last != now) {
        // The chosen camera is gone: fall back to the first remaining one.
        if (RegisteredComponents::invoke("MainWindow", "CloseCamera"))
            qDebug() << "[热插拔检测] 当前相机已断开，已调用 CloseCamera() 释放资源";
        if (ConfigSettings *config = settings()) {
            config->setValue(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), now);
            config->sync();
        }
        // Leaves 300 ms between the close and the open. With this as the receiver, the call is
        // dropped if the page is destroyed first.
        QTimer::singleShot(300, this, &VisionConfig::openCamera);
        qDebug() << "[热插拔检测] 自动切换到备用相机:" << now;
    }
}

void VisionConfig::pollCameras()
{
    QStringList ids;
    for (const CameraDeviceInfo &camera : sortedCameras())
        ids << camera.uniqueId;
    if (ids == knownDevicePaths)
        return;
    // Stored at once and not after the refresh, so the polls during the 800 ms wait do not
    // schedule another refresh for the same set. A further change in that time schedules its own,
    // and each refresh enumerates again.
    knownDevicePaths = ids;
    QTimer::singleShot(800, this, &VisionConfig::refreshCameraList);
    qDebug() << "[热插拔检测] 设备列表变化，准备刷新下拉框";
}

void VisionConfig::openCamera()
{
    // The flag is set when the call succeeded, so a page that found no camera window does not ask
    // for a close in its destructor.
    if (RegisteredComponents::invoke("MainWindow", "OpenCamera"))
        m_openedCamera = true;
}

void VisionConfig::on_comboBox_currentIndexChanged(int index)
{
    // Clearing a combo box reports index -1, and as a public slot this can be called with other
    // values too.
    if (index < 0 || index >= comboBox->count())
        return;
    const QString id = comboBox->itemData(index, Qt::UserRole + 1).toString();
    qDebug() << "切换相机，唯一ID：" << id << "，当前对应索引：" << comboBox->itemData(index, Qt::UserRole).toInt();
    // Names the target before the delayed open below, so that the open that follows finds it in
    // place. An entry without an id is passed on as well, but is neither stored nor opened.
    RegisteredComponents::invoke("MainWindow", "setTargetUniqueId", Q_ARG(QString, id));
    if (id.isEmpty())
        return;
    if (ConfigSettings *config = settings()) {
        config->setValue(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), id);
        config->sync();
    }
    QTimer::singleShot(300, this, &VisionConfig::openCamera);
}

// Picks the starting image size from the device parameters, shows it in the list and sends it to
// the camera window. The stored size is used when the lens counts as calibrated or has its visual
// bit set, and 5000 × 5000 otherwise.
void VisionConfig::chooseImageSize()
{
    const int lens = DeviceStatusMap.value(QStringLiteral("fm")).toInt();
    // The parameter is text and may have a fraction, so it is read as a double and cut to an
    // integer before its bits are tested: "6.000" becomes 6.
    const qint64 cf = qint64(std::trunc(CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toDouble()));
    const QString calibration = lens == 0 ? QStringLiteral("$VC001") : QStringLiteral("$VC101");
    // Compared with a tolerance because the flag is stored as a decimal number. A missing entry
    // reads as 0 and counts as not calibrated.
    const bool calibrated = std::abs(CommonApi::GlobaDevParam.value(calibration).toDouble() - 1.0) < 1e-6;
    // Lens 0 looks at bit 1 and lens 1 at bit 2: a word of 2 enables lens 0 alone, 6 enables both.
    // For other lens numbers the word is ignored.
    const bool visual = lens == 0 ? (cf & 2) : lens == 1 ? (cf & 4) : false;
    int width = 5000;
    int height = 5000;
    int item = 0;
    if (calibrated || visual) {
        // The prefix and suffix join to "$VC033" and "$VC034" for lens 0, and "$VC133" and
        // "$VC134" otherwise.
        const QString prefix = lens == 0 ? QStringLiteral("$VC0") : QStringLiteral("$VC1");
        const int storedWidth = CommonApi::GlobaDevParam.value(prefix + QStringLiteral("33")).toInt();
        const int storedHeight = CommonApi::GlobaDevParam.value(prefix + QStringLiteral("34")).toInt();
        // A missing or unreadable size reads as 0, in which case both defaults stay; one valid
        // side is not enough.
        if (storedWidth >= 1 && storedHeight >= 1) {
            width = storedWidth;
            height = storedHeight;
            item = width == 8000 && height == 6000 ? 1 : 0;
        }
    }
    // Filling the list would otherwise run the index-changed slot and send 5000 × 5000 before the
    // chosen size goes out below.
    const QSignalBlocker blocker(comboBox_ImageResolution);
    comboBox_ImageResolution->clear();
    comboBox_ImageResolution->addItem(QStringLiteral("5000×5000"));
    comboBox_ImageResolution->addItem(QStringLiteral("8000×6000"));
    comboBox_ImageResolution->setCurrentIndex(item);
    RegisteredComponents::invoke("MainWindow", "updateCameraImageSize", Q_ARG(int, width), Q_ARG(int, height));
}

void VisionConfig::on_comboBox_ImageResolution_currentIndexChanged(int index)
{
    // The index follows the order in which chooseImageSize adds the entries. A new entry there
    // needs its own case here, since anything but 1 means 5000 × 5000.
    const int width = index == 1 ? 8000 : 5000;
    const int height = index == 1 ? 6000 : 5000;
    qDebug() << "切换图像分辨率：" << width << "x" << height;
    RegisteredComponents::invoke("MainWindow", "updateCameraImageSize", Q_ARG(int, width), Q_ARG(int, height));
}

// The common end of every exposure change, whether from the slider or the field: store it,
// announce it by signal, then show it in the field. Without a settings object the value is still
// announced.
void VisionConfig::applyExposure(int value)
{
    if (ConfigSettings *config = settings()) {
        config->setValue(QStringLiteral("System"), QStringLiteral("CameraExposure"), value);
        config->sync();
    }
    emit sendCameraExposureValue(value);
    lineEdit_Exposure->setValue(value);
}

void VisionConfig::on_CameraExposureSilder_sliderReleased()
{
    applyExposure(CameraExposureSilder->value());
}

void VisionConfig::onExposureAction(int action)
{
    // actionTriggered arrives before the slider takes its new value, so value() is still the old
    // one and a page step has to be added by hand. From -4 a step up gives -3. At -1 it gives 0,
    // which the clamp brings back to -1.
    int value = CameraExposureSilder->value();
    if (action == QAbstractSlider::SliderPageStepAdd)
        value += CameraExposureSilder->singleStep();
    else if (action == QAbstractSlider::SliderPageStepSub)
        value -= CameraExposureSilder->singleStep();
    applyExposure(std::clamp(value, minExposure, maxExposure));
}

NumberRule VisionConfig::exposureRule()
{
    // Uses the slider's own bounds, so a number the field accepts can also be shown on the slider.
    return NumberRule::closed(tr("相机曝光"), QString(), minExposure, maxExposure, 0);
}

void VisionConfig::on_lineEdit_Exposure_committed(double value)
{
    // Accepted by the field's rule: a whole step inside the camera's range.
    savedExposure = int(value);
    {
        // Keeps the slider from writing to the field through valueChanged; applyExposure updates
        // the field itself.
        const QSignalBlocker blocker(CameraExposureSilder);
        CameraExposureSilder->setValue(savedExposure);
    }
    applyExposure(savedExposure);
}

// Toggles the preview. Hiding it leaves the camera open; showing it requests an open each time.
void VisionConfig::on_ImgPreViewBtn_clicked()
{
    if (previewWindow->isVisible()) {
        previewWindow->hide();
        return;
    }
    const QRect frame = frameGeometry();
    // Placed 5 pixels to the right of the page, then pulled back if it would leave the primary
    // screen. With the page's right edge at 1600, a preview 400 wide and a screen ending at 1919,
    // x starts as 1605, and since 2005 is past the edge it becomes 1519, overlapping the page.
    int x = frame.right() + 5;
    int y = frame.top();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (x + previewWindow->width() > available.right())
            x = available.right() - previewWindow->width();
        if (y + previewWindow->height() > available.bottom())
            y = available.bottom() - previewWindow->height();
    }
    previewWindow->move(x, y);
    previewWindow->show();
    previewWindow->raise();
    openCamera();
}

// Stores the slider's exposure, then fetches one picture from the camera window for the preview.
// On failure it returns early and the preview is not given a new picture.
void VisionConfig::refreshPreview()
{
    if (ConfigSettings *config = settings()) {
        config->setValue(QStringLiteral("System"), QStringLiteral("CameraExposure"), CameraExposureSilder->value());
        config->sync();
    }
    qDebug() << "刷新图像";
    if (!cameraWindow()) {
        qWarning() << "MainWindow 指针为空!";
        return;
    }
    QImage image;
    RegisteredComponents::invoke("MainWindow", "ReturnOneImg", Q_RETURN_ARG(QImage, image));
    // The image stays null if the call could not be made, so this one test covers both a failed
    // call and an empty picture.
    if (image.isNull()) {
        qWarning() << "获取到的图像无效!";
        return;
    }
    previewWindow->setImage(image);
}

void VisionConfig::onCameraConnectedStatus(bool opened)
{
    previewWindow->setCameraOpened(opened);
}

void VisionConfig::on_cblighting_clicked(bool checked)
{
    DeviceParamFields::commitBit(cblighting, QStringLiteral("LT00"), 0, checked);
}

void VisionConfig::on_cblightopen_clicked(bool checked)
{
    DeviceParamFields::commitSwitch(cblightopen, QStringLiteral("VL"), checked);
}

// Both slider handlers end here. The text in how goes to the log and has no effect on what is
// committed.
void VisionConfig::sendLightLevel(int level, const char *how)
{
    qDebug() << "fill light" << how << level;
    DeviceParamFields::commitSlider(horizontalSlider, QStringLiteral("LT01"), level);
}

// Walks the inputs in order and returns the id of the first match, unchanged in case, or an empty
// string when none matches.
QString VisionConfig::preferredCameraId(const QList<std::pair<QString, QString>> &inputs, const QString &sysfsRoot)
{
    static const QRegularExpression videoNode(QStringLiteral("^video\\d+$"));
    for (const auto &input : inputs) {
        const QString lower = input.first.toLower();
        // Compared in lower case, so an id containing "VID_0483&PID_5750" matches too. Both parts
        // are required, as other products can share the vendor number.
        bool candidate = lower.contains(QLatin1String("vid_0483")) && lower.contains(QLatin1String("pid_5750"));
        // For "/dev/video2" the node is "video2", which passes the pattern and is looked up in
        // sysfs. Other names skip the file access.
        const QString node = QFileInfo(input.first).fileName();
        if (!candidate && videoNode.match(node).hasMatch())
            candidate = nodeIsUsbDevice(sysfsRoot, node, QStringLiteral("0483"), QStringLiteral("5750"));
        if (candidate) {
            qDebug() << "找到目标相机，ID：" << input.first << "，名称：" << input.second;
            return input.first;
        }
    }
    return QString();
}

// Static, so it works without a page and looks up the settings object itself instead of using
// settings(). The key it writes, "CameraID", is separate from the "CameraUniqueID" that the camera
// list stores. When no preferred camera is present, the stored value is left as it was.
void VisionConfig::getPreferredCameraId()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty()) {
        qDebug() << "无任何相机设备";
        return;
    }
    QList<std::pair<QString, QString>> inputs;
    for (const QCameraDevice &device : devices)
        inputs.append({QString::fromUtf8(device.id()), device.description()});
    const QString id = preferredCameraId(inputs);
    if (id.isEmpty())
        return;
    qDebug() << "优先选择目标相机，ID：" << id;
    if (auto *config = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")))) {
        config->setValue(QStringLiteral("System"), QStringLiteral("CameraID"), id);
        config->sync();
    }
}
