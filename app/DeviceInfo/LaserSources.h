#pragma once

#include <QWidget>

class DeviceParamFields;
class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The laser source page: the type of each source and of the guide light
// ("$LATY", "$FRTY"), their default timing fields ("$L100".."$L310"), the
// signal inversions and the laser status input. Built anew on each opening
// from the device-parameter map; every change goes out at once.
class LaserSources : public QWidget
{
    Q_OBJECT
public:
    explicit LaserSources(QWidget *parent = nullptr);

    QTabWidget *tabWidget() const { return m_tabs; }

signals:
    // A source type was clicked: the marking panel re-reads its sources.
    void sendUpdateSourceLight();

public slots:
    void on_source0Fiber_clicked(bool checked);
    void on_source0MOPA_clicked(bool checked);
    void on_source0UV_clicked(bool checked);
    void on_source0Null_clicked(bool checked);
    void on_source1Blue_clicked(bool checked);
    void on_source1CO2_clicked(bool checked);
    void on_source1Null_clicked(bool checked);
    void on_source2Red_clicked(bool checked);
    void on_source2Blue_clicked(bool checked);
    void on_source2UV_clicked(bool checked);
    void on_source2Null_clicked(bool checked);
    void on_cbUVPWM_clicked(bool checked);
    void on_cbUVGATE_clicked(bool checked);
    void on_cbCO2Pre_clicked(bool checked);
    void on_cbRedRL1_clicked(bool checked);
    void on_cbRedRL2_clicked(bool checked);
    void on_source1Ext_clicked(bool checked);
    void on_bPowerMapBtn_clicked();
    void on_rPowerMapBtn_clicked();
    void on_PluseFrequencyBtn_clicked();
    void on_cbLaserStateEnable_clicked(bool checked);
    void on_cbLaserStateS1_clicked(bool checked);
    void on_cbLaserStateS2_clicked(bool checked);
    void on_cbUV8PWM_clicked(bool checked);
    void on_cbUV9GATE_clicked(bool checked);
    void on_source1UV_clicked(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct SourceChoice
    {
        const char *button;
        const char *code;
        int bit;       // -1: "Null", only clears
        quint32 group; // the bits of the button's group
    };
    static const QList<SourceChoice> &sourceChoices();

    void buildForm();
    QWidget *buildSource0Tab();
    QWidget *buildSource1Tab();
    QWidget *buildGuideTab();
    QGroupBox *radioGroup(const QString &objectName, const QList<QPair<QString, QString>> &buttons);
    void addField(QGridLayout *grid, const QString &code, const QString &label);
    void addTimingFields(QGridLayout *grid, int source);
    QCheckBox *checkBox(const QString &objectName, const QString &text);

    void chooseSource(const char *button, bool checked);
    void showSourceTypes();
    void applyPulseButtonRule();
    void hideField(const QString &code);

    QTabWidget *m_tabs = nullptr;
    DeviceParamFields *m_fields = nullptr;
};
