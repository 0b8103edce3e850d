#pragma once

#include "CommonPropertyBar/AdvParamFile.h"

#include <QList>
#include <QMap>
#include <QWidget>

class NumberField;

// "高级参数设置": the advanced marking parameters of one layer (pen). The
// layer window keeps one hidden; its construction rewrites the seed copy of
// the defaults. OK hands the ten numbered values out as a map it keeps.
class AdvancedSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AdvancedSettingWidget(QWidget *parent = nullptr);

    NumberField *penField() const { return m_penEdit; }
    QList<NumberField *> fields() const { return m_fields; }

signals:
    // The dialog keeps the map; it holds its content until the next OK.
    void sendMarkParam(QMap<MarkParam, double> *map);

public slots:
    // Pen number and eight fields; list order: mark speed, power, frequency,
    // pulse width, laser-on delay, laser-off delay, mark delay, corner delay.
    // Jump speed, jump delay and dot delay keep their values. A value
    // outside its field's range is shown as it is and named by OK.
    void updateLineEdit(QList<double> list, double row);

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_recoveryBtn_clicked();
    void on_ModifyBtn_clicked();

private:
    void CreateDefaultParamFile();
    void setAllMarkParams();

    NumberField *m_penEdit = nullptr;
    QList<NumberField *> m_fields;
    QMap<MarkParam, double> m_params;
    int m_laserSource = 1;
};
