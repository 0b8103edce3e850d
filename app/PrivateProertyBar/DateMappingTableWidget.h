#pragma once

#include "PrivateProertyBar/DateMappingTables.h"

#include <QWidget>

class GeneralSettingWidget;
class QListWidget;
class QRadioButton;
class Quarvel;

// The window in which the custom names of date-part values are edited.
// Each edit is written to the tables' file at once; the facade sees the
// tables when they are applied (OK, or the element editor's custom-name
// switch).
class DateMappingTableWidget : public QWidget
{
    Q_OBJECT
public:
    // path: the tables' file; empty for "MarkConfig/DataConfig.ini" in the
    // program's data folder.
    explicit DateMappingTableWidget(QWidget *parent = nullptr, const QString &path = QString());
    ~DateMappingTableWidget() override;

    // Hands the seven tables to the facade, then emits updateTime.
    void applyDateTimeMaps();
    QString formatWithMapping(const QString &dateTime, const QString &format) const;

    const DateMappingTables &tables() const { return m_tables; }
    QString currentPart() const { return m_currentPart; }
    // Changes one name of the shown part and stores that part's table.
    void updateMapValue(const QString &value, const QString &content);

signals:
    void updateTime();

public slots:
    void onChangedItemValue(const QString &content);
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void on_CustYearRBtn_clicked();
    void on_CustMoonRBtn_clicked();
    void on_CustDayRBtn_clicked();
    void on_CustHourRBtn_clicked();
    void on_CustMinRBtn_clicked();
    void on_CustSecondRBtn_clicked();
    void on_CustWeakRBtn_clicked();
    void on_ModifyBtn_clicked();

private:
    void showTable(const QString &part);

    DateMappingTables m_tables;
    QString m_currentPart = QStringLiteral("yyyy");
    Quarvel *m_facade = nullptr;
    GeneralSettingWidget *m_valueDialog = nullptr;
    QListWidget *m_list = nullptr;
};
