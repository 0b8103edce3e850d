#pragma once

#include "canvas/items/ItemRecords.h"

#include <QWidget>

class NumberField;
class QCheckBox;
class QComboBox;
class QStackedWidget;

// Edits either the marking parameters or the fill setting of one colour
// library entry. It works on copies and answers through one signal when the
// operator confirms; Cancel and the close button answer nothing. Storing the
// result is the opener's business. Each value is a number field with the
// rule of its kind (ColourEntryRules): a text or a held value the rule
// refuses is named in a box and the dialog stays open, answering nothing.
class ModifyColorsParameters : public QWidget
{
    Q_OBJECT
public:
    enum Page { MarkPage = 0, FillPage = 1 };

    explicit ModifyColorsParameters(QWidget *parent = nullptr);

    // Fills both pages from the copies and shows the given page; index is
    // echoed in the answer.
    void setParams(int page, int index, const MARK_PARAM &mark, const fillParam &fill);

signals:
    void modifyMarkParam(MARK_PARAM m_markParam, int currentIndex);
    void modifyFillParam(fillParam m_fillParam, int currentIndex);

public slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();

private:
    QWidget *buildMarkPage();
    QWidget *buildFillPage();
    // The typed texts of the page's fields committed, then the values in
    // force of `held` checked against their rules; false after a box said
    // which one refused.
    bool pageAccepted(const QList<NumberField *> &fields, const QList<NumberField *> &held);

    MARK_PARAM m_markParam;
    fillParam m_fillParam;
    int currentIndex = -1;

    QStackedWidget *m_stackedWidget = nullptr;
    NumberField *m_frequence = nullptr;
    NumberField *m_power = nullptr;
    NumberField *m_speed = nullptr;
    NumberField *m_pluse = nullptr;
    NumberField *m_markTimes = nullptr;
    QCheckBox *m_enableFill = nullptr;
    QCheckBox *m_outline = nullptr;
    QComboBox *m_fillType = nullptr;
    NumberField *m_fillSpace = nullptr;
    NumberField *m_angle = nullptr;
    NumberField *m_indentation = nullptr;
    QComboBox *m_fillMode = nullptr;
};
