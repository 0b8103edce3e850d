#pragma once

#include "IResizable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ComNetwork;
class ConfigSettings;
class Domain;
class LaserProgressDialog;
class MarkTipDialog;
class NumberField;
class PluseFrequencyMap;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QRegularExpressionValidator;
class QSlider;
class QTimer;
class QWheelEvent;
class Quarvel;
class Quick3DOperationBar;
struct MARK_PARAM;
struct Relief3DForm;

// The 3D relief page: opens an image or a 3D model as a relief source, shows
// it (the model in an embedded 3D view recoloured by depth, the image in a
// plain graphics view), keeps the relief's size, scale, crystal frame and
// laser parameters consistent, and saves them as a ".reliefproj" project.
class Relief3D : public QWidget, public IResizable
{
    Q_OBJECT

public:
    explicit Relief3D(QWidget *parent = nullptr);
    ~Relief3D() override;

    void applyScale(double scale) override;

    // Loads a model without asking (projects reopen their model this way).
    void load3DReliefFile(const QString &path);
    void resetControls();
    void setSourceMode(bool isImage, const QString &path);
    void initLaserSource();
    void initPulseSliderAndLineEdit();
    void SingleBlueLight();
    void UpdateObjSize();
    void updateCrystalSize();
    void displayImageInGraphicsView(QGraphicsView *view, const QString &path, Qt::AspectRatioMode mode);

    bool saveProject(const QString &path);
    QJsonObject collectProjectParameters() const;
    void loadProject(const QString &path);
    void applyProjectParameters(const QJsonObject &parameters);

    bool isSourceLoaded() const { return sourceLoaded; }
    bool sourceIsModel() const { return isModel == 1; }
    QGraphicsItem *reliefImageItem() const { return reliefItem; }
    // What the latest run left: the items a preview traces, the mark data
    // fetched after the latest generation, 1 after a mark request and 0
    // after a preview request.
    QList<QGraphicsItem *> previewItems() const { return markItems; }
    QByteArray lastMarkData() const { return markData; }
    int lastRunKind() const { return runKind; }
    LaserProgressDialog *runProgressDialog() const { return progressDialog; }
    // The snapshot a model's mark renders and marks.
    static QString snapshotPath();

signals:
    void SendResetTimeSignal();
    // The run whose marking clock started ended short of the board's
    // "Finish": stopped, cancelled or failed.
    void SendStopTimeSignal();
    void sendMDataTip();

public slots:
    void updateSource();
    void modelmove(double offsetX, double offsetZ, double offsetY);
    void modelrotate(int direction, int angle);
    void onGraphicsViewWheel(QWheelEvent *event);
    void handleWheelEvent(QWheelEvent *event);
    void updatePulseRange();

private slots:
    void on_openReliefFileBtn_2_clicked();
    void on_comboBox_LayserSource_currentIndexChanged(int index);
    void on_openProjBtn_clicked();
    void on_saveProjBtn_clicked();
    void on_SaveAsProjBtn_clicked();

    // The marking run (Relief3DRun.cpp).
    void on_markBtn_2_clicked();
    void on_previewBtn_2_clicked();
    void on_stopBtn_2_clicked();
    void on_focusBtn_2_clicked();
    void on_upwardBtn_2_clicked();
    void on_downwardBtn_2_clicked();
    void onReliefDataGenerated();
    void onReconnectTick();
    void onReliefTransferFinished(int type);
    void onReliefDeviceReply(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void initSliderAndEditor();
    void initModelSizeSliderAndEditor();
    void initQuick3DOperationBar();
    void installValidators();
    void onScaleSliderMoved(int value);
    // Each value field's rule: caption from its label, range, unit.
    void initFieldRules();
    // The width and height fields take the sizes the scale's range gives a
    // source whose sides are these at scale 1 (0: no source).
    void setSideRules(double unitWidth, double unitHeight);
    // The scale in force: the model, the frame and the size fields follow.
    void applyModelScale(double scale, bool moveSlider);
    void onPulseSliderMoved(int value);
    // The frequency slider and the pulse width put their values into the
    // frequency field through here; only those are held to the pulse row's
    // limit.
    void showCoupledFrequency(double frequency);
    // The most the chosen pulse width allows (its table row's maximum, or
    // 2000 at width 1); none when no pulse width is in effect or its width
    // has no row.
    std::optional<int> frequencyCeiling() const;
    void refreshAfterViewChange();
    // Shows a model in the 3D view as the source, controls at their defaults.
    // False when the view refused the file; the page then keeps its source.
    bool showModelSource(const QString &path);
    void openModel(const QString &path, const QString &suffix);
    void openImage(const QString &path, const QString &suffix);
    // Scales a new model so its largest side is 40 mm; the scale used.
    double fitModel();
    void replaceReliefItem(QGraphicsItem *item);
    void placeOperationBar();
    void onSizeEdited(bool width, double typed);
    void zoomStep(QGraphicsView *view, const QWheelEvent *event);
    void resetZoom();
    void toggleMaximize();
    QString startFolder(const QString &key) const;

    // The marking run (Relief3DRun.cpp).
    void initRun();
    void setLayserSource();
    void setFrequence();
    void setPower();
    void setSpeed();
    void setPulse();
    void setDPI();
    void setModelSize();
    void setReliefImageParams();
    void ensureDirectoryExists(const QString &dir);
    QByteArray MarkDataByteConcate() const;
    void sendNetworkMarkData();
    void sendAxisCommand(bool upward);
    void sendCommand(const QByteArray &command);
    // Marks the relief item as the latest; a new item retires the old one.
    QGraphicsItem *takeNewReliefItem(const QString &path);
    // Why the latest relief item could not be made (the model's rendered
    // picture, or the image source, cannot be read), for the run's failure.
    QString reliefPictureRefusal() const;
    // The run is over: the flag is cleared so the connection panel and its
    // status poll take over again, and a waiting single shot or
    // reconnection no longer acts. With a failure text the progress dialog
    // says it and the reason, with its close button; without, the dialog
    // closes.
    void endRun(const QString &failure = QString(), const QString &reason = QString());
    // Stops the marking clock of a run that will see no "Finish".
    void endMarkingClock();
    void showMarkingTip();
    void onProgressCancel();
    void onTipConfirm();
    void onTipMark();
    void onGenerationFailed(const QString &reason);
    void onLinkLost();
    void onGenerationSettled();
    // Deletes retired items no generation of this page may still read.
    void purgeRetiredItems();
    void retireItem(QGraphicsItem *item);
    // Runs `step` after the controller had its 300 ms, unless the run it
    // belongs to ended meanwhile.
    void afterStartCommand(const std::function<void()> &step);
    // A new run owns the marking signals; kind 1 marks, 0 previews.
    void beginRun(int kind);
    QLabel *m_fitNote = nullptr; // how an opened model was sized
    bool checkCommandLink();
    // Nothing to mark says so, as every refusal does.
    bool checkSourceLoaded();
    void refuseRun(const QString &refusal);
    // Every value a run sends, against what the machine takes. What is
    // still typed is committed first (a refused text names its field);
    // then each value in force is held to its field's range: frequency,
    // power, speed and the model scale; a mark also the pulse width, the
    // DPI, the margins or the layering fields, and the layering as a whole
    // (ReliefLayerChecks); a frequency within the pulse width's limit. A
    // mark skips what the device's values replace. Out of range the run is
    // refused naming the field and its range, never clamped: the job would
    // mark a value nobody chose.
    bool checkRunValues(bool mark);
    QString runValueRefusal(bool mark) const;
    // The controller's "$L203" or "$L204" when the current source takes the
    // device's values (item data 0) and the device reports a usable one.
    std::optional<double> deviceLaserValue(const char *code) const;
    // A laser field's number into the relief item; the device's value in
    // its place when there is one, which the field then shows.
    void writeLaserField(NumberField *field, QSlider *slider, double MARK_PARAM::*member, const char *log,
                         const char *deviceCode);
    void startReconnectWait();
    void stopReconnectWait();
    void rememberFolder(const QString &key, const QString &file);

    QList<int> laserSources() const;
    bool pulseInEffect() const;
    PluseFrequencyMap *pulseTable() const;
    ConfigSettings *settings() const;

    double zoomScale = 1.0;
    double zoomMinScale = 0.1;
    double zoomMaxScale = 5.0;
    Relief3DForm *ui = nullptr;
    QGraphicsItem *reliefItem = nullptr;
    Quarvel *laserLib = nullptr;
    Domain *domain = nullptr;
    Quick3DOperationBar *operationBar = nullptr;
    bool sourceLoaded = false;
    int isModel = 0;
    QString reliefFilePath;
    double imageBaseWidth = 0;
    double imageBaseHeight = 0;
    bool m_baseSizesRecorded = false;
    QRegularExpressionValidator *m_numberValidator = nullptr;

    ComNetwork *comNetwork = nullptr;
    LaserProgressDialog *progressDialog = nullptr;
    QList<QGraphicsItem *> markItems;
    QByteArray markData;
    int runKind = 0;
    bool markCmdSent = false;
    bool m_markClockRunning = false; // SendResetTimeSignal went out for the run
    QTimer *m_reconnectTimer = nullptr;
    int reconnectTickCount = 0;
    // Counts runs, so a single shot of an ended run knows it is stale.
    quint64 m_runSerial = 0;
    // The scale caption, shown again once a reconnection wait is over.
    QString m_scaleCaption;
    // Superseded relief and frame items, kept while the page's generations
    // may still read them.
    QSet<QGraphicsItem *> m_retiredItems;
    int m_generationsInFlight = 0;
};
