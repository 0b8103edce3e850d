#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class DeviceParamFields;
class NumberField;
class QCheckBox;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QStackedWidget;
class QTabWidget;

// The field-lens correction page: per lens the work range, distortion
// coefficients, a scale and an offset per light and the galvo focal
// distance; the lens switch; the controller's correction switches (XY swap,
// X and Y reverse, visual correction); test marks and scale ratios; the
// camera-parameter exchange with the vision library's files; control-state
// and device-parameter files.
//
// Every value lives in the controller and the device-parameter map; the
// page reads the map once when built and writes one "$" command per change.
class AreaMirrorCorrect : public QWidget
{
    Q_OBJECT
public:
    // lens 0 the first lens, 1 the second; any other value disables the
    // lens pages.
    explicit AreaMirrorCorrect(int lens, QWidget *parent = nullptr);
    ~AreaMirrorCorrect() override;

    // The vision files follow the map's camera parameters of the active lens.
    void readAllCorrectParams();
    void readCorrectParams();
    void readCameraParams();

    // The laser-source type of the shown lens's current tab (-1 for the
    // guide light or when none fits).
    int getCurrentSourceType() const;

    bool exportControlStates(const QString &path, QWidget *container);
    bool importControlStates(const QString &path, QWidget *container);

signals:
    void sendConsecutiveMarkCircle(QGraphicsItem *item);
    void resetCorXYCoefficient();

public slots:
    void onReceiveWirteCP();
    void onFocusChanged(QWidget *old, QWidget *now);
    void updateCorrectShow();
    void judgeIsVisCorMirror();
    void lineEditClicked();
    void on_btnSend0Rect_clicked();
    void on_btnSend0Text_clicked();
    void on_btnSend0Dot_clicked();
    void on_cb_CF00_clicked(bool checked);
    void on_cb_XReverse_clicked(bool checked);
    void on_cb_YReverse_clicked(bool checked);
    void on_btnStop_clicked();
    void on_btnRotiaX0_clicked();
    void on_btnRotiaY2_clicked();
    void on_btnRotiaY0_clicked();
    void on_btnRotiaX1_clicked();
    void on_btnRotiaY1_clicked();
    void on_btnRotiaX2_clicked();
    void on_NinePointsBtn_clicked();
    void on_rdScanMirror0_clicked(bool checked);
    void on_rdScanMirror1_clicked(bool checked);
    void on_btnRotiaX3_clicked();
    void on_btnRotiaY3_clicked();
    void on_btnRotiaX4_clicked();
    void on_btnRotiaY4_clicked();
    void on_btnRotiaX5_clicked();
    void on_btnRotiaY5_clicked();
    void on_useFileBtn1_clicked();
    void on_useFileBtn2_clicked();
    void on_useFileCheckBox_stateChanged(int state);
    void on_WriteCameraParamBtn_clicked();
    void on_ReadCameraParamBtn_clicked();
    void on_exportGlobalBtn_clicked();
    void on_importGlobalBtn_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_tabWidget_3_currentChanged(int index);
    void on_CircleBtn_clicked();
    void on_MirrorCorrectionBtn_clicked();
    void on_checkBox_VisualCorrection_stateChanged(int state);
    void on_line_pluse_editingFinished();

private:
    void buildForm();
    QWidget *buildLensPage(int lens);
    QWidget *buildTestPanel();
    void installInputRules();
    void titleTabs();
    void IsSingleBlue();
    void IsDoubleMirror();
    void updateMarkRows();
    void lockDistortionFields();
    void switchLens(int target, bool checked);
    void showLensButtons(int lens);
    void openRatio(const QString &field, const QString &title, bool logRed);
    int lightIndex() const;
    QTabWidget *currentTabs() const;
    int devicePower(int table, int percent) const;
    // A test mark needs the controller: says so and is true while the
    // command link is down.
    bool refusedUnlinked();
    // The job checks a test mark passes, with the values it would be sent
    // with; the frequency only where its row is shown.
    // Commits the test fields and checks the ones the mark uses; false
    // after a box naming the first field refused.
    bool readTestFields(const QList<NumberField *> &fields);
    bool refusedMark(int light, int frequency, int pulse, std::optional<int> speed);
    // The rectangle or the text program.
    void sendTrace(bool rectangle);
    void sendGuideLight(int position);
    // Hands the active lens's work range to the camera window; true for
    // the second lens.
    bool sendFieldSizeToCamera();
    void setMirrorParams();
    void applyCameraMirror(QCheckBox *box, bool checked);
    void connectCameraWindow();

    DeviceParamFields *m_fields = nullptr;
    QRadioButton *m_lens0 = nullptr;
    QRadioButton *m_lens1 = nullptr;
    QList<QSpacerItem *> m_lensSpacers;
    QStackedWidget *m_stack = nullptr;
    QTabWidget *m_tabs0 = nullptr;
    QTabWidget *m_tabs1 = nullptr;
    QCheckBox *m_useFile = nullptr;
    QLineEdit *m_filePath = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
    QCheckBox *m_visual = nullptr;
    QLabel *m_visualTip = nullptr;
    QCheckBox *m_swap = nullptr;
    QCheckBox *m_reverseX = nullptr;
    QCheckBox *m_reverseY = nullptr;
    NumberField *m_pulse = nullptr;
    NumberField *m_frequency = nullptr;
    NumberField *m_power = nullptr;
    NumberField *m_speed = nullptr;
    NumberField *m_size = nullptr;
    NumberField *m_exposure = nullptr;
    QList<QWidget *> m_pulseRow;
    QList<QWidget *> m_frequencyRow;
    QPushButton *m_mirrorCorrection = nullptr;
    QLabel *m_cameraLabel = nullptr;
    QWidget *m_cameraGroup = nullptr;
    // The latest continuous circle. It is in no scene, so the page owns it;
    // the next click or the page's end frees it.
    std::unique_ptr<QGraphicsItem> m_circle;
};
