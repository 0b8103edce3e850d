#pragma once

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class NumberField;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The controls of the element editor, built in code with the object
// names the editor's slots and style sheet refer to. Pages of the stack:
// 0 date, 1 file, 2 fixed text, 3 serial number, 4 network.
struct TextElementsForm
{
    enum Page { DatePage = 0, FilePage = 1, FixedPage = 2, SerialPage = 3, NetPage = 4 };

    void setupUi(QWidget *editor);

    QGroupBox *groupBox = nullptr;
    QRadioButton *FixTextRBtn = nullptr;
    QRadioButton *SerialNumberRBtn = nullptr;
    QRadioButton *DateRBtn = nullptr;
    QRadioButton *FileRBtn = nullptr;
    QRadioButton *NetRBtn = nullptr;
    QLineEdit *TextLineEdit = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // Serial number.
    NumberField *MinimumSeqNumLineEdit = nullptr;
    NumberField *MaximumSeqNumLineEdit = nullptr;
    NumberField *CurrentSeqNumLineEdit = nullptr;
    NumberField *SeqSteplineEdit = nullptr;
    NumberField *SeqBitlineEdit = nullptr;
    NumberField *FillInlineEdit = nullptr;
    NumberField *SeqPrintNumLineEdit = nullptr;
    NumberField *CurrentSeriNumLineEdit = nullptr;
    QComboBox *BaseSystemComboBox = nullptr;
    QCheckBox *StartTypeResetNumCB = nullptr;
    QCheckBox *removeZeroCB = nullptr;
    QCheckBox *AutoLoopCB = nullptr;
    QCheckBox *CuttingKnifeCB = nullptr;
    QGroupBox *groupBox_9 = nullptr;
    // Hidden: the cutter settings cannot be edited, and are kept as read.
    QLineEdit *cutIntervalLE = nullptr;
    QLineEdit *cutOffsetLE = nullptr;
    QLineEdit *EndEarlyLineEdit = nullptr;

    // Date and time.
    QList<QComboBox *> contentCB;   // contentCB1 ... contentCB6
    QList<QComboBox *> delimiterCB; // delimiterCB1 ... delimiterCB5
    QPushButton *addBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QListWidget *listWidget = nullptr;
    QList<NumberField *> offsets; // year, month, day, hour, minute, second
    QCheckBox *CustomMapCheckBox = nullptr;
    QPushButton *CustomMapBtn = nullptr;
    QGroupBox *groupBox_7 = nullptr;
    QRadioButton *CurrentDateRBtn = nullptr;

    // File data.
    QLineEdit *fileReadPath = nullptr;
    QCheckBox *EnableLoopsCB = nullptr;
    QPushButton *OpenFileBtn = nullptr;
    NumberField *CurrentRowLE = nullptr;
    NumberField *CurrentColLE = nullptr;
    NumberField *RepeatNumLE = nullptr;
    NumberField *CurrentRepeatLE = nullptr;
    QCheckBox *StartTypeResetCB = nullptr;
    QLabel *FileContentLabel = nullptr;

    // Network (hidden; nothing reads it).
    QLineEdit *NCurrentLineEdit = nullptr;
    QLineEdit *NIndexLineEdit = nullptr;

    // The number fields of the serial page, in the record's order.
    QList<NumberField *> serialFields;
};
