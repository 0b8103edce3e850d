#pragma once

#include "PulseFreqRow.h"

#include <QList>
#include <QMap>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class QStandardItemModel;

namespace Ui {
class PluseFrequencyMap;
}

// The pulse-width frequency table: up to 30 rows of a pulse width with its
// reduced-power and maximum frequencies. The controller holds it as "$MP00"
// (the row count) and one packed value per row from "$MP01"; "FreqMap.ini"
// mirrors it. The marking pages look widths up here.
class PluseFrequencyMap : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 30;

    explicit PluseFrequencyMap(QWidget *parent = nullptr);
    ~PluseFrequencyMap() override;

    void InitTableViewData();
    int findClosestPulseWidth(int width) const;
    bool getFrequencyByPulseWidth(int width, QString &currentFreq, QString &maxFreq) const;
    // The narrowest and widest width the table holds; with no rows, 1 to
    // PulseFreqRow::MaxPulseWidth.
    void getPulseWidthRange(int &minimum, int &maximum) const;
    void deleteRow(int number);
    // True when the table went out on the command link.
    bool writeMapParams();
    void updatePulseWidthMap();

    QList<PulseFreqRow> rows() const { return m_dataList; }
    bool isModified() const { return m_modified; }
    static QString filePath();

signals:
    void sendupdatePluse();

public slots:
    void reloadFromDevice();
    void on_btn_add_clicked();
    void on_ModifyBtn_clicked();
    void on_deleteBtn_clicked();
    void on_ResetBtn_clicked();
    void on_btn_ok_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initTableModel();
    void readDeviceParams();
    void refreshTable();
    void saveToFile();
    void loadDefaultTable();
    void renumber();
    void selectRow(int row);
    void sendRow(ComNetwork *link, int index, const PulseFreqRow &row);
    ComNetwork *link() const;

    Ui::PluseFrequencyMap *ui;
    QList<PulseFreqRow> m_dataList;
    QMap<int, PulseFreqRow> m_pulseWidthMap;
    ConfigSettings *m_settings = nullptr;
    QStandardItemModel *m_model = nullptr;
    bool m_modified = false;
};
