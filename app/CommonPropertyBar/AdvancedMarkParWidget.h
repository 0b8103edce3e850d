#pragma once

#include <QList>
#include <QWidget>

class NumberField;

// "修改默认标刻参数": the operator types the eleven advanced marking
// parameters and saves them as personal defaults (AdvParamFile's defaults
// file). Opened by the advanced settings dialog, deleted when closed. A
// value its field refuses is named and nothing is saved.
class AdvancedMarkParWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AdvancedMarkParWidget(QWidget *parent = nullptr);

    QList<NumberField *> fields() const { return m_fields; }

private slots:
    void on_OKBtn_clicked();
    void on_CloseBtn_clicked();

private:
    QList<NumberField *> m_fields;
};
