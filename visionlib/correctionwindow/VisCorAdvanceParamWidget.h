#pragma once

#include <QWidget>

class NumberField;
class QSlider;

namespace Ui {
class VisCorAdvanceParamWidget;
}

// The four kernel sizes with which the circle detector prepares a camera
// picture. Every size must be odd, so a slider dropped on an even value
// snaps to the odd one below, and its field shows the size in force. A
// size typed into a field is taken as typed or refused, naming the rule
// (odd, 3 up to the slider's end); it is never moved to a neighbour. Only
// OK hands the values on; nothing stores them, so each start begins with
// the detector's own defaults.
class VisCorAdvanceParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VisCorAdvanceParamWidget(QWidget *parent = nullptr);
    ~VisCorAdvanceParamWidget() override;

    int BlockSize = 19;
    int BlurSize = 11;
    int morph_open = 21;
    int morph_close = 3;

signals:
    void sendParam(int BlockSize, int BlurSize, int morph_open, int morph_close);

public slots:
    void onBlockSizeSliderChanged(int value);
    void onBlurSizeSliderChanged(int value);
    void onMorphOpenSliderChanged(int value);
    void onMorphCloseSliderChanged(int value);
    void onBlockSizeTextEdited();
    void onBlurSizeTextEdited();
    void onMorphOpenTextEdited();
    void onMorphCloseTextEdited();

private slots:
    void on_OKBtn_clicked();

private:
    // One row of the form: its slider, its field, its member and its (odd)
    // upper limit; the lower limit is 3 for all.
    struct Row
    {
        QSlider *slider;
        NumberField *edit;
        int *value;
        int maximum;
    };
    void sliderChanged(const Row &row, int value);
    // An accepted typed size: slider and member follow it.
    void textEdited(const Row &row);
    static int makeOdd(int value);

    Ui::VisCorAdvanceParamWidget *ui;
    Row m_block;
    Row m_blur;
    Row m_open;
    Row m_close;
};
