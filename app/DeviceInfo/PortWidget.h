#pragma once

#include "FileWriter.h"
#include <QMap>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// The I/O port page: the function of each of the controller's ten inputs
// and eight outputs, the input inversions and the signal-light pattern of
// each machine state. Every change goes out at once; the page keeps a copy
// in "MarkConfig/IOConfigurationSetting.ini" and shows that while no
// controller is connected.
class PortWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int InputCount = 10;
    static constexpr int OutputCount = 8;
    static constexpr int LightRows = 11;

    explicit PortWidget(QWidget *parent = nullptr);

    static QString configFilePath();
    QTabWidget *tabWidget() const { return m_tabs; }

public slots:
    // Fresh port parameters from the controller, or the file while the data
    // link is down.
    void updateShow();
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void onComboBoxCurrentIndexChanged(int index);
    void onInvertCheckBoxStateChanged(int state);
    void onSILControlChanged();

private:
    void buildForm();
    QWidget *buildPortsTab();
    QWidget *buildLightsTab();
    void initFunctionLists();
    void connectSILControls();
    void updateUIFromDeviceParams();
    // Sets the controls to the "$IPF", "$IPI", "$OPF" and "$SIL" entries
    // of params; absent entries leave their controls alone.
    void showParams(const QVariantMap &params);
    // What the controls stand for, as the device-parameter entries they
    // write ("$IPF01" to "2"); intervals as last sent.
    QVariantMap controlParams() const;
    void sendPortCmd(const QString &code, int value);
    // The row's word, with interval when given, else with the interval the
    // controller has; false when nothing went out.
    bool sendSILValue(int row, std::optional<quint32> interval = std::nullopt);
    // A finished interval field: sent once, or refused on screen when it is
    // beyond 65535.
    void commitInterval(int row, QLineEdit *interval);
    // The intervals shown are what the controller has (after filling).
    void markIntervalsSent();
    void loadPortConfig();
    void loadSILConfig();
    FileWriter::Result savePortConfig();
    FileWriter::Result saveSILConfig();

    QComboBox *inputCombo(int n) const;
    QComboBox *outputCombo(int n) const;
    QCheckBox *invertBox(int n) const;
    QCheckBox *lamp(int led, int row) const;
    QLineEdit *intervalField(int row) const;

    QTabWidget *m_tabs = nullptr;
    QMap<int, int> inputFunctionCodes;
    QMap<int, int> outputFunctionCodes;
    // Set while the page fills itself: filling is showing, not choosing.
    bool m_filling = false;
    // What the controller held when the page was filled or last confirmed:
    // changes go out at once, so Cancel sends these back.
    QVariantMap m_confirmed;
};
