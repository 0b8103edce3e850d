#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <memory>

class ComNetwork;
class LinkReconnectWait;
class QGraphicsItem;
class Domain;
class LaserProgressDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class NumberField;
class QSlider;
class QVector3D;
class Quarvel;
struct s_genDataParam;
struct EngraveRunState;
class Quick3DOperationBar;
struct Stl3DModelForm;

// The in-crystal engraving page "3D内雕": an embedded 3D view with its
// floating tool bar beside a scrolling column of model, crystal and laser
// settings. The page owns the model's transform; the view only shows it.
// The second page of its stacked widget takes the relief-order panel.
class stl3DModelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit stl3DModelWidget(QWidget *parent = nullptr);
    ~stl3DModelWidget() override;

    // Refills the laser-source box from the connected device's sources.
    void initLaserSource();

    // Puts the relief-order panel on the stacked widget's second page.
    void setOrderPanel(QWidget *panel);

    Domain *domain() const { return m_domain; }
    Quick3DOperationBar *operationBar() const { return m_operationBar; }
    bool modelLoaded() const { return m_modelLoaded; }
    LaserProgressDialog *progressDialog() const { return m_progressDialog; }
    // The slice item of the latest extraction; null before the first.
    QGraphicsItem *engraveItem() const { return m_engraveItem; }
    // Which way a mark will slice, as the page shows it under the view.
    QString markOrientationText() const;
    // The estimate handed to that item, in seconds.
    double estimatedTime() const { return m_estimatedTime; }

signals:
    void SendResetTimeSignal();
    // The run whose marking clock started ended short of the board's
    // "Finish": stopped, cancelled or failed.
    void SendStopTimeSignal();

public slots:
    // The tool bar's accumulated move offsets. They arrive in X, Y, Z order
    // (the bar's sendmoveView), whatever the names of the last two say.
    void modelmove(double offsetX, double offsetZ, double offsetY);
    // direction 1 turns about X, 2 about Y, others about Z; only the sign
    // of angle counts, each turn being a fixed quarter.
    void modelrotate(int direction, int angle);
    // Back from the relief-order panel to the engraving page.
    void showEngravingPage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_openReliefFileBtn_clicked();
    void on_doubleSpinBox_CrystalXSize_valueChanged(double value);
    void on_doubleSpinBox_CrystalYSize_valueChanged(double value);
    void on_doubleSpinBox_CrystalZSize_valueChanged(double value);
    void on_checkBox_hideCrystal_stateChanged(int state);
    void on_ImgToRefileBtn_clicked();
    void onViewChanged();

    // The runs (stl3DModelWidgetRun.cpp).
    void on_markBtn_clicked();
    void on_previewBtn_clicked();
    void on_stopBtn_clicked();
    void on_upwardBtn_clicked();
    void on_downwardBtn_clicked();
    void on_focusBtn_clicked();

private:
    void hideUnofferedControls();
    void init3DView();
    void initQuick3DOperationBar();
    void resetEngraveControls();
    void initLaserParamControls();
    void coupleSliderAndField(QSlider *slider, NumberField *field);
    // Scale, sizes and translation act on the view once a value is accepted.
    void initValueFields();
    void initRuns();

    // The runs (stl3DModelWidgetRun.cpp).
    void onAllContours(const QList<QList<QList<QPointF>>> &layers, float stride, const QList<float> &spaces);
    void onMarkDataReady();
    void onGenerationFailed(const QString &reason);
    void onTransferFinished(int type);
    void onTransferAborted(const QString &reason);
    void onControllerReply(const QString &text);
    void onLinkLost();
    void onRunCancelled();
    void onTipMark();
    void onLinkBackUp();
    void onReconnectGaveUp();
    void showProgress(int percent);
    // Sends m_markData by the board's family; false when none took it.
    bool sendMarkData();
    void sendOverNetwork();
    // Ends a run that cannot go on: the dialog says why and offers only
    // closing, and the status poll runs again.
    EngraveRunState runState() const;
    void showMarkOrientation();
    bool refused(const QString &refusal);
    // Commits what is typed and checks every value a run reads; false after
    // a box that named the field.
    bool valuesInForce();
    void failRun(const QString &title, const QString &reason = QString());
    // Stops the marking clock of a run that will see no "Finish".
    void endMarkingClock();
    void startMarkingTip();
    void setItemParam();
    void setSize();
    s_genDataParam genParam() const;
    // Makes `item` the page's latest; earlier ones go once no generation reads them.
    void takeRunItem(QGraphicsItem *item);
    void generationRequested();
    void generationEnded();
    // Deletes every run item but the latest.
    void dropSupersededItems();
    // Drops the page's mark data and, unless a generation still reads them,
    // its items.
    void releasePageBuffers();
    // Cancels the facade's generation while the page waits for one.
    void dropPendingGeneration();
    // The end of a run, however it ends: its generation, the page's
    // buffers, the facade's mark data and the heap they held.
    void releaseRunMemory();
    void moveZ(bool upward);

    // True when the view shows the file now (it reports failures itself).
    bool openModel(const QString &path);
    void applyScale();
    void resizeFromAxis(int axis);
    void showModelSize(const QVector3D &size);
    void applyTranslation();
    void placeOperationBar();
    void toggleMaximize();

    NumberField *sizeBox(int axis) const;
    NumberField *translationBox(int axis) const;

    std::unique_ptr<Stl3DModelForm> ui;
    Quarvel *m_laserLib = nullptr;
    ComNetwork *m_comNetwork = nullptr; // null when absent; the marking runs test it
    Domain *m_domain = nullptr;
    Quick3DOperationBar *m_operationBar = nullptr;
    LaserProgressDialog *m_progressDialog = nullptr; // the runs' busy dialog
    // A file was opened; never false again (the next file replaces it).
    bool m_modelLoaded = false;
    bool m_viewTurnedByHand = false; // the view was dragged off its preset
    QLabel *m_orientationLabel = nullptr;

    int m_runKind = 1;          // 1 a mark request, 0 a preview request
    bool m_markCmdSent = false; // the board runs the job; its next line ends the run
    bool m_markClockRunning = false; // SendResetTimeSignal went out for the run
    QByteArray m_markData;
    double m_estimatedTime = 0.0;
    QGraphicsItem *m_engraveItem = nullptr;
    // Items of this page's runs (in no scene, so the page owns them); the
    // last is the current one.
    QList<QGraphicsItem *> m_runItems;
    int m_generationsPending = 0;
    LinkReconnectWait *m_reconnectWait = nullptr;
    // The caption of the form's first label, which a reconnect borrows.
    QString m_fileLabelText;
};
