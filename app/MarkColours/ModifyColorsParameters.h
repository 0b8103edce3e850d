#pragma once

#include "canvas/items/ItemRecords.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// Edits either the marking parameters or the fill setting of one colour
// library entry. It works on copies and answers through one signal when the
// operator confirms; Cancel and the close button answer nothing. Storing the
// result is the opener's business.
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

    MARK_PARAM m_markParam;
    fillParam m_fillParam;
    int currentIndex = -1;

    QStackedWidget *m_stackedWidget = nullptr;
    QLineEdit *m_frequence = nullptr;
    QLineEdit *m_power = nullptr;
    QLineEdit *m_speed = nullptr;
    QLineEdit *m_pluse = nullptr;
    QLineEdit *m_markTimes = nullptr;
    QCheckBox *m_enableFill = nullptr;
    QCheckBox *m_outline = nullptr;
    QComboBox *m_fillType = nullptr;
    QLineEdit *m_fillSpace = nullptr;
    QLineEdit *m_angle = nullptr;
    QLineEdit *m_indentation = nullptr;
    QComboBox *m_fillMode = nullptr;
};
