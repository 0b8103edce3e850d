#pragma once

#include <QWidget>

class ConfigSettings;
class QCheckBox;
class QLabel;
class QSpacerItem;
class Quarvel;

// The system settings dialog: the process-wide marking and display switches,
// each applied, stored in group "System" and synced the moment its box
// changes. There is no OK or Cancel.
class SystemSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SystemSettingWidget(QWidget *parent = nullptr);

signals:
    void sendGridGuideSignal();
    void sendUpdateSignal(bool symbol);

public slots:
    // Shows or hides the two rows that depend on the device model; a "VK-A"
    // controller always sends automatically. The connection panel calls it
    // by name after a parameter dump.
    void HideMode(bool show);

    void on_redOutLineCB_stateChanged(int state);
    void on_autoUpdateCB_stateChanged(int state);
    void on_gridCheckBox_stateChanged(int state);
    void on_CrossLineCheckBox_stateChanged(int state);
    void on_autoSendCB_stateChanged(int state);
    void on_Not_AutoMarkCB_stateChanged(int state);
    void on_RLcontinuousmodeCB_stateChanged(int state);
    void on_preSingleLineModeBtn_stateChanged(int state);

private:
    struct Row
    {
        QLabel *label = nullptr;
        QSpacerItem *spacer = nullptr;
        QCheckBox *box = nullptr;
    };
    Row addRow(int row, const char *boxName, const QString &text, int spacerWidth);
    void hideRow(const Row &row, bool shrinkSpacer);
    void store(const char *key, bool value);

    Quarvel *m_quarvel = nullptr;
    ConfigSettings *m_settings = nullptr;
    Row m_rows[9];
};
