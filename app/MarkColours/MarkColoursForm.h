#pragma once

class CustomComboBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsView;
class QLabel;
class QPushButton;
class QWidget;

// The widgets of the colour-image marking page, named as the page's slots
// expect them (slots are connected by name): the image view, the contour
// view and a column of controls side by side.
struct MarkColoursForm
{
    void setupUi(QWidget *page);

    QGraphicsView *originalGraphicsView = nullptr;
    QGraphicsView *selectedGraphicsView = nullptr;
    QLabel *label = nullptr;
    QComboBox *contourComboBox = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_currentColourName = nullptr;
    QCheckBox *checkBox_setColorNumber = nullptr;
    QLabel *label_6 = nullptr;
    CustomComboBox *widget_colourNum = nullptr;
    QComboBox *comboBox_colourNum = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_colorName = nullptr;
    QPushButton *ClearColourBtn = nullptr;
    QCheckBox *checkBox_deleteContour = nullptr;
    QPushButton *deleteCounterBtn = nullptr;
    QPushButton *RecoloringBtn = nullptr;
    QPushButton *AdvanceBtn = nullptr;
    QCheckBox *checkBox_showLabel = nullptr;
    QCheckBox *checkBox_showCurrentLabel = nullptr;
    QPushButton *SetNumberingColorBtn = nullptr;
    QCheckBox *checkBox_showOnlySelected = nullptr;
    QLabel *label_4 = nullptr;
    QDoubleSpinBox *doubleSpinBox_highlightWidth = nullptr;
    QPushButton *btn_highlightColor = nullptr;
    QPushButton *btn_ok = nullptr;
};
